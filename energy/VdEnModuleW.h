// VdEnModuleW.h
#pragma once

#include "energy/VdEnModule.h"

#include <QString>

#include <array>
#include <memory>

class TBouwDeelMat;
class TEpwProjectData;
class TEnApparatuurW;
class TEnGroupTapWaterW;
class TEnGroupClimateW;
class TEpwProjectData11;

// What new and existing dwellings share: households and inhabitants for the tap water, the dwelling
// appliances, the writing of the fifteen posts and the building-bound energy for the EPL.
class TEnModule_W : public TEnModule {
public:
    explicit TEnModule_W(TDataNode *parent);

    // Stored in the tap-water component.
    void SetHHCnt(int value);
    void SetHabitantCnt(double value);
    // The dwelling appliances (which are no utility appliances, so the base's GetApparatuur is null).
    TEnApparatuurW *GetApparatuur() const;

    // Clears the result data and binds the climate component's heat-generation event again.
    void Calculate() override;

    // Building-bound energy of the design for the EPL: heating, auxiliary energy, fans, tap water,
    // humidification, lighting, PV and cogeneration of the result, with the fixed shares per household
    // and per m² Ag, times the number of buildings; zeros while the scenario is hidden.
    TEnGebrArray GetBgebouwKeuze() override;

    // The appliances of the reference: 1620 kWh per household.
    void GenRefModuleRijtjes(const TRefInvoerFields &fields) override;
    void GenRefModuleAppart(const TRefInvoerFields &fields) override;
    void GenRefModuleTweeOnderEen(const TRefInvoerFields &fields) override;
    void GenRefModuleVrijstaand(const TRefInvoerFields &fields) override;

    // The fifteen posts of a dwelling in the order the results are written.
    enum TPost : int {
        pVerw,
        pHulpVerw,
        pVent,
        pTap,
        pKoel,
        pBev,
        pVl,
        pApp,
        pPv,
        pCompWk,
        pWind,
        pCorrEl,
        pCorrGas,
        pCorrWar,
        pTotaal
    };
    using TPosts = std::array<TEnGebrArray, 15>;

protected:
    // The reference input of one dwelling form; the variants add theirs.
    virtual void GenRefModule(const TRefInvoerFields &fields, TGebouwFunctie functie);
    // The method's text, the scenario's description, the EPC and the fifteen posts with their costs
    // through the energy mix.
    void WriteResults(TPosts &posts, double qpresToel, double qzomComf);

    TEnGroupTapWaterW *TapWaterW() const;
    TEnGroupClimateW *ClimateW() const;
};

// The energy module of a new dwelling: its own engine calculation or an imported NPR 5129 result.
class TEnModule_WN : public TEnModule_W {
public:
    explicit TEnModule_WN(TDataNode *parent);
    ~TEnModule_WN() override;

    // The engine tree of the last fill (a fresh one before any), which the export writes.
    TEpwProjectData *GetEpwProjectData() const { return FEpwProjectData.get(); }
    // A fresh engine tree with the program's fixed settings and one heated zone per zone count; the
    // envelope from the shell lines of the scenario's materials; the zones' floor areas; the kind of
    // building and its EPC requirement; then every visible component's part and the heating of each zone.
    void FillEngineProject() override;
    // Writes the engine tree of the last calculation as an ".epw" component stream; an existing file is
    // replaced only when the whole stream was written, and a failure raises the stream's error.
    void ExpToNPR5129(const QString &fileName);

    // Storeys, and the heated zones of the engine: one per storey, at most three.
    void SetGebouwLagen(int value) override;
    int GetAantalZones() const { return FAantalZones; }

    void DefRekenMeth() override;
    // NPR 5129 shown for the import, the building data, climate, tap water and PV shown otherwise.
    void ShowOrHidKidsForRekenMethod() override;
    void WarmteOpwChangedForTapWat(QObject *sender = nullptr) override;
    void CreateComponents() override;

    // The module's stream, then the tap water brought in line with the heat generation.
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    // The posts of the imported NPR 5129 result or of the engine calculation: the engine is filled afresh
    // and calculated, its heating efficiencies go back to the climate component, and the posts, total,
    // EPC, allowed and summer-comfort energy follow its results; appliances, wind and corrections count
    // under both methods.
    void Calculate() override;
    // Building-bound energy of the reference for the EPL, from Ag, the households and the loss area.
    TEnGebrArray GetBgebouwReferentie() override;
    // A heat pump serves the tap water.
    bool WPTapwaterAanwezig() const;

protected:
    void GenRefModule(const TRefInvoerFields &fields, TGebouwFunctie functie) override;

private:
    // The fill's steps: the fresh tree with its fixed settings and zones, and one material line of the
    // envelope into the zones it bounds.
    void NieuwEpwProject();
    void VoegConstructieToe(const TBouwDeelMat &line, bool dak);
    // The engine's own posts, total and figures after its calculation.
    void EnginePosts(TPosts &posts, double &qpresToel, double &qzomComf);

    int FAantalZones = 0;
    // The engine's loss area of the last calculation, 0 before the first and after one that failed: the
    // tree then holds no result of this dwelling, only a default or half-filled tree.
    double FEngineAverlies = 0.0;
    std::unique_ptr<TEpwProjectData> FEpwProjectData;
};

// The energy module of an existing dwelling: always the actual yearly use.
class TEnModule_WO : public TEnModule_W {
public:
    explicit TEnModule_WO(TDataNode *parent);
    // Frees the EPA-W tree when it holds one.
    ~TEnModule_WO() override;

    // The EPA-W tree of the dwelling, which is also the module's engine project. The module never makes
    // one, as an existing dwelling works from its actual use; one handed to it is the module's to free.
    TEpwProjectData11 *GetEpwProjectData() const { return FEpwProjectData.get(); }
    void SetEpwProjectData(std::unique_ptr<TEpwProjectData11> value);

    void DefRekenMeth() override;
    // Actual use shown for the actual-use method, the building data, climate, tap water and PV otherwise.
    void ShowOrHidKidsForRekenMethod() override;
    void CreateComponents() override;

    // The actual yearly use plus the corrections as the total; the other posts stay zero.
    void Calculate() override;
    // Recommended measures from the heating, tap water, ventilation and airtightness.
    QStringList DefineMaatregelen() override;

protected:
    TEnRekenMethode OwnRekenMethode(TEnRekenMethode) const override { return rmWerkGebrW; }
    // The actual use of a typical dwelling of that form and floor area.
    void GenRefModule(const TRefInvoerFields &fields, TGebouwFunctie functie) override;

private:
    std::unique_ptr<TEpwProjectData11> FEpwProjectData;
};

// Bound to the method-choice form, which offers the kind's two methods.
class TEnModule_WN_UI : public TEnModule_WN {
public:
    explicit TEnModule_WN_UI(TDataNode *parent);
    ~TEnModule_WN_UI() override;

    void FillForm() override;
    bool ReadForm() override;
    void SetActions() override;
    // The method chosen on the form.
    void RekenMethChanged(QObject *sender = nullptr) override;
};

class TEnModule_WO_UI : public TEnModule_WO {
public:
    explicit TEnModule_WO_UI(TDataNode *parent);
};
