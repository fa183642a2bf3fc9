// VdVeltaWizDataClasses.h
#pragma once

#include <cstdint>
#include <vector>

// Glazed surface of one product, per facade.
struct TGlasData {
    int32_t ProductNr = 0;
    double OppVoor = 0, OppAchter = 0, OppLinks = 0, OppRechts = 0;
    bool operator==(const TGlasData &) const = default;
};
using TGlasDataArray = std::vector<TGlasData>;

// Closed surface of one product.
struct TDichtData {
    int32_t ProductNr = 0;
    double Opp = 0;
    bool operator==(const TDichtData &) const = default;
};
using TDichtDataArray = std::vector<TDichtData>;
