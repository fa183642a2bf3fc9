// Helpers of the energy tests: a price table of the test's own, a scenario that owns an energy module,
// and the node stream helpers.
#pragma once

#include "catalogue/VdDataUnit.h"
#include "core/VdDataNode.h"
#include "energy/VdEnModule.h"
#include "support/NodeStreamBytes.h"

#include <QBuffer>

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

// A scenario with a description, a method and counts, owning one energy module.
class TScenarioStub : public TDataNode, public IEnModuleScenario {
public:
    TScenarioStub() : TDataNode(nullptr) { SetDescription(QStringLiteral("Ontwerp rijwoning")); }

    template <class T> T *Make()
    {
        auto module = std::make_unique<T>(this);
        T *raw = module.get();
        InsertKid(std::move(module));
        raw->DefRekenMeth();
        return raw;
    }

    TEnRekenMethode GetRekenMethode() const override { return Methode; }
    void SetRekenMethode(TEnRekenMethode value) override
    {
        if (!FixedMethode)
            Methode = value;
        for (TDataNode *kid : GetKidList())
            if (auto *module = dynamic_cast<TEnModule *>(kid))
                module->ShowOrHidKidsForRekenMethod();
    }
    bool GetCalcMIG() const override { return false; }
    void SetCalcMIG(bool) override {}
    int GetBuildingCount() const override { return Gebouwen; }
    int GetHouseHoldCount() const override { return Huishoudens; }

    TEnRekenMethode Methode = rmVDNEN5128;
    bool FixedMethode = false;
    int Gebouwen = 1;
    int Huishoudens = 1;
};

// An engine tree written as text, to compare two trees, or one tree before and after, as a whole.
template <class TRoot> QByteArray AlsTekst(TRoot &root)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    root.SaveToStreamAsText(buffer);
    return buffer.data();
}
