// VdGebouwU.h
#pragma once

#include "energy/VdEnWijk.h"
#include "model/VdGebouw.h"
#include "modules/VdWatModule.h"

#include <QString>
#include <QStringList>

#include <memory>

class TGebouwScenarioU;
class TGebouw_UN;

// ---- Geometry of the standard reference utility buildings -------------------------------------------

// The gross floor area of the standard building of a utility function for a number of users: 28 m² per
// office worker, 4 m² per pupil plus 91 m² for a primary school, 12 m² per pupil of a secondary school,
// 8 m² per student, 38 m² per user of a health-care building. A shop (and any other function) has no
// standard building: 0.
double RefBVOUtiliteit(TGebouwFunctie functie, int gebruikers);
// The number of users of the standard profile of a utility function for a gross floor area: the inverse
// of RefBVOUtiliteit, rounded to a whole number with halves to the even neighbour; never below 0.
int MIGGebruikers(TGebouwFunctie functie, double bvo);
// The usable floor area of a reference with the design's share of usable to gross floor area, rounded to
// a multiple of 10 m² (halves to the even multiple); 0 for a design without gross floor area.
double RefGebruiksOppervlakU(double ontwerpGebruik, double ontwerpBVO, double referentieBVO);
// The reference inputs of the standard building of a utility function from its gross floor area, usable
// area, storeys, users and the design's cooking provision.
TRefInvoerFields RefInvoerFieldsUtiliteit(TGebouwFunctie functie, double bvo, double gebruiksOppervlak,
                                          int bouwlagen, int gebruikers, int kookVoorziening);

// A utility-building scenario: the building scenario with the number of building users. The users go to
// the energy module (workers), the water module and the mobility module (persons).
class TGebouwScenarioU : public TGebouwScenario, public IWatGebouwScenario, public IEnWijkGebouwScenario {
public:
    explicit TGebouwScenarioU(TDataNode *parent);
    ~TGebouwScenarioU() override;

    int GetWorkerCount() const { return FWorkerCount; }
    void SetWorkerCount(int value);

    bool ZonderGebruikers() const override;
    // The base setter; a utility function (4 to 9) then gives the building its standard life span, 50.
    void SetGebruiksFunctie(TGebruiksFunctie *value) override;

    // The building form; the form binding fills these in.
    void FillForm() override;
    bool ReadForm() override;

    // The section "TGebouwScenarioU": the building-scenario part and the utility values.
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    // The form's function changed: recalculate (which reads the form first) and fill the form again.
    virtual void GebruiksFunctieChanged(QObject *sender = nullptr);
    // The reference generators, one per utility function, with the design to generate from. Empty here;
    // the reference classes fill them.
    virtual void GenerateRefKantoor(TGebouwScenarioU *ontwerp);
    virtual void GenerateRefSchoolBasis(TGebouwScenarioU *ontwerp);
    virtual void GenerateRefSchoolMiddel(TGebouwScenarioU *ontwerp);
    virtual void GenerateRefSchoolHoger(TGebouwScenarioU *ontwerp);
    virtual void GenerateRefGezondh(TGebouwScenarioU *ontwerp);

    // The water module's view of the scenario.
    bool IsWatWoning() const override { return false; }
    int GetWatBuildingCount() const override { return GetBuildingCount(); }
    // The index scenario of the same side while a new utility building has its index pair.
    const IWatGebouwScenario *GetWatBron() const override;
    double GetWatPeopleCount() const override { return FWorkerCount; }
    TWatModule *GetWatModule() const override { return TGebouwScenario::GetWatModule(); }

    // What the neighbourhood's energy module reads of a utility scenario.
    bool IsEnWoning() const override { return false; }
    int GetEnBuildingCount() const override { return GetBuildingCount(); }
    int GetEnWorkerCount() const override { return FWorkerCount; }
    double GetEnSurfaceBVO() const override { return GetSurfaceBVO(); }
    TEnModule *GetEnWijkModule() const override { return TGebouwScenario::GetEnModule(); }
    const IEnWijkGebouwScenario *GetEnBron() const override;

protected:
    // The index scenario of the same side of a new utility building's tree scenario, or null (also for
    // an index scenario itself).
    TGebouwScenarioU *IndexBron() const;
    // The function id chosen on the building form; the form binding answers it. Without form: the
    // scenario's own.
    virtual int GekozenGebruiksFunctie() const;

private:
    int FWorkerCount = 0;
};

// New-build utility scenario.
class TGebouwScenario_UN : public TGebouwScenarioU {
public:
    explicit TGebouwScenario_UN(TDataNode *parent);
    QString ClassName() const override;
    void Insert() override;
    void SetRekenMethode(TEnRekenMethode value) override;
    void SetGebruiksFunctie(TGebruiksFunctie *value) override;
    // Asks for an ".epu" file, starting in initDir, and writes the energy module's engine tree into it
    // when the chosen file's folder exists; a failed write is reported and leaves an existing file as it
    // was.
    void ExpToNPR2917(const QString &initDir);
};

// Existing utility scenario: always the actual yearly use.
class TGebouwScenario_UO : public TGebouwScenarioU {
public:
    explicit TGebouwScenario_UO(TDataNode *parent);
    QString ClassName() const override;
    void Insert() override;
    // Ignores the value: an existing utility building is calculated from its actual use.
    void SetRekenMethode(TEnRekenMethode value) override;
};

// The utility kinds' design scenarios; deleting one also frees a new building's index pair.
template <class Base> class TOntwGebouwScenarioU : public TOntwGebouwScenarioBase<Base> {
public:
    using TOntwGebouwScenarioBase<Base>::TOntwGebouwScenarioBase;
    void DeleteGebouwInTree(QObject *sender = nullptr) override;
};

// The utility kinds' reference scenarios. Unlike a dwelling's, a utility reference is visible when made
// (the neighbourhood's design scenario hides it when it inserts the building) and shows its mobility
// module's reference image; deleting one also frees a new building's index pair.
template <class Base> class TRefGebouwScenarioU : public TRefGebouwScenarioBase<Base> {
public:
    TRefGebouwScenarioU(TDataNode *parent, const QString &description);
    void DeleteGebouwInTree(QObject *sender = nullptr) override;
};

class TOntwGebouwScenario_UN final : public TOntwGebouwScenarioU<TGebouwScenario_UN> {
public:
    explicit TOntwGebouwScenario_UN(TDataNode *parent);
    // A stream copy of the building's design; the index pair's design is made this way.
    void CopyFromOntw(TGebouw *building) override;
    void Calculate() override;
    // Another function while a reference is shown ends the environmental index (after a message).
    void GebruiksFunctieChanged(QObject *sender = nullptr) override;
};

class TOntwGebouwScenario_UO final : public TOntwGebouwScenarioU<TGebouwScenario_UO> {
public:
    explicit TOntwGebouwScenario_UO(TDataNode *parent);
};

class TRefGebouwScenario_UN final : public TRefGebouwScenarioU<TGebouwScenario_UN> {
public:
    explicit TRefGebouwScenario_UN(TDataNode *parent);
    ~TRefGebouwScenario_UN() override;

    // True for the reference of the index pair.
    bool GetMIGGeb() const { return FMIGGeb; }
    void SetMIGGeb(bool value) { FMIGGeb = value; }

    // The building-scenario calculation; the tree reference then lets the building rebuild its index
    // pair while the design is shown.
    void Calculate() override;

    void GenerateRefKantoor(TGebouwScenarioU *ontwerp) override;
    void GenerateRefSchoolBasis(TGebouwScenarioU *ontwerp) override;
    void GenerateRefSchoolMiddel(TGebouwScenarioU *ontwerp) override;
    void GenerateRefSchoolHoger(TGebouwScenarioU *ontwerp) override;
    void GenerateRefGezondh(TGebouwScenarioU *ontwerp) override;

private:
    // The five generators differ only in the function and in the order the floor area is set.
    void GenerateRef(TGebouwScenarioU *ontwerp, TGebouwFunctie functie);

    bool FMIGGeb = false;
};

class TRefGebouwScenario_UO final : public TRefGebouwScenarioU<TGebouwScenario_UO> {
public:
    explicit TRefGebouwScenario_UO(TDataNode *parent);
    // An existing office's reference is only renamed after the design.
    void GenerateRefKantoor(TGebouwScenarioU *ontwerp) override;

protected:
    bool RenamesResultOnCopy() const override { return false; }
};

// A utility building.
class TGebouw_U : public TGebouw {
public:
    explicit TGebouw_U(TDataNode *parent);

    // "Milieu-index Gebouw" or "Eigen-index", " - " and the scenario's result description; "--" without
    // result.
    QString GetOntwIndexText() const override;
    QString GetRefIndexText() const override;
    void SetGebruiksFunctie(const TGebruiksFunctie &value) override;
    // The reference becomes visible and runs the generator of the function (a shop has none); then the
    // base marks it generated and recalculates.
    void GenerateRef() override;
    // The design's data as spreadsheet lines.
    void ExportGegToExcel(QStringList &strings) const override;
    void Insert() override {}

protected:
    // The first item of the utility-function list (office) with its EPC requirement.
    void SetDefaultGebruiksFunctie(TGebouwType type);
};

// A new utility building. While its reference is generated (visible and read-only) and its function is an
// office, school or health-care building, every calculation of the tree reference rebuilds the index
// pair: a copy of the design with the standard user profile of the function (MIGOntwerp) and the
// reference generated from that copy (MIGReferentie). Both live outside the trees.
class TGebouw_UN : public TGebouw_U {
public:
    explicit TGebouw_UN(TDataNode *parent);
    ~TGebouw_UN() override;
    QString ClassName() const override;

    TOntwGebouwScenario_UN *GetMIGOntwerp() const { return FMIGOntwerp.get(); }
    TRefGebouwScenario_UN *GetMIGReferentie() const { return FMIGReferentie.get(); }
    TResultData *GetMIGResultData(bool aOntw) const override;

    // Frees the index pair.
    void FreeAndNil_MIGObjecten();
    // Rebuilds the index pair when the reference is generated and the function has a standard profile,
    // frees it otherwise, and links the pair's results into the result node.
    void CalculateMilieuIndexGebouw();

    // The base, then the index pair's result data (or none) into the result node's second pair.
    void SetOntwResultsInTree(QObject *sender = nullptr) override;
    void SetRefResultsInTree(QObject *sender = nullptr) override;
    // With the index pair the index of the pair's costs, else the base.
    double GetIndexValueBuilding(bool aOntw) const override;
    // The base warnings and the deviation of the users from the standard profile's.
    void DefineerWaarschuwingen() override;
    // The reference's last energy results go into its NPR 2917 import component.
    void FillNPRFromReference() override;

private:
    // Links the pair scenario's result data (or none) into the result node and its module result nodes.
    void LinkMIGResults(TGebouwScenario *scenario, bool ontwerp);
    // Makes an index scenario: mother, use function, no form, the mobility data and the energy mix and
    // kinds of the tree scenario it stands for.
    template <class T> std::unique_ptr<T> MakeMIGScenario(TGebouwScenario *boom);

    std::unique_ptr<TOntwGebouwScenario_UN> FMIGOntwerp;
    std::unique_ptr<TRefGebouwScenario_UN> FMIGReferentie;
};

class TGebouw_UO : public TGebouw_U {
public:
    explicit TGebouw_UO(TDataNode *parent);
    QString ClassName() const override;
    void FillNPRFromReference() override {}
};

class TGebouw_UN_UI final : public TGebouw_UN {
public:
    using TGebouw_UN::TGebouw_UN;
    QString ClassName() const override;
};

class TGebouw_UO_UI final : public TGebouw_UO {
public:
    using TGebouw_UO::TGebouw_UO;
    QString ClassName() const override;
};

// The standard user profiles of the index design: green electricity off, life span 50, the users of the
// floor area, and the operating time, days, area per worker, lighting hours and appliances of the
// function.
void SetMIGProfileKantoor(TGebouwScenarioU &scenario);
void SetMIGProfileSchoolBasis(TGebouwScenarioU &scenario);
void SetMIGProfileSchoolMiddel(TGebouwScenarioU &scenario);
void SetMIGProfileSchoolHoger(TGebouwScenarioU &scenario);
void SetMIGProfileGezondh(TGebouwScenarioU &scenario);
