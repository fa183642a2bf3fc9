// VdEnPVWind.h
#pragma once

#include "energy/VdEnergy.h"

// A building's photovoltaic field (cell type, inverter arrangement, area, orientation, tilt) and the
// yearly electricity of its wind turbines, which the module counts as a negative post.
class TEnPVWind : public TEnAlgemeen {
public:
    explicit TEnPVWind(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnPVWind"); }

    // The object of the cell-type list (0 none).
    int GetTypeCel() const { return FTypeCel; }
    void SetTypeCel(int value) { FTypeCel = value; }
    // The object of the inverter list; dwellings only.
    int GetSystUitvoering() const { return FSystUitvoering; }
    void SetSystUitvoering(int value) { FSystUitvoering = value; }
    double GetOppPV() const { return FOppPV; } // m²
    void SetOppPV(double value) { FOppPV = value; }
    int GetOrientatiePV() const { return FOrientatiePV; }
    void SetOrientatiePV(int value) { FOrientatiePV = value; }
    int GetHellingPV() const { return FHellingPV; }
    void SetHellingPV(int value) { FHellingPV = value; }
    double GetElektOpwWind() const { return FElektOpwWind; } // kWh per year
    void SetElektOpwWind(double value) { FElektOpwWind = value; }

    // The wind post of the last fill: minus the wind electricity in its MJ and kWh fields; zeros before
    // any fill. Reading it again gives the same post.
    TEnGebrArray GetEWind() const;

    // Takes the wind electricity for the post; the engine of a new utility building or of a dwelling gets
    // the PV field.
    void FillProject(TEpEngineObject *anEpProject) override;

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    int FTypeCel = 0;
    int FSystUitvoering = 0;
    double FOppPV = 0.0;
    int FOrientatiePV = 0;
    int FHellingPV = 0;
    double FElektOpwWind = 0.0;
    double FWindGevuld = 0.0; // the wind electricity the last fill took

    // The first PV field of a dwelling's tree: freed without cells, else made when missing and filled.
    template <class TRoot> void VulWoningPv(TRoot &root, bool epaW) const;
};

class TEnPVWind_UI : public TEnPVWind {
public:
    explicit TEnPVWind_UI(TDataNode *parent);

    // Area, tilt and wind first; the cell type and the orientation after the form's read-only state, as
    // they decide what else stays read-only.
    void FillForm() override;

protected:
    // Validates the form and takes its values back (the inverter arrangement only for dwellings).
    bool ReadPVForm(bool systUitvoering);
};

// Dwellings: with the inverter arrangement; an existing dwelling picks its tilt from the tilt list.
class TEnPVWindW_UI : public TEnPVWind_UI {
public:
    using TEnPVWind_UI::TEnPVWind_UI;

    void FillForm() override;
    bool ReadForm() override;
};

// Utility buildings: no inverter arrangement; the tilt is typed in degrees.
class TEnPVWindU_UI : public TEnPVWind_UI {
public:
    using TEnPVWind_UI::TEnPVWind_UI;

    void FillForm() override;
    bool ReadForm() override;
};
