// Helpers of the energy tests: a price table of the test's own (and the node stream helpers).
#pragma once

#include "catalogue/VdDataUnit.h"
#include "support/NodeStreamBytes.h"

#include <memory>

// A price table of its own in place of the program's for the life of a test.
class PriceScope {
public:
    explicit PriceScope(double price) : FSaved(std::move(VdDataInstance))
    {
        VdDataInstance = std::make_unique<TVdData>();
        for (int c = 0; c < kMilieuAspectCount; ++c)
            VdDataInstance->SetSchaduwKosten(static_cast<TMilieuAspect>(c), price);
    }
    ~PriceScope() { VdDataInstance = std::move(FSaved); }

private:
    std::unique_ptr<TVdData> FSaved;
};
