// VdWatCorr.h
#pragma once

#include "modules/VdWatAlgemeen.h"

// A free yearly correction of the drinking-water use. It is stored with the opposite sign of what the
// user enters: the modules subtract it from the yearly use, so an entry of +5 m³/year raises the use by
// 5 m³.
class TWatCorrecties : public TWatAlgemeen {
public:
    explicit TWatCorrecties(TDataNode *parent);

    QString ClassName() const override;

    // m³ per year, with the stored sign.
    double GetCorrDrinkWater() const { return FCorrDrinkWater; }
    void SetCorrDrinkWater(double value) { FCorrDrinkWater = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    double FCorrDrinkWater = 0.0;
};

class TWatCorrecties_UI final : public TWatCorrecties {
public:
    explicit TWatCorrecties_UI(TDataNode *parent);

    void FillForm() override;
    bool ReadForm() override;
};
