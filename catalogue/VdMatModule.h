// VdMatModule.h
#pragma once

#include "catalogue/VdBouwdeel.h"
#include "core/VdDataNode.h"
#include "core/VdTypes.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TResultData;
class TResultDataMat;
class TStringList;

// The materials module of a scenario: its kids are the building parts, whose costs and effects it sums
// into its result data. A building's module holds seven parts, a neighbourhood's two.
class TMatModule : public TModule {
public:
    ~TMatModule() override;

    QString ClassName() const override;

    // The module's own kids seen as building parts.
    TBouwdeelList &GetBouwDeelList() { return FBouwDeelList; }
    const TBouwdeelList &GetBouwDeelList() const { return FBouwDeelList; }
    // The sum of the parts' environmental costs; 0 without parts.
    double TotCost() const;
    // The number of material lines, over all parts, that bound a transmission surface (boundary not 13).
    int TransmissieVlakkenCount() const;

    // As the base, except that the environmental-index results pop-up is never enabled on the parts.
    void SetActionKidListEnabled(const QString &aOwnAction, bool aEnabled, bool aToKidsOfKids) override;
    // The section "TMatModule": the node's values, the number of parts, then each part's section.
    void WriteToStream(IWriter &writer) const override;
    // Each part the constructor made reads its own section in order; the stored count is not used.
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    // The measures this module proposes, as texts of the measures choice list; empty in the base. The
    // caller owns the list.
    virtual std::unique_ptr<TStringList> DefineMaatregelen();

    // Search, or search and replace, of a product code over every part in order; the two flags are
    // shared by all parts of the walk (and by the modules of a whole project).
    void SearchUsedMaterials(const QString &zoekMateriaal, const QString &vervangMateriaal, bool &bConfirm,
                             bool &bQuit);
    // Counts the lines whose product has the code in ACountP and, when ADoDelete, removes them.
    // ACountSP is handed on unchanged.
    void DeleteProductsInProject(int &ACountP, int &ACountSP, bool ADoDelete, const QString &ADeletedProduct);

    // The cost of each part into the result data's cost list, the summed effects per category into its
    // effects, then its environmental costs (and, for a building, the cost per m² BVO per year).
    void FillResultData();

protected:
    // Base node construction: description "Materiaal", image 22, life span 50, a building's materials
    // result data. The concrete class makes its parts (Insert) and finishes the result data.
    explicit TMatModule(TDataNode *parent);

    // Creates the module's parts in their order.
    virtual void Insert() = 0;
    // Makes a part of the kind and appends it.
    void AppendBouwdeel(TBouwdeelSoort soort);
    // Puts the parts' descriptions into the materials result data and sizes its cost list to them.
    void DescribePartsInResult();
    TResultDataMat *MatResultData() const;

private:
    TBouwdeelList FBouwDeelList;
};

// The materials module of a building scenario: foundation, facades, inner walls, floors, roofs,
// installations and fixed furnishings.
class TMatModule_Geb : public TMatModule {
public:
    explicit TMatModule_Geb(TDataNode *parent);

    // Sums the parts into the result data, only while the owning scenario is visible.
    void Calculate() override;

    // The reference input fields last given to a reference generator; null before any.
    const TRefInvoerFields *GetRefInvFields() const { return FRefInvFields ? &*FRefInvFields : nullptr; }

protected:
    void Insert() override;
    // A reference module starts without materials: every part is emptied and the fields are kept.
    void GenRefModule(const TRefInvoerFields &fields);

private:
    std::optional<TRefInvoerFields> FRefInvFields;
};

// The materials module of a utility building.
class TMatModule_GebU : public TMatModule_Geb {
public:
    using TMatModule_Geb::TMatModule_Geb;

    void GenRefModuleKantoor(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolBasis(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolMiddel(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolHoger(const TRefInvoerFields &fields) override;
    void GenRefModuleGezondh(const TRefInvoerFields &fields) override;
};

// The materials module of a dwelling, which also proposes insulation and glazing measures from the U and
// Rc values of its shell lines.
class TMatModule_GebW : public TMatModule_Geb {
public:
    using TMatModule_Geb::TMatModule_Geb;

    void GenRefModuleRijtjes(const TRefInvoerFields &fields) override;
    void GenRefModuleAppart(const TRefInvoerFields &fields) override;
    void GenRefModuleTweeOnderEen(const TRefInvoerFields &fields) override;
    void GenRefModuleVrijstaand(const TRefInvoerFields &fields) override;

    // Floor, roof and facade insulation, HR glazing and door insulation, in that order, each when a shell
    // line of the part concerned lets through more heat than its limit.
    std::unique_ptr<TStringList> DefineMaatregelen() override;

    // How a shell line's U value is taken: from its Rc value, as glazing (ZTA at least 0,01), or as a
    // closed part (ZTA below 0,01).
    enum class TUMethode { Rc, Glas, Dicht };
    // Walks the part's shell lines in order; at the first whose U value exceeds the limit the measure's
    // text is appended and the answer is true. A part that is absent gives false.
    static bool CheckShellMeasure(const TBouwdeel *part, TUMethode methode, double limit, int measureId,
                                  TStringList &measures);
};

// One building scenario of a neighbourhood scenario, as the neighbourhood's materials module weighs it.
struct TWijkGebouwScenario {
    enum class TSoort { Woning, Utiliteit };
    TSoort Soort = TSoort::Woning;
    QString Descr;
    bool Visible = true;
    int Cnt = 0;          // the number of buildings
    double PeopleCnt = 0; // households × inhabitants per household, or the number of workers
    // The materials result of the scenario (for a new utility building with an index pair, that of its
    // design or reference index scenario); null when it has none.
    const TResultData *MatResultData = nullptr;
};

// What the neighbourhood's materials module needs of its neighbourhood scenario: the building scenarios
// among its kids, in kid order. The neighbourhood scenario implements it.
class IWijkGebouwScenarios {
public:
    virtual ~IWijkGebouwScenarios() = default;
    virtual std::vector<TWijkGebouwScenario> GetWijkGebouwScenarios() const = 0;
};

// The materials module of a neighbourhood scenario: neighbourhood installations and paving, plus the
// materials results of the neighbourhood's buildings weighed by their numbers. It never shows in a tree.
class TMatModule_Wijk : public TMatModule {
public:
    explicit TMatModule_Wijk(TDataNode *parent);

    void Calculate() override;

protected:
    void Insert() override;
};
