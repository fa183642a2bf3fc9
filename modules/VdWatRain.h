// VdWatRain.h
#pragma once

#include "modules/VdWatAlgemeen.h"

// Rainwater: whether it is collected, what for, and the roof areas that catch it (m², horizontal
// projection). One class serves dwellings (garden) and utility buildings (sprinkling of green areas).
class TWatRain : public TWatAlgemeen {
public:
    explicit TWatRain(TDataNode *parent);

    QString ClassName() const override;

    double GetRegOpvBitum() const { return FRegOpvBitum; }
    void SetRegOpvBitum(double value) { FRegOpvBitum = value; }
    double GetRegOpvDakPan() const { return FRegOpvDakPan; }
    void SetRegOpvDakPan(double value) { FRegOpvDakPan = value; }
    double GetRegOpvVegitatie() const { return FRegOpvVegitatie; }
    void SetRegOpvVegitatie(double value) { FRegOpvVegitatie = value; }
    bool GetGebrRegenWTuin() const { return FGebrRegenWTuin; }
    void SetGebrRegenWTuin(bool value) { FGebrRegenWTuin = value; }
    bool GetGebrRegenWater() const { return FGebrRegenWater; }
    void SetGebrRegenWater(bool value) { FGebrRegenWater = value; }
    bool GetGebrRegenWToilet() const { return FGebrRegenWToilet; }
    void SetGebrRegenWToilet(bool value) { FGebrRegenWToilet = value; }
    bool GetRegenWFilter() const { return FRegenWFilter; }
    void SetRegenWFilter(bool value) { FRegenWFilter = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

protected:
    // The _UI classes share their form code: the two rainwater forms have the same controls.
    void FillRainForm();
    bool ReadRainForm();

private:
    double FRegOpvBitum = 0.0;
    double FRegOpvDakPan = 0.0;
    double FRegOpvVegitatie = 0.0;
    bool FGebrRegenWTuin = false;
    bool FGebrRegenWater = false;
    bool FGebrRegenWToilet = false;
    bool FRegenWFilter = false;
};

class TWatRainW_UI final : public TWatRain {
public:
    explicit TWatRainW_UI(TDataNode *parent);

    void FillForm() override;
    bool ReadForm() override;
};

class TWatRainU_UI final : public TWatRain {
public:
    explicit TWatRainU_UI(TDataNode *parent);

    void FillForm() override;
    bool ReadForm() override;
};
