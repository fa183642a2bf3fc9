// VdEnModuleU.h
#pragma once

#include "core/VdTypes.h"
#include "energy/VdEnModule.h"

#include <QString>

#include <array>
#include <memory>

class TEpuProjectData;

// What new and existing utility buildings share: one storey at least, the lighting's Ag, and the tap
// water following the climate's heat generator.
class TEnModule_U : public TEnModule {
public:
    explicit TEnModule_U(TDataNode *parent);

    // Stores Ag and hands it to the lighting, whose daylight area follows it.
    void SetAg(double value) override;
    void WarmteOpwChangedForTapWat(QObject *sender = nullptr) override;

    // The sixteen posts of a utility building; post 9 is not used.
    enum TPost : int {
        pVerw,
        pVent,
        pTap,
        pPomp,
        pKoel,
        pBev,
        pVl,
        pPv,
        pCompWk,
        pOngebruikt,
        pApp,
        pWind,
        pCorrEl,
        pCorrGas,
        pCorrWar,
        pTotaal
    };
    using TPosts = std::array<TEnGebrArray, 16>;

protected:
    // The cost of posts 0 to 14 through the energy mix, each post's amounts given to the result together.
    void CalcPostKosten(TPosts &posts);
    // The method's text and the scenario's description; the result's posts cleared.
    void StartResults();
    // Posts 0-8 into the result.
    void WritePrimairePosts(const TPosts &posts);
    // Posts 0-8 and 10-14 into the result, then the total's amounts and the total itself; with
    // costOfTotal the total's cost is the result's cost of its amounts.
    void WriteResults(TPosts &posts, bool costOfTotal);
    // Makes the components and binds the climate's heat-generation event; each variant's constructor
    // calls it.
    void Setup();
};

// The energy module of a new utility building: its own engine calculation or an imported NPR 2917
// result. It owns one utility-engine tree for its whole life, set up once and reset, refilled and
// calculated by every calculation.
class TEnModule_UN : public TEnModule_U {
public:
    explicit TEnModule_UN(TDataNode *parent);
    ~TEnModule_UN() override;

    // The module's engine tree, as the last calculation left it.
    TEpuProjectData *GetEpuProjectData() const { return FEpuProjectData.get(); }
    // The engine's building-function number of a use function: office 1, primary school 2, health care
    // 10, shop 7; every other function counts as an office.
    static int GetEpuGebouwfunctie(TGebouwFunctie functie);
    // Empties the constructions of the first sector, gives the first building function its number and
    // areas and the sector its height class, then lets every visible component fill its part.
    void FillEngineProject() override;
    // Writes the engine tree, in the state of the last calculation, as an ".epu" component stream. The
    // stream goes to a temporary file beside the target that then replaces it, so a failed export leaves
    // an existing file as it was; a failure raises the stream's error.
    void ExpToNPR2917(const QString &fileName);

    // The yearly operating fraction that the building-use fill writes and the appliance fill reads.
    double GetFVent() const { return FVent; }
    void SetFVent(double value) { FVent = value; }

    void DefRekenMeth() override;
    // NPR 2917 shown for the import, the building use, data, climate, tap water, PV and lighting shown
    // otherwise; nothing while the module serves an environmental-index calculation.
    void ShowOrHidKidsForRekenMethod() override;
    void CreateComponents() override;

    // The posts of the imported NPR 2917 result or of the engine calculation. The engine is reset, filled
    // and calculated in any case. The own calculation runs it twice: the first pass, on the operating
    // hours, appliance gain and ventilation factor of the components, gives the energy carriers and costs
    // of every post; the second, on the standard's own figures, the primary energy per post, the total,
    // the EPC, the requirement check and the allowed primary energy. The tree stays in the second pass's
    // state.
    void Calculate() override;

    // The fixed component settings of the reference building of each utility function.
    void GenRefModuleKantoor(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolBasis(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolMiddel(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolHoger(const TRefInvoerFields &fields) override;
    void GenRefModuleGezondh(const TRefInvoerFields &fields) override;
    // Fills the components from a quick-scan record of the building and its ambitions.
    void FillBuilding_PK(const TPKData &data);
    // The import's posts from the module's own calculation. The method is the import again afterwards,
    // also when the calculation fails; the failure then reaches the caller.
    void FillNPR2917FromCalculation();

private:
    void GenRefModule(const TRefInvoerFields &fields, TGebouwFunctie functie);
    // The engine tree's set-up after it is made, and its reset before every calculation.
    void InitEpuProject();
    void ResetEpuProject();
    // The method choices and the first sector's defaults that set-up and reset share.
    void SetEpuMethoden();
    void SetEpuSectorDefaults();
    // The engine's posts of the own calculation after the first pass, and the primary energy of the
    // second pass.
    void EnginePosts(TPosts &posts) const;
    void EnginePrimair(TPosts &posts) const;

    double FVent = 0.0;
    std::unique_ptr<TEpuProjectData> FEpuProjectData;
};

// The energy module of an existing utility building: always the actual yearly use.
class TEnModule_UO : public TEnModule_U {
public:
    explicit TEnModule_UO(TDataNode *parent);

    void DefRekenMeth() override;
    // Actual use shown for the actual-use method, the building use, data, climate, tap water, PV,
    // lighting and appliances shown otherwise.
    void ShowOrHidKidsForRekenMethod() override;
    void CreateComponents() override;

    // An existing building has no engine to fill.
    void FillEngineProject() override {}
    // The actual yearly use plus the corrections as the total under the actual-use method.
    void Calculate() override;

    // The existing-dwelling engine's orientation code of an orientation item (1 north .. 8 north-east):
    // 4 .. 7 for north to west, 0 .. 3 for south-west to north-east; 8 for anything else.
    static int BegrenzingVanVDNaarEPAUIndex(int aIndex);
    // The thermal conversion factor of the climate's cogeneration unit; 0 for any other heat generator.
    double GetThermischeOmzettingsgetallen() const;

protected:
    TEnRekenMethode OwnRekenMethode(TEnRekenMethode) const override { return rmWerkGebrU; }
};

// Bound to the method-choice form, which offers the kind's two methods.
class TEnModule_UN_UI : public TEnModule_UN {
public:
    explicit TEnModule_UN_UI(TDataNode *parent);
    ~TEnModule_UN_UI() override;

    void FillForm() override;
    bool ReadForm() override;
    void SetActions() override;
    // The method chosen on the form.
    void RekenMethChanged(QObject *sender = nullptr) override;
};

class TEnModule_UO_UI : public TEnModule_UO {
public:
    explicit TEnModule_UO_UI(TDataNode *parent);
};
