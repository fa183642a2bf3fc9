// ScenarioFixtures.h
// A small building for the scenario and building tests: stand-in modules whose costs and measures the
// test sets, a scenario that makes them in the order of the building kinds, a result node whose kids are
// plain result nodes, and a neighbourhood stand-in holding the three scenario nodes.
#pragma once

#include "catalogue/VdMatModule.h"
#include "energy/VdEnModule.h"
#include "model/VdGebouw.h"
#include "modules/VdMobModule.h"
#include "modules/VdWatModule.h"

#include <QStringList>

#include <memory>
#include <optional>

class TResultData;

// Puts a cost (and an effect of twice the cost) into one category of the result data and sums it.
void PutKosten(TResultData &data, double kosten, TMilieuAspect aspect = maGlobalWarming);

// What each stand-in module shares: a cost that its calculation puts into its result data, and a value
// written into a section of its own so that a stream shows which module read what.
struct TStubModuleState {
    double Kosten = 0.0;
    int Waarde = 0;
};

class TStubMat final : public TMatModule {
public:
    explicit TStubMat(TDataNode *parent) : TMatModule(parent) {}
    QString ClassName() const override { return QStringLiteral("TStubMat"); }
    std::unique_ptr<TStringList> DefineMaatregelen() override;
    void Calculate() override;
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    TStubModuleState State;
    QStringList Maatregelen;

protected:
    void Insert() override {}
};

class TStubEn final : public TEnModule {
public:
    explicit TStubEn(TDataNode *parent) : TEnModule(parent) {}
    QString ClassName() const override { return QStringLiteral("TStubEn"); }
    QStringList DefineMaatregelen() override { return Maatregelen; }
    void DefRekenMeth() override { ++DefRekenMethCount; }
    void ShowOrHidKidsForRekenMethod() override { ++ShowOrHideCount; }
    void Calculate() override;
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    TStubModuleState State;
    QStringList Maatregelen;
    int DefRekenMethCount = 0;
    int ShowOrHideCount = 0;
};

class TStubWat final : public TWatModule {
public:
    explicit TStubWat(TDataNode *parent) : TWatModule(parent) {}
    QString ClassName() const override { return QStringLiteral("TStubWat"); }
    void Calculate() override;
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    TStubModuleState State;
};

class TStubMob final : public TMobModule {
public:
    explicit TStubMob(TDataNode *parent) : TMobModule(parent) {}
    QString ClassName() const override { return QStringLiteral("TStubMob"); }
    void Calculate() override;
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    TStubModuleState State;
};

// A building scenario of the four stand-in modules, in its own section "TTestScenario".
class TTestScenario final : public TGebouwScenario {
public:
    TTestScenario(TDataNode *parent, bool ontwerp);

    QString ClassName() const override { return QStringLiteral("TTestScenario"); }
    bool ZonderGebruikers() const override { return Gebruikers == 0; }
    bool BrotherVisible() const override;
    void Insert() override;
    // Copies the design through the stream, as the reference classes do.
    void CopyFromOntw(TGebouw *building) override;
    void DeleteGebouwInTree(QObject *sender = nullptr) override;
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    TStubMat *Mat() const { return static_cast<TStubMat *>(GetMatModule()); }
    TStubEn *En() const { return static_cast<TStubEn *>(GetEnModule()); }
    TStubWat *Wat() const { return static_cast<TStubWat *>(GetWatModule()); }
    TStubMob *Mob() const { return static_cast<TStubMob *>(GetMobModule()); }

    int Gebruikers = 1;
    // Set when the brother was confirmed to go too (the neighbourhood would delete the whole building).
    bool WholeBuildingDeleted = false;

private:
    bool FOntwerp;
};

// The building result node with four plain result kids.
class TTestResultGebouw final : public TResultGebouw {
public:
    explicit TTestResultGebouw(TDataNode *parent);
    void Insert() override;
};

// The neighbourhood stand-in: three holder nodes for the design, reference and result nodes, and an
// energy mix that is default or not.
class TStubWijk final : public TDataNode {
public:
    TStubWijk();
    std::optional<bool> EnergieMixIsDefault() const override { return MixDefault; }

    TDataNode *OntwerpHolder = nullptr;
    TDataNode *ReferentieHolder = nullptr;
    TDataNode *ResultaatHolder = nullptr;
    bool MixDefault = true;
};

// A building of stand-in scenarios: a terraced house (use function 1) unless told otherwise.
class TTestGebouw final : public TGebouw {
public:
    // With a neighbourhood its nodes go under the neighbourhood's holders; without, they have no parent.
    explicit TTestGebouw(TStubWijk *wijk, TGebouwFunctie functie = gfRijtjes);

    QString ClassName() const override { return QStringLiteral("TTestGebouw"); }
    QString GetOntwIndexText() const override;
    QString GetRefIndexText() const override;
    void Insert() override {}
    void FillNPRFromReference() override { ++FillNPRCount; }

    TTestScenario *Ontwerp() const { return static_cast<TTestScenario *>(GetOntwerp()); }
    TTestScenario *Referentie() const { return static_cast<TTestScenario *>(GetReferentie()); }

    int FillNPRCount = 0;
};
