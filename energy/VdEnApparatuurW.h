// VdEnApparatuurW.h
#pragma once

#include "energy/VdEnergy.h"

// The yearly electricity of a dwelling's other appliances per household. -1 means not entered; the
// module then counts 2015 kWh per household.
class TEnApparatuurW : public TEnAlgemeen {
public:
    explicit TEnApparatuurW(TDataNode *parent);

    // The value that means "not entered", and the yearly electricity per household counted then (kWh).
    static constexpr double kNietIngevuld = -1.0;
    static constexpr double kStandaardElOverigApp = 2015.0;

    QString ClassName() const override { return QStringLiteral("TEnApparatuurW"); }

    double GetElOverigApp() const { return FElOverigApp; } // kWh per year per household
    void SetElOverigApp(double value) { FElOverigApp = value; }

    void WriteToStream(IWriter &writer) const override;
    // Files of version 114 and before have no section for the component: nothing is read.
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    double FElOverigApp = kNietIngevuld;
};

class TEnApparatuurW_UI : public TEnApparatuurW {
public:
    explicit TEnApparatuurW_UI(TDataNode *parent);

    // The form shows 2015 while nothing was entered.
    void FillForm() override;
    // Keeps "not entered" while the form still shows exactly 2015; once a value was entered, every
    // confirmation stores the form's value, 2015 included.
    bool ReadForm() override;
};
