// VdEnVerlichting.h
#pragma once

#include "energy/VdEnergy.h"

// Lighting of a utility building: installed power, switching, presence detection, luminaire extraction,
// the daylight area and the burning hours by day and in the evening.
class TEnVerlichting : public TEnAlgemeen {
public:
    explicit TEnVerlichting(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnVerlichting"); }

    double GetInstallVermogen() const { return FInstallVermogen; } // W/m²
    void SetInstallVermogen(double value) { FInstallVermogen = value; }
    // The object of the switching choice list.
    int GetTypeRegeling() const { return FTypeRegeling; }
    void SetTypeRegeling(int value) { FTypeRegeling = value; }
    bool GetAanwDetectie() const { return FAanwDetectie; }
    void SetAanwDetectie(bool value) { FAanwDetectie = value; }
    bool GetArmatuurAfz() const { return FArmatuurAfz; }
    void SetArmatuurAfz(bool value) { FArmatuurAfz = value; }
    // Daylight area as a percentage of Ag; setting it recomputes the daylight area.
    double GetPercAg() const { return FPercAg; }
    void SetPercAg(double value);
    double GetAgDaglicht() const { return FAgDaglicht; } // m²
    double GetAg() const { return FAg; }
    // The module's Ag; the daylight area follows.
    void SetAg(double value);
    int GetBrandDuurDag() const { return FBrandDuurDag; }
    void SetBrandDuurDag(int value) { FBrandDuurDag = value; }
    int GetBrandDuurAv() const { return FBrandDuurAv; }
    void SetBrandDuurAv(int value) { FBrandDuurAv = value; }
    TGebouwFunctie GetSavedFunctie() const { return FSavedFunctie; }
    void SetSavedFunctie(TGebouwFunctie value) { FSavedFunctie = value; }

    // A function other than the one the burning hours were last set for gives the hours of that
    // function; the same function again keeps hours the user changed.
    void SetGebruiksFunctie(TGebruiksFunctie *value) override;
    // Fills the first sector's lighting of a new utility building's engine and its first lighting sector.
    void FillProject(TEpEngineObject *anEpProject) override;

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    double FInstallVermogen = 0.0;
    int FTypeRegeling = 7;
    bool FAanwDetectie = true;
    bool FArmatuurAfz = true;
    double FPercAg = 0.0;
    double FAgDaglicht = 0.0;
    double FAg = 0.0;
    int FBrandDuurDag = 0;
    int FBrandDuurAv = 0;
    TGebouwFunctie FSavedFunctie = gfAppart;
};

class TEnVerlichtingU_UI : public TEnVerlichting {
public:
    explicit TEnVerlichtingU_UI(TDataNode *parent);
    ~TEnVerlichtingU_UI() override;

    void FillForm() override;
    bool ReadForm() override;
    // A typed percentage shows its daylight area at once; a switching enables the daylight inputs or not.
    void SetActions() override;

    // Whether a switching (the object of the switching list) uses daylight: sweep with daylight switching,
    // daylight switching, and double room switching.
    static bool DaglichtRegeling(int typeRegeling);

private:
    void PercChanged();
    void TypeRegelingChanged();
};
