// VdEnWerkelijkGebruik.h
#pragma once

#include "energy/VdEnergy.h"

// The actual yearly use of gas, electricity and heat, which the existing-building modules take as their
// total under the actual-use method.
class TEnWerkelijkGebruik : public TEnAlgemeen {
public:
    explicit TEnWerkelijkGebruik(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnWerkelijkGebruik"); }

    double GetGasGebruik() const { return FGasGebruik; }
    void SetGasGebruik(double value) { FGasGebruik = value; }
    double GetElektrGebruik() const { return FElektrGebruik; }
    void SetElektrGebruik(double value) { FElektrGebruik = value; }
    double GetWarmteGebruik() const { return FWarmteGebruik; }
    void SetWarmteGebruik(double value) { FWarmteGebruik = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    double FGasGebruik = 0.0;    // m³ per year
    double FElektrGebruik = 0.0; // kWh per year
    double FWarmteGebruik = 0.0; // GJ per year
};

class TEnWerkelijkGebruik_UI : public TEnWerkelijkGebruik {
public:
    explicit TEnWerkelijkGebruik_UI(TDataNode *parent);

    void FillForm() override;
    bool ReadForm() override;
};
