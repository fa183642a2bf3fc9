// VdEnApparatuur.h
#pragma once

#include "energy/VdEnergy.h"

class TApparatuur;

// Appliances of a utility building. New buildings: the appliance class of the building function (an
// item of the appliance choice lists with its internal heat gain during operating hours and its
// simultaneity), from which the appliance post follows. Existing buildings: the yearly gas and
// electricity use of other appliances, kept and shown only.
class TEnApparatuur : public TEnAlgemeen {
public:
    explicit TEnApparatuur(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnApparatuur"); }

    // An item of one of the appliance choice lists (not owned), or null.
    TApparatuur *GetApparatuur() const { return FApparatuur; }
    void SetApparatuur(TApparatuur *value) { FApparatuur = value; }
    int GetQiWerktijdEigenwaarde() const { return FQiWerktijdEigenwaarde; }
    void SetQiWerktijdEigenwaarde(int value) { FQiWerktijdEigenwaarde = value; }
    // The own value for an "eigen waarde" item, else the item's heat gain (W/m²); 0 without item.
    int GetQiAppWerkTijdGeb() const;
    // Stores the own value only while the item is an "eigen waarde" item.
    void SetQiAppWerkTijdGeb(int value);
    // The appliance post: the yearly appliance electricity of the last fill in both its MJ and its kWh
    // field; kept as the stored post.
    TEnGebrArray GetEApp();
    double GetGasOverigApp() const { return FGasOverigApp; }
    void SetGasOverigApp(double value) { FGasOverigApp = value; }
    double GetElOverigApp() const { return FElOverigApp; }
    void SetElOverigApp(double value) { FElOverigApp = value; }

    // Takes the default appliance class of the function (dwelling functions leave it), every time.
    void SetGebruiksFunctie(TGebruiksFunctie *value) override;
    // Computes the yearly appliance electricity from the class, the module's operating fraction and Ag,
    // and gives the engine the appliance gain of the operating hours.
    void FillProject(TEpEngineObject *anEpProject) override;

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    // Whether an appliance id is one of the "eigen waarde" items.
    static bool IsEigenWaardeId(int id);

private:
    TApparatuur *FApparatuur = nullptr;
    int FQiWerktijdEigenwaarde = 0;
    TEnGebrArray FEApp{};
    double FGasOverigApp = 0.0; // m³ per year
    double FElOverigApp = 0.0;  // kWh per year
};

// New buildings: the appliance class of the building function and its heat gain.
class TEnApparatuurUN_UI : public TEnApparatuur {
public:
    explicit TEnApparatuurUN_UI(TDataNode *parent);

    void FillForm() override;
    bool ReadForm() override;
};

// Existing buildings: the yearly gas and electricity of other appliances.
class TEnApparatuurUO_UI : public TEnApparatuur {
public:
    explicit TEnApparatuurUO_UI(TDataNode *parent);

    void FillForm() override;
    bool ReadForm() override;
};
