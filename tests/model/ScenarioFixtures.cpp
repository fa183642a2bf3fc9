// ScenarioFixtures.cpp
#include "model/ScenarioFixtures.h"

#include "catalogue/VdResData.h"
#include "core/VdReadWrite.h"
#include "core/VdStringList.h"

#include <QBuffer>

// Test doubles for a building with a design, a reference and a result. Four stub modules share
// three helpers: one turns the fixed cost in their state into a result, the other two write and
// read their one stored value. A scenario holds the four modules and streams itself as a named
// section around the base class's data, so reading has to follow the order of writing. The
// building creates both scenarios and the result node, hangs them in the district's tree when
// there is one, and then links them.
void PutKosten(TResultData &data, double kosten, TMilieuAspect aspect)
{
    TMilieuEffect effect;
    effect.SetKosten(aspect, kosten);
    // The effect is double the cost, so a kosten of 5 gives cost 5 and effect 10, and the two
    // figures differ for any non-zero cost.
    effect.SetEffect(aspect, 2 * kosten);
    data.SumMilieuEffect(effect);
}

namespace {

void CalculateStub(TDataNode &module, const TStubModuleState &state)
{
    if (auto *data = module.ResultDataAs<TResultData>()) {
        // PutKosten adds to what is there, so without clearing first a second calculation with
        // Kosten 3 would give 6.
        data->Clear();
        PutKosten(*data, state.Kosten);
    }
}

void WriteStub(IWriter &writer, const TDataNode &module, const TStubModuleState &state)
{
    writer.StartSection(module.ClassName(), QString());
    // Only Waarde goes into the stream; Kosten is not written, so ReadStub leaves the receiving
    // module's Kosten as it was.
    writer.WriteInteger(state.Waarde, QStringLiteral("Waarde"));
    writer.EndSection();
}

void ReadStub(IReader &reader, const TDataNode &module, TStubModuleState &state)
{
    StartExpectedSection(reader, module.ClassName());
    int32_t waarde = 0;
    reader.ReadInteger(waarde, QStringLiteral("Waarde"));
    state.Waarde = waarde;
    reader.EndSection();
}

} // namespace

std::unique_ptr<TStringList> TStubMat::DefineMaatregelen()
{
    auto list = std::make_unique<TStringList>();
    list->AddStrings(Maatregelen);
    return list;
}

void TStubMat::Calculate()
{
    CalculateStub(*this, State);
}
void TStubMat::WriteToStream(IWriter &writer) const
{
    WriteStub(writer, *this, State);
}
void TStubMat::ReadFromStream(IReader &reader, const TCookie &)
{
    ReadStub(reader, *this, State);
}

void TStubEn::Calculate()
{
    CalculateStub(*this, State);
}
void TStubEn::WriteToStream(IWriter &writer) const
{
    WriteStub(writer, *this, State);
}
void TStubEn::ReadFromStream(IReader &reader, const TCookie &)
{
    ReadStub(reader, *this, State);
}

void TStubWat::Calculate()
{
    CalculateStub(*this, State);
}
void TStubWat::WriteToStream(IWriter &writer) const
{
    WriteStub(writer, *this, State);
}
void TStubWat::ReadFromStream(IReader &reader, const TCookie &)
{
    ReadStub(reader, *this, State);
}

void TStubMob::Calculate()
{
    CalculateStub(*this, State);
}
void TStubMob::WriteToStream(IWriter &writer) const
{
    WriteStub(writer, *this, State);
}
void TStubMob::ReadFromStream(IReader &reader, const TCookie &)
{
    ReadStub(reader, *this, State);
}

// ---- TTestScenario ----------------------------------------------------------------------------------------

TTestScenario::TTestScenario(TDataNode *parent, bool ontwerp) : TGebouwScenario(parent), FOntwerp(ontwerp)
{
    Insert();
    SetDescription(ontwerp ? QStringLiteral("Gebouw WN") : QStringLiteral("Referentie"));
}

bool TTestScenario::BrotherVisible() const
{
    if (!GetMother())
        return false;
    // Each scenario looks at its counterpart: the design at the reference, the reference at the
    // design.
    const TGebouwScenario *brother = FOntwerp ? GetMother()->GetReferentie() : GetMother()->GetOntwerp();
    return brother && brother->GetVisible();
}

void TTestScenario::Insert()
{
    AddModule<TStubMat>();
    AddModule<TStubEn>();
    AddModule<TStubWat>();
    AddModule<TStubMob>();
}

void TTestScenario::CopyFromOntw(TGebouw *building)
{
    QByteArray bytes;
    {
        // The inner scope destroys the writer and then the buffer before bytes is read back, so
        // nothing is still held in either of them.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        auto writer = TWriterFactory::CreateFromBinStream(buffer);
        building->GetOntwerp()->WriteToStream(*writer);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    // Both scenarios use the same section name, which lets a reference read what the design wrote.
    ReadFromStream(*reader, kCookieVDFL400);
}

void TTestScenario::DeleteGebouwInTree(QObject *sender)
{
    // When the brother goes too, only the flag is set; the hiding, the image update and the base
    // class's deletion below are all skipped.
    if (ConfirmDeleteBrother()) {
        WholeBuildingDeleted = true;
        return;
    }
    if (GetParent())
        GetParent()->HideKid(this);
    if (GetMother())
        GetMother()->SetDefImages();
    TGebouwScenario::DeleteGebouwInTree(sender);
}

void TTestScenario::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TTestScenario"), QString());
    TGebouwScenario::WriteToStream(writer);
    writer.EndSection();
}

void TTestScenario::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TTestScenario"));
    TGebouwScenario::ReadFromStream(reader, magicCookie);
    reader.EndSection();
}

// ---- TTestResultGebouw ------------------------------------------------------------------------------------

TTestResultGebouw::TTestResultGebouw(TDataNode *parent) : TResultGebouw(parent)
{
    Insert();
}

void TTestResultGebouw::Insert()
{
    // Four result modules, as many as the stub modules a TTestScenario inserts.
    for (int i = 0; i < 4; ++i)
        InsertKid(std::make_unique<TResultModule>(this));
}

// ---- TStubWijk, TTestGebouw -------------------------------------------------------------------------------

TStubWijk::TStubWijk() : TDataNode(nullptr)
{
    // Each holder pointer is taken before the node moves into the kid list, since get() returns
    // null after the move; the holders own nothing themselves.
    for (TDataNode **holder : {&OntwerpHolder, &ReferentieHolder, &ResultaatHolder}) {
        auto node = std::make_unique<TDataNode>(this);
        *holder = node.get();
        InsertKid(std::move(node));
    }
}

TTestGebouw::TTestGebouw(TStubWijk *wijk, TGebouwFunctie functie) : TGebouw(wijk)
{
    // Without a district the three nodes get a null parent and are not inserted in any tree.
    auto ontwerp = std::make_unique<TTestScenario>(wijk ? wijk->OntwerpHolder : nullptr, true);
    auto referentie = std::make_unique<TTestScenario>(wijk ? wijk->ReferentieHolder : nullptr, false);
    auto resultaat = std::make_unique<TTestResultGebouw>(wijk ? wijk->ResultaatHolder : nullptr);
    if (wijk) {
        // The tree gets plain pointers, while ownership passes to the building in SetNodes; this
        // must come before those moves, which leave the local pointers null.
        wijk->OntwerpHolder->InsertKid(ontwerp.get());
        wijk->ReferentieHolder->InsertKid(referentie.get());
        wijk->ResultaatHolder->InsertKid(resultaat.get());
    }
    resultaat->SetGebouwType(TGebouwType::WN);
    SetNodes(std::move(ontwerp), std::move(referentie), std::move(resultaat));
    LinkScenarios();
    TGebruiksFunctie functieObject;
    functieObject.SetID(functie);
    functieObject.SetDescr(QStringLiteral("functie %1").arg(functie));
    // Functions from gfKantoor upwards make the building type UN, lower ones WN.
    functieObject.SetGebouwType(functie >= gfKantoor ? TGebouwType::UN : TGebouwType::WN);
    SetGebruiksFunctie(functieObject);
    DefRekenMethAll();
}

// Gives, for example, "Milieu-index - " followed by the result's description; the design must be
// set and carry a TResultData.
QString TTestGebouw::GetOntwIndexText() const
{
    const TResultData *data = GetOntwerp()->ResultDataAs<TResultData>();
    return (data->GetMilieuIndex() ? QStringLiteral("Milieu-index") : QStringLiteral("Eigen-index")) +
           QStringLiteral(" - ") + data->GetDescription();
}

QString TTestGebouw::GetRefIndexText() const
{
    const TResultData *data = GetReferentie()->ResultDataAs<TResultData>();
    return (data->GetMilieuIndex() ? QStringLiteral("Milieu-index") : QStringLiteral("Eigen-index")) +
           QStringLiteral(" - ") + data->GetDescription();
}
