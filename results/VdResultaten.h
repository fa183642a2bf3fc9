// VdResultaten.h
#pragma once

#include "results/VdScenario.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;
class TResBaseForm;
class TResultData;
class Tfrm_ResGebouw;
class Tfrm_ResGrafiek;
class Tfrm_ResMat_Geb;
class Tfrm_ResMat_Wijk;
class Tfrm_ResMilieuEffect;
class Tfrm_ResWijk;

// The singleton result forms that the result nodes dock. The application makes them at start-up; a test
// makes the ones it needs. A node whose form does not exist shows nothing.
extern QPointer<Tfrm_ResMilieuEffect> frm_ResMilieuEffect;
extern QPointer<Tfrm_ResGebouw> frm_ResGebouw;
extern QPointer<Tfrm_ResWijk> frm_ResWijk;
extern QPointer<Tfrm_ResMat_Geb> frm_ResMat_Geb;
extern QPointer<Tfrm_ResMat_Wijk> frm_ResMat_Wijk;

// A node of the result tree. It computes nothing: it points at the result data that the scenarios and
// modules of the design and reference trees own, and shows design against reference in its result form.
// The building and the neighbourhood link the result data in after every calculation.
//
// Nothing is docked or filled while the design or the reference result data is missing: the form would
// show whatever the node shown before left in it.
class TResultscenario : public TScenario {
public:
    explicit TResultscenario(TDataNode *parent);
    ~TResultscenario() override;

    QString ClassName() const override;

    short GetMatAmbition() const { return FMatAmbition; }
    void SetMatAmbition(short value) { FMatAmbition = value; }
    // Design and reference result data; not owned.
    TResultData *GetResultDataOntw() const { return FResultDataOntw; }
    void SetResultDataOntw(TResultData *value) { FResultDataOntw = value; }
    TResultData *GetResultDataRef() const { return FResultDataRef; }
    void SetResultDataRef(TResultData *value) { FResultDataRef = value; }
    // The index-calculation pair of a new utility building; null when there is none.
    TResultData *GetResultDataGebrGebRef() const { return FResultDataMIGReferentie; }
    void SetResultDataGebrGebRef(TResultData *value) { FResultDataMIGReferentie = value; }
    TResultData *GetResultDataGebrGebOntw() const { return FResultDataMIGOntwerp; }
    void SetResultDataGebrGebOntw(TResultData *value) { FResultDataMIGOntwerp = value; }
    // Both index-calculation result data are assigned.
    bool HasMIGPair() const { return FResultDataMIGOntwerp && FResultDataMIGReferentie; }
    // Design and reference are both assigned: only then is there anything to show.
    bool HasResults() const { return FResultDataOntw && FResultDataRef; }

    // Docks the form only when design and reference are both assigned; otherwise the pane stays empty.
    void ShowForm(QWidget *parent) override;
    // Frees the chart form, then hides the form.
    void CloseForm() override;
    // Docks and fills the shared environmental-effects form into the panel the subclass named, then makes
    // and docks the charts when it named a chart panel. Subclasses name their panels, call this and fill
    // their own tables.
    void FillForm() override;

    // Frees a chart form the node still holds and makes a new one on the node's form, for design and
    // reference. Overrides add their graphs.
    virtual void CreateGraphs();
    // Fills the graphs from what the form's setters collected. Base: nothing.
    virtual void FillGraphs();

    // Appends the node's results as tab-separated lines in the layout of its form. Answers false, and
    // appends nothing, when there is nothing to show (no form, no design or reference results).
    virtual bool ExportResultsToExcel(QStringList &strings);

    // The node's chart form between CreateGraphs and CloseForm; null otherwise.
    Tfrm_ResGrafiek *GetGrafiekForm() const;

protected:
    // The panels of the docked form that receive the charts and the effects form; null for none.
    void SetFormPanels(QWidget *grafiekParent, QWidget *milieuEffectParent);
    // Binds the node to its singleton form when that exists (again) and answers the form. Base: the form
    // bound already.
    virtual TBaseForm *BindForm();
    // The effects are written with their MIG page when the pair is present. The mobility building node
    // writes only its own page.
    virtual bool ExportsMIGEffects() const { return true; }
    void FreeGrafiekForm();

    // What the result nodes share, told apart only by their form, result data and graphs.
    // Sets up a node made in the tree: icon, description and its form when that exists.
    void InitNode(int imageId, const QString &description);
    // Binds the node to that singleton form when it exists and answers the form bound.
    template <class F> TBaseForm *BindSingleton(const QPointer<F> &singleton);
    // The base charts with these graphs added; with useMIGPair they chart the index pair when present.
    void CreateGraphsWith(const QStringList &graphs, bool useMIGPair);
    // Fills the charts through the bound form of kind F, when there are both.
    template <class F> void FillGraphsOf();
    // Fills a form of kind F from design and reference data of kind D: docks its panels, fills the effects
    // and charts, lets fill(form, ontw, ref) fill the node's own tables, then fills the graphs. Nothing
    // happens when the form or either result data is missing or of another kind.
    template <class F, class D, class Fill> void FillFormWith(Fill &&fill);

private:
    short FMatAmbition = 0;
    TResultData *FResultDataOntw = nullptr;
    TResultData *FResultDataRef = nullptr;
    TResultData *FResultDataMIGReferentie = nullptr;
    TResultData *FResultDataMIGOntwerp = nullptr;
    QPointer<QWidget> FGrafiekParent;
    QPointer<QWidget> FMilieuEffectParent;
    // Made on the node's form, so it goes with the form when the form goes first.
    QPointer<Tfrm_ResGrafiek> Ffrm_ResGrafiek;
};

// The three nodes of a neighbourhood under which its buildings' design scenarios, reference scenarios and
// result nodes stand. The neighbourhood implements it; its result node finds its brothers through it.
class IWijkNodes {
public:
    virtual ~IWijkNodes() = default;
    virtual TDataNode *GetOntwerpScenario() const = 0;
    virtual TDataNode *GetReferentieScenario() const = 0;
    virtual TDataNode *GetResultaatNode() const = 0;
};

// The neighbourhood's result node and its module result nodes find their brothers through the
// neighbourhood.
class TResultWijk : public TResultscenario {
public:
    using TResultscenario::TResultscenario;

    QString ClassName() const override;

    // The parent neighbourhood's design scenario, reference scenario and result node.
    TDataNode *GetOntwBrother() override;
    TDataNode *GetRefBrother() override;
    TDataNode *GetResBrother() override;
    // The kid at that position of those three nodes.
    TDataNode *GetOntwBrooModule(int aModuleIndex) override;
    TDataNode *GetRefBrooModule(int aModuleIndex) override;
    TDataNode *GetResBrooModule(int aModuleIndex) override;
};

// The result node of a neighbourhood: "Resultaat " and the neighbourhood's name, the overview form, and
// the four module result nodes as its first kids (the buildings' result nodes follow them).
class TResult_Wijk final : public TResultWijk {
public:
    explicit TResult_Wijk(TDataNode *parent);

    QString ClassName() const override;
    void SetDescription(const QString &value) override;
    void FillForm() override;
    void CreateGraphs() override;
    void FillGraphs() override;
    // Makes the four module result nodes: materials, energy, water, mobility.
    void Insert();

protected:
    TBaseForm *BindForm() override;
};

// The result node of one module of a building or neighbourhood; it finds its brothers through its
// position under its parent.
class TResultModule : public TResultscenario {
public:
    explicit TResultModule(TDataNode *parent);

    QString ClassName() const override;

    TGebouwType GetGebType() const { return FGebType; }
    void SetGebType(TGebouwType value) { FGebType = value; }

    // The parent's brother module at this node's position: the first kid of the parent of exactly this
    // node's class (0 when none is).
    TDataNode *GetOntwBrother() override;
    TDataNode *GetRefBrother() override;
    TDataNode *GetResBrother() override;

private:
    TGebouwType FGebType = TGebouwType::None;
};

// ---- Module result nodes of a neighbourhood --------------------------------------------------------------

class TResult_Mat_wijk final : public TResultModule {
public:
    explicit TResult_Mat_wijk(TDataNode *parent);
    QString ClassName() const override;
    void FillForm() override;
    void CreateGraphs() override;
    void FillGraphs() override;

protected:
    TBaseForm *BindForm() override;
};

class TResult_En_Wijk final : public TResultModule {
public:
    explicit TResult_En_Wijk(TDataNode *parent);
    QString ClassName() const override;
    void FillForm() override;
    void CreateGraphs() override;
    void FillGraphs() override;

protected:
    TBaseForm *BindForm() override;
};

class TResult_Wat_Wijk final : public TResultModule {
public:
    explicit TResult_Wat_Wijk(TDataNode *parent);
    QString ClassName() const override;
    void FillForm() override;
    void CreateGraphs() override;
    void FillGraphs() override;

protected:
    TBaseForm *BindForm() override;
};

class TResult_Mob_Wijk final : public TResultModule {
public:
    explicit TResult_Mob_Wijk(TDataNode *parent);
    QString ClassName() const override;
    void FillForm() override;
    void CreateGraphs() override;
    void FillGraphs() override;

protected:
    TBaseForm *BindForm() override;
};

// ---- Module result nodes of a building, one class per module and building kind ---------------------------

class TResultMateriaalGebouw : public TResultModule {
public:
    explicit TResultMateriaalGebouw(TDataNode *parent);
    QString ClassName() const override;
    void FillForm() override;
    void CreateGraphs() override;
    void FillGraphs() override;
    // Fills the materials form for the credit pop-up: the design alone, costs per year, no charts. False,
    // with nothing filled, when the design or reference results or the form are missing.
    bool FillLUMOResults();

protected:
    TBaseForm *BindForm() override;
};

class TResultEnergieGebouw : public TResultModule {
public:
    explicit TResultEnergieGebouw(TDataNode *parent);
    QString ClassName() const override;
    void FillForm() override;
    void CreateGraphs() override;
    void FillGraphs() override;

protected:
    TBaseForm *BindForm() override;
};
class TResult_En_W : public TResultEnergieGebouw {
public:
    using TResultEnergieGebouw::TResultEnergieGebouw;
};
class TResult_En_U : public TResultEnergieGebouw {
public:
    using TResultEnergieGebouw::TResultEnergieGebouw;
};
class TResult_En_WN final : public TResult_En_W {
public:
    using TResult_En_W::TResult_En_W;
};
class TResult_En_WO final : public TResult_En_W {
public:
    using TResult_En_W::TResult_En_W;
};
class TResult_En_UN final : public TResult_En_U {
public:
    using TResult_En_U::TResult_En_U;
};
class TResult_En_UO final : public TResult_En_U {
public:
    using TResult_En_U::TResult_En_U;
};

class TResultWaterGebouw : public TResultModule {
public:
    explicit TResultWaterGebouw(TDataNode *parent);
    QString ClassName() const override;
    void FillForm() override;
    void CreateGraphs() override;
    void FillGraphs() override;

protected:
    TBaseForm *BindForm() override;
};
class TResult_Wat_W final : public TResultWaterGebouw {
public:
    using TResultWaterGebouw::TResultWaterGebouw;
};
class TResult_Wat_U final : public TResultWaterGebouw {
public:
    using TResultWaterGebouw::TResultWaterGebouw;
};

class TResultMobiliteitGebouw : public TResultModule {
public:
    explicit TResultMobiliteitGebouw(TDataNode *parent);
    QString ClassName() const override;
    void FillForm() override;
    void CreateGraphs() override;
    void FillGraphs() override;

protected:
    TBaseForm *BindForm() override;
    bool ExportsMIGEffects() const override { return false; }
};
class TResult_Mob_W final : public TResultMobiliteitGebouw {
public:
    using TResultMobiliteitGebouw::TResultMobiliteitGebouw;
};
class TResult_Mob_U final : public TResultMobiliteitGebouw {
public:
    using TResultMobiliteitGebouw::TResultMobiliteitGebouw;
};
