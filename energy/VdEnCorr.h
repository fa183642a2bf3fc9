// VdEnCorr.h
#pragma once

#include "energy/VdEnergy.h"

// Yearly amounts of natural gas, electricity and heat that the calculation method does not cover, or
// covers wrongly; negative values correct downwards. The modules add them as three posts of their own,
// as entered, whether the component is visible or not.
class TEnCorrecties : public TEnAlgemeen {
public:
    explicit TEnCorrecties(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnCorrecties"); }

    double GetCorrElektr() const { return FCorrElektr; }
    void SetCorrElektr(double value) { FCorrElektr = value; }
    double GetCorrWarmte() const { return FCorrWarmte; }
    void SetCorrWarmte(double value) { FCorrWarmte = value; }
    double GetCorrAardGas() const { return FCorrAardGas; }
    void SetCorrAardGas(double value) { FCorrAardGas = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    double FCorrElektr = 0.0;  // kWh per year
    double FCorrWarmte = 0.0;  // GJ per year
    double FCorrAardGas = 0.0; // m³ per year
};

class TEnCorrecties_UI : public TEnCorrecties {
public:
    explicit TEnCorrecties_UI(TDataNode *parent);

    bool ReadForm() override;
    void FillForm() override;
    // Fills the form afresh every time it is shown.
    void ShowForm(QWidget *parent) override;
};
