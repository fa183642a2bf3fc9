// Reading a dwelling tree from its ".epw" stream, with the old data taken out, and bringing a tree of an
// older data version up to date.
#include "EpwTestTree.h"

#include "core/VdReadWrite.h"
#include "engines/utility/EPStream.h"
#include "engines/utility/EPStreamText.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Loads the stream into a new root through LoadFromStream.
void Load(TEpwProjectData &root, const QByteArray &binary)
{
    // QBuffer takes new data while it is closed, so setData comes before open. The buffer is
    // local, so the root has to read all it needs before this returns.
    QBuffer input;
    input.setData(binary);
    input.open(QIODevice::ReadOnly);
    root.LoadFromStream(input);
}

// What bringing a tree up to date told, while the recorder lives.
struct TMeldingRecorder {
    TMeldingRecorder()
    {
        // The handler captures this object's address, so a recorder must not be copied or moved
        // while it is registered. Caption, body and the comma-joined buttons are stored as one
        // text, which lets a test compare a message with a single expectation.
        SetEpwMeldingHandler([this](const QString &caption, const QString &body, const QStringList &buttons) {
            Meldingen.push_back(caption + QStringLiteral("|") + body + QStringLiteral("|") +
                                buttons.join(','));
        });
    }
    // Takes the handler out again, so that no later message reaches a recorder that is gone.
    ~TMeldingRecorder() { SetEpwMeldingHandler(nullptr); }

    std::vector<QString> Meldingen;
};

// Update works on a tree that is already filled and gets the stream beside it: the callers pass
// the bytes of the very tree that root holds. It does not take the place of Load.
void Update(TEpwProjectData &root, const QByteArray &binary)
{
    QBuffer input;
    input.setData(binary);
    input.open(QIODevice::ReadOnly);
    root.Update(input);
}

// ---------------------------------------------------------------------------------------------------------
// Round trips through LoadFromStream

struct RoundTripCase {
    const char *name;
    std::function<void(TEpwProjectData &)> set;
    const char *line; // the value's line in the text form, trimmed
    // False for a value that the stream leaves out. Such a case proves that loading restores a
    // value for which there is no line.
    bool written;
    // Runs on the loaded tree, never on the one that was saved.
    std::function<bool(const TEpwProjectData &)> cameBack;
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpwLoadRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Hands out a changeable installation from a const root, so both the set and the cameBack
// functions can use it.
TEpwVerwarmingsInstallatie *Verwarming(const TEpwProjectData &root)
{
    return root.GetVerwarmingssystemen()->GetItems(0);
}

TEpwWarmtapwaterInstallatie *Tapwater(const TEpwProjectData &root)
{
    return root.GetWarmtapwatersystemen()->GetItems(0);
}

TEST_P(EpwLoadRoundTrip, KeepsTheValue)
{
    const RoundTripCase &c = GetParam();
    TEpwProjectData root(nullptr);
    // Some cases take item 0 of the fans and the collectors, so one of each has to exist before
    // set runs.
    root.GetVentilatoren()->CreateChild<TEpwVentilator>();
    root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
    c.set(root);
    const QString text = TextOf(root);
    bool found = false;
    // Whole trimmed lines are compared, over the text of the entire tree. A case with written
    // false therefore also requires that no other object has that line.
    for (const QString &line : text.split(QLatin1Char('\n')))
        found = found || line.trimmed() == QString::fromUtf8(c.line);
    EXPECT_EQ(found, c.written) << text.toStdString();

    TEpwProjectData read(nullptr);
    Load(read, BinaryOf(root));
    // The text first: reading a value that the calculation may fill calculates the tree, which corrects
    // inputs in place (the CO2 step sets the generators' sources). The value read back is the stored one.
    EXPECT_EQ(TextOf(read), text);
    // With this flag on, getters answer with what is stored and start no calculation, which would
    // otherwise change the very inputs being checked.
    read.SetCalculating(true);
    EXPECT_TRUE(c.cameBack(read));
    read.SetCalculating(false);
}

// The cases come in pairs around the value that is left out. BronCO2 = 1 has no line and must
// still load as 1, while 0 is written although a new object already holds it. The voltage of a fan
// is the other way round for a new object: its own 230 is left out and a 0 that was set is
// written.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpwLoadRoundTrip,
    ::testing::Values(
        RoundTripCase{"GeneratorSource1",
                      [](TEpwProjectData &r) { Verwarming(r)->GetPreferent()->SetBronCO2(1); }, "BronCO2 = 1",
                      false,
                      [](const TEpwProjectData &r) {
                          // The second appliance was not touched and must still be 0, so a missing
                          // line sets the value of its own object and not that of its neighbour.
                          return Verwarming(r)->GetPreferent()->GetBronCO2() == 1 &&
                                 Verwarming(r)->GetNietPreferent()->GetBronCO2() == 0;
                      }},
        RoundTripCase{
            "GeneratorSource0", [](TEpwProjectData &) {}, "BronCO2 = 0", true,
            [](const TEpwProjectData &r) { return Verwarming(r)->GetPreferent()->GetBronCO2() == 0; }},
        RoundTripCase{"TapWaterSource1", [](TEpwProjectData &r) { Tapwater(r)->SetBronCO2(1); },
                      "BronCO2 = 1", false,
                      [](const TEpwProjectData &r) { return Tapwater(r)->GetBronCO2() == 1; }},
        RoundTripCase{"TapWaterAdditionalSource1", [](TEpwProjectData &r) { Tapwater(r)->SetBronCO2Add(1); },
                      "BronCO2Add = 1", false,
                      [](const TEpwProjectData &r) {
                          // The two source properties have names that begin alike; checking both
                          // shows that one is not taken for the other.
                          return Tapwater(r)->GetBronCO2Add() == 1 && Tapwater(r)->GetBronCO2() == 0;
                      }},
        RoundTripCase{"TapWaterAdditionalSource0", [](TEpwProjectData &) {}, "BronCO2Add = 0", true,
                      [](const TEpwProjectData &r) { return Tapwater(r)->GetBronCO2Add() == 0; }},
        RoundTripCase{
            "FanVoltage0", [](TEpwProjectData &r) { r.GetVentilatoren()->GetItems(0)->SetU(0); }, "U = 0.0",
            true, [](const TEpwProjectData &r) { return r.GetVentilatoren()->GetItems(0)->GetU() == 0.0; }},
        RoundTripCase{
            "FanVoltage230", [](TEpwProjectData &) {}, "U = 230.0", false,
            [](const TEpwProjectData &r) { return r.GetVentilatoren()->GetItems(0)->GetU() == 230.0; }},
        RoundTripCase{"CollectorEfficiency",
                      [](TEpwProjectData &r) { r.GetZonnecollectoren()->GetItems(0)->SetNzetapUser(0.8); },
                      "NzetapUser = 0.8", true,
                      [](const TEpwProjectData &r) {
                          // An exact comparison: a value that had passed through single precision
                          // would no longer equal 0.8.
                          return r.GetZonnecollectoren()->GetItems(0)->GetNzetapUser() == 0.8;
                      }},
        RoundTripCase{
            "DescriptionWithMarks",
            [](TEpwProjectData &r) { Verwarming(r)->SetOmschrijving(QStringLiteral("a = .b = _c")); },
            "Omschrijving = 'a = .b = _c'", true,
            [](const TEpwProjectData &r) {
                // The text holds ' = .' and ' = _', the marks that are blanked in old streams.
                // Inside quotes they belong to the value and must survive.
                return Verwarming(r)->GetOmschrijving() == QStringLiteral("a = .b = _c");
            }},
        RoundTripCase{"DemandMethod",
                      [](TEpwProjectData &r) {
                          // Enumerations go into the text by name, so renaming such a constant
                          // changes what the stream holds.
                          r.GetWarmtapwatersystemen()->SetMethodeWarmwaterBepaling(wbEpwOppervlak);
                      },
                      "MethodeWarmwaterBepaling = wbEpwOppervlak", true,
                      [](const TEpwProjectData &r) {
                          return r.GetWarmtapwatersystemen()->GetMethodeWarmwaterBepaling() == wbEpwOppervlak;
                      }},
        RoundTripCase{
            "DistributionMethod", [](TEpwProjectData &r) { Verwarming(r)->SetMethodeNdistr(mnvUitgebreid); },
            "MethodeNdistr = mnvUitgebreid", true,
            [](const TEpwProjectData &r) { return Verwarming(r)->GetMethodeNdistr() == mnvUitgebreid; }}),
    [](const ::testing::TestParamInfo<RoundTripCase> &info) { return std::string(info.param.name); });

TEST(EpwLoad, AStreamLoadsIntoTheRootInThePlaceOfItsDefaultTree)
{
    TEpwProjectData root(nullptr);
    // A second installation beside the default one. The reading root starts with a default
    // installation of its own, so a count of 2 after loading shows that the stream replaced it;
    // adding to it would give 3.
    root.GetVerwarmingssystemen()->CreateChild<TEpwVerwarmingsInstallatie>()->SetCode(QStringLiteral("2"));
    root.GetPvCellen()->CreateChild<TEpwPvCel>()->SetApv(12.5);
    const QString text = TextOf(root);

    TEpwProjectData read(nullptr);
    Load(read, BinaryOf(root));
    EXPECT_EQ(read.GetVerwarmingssystemen()->Count(), 2);
    EXPECT_EQ(read.GetPvCellen()->GetItems(0)->GetApv(), 12.5);
    // Counts the components owned by the root itself, so that leftovers of its default tree would
    // be noticed even if no property names them any more.
    EXPECT_EQ(read.Components().size(), root.Components().size());
    EXPECT_EQ(TextOf(read), text);
    // A second save of what was read, and a load of that, give the same text again.
    TEpwProjectData again(nullptr);
    // Saving what was read must lose nothing, also for values that had no line in the first
    // stream.
    Load(again, BinaryOf(read));
    EXPECT_EQ(TextOf(again), text);
}

TEST(EpwLoad, AnotherObjectVersionIsRefused)
{
    TEpwProjectData root(nullptr);
    QString text = TextOf(root);
    // Finds the object first and then the first version line after it, so that this object alone
    // gets another version. The 13 is the length of the text 'Version = 256'.
    const qsizetype at = text.indexOf(QStringLiteral("object Verwarmingssystemen"));
    ASSERT_GT(at, 0);
    text.replace(text.indexOf(QStringLiteral("Version = 256"), at), 13, QStringLiteral("Version = 255"));
    TEpwProjectData read(nullptr);
    // Caught by hand instead of with EXPECT_THROW, because the message is checked too. FAIL
    // reports a load that raised nothing.
    try {
        Load(read, BinaryOfText(text));
        FAIL() << "no error";
    } catch (const EInvalidDataVersion &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige dataversie"));
    }
    // What was read before stays, and the root names it.
    ASSERT_NE(read.GetGegevensZones(), nullptr);
    // The zones were read before the object that is refused, and the failed load does not undo
    // them.
    EXPECT_EQ(FirstZone(read)->GetOmschrijving(), QStringLiteral("Verwarmde zone 1"));
}

TEST(EpwLoad, AnUnknownClassOrPropertyOrATruncatedStreamRaisesTheReadError)
{
    TEpwProjectData root(nullptr);
    const QString text = TextOf(root);
    // replace changes the string it is called on, so it works on a copy and text stays whole for
    // the second variant and for the comparison of the two errors.
    const QString unknownClass =
        QString(text).replace(QStringLiteral("TEpwKoelingData"), QStringLiteral("TEpwKoelkast"));
    const QString unknownProperty =
        QString(text).replace(QStringLiteral("AanrechtInwDiameter = 1"), QStringLiteral("Aanrecht = 1"));
    for (const QString &bad : {unknownClass, unknownProperty}) {
        TEpwProjectData read(nullptr);
        EXPECT_THROW(Load(read, BinaryOfText(bad)), EReadError);
    }
    const QByteArray binary = BinaryOf(root);
    // From an empty stream to one that lacks just its last byte. The last length shows that a
    // missing end is noticed even when all the values before it could be read.
    for (const qsizetype length : {qsizetype(0), qsizetype(3), binary.size() / 3, binary.size() - 1}) {
        // A new root for every length, because a failed load can leave a partly read tree behind.
        TEpwProjectData read(nullptr);
        EXPECT_THROW(Load(read, binary.left(length)), EReadError) << length;
    }
}

TEST(EpwLoad, OldWindowObjectsAndPropertiesAreTakenOut)
{
    TEpwProjectData root(nullptr);
    // Looks exactly like one of the old property lines, but will stand in the text as a quoted
    // value.
    Verwarming(root)->SetOmschrijving(QStringLiteral("Kozijn = 1"));
    const QString clean = TextOf(root);
    // An old window record: the four old objects, and the six old properties where they stood.
    QString old = clean;
    const qsizetype at = old.indexOf(QStringLiteral("  object Reference: TReferenceData\n"));
    ASSERT_GT(at, 0);
    // Placed just before the end line that closes the object: the + 1 steps over the line break in
    // front of it. One of the blocks holds an object of its own, so removal has to match nested
    // ends and may not stop at the first.
    old.insert(old.indexOf(QStringLiteral("\n  end\n"), at) + 1,
               QStringLiteral("    object ULuik: TULuik\n      Version = 256\n      Dicht = True\n    end\n"
                              "    object UKozijnHulp: TUKozijn\n      Soort = 2\n      object Deel: TDeel\n"
                              "        A = 1.0\n      end\n    end\n"
                              "    object PhiRandHulp: TPhiRand\n    end\n"
                              "    object UGlasHulp: TUGlas\n      U = 1.2\n    end\n"));
    // The old properties go directly below the object's header. The position found earlier still
    // holds, because the blocks were inserted behind it.
    old.insert(
        old.indexOf(QLatin1Char('\n'), at) + 1,
        QStringLiteral("    Kozijn = 3\n    LRand = 0.5\n    ULuik = ULuik\n    UGlasHulp = UGlasHulp\n"
                       "    UKozijnHulp = UKozijnHulp\n    PhiRandHulp = PhiRandHulp\n"));
    TEpwProjectData read(nullptr);
    Load(read, BinaryOfText(old));
    // Comparing with the text from before the insertions shows both that all the old parts are
    // gone and that nothing around them went along.
    EXPECT_EQ(TextOf(read), clean);
    // A quoted value that begins like an old property stays.
    EXPECT_EQ(Verwarming(read)->GetOmschrijving(), QStringLiteral("Kozijn = 1"));
}

TEST(EpwLoad, OldValueMarksAreBlankedOutsideQuotes)
{
    // A mark is a point or underscore directly after ' = ', and it becomes a space, so the line
    // keeps its length. On line C the mark after the last ' = ' goes while the first '._' stays.
    // On line D the sign stands inside quotes, and on line E the doubled quote does not end the
    // quoted part too early. The 0.5 on line F has its point behind a digit and is no mark.
    QStringList lines = {QStringLiteral("object X"),       QStringLiteral("  A = .5"),
                         QStringLiteral("  B = _x"),       QStringLiteral("  C = ._ = _y"),
                         QStringLiteral("  D = 'p = .q'"), QStringLiteral("  E = 'it''s' = .r"),
                         QStringLiteral("  F = 0.5")};
    EpBlankOldValueMarks(lines);
    EXPECT_EQ(lines,
              QStringList({QStringLiteral("object X"), QStringLiteral("  A =  5"), QStringLiteral("  B =  x"),
                           QStringLiteral("  C = ._ =  y"), QStringLiteral("  D = 'p = .q'"),
                           QStringLiteral("  E = 'it''s' =  r"), QStringLiteral("  F = 0.5")}));
}

TEST(EpwLoad, TheFirstLineIsNeverTakenOut)
{
    // The first and the last line both match the same prefix, so the calls below show the
    // difference between the first line and any later one.
    QStringList lines = {QStringLiteral("Kozijn = 1"), QStringLiteral("object ULuik: TULuik"),
                         QStringLiteral("end"), QStringLiteral("Kozijn = 2")};
    QStringList blocks = lines;
    EpRemoveObjectBlocks(blocks, {QStringLiteral("Kozijn = ")});
    EXPECT_EQ(blocks.size(), 3); // the last line only: from the header to the end of the lines
    EpRemovePropertyLines(lines, {QStringLiteral("Kozijn = ")});
    EXPECT_EQ(lines, QStringList({QStringLiteral("Kozijn = 1"), QStringLiteral("object ULuik: TULuik"),
                                  QStringLiteral("end")}));
    // Here the block has a header and an end, and both go. The first line is left as the only one.
    EpRemoveObjectBlocks(lines, {QStringLiteral("object ULuik: TULuik")});
    EXPECT_EQ(lines, QStringList({QStringLiteral("Kozijn = 1")}));
}

// ---------------------------------------------------------------------------------------------------------
// Bringing old trees up to date

TEST(EpwUpdate, AFirstVersionTreeEndsAtTheCurrentVersion)
{
    // A tree as the first version wrote it: no data version, ventilation in the zones, fans by their
    // voltage and current, no regeneration collectors.
    TEpwProjectData oud(nullptr);
    // A second heated zone with its own reference, so that the update has to make more than one
    // ventilation system and keep their values apart.
    auto *tweede = oud.GetGegevensZones()->CreateChild<TEpwZone>();
    tweede->SetReference(tweede->NextReference());
    auto *aor = oud.GetGegevensZones()->CreateChild<TEpwZone>();
    aor->SetSoortZone(tzEpwAOR);
    aor->SetReference(aor->NextReference());
    // The zones get different values, so that a mix-up between the two new systems shows. The two
    // boiler air flows, 20 and 15, are meant to be added together.
    FirstZone(oud)->GetVentilatie()->SetVentilatievoorziening(3);
    FirstZone(oud)->GetVentilatie()->SetKeuzeVentilatorForfaitair(2);
    FirstZone(oud)->GetVentilatie()->SetQvWpboiler(20);
    tweede->GetVentilatie()->SetNwtw(0.65);
    tweede->GetVentilatie()->SetQvWpboiler(15);
    Tapwater(oud)->SetOpwekkingstoestel(4);
    auto *ventilator = oud.GetVentilatoren()->CreateChild<TEpwVentilator>();
    // The voltage is not set and is still 230, as in a new fan. The update has to make a power
    // from the three values.
    ventilator->SetI(0.5);
    ventilator->Sete(0.8);
    QStringList lines = TextOf(oud).split(QLatin1Char('\n'));
    // Drops the data version, and the property line that refers to the list of regeneration
    // collectors. The object itself is cut out below; leaving either half would give a stream that
    // names something it does not hold.
    lines.removeIf([](const QString &line) {
        return line.trimmed().startsWith(QLatin1String("Dataversie")) ||
               line.trimmed().startsWith(QLatin1String("ZonnecollectorenReg = "));
    });
    const qsizetype reg =
        lines.indexOf(QStringLiteral("  object ZonnecollectorenReg: TEpwZonnecollectorenRegData"));
    ASSERT_GT(reg, 0);
    // Four lines from the header on are the whole object, as the list is empty. With collectors in
    // it this count would no longer fit.
    lines.remove(reg, 4);
    const QByteArray binary = BinaryOfText(lines.join(QLatin1Char('\n')));

    TEpwProjectData root(nullptr);
    Load(root, binary);
    // Loading alone does not make the list: the null shows that the stream lacked it, and that the
    // default one was not kept.
    EXPECT_EQ(root.GetZonnecollectorenReg(), nullptr);
    TMeldingRecorder recorder;
    Update(root, binary);
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V2.0"));
    // Update must leave the calculating flag off, or later getters would go on answering without a
    // calculation.
    EXPECT_FALSE(root.GetCalculating());
    // What the update wrote, not what a calculation would make of it.
    root.SetCalculating(true);
    // The stream had its own project data, so this checks what the update itself does to the
    // requirement in a tree this old.
    EXPECT_EQ(root.GetProjectGegevens()->GetEpc_eis(), 1.0);
    ASSERT_EQ(recorder.Meldingen.size(), 1u);
    EXPECT_EQ(
        recorder.Meldingen[0],
        QStringLiteral("Oud project|Vanwege gewijzigde normering en modelleringsvoorschriften dienen de "
                       "zone-indeling en de belemmeringen gecontroleerd te worden!|OK"));
    EXPECT_NE(root.GetZonnecollectorenReg(), nullptr);
    // The crawl space of the first version is the strongly ventilated space of today.
    EXPECT_EQ(FirstZone(root)->GetScheidingsconstructies()->GetItems(2)->GetBegrenzing(), -13);
    // The heat-pump boiler's air flow of the zones went to the tap-water installation; without a heat pump
    // heating the dwelling its old generator became one with a quality declaration.
    EXPECT_EQ(Tapwater(root)->GetQvWp(), 35.0);
    // Code 4 with this heating ends as 112 with 200 for the additional appliance, the same outcome
    // as the case Code4Else further down.
    EXPECT_EQ(Tapwater(root)->GetOpwekkingstoestel(), 112);
    EXPECT_EQ(Tapwater(root)->GetAdditioneeltoestel(), 200);
    // 230 V times 0.5 A times 0.8 gives 92. The expectation uses the same product instead of a
    // rounded number, so the values can be compared exactly.
    EXPECT_EQ(root.GetVentilatoren()->GetItems(0)->GetPel(), 230 * 0.5 * 0.8);

    // One ventilation system per heated zone, with the zone's values.
    TEpwVentilatieData *systemen = root.GetVentilatieSystemen();
    // Two systems for three zones: the AOR zone gets none. The count is asserted because the loop
    // below takes items 0 and 1.
    ASSERT_EQ(systemen->Count(), 2);
    // The new systems took the last two references handed out, so the first has the highest but
    // one and the second the highest.
    const int32_t laatste = root.GetReference()->GetLastReference();
    for (int i = 0; i < 2; ++i) {
        const TEpwVentilatieSysteem *systeem = systemen->GetItems(i);
        // The code and the description count from 1, while the index starts at 0.
        EXPECT_EQ(systeem->GetCode(), QString::number(i + 1));
        EXPECT_EQ(systeem->GetOmschrijving(), QStringLiteral("Ventilatie %1").arg(i + 1));
        EXPECT_EQ(systeem->GetReference(), laatste - 1 + i);
        EXPECT_EQ(systeem->GetUitschakelingBewoners(), 1);
        EXPECT_EQ(systeem->GetToevoerInZomer(), 1);
        EXPECT_EQ(systeem->GetBypassAanwezig(), 2);
        EXPECT_FALSE(systeem->GetWpBoilerAanwezig());
        // GetVerwarmdItems counts the heated zones alone, so index i here matches system i,
        // whatever other zones stand in the list. The zone must point at its own system by
        // reference.
        EXPECT_EQ(
            root.GetGegevensZones()->GetVerwarmdItems(static_cast<int16_t>(i))->GetGebruikVentilatieSysteem(),
            systeem->GetReference());
    }
    EXPECT_EQ(systemen->GetItems(0)->GetVentilatievoorziening(), 3);
    EXPECT_EQ(systemen->GetItems(0)->GetTypeVentilator(), 2);
    EXPECT_EQ(systemen->GetItems(1)->GetNwtw(), 0.65);
    EXPECT_EQ(aor->GetGebruikVentilatieSysteem(), 0);
    EXPECT_GT(laatste, 9);
}

TEST(EpwUpdate, ATreeJustSavedPassesUnchanged)
{
    TEpwProjectData root(nullptr);
    // In a tree of an older version this code would be replaced. The values here belong to the
    // current version and must be left alone, even though an old tree could hold the same number.
    Tapwater(root)->SetOpwekkingstoestel(4);
    FirstZone(root)->GetScheidingsconstructies()->GetItems(2)->SetBegrenzing(-10);
    // Stream and text are both taken before Update, so the comparison below is with the untouched
    // tree.
    const QByteArray binary = BinaryOf(root);
    const QString text = TextOf(root);
    TMeldingRecorder recorder;
    Update(root, binary);
    EXPECT_EQ(TextOf(root), text);
    EXPECT_TRUE(recorder.Meldingen.empty());
}

TEST(EpwUpdate, ThermalBridgeListsAreMadeOnlyWhereMissing)
{
    TEpwProjectData root(nullptr);
    TEpwScheidingsconstructieData *gevel = FirstZone(root)->GetScheidingsconstructies()->GetItems(0);
    // A list with an item in it. If the update made new lists everywhere, this item would be lost,
    // and the count near the end would be 0.
    gevel->GetKoudebruggenLS()->CreateChild<TEpwKoudebrugLS>();
    gevel->GetDichteDelen()->CreateChild<TEpwDichtDeel>();
    QStringList lines = TextOf(root).split(QLatin1Char('\n'));
    // The roof without its lists, the opaque part without its average-Rc record.
    const qsizetype dak = lines.indexOf(QStringLiteral("        object TEpwScheidingsconstructieData"),
                                        lines.indexOf(QStringLiteral("          Omschrijving = 'Gevel 1'")));
    // The roof is found as the first construction header after the line with the name of the
    // facade, so the searches that start here cannot hit the facade's own lists.
    ASSERT_GT(dak, 0);
    for (const QString &name : {QStringLiteral("KoudebruggenLD"), QStringLiteral("KoudebruggenLS")}) {
        // For each of the two lists both the object and the line that refers to it are taken out.
        // The four lines again count on an empty list, which the roof's are.
        const qsizetype object = lines.indexOf(QStringLiteral("          object %1: TEpw%1").arg(name), dak);
        ASSERT_GT(object, 0);
        lines.remove(object, 4);
        lines.removeAt(lines.indexOf(QStringLiteral("          %1 = %1").arg(name), dak));
    }
    // The search starts at the top and finds the record of the one opaque part added above.
    const qsizetype rc = lines.indexOf(QStringLiteral("              object RcGemiddeld: TWRcGemiddeld"));
    ASSERT_GT(rc, 0);
    lines.remove(rc, 4);
    lines.removeAt(lines.indexOf(QStringLiteral("              RcGemiddeld = RcGemiddeld")));
    // An older version number is needed, since a tree of the current version passes the update
    // unchanged.
    for (QString &line : lines)
        if (line.trimmed().startsWith(QLatin1String("Dataversie")))
            line = QStringLiteral("  Dataversie = 'V1.2'");
    const QByteArray binary = BinaryOfText(lines.join(QLatin1Char('\n')));
    TEpwProjectData read(nullptr);
    Load(read, binary);
    const TEpwScheidingsconstructieData *dakRead = FirstZone(read)->GetScheidingsconstructies()->GetItems(1);
    // The premise of the test: after loading, the list is really absent and the getter gives null.
    ASSERT_EQ(dakRead->GetKoudebruggenLD(), nullptr);
    TMeldingRecorder recorder;
    Update(read, binary);
    for (int i = 0; i < 3; ++i) {
        const TEpwScheidingsconstructieData *c = FirstZone(read)->GetScheidingsconstructies()->GetItems(i);
        ASSERT_NE(c->GetKoudebruggenLD(), nullptr);
        ASSERT_NE(c->GetKoudebruggenLS(), nullptr);
        int ld = 0;
        // Counts the owned children by name. The getter shows one list at most, so a second one
        // made beside an existing list would show up here alone.
        for (const TEpComponent *child : c->Components())
            ld += child->GetName() == QStringLiteral("KoudebruggenLS") ? 1 : 0;
        EXPECT_EQ(ld, 1) << i;
    }
    EXPECT_EQ(FirstZone(read)->GetScheidingsconstructies()->GetItems(0)->GetKoudebruggenLS()->Count(), 1);
    EXPECT_NE(FirstZone(read)
                  ->GetScheidingsconstructies()
                  ->GetItems(0)
                  ->GetDichteDelen()
                  ->GetItems(0)
                  ->GetRcGemiddeld(),
              nullptr);
    EXPECT_EQ(FirstZone(read)->GetScheidingsconstructies()->GetItems(2)->GetBegrenzing(), -13);
}

// The recoding of an old tap-water generator by the heating of the dwelling.
struct HercoderingCase {
    const char *name;
    int32_t oud;
    int verwarming; // preferent appliance of the (only) heating installation
    // The circulation length before the update. It plays a part in the choice, next to the old
    // code and the heating.
    double lcirc;
    int32_t nieuw;
    // Follows the new code: 200 with the 100s, 400 with the 300s and 600 with 502. A code that is
    // not recoded keeps the value it had.
    int32_t additioneel;
    TEpwToestelType type;
    double lcircNa;
};

void PrintTo(const HercoderingCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpwHercodering : public ::testing::TestWithParam<HercoderingCase> {};

TEST_P(EpwHercodering, GivesTheGeneratorOfToday)
{
    const HercoderingCase &c = GetParam();
    TEpwProjectData root(nullptr);
    // Old enough for the recoding to run and for the message about old projects to be given.
    root.SetDataversie(QStringLiteral("V1.5"));
    Verwarming(root)->GetPreferent()->SetToestel(static_cast<int16_t>(c.verwarming));
    TEpwWarmtapwaterInstallatie *tapwater = Tapwater(root);
    tapwater->SetOpwekkingstoestel(c.oud);
    // A value that no recoding produces, so the test can see whether the field was written. The
    // case NegativeStays expects it back.
    tapwater->SetAdditioneeltoestel(77);
    tapwater->SetLcirc(c.lcirc);
    TMeldingRecorder recorder;
    // The stream is made before Update is entered, so it holds the old codes. The tree is changed
    // in place, and the tapwater pointer is used again below.
    Update(root, BinaryOf(root));
    EXPECT_EQ(tapwater->GetOpwekkingstoestel(), c.nieuw);
    EXPECT_EQ(tapwater->GetAdditioneeltoestel(), c.additioneel);
    EXPECT_EQ(tapwater->GetToesteltype(), c.type);
    EXPECT_EQ(tapwater->GetLcirc(), c.lcircNa);
    EXPECT_EQ(recorder.Meldingen.size(), 1u);
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V2.0"));
    // With code 502 the delivery set joins two installations: the heating gets its flag and each
    // side stores the other's reference. In the other cases the flag is off and both references
    // are 0.
    const bool afleverset = c.nieuw == 502;
    EXPECT_EQ(Verwarming(root)->GetAfleverset(), afleverset);
    EXPECT_EQ(Verwarming(root)->GetReferenceTapwater(), afleverset ? tapwater->GetReference() : 0);
    EXPECT_EQ(tapwater->GetReferenceVerwarming(), afleverset ? Verwarming(root)->GetReference() : 0);
}

// The same old code can go three ways. Code 4 becomes 107 with heating appliance 7, 309 with the
// collective appliance 5, and 112 with appliance 1. Code 12 with a circulation length of 10
// becomes 309 and collective beside collective heating and keeps its 10, but beside appliance 1 it
// becomes 112 and the length goes to 0. Code 15 without circulation gives 112 even though the
// heating is collective. A negative code is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpwHercodering,
    ::testing::Values(HercoderingCase{"Code0", 0, 0, 0, 101, 200, ttIndividueel, 0},
                      HercoderingCase{"Code1", 1, 5, 0, 102, 200, ttIndividueel, 0},
                      HercoderingCase{"Code2", 2, 0, 0, 104, 200, ttIndividueel, 0},
                      HercoderingCase{"Code3", 3, 0, 0, 105, 200, ttIndividueel, 0},
                      HercoderingCase{"Code4IndividualHeatPump", 4, 7, 0, 107, 200, ttIndividueel, 0},
                      HercoderingCase{"Code4Collective", 4, 5, 0, 309, 400, ttIndividueel, 0},
                      HercoderingCase{"Code4Else", 4, 1, 0, 112, 200, ttIndividueel, 0},
                      HercoderingCase{"Code5IndividualHeatPump", 5, 6, 0, 108, 200, ttIndividueel, 0},
                      HercoderingCase{"Code5CollectiveHeatPump", 5, 8, 0, 309, 400, ttIndividueel, 0},
                      HercoderingCase{"Code5Else", 5, 0, 0, 112, 200, ttIndividueel, 0},
                      HercoderingCase{"Code6CollectiveHeatPump", 6, 8, 0, 303, 400, ttIndividueel, 0},
                      HercoderingCase{"Code6IndividualHeatPump", 6, 6, 0, 109, 200, ttIndividueel, 0},
                      HercoderingCase{"Code6Collective", 6, 13, 0, 309, 400, ttIndividueel, 0},
                      HercoderingCase{"Code6Else", 6, 2, 0, 112, 200, ttIndividueel, 0},
                      HercoderingCase{"Code7Collective", 7, 9, 0, 307, 400, ttIndividueel, 0},
                      HercoderingCase{"Code7Else", 7, 3, 0, 110, 200, ttIndividueel, 0},
                      HercoderingCase{"Code8", 8, 0, 0, 301, 400, ttIndividueel, 0},
                      HercoderingCase{"Code9CollectiveCogeneration", 9, 10, 0, 308, 400, ttIndividueel, 0},
                      HercoderingCase{"Code9NoCogenerationCollective", 9, 11, 0, 309, 400, ttIndividueel, 0},
                      HercoderingCase{"Code9NoCogeneration", 9, 4, 0, 112, 200, ttIndividueel, 0},
                      HercoderingCase{"Code10ExternalDelivery", 10, 11, 0, 502, 600, ttAfleverset, 0},
                      HercoderingCase{"Code11ExternalDelivery", 11, 12, 0, 502, 600, ttAfleverset, 0},
                      HercoderingCase{"Code11Collective", 11, 5, 0, 309, 400, ttIndividueel, 0},
                      HercoderingCase{"Code10Else", 10, 1, 0, 112, 200, ttIndividueel, 0},
                      HercoderingCase{"Code12CirculationCollective", 12, 5, 10, 309, 400, ttCollectief, 10},
                      HercoderingCase{"Code12CirculationIndividual", 12, 1, 10, 112, 200, ttIndividueel, 0},
                      HercoderingCase{"Code15NoCirculation", 15, 5, 0, 112, 200, ttIndividueel, 0},
                      HercoderingCase{"NegativeStays", -1, 5, 0, -1, 77, ttIndividueel, 0}),
    [](const ::testing::TestParamInfo<HercoderingCase> &info) { return std::string(info.param.name); });

TEST(EpwUpdate, AHeatPumpBoilerMarksTheNewVentilationSystems)
{
    TEpwProjectData root(nullptr);
    // One version later than in the recoding test. The ventilation systems are still made, but the
    // message about old projects is no longer given.
    root.SetDataversie(QStringLiteral("V1.6"));
    // This is already a code of today and stands for a generator with a quality declaration. Its
    // efficiency has to move to the field for declared values, which the 0.7 below checks.
    Tapwater(root)->SetOpwekkingstoestel(112);
    Tapwater(root)->SetNopwTap(0.7);
    root.GetWarmtapwatersystemen()->CreateChild<TEpwWarmtapwaterInstallatie>()->SetOpwekkingstoestel(306);
    TMeldingRecorder recorder;
    Update(root, BinaryOf(root));
    EXPECT_TRUE(recorder.Meldingen.empty());
    EXPECT_EQ(Tapwater(root)->GetNopwTapKwal(), 0.7);
    // The default tree has one heated zone, so one system is made, and it must know that a
    // heat-pump boiler draws on it.
    ASSERT_EQ(root.GetVentilatieSystemen()->Count(), 1);
    EXPECT_TRUE(root.GetVentilatieSystemen()->GetItems(0)->GetWpBoilerAanwezig());
    // The next free number after those of the default tree. A change in how many references that
    // tree hands out changes this 8 as well.
    EXPECT_EQ(root.GetVentilatieSystemen()->GetItems(0)->GetReference(), 8);
}

} // namespace
