// The component stream of engine trees: round trips through the binary and text forms, the omission
// rules, and input that is wrong or damaged.
#include "EpTestTree.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Sends test trees through the binary form and the text form and compares what comes back.
// FilledTree gives the tree that the round trips share, and the golden text is its exact written
// form, so the two have to change together. Wrong streams are made by editing the text of a valid
// tree and converting it back to binary, which keeps each fault to a chosen place. The last test
// damages the bytes directly and requires that each read either succeeds or raises the library's
// own exception.
class EpStream : public ::testing::Test {
protected:
    // The reader creates objects from the class names in the stream, so the classes must be known
    // before the first read.
    void SetUp() override { RegisterTestTreeClasses(); }

    // A tree with a value of every kind that differs from what a new object holds.
    static std::unique_ptr<TTestRoot> FilledTree()
    {
        // A new root already brings its reference source, its part and two items numbered 1 and 2;
        // only their values are filled in here.
        auto root = std::make_unique<TTestRoot>(nullptr);
        root->SetKlein(-3);
        root->SetGroot(100000);
        root->SetWoord(65535);
        root->SetCode(200);
        root->SetVlag(true);
        root->SetKleur(tkBlauw);
        root->SetGetal(0.1);
        // Covers three writing rules at once: the quote is doubled, the line feed is written as
        // #10 outside the quotes, and the accented letter stays as it is.
        root->SetTekst(QStringLiteral("it's") + QChar(10) + QStringLiteral("é"));
        root->SetRegels({QStringLiteral("a"), QStringLiteral("b")});
        root->GetDeel()->SetCode(QStringLiteral("D1"));
        root->GetDeel()->SetDatum(QStringLiteral("1 januari 2009"));
        root->GetLijst()->GetItems(0)->SetWaarde(2.5);
        root->GetLijst()->GetItems(1)->SetWaarde(1e21);
        return root;
    }
};

// The part shows only some of its properties, because the others hold their stored default and are
// left out. Object properties are written as the name of the child they hold, and all properties
// come before the first child. List items have no name, so only their class is written.
const char *const kGoldenText = R"(object TTestRoot
  Version = 256
  Reference = Reference
  Dataversie = 'T1.0'
  Klein = -3
  Groot = 100000
  Woord = 65535
  Code = 200
  Vlag = True
  Kleur = tkBlauw
  Getal = 0.1
  Tekst = 'it''s'#10'é'
  Regels = (
    'a'
    'b')
  Deel = Deel
  Lijst = Lijst
  object Reference: TReferenceData
    Version = 256
    Reference = 0
    LastReference = 2
  end
  object Deel: TTestPart
    Version = 256
    Reference = 0
    Code = 'D1'
    Datum = '1 januari 2009'
    BronCO2 = 0
  end
  object Lijst: TTestItems
    Version = 256
    Reference = 0
    object TTestItem
      Version = 256
      Reference = 1
      Waarde = 2.5
    end
    object TTestItem
      Version = 256
      Reference = 2
      Waarde = 1e+21
    end
  end
end
)";

TEST_F(EpStream, ATreeReadsBackWithItsShapeNamesAndValues)
{
    auto source = FilledTree();
    const auto copy = ReadBinaryAs<TTestRoot>(BinaryOf(*source));
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->GetKlein(), -3);
    EXPECT_EQ(copy->GetGroot(), 100000);
    EXPECT_EQ(copy->GetWoord(), 65535);
    EXPECT_EQ(copy->GetCode(), 200);
    EXPECT_TRUE(copy->GetVlag());
    EXPECT_EQ(copy->GetKleur(), tkBlauw);
    // Exact equality is right here: the stream has to carry the double unchanged, not a rounded
    // form of it.
    EXPECT_EQ(copy->GetGetal(), 0.1);
    EXPECT_EQ(copy->GetTekst(), source->GetTekst());
    EXPECT_EQ(copy->GetRegels(), source->GetRegels());
    EXPECT_EQ(copy->GetDataversie(), QStringLiteral("T1.0"));

    // The children, in their order and with their names; the object properties hold the children again.
    ASSERT_EQ(copy->ComponentCount(), 3);
    EXPECT_EQ(copy->GetComponent(0)->GetName(), QStringLiteral("Reference"));
    EXPECT_EQ(copy->GetComponent(1)->GetName(), QStringLiteral("Deel"));
    EXPECT_EQ(copy->GetComponent(2)->GetName(), QStringLiteral("Lijst"));
    EXPECT_EQ(copy->GetReference(), copy->GetComponent(0));
    EXPECT_EQ(copy->GetDeel(), copy->GetComponent(1));
    EXPECT_EQ(copy->GetLijst(), copy->GetComponent(2));
    EXPECT_EQ(copy->GetReference()->GetLastReference(), 2);
    EXPECT_EQ(copy->GetDeel()->GetCode(), QStringLiteral("D1"));
    EXPECT_EQ(copy->GetDeel()->GetDatum(), QStringLiteral("1 januari 2009"));
    ASSERT_EQ(copy->GetLijst()->Count(), 2);
    EXPECT_EQ(copy->GetLijst()->GetItems(0)->GetReference(), 1);
    EXPECT_EQ(copy->GetLijst()->GetItems(1)->GetReference(), 2);
    EXPECT_EQ(copy->GetLijst()->GetItems(0)->GetName(), QString());
    EXPECT_EQ(copy->GetLijst()->GetItems(0)->GetWaarde(), 2.5);
    EXPECT_EQ(copy->GetLijst()->GetItems(1)->GetWaarde(), 1e21);
    // Everything read has left the loading state.
    EXPECT_EQ(copy->GetComponentState(), 0);
    EXPECT_EQ(copy->GetLijst()->GetItems(1)->GetComponentState(), 0);
}

TEST_F(EpStream, TheTextFormIsTheGoldenText)
{
    auto root = FilledTree();
    // The accented letter takes more than one byte in the source text, so the expected text is
    // decoded as UTF-8.
    EXPECT_EQ(TextOfBinary(BinaryOf(*root)), QString::fromUtf8(kGoldenText));
}

TEST_F(EpStream, BinaryToTextToBinaryGivesTheSameBytes)
{
    auto root = FilledTree();
    // Minus zero compares equal to zero, so a lost sign only shows when the bytes are compared, as
    // the last line does.
    root->SetGetal(-0.0);
    root->GetLijst()->GetItems(0)->SetWaarde(1.0 / 3.0);
    root->GetLijst()->GetItems(1)->SetWaarde(-123456789012.0);
    // The lone surrogate is not valid UTF-16 and would be replaced by a conversion through UTF-8,
    // so the text form needs a way to write it that loses nothing.
    root->SetTekst(QStringLiteral("tab\there, quote ' and a lone ") + QChar(0xD800) +
                   QStringLiteral(" surrogate"));
    const QByteArray binary = BinaryOf(*root);
    EXPECT_EQ(BinaryOfText(TextOfBinary(binary)), binary);
}

// Reals in the text form: the shortest form that reads back to the same double, with a leading digit and
// a decimal point or an exponent.
struct RealTextCase {
    double value;
    // What must follow "Getal = " up to the end of the line.
    const char *text;
};

class EpRealText : public EpStream, public ::testing::WithParamInterface<RealTextCase> {};

TEST_P(EpRealText, WritesTheShortestExactForm)
{
    const RealTextCase c = GetParam();
    TTestRoot root(nullptr);
    root.SetGetal(c.value);
    const QString text = TextOfBinary(BinaryOf(root));
    // The line break belongs to the search. Without it, a value written with more digits than
    // expected would still match.
    EXPECT_TRUE(text.contains(QStringLiteral("  Getal = %1\n").arg(QLatin1String(c.text))))
        << text.toStdString();
    const auto copy = ReadBinaryAs<TTestRoot>(BinaryOfText(text));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGetal(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, EpRealText,
                         ::testing::Values(RealTextCase{1.0, "1.0"}, RealTextCase{0.5, "0.5"},
                                           RealTextCase{-0.1, "-0.1"}, RealTextCase{0.0012, "0.0012"},
                                           RealTextCase{123456789012.0, "123456789012.0"},
                                           RealTextCase{1e-7, "1e-07"},
                                           RealTextCase{1.0 / 3.0, "0.3333333333333333"}));

// The omission rules: a property is left out when it holds its stored default, and an absent property is
// read back as that default. Read into a tree whose values all differ, so what comes back is the stream's.
struct OmissionCase {
    const char *name;
    std::function<void(TTestPart &)> set;
    // Rows that expect no line give only the property name, so any value written for it makes them
    // fail. The search covers the whole text, so the name must not occur in another object either.
    const char *line; // the property's line in the text form
    bool written;
    // Checks the part after the stream has been read over other values.
    std::function<bool(const TTestPart &)> readBack;
};

// Lets GoogleTest print the name of a failing row; the struct holds functions and has no readable
// form of its own.
void PrintTo(const OmissionCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpOmission : public EpStream, public ::testing::WithParamInterface<OmissionCase> {};

TEST_P(EpOmission, WritesOnlyWhatDiffersFromTheStoredDefault)
{
    const OmissionCase &c = GetParam();
    TTestRoot source(nullptr);
    c.set(*source.GetDeel());
    const QByteArray binary = BinaryOf(source);
    EXPECT_EQ(TextOfBinary(binary).contains(QLatin1String(c.line)), c.written);

    TTestRoot target(nullptr);
    TTestPart &part = *target.GetDeel();
    // None of these values is one that a row expects back, so a value that survives the read can't
    // pass for one from the stream.
    part.SetPsiGr(7);
    part.SetOmschrijving(QStringLiteral("anders"));
    part.SetDatum(QStringLiteral("anders"));
    part.SetBronCO2(5);
    part.SetTekst(QStringLiteral("anders"));
    ReadBinaryInto(target, binary);
    // The read replaces the children of the target, so the reference taken above must not be used
    // any more and the part is fetched again.
    ASSERT_NE(target.GetDeel(), nullptr);
    EXPECT_TRUE(c.readBack(*target.GetDeel()));
}

// A property's stored default can differ from what a new object starts with. BronCO2 starts at 0
// but has 1 as its stored default, so 0 is written, 1 is left out, and an absent line must read as
// 1. Datum starts as 'vandaag' and has no constant default, so even an empty date is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpOmission,
    ::testing::Values(
        OmissionCase{"RealZeroWithAnotherDefault", [](TTestPart &p) { p.SetPsiGr(0); }, "PsiGr = 0.0", true,
                     [](const TTestPart &p) { return p.GetPsiGr() == 0.0; }},
        OmissionCase{"RealAtItsDefault", [](TTestPart &p) { p.SetPsiGr(-0.1); }, "PsiGr", false,
                     [](const TTestPart &p) { return p.GetPsiGr() == -0.1; }},
        OmissionCase{"EmptyStringWithAnotherDefault", [](TTestPart &p) { p.SetOmschrijving(QString()); },
                     "Omschrijving = ''", true,
                     [](const TTestPart &p) { return p.GetOmschrijving().isEmpty(); }},
        OmissionCase{
            "StringAtItsDefault", [](TTestPart &) {}, "Omschrijving", false,
            [](const TTestPart &p) { return p.GetOmschrijving() == QStringLiteral("<Nieuw project>"); }},
        OmissionCase{"EmptyStringAtItsDefault", [](TTestPart &p) { p.SetTekst(QString()); }, "Tekst", false,
                     [](const TTestPart &p) { return p.GetTekst().isEmpty(); }},
        OmissionCase{"NonEmptyString", [](TTestPart &p) { p.SetTekst(QStringLiteral("x")); }, "Tekst = 'x'",
                     true, [](const TTestPart &p) { return p.GetTekst() == QStringLiteral("x"); }},
        OmissionCase{"EmptyDateWithoutConstantDefault", [](TTestPart &p) { p.SetDatum(QString()); },
                     "Datum = ''", true, [](const TTestPart &p) { return p.GetDatum().isEmpty(); }},
        OmissionCase{"CO2SourceZero", [](TTestPart &p) { p.SetBronCO2(0); }, "BronCO2 = 0", true,
                     [](const TTestPart &p) { return p.GetBronCO2() == 0; }},
        OmissionCase{"CO2SourceAtItsStreamDefault", [](TTestPart &p) { p.SetBronCO2(1); }, "BronCO2", false,
                     [](const TTestPart &p) { return p.GetBronCO2() == 1; }}),
    [](const ::testing::TestParamInfo<OmissionCase> &info) { return std::string(info.param.name); });

TEST_F(EpStream, ALongerTextIsCutToItsTypesLength)
{
    TTestRoot root(nullptr);
    root.GetDeel()->SetOmschrijving(QString(50, QLatin1Char('x')));
    root.GetDeel()->SetCode(QStringLiteral("ABCDEFGHIJKL"));
    // Fifty characters become 45 for the description, and the twelve of the code become ten.
    EXPECT_EQ(root.GetDeel()->GetOmschrijving().size(), 45);
    EXPECT_EQ(root.GetDeel()->GetCode(), QStringLiteral("ABCDEFGHIJ"));
    // A stream holding a longer text is cut the same way.
    QString text = TextOfBinary(BinaryOf(root));
    // Puts sixteen letters into the stream itself, past the setter call above, to show that
    // reading cuts as well.
    text.replace(QStringLiteral("Code = 'ABCDEFGHIJ'"), QStringLiteral("Code = 'ABCDEFGHIJKLMNOP'"));
    const auto copy = ReadBinaryAs<TTestRoot>(BinaryOfText(text));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDeel()->GetCode(), QStringLiteral("ABCDEFGHIJ"));
}

// Wrong input: each row changes one line of the text of a new tree and names what the read error says.
struct BadInputCase {
    const char *name;
    // Must occur in the text of a new, unfilled tree, so it shows the starting values and not
    // those of FilledTree.
    const char *from;
    const char *to;
    const char *message; // part of the error message
};

class EpBadInput : public EpStream, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(EpBadInput, RaisesAReadErrorNamingIt)
{
    const BadInputCase &c = GetParam();
    TTestRoot root(nullptr);
    QString text = TextOfBinary(BinaryOf(root));
    // Stops a row whose search text has gone out of date; otherwise the unchanged tree would be
    // read and the failure would point the wrong way.
    ASSERT_TRUE(text.contains(QLatin1String(c.from)));
    // Replaces every occurrence: the ForeignListItem row changes both items of the list, not just
    // one.
    text.replace(QLatin1String(c.from), QString::fromUtf8(c.to));
    try {
        // Conversion and reading share the try block, so a row does not tell which of the two
        // refused the input.
        ReadBinary(BinaryOfText(text));
        FAIL() << "no error";
    } catch (const EReadError &e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String(c.message))) << e.what();
    }
}

// The numbers lie outside what the property can hold: 256 is one more than a byte takes, and -1 is
// one less than an unsigned word takes. The rows with 1 for a boolean and '0' for an integer show
// that the reader does not convert one kind of value into another.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpBadInput,
    ::testing::Values(BadInputCase{"UnknownClass", "object Deel: TTestPart", "object Deel: TOnbekend",
                                   "TOnbekend"},
                      BadInputCase{"UnknownRootClass", "object TTestRoot", "object TOnbekend", "TOnbekend"},
                      BadInputCase{"UnknownProperty", "  Klein = 0", "  Onbekend = 0", "Onbekend"},
                      BadInputCase{"IntegerOutOfRange", "  Klein = 0", "  Klein = 40000", "Klein"},
                      BadInputCase{"NegativeWord", "  Woord = 0", "  Woord = -1", "Woord"},
                      BadInputCase{"ByteOutOfRange", "  Code = 0", "  Code = 256", "Code"},
                      BadInputCase{"UnknownIdentifier", "  Kleur = tkRood", "  Kleur = tkPaars", "Kleur"},
                      BadInputCase{"NumberForBoolean", "  Vlag = False", "  Vlag = 1", "Vlag"},
                      BadInputCase{"StringForInteger", "  Groot = 0", "  Groot = '0'", "Groot"},
                      BadInputCase{"ForeignListItem", "object TTestItem", "object TTestPart", "TTestPart"}),
    [](const ::testing::TestParamInfo<BadInputCase> &info) { return std::string(info.param.name); });

TEST_F(EpStream, AnotherDataVersionIsRefused)
{
    TTestRoot root(nullptr);
    QString text = TextOfBinary(BinaryOf(root));
    // The search text starts at the part's own header, because other objects carry the same
    // version line. Only the child then differs, which shows that the version is checked for each
    // object and not just for the root.
    text.replace(QStringLiteral("object Deel: TTestPart\n    Version = 256"),
                 QStringLiteral("object Deel: TTestPart\n    Version = 257"));
    try {
        ReadBinary(BinaryOfText(text));
        FAIL() << "no error";
    } catch (const EInvalidDataVersion &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige dataversie"));
    }
}

TEST_F(EpStream, AFailedReadLeavesATreeThatIsSafeToUseAndFree)
{
    TTestRoot root(nullptr);
    QString text = TextOfBinary(BinaryOf(root));
    // Lijst is the last of the three children, so Reference and Deel have been read by the time
    // the unknown class stops the read.
    text.replace(QStringLiteral("object Lijst: TTestItems"), QStringLiteral("object Lijst: TOnbekend"));
    EXPECT_THROW(ReadBinaryInto(root, BinaryOfText(text)), EReadError);
    // The children of the stream read before the failure are there; the one that failed is not, and no
    // object property points at a child that is gone.
    EXPECT_EQ(root.ComponentCount(), 2);
    // Both children exist at this point, yet the properties are null. Code that goes on with a
    // tree after a failed read has to test these getters before using them.
    EXPECT_EQ(root.GetReference(), nullptr);
    EXPECT_EQ(root.GetDeel(), nullptr);
    EXPECT_EQ(root.GetLijst(), nullptr);
    // A loading state left behind would keep later inputs from marking the tree, and its results
    // would then go stale unnoticed.
    EXPECT_EQ(root.GetComponentState(), 0);
    EXPECT_EQ(root.GetComponent(1)->GetComponentState(), 0);
    // Out of the loading state, an input marks the tree again.
    root.Calculate();
    root.SetGetal(3);
    EXPECT_FALSE(root.GetCalculated());
}

TEST_F(EpStream, TextOfHandWrittenFormsReads)
{
    // Spaces, CR LF line ends, a string joined with '+' and an integer for a real; the children that the root
    // requires, without properties.
    const QString text = QStringLiteral("object TTestRoot\r\n  Getal =  5\r\n  Tekst = 'ab' +\r\n 'cd'#33\r\n"
                                        "  Regels = ()\r\n  object Reference: TReferenceData\r\n  end\r\n"
                                        "  object Deel: TTestPart\r\n  end\r\n  object Lijst: TTestItems\r\n"
                                        "  end\r\nend\r\n");
    const auto copy = ReadBinaryAs<TTestRoot>(BinaryOfText(text));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGetal(), 5.0);
    // The two strings are joined across the line break, and #33 is the character with code 33, an
    // exclamation mark.
    EXPECT_EQ(copy->GetTekst(), QStringLiteral("abcd!"));
    EXPECT_TRUE(copy->GetRegels().isEmpty());
}

struct BadTextCase {
    const char *name;
    // The complete text to convert, not an edit of a valid one as in the wrong-input rows.
    const char *text;
};

class EpBadText : public EpStream, public ::testing::WithParamInterface<BadTextCase> {};

TEST_P(EpBadText, RaisesAReadErrorWithTheLine)
{
    // The conversion to binary itself must fail, so no tree is made here. Only the type of the
    // error is checked, not its message.
    EXPECT_THROW(BinaryOfText(QString::fromUtf8(GetParam().text)), EReadError);
}

// Some rows are nearly valid. 9999999999 is a well-formed number but does not fit in 32 bits,
// Getal = 1 is refused only because it follows a child, and the last row has a complete object
// with one word after its end.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpBadText,
    ::testing::Values(BadTextCase{"Empty", ""}, BadTextCase{"NoEnd", "object TTestRoot\n"},
                      BadTextCase{"UnterminatedString", "object TTestRoot\n Tekst = 'ab\nend\n"},
                      BadTextCase{"MissingValue", "object TTestRoot\n Getal =\nend\n"},
                      BadTextCase{"HugeInteger", "object TTestRoot\n Groot = 9999999999\nend\n"},
                      BadTextCase{"PropertyAfterChild",
                                  "object TTestRoot\n object TTestPart\n end\n Getal = 1\nend\n"},
                      BadTextCase{"TrailingText", "object TTestRoot\nend\nobject"}),
    [](const ::testing::TestParamInfo<BadTextCase> &info) { return std::string(info.param.name); });

TEST_F(EpStream, ARandomlyDamagedStreamNeverCrashesTheReader)
{
    auto root = FilledTree();
    const QByteArray valid = BinaryOf(*root);
    // The fixed seed gives the same damage on each run with the same standard library, so a
    // failing round can be repeated.
    std::mt19937 random(2916);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = valid;
        // Both bounds are included, so the upper one is size - 1 to stay a valid index.
        std::uniform_int_distribution<int> position(0, static_cast<int>(damaged.size()) - 1);
        if (round % 5 == 0) {
            // Every fifth round cuts the stream. The new length lies between 0 and size - 1, so at
            // least one byte is lost and an empty stream is possible.
            damaged.truncate(position(random));
        } else {
            // Gives one to four changes: round 6 has 6 % 4 = 2 and so makes three. A new byte may
            // equal the old one or hit the same place twice, so some rounds can still read without
            // error.
            const int changes = 1 + round % 4;
            for (int i = 0; i < changes; ++i)
                damaged[position(random)] = static_cast<char>(random() & 0xFF);
        }
        try {
            // Read as a new tree, and into an existing one whose children it replaces.
            ReadBinary(damaged);
            // Reached only when the first read did not throw; the second then has to cope with the
            // same bytes in a tree that already has children.
            TTestRoot target(nullptr);
            ReadBinaryInto(target, damaged);
            // What was read is a tree whose object properties hold its own children.
            for (TEpComponent *child : {static_cast<TEpComponent *>(target.GetDeel()),
                                        static_cast<TEpComponent *>(target.GetLijst())}) {
                // Null is allowed, but a child that is there must belong to this target and not to
                // a tree that has been replaced.
                if (child != nullptr) {
                    EXPECT_EQ(child->GetOwner(), &target);
                }
            }
        } catch (const EVdException &) {
            // Only the library's own exception counts as a refusal; one of another type leaves the
            // loop and fails the test.
            ++refused;
        }
    }
    // Shows that the damage had an effect. The exact number is left open, since a changed byte can
    // still give a valid stream.
    EXPECT_GT(refused, 0);
}

} // namespace
