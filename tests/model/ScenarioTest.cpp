// ScenarioTest.cpp
#include "results/VdScenario.h"

#include "model/ScenarioFixtures.h"

#include "catalogue/VdResData.h"
#include "core/VdActions.h"
#include "core/VdReadWrite.h"
#include "energy/VdResDataEn.h"
#include "model/VdBlokken.h"

#include <QBuffer>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Module stand-ins: two kinds, one deriving from the other, so that a lookup by class can be told apart
// from a lookup by position.
class TKindA : public TModule {
public:
    using TModule::TModule;
};
// Derives straight from TModule, so it stands beside TKindA: a lookup for TKindA has to pass over
// it even when it comes first among the kids.
class TKindB : public TModule {
public:
    using TModule::TModule;
};
// Counts as a TKindA by descent only. A lookup that compared exact types would miss it.
class TKindADerived : public TKindA {
public:
    using TKindA::TKindA;
};

// Makes a kid with the parent as its constructor argument and then inserts it, because the
// constructor alone does not hand over ownership. The plain pointer is taken before the move,
// since kid is empty afterwards; callers may use it but must not delete it.
template <class T> T *AddKid(TDataNode &parent)
{
    auto kid = std::make_unique<T>(&parent);
    T *raw = kid.get();
    parent.InsertKid(std::move(kid));
    return raw;
}

} // namespace

// With no kids even the base class TModule, which would match whichever module came first, gives
// null rather than an error.
TEST(Scenario, WithoutKidsFindsNoModule)
{
    TScenario scenario(nullptr);
    EXPECT_EQ(scenario.FirstKidOf<TKindA>(), nullptr);
    EXPECT_EQ(scenario.FirstKidOf<TModule>(), nullptr);
}

// The kids stand as TKindB, TKindADerived, TKindA. The exact TKindA comes last on purpose: a
// lookup that preferred an exact match would return it, while the expected answer is the
// descendant before it. Asking for TModule matches all three and so gives the first, b.
TEST(Scenario, FindsTheFirstKidOfAClassOrItsDescendants)
{
    TScenario scenario(nullptr);
    TKindB *b = AddKid<TKindB>(scenario);
    TKindADerived *derived = AddKid<TKindADerived>(scenario);
    AddKid<TKindA>(scenario);
    EXPECT_EQ(scenario.FirstKidOf<TKindA>(), derived);
    EXPECT_EQ(scenario.FirstKidOf<TKindB>(), b);
    EXPECT_EQ(scenario.FirstKidOf<TModule>(), b);
}

// Posting 7 leaves the list empty until processEvents runs the queued request. After the handler
// is taken away, posting 3 changes nothing, so the list still holds just 7. Taking the handler
// away is also needed because it refers to the local list, which is gone once the test ends.
TEST(SelectTreeNodeRequest, RunsOnlyAfterTheCurrentEvent)
{
    QList<int> selected;
    SetSelectTreeNodeHandler([&selected](int index) { selected.append(index); });
    PostSelectTreeNode(7);
    EXPECT_TRUE(selected.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(selected, QList<int>{7});
    SetSelectTreeNodeHandler(nullptr);
    PostSelectTreeNode(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(selected, QList<int>{7});
}

// ---- Building scenarios ---------------------------------------------------------------------------------

namespace {

// Writes the scenario without any version mark around it, so whoever reads the bytes must supply
// the matching cookie.
QByteArray WriteScenario(const TGebouwScenario &scenario)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = TWriterFactory::CreateFromBinStream(buffer);
    scenario.WriteToStream(*writer);
    return bytes;
}

// Takes the bytes by value because QBuffer wants a pointer to an array it may change, even when
// opened for reading. The cookie decides which version gates apply, so it has to agree with the
// version the bytes were laid out for.
void ReadScenario(TGebouwScenario &scenario, QByteArray bytes, const TCookie &cookie)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    scenario.ReadFromStream(*reader, cookie);
}

// Writes a scenario section as a file of an older version held it: the values the version gates admit,
// in the stored order. The four module sections are those of stand-in modules with the given values.
struct TOldScenario {
    // Drives the gates in WriteOldScenario. It is not itself written into the bytes, so a test
    // passes the same number to CookieOf when reading.
    int Version = 400;
    int BuildingCount = 3;
    bool Gebruikersscenario = false;
    // The section head written for the old users scenario; a test changes it to provoke a refusal.
    QString GebruikersscenarioHead = QStringLiteral("TGebouwScenarioU");
    bool Blokken = false;
    int Levensduur = 60;
};

// Lays the values down by hand, since the sequence depends on the version. For 113 that gives the
// use function, the counts and the modules, and nothing after them; 115 adds the read-only flag,
// the users scenario and the blocks flag; 116 adds the life span; 400 drops the use function and
// the users scenario. Moving a write or shifting a gate makes the bytes differ from what the
// reader expects at that version.
QByteArray WriteOldScenario(const TOldScenario &old)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = TWriterFactory::CreateFromBinStream(buffer);
    writer->StartSection(QStringLiteral("TTestScenario"), QString());
    writer->WriteInteger(4711, QStringLiteral("ID"));
    writer->WriteString(QStringLiteral("Oud gebouw"), QStringLiteral("Description"));
    writer->WriteBoolean(true, QStringLiteral("Visible"));
    if (old.Version > 114)
        writer->WriteBoolean(false, QStringLiteral("AlleenLezen"));
    if (old.Version < 220) {
        // The use function as these versions stored it, with its EPC requirement.
        writer->StartSection(QStringLiteral("TGebouwFunctie"), QString());
        writer->WriteInteger(gfVrijstaand, QStringLiteral("Id"));
        writer->WriteString(QStringLiteral("vrijstaande woning"), QStringLiteral("Descr"));
        writer->WriteInteger(0, QStringLiteral("GebouwType"));
        writer->WriteDouble(1.0, QStringLiteral("EPCEis"));
        writer->EndSection();
    }
    writer->WriteInteger(old.BuildingCount, QStringLiteral("BuildingCount"));
    writer->WriteInteger(4, QStringLiteral("AantalModules"));
    int waarde = 1;
    for (const char *head : {"TStubMat", "TStubEn", "TStubWat", "TStubMob"}) {
        writer->StartSection(QString::fromLatin1(head), QString());
        writer->WriteInteger(waarde++, QStringLiteral("Waarde"));
        writer->EndSection();
    }
    // Holds for 114 up to and including 199. The flag is written even when false; the section
    // follows only when it is true.
    if (old.Version > 113 && old.Version < 200) {
        writer->WriteBoolean(old.Gebruikersscenario, QStringLiteral("HasGebruikersScenario"));
        if (old.Gebruikersscenario) {
            writer->StartSection(old.GebruikersscenarioHead, QString());
            // Filler values that no test looks up. The reader has to get past them to reach the
            // blocks flag and life span that follow.
            writer->WriteInteger(12, QStringLiteral("Whatever"));
            writer->WriteString(QStringLiteral("oud"), QStringLiteral("Naam"));
            writer->EndSection();
        }
    }
    if (old.Version > 114) {
        writer->WriteBoolean(old.Blokken, QStringLiteral("HasWizardBlokkenlijst"));
        if (old.Blokken) {
            // The list writes itself, so its layout here is that of the present class whatever the
            // version.
            TBlokkenLijst blokken;
            blokken.Koeling = 3;
            blokken.WriteToStream(*writer);
        }
    }
    if (old.Version > 115)
        writer->WriteInteger(old.Levensduur, QStringLiteral("LevensduurGebouw"));
    writer->EndSection();
    return bytes;
}

// Pads the number with zeros to three digits: 113 gives "VDFL113", and 7 would give "VDFL007".
TCookie CookieOf(int version)
{
    return QStringLiteral("VDFL%1").arg(version, 3, 10, QLatin1Char('0'));
}

} // namespace

// The order is checked by position because the stream depends on it too: WriteOldScenario writes
// the module sections in this same order.
TEST(GebouwScenario, MakesItsFourModulesInOrder)
{
    TTestScenario scenario(nullptr, true);
    ASSERT_EQ(scenario.GetKidList().Count(), 4);
    EXPECT_EQ(scenario.GetKidList().DataNodes(0), scenario.GetMatModule());
    EXPECT_EQ(scenario.GetKidList().DataNodes(1), scenario.GetEnModule());
    EXPECT_EQ(scenario.GetKidList().DataNodes(2), scenario.GetWatModule());
    EXPECT_EQ(scenario.GetKidList().DataNodes(3), scenario.GetMobModule());
    EXPECT_EQ(scenario.GetBuildingCount(), 1);
    EXPECT_EQ(scenario.GetHelpContext(), 1007);
    EXPECT_NE(scenario.GetResultDataGebouw(), nullptr);
}

// Compares caption, tag, image and shortcut row by row, including both separators. The count is
// asserted first because the loop indexes the list by row number. PortableText keeps shortcuts as
// "Ctrl+X" whatever the platform or language.
TEST(GebouwScenario, OffersTheBuildingActionsInOrder)
{
    TTestScenario scenario(nullptr, true);
    const TTreeActionList *actions = scenario.GetActionList();
    ASSERT_NE(actions, nullptr);
    struct Expected {
        const char *caption;
        int tag;
        int image;
        const char *shortcut;
    };
    const Expected expected[] = {{"Knippen", 2, 8, "Ctrl+X"},
                                 {"Kopiëren", 3, 10, "Ctrl+C"},
                                 {"Plakken", 4, 12, "Ctrl+V"},
                                 {"Verwijderen", 5, -1, ""},
                                 {"-", 8, -1, ""},
                                 {"-", 8, -1, ""},
                                 {"DescriptionChanged", 0, -1, ""},
                                 {"DescriptionFormChanged", 0, -1, ""}};
    ASSERT_EQ(actions->ActionCount(), 8);
    for (int i = 0; i < 8; ++i) {
        const TLogAbleAction *action = actions->LogActions(i);
        EXPECT_EQ(action->text(), QString::fromUtf8(expected[i].caption)) << i;
        EXPECT_EQ(action->Tag(), expected[i].tag) << i;
        EXPECT_EQ(action->ImageIndex(), expected[i].image) << i;
        EXPECT_EQ(action->ShortCut().toString(QKeySequence::PortableText),
                  QString::fromUtf8(expected[i].shortcut))
            << i;
    }
}

TEST(GebouwScenario, CostsOfAllFourModulesButEffectsOfMobilityLeftOut)
{
    TTestScenario scenario(nullptr, true);
    scenario.SetDescription(QStringLiteral("Rijtjeshuis"));
    scenario.Mat()->State.Kosten = 10;
    scenario.En()->State.Kosten = 20;
    scenario.Wat()->State.Kosten = 40;
    scenario.Mob()->State.Kosten = 800;
    // The modules go first, so that their costs already stand in their result data when the
    // scenario gathers them.
    for (TDataNode *module : scenario.GetKidList())
        module->Calculate();
    scenario.Calculate();

    const TResultDataGebouw *data = scenario.GetResultDataGebouw();
    EXPECT_DOUBLE_EQ(data->GetKostenMat(), 10);
    EXPECT_DOUBLE_EQ(data->GetKostenEn(), 20);
    EXPECT_DOUBLE_EQ(data->GetKostenWat(), 40);
    EXPECT_DOUBLE_EQ(data->GetKostenMob(), 800);
    EXPECT_DOUBLE_EQ(data->GetMilieuKostTot(), 70);
    EXPECT_DOUBLE_EQ(data->GetMilieuEffect().GetEffect(maGlobalWarming), 140);
    EXPECT_EQ(data->GetDescription(), QStringLiteral("Rijtjeshuis"));

    // A second calculation starts afresh instead of adding to the first.
    scenario.Calculate();
    EXPECT_DOUBLE_EQ(data->GetMilieuKostTot(), 70);
}

TEST(GebouwScenario, FiresOnCalculatedWithItself)
{
    TTestScenario scenario(nullptr, true);
    TGebouwScenario *sender = nullptr;
    scenario.SetOnCalculated([&sender](TGebouwScenario *s) { sender = s; });
    scenario.Calculate();
    EXPECT_EQ(sender, &scenario);
}

struct StoreysCase {
    int given;
    int stored;
};
class GebouwScenarioStoreys : public ::testing::TestWithParam<StoreysCase> {};

// Zero and negative numbers become 1, while 1 and 4 stay as given. The energy module is asked as
// well, since it must receive the corrected number and not the raw one: -3 has to arrive there as
// 1.
TEST_P(GebouwScenarioStoreys, KeepsAtLeastOneStoreyAndTellsTheEnergyModule)
{
    TTestScenario scenario(nullptr, true);
    scenario.SetGebouwLagen(GetParam().given);
    EXPECT_EQ(scenario.GetGebouwLagen(), GetParam().stored);
    EXPECT_EQ(scenario.En()->GetGebouwLagen(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, GebouwScenarioStoreys,
                         ::testing::Values(StoreysCase{0, 1}, StoreysCase{-3, 1}, StoreysCase{1, 1},
                                           StoreysCase{4, 4}));

TEST(GebouwScenario, HandsTheBuildingsInputsDownToItsModules)
{
    TTestScenario scenario(nullptr, true);
    TGebruiksFunctie functie;
    scenario.SetGebruiksFunctie(&functie);
    // Compares addresses: the modules share the building's own object, so a change to it is seen
    // by all of them without handing it down again.
    for (TDataNode *kid : scenario.GetKidList())
        EXPECT_EQ(static_cast<TModule *>(kid)->GetGebruiksFunctie(), &functie);

    // The scenario keeps 99.6 as given, but the energy module receives the whole number 100.
    scenario.SetSurfaceUsed(99.6);
    EXPECT_DOUBLE_EQ(scenario.GetSurfaceUsed(), 99.6);
    EXPECT_DOUBLE_EQ(scenario.En()->GetAg(), 100);

    scenario.SetSurfaceBVO(140.5);
    EXPECT_DOUBLE_EQ(scenario.GetResultDataGebouw()->GetBVO(), 140.5);
    for (TDataNode *kid : scenario.GetKidList())
        EXPECT_DOUBLE_EQ(kid->ResultDataAs<TResultData>()->GetBVO(), 140.5);

    // The material and water modules hold the life span themselves; the result data of all four
    // modules carries it too.
    scenario.SetLevensduurGebouw(60);
    EXPECT_EQ(scenario.Mat()->GetLevensDuur(), 60);
    EXPECT_EQ(scenario.Wat()->GetLevensDuur(), 60);
    for (TDataNode *kid : scenario.GetKidList())
        EXPECT_DOUBLE_EQ(kid->ResultDataAs<TResultData>()->GetLevensduurGebouw(), 60);
}

TEST(GebouwScenario, CollectsMaterialMeasuresBeforeEnergyMeasuresForTheCertificate)
{
    TTestScenario scenario(nullptr, true);
    scenario.Mat()->Maatregelen = {QStringLiteral("Dakisolatie"), QStringLiteral("HR++ glas")};
    scenario.En()->Maatregelen = {QStringLiteral("Zonneboiler")};
    scenario.Calculate();
    const QStringList expected{QStringLiteral("Dakisolatie"), QStringLiteral("HR++ glas"),
                               QStringLiteral("Zonneboiler")};
    EXPECT_EQ(scenario.GetMaatregelen(), expected);
    const QStringList *cert = scenario.En()->GetResultDataEn()->GetMaatRegelenCert();
    ASSERT_NE(cert, nullptr);
    EXPECT_EQ(*cert, expected);
}

// The first calculation runs while the scenario is visible, so that there is a list to clear.
// Without it, an empty list after hiding would also fit a list that was never filled.
TEST(GebouwScenario, AnInvisibleScenarioHandsAnEmptyMeasuresList)
{
    TTestScenario scenario(nullptr, true);
    scenario.Mat()->Maatregelen = {QStringLiteral("Dakisolatie")};
    scenario.En()->Maatregelen = {QStringLiteral("Zonneboiler")};
    scenario.Calculate();
    scenario.SetVisible(false);
    scenario.Calculate();
    const QStringList *cert = scenario.En()->GetResultDataEn()->GetMaatRegelenCert();
    ASSERT_NE(cert, nullptr);
    EXPECT_TRUE(cert->isEmpty());
}

// The parent is passed to the constructor but the scenario is never inserted, so having a parent
// pointer is enough to switch this off. As the parent does not own it, both can live on the stack.
TEST(GebouwScenario, CalcMIGOnlyWithoutParent)
{
    TDataNode parent(nullptr);
    TTestScenario inTree(&parent, true);
    TTestScenario outside(nullptr, true);
    EXPECT_FALSE(inTree.GetCalcMIG());
    EXPECT_TRUE(outside.GetCalcMIG());
}

// The parent is hidden after the kid is inserted, so that showing the kid is what brings it back.
// Visibility thus travels up to the parent and down to the material module.
TEST(GebouwScenario, BecomingVisibleShowsItsHiddenParent)
{
    TDataNode parent(nullptr);
    auto owned = std::make_unique<TTestScenario>(&parent, false);
    TTestScenario *scenario = owned.get();
    parent.InsertKid(std::move(owned));
    parent.SetVisible(false);
    scenario->SetVisible(true);
    EXPECT_TRUE(parent.GetVisible());
    EXPECT_TRUE(scenario->GetMatModule()->GetVisible());
}

// The modules get four different values, so sections read into the wrong module would show. The
// copy starts as a reference while the source is a design. Comparing the bytes of both at the end
// also catches stored values that have no check of their own.
TEST(GebouwScenario, StreamRoundTripKeepsValuesModulesAndBlocks)
{
    TTestScenario source(nullptr, true);
    source.SetDescription(QStringLiteral("Vrijstaand"));
    source.SetBuildingCount(5);
    source.SetLevensduurGebouw(65);
    source.Mat()->State.Waarde = 11;
    source.En()->State.Waarde = 12;
    source.Wat()->State.Waarde = 13;
    source.Mob()->State.Waarde = 14;
    auto blokken = std::make_unique<TBlokkenLijst>();
    blokken->Koeling = 2;
    source.SetWizardBlokkenlijst(std::move(blokken));

    TTestScenario copy(nullptr, false);
    ReadScenario(copy, WriteScenario(source), kCookieVDFL400);
    EXPECT_EQ(copy.GetID(), source.GetID());
    EXPECT_EQ(copy.GetDescription(), QStringLiteral("Vrijstaand"));
    EXPECT_EQ(copy.GetBuildingCount(), 5);
    EXPECT_EQ(copy.GetLevensduurGebouw(), 65);
    EXPECT_EQ(copy.Mat()->GetLevensDuur(), 65);
    EXPECT_EQ(copy.Mat()->State.Waarde, 11);
    EXPECT_EQ(copy.En()->State.Waarde, 12);
    EXPECT_EQ(copy.Wat()->State.Waarde, 13);
    EXPECT_EQ(copy.Mob()->State.Waarde, 14);
    ASSERT_NE(copy.GetWizardBlokkenlijst(), nullptr);
    EXPECT_EQ(copy.GetWizardBlokkenlijst()->Koeling, 2);
    EXPECT_EQ(WriteScenario(copy), WriteScenario(source));
}

// Each version reads what its files held: the life span from 116 on, the blocks flag from 115, the old
// users scenario between 114 and 199, the use function before 220.
struct VersionCase {
    int version;
    int levensduurRead; // 0: the scenario keeps its own
    bool blokkenRead;
};
class GebouwScenarioVersions : public ::testing::TestWithParam<VersionCase> {};

// The old file asks for blocks and a users scenario at all versions, and WriteOldScenario leaves
// out what the version did not have. The scenario starts with a life span of 75, different from
// the 60 in the file: at 115 it must still be 75, at 116 it becomes 60.
TEST_P(GebouwScenarioVersions, ReadsWhatTheVersionStored)
{
    const VersionCase c = GetParam();
    TOldScenario old;
    old.Version = c.version;
    old.Blokken = true;
    old.Gebruikersscenario = true;
    TGebruiksFunctie functie;
    TTestScenario scenario(nullptr, true);
    // Must come before reading: below version 220 the stored use function is read into this
    // object.
    scenario.SetGebruiksFunctie(&functie);
    scenario.SetLevensduurGebouw(75);
    ReadScenario(scenario, WriteOldScenario(old), CookieOf(c.version));

    EXPECT_EQ(scenario.GetID(), 4711);
    EXPECT_EQ(scenario.GetBuildingCount(), 3);
    EXPECT_EQ(scenario.Mob()->State.Waarde, 4);
    EXPECT_EQ(scenario.GetLevensduurGebouw(), c.levensduurRead ? c.levensduurRead : 75);
    EXPECT_EQ(scenario.GetWizardBlokkenlijst() != nullptr, c.blokkenRead);
    // Before 220 the use function came with the scenario, into the building's object.
    EXPECT_EQ(functie.GetID(), c.version < 220 ? gfVrijstaand : gfAppart);
}

// 113 to 116 step over the gates one at a time. 200 lies past the users scenario but still holds
// the use function; 400 holds neither.
INSTANTIATE_TEST_SUITE_P(Cases, GebouwScenarioVersions,
                         ::testing::Values(VersionCase{113, 0, false}, VersionCase{114, 0, false},
                                           VersionCase{115, 0, true}, VersionCase{116, 60, true},
                                           VersionCase{150, 60, true}, VersionCase{200, 60, true},
                                           VersionCase{400, 60, true}));

// Version 150 lies in the range that stores a users scenario. The exception is caught by hand
// because its message is checked too: it names the head that was expected, ending in U, not the
// one found, ending in W.
TEST(GebouwScenario, AnOldUsersScenarioWithAnotherHeadIsRefused)
{
    TOldScenario old;
    old.Version = 150;
    old.Gebruikersscenario = true;
    old.GebruikersscenarioHead = QStringLiteral("TGebouwScenarioW");
    TGebruiksFunctie functie;
    TTestScenario scenario(nullptr, true);
    scenario.SetGebruiksFunctie(&functie);
    try {
        ReadScenario(scenario, WriteOldScenario(old), CookieOf(150));
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TGebouwScenarioU"));
    }
}

TEST(GebouwScenario, AModuleSectionWithAnotherHeadRaises)
{
    TTestScenario source(nullptr, true);
    QByteArray bytes = WriteScenario(source);
    // The heads are stored as two bytes a letter, so the eight letters take 16 bytes. The length
    // is given explicitly because a plain C string would end at the first zero byte. The new head
    // is as long as the old one, so the rest of the stream keeps its place and only the name is
    // wrong.
    bytes.replace(QByteArray("T\0S\0t\0u\0b\0W\0a\0t\0", 16), QByteArray("T\0S\0t\0u\0b\0X\0a\0t\0", 16));
    TTestScenario target(nullptr, true);
    EXPECT_THROW(ReadScenario(target, bytes, kCookieVDFL400), ERWInvalidHeader);
}
