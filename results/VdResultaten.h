// VdResultaten.h
#pragma once

#include "model/VdScenario.h"

class QWidget;
class TResultData;

// A node of the result tree. It computes nothing: it points at the result data that the scenarios and
// modules of the design and reference trees own, and shows design against reference in its result form.
// The building and the neighbourhood link the result data in after every calculation.
class TResultscenario : public TScenario {
public:
    explicit TResultscenario(TDataNode *parent);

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

    // Docks the form only when design and reference are both assigned; otherwise the pane stays empty.
    void ShowForm(QWidget *parent) override;

    // The charts of the node's form. Base: nothing.
    virtual void CreateGraphs();
    virtual void FillGraphs();

private:
    short FMatAmbition = 0;
    TResultData *FResultDataOntw = nullptr;
    TResultData *FResultDataRef = nullptr;
    TResultData *FResultDataMIGReferentie = nullptr;
    TResultData *FResultDataMIGOntwerp = nullptr;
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
    int ModulePosition() const;

    TGebouwType FGebType = TGebouwType::None;
};

// The module result nodes of a building, one class per module and building kind.
class TResultMateriaalGebouw : public TResultModule {
public:
    explicit TResultMateriaalGebouw(TDataNode *parent);
};

class TResultEnergieGebouw : public TResultModule {
public:
    explicit TResultEnergieGebouw(TDataNode *parent);
};
class TResult_En_W : public TResultEnergieGebouw {
public:
    using TResultEnergieGebouw::TResultEnergieGebouw;
};
class TResult_En_U : public TResultEnergieGebouw {
public:
    using TResultEnergieGebouw::TResultEnergieGebouw;
};
class TResult_En_WN : public TResult_En_W {
public:
    using TResult_En_W::TResult_En_W;
};
class TResult_En_WO : public TResult_En_W {
public:
    using TResult_En_W::TResult_En_W;
};
class TResult_En_UN : public TResult_En_U {
public:
    using TResult_En_U::TResult_En_U;
};
class TResult_En_UO : public TResult_En_U {
public:
    using TResult_En_U::TResult_En_U;
};

class TResultWaterGebouw : public TResultModule {
public:
    explicit TResultWaterGebouw(TDataNode *parent);
};
class TResult_Wat_W : public TResultWaterGebouw {
public:
    using TResultWaterGebouw::TResultWaterGebouw;
};
class TResult_Wat_U : public TResultWaterGebouw {
public:
    using TResultWaterGebouw::TResultWaterGebouw;
};

class TResultMobiliteitGebouw : public TResultModule {
public:
    explicit TResultMobiliteitGebouw(TDataNode *parent);
};
class TResult_Mob_W : public TResultMobiliteitGebouw {
public:
    using TResultMobiliteitGebouw::TResultMobiliteitGebouw;
};
class TResult_Mob_U : public TResultMobiliteitGebouw {
public:
    using TResultMobiliteitGebouw::TResultMobiliteitGebouw;
};
