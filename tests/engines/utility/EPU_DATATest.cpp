// The root of the utility engine: its default tree, its streams with the cleaning of old values, the
// migration of old trees, turning and mirroring, and the calculation entry with its failure path.
#include "EpTestTree.h"
#include "EpuDefaultTree.h"
#include "EpuRekenTree.h"

#include "engines/utility/EPStreamText.h"
#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUreken.h"

#include "core/VdReadWrite.h"
#include "core/VdTreeWalker.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The text form makes two trees comparable as strings, and a failing test then shows the differing
// property. The revision counter is not part of it: trees with different counters compare equal
// further down.
QString TextForm(TEpuProjectData &root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    root.SaveToStreamAsText(buffer);
    return QString::fromUtf8(bytes);
}

// Takes sectors as well as adjacent spaces, because the sector type derives from this one.
TEpuScheidingsConstructieData &Constructie(const TEpuAorData &zone, int index)
{
    return *zone.GetScheidingsConstructies()->GetItems(index);
}

// The cast is to a reference, so an object outside the engine hierarchy throws std::bad_cast
// instead of yielding a wrong number. The pointer itself must not be null.
int32_t ReferenceOf(const TEpComponent *object)
{
    return dynamic_cast<const TEpEngineObject &>(*object).GetReference();
}

// A construction names an adjacent space by storing this number as its orientation, so the number
// has to come from the root's own source to be unique in the tree.
TEpuAorData &AddAor(TEpuProjectData &root, const QString &code)
{
    auto *aor = root.GetAORs()->CreateChild<TEpuAorData>();
    aor->SetCode(code);
    static_cast<TEpEngineObject *>(aor)->SetReference(root.NextReference());
    return *aor;
}

} // namespace

class EpuRoot : public ::testing::Test {
protected:
    TEpuProjectData root{nullptr};
};

// ---------------------------------------------------------------------------------------------------------
// The default tree

TEST_F(EpuRoot, ANewRootHoldsTheDefaultTreeWithReferencesOneToEight)
{
    // Joining the names checks their order along with their presence, so a child created at
    // another place in the constructor fails here too.
    QStringList names;
    for (const TEpComponent *child : root.Components())
        names << child->GetName();
    EXPECT_EQ(
        names.join(QLatin1Char(' ')),
        QStringLiteral("Reference ProjectGegevens Klimatiseringssystemen AORs Woongebouw InfiltratieGebouw "
                       "CapaciteitGebouw Verwarmingssystemen Koeling Warmtapwatersysteem Ventilatoren "
                       "Bevochtigingssystemen Pompen CollectorenTapwater CollectorenVerwarming PvCellen "
                       "Resultaten CO2emissie"));
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V1.8"));
    EXPECT_EQ(root.GetProgversie(), QStringLiteral("V2.1"));
    // The numbers go to the requirement table (1), three constructions (2 to 4), the sector (5),
    // its function (6), the system (7) and the heating system (8). The highest number drawn equals
    // the count.
    EXPECT_EQ(root.GetReference()->GetLastReference(), 8);

    const TEpuProjectGegevensData &gegevens = *root.GetProjectGegevens();
    EXPECT_EQ(gegevens.GetProjectOmschrijving(), QStringLiteral("<Nieuw project>"));
    EXPECT_TRUE(gegevens.GetGebouwGegevens().isEmpty());
    ASSERT_NE(gegevens.GetSamenvattingsInfo(), nullptr);
    ASSERT_EQ(gegevens.GetEisentabel()->Count(), 1);
    EXPECT_EQ(ReferenceOf(gegevens.GetEisentabel()->GetItems(0)), 1);
    // The choice is stored as a reference number, not as a position in the list; GekozenEisentabel
    // turns it into the table.
    EXPECT_EQ(gegevens.GetKeuzeEisentabel(), 1);
    EXPECT_EQ(gegevens.GekozenEisentabel(), gegevens.GetEisentabel()->GetItems(0));

    const TEpuKlimatiseringssysteemData &systeem = SysteemA(root);
    EXPECT_EQ(systeem.GetCode(), QStringLiteral("A"));
    EXPECT_EQ(systeem.GetOmschrijving(), QStringLiteral("Klimatiseringssysteem A"));
    EXPECT_EQ(ReferenceOf(&systeem), 7);
    const TEpuEnergiesectorData &sector = Sector1(root);
    EXPECT_EQ(ReferenceOf(&sector), 5);
    EXPECT_EQ(ReferenceOf(&Constructie(sector, 0)), 2);
    EXPECT_EQ(ReferenceOf(&Constructie(sector, 1)), 3);
    EXPECT_EQ(ReferenceOf(&Constructie(sector, 2)), 4);
    const TEpuGebouwfunctieData &functie = *systeem.GetFuncties()->GetItems(0);
    EXPECT_EQ(ReferenceOf(&functie), 6);
    // The function refers to the sector by number, so the sector must be numbered before the
    // function is linked to it.
    EXPECT_EQ(functie.GetRefSector(), 5);
    EXPECT_EQ(functie.GetGebouwfunctie(), 1);
    EXPECT_EQ(functie.GetBezettingsgraad(), 3);
    EXPECT_EQ(root.GetVerwarmingssystemen()->GetItems(0)->GetOmschrijving(),
              QStringLiteral("Verwarmingssysteem 1"));
    EXPECT_EQ(ReferenceOf(root.GetVerwarmingssystemen()->GetItems(0)), 8);
    EXPECT_EQ(root.GetKoeling()->ComponentCount(), 5);
    EXPECT_EQ(root.GetAORs()->Count(), 0);

    EXPECT_EQ(root.GetSchaduwBepaling(), sbEpuNEN1068);
    EXPECT_EQ(root.GetVerlichtingBepaling(), vlbEpuForfaitair);
    EXPECT_EQ(root.GetKoudebrugMethode(), kmKoudebrugForfaitair);
    EXPECT_EQ(root.GetBerekeningInfil(), biLuchtvolumestroom);
    EXPECT_EQ(root.GetRevisionCounter(), 0);
}

TEST_F(EpuRoot, TheTextFormOfTheDefaultTreeIsTheGoldenOne)
{
    // A new property, another default or another order of children changes this text. The golden
    // text should change along only when that difference in the stored form is intended.
    EXPECT_EQ(TextForm(root).toStdString(), std::string(kEpuDefaultTree));
}

TEST_F(EpuRoot, TheFloorAreasSumTheSystemsWithoutCalculating)
{
    SysteemA(root).GetFuncties()->GetItems(0)->SetAgVerw(120);
    SysteemA(root).SetKoelingAanwezig(true);
    // These two getters add up the input areas directly. GetAgVerwTot, in contrast, is a result
    // and starts the calculation, which is why the tree is still not calculated after both reads.
    EXPECT_DOUBLE_EQ(root.GetAgVerw(), 120);
    EXPECT_DOUBLE_EQ(root.GetAgKoel(), 120);
    EXPECT_FALSE(root.GetCalculated());
    // Without systems the sum must be 0 and the getter must cope with an empty list.
    root.GetKlimatiseringssystemen()->Delete(0);
    EXPECT_DOUBLE_EQ(root.GetAgVerw(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Streams

TEST_F(EpuRoot, ARootReadBackHasTheVersionsTheTreeAndTheReferenceSource)
{
    // Saving puts the current program version back, so a stale value in the tree does not end up
    // in the stream.
    root.SetProgversie(QStringLiteral("V0.1"));
    const QByteArray first = Saved(root);
    EXPECT_EQ(root.GetProgversie(), QStringLiteral("V2.1"));
    EXPECT_EQ(root.GetRevisionCounter(), 1);
    // Saved for its effect on the counter, which goes up by one per save; the bytes are not used.
    Saved(root);
    EXPECT_EQ(root.GetRevisionCounter(), 2);

    TEpuProjectData read(nullptr);
    // A value no stream of this test contains, so the V1.8 below can have come only from the
    // stream.
    read.SetDataversie(QStringLiteral("V0.0"));
    Load(read, first);
    EXPECT_EQ(read.GetDataversie(), QStringLiteral("V1.8"));
    EXPECT_EQ(read.GetProgversie(), QStringLiteral("V2.1"));
    // The last number drawn must come back with the tree. Otherwise objects added after loading
    // would get numbers that are already in use.
    EXPECT_EQ(read.GetReference()->GetLastReference(), 8);
    EXPECT_EQ(TextForm(read), TextForm(root));
    EXPECT_EQ(read.GetRevisionCounter(), 0);
    // The object properties are bound to the children read.
    EXPECT_EQ(read.GetProjectGegevens()->GetEisentabel()->Count(), 1);
    EXPECT_EQ(read.GetKlimatiseringssystemen()->GetItems(0)->GetSectoren()->Count(), 1);
}

TEST_F(EpuRoot, SaveLoadSaveGivesTheSameBytesAndACloneTheSameText)
{
    // These texts contain quotes and the patterns "= ." and "= _", which the cleaning of old
    // values replaces outside quotes. Inside quoted text they have to survive saving and loading.
    root.GetProjectGegevens()->SetProjectOmschrijving(QStringLiteral("Kantoor 'De Linde' = .oud"));
    root.GetProjectGegevens()->SetGebouwGegevens({QStringLiteral("regel 1"), QStringLiteral("x = _y")});
    root.SetVerlichtingBepaling(vlbEpuWerkelijk);
    Sector1(root).SetAgBev(12.5);
    AddAor(root, QStringLiteral("K"));

    const QByteArray first = Saved(root);
    TEpuProjectData read(nullptr);
    Load(read, first);
    // Comparing the second save with the first also finds values that are read but written
    // differently, which a look at single properties would miss.
    EXPECT_EQ(Saved(read), first);
    EXPECT_EQ(read.GetProjectGegevens()->GetProjectOmschrijving(),
              QStringLiteral("Kantoor 'De Linde' = .oud"));

    const std::unique_ptr<TEpBaseData> clone = root.Clone();
    // Clone returns the base type. The assertion stops the test when the object is of another
    // class, as the static_cast on the next line relies on it.
    ASSERT_NE(dynamic_cast<TEpuProjectData *>(clone.get()), nullptr);
    EXPECT_EQ(TextForm(static_cast<TEpuProjectData &>(*clone)), TextForm(root));
}

TEST_F(EpuRoot, AStreamOfAnotherObjectVersionIsRefusedAndKeepsWhatWasRead)
{
    // The stream is changed in its text form and converted back to binary. The replacements must
    // match the text exactly, indentation included; without a match nothing is replaced and the
    // tree is read without an exception.
    QString text = TextOfBinary(Saved(root));
    text.replace(QStringLiteral("Progversie = 'V2.1'"), QStringLiteral("Progversie = 'V9.9'"));
    // The first child of the project data carries another version.
    text.replace(QStringLiteral("object ProjectGegevens: TEpuProjectGegevensData\n    Version = 256"),
                 QStringLiteral("object ProjectGegevens: TEpuProjectGegevensData\n    Version = 257"));
    TEpuProjectData read(nullptr);
    // Caught by hand and not with EXPECT_THROW, because the message is compared as well.
    try {
        Load(read, BinaryOfText(text));
        FAIL() << "another version was read";
    } catch (const EInvalidDataVersion &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Ongeldige dataversie"));
    }
    // The root's own properties come before its children in the stream. Reading does not roll
    // back, so the value read before the refusal stays.
    EXPECT_EQ(read.GetProgversie(), QStringLiteral("V9.9"));
}

TEST_F(EpuRoot, AStreamNamingAnUnknownPropertyFailsWithTheReadError)
{
    // The unknown property follows right after a changed Dataversie. A new root starts with V1.8,
    // so finding V1.7 afterwards proves that the reading stopped at the unknown name and not
    // earlier.
    QString text = TextOfBinary(Saved(root));
    text.replace(QStringLiteral("Dataversie = 'V1.8'"),
                 QStringLiteral("Dataversie = 'V1.7'\n  Onbekend = 1"));
    TEpuProjectData read(nullptr);
    EXPECT_THROW(Load(read, BinaryOfText(text)), EReadError);
    EXPECT_EQ(read.GetDataversie(), QStringLiteral("V1.7"));
}

// One line of the text form before and after cleaning.
struct CleanCase {
    const char *line;
    const char *cleaned;
};

class EpuCleaning : public ::testing::TestWithParam<CleanCase> {};

TEST_P(EpuCleaning, OldValuesGetABlankAndQuotedTextStays)
{
    const CleanCase &c = GetParam();
    EXPECT_EQ(EpCleanOldPropertyLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.cleaned));
}

// A point or underscore directly after "= " becomes a blank, so the line keeps its length. One
// place per line changes, the last one outside quotes: in "A = .5 B = _c" the .5 stays. A doubled
// quote does not end a text, and the point in 0.5 is not at the start of the value.
INSTANTIATE_TEST_SUITE_P(
    Lines, EpuCleaning,
    ::testing::Values(
        CleanCase{"  Waarde = .5", "  Waarde =  5"}, CleanCase{"  Soort = _Oud", "  Soort =  Oud"},
        CleanCase{"  A = .5 B = _c", "  A = .5 B =  c"}, CleanCase{"  A = _c B = .5", "  A = _c B =  5"},
        CleanCase{"  Omschrijving = 'a = .b'", "  Omschrijving = 'a = .b'"},
        CleanCase{"  Omschrijving = 'it''s = _x' + 'y = .z'", "  Omschrijving = 'it''s = _x' + 'y = .z'"},
        CleanCase{"  Omschrijving = 'a = .b' B = _c", "  Omschrijving = 'a = .b' B =  c"},
        CleanCase{"  Waarde = 0.5", "  Waarde = 0.5"}, CleanCase{"  Waarde = .", "  Waarde =  "},
        CleanCase{"", ""}));

// ---------------------------------------------------------------------------------------------------------
// Migration

TEST_F(EpuRoot, AVersionOneZeroTreeEndsAtOneEightWithAFreshRequirementTable)
{
    root.SetDataversie(QStringLiteral("V1.0"));
    // Use this pointer only up to the call of Update, which replaces the table it points to.
    TEpuEisData *oud = root.GetProjectGegevens()->GetEisentabel()->GetItems(0);
    oud->SetOmschrijving(QStringLiteral("EPC-eisen Bouwbesluit september 1999"));
    oud->SetDatum(QStringLiteral("1 sep 1999"));
    oud->SetEpcEisWoon(0.5);

    // The first step changes the existing table in place: the description, the date and the
    // residential requirement, which goes from 0.5 to 1.
    ASSERT_TRUE(root.UpdateOneVersion());
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V1.1"));
    EXPECT_EQ(oud->GetOmschrijving(), QStringLiteral("EPC-eisen Bouwbesluit januari 2000"));
    EXPECT_EQ(oud->GetDatum(), QStringLiteral("1 jan 2000"));
    EXPECT_DOUBLE_EQ(oud->GetEpcEisWoon(), 1);

    root.Update();
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V1.8"));
    const TEpuProjectGegevensData &gegevens = *root.GetProjectGegevens();
    ASSERT_EQ(gegevens.GetEisentabel()->Count(), 1);
    EXPECT_EQ(gegevens.GetEisentabel()->GetName(), QStringLiteral("Eisentabel"));
    const TEpuEisData &nieuw = *gegevens.GetEisentabel()->GetItems(0);
    EXPECT_EQ(nieuw.GetOmschrijving(), QStringLiteral("EPC-eisen Bouwbesluit 1 januari 2009"));
    // Four replacements drew four new numbers.
    EXPECT_EQ(ReferenceOf(&nieuw), 12);
    // The choice has to move along with each replacement. Eight numbers were in use and four were
    // drawn, so both the table and the choice end at 12.
    EXPECT_EQ(gegevens.GetKeuzeEisentabel(), 12);
    EXPECT_FALSE(root.UpdateOneVersion());
}

TEST_F(EpuRoot, ATreeOfAnotherVersionStaysUnchanged)
{
    root.SetDataversie(QStringLiteral("V0.9"));
    // Building function 7 would be recoded if one of the steps ran by mistake, so the comparison
    // of the texts would show it.
    SysteemA(root).GetFuncties()->GetItems(0)->SetGebouwfunctie(7);
    const QString before = TextForm(root);
    root.Update();
    EXPECT_EQ(TextForm(root), before);
}

// The code of one building function as stored in V1.2, after the step to V1.3 and after the whole
// migration.
struct RecodeCase {
    uint8_t v12;
    uint8_t v13;
    uint8_t v18;
};

class EpuRecoding : public ::testing::TestWithParam<RecodeCase> {};

TEST_P(EpuRecoding, BuildingFunctionCodesPassBothRecodings)
{
    const RecodeCase &c = GetParam();
    TEpuProjectData root(nullptr);
    TEpuGebouwfunctieData &functie = *SysteemA(root).GetFuncties()->GetItems(0);
    // The function is numbered after the version is set back, and a single step follows. This
    // makes the code between the two recodings visible, so a mistake can be traced to one of them.
    root.SetDataversie(QStringLiteral("V1.2"));
    functie.SetGebouwfunctie(c.v12);
    root.UpdateOneVersion();
    EXPECT_EQ(functie.GetGebouwfunctie(), c.v13);
    root.Update();
    EXPECT_EQ(functie.GetGebouwfunctie(), c.v18);
}

// The recoding goes to a finer list and then to a coarser one, and cannot be reversed: old codes 3
// and 5 both end at 4, and 4 and 6 both at 3. Old code 4 runs 4, 5, 3. A code outside the old
// list, such as 15, becomes 0.
INSTANTIATE_TEST_SUITE_P(Codes, EpuRecoding,
                         ::testing::Values(RecodeCase{1, 1, 1}, RecodeCase{2, 3, 2}, RecodeCase{3, 4, 4},
                                           RecodeCase{4, 5, 3}, RecodeCase{5, 8, 4}, RecodeCase{6, 9, 3},
                                           RecodeCase{7, 13, 6}, RecodeCase{8, 10, 5}, RecodeCase{9, 14, 7},
                                           RecodeCase{10, 17, 8}, RecodeCase{11, 20, 9},
                                           RecodeCase{12, 27, 11}, RecodeCase{13, 25, 10},
                                           RecodeCase{14, 29, 12}, RecodeCase{0, 0, 0},
                                           RecodeCase{15, 0, 0}));

TEST_F(EpuRoot, TheOldOrientationCodesMoveAndMissingBridgeListsAreMade)
{
    TEpuAorData &aor = AddAor(root, QStringLiteral("K"));
    TEpuScheidingsConstructieData &water = Constructie(Sector1(root), 0);
    TEpuScheidingsConstructieData &onder = Constructie(Sector1(root), 2);
    TEpuScheidingsConstructieData &aorWater = Constructie(aor, 1);
    water.SetOrientatie(-10);
    // The code -9 becomes -10, which is itself an old code that becomes -13. Each construction may
    // be converted once; two replacements in the wrong order would send this one to -13 as well.
    onder.SetOrientatie(-9);
    aorWater.SetOrientatie(-10);
    // Removes the child to imitate a tree stored before these lists existed.
    water.FreeChild(water.GetKoudebruggenLD());
    aorWater.FreeChild(aorWater.GetKoudebruggenLS());
    ASSERT_EQ(water.GetKoudebruggenLD(), nullptr);

    root.SetDataversie(QStringLiteral("V1.1"));
    root.UpdateOneVersion();
    EXPECT_EQ(water.GetOrientatie(), -13);
    EXPECT_EQ(onder.GetOrientatie(), -10);
    EXPECT_EQ(aorWater.GetOrientatie(), -13);
    EXPECT_EQ(Constructie(Sector1(root), 1).GetOrientatie(), 0);
    ASSERT_NE(water.GetKoudebruggenLD(), nullptr);
    EXPECT_EQ(water.GetKoudebruggenLD()->GetName(), QStringLiteral("KoudebruggenLD"));
    // The list that is made must belong to the construction, as a child created along with it
    // would.
    EXPECT_EQ(water.GetKoudebruggenLD()->GetOwner(), &water);
    ASSERT_NE(aorWater.GetKoudebruggenLS(), nullptr);
    EXPECT_EQ(aorWater.GetKoudebruggenLS()->GetName(), QStringLiteral("KoudebruggenLS"));
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V1.2"));
}

TEST_F(EpuRoot, MissingRcAndWindowObjectsAreMadeAndNamed)
{
    TEpuScheidingsConstructieData &gevel = Constructie(Sector1(root), 0);
    auto *dicht = gevel.GetDichteDelen()->CreateChild<TEpuDichtDeel>();
    dicht->FreeChild(dicht->GetRcGemiddeld());
    auto *raam = gevel.GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
    raam->FreeChild(raam->GetURaam());
    raam->FreeChild(raam->GetZTApas());
    // This window keeps its URaam object but loses a part inside it, so the step must also look
    // into objects that are present.
    auto *raamMetObject = gevel.GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
    raamMetObject->GetURaam()->FreeChild(raamMetObject->GetURaam()->GetUGlasHulp());

    root.SetDataversie(QStringLiteral("V1.3"));
    root.UpdateOneVersion();
    ASSERT_NE(dicht->GetRcGemiddeld(), nullptr);
    EXPECT_EQ(dicht->GetRcGemiddeld()->GetName(), QStringLiteral("RcGemiddeld"));
    // The step from V1.3 repairs the opaque parts alone; windows wait for the step from V1.4. The
    // two steps cannot be merged or swapped without failing here.
    EXPECT_EQ(raam->GetURaam(), nullptr);

    root.UpdateOneVersion();
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V1.5"));
    ASSERT_NE(raam->GetURaam(), nullptr);
    EXPECT_EQ(raam->GetURaam()->GetName(), QStringLiteral("URaam"));
    ASSERT_NE(raam->GetZTApas(), nullptr);
    EXPECT_EQ(raam->GetZTApas()->GetName(), QStringLiteral("ZTApas"));
    ASSERT_NE(raamMetObject->GetURaam()->FindComponent(QStringLiteral("UGlasHulp")), nullptr);
    EXPECT_NE(raamMetObject->GetURaam()->FindComponent(QStringLiteral("UfrHulp")), nullptr);
}

TEST_F(EpuRoot, HeatFromADistanceFollowsThePipingOfACogenerationPlant)
{
    TEpuVerwarmingsSystemenData &systemen = *root.GetVerwarmingssystemen();
    TEpuVerwarmingsSysteemData &met = *systemen.GetItems(0);
    auto *zonder = systemen.CreateChild<TEpuVerwarmingsSysteemData>();
    auto *enkel = systemen.CreateChild<TEpuVerwarmingsSysteemData>();
    // The first two systems start with the opposite of the expected outcome, so a step that does
    // nothing fails. The single appliance has piping too, and would turn true if the step did not
    // leave it out.
    for (TEpuVerwarmingsSysteemData *systeem : {&met, zonder, enkel}) {
        systeem->SetMeerdereToestellen(systeem != enkel);
        systeem->GetPreferent()->SetToestel(5);
        systeem->GetPreferent()->SetWkLeidingen(systeem == zonder ? 0 : 1);
        systeem->SetLeveringOpAfstand(systeem == zonder);
    }
    root.SetDataversie(QStringLiteral("V1.4"));
    root.UpdateOneVersion();
    EXPECT_TRUE(met.GetLeveringOpAfstand());
    EXPECT_FALSE(zonder->GetLeveringOpAfstand());
    EXPECT_FALSE(enkel->GetLeveringOpAfstand()); // one appliance: left as it was
}

TEST_F(EpuRoot, HumidifierTypesFollowTheWaterSupply)
{
    // Pairs of the water supply and the expected type. Each system starts with type 7, so supplies
    // 0, 1 and 2 show a change and supply 3 ends at 7.
    const std::vector<std::pair<uint8_t, uint8_t>> cases = {{0, 1}, {1, 0}, {2, 4}, {3, 7}};
    for (const auto &[voeding, type] : cases) {
        auto *systeem = root.GetBevochtigingssystemen()->CreateChild<TEpuBevochtigingsSysteemData>();
        systeem->SetKeuzeVoeding(voeding);
        systeem->SetTypeBevochtiging(7);
        (void)type;
    }
    root.SetDataversie(QStringLiteral("V1.5"));
    root.UpdateOneVersion();
    // Relies on an empty list at the start, so that item i belongs to case i. The supply is cast
    // to int in the message because a uint8_t would print as a character.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(root.GetBevochtigingssystemen()->GetItems(static_cast<int>(i))->GetTypeBevochtiging(),
                  cases[i].second)
            << "KeuzeVoeding " << int(cases[i].first);
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V1.6"));
}

// ---------------------------------------------------------------------------------------------------------
// Geometry and orientation texts

TEST_F(EpuRoot, RotatingNoStepsKeepsTheTreeCalculatedAndAnyOtherCountMarksIt)
{
    root.Calculate();
    ASSERT_TRUE(root.GetCalculated());
    root.Rotate(0, true);
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_EQ(Constructie(Sector1(root), 0).GetOrientatie(), -1);

    // With no constructions left, no child can mark the tree through its own setter. The root has
    // to do so itself for a turn of three steps.
    root.GetKlimatiseringssystemen()->Delete(0); // nothing left to turn
    root.Calculate();
    root.Rotate(3, true);
    EXPECT_FALSE(root.GetCalculated());
    root.Calculate();
    // Mirroring with 0 does mark the tree, unlike rotating with 0: here the argument is not a
    // number of steps that can amount to nothing.
    root.Mirror(0, true);
    EXPECT_FALSE(root.GetCalculated());
}

TEST_F(EpuRoot, RotatingAndMirroringTurnTheSectorsSpacesCollectorsAndPvFields)
{
    TEpuAorData &aor = AddAor(root, QStringLiteral("K"));
    auto *tapCollector = root.GetCollectorenTapwater()->CreateChild<TEpuCollectorTapwaterData>();
    auto *pv = root.GetPvCellen()->CreateChild<TEpuPvCelData>();
    tapCollector->SetOrientatie(2);
    pv->SetOrientatie(2);

    // Objects outside the tree get the same turn and supply the expected values. The test thus
    // checks that the root passes the turn on, without repeating how an orientation is mapped.
    TEpuCollectorTapwaterData losCollector(nullptr);
    losCollector.SetOrientatie(2);
    losCollector.Rotate(1, true);
    TEpuPvCelData losPv(nullptr);
    losPv.SetOrientatie(2);
    losPv.Rotate(1, true);

    root.Rotate(1, true);
    EXPECT_EQ(Constructie(Sector1(root), 0).GetOrientatie(), -8); // south becomes south-east
    EXPECT_EQ(Constructie(aor, 0).GetOrientatie(), -8);
    EXPECT_EQ(tapCollector->GetOrientatie(), losCollector.GetOrientatie());
    EXPECT_EQ(pv->GetOrientatie(), losPv.GetOrientatie());
    // Guards against both sides staying at 2, in which case the comparison above would hold
    // without any turn.
    EXPECT_NE(pv->GetOrientatie(), 2);

    TEpuScheidingsConstructieData los(nullptr);
    // Starts at -8, where the constructions stand after the rotation, so that both are mirrored
    // from the same orientation.
    los.SetOrientatie(-8);
    los.Mirror(1, true);
    root.Mirror(1, true);
    EXPECT_EQ(Constructie(Sector1(root), 0).GetOrientatie(), los.GetOrientatie());
    EXPECT_EQ(Constructie(aor, 0).GetOrientatie(), los.GetOrientatie());
}

// The position code, whether the adjacent space exists, and the text expected for the two
// together.
struct AorTextCase {
    int32_t extra;
    bool bestaat;
    const char *text;
};

class EpuAorTexts : public ::testing::TestWithParam<AorTextCase> {};

TEST_P(EpuAorTexts, AConstructionAgainstAnAdjacentSpaceNamesItsCodeAndPosition)
{
    const AorTextCase &c = GetParam();
    TEpuProjectData root(nullptr);
    TEpuAorData &aor = AddAor(root, QStringLiteral("K2"));
    TEpuScheidingsConstructieData &constructie = Constructie(Sector1(root), 0);
    const int32_t referentie = ReferenceOf(&aor);
    // An orientation that is a reference number points to an adjacent space. Adding 100 gives a
    // number that no object in this small tree has.
    constructie.SetOrientatie(c.bestaat ? referentie : referentie + 100);
    constructie.SetOrientatieExtra(c.extra);
    EXPECT_EQ(constructie.GetOrientatieStr(), QString::fromUtf8(c.text));
}

// Codes 0, 1 and 2 give above, facade and below; 3 and -1 give no position. Where the space is not
// found, its code drops out of the text but the position remains.
INSTANTIATE_TEST_SUITE_P(
    Positions, EpuAorTexts,
    ::testing::Values(AorTextCase{0, true, "AOR-K2, boven"}, AorTextCase{1, true, "AOR-K2, gevel"},
                      AorTextCase{2, true, "AOR-K2, onder"}, AorTextCase{3, true, "AOR-K2"},
                      AorTextCase{0, false, "AOR, boven"}, AorTextCase{2, false, "AOR, onder"},
                      AorTextCase{-1, false, "AOR"}));

TEST_F(EpuRoot, ASectorOffersThreePositionsForEveryAdjacentSpace)
{
    // The number of fixed entries is taken before the spaces are added, and serves as the offset
    // at which their entries must begin.
    const int vast = Sector1(root).GetOrientatieStr().Count();
    EXPECT_EQ(vast, 14);
    const TEpuAorData &k = AddAor(root, QStringLiteral("K"));
    const TEpuAorData &z = AddAor(root, QStringLiteral("Z"));
    const TStringList lijst = Sector1(root).GetOrientatieStr();
    // An assertion, because the loop below indexes the six added entries and must not run on a
    // shorter list.
    ASSERT_EQ(lijst.Count(), vast + 6);
    const QStringList expected = {QStringLiteral("AOR-K, boven"), QStringLiteral("AOR-K, gevel"),
                                  QStringLiteral("AOR-K, onder"), QStringLiteral("AOR-Z, boven"),
                                  QStringLiteral("AOR-Z, gevel"), QStringLiteral("AOR-Z, onder")};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lijst.Strings(vast + i), expected.at(i));
        // The three positions of one space share its reference number as code, so the code alone
        // does not tell them apart; the position has to be kept separately, as OrientatieExtra
        // does.
        EXPECT_EQ(lijst.Code(vast + i), ReferenceOf(i < 3 ? &k : &z));
    }
    // An adjacent space offers only the fixed codes.
    EXPECT_EQ(k.GetOrientatieStr().Count(), vast);
}

// ---------------------------------------------------------------------------------------------------------
// The calculation entry

TEST_F(EpuRoot, AFailingCalculationLeavesTheTreeNotCalculatedAndTheCursorRestored)
{
    TEpuGebouwfunctieData &functie = *SysteemA(root).GetFuncties()->GetItems(0);
    // This number lies outside the range the calculation accepts and makes it fail halfway with
    // ERangeError.
    functie.SetGebouwfunctie(13);
    functie.SetAgVerw(100);
    EXPECT_THROW(root.Calculate(), ERangeError);
    EXPECT_FALSE(root.GetCalculated());
    // The flag and the cursor must be put back when the exception passes through. A flag left on
    // would keep later getters from calculating.
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_EQ(BusyCursorDepth(), 0);

    functie.SetGebouwfunctie(1);
    // The same tree must work again after the input is corrected: the getter calculates by itself
    // and leaves both states clean.
    EXPECT_DOUBLE_EQ(root.GetAgVerwTot(), 100);
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_EQ(BusyCursorDepth(), 0);
}

TEST_F(EpuRoot, AResultGetterCalculatesOnceUntilAnInputChanges)
{
    TEpuGebouwfunctieData &functie = *SysteemA(root).GetFuncties()->GetItems(0);
    functie.SetAgVerw(80);
    EXPECT_DOUBLE_EQ(root.GetAgVerwTot(), 80);
    EXPECT_DOUBLE_EQ(functie.GetTi(), 19);
    // The setter marks the whole tree as not calculated, although it belongs to a function deep
    // inside it. Without that the next getter would still return 80.
    functie.SetAgVerw(90);
    EXPECT_FALSE(root.GetCalculated());
    EXPECT_DOUBLE_EQ(root.GetAgVerwTot(), 90);
}
