// The envelope constructions: what their constructors make, the setters with rules of their own, the
// orientation texts, turning and mirroring, the window object and its placeholders.
#include "EpuTestRoot.h"

#include "engines/utility/UDConstr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stand-ins for the adjacent unheated spaces of a root: a list "AORs" of objects with a Code.
class TUdTestAor : public TEpBaseData {
    // Makes the class known under its name with its base, as the objects of the real tree are, so
    // it can be a child of the root's list.
    EP_CLASS(TUdTestAor, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    // Gives the object its stored Code with an empty default; the orientation texts take the name
    // of the space from it.
    EP_STORED(TShortname, Code, "")
};

// The list has to hang below the root under the name "AORs", because that is where the
// constructions look for the spaces.
class TUdTestAors : public TEpList<TUdTestAor> {
    EP_CLASS(TUdTestAors, TEpList<TUdTestAor>)
public:
    using TEpList<TUdTestAor>::TEpList;
};

class UdConstr : public EpuTreeTest {
protected:
    // Every call adds another construction below the same root, which owns it, so a test can build
    // several and keep the pointers. Setting the orientation here can also change OrientatieExtra;
    // a test that needs a certain extra value must set it afterwards.
    TEpuScheidingsConstructieData *NewConstructie(int32_t orientatie = 0)
    {
        auto *constructie = root.CreateChild<TEpuScheidingsConstructieData>();
        constructie->SetOrientatie(orientatie);
        return constructie;
    }

    // The window is added at the end of the list, so the first one made for a construction is item
    // 0, which the tests read back.
    TEpuTransparantDeel *NewRaam(TEpuScheidingsConstructieData &constructie)
    {
        return constructie.GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
    }
};

// The names come in the order of the children, so comparing the lists also checks the order and
// that there are no further children.
QStringList ChildNames(const TEpComponent &object)
{
    QStringList names;
    for (const TEpComponent *child : object.Components())
        names.append(child->GetName());
    return names;
}

TEST_F(UdConstr, TheConstructorsMakeTheirNamedChildrenAndDefaults)
{
    TEpuScheidingsConstructieData &constructie = *NewConstructie();
    EXPECT_EQ(ChildNames(constructie),
              (QStringList{QStringLiteral("DichteDelen"), QStringLiteral("TranspDelen"),
                           QStringLiteral("KoudebruggenLD"), QStringLiteral("KoudebruggenLS")}));
    EXPECT_EQ(constructie.GetDichteDelen()->Count(), 0);
    EXPECT_EQ(constructie.GetTranspDelen()->Count(), 0);
    EXPECT_EQ(constructie.GetKoudebruggenLD()->Count(), 0);
    EXPECT_EQ(constructie.GetKoudebruggenLS()->Count(), 0);

    auto *dicht = constructie.GetDichteDelen()->CreateChild<TEpuDichtDeel>();
    EXPECT_EQ(ChildNames(*dicht), QStringList{QStringLiteral("RcGemiddeld")});
    // The getter has to return the child itself and not a second object of the same class.
    EXPECT_EQ(dicht->GetRcGemiddeld(), dicht->GetComponent(0));

    TEpuTransparantDeel &raam = *NewRaam(constructie);
    EXPECT_EQ(ChildNames(raam),
              (QStringList{QStringLiteral("URaam"), QStringLiteral("ULuik"), QStringLiteral("ZTApas")}));
    EXPECT_EQ(raam.GetZTA(), 0.6);
    EXPECT_EQ(raam.GetHelling(), 90);
    EXPECT_EQ(raam.GetFactorNEN1068(), 1.0);
    EXPECT_EQ(raam.GetZonwering(), 1);
    EXPECT_EQ(raam.GetBeschaduwing(), 0);
    EXPECT_EQ(ChildNames(*raam.GetURaam()),
              (QStringList{QStringLiteral("UKozijnHulp"), QStringLiteral("PhiRandHulp"),
                           QStringLiteral("UGlasHulp"), QStringLiteral("UfrHulp")}));
    // The first two children are compared by position, which ties each getter to the name at that
    // place in the list above.
    EXPECT_EQ(raam.GetURaam()->GetUKozijnHulp(), raam.GetURaam()->GetComponent(0));
    EXPECT_EQ(raam.GetURaam()->GetPhiRandHulp(), raam.GetURaam()->GetComponent(1));

    auto *ls = constructie.GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>();
    EXPECT_EQ(ls->GetPsiGr(), -0.1);
    EXPECT_EQ(ls->GetPsiE(), 0.9);
    EXPECT_EQ(ls->GetEpsilon(), 0.0012);
    EXPECT_EQ(ls->GetLengte(), 0.0);
}

// ZTA is brought down to a step of 0.05 before it is compared and stored.
struct ZtaCase {
    // The value given to the setter, followed by what the getter must return. The comparison is
    // exact, so the stored number has to be the same double as the literal here.
    double value;
    double stored;
};

class UdConstrZta : public UdConstr, public ::testing::WithParamInterface<ZtaCase> {};

TEST_P(UdConstrZta, StoresTheStepBelow)
{
    TEpuTransparantDeel &raam = *NewRaam(*NewConstructie());
    raam.SetZTA(GetParam().value);
    EXPECT_EQ(raam.GetZTA(), GetParam().stored);
}

// 0.62 comes down to 0.6, but 0.699 counts as 0.7, so a value just under a step is taken as that
// step. What would end at 0 or below is stored as 0.00001: 0.04, 0 and -0.3 all give it. 0.35 and
// 0.05 guard against losing a step to binary rounding.
INSTANTIATE_TEST_SUITE_P(Cases, UdConstrZta,
                         ::testing::Values(ZtaCase{0.62, 0.6}, ZtaCase{0.67, 0.65}, ZtaCase{0.04, 0.00001},
                                           ZtaCase{0.699, 0.7}, ZtaCase{0.05, 0.05}, ZtaCase{1, 1},
                                           ZtaCase{0, 0.00001}, ZtaCase{-0.3, 0.00001}, ZtaCase{0.35, 0.35}));

TEST_F(UdConstr, AZtaInTheSameStepLeavesACalculatedTreeCalculated)
{
    TEpuTransparantDeel &raam = *NewRaam(*NewConstructie());
    root.Calculate();
    // 0.64 comes down to 0.6, the default the new window already has, so nothing changes; 0.66
    // comes down to 0.65 and marks the tree.
    raam.SetZTA(0.64);
    EXPECT_TRUE(root.GetCalculated());
    raam.SetZTA(0.66);
    EXPECT_FALSE(root.GetCalculated());
    // The default is the step itself, so a new part leaves it out of a stream.
    EXPECT_FALSE(TextOf(*NewRaam(*NewConstructie())).contains(QStringLiteral("ZTA = ")));
}

// FactorNEN1068: 0 is kept as 0.0001, so it is written and comes back as 0; the default 1 is left out.
struct FactorCase {
    double value;
    double read;
    // The text looked for in the stream. For the default it is the bare property name, so an entry
    // with any value would be found.
    const char *line;
    bool written;
};

class UdConstrFactor : public UdConstr, public ::testing::WithParamInterface<FactorCase> {};

// The factor is checked three times: on the object itself, in the text form of the stream, and on
// the copy read back from the same bytes.
TEST_P(UdConstrFactor, ReadsBackAndSurvivesARoundTrip)
{
    const FactorCase &c = GetParam();
    TEpuScheidingsConstructieData &constructie = *NewConstructie();
    NewRaam(constructie)->SetFactorNEN1068(c.value);
    EXPECT_EQ(constructie.GetTranspDelen()->GetItems(0)->GetFactorNEN1068(), c.read);
    const QByteArray binary = BinaryOf(root);
    EXPECT_EQ(TextOfBinary(binary).contains(QLatin1String(c.line)), c.written);
    const auto copy = ReadBinaryAs<TEpuTestRoot>(binary);
    ASSERT_NE(copy, nullptr);
    const auto *read = copy->Find<TEpuScheidingsConstructieData>();
    // The copy's construction is looked up by class, and the test stops here if it didn't come
    // back, before the pointer is used.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetTranspDelen()->GetItems(0)->GetFactorNEN1068(), c.read);
}

// 0.00005 lies below the value that stands for 0, so it reads as 0 and is written as 0.0, just as
// a given 0 is.
INSTANTIATE_TEST_SUITE_P(Cases, UdConstrFactor,
                         ::testing::Values(FactorCase{0, 0, "FactorNEN1068 = 0.0\n", true},
                                           FactorCase{1, 1, "FactorNEN1068", false},
                                           FactorCase{0.5, 0.5, "FactorNEN1068 = 0.5\n", true},
                                           FactorCase{0.00005, 0, "FactorNEN1068 = 0.0\n", true}));

TEST_F(UdConstr, AFactorOfZeroSetTwiceMarksOnce)
{
    TEpuTransparantDeel &raam = *NewRaam(*NewConstructie());
    raam.SetFactorNEN1068(0);
    root.Calculate();
    // The second 0 has to be compared in its kept form. Compared as a plain 0 with the stored
    // 0.0001 it would count as a change and mark the tree.
    raam.SetFactorNEN1068(0);
    EXPECT_TRUE(root.GetCalculated());
}

// The orientation setter puts OrientatieExtra with a changed code.
struct ExtraCase {
    // In the texts of an adjacent space 0 stands for above, 1 for a façade and 2 for below.
    int32_t extraBefore;
    int32_t orientatie;
    int32_t extraAfter;
};

class UdConstrExtra : public UdConstr, public ::testing::WithParamInterface<ExtraCase> {};

TEST_P(UdConstrExtra, FollowsTheOrientation)
{
    const ExtraCase &c = GetParam();
    // The start code -11 appears in none of the cases, so each case really changes the orientation
    // and the setter can't return early.
    TEpuScheidingsConstructieData &constructie = *NewConstructie(-11);
    // This has to come after the orientation is set, because that setter may itself write the
    // extra value.
    constructie.SetOrientatieExtra(c.extraBefore);
    root.Calculate();
    constructie.SetOrientatie(c.orientatie);
    EXPECT_EQ(constructie.GetOrientatie(), c.orientatie);
    EXPECT_EQ(constructie.GetOrientatieExtra(), c.extraAfter);
    EXPECT_FALSE(root.GetCalculated());
}

// The façades -8 to -1 give 1, the code -9 (below) gives 2 and 0 (above) gives 0. The codes -10,
// -12, -13, -14 and 7 leave what was there: -10 is tried with both 0 and 2, and both stay.
INSTANTIATE_TEST_SUITE_P(Cases, UdConstrExtra,
                         ::testing::Values(ExtraCase{0, -3, 1}, ExtraCase{0, -10, 0}, ExtraCase{2, -10, 2},
                                           ExtraCase{0, -9, 2}, ExtraCase{1, 0, 0}, ExtraCase{2, -1, 1},
                                           ExtraCase{0, -8, 1}, ExtraCase{1, -13, 1}, ExtraCase{2, -12, 2},
                                           ExtraCase{1, 7, 1}, ExtraCase{0, -14, 0}));

TEST_F(UdConstr, TheSameOrientationChangesNothing)
{
    TEpuScheidingsConstructieData &constructie = *NewConstructie(-3);
    // Setting -3 had put this at 1. The deliberate 0 would become 1 again if the setter below did
    // its work for an unchanged code.
    constructie.SetOrientatieExtra(0);
    root.Calculate();
    constructie.SetOrientatie(-3);
    EXPECT_EQ(constructie.GetOrientatieExtra(), 0);
    EXPECT_TRUE(root.GetCalculated());
}

struct TextCase {
    int32_t code;
    const char *lang;
    const char *kort;
};

// The long and short texts are each read in two ways, through the object and through the free
// function that needs only the code, so the two can't drift apart.
class UdConstrText : public UdConstr, public ::testing::WithParamInterface<TextCase> {};

TEST_P(UdConstrText, NamesTheFixedOrientations)
{
    const TextCase &c = GetParam();
    TEpuScheidingsConstructieData &constructie = *NewConstructie(c.code);
    EXPECT_EQ(constructie.GetOrientatieStr(), QString::fromUtf8(c.lang));
    EXPECT_EQ(constructie.GetOrientatieShortStr(), QString::fromUtf8(c.kort));
    EXPECT_EQ(EpuOrientatieStr(c.code), QString::fromUtf8(c.lang));
    EXPECT_EQ(EpuOrientatieShortStr(c.code), QString::fromUtf8(c.kort));
}

// -14 lies just past the fixed codes and has empty texts. The code is negated for the test name
// because a minus sign isn't allowed there: -13 becomes Code13.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdConstrText,
    ::testing::Values(
        TextCase{0, "buitenlucht, boven", "buiten, boven"}, TextCase{-1, "buitenlucht, Z", "buiten, Z"},
        TextCase{-2, "buitenlucht, ZW", "buiten, ZW"}, TextCase{-3, "buitenlucht, W", "buiten, W"},
        TextCase{-4, "buitenlucht, NW", "buiten, NW"}, TextCase{-5, "buitenlucht, N", "buiten, N"},
        TextCase{-6, "buitenlucht, NO", "buiten, NO"}, TextCase{-7, "buitenlucht, O", "buiten, O"},
        TextCase{-8, "buitenlucht, ZO", "buiten, ZO"}, TextCase{-9, "buitenlucht, onder", "buiten, onder"},
        TextCase{-10, "water", "water"}, TextCase{-11, "grond", "grond"},
        TextCase{-12, "kruipruimte", "kruipruimte"}, TextCase{-13, "sterk geventileerd", "sterk gevent."},
        TextCase{-14, "", ""}),
    [](const ::testing::TestParamInfo<TextCase> &info) { return "Code" + std::to_string(-info.param.code); });

// Above 0 the orientation is the Reference of an adjacent unheated space of the root.
struct AorCase {
    const char *name;
    bool spaces; // whether the root has its list "AORs"
    // The Reference of the space looked for; the table uses 3 for a space that doesn't exist.
    int32_t orientatie;
    int32_t extra;
    const char *text;
};

class UdConstrAor : public UdConstr, public ::testing::WithParamInterface<AorCase> {};

TEST_P(UdConstrAor, NamesTheAdjacentSpaceAndWhereItLies)
{
    const AorCase &c = GetParam();
    if (c.spaces) {
        auto *aors = root.CreateChild<TUdTestAors>(QStringLiteral("AORs"));
        // The references come out as 1 and 2 in this order, so orientation 1 is K1 and 2 is
        // Berging in the cases.
        for (const char *code : {"K1", "Berging"}) {
            auto *aor = aors->CreateChild<TUdTestAor>();
            aor->SetReference(root.NextReference());
            aor->SetCode(QString::fromUtf8(code));
        }
    }
    TEpuScheidingsConstructieData &constructie = *NewConstructie(c.orientatie);
    constructie.SetOrientatieExtra(c.extra);
    // An adjacent space has no separate short form: both getters must give the same text.
    EXPECT_EQ(constructie.GetOrientatieStr(), QString::fromUtf8(c.text));
    EXPECT_EQ(constructie.GetOrientatieShortStr(), QString::fromUtf8(c.text));
}

// The extra value adds the position: 0 boven, 1 gevel, 2 onder, and nothing for another value such
// as 3 or -1. When the space or the whole list is absent the code drops out, but the position
// stays: "AOR, gevel".
INSTANTIATE_TEST_SUITE_P(Cases, UdConstrAor,
                         ::testing::Values(AorCase{"Above", true, 1, 0, "AOR-K1, boven"},
                                           AorCase{"Facade", true, 2, 1, "AOR-Berging, gevel"},
                                           AorCase{"Below", true, 1, 2, "AOR-K1, onder"},
                                           AorCase{"OtherPosition", true, 2, 3, "AOR-Berging"},
                                           AorCase{"NoSuchSpace", true, 3, 1, "AOR, gevel"},
                                           AorCase{"NoSpaces", false, 1, 2, "AOR, onder"},
                                           AorCase{"NoSpacesOtherPosition", false, 1, -1, "AOR"}),
                         [](const ::testing::TestParamInfo<AorCase> &info) {
                             return std::string(info.param.name);
                         });

// Turning: one step per 45 degrees, the façades only.
struct RotateCase {
    // The orientation codes before and after; here the façades run from -1 (south) down to -8
    // (south-east).
    int32_t before;
    uint8_t steps;
    int32_t after;
};

class UdConstrRotate : public UdConstr, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(UdConstrRotate, TurnsTheFacades)
{
    const RotateCase &c = GetParam();
    TEpuScheidingsConstructieData &constructie = *NewConstructie(c.before);
    // Read after the orientation was set, so the last check shows that turning leaves this value
    // alone, also for codes that don't turn.
    const int32_t extra = constructie.GetOrientatieExtra();
    constructie.Rotate(c.steps, true);
    EXPECT_EQ(constructie.GetOrientatie(), c.after);
    EXPECT_EQ(constructie.GetOrientatieExtra(), extra);
}

// A step adds one to the code, and past -1 it goes on at -8: -1 turned three steps passes -8 and
// -7 and ends at -6. More than a full turn wraps: ten steps from -3 act as two and end at -1.
// Above, below, strongly ventilated and adjacent spaces stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, UdConstrRotate,
                         ::testing::Values(RotateCase{-1, 1, -8}, RotateCase{-2, 1, -1},
                                           RotateCase{-3, 1, -2}, RotateCase{-4, 1, -3},
                                           RotateCase{-5, 1, -4}, RotateCase{-6, 1, -5},
                                           RotateCase{-7, 1, -6}, RotateCase{-8, 1, -7},
                                           RotateCase{-1, 3, -6}, RotateCase{-5, 0, -5},
                                           RotateCase{-3, 10, -1}, RotateCase{0, 1, 0}, RotateCase{-9, 1, -9},
                                           RotateCase{-13, 5, -13}, RotateCase{4, 1, 4}));

// The mirror table, line by line, for the façades -8 to -1.
struct MirrorCase {
    int line;
    // Position 0 is the result for -8 and position 7 the result for -1, so the index is the
    // orientation plus 8.
    std::array<int32_t, 8> mirrored;
};

class UdConstrMirror : public UdConstr, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(UdConstrMirror, MirrorsTheFacadesAndTheirAngles)
{
    const MirrorCase &c = GetParam();
    // Each orientation gets a construction and window of its own, so no result depends on an
    // earlier mirroring.
    for (int32_t orientatie = -8; orientatie <= -1; ++orientatie) {
        TEpuScheidingsConstructieData &constructie = *NewConstructie(orientatie);
        TEpuTransparantDeel &raam = *NewRaam(constructie);
        // Eight different numbers, so a value that ends up at the wrong place, or among the other
        // kind of angle, can't go unnoticed.
        raam.SetBelemmering1(1);
        raam.SetBelemmering2(2);
        raam.SetBelemmering3(3);
        raam.SetBelemmering4(4);
        raam.SetOverstek1(5);
        raam.SetOverstek2(6);
        raam.SetOverstek3(7);
        raam.SetOverstek4(8);
        // The flag is false, yet the façade is mirrored: unlike the collectors, constructions take
        // part whatever it says.
        constructie.Mirror(c.line, false);
        EXPECT_EQ(constructie.GetOrientatie(), c.mirrored[static_cast<std::size_t>(orientatie + 8)])
            << "from " << orientatie;
        EXPECT_EQ(raam.GetBelemmering1(), 4);
        EXPECT_EQ(raam.GetBelemmering2(), 3);
        EXPECT_EQ(raam.GetBelemmering3(), 2);
        EXPECT_EQ(raam.GetBelemmering4(), 1);
        EXPECT_EQ(raam.GetOverstek1(), 8);
        EXPECT_EQ(raam.GetOverstek2(), 7);
        EXPECT_EQ(raam.GetOverstek3(), 6);
        EXPECT_EQ(raam.GetOverstek4(), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UdConstrMirror,
                         ::testing::Values(MirrorCase{0, {-2, -3, -4, -5, -6, -7, -8, -1}},
                                           MirrorCase{1, {-8, -1, -2, -3, -4, -5, -6, -7}},
                                           MirrorCase{2, {-6, -7, -8, -1, -2, -3, -4, -5}},
                                           MirrorCase{3, {-4, -5, -6, -7, -8, -1, -2, -3}}));

TEST_F(UdConstr, OnlyFacadesAreMirroredAndAnotherLineKeepsTheOrientation)
{
    for (int32_t orientatie : {0, -9, -10, -11, -12, -13, 3}) {
        TEpuScheidingsConstructieData &constructie = *NewConstructie(orientatie);
        TEpuTransparantDeel &raam = *NewRaam(constructie);
        raam.SetBelemmering1(1);
        raam.SetOverstek2(6);
        constructie.Mirror(2, false);
        EXPECT_EQ(constructie.GetOrientatie(), orientatie);
        EXPECT_EQ(raam.GetBelemmering1(), 1);
        EXPECT_EQ(raam.GetOverstek2(), 6);
    }
    TEpuScheidingsConstructieData &gevel = *NewConstructie(-6);
    gevel.Mirror(4, false);
    EXPECT_EQ(gevel.GetOrientatie(), -6);
}

// Two mirrors on one axis and eight turns give back every orientation and angle. The state of a
// construction: its orientation and the angles of its window.
std::vector<double> StateOf(const TEpuScheidingsConstructieData &constructie)
{
    // The construction must already have a window, because item 0 is read without a check.
    const TEpuTransparantDeel &raam = *constructie.GetTranspDelen()->GetItems(0);
    // The casts are needed because a braced list doesn't accept an int variable as a double; the
    // conversion itself is exact for these codes.
    return {static_cast<double>(constructie.GetOrientatie()),
            static_cast<double>(constructie.GetOrientatieExtra()),
            raam.GetBelemmering1(),
            raam.GetBelemmering2(),
            raam.GetBelemmering3(),
            raam.GetBelemmering4(),
            raam.GetOverstek1(),
            raam.GetOverstek2(),
            raam.GetOverstek3(),
            raam.GetOverstek4()};
}

struct RoundCase {
    const char *name;
    // The whole operation that must cancel itself out, for example two mirrors and not one.
    std::function<void(TEpuScheidingsConstructieData &)> twice;
};

void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << c.name;
}

class UdConstrRound : public UdConstr, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(UdConstrRound, GivesBackEveryOrientationAndAngle)
{
    std::vector<TEpuScheidingsConstructieData *> constructies;
    // Runs over an adjacent space (1), above (0), the eight façades and the other fixed codes down
    // to -13, so the constructions that must not turn are covered too.
    for (int32_t orientatie = 1; orientatie >= -13; --orientatie) {
        TEpuScheidingsConstructieData &constructie = *NewConstructie(orientatie);
        TEpuTransparantDeel &raam = *NewRaam(constructie);
        // Some angles depend on the orientation, 11 for -1 and 23 for -13, so most constructions
        // differ in more than their code.
        raam.SetBelemmering1(10 - orientatie);
        raam.SetBelemmering2(20);
        raam.SetBelemmering3(30);
        raam.SetBelemmering4(40 + orientatie);
        raam.SetOverstek1(15);
        raam.SetOverstek2(25 - orientatie);
        raam.SetOverstek3(35);
        raam.SetOverstek4(45);
        constructies.push_back(&constructie);
    }
    // All states are taken before the first operation and compared after the last, so an operation
    // that also touched a neighbouring construction would be found.
    std::vector<std::vector<double>> before;
    for (const auto *constructie : constructies)
        before.push_back(StateOf(*constructie));
    for (auto *constructie : constructies)
        GetParam().twice(*constructie);
    // The number in the message is the place in the list; the orientation it started with is 1
    // minus that number.
    for (std::size_t i = 0; i < constructies.size(); ++i)
        EXPECT_EQ(StateOf(*constructies[i]), before[i]) << "construction " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UdConstrRound,
    ::testing::Values(RoundCase{"MirrorLine0Twice",
                                [](TEpuScheidingsConstructieData &c) {
                                    c.Mirror(0, true);
                                    c.Mirror(0, true);
                                }},
                      RoundCase{"MirrorLine1Twice",
                                [](TEpuScheidingsConstructieData &c) {
                                    c.Mirror(1, true);
                                    c.Mirror(1, true);
                                }},
                      RoundCase{"MirrorLine2Twice",
                                [](TEpuScheidingsConstructieData &c) {
                                    c.Mirror(2, true);
                                    c.Mirror(2, true);
                                }},
                      RoundCase{"MirrorLine3Twice",
                                [](TEpuScheidingsConstructieData &c) {
                                    c.Mirror(3, true);
                                    c.Mirror(3, true);
                                }},
                      RoundCase{"EightTurns", [](TEpuScheidingsConstructieData &c) { c.Rotate(8, true); }},
                      RoundCase{"EightSingleTurns",
                                [](TEpuScheidingsConstructieData &c) {
                                    // Eight separate steps pass through every façade and wrap
                                    // once, whereas the case above asks for the full turn in a
                                    // single call.
                                    for (int i = 0; i < 8; ++i)
                                        c.Rotate(1, false);
                                }}),
    [](const ::testing::TestParamInfo<RoundCase> &info) { return std::string(info.param.name); });

TEST_F(UdConstr, TurningAndMirroringWriteWithoutMarking)
{
    TEpuScheidingsConstructieData &constructie = *NewConstructie(-2);
    NewRaam(constructie)->SetOverstek1(30);
    root.Calculate();
    constructie.Rotate(2, false);
    constructie.Mirror(1, false);
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_EQ(constructie.GetOrientatie(), -8); // ZW, turned twice to ZO, which line 1 keeps
    // Turning leaves the angles alone and the one mirroring reverses them, so the 30 moves from
    // the first overhang to the fourth.
    EXPECT_EQ(constructie.GetTranspDelen()->GetItems(0)->GetOverstek4(), 30);
}

// The placeholder classes keep one real and one byte: every real property reads what any of them wrote.
struct PlaceholderCase {
    const char *name;
    // Makes the object below the given root, which owns it, so the test body needs no clean-up.
    std::function<TEpComponent *(TEpuTestRoot &)> make;
    QStringList reals;  // the properties that share the real
    QStringList others; // properties of their own, untouched by the shared one
};

void PrintTo(const PlaceholderCase &c, std::ostream *os)
{
    *os << c.name;
}

class UdConstrPlaceholder : public UdConstr, public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(UdConstrPlaceholder, SharesOneValue)
{
    const PlaceholderCase &c = GetParam();
    TEpComponent &object = *c.make(root);
    // The properties are reached by name through the class information, the way a stream does it,
    // so one test body serves all four classes.
    const TEpClassInfo &info = object.ClassInfo();
    double value = 1.5;
    for (const QString &written : c.reals) {
        const TEpPropInfo *property = info.FindProperty(written);
        ASSERT_NE(property, nullptr) << written.toStdString();
        // The result is asserted because a refused write would leave the earlier value, and the
        // reads below would then blame the wrong property.
        ASSERT_TRUE(property->Set(object, TEpValue::FromReal(value)));
        for (const QString &read : c.reals)
            EXPECT_EQ(info.FindProperty(read)->Get(object).Real, value)
                << written.toStdString() << " to " << read.toStdString();
        // A property of its own must not have taken over the value just written; this catches one
        // that is tied to the shared real by mistake.
        for (const QString &other : c.others)
            EXPECT_NE(info.FindProperty(other)->Get(object), TEpValue::FromReal(value))
                << other.toStdString();
        // Every write uses a new number, so a property that still holds the previous value can't
        // pass.
        value += 1;
    }
    // Every real property, and nothing else, shares the one byte or the one real.
    int reals = 0;
    // Counts the real properties the case doesn't list as separate. One added to the class without
    // being entered in the table makes the total differ and fails the test.
    for (const TEpPropInfo &property : info.Properties())
        reals += property.Kind == TEpPropKind::Real && !c.others.contains(property.Name) ? 1 : 0;
    EXPECT_EQ(reals, c.reals.size());
}

// The first three classes have one real for all their real properties. TEpuURaam shares only four,
// while the values for glass, frame, edge and window keep their own storage, which is why they
// stand in the second list.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdConstrPlaceholder,
    ::testing::Values(
        PlaceholderCase{"UKozijn",
                        [](TEpuTestRoot &r) { return r.CreateChild<TEpuUKozijn>(); },
                        {QStringLiteral("UKozijnVlak"), QStringLiteral("BInw"), QStringLiteral("BOmsInw"),
                         QStringLiteral("BUitw"), QStringLiteral("BOmsUitw"), QStringLiteral("UKozijn")},
                        {QStringLiteral("DThermisch")}},
        PlaceholderCase{"PhiRand",
                        [](TEpuTestRoot &r) { return r.CreateChild<TEpuPhiRand>(); },
                        {QStringLiteral("UGlas"), QStringLiteral("UKozijn"), QStringLiteral("PhiRand")},
                        {QStringLiteral("Afstandhouder")}},
        PlaceholderCase{"ULuik",
                        [](TEpuTestRoot &r) { return r.CreateChild<TEpuULuik>(); },
                        {QStringLiteral("URaam"), QStringLiteral("URaamLuik"), QStringLiteral("ULuik")},
                        {}},
        PlaceholderCase{"URaam",
                        [](TEpuTestRoot &r) { return r.CreateChild<TEpuURaam>(); },
                        {QStringLiteral("UKozijn"), QStringLiteral("Kozijn"), QStringLiteral("PhiRand"),
                         QStringLiteral("LRand")},
                        {QStringLiteral("UGlas"), QStringLiteral("Ufr"), QStringLiteral("PsiGl"),
                         QStringLiteral("URaam")}}),
    [](const ::testing::TestParamInfo<PlaceholderCase> &info) { return std::string(info.param.name); });

TEST_F(UdConstr, PlaceholderBytesShareOneByteApartFromTheReals)
{
    auto *kozijn = root.CreateChild<TEpuUKozijn>();
    // The byte is written before the real and read after it, so a real stored over the byte would
    // be seen.
    kozijn->SetDThermisch(3);
    kozijn->SetBInw(2.5);
    EXPECT_EQ(kozijn->GetDThermisch(), 3);
    EXPECT_EQ(kozijn->GetUKozijn(), 2.5);
    auto *phi = root.CreateChild<TEpuPhiRand>();
    phi->SetAfstandhouder(4);
    phi->SetPhiRand(0.06);
    EXPECT_EQ(phi->GetAfstandhouder(), 4);
    EXPECT_EQ(phi->GetUGlas(), 0.06);

    // A stream holds every name; reading them back gives the shared value once more.
    auto *raam = root.CreateChild<TEpuURaam>(QStringLiteral("Raam"));
    // Written under one name and read from the copy under two others, Kozijn and UKozijn, so all
    // the names in the stream must carry the same value. UGlas has its own storage and has to keep
    // 2.8 beside it.
    raam->SetLRand(1.25);
    raam->SetUGlas(2.8);
    const auto copy = ReadBinaryAs<TEpuTestRoot>(BinaryOf(root));
    ASSERT_NE(copy, nullptr);
    // This object was given a name and is found by it; the frame object below has none set here
    // and is found by its class.
    const auto *read = dynamic_cast<const TEpuURaam *>(copy->FindComponent(QStringLiteral("Raam")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetKozijn(), 1.25);
    EXPECT_EQ(read->GetUKozijn(), 1.25);
    EXPECT_EQ(read->GetUGlas(), 2.8);
    const auto *kozijnRead = copy->Find<TEpuUKozijn>();
    ASSERT_NE(kozijnRead, nullptr);
    EXPECT_EQ(kozijnRead->GetDThermisch(), 3);
    EXPECT_EQ(kozijnRead->GetBOmsUitw(), 2.5);
}

TEST_F(UdConstr, ReadingAMissingGlassOrFrameObjectMakesIt)
{
    TEpuURaam &raam = *NewRaam(*NewConstructie())->GetURaam();
    raam.Delete(raam.GetUGlasHulp()->ComponentIndex());
    // The index is asked for again after the first deletion, because removing a child moves those
    // behind it.
    raam.Delete(raam.GetUfrHulp()->ComponentIndex());
    ASSERT_EQ(raam.ComponentCount(), 2);
    // Without a frame object the fraction is the default; asking for it makes nothing.
    EXPECT_EQ(raam.GetFkozijn(), 0.25);
    EXPECT_EQ(raam.ComponentCount(), 2);

    // This getter has a side effect: it makes the absent child, with the name and owner the
    // constructor would have given it. Asking again returns the same object, and with the frame
    // object the window is back at four children.
    TEpuUGlas *glas = raam.GetUGlasHulp();
    ASSERT_NE(glas, nullptr);
    EXPECT_EQ(glas->GetName(), QStringLiteral("UGlasHulp"));
    EXPECT_EQ(glas->GetOwner(), &raam);
    EXPECT_EQ(raam.GetUGlasHulp(), glas);
    TEpuHulpUfr *frame = raam.GetUfrHulp();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetName(), QStringLiteral("UfrHulp"));
    EXPECT_EQ(raam.ComponentCount(), 4);
}

TEST_F(UdConstr, AStreamWithoutTheGlassObjectReadsAndMakesItWhenAsked)
{
    NewRaam(*NewConstructie());
    QString text = TextOf(root);
    // Cuts the glass object out of the text form, from the start of its line through its closing
    // line, so the stream looks like one that was written without it.
    const qsizetype start = text.indexOf(QStringLiteral("object UGlasHulp: TEpuUGlas"));
    ASSERT_GE(start, 0);
    const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), start) + 1;
    const QString indent = text.mid(lineStart, start - lineStart);
    // The closing line is the first "end" at the same indentation; objects nested inside are
    // indented further and are passed over.
    const qsizetype end = text.indexOf(QLatin1Char('\n') + indent + QStringLiteral("end\n"), start);
    // The position found is the line break before the closing line, so the removal has to include
    // that break, the indentation and the four characters of "end" with its own break: the
    // indentation plus 5.
    text.remove(lineStart, end + indent.size() + 5 - lineStart);
    const auto copy = ReadBinaryAs<TEpuTestRoot>(BinaryOfText(text));
    ASSERT_NE(copy, nullptr);
    TEpuURaam &raam = *copy->Find<TEpuScheidingsConstructieData>()->GetTranspDelen()->GetItems(0)->GetURaam();
    // This search makes nothing, so it has to come before the getter, which would create the
    // object and hide that reading left it out.
    EXPECT_EQ(raam.FindComponent(QStringLiteral("UGlasHulp")), nullptr);
    EXPECT_NE(raam.GetUfrHulp(), nullptr);
    EXPECT_EQ(raam.GetUGlasHulp()->GetName(), QStringLiteral("UGlasHulp"));
}

struct FkozijnCase {
    // Whether the own fraction is chosen; without it the fraction below is ignored.
    bool eigen;
    double fractie;
    double fkozijn;
};

class UdConstrFkozijn : public UdConstr, public ::testing::WithParamInterface<FkozijnCase> {};

TEST_P(UdConstrFkozijn, IsTheOwnFractionOnlyWhenChosen)
{
    const FkozijnCase &c = GetParam();
    TEpuTransparantDeel &deel = *NewRaam(*NewConstructie());
    TEpuHulpUfr &frame = *deel.GetURaam()->GetUfrHulp();
    frame.SetHulpKeuzeEigenFKozijn(c.eigen);
    frame.SetHulpEigenFkozijn(c.fractie);
    EXPECT_EQ(deel.GetURaam()->GetFkozijn(), c.fkozijn);
    // The part must give the same fraction as its window object.
    EXPECT_EQ(deel.GetFKozijn(), c.fkozijn);
}

// A stored 0.4 that isn't chosen still gives 0.25, and a chosen 0 really gives 0 and doesn't fall
// back on the default.
INSTANTIATE_TEST_SUITE_P(Cases, UdConstrFkozijn,
                         ::testing::Values(FkozijnCase{false, 0, 0.25}, FkozijnCase{false, 0.4, 0.25},
                                           FkozijnCase{true, 0.4, 0.4}, FkozijnCase{true, 0, 0}));

TEST_F(UdConstr, APartWithoutWindowObjectHasTheDefaultFrameFraction)
{
    TEpuTransparantDeel &deel = *NewRaam(*NewConstructie());
    deel.Delete(deel.GetURaam()->ComponentIndex());
    // The window object isn't made again on demand, unlike its glass and frame objects, so callers
    // must allow for nullptr here.
    EXPECT_EQ(deel.GetURaam(), nullptr);
    EXPECT_EQ(deel.GetFKozijn(), 0.25);
}

TEST_F(UdConstr, ChildObjectsAndTextsStoreWithoutMarking)
{
    TEpuScheidingsConstructieData &constructie = *NewConstructie();
    auto *dicht = constructie.GetDichteDelen()->CreateChild<TEpuDichtDeel>();
    TURcGemiddeld *rc = dicht->GetRcGemiddeld();
    root.Calculate();
    // The child is taken away and put back through the setter, and the pointer kept above is used
    // again afterwards, so the test relies on the setter not destroying the object.
    dicht->SetRcGemiddeld(nullptr);
    dicht->SetRcGemiddeld(rc);
    rc->SetRcGemiddeld(3.5);
    dicht->SetOmschrijving(QStringLiteral("Spouwmuur"));
    constructie.SetOmschrijving(QStringLiteral("Gevel 1"));
    EXPECT_TRUE(root.GetCalculated());
    // The counterpart: the same 3.5 that went into the child object unmarked does mark the tree
    // when it is set as Rc of the part.
    dicht->SetRc(3.5);
    EXPECT_FALSE(root.GetCalculated());
}

struct ArrayRangeCase {
    const char *name;
    // Reads one element, so a single test body can check arrays of different objects.
    std::function<double(TEpuScheidingsConstructieData &)> read;
    bool raises;
};

void PrintTo(const ArrayRangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class UdConstrArray : public UdConstr, public ::testing::WithParamInterface<ArrayRangeCase> {};

TEST_P(UdConstrArray, ChecksTheIndexRange)
{
    TEpuScheidingsConstructieData &constructie = *NewConstructie();
    // The cases read item 0 of both lists, so a window and an opaque part must exist; otherwise a
    // failure could come from the list and not from the array index.
    NewRaam(constructie);
    constructie.GetDichteDelen()->CreateChild<TEpuDichtDeel>();
    // An index outside the array raises ERangeError; one inside it reads 0, since nothing was
    // stored.
    if (GetParam().raises)
        EXPECT_THROW(GetParam().read(constructie), ERangeError);
    else
        EXPECT_EQ(GetParam().read(constructie), 0.0);
}

TEpuTransparantDeel &RaamVan(TEpuScheidingsConstructieData &c)
{
    return *c.GetTranspDelen()->GetItems(0);
}

// Not all arrays start at the same index. The ground and opaque gain arrays accept 0, the year,
// while the reduction factor and the sun blind factor start at 1 and raise on 0. The ends are
// tried as well: 12 is accepted, and 13 and -1 raise.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdConstrArray,
    ::testing::Values(
        ArrayRangeCase{"GroundYear", [](TEpuScheidingsConstructieData &c) { return c.GetLS(0); }, false},
        ArrayRangeCase{"GroundDecember", [](TEpuScheidingsConstructieData &c) { return c.GetLS(12); }, false},
        ArrayRangeCase{"GroundBeyond", [](TEpuScheidingsConstructieData &c) { return c.GetLS(13); }, true},
        ArrayRangeCase{"ReductionYear",
                       [](TEpuScheidingsConstructieData &c) { return c.GetReductiefactorB(0); }, true},
        ArrayRangeCase{"ReductionJanuary",
                       [](TEpuScheidingsConstructieData &c) { return c.GetReductiefactorB(1); }, false},
        ArrayRangeCase{"SunBlindYear", [](TEpuScheidingsConstructieData &c) { return RaamVan(c).GetFzw(0); },
                       true},
        ArrayRangeCase{"SunBlindCoolingDecember",
                       [](TEpuScheidingsConstructieData &c) { return RaamVan(c).GetFzk(12); }, false},
        ArrayRangeCase{"WindowGainBelow",
                       [](TEpuScheidingsConstructieData &c) { return RaamVan(c).GetQzont(-1); }, true},
        ArrayRangeCase{
            "OpaqueGainYear",
            [](TEpuScheidingsConstructieData &c) { return c.GetDichteDelen()->GetItems(0)->GetQzonnt(0); },
            false}),
    [](const ::testing::TestParamInfo<ArrayRangeCase> &info) { return std::string(info.param.name); });

} // namespace
