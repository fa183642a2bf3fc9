// NPRImportTest.cpp
// The NPR 5129 and NPR 2917 result forms: their binding to the nodes and the import of the NPR programs'
// exports, through scripted file dialogs and small export files written in the test.
#include "energy/L_import.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdFEn2917.h"
#include "energy/VdFEn5129.h"
#include "energy/VdFEnNPR.h"

#include "FifoFile.h"
#include "controls/C_Edit.h"
#include "controls/C_RadioGroup.h"
#include "controls/ComponentVisualizer.h"
#include "core/VdNumbers.h"
#include "core/VdTypes.h"
#include "support/FormInput.h"
#include "support/ManualViewer.h"
#include "support/NodeStreamBytes.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The third line of both exports. It is compared as a whole: without its last semicolon the file
// is refused.
const char *const kHeader = R"("Energiepost";"[MJ]";"Qprim/Qtoel";)";
// Shown for all that goes wrong up to the header, also when the file cannot be opened. Cases with
// this text expect the type MtMessage.
const QString kNoHeader =
    QStringLiteral("Geen geldig *.csv bestand. Misschien aangemaakt met een oude versie van de NPR");
// Shown once the header was accepted and a later line is missing, has another label or has the
// wrong number of fields.
const QString kStructure = QStringLiteral("Ongeldige bestandsstructuur. Importeren is mislukt.");
// Belongs to NPR 2917: a residential part other than 0, or another label where the building
// function should be.
const QString kCombination =
    QStringLiteral("Importeren combinatiegebouw is niet mogelijk. Importeren is mislukt.");
// The one refusal of type MtWarning: the file is sound, but its requirement differs from that of
// the node's function.
const QString kWrongEis =
    QStringLiteral("De EPC-eiskomt niet overeen met de ge-importeerde EPC-eis. Waarschijnlijk "
                   "corresponeren gebruiksfuncties niet. Importeren is mislukt.");

// The lines of an NPR 5129 export as the program writes them (line n is index n - 1).
QStringList Export5129()
{
    // The refusal cases change lines by index, so the order matters: 2 is the header, 3 to 14 are
    // the posts, 16 the loss area, 19 the requirement, 20 the EPC and 21 the compliance. The total
    // of 36100 is the sum of the posts above it, with the -300 of pv taken off. A post's label has
    // semicolons inside its quotes, which must not split it.
    return {
        QStringLiteral("NPR 5129 versie 2.10;"),
        QStringLiteral("Project;Rijwoning;"),
        QString::fromLatin1(kHeader),
        QStringLiteral(R"("Qprim;verw";20000;0,44;)"),
        QStringLiteral(R"("Qprim;hulp;verw";1500;0,03;)"),
        QStringLiteral(R"("Qprim;tap";9000;0,2;)"),
        QStringLiteral(R"("Qprim;vent";2500;0,06;)"),
        QStringLiteral(R"("Qprim;vl";3000;0,07;)"),
        QStringLiteral(R"("Qzom;comf";400;0,01;)"),
        QStringLiteral(R"("Qprim;koel";0;0;)"),
        QStringLiteral(R"("Qprim;bev";0;0;)"),
        QStringLiteral(R"("Qprim;pv";-300;-0,01;)"),
        QStringLiteral(R"("Qprim;comp;WK";0;0;)"),
        QStringLiteral(R"("Qpres;tot";36100;0,8;)"),
        QStringLiteral(R"("Qpres;toel";45000;1;)"),
        QString(),
        QStringLiteral(R"("Ag;verlies [m2]";123,4;)"),
        QString(),
        QString(),
        QStringLiteral(R"("EPC-eis [-]";0,8)"),
        QStringLiteral(R"("EPC [-]";0,65)"),
        QStringLiteral(R"("EPC voldoet";)"),
    };
}

// The lines of an NPR 2917 export of an office with the requirement 1.5.
QStringList Export2917()
{
    // Indexes the tests rely on: 2 is the header, 3 to 14 are the posts with the residential part
    // at 12, 16 the function, 17 the requirement, 18 the EPC and 19 the compliance. The posts add
    // up to the 47100 of the total, and 47100 / 50000 × 1.5 = 1.413 agrees with the EPC of 1,41.
    return {
        QStringLiteral("NPR 2917 versie 2.10;"),
        QStringLiteral("Project;Kantoor;"),
        QString::fromLatin1(kHeader),
        QStringLiteral(R"("Qprim;verw";20000;0,4;)"),
        QStringLiteral(R"("Qprim;vent";4000;0,08;)"),
        QStringLiteral(R"("Qprim;tap";2000;0,04;)"),
        QStringLiteral(R"("Qprim;pomp";1000;0,02;)"),
        QStringLiteral(R"("Qprim;koel";6000;0,12;)"),
        QStringLiteral(R"("Qprim;bev";500;0,01;)"),
        QStringLiteral(R"("Qprim;vl";14000;0,28;)"),
        QStringLiteral(R"("Qprim;pv";-400;-0,01;)"),
        QStringLiteral(R"("Qprim;comp;wk";0;0;)"),
        QStringLiteral(R"("Qpres;woon";0;0;)"),
        QStringLiteral(R"("Qpres;tot";47100;0,94;)"),
        QStringLiteral(R"("Qpres;toel";50000;1;)"),
        QString(),
        QStringLiteral(R"("Gebouwfunctie";"Kantoorfunctie")"),
        QStringLiteral(R"("EPC-eis [-]";1,5)"),
        QStringLiteral(R"("EPC [-]";1,41)"),
        QStringLiteral(R"("EPC voldoet";"aan EPC-eis")"),
    };
}

// An export file in a folder of the test's own, with Windows line endings.
class ExportFile {
public:
    // The name can be chosen because the form derives its next proposal from it. The folder is
    // removed with the object, so the import has to run while it lives.
    explicit ExportFile(const QStringList &lines, const QString &name = QStringLiteral("woning.csv"))
        : FPath(FDir.filePath(name))
    {
        QFile file(FPath);
        if (file.open(QIODevice::WriteOnly))
            file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
    const QString &Path() const { return FPath; }

private:
    QTemporaryDir FDir;
    QString FPath;
};

// Dutch separators for the texts the forms show, whatever the machine's locale.
class DutchNumbers {
public:
    // Saves the current separators before it replaces them and puts them back at the end, so that
    // later tests do not inherit the Dutch ones.
    DutchNumbers() : FSaved(UserNumberFormat()) { SetUserNumberFormat(TNumberFormat{}); }
    ~DutchNumbers() { SetUserNumberFormat(FSaved); }

private:
    TNumberFormat FSaved;
};

// Gives an empty text when there is no such label, so a wrong name makes the comparison fail
// instead of crashing the test.
QString LabelText(const QWidget &form, const char *name)
{
    const auto *label = FormInput::Control<QLabel>(form, name);
    return label ? label->text() : QString();
}

// A result node that counts its calculations: each data-changed event of its form recalculates it once.
template <class Node> class CountingNode final : public Node {
public:
    CountingNode() : Node(nullptr) {}
    // Counts first and then calculates as the real node does, so the totals and the EPC in the
    // tests are the node's own.
    void Calculate() override
    {
        ++Calculations;
        Node::Calculate();
    }
    int Calculations = 0;
};

// Chooses the file in the import's dialog and presses the import button; with a message expected, its first
// button answers it.
void ClickImport(TScriptedDialogs &dialogs, Tfrm_EnNPR &form, const QString &path, bool message)
{
    // The answers are lined up before the click, because the dialogs open and close within it.
    // When click() returns, the import is over and its result can be checked.
    dialogs.ChooseFile(path);
    if (message)
        dialogs.Press(0);
    form.ImportButton()->click();
}

// The import showed exactly this one message, with the one button "OK".
void ExpectOneMessage(const TDialogScript &dialogs, TMessageType type, const QString &body)
{
    // Leaves the helper when there is no message, before element 0 is read. The test that called
    // it goes on.
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].MessageType, type);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body, body);
    EXPECT_EQ(dialogs.AskedMessages()[0].Buttons, QStringList{QStringLiteral("OK")});
}

// ---- NPR 5129 -------------------------------------------------------------------------------------------

class NPR5129Form : public ::testing::Test {
protected:
    // Sets up a filled form whose values differ from those in the export (40000 against 45000,
    // 15000 against 20000, 99.5 against 123.4), so that a refused import which changed something
    // shows. The form is filled last, when the node has its function and its values.
    NPR5129Form()
    {
        Functie.SetEPCEis(0.8);
        Node.SetGebruiksFunctie(&Functie);
        Node.SetQpresToel(40000);
        Node.SetQprimVerw(NPRMJPost(15000));
        Node.SetAverlies(99.5);
        Node.SetActions();
        Node.FillForm();
    }
    // Counts the node's calculations; it is 0 after the constructor, since filling the form is no
    // change of data.
    int DataChanged() const { return Node.Calculations; }

    // Pass true for `message` when a message is expected: without an answer lined up, the script
    // has none to give.
    void Import(const QString &path, bool message = false) { ClickImport(Dialogs, Form, path, message); }

    // Stands first so that the separators are Dutch before the form is made and filled. Functie
    // comes before Node, because members go in reverse order and the node points to it.
    DutchNumbers Numbers;
    TScriptedDialogs Dialogs;
    Tfrm_EnNPR5129 Form;
    TGebruiksFunctie Functie;
    CountingNode<TEnNPR5129_UI> Node;
};

TEST_F(NPR5129Form, FillingShowsTheNodeWithTotalSharesAndEpc)
{
    EXPECT_EQ(Form.findChild<QWidget *>(QStringLiteral("grpNPR"))->property("title").toString(),
              "Gegevens NPR 5129");
    EXPECT_EQ(Form.GetPost(n5129PresToel), 40000);
    EXPECT_EQ(Form.GetPost(n5129Verw), 15000);
    // The total is worked out from the posts; 15000 is the only one filled.
    EXPECT_EQ(Form.GetPost(n5129PresTot), 15000);
    EXPECT_EQ(Form.RatioEdit(n5129Verw)->text(), "0,38"); // 0.375 with two decimals
    EXPECT_DOUBLE_EQ(Form.RatioEdit(n5129ZomComf)->GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(Form.GetAverlies(), 99.5);
    EXPECT_EQ(Form.CarrierGroup(n5129Verw)->GetItemIndex(), 1); // gas
    EXPECT_EQ(Form.CarrierGroup(n5129HulpVerw)->GetItemIndex(), 0);
    // 15000 / 40000 × 0.8 = 0.3
    EXPECT_EQ(LabelText(Form, "lblEPCCaption"), "0,30");
    // The form shows the 0.8 of the function with two decimals. After an import the label has the
    // file's own text instead.
    EXPECT_EQ(LabelText(Form, "lblEpcEisCaption"), "0,80");
    EXPECT_EQ(LabelText(Form, "lblEpcVoldoetString"), "EPC voldoet");
    // Total and shares are results and cannot be typed over; the permitted use is an entry.
    EXPECT_TRUE(Form.PostEdit(n5129PresTot)->GetReadOnly());
    EXPECT_TRUE(Form.RatioEdit(n5129Verw)->GetReadOnly());
    EXPECT_FALSE(Form.PostEdit(n5129PresToel)->GetReadOnly());
    EXPECT_EQ(DataChanged(), 0);
}

// Leaving the edit runs the whole round: the node reads the form, calculates and fills the form
// again. With 5000 added the total is 20000, and 20000 / 40000 × 0.8 = 0.40.
TEST_F(NPR5129Form, LeavingAPostReadsItAndShowsTheNewTotal)
{
    FormInput::Type(Form.PostEdit(n5129Tap), QStringLiteral("5000"));
    FormInput::Leave(Form.PostEdit(n5129Tap));
    EXPECT_EQ(DataChanged(), 1);
    EXPECT_DOUBLE_EQ(Node.GetQprimTap()[0], 5000);
    EXPECT_EQ(Form.GetPost(n5129PresTot), 20000); // the form was filled again
    EXPECT_EQ(LabelText(Form, "lblEPCCaption"), "0,40");

    // A carrier click reads the form as well.
    Form.CarrierGroup(n5129Tap)->Button(2)->click();
    EXPECT_EQ(DataChanged(), 2);
    // Button 2 is the third choice and becomes owWarmte in the node.
    EXPECT_EQ(Node.GetTapOpwekking(), owWarmte);
}

// Follows one export from the dialog through the form into the node. The file name has two points
// and an extension in capitals, to test both the filter and the proposal for the next import.
TEST_F(NPR5129Form, AnExportReachesFormAndNode)
{
    QStringList lines = Export5129();
    lines[4] = QStringLiteral(R"("Qprim;hulp;verw";;0,03;)"); // an empty post is 0
    const ExportFile file(lines, QStringLiteral("woning.export.CSV"));
    Import(file.Path());

    ASSERT_EQ(Dialogs.AskedFiles().size(), 1);
    const TFileDialogRequest &asked = Dialogs.AskedFiles()[0];
    EXPECT_EQ(asked.Filter, "*.CSV (EPW-export bestand)|*.CSV");
    EXPECT_TRUE(asked.AnyCase);
    EXPECT_TRUE(Dialogs.AskedMessages().isEmpty());

    EXPECT_EQ(Form.GetPost(n5129PresToel), 45000);
    EXPECT_EQ(Form.GetPost(n5129Verw), 20000);
    EXPECT_EQ(Form.GetPost(n5129HulpVerw), 0);
    EXPECT_EQ(Form.GetPost(n5129ZomComf), 400);
    EXPECT_EQ(Form.GetPost(n5129Pv), -300);
    // The form shows the total as the file gives it, though the posts now add up to 1500 less. The
    // node below does not take it over but adds up its own.
    EXPECT_EQ(Form.GetPost(n5129PresTot), 36100);
    EXPECT_EQ(Form.RatioEdit(n5129Verw)->text(), "0,44");
    EXPECT_EQ(Form.RatioEdit(n5129ZomComf)->text(), "0,01");
    EXPECT_DOUBLE_EQ(Form.GetAverlies(), 123.4);
    // The labels take the file's text with a blank in front and do not format it again: " 0,8",
    // where filling from the node gives "0,80".
    EXPECT_EQ(LabelText(Form, "lblEpcEisCaption"), " 0,8");
    EXPECT_EQ(LabelText(Form, "lblEPCCaption"), " 0,65");
    EXPECT_EQ(LabelText(Form, "lblEpcVoldoetString"), "EPC voldoet");

    // All the values together make one change, not one for each edit.
    EXPECT_EQ(DataChanged(), 1);
    EXPECT_EQ(Node.GetQpresToel(), 45000);
    EXPECT_DOUBLE_EQ(Node.GetQprimVerw()[0], 20000);
    EXPECT_DOUBLE_EQ(Node.GetQprimPv()[0], -300);
    EXPECT_DOUBLE_EQ(Node.GetQzomComf(), 400);
    EXPECT_DOUBLE_EQ(Node.GetAverlies(), 123.4);
    EXPECT_DOUBLE_EQ(Node.GetQpresTot()[0], 34600); // the node's own total, without the empty post
    EXPECT_DOUBLE_EQ(Node.GetEPC(), 0.62);          // 34600 / 45000 × 0.8 = 0.6151, rounded up

    // The next import proposes the file's name with the extension of the program's own files.
    Dialogs.CancelFile();
    Form.ImportButton()->click();
    // Only the last extension is replaced; "woning.export" stays whole.
    EXPECT_EQ(Dialogs.AskedFiles()[1].FileName, "woning.export.EPW");
    // Compared as folders, so a difference in how the path is written does not matter.
    EXPECT_EQ(QDir(Dialogs.AskedFiles()[1].Directory), QFileInfo(file.Path()).absoluteDir());
    EXPECT_EQ(DataChanged(), 1);
}

// The compliance line may be missing, unlike the EPC line before it. The label then shows the
// first field of the last line read, which is "EPC [-]".
TEST_F(NPR5129Form, AnExportWithoutComplianceLineShowsTheEpcLabel)
{
    QStringList lines = Export5129();
    lines.removeLast();
    const ExportFile file(lines);
    Import(file.Path());
    EXPECT_TRUE(Dialogs.AskedMessages().isEmpty());
    EXPECT_EQ(Form.GetPost(n5129PresTot), 36100);
    EXPECT_EQ(LabelText(Form, "lblEpcVoldoetString"), "EPC [-]");
}

// One way to spoil a good export and the message that must follow. Both forms use it; `change`
// gets the lines of the form's own export and may edit, shorten or replace them.
struct Refusal {
    const char *name;
    std::function<void(QStringList &)> change;
    TMessageType type;
    QString message;
};

// The last part of the refusal's text, one for each rule a value can break. The limits are written
// with Dutch grouping, as the message has them.
const char *const kNotWhole = "is geen geheel getal";
const char *const kOutsideMJ = "ligt niet tussen -999.999.999 en 999.999.999";
const char *const kOutsideAverlies = "ligt niet tussen 0 en 99.999.999";

// An export whose line `line` holds `value` the form cannot hold, and the refusal that names line and value.
Refusal ValueRefusal(const char *name, int line, const char *label, const char *value, const char *reason)
{
    const QString labelText = QString::fromLatin1(label);
    const QString valueText = QString::fromLatin1(value);
    return {name,
            [=](QStringList &l) { l[line - 1] = QStringLiteral(R"("%1";%2;0;)").arg(labelText, valueText); },
            TMessageType::MtError,
            QStringLiteral("De waarde '%1' op regel %2 (%3) %4. Importeren is mislukt.")
                .arg(valueText, QString::number(line), labelText, QString::fromLatin1(reason))};
}

// A line one character beyond what the import reads.
QString OverlongLine()
{
    return QString(kMaxImportLineLength + 1, QLatin1Char('x'));
}

// Adds the parameter to the existing fixture through WithParamInterface; TestWithParam would bring
// in a second ::testing::Test.
class NPR5129Refusal : public NPR5129Form, public ::testing::WithParamInterface<Refusal> {};

// An import is all or nothing: a fault in a late line must undo or hold back what earlier lines
// gave. The case of an unknown compliance has it in the very last line.
TEST_P(NPR5129Refusal, ChangesNothing)
{
    const Refusal &c = GetParam();
    QStringList lines = Export5129();
    c.change(lines);
    const ExportFile file(lines);
    // The node's saved bytes, compared at the end, also catch changes in values that the test does
    // not look at one by one.
    const QByteArray before = WriteNodeBytes(Node);
    Import(file.Path(), true);
    ExpectOneMessage(Dialogs, c.type, c.message);
    EXPECT_EQ(Form.GetPost(n5129PresToel), 40000);
    EXPECT_EQ(Form.GetPost(n5129Verw), 15000);
    EXPECT_DOUBLE_EQ(Form.GetAverlies(), 99.5);
    EXPECT_EQ(LabelText(Form, "lblEpcEisCaption"), "0,80");
    // On a refusal this form does not tell the node at all; the NPR 2917 form does.
    EXPECT_EQ(DataChanged(), 0);
    EXPECT_EQ(WriteNodeBytes(Node), before);
}

// Faults up to the header give kNoHeader, later ones kStructure. Cutting at 16 lines keeps the
// posts and the empty line but loses the loss area; cutting at 20 loses the EPC. A post of two
// fields needs no more than its share removed, since the semicolon at the end adds no field.
// 2147483647 fits in 32 bits and is still refused, as the edits stop at 999999999. 99999999999
// does not fit, and is reported as out of range, not as no whole number.
INSTANTIATE_TEST_SUITE_P(
    Cases, NPR5129Refusal,
    ::testing::Values(
        Refusal{"HeaderWithoutItsLastSemicolon", [](QStringList &l) { l[2].chop(1); },
                TMessageType::MtMessage, kNoHeader},
        Refusal{"TooShortForAHeader", [](QStringList &l) { l = l.mid(0, 2); }, TMessageType::MtMessage,
                kNoHeader},
        Refusal{"WrongPostLabel", [](QStringList &l) { l[5] = QStringLiteral(R"("Qprim;tapw";9000;0,2;)"); },
                TMessageType::MtError, kStructure},
        Refusal{"PostWithTwoFields", [](QStringList &l) { l[3] = QStringLiteral(R"("Qprim;verw";20000;)"); },
                TMessageType::MtError, kStructure},
        Refusal{"EndsAfterThePosts", [](QStringList &l) { l = l.mid(0, 16); }, TMessageType::MtError,
                kStructure},
        Refusal{"WrongLossAreaLabel", [](QStringList &l) { l[16] = QStringLiteral(R"("Ag;verl";1)"); },
                TMessageType::MtError, kStructure},
        Refusal{"RequirementWithThreeFields", [](QStringList &l) { l[19] += QStringLiteral(";x"); },
                TMessageType::MtError, kStructure},
        Refusal{"EndsAfterTheRequirement", [](QStringList &l) { l = l.mid(0, 20); }, TMessageType::MtError,
                kStructure},
        Refusal{"UnknownCompliance", [](QStringList &l) { l[21] = QStringLiteral("EPC onbekend"); },
                TMessageType::MtError, kStructure},
        Refusal{"OverlongTitle", [](QStringList &l) { l[0] = OverlongLine(); }, TMessageType::MtMessage,
                kNoHeader},
        Refusal{"OverlongPost", [](QStringList &l) { l[5] = OverlongLine(); }, TMessageType::MtError,
                kStructure},
        // A value the form could not hold refuses the whole export, naming the line and the value.
        ValueRefusal("PostWithDecimals", 5, "Qprim;hulp;verw", "25000.5", kNotWhole),
        ValueRefusal("PostWithADecimalComma", 4, "Qprim;verw", "20000,5", kNotWhole),
        ValueRefusal("PostThatIsNoNumber", 10, "Qprim;koel", "n.v.t.", kNotWhole),
        ValueRefusal("PermittedUseWithDecimals", 15, "Qpres;toel", "45000.4", kNotWhole),
        ValueRefusal("PostAboveTheEdits", 6, "Qprim;tap", "2147483647", kOutsideMJ),
        ValueRefusal("PostBelowTheEdits", 12, "Qprim;pv", "-1000000000", kOutsideMJ),
        ValueRefusal("PostBeyondThirtyTwoBits", 4, "Qprim;verw", "99999999999", kOutsideMJ),
        ValueRefusal("LossAreaAboveTheEdit", 17, "Ag;verlies [m2]", "1e11", kOutsideAverlies),
        ValueRefusal("NegativeLossArea", 17, "Ag;verlies [m2]", "-0,5", kOutsideAverlies),
        ValueRefusal("LossAreaThatIsNoNumber", 17, "Ag;verlies [m2]", "1.234,5", "is geen getal")),
    [](const auto &info) { return std::string(info.param.name); });

// The person may choose a file that is gone by the time it is read. That gives the same message as
// a wrong header and no error of its own.
TEST_F(NPR5129Form, AFileThatCannotBeReadIsNoExport)
{
    QTemporaryDir dir;
    Import(dir.filePath(QStringLiteral("weg.csv")), true);
    ExpectOneMessage(Dialogs, TMessageType::MtMessage, kNoHeader);
    EXPECT_EQ(DataChanged(), 0);
}

// The FIFO holds a complete, valid export, so a form that did read it would show 20000 and no
// message.
TEST_F(NPR5129Form, AFifoIsNoExportAndTheFormGoesOn)
{
    const TFilledFifo fifo(Export5129().join(QLatin1Char('\n')).toLatin1() + '\n');
    Import(fifo.Path(), true);
    ExpectOneMessage(Dialogs, TMessageType::MtMessage, kNoHeader);
    EXPECT_EQ(Form.GetPost(n5129Verw), 15000);
    EXPECT_EQ(DataChanged(), 0);

    // A refused import must leave the form usable: the next good file is taken as usual.
    const ExportFile file(Export5129());
    Import(file.Path());
    EXPECT_EQ(Form.GetPost(n5129Verw), 20000);
    EXPECT_EQ(DataChanged(), 1);
}

// Cancelling is no failure, so no message follows, and the node is not told either.
TEST_F(NPR5129Form, ACancelledDialogImportsNothing)
{
    Dialogs.CancelFile();
    Form.ImportButton()->click();
    EXPECT_TRUE(Dialogs.AskedMessages().isEmpty());
    EXPECT_EQ(DataChanged(), 0);
    EXPECT_EQ(Form.GetPost(n5129Verw), 15000);
}

// ---- NPR 2917 -------------------------------------------------------------------------------------------

class NPR2917Form : public ::testing::Test {
protected:
    // The same setup as for NPR 5129, with a description, since this form shows the function's
    // name. Verw stays at 0, which is what the refusal cases look for.
    NPR2917Form()
    {
        Functie.SetEPCEis(1.5);
        Functie.SetDescr(QStringLiteral("Kantoor"));
        Node.SetGebruiksFunctie(&Functie);
        Node.SetQpresToel(30000);
        Node.SetQprimVl(NPRMJPost(9000));
        Node.SetActions();
        Node.FillForm();
    }
    int DataChanged() const { return Node.Calculations; }

    // Takes lines, not a path. The file exists until the function returns, so the form has to read
    // all of it during the click; nothing can be read from it later.
    void Import(const QStringList &lines, bool message = false)
    {
        const ExportFile file(lines, QStringLiteral("kantoor.csv"));
        ClickImport(Dialogs, Form, file.Path(), message);
    }

    DutchNumbers Numbers;
    TScriptedDialogs Dialogs;
    Tfrm_EnNPR2917 Form;
    TGebruiksFunctie Functie;
    CountingNode<TEnNPR2917_UI> Node;
};

using F2917 = Tfrm_EnNPR2917;

// With 9000 of 30000 the share is 0.3 and the EPC 0.3 × 1.5 = 0.45.
TEST_F(NPR2917Form, FillingShowsTheFunctionAndItsRequirement)
{
    EXPECT_EQ(Form.GetPost(F2917::pPresToel), 30000);
    EXPECT_EQ(Form.GetPost(F2917::pVl), 9000);
    EXPECT_EQ(Form.GetPost(F2917::pPresTot), 9000);
    EXPECT_DOUBLE_EQ(Form.RatioEdit(F2917::pVl)->GetValue(), 0.3);
    EXPECT_EQ(LabelText(Form, "lblGebrFuncCaption"), "Kantoor");
    EXPECT_EQ(LabelText(Form, "lblEpcEisCaption"), "1,50");
    EXPECT_EQ(LabelText(Form, "lblEPCCaption"), "0,45");
    EXPECT_EQ(LabelText(Form, "lblEpcVoldoetString"),
              "EPC voldoet aan, EPC-eisen Bouwbesluit 1 januari 2009");
    // The loss area and the choice of carrier do not exist on this form, while the pump post does.
    // The shared base must cope with controls that are not there.
    EXPECT_EQ(Form.findChild<QWidget *>(QStringLiteral("edtAverlies")), nullptr);
    EXPECT_EQ(Form.findChild<QWidget *>(QStringLiteral("rzRgbHulpVerw")), nullptr);
    EXPECT_NE(Form.findChild<QWidget *>(QStringLiteral("edtQprimpompQtoel")), nullptr);
}

// 9000 + 6000 = 15000, and 15000 / 30000 × 1.5 = 0.75.
TEST_F(NPR2917Form, LeavingAPostReadsTheFormBackAndRefillsIt)
{
    FormInput::Type(Form.PostEdit(F2917::pPomp), QStringLiteral("6000"));
    FormInput::Leave(Form.PostEdit(F2917::pPomp));
    EXPECT_EQ(DataChanged(), 1);
    EXPECT_DOUBLE_EQ(Node.GetQprimPomp()[0], 6000);
    EXPECT_EQ(Form.GetPost(F2917::pPresTot), 15000);
    EXPECT_EQ(LabelText(Form, "lblEPCCaption"), "0,75");
}

// The requirement of 1.5 in different spellings, as an export may write it.
struct RequirementCase {
    const char *name;
    const char *eis;
};

class NPR2917Requirement : public NPR2917Form, public ::testing::WithParamInterface<RequirementCase> {};

// The requirement is compared as a number, whatever its decimal sign or number of decimals. If the
// texts were compared, "1.5" would not match the "1,50" on the form.
TEST_P(NPR2917Requirement, AnExportOfTheSameRequirementIsImported)
{
    QStringList lines = Export2917();
    lines[17] = QStringLiteral(R"("EPC-eis [-]";%1)").arg(QString::fromLatin1(GetParam().eis));
    Import(lines);
    EXPECT_TRUE(Dialogs.AskedMessages().isEmpty());
    EXPECT_EQ(Dialogs.AskedFiles()[0].Filter, "*.csv (EPU-export bestand)|*.csv");

    EXPECT_EQ(Form.GetPost(F2917::pPresToel), 50000);
    EXPECT_EQ(Form.GetPost(F2917::pVerw), 20000);
    EXPECT_EQ(Form.GetPost(F2917::pPomp), 1000);
    EXPECT_EQ(Form.GetPost(F2917::pPv), -400);
    EXPECT_EQ(Form.GetPost(F2917::pPresTot), 47100);
    EXPECT_EQ(Form.RatioEdit(F2917::pVl)->text(), "0,28");
    // The file's name for the function replaces the "Kantoor" that came from the node; the blank
    // in front is the form's.
    EXPECT_EQ(LabelText(Form, "lblGebrFuncCaption"), " Kantoorfunctie");
    EXPECT_EQ(LabelText(Form, "lblEpcEisCaption"), QStringLiteral(" ") + QString::fromLatin1(GetParam().eis));
    EXPECT_EQ(LabelText(Form, "lblEPCCaption"), " 1,41");
    EXPECT_EQ(LabelText(Form, "lblEpcVoldoetString"), "EPC voldoet aan EPC-eis");

    EXPECT_EQ(DataChanged(), 1);
    EXPECT_EQ(Node.GetQpresToel(), 50000);
    EXPECT_DOUBLE_EQ(Node.GetQprimKoel()[0], 6000);
    EXPECT_DOUBLE_EQ(Node.GetQprimCompWk()[0], 0);
    EXPECT_DOUBLE_EQ(Node.GetQpresTot()[0], 47100);
    // 47100 / 50000 × 1.5 = 1.413 becomes 1.41 here, while the NPR 5129 node rounds up: there
    // 0.6151 becomes 0.62.
    EXPECT_DOUBLE_EQ(Node.GetEpc(), 1.41);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPR2917Requirement,
                         ::testing::Values(RequirementCase{"Comma", "1,50"}, RequirementCase{"Point", "1.50"},
                                           RequirementCase{"Short", "1.5"}),
                         [](const auto &info) { return std::string(info.param.name); });

class NPR2917Refusal : public NPR2917Form, public ::testing::WithParamInterface<Refusal> {};

// Does the same as the NPR 5129 test of this name, with one difference in the number of
// calculations, explained below.
TEST_P(NPR2917Refusal, ChangesNothing)
{
    const Refusal &c = GetParam();
    QStringList lines = Export2917();
    c.change(lines);
    const QByteArray before = WriteNodeBytes(Node);
    Import(lines, true);
    ExpectOneMessage(Dialogs, c.type, c.message);
    EXPECT_EQ(Form.GetPost(F2917::pPresToel), 30000);
    EXPECT_EQ(Form.GetPost(F2917::pVerw), 0);
    EXPECT_EQ(LabelText(Form, "lblEpcEisCaption"), "1,50");
    EXPECT_EQ(LabelText(Form, "lblGebrFuncCaption"), "Kantoor");
    // The button tells the node after every import; the node reads the unchanged form.
    EXPECT_EQ(DataChanged(), 1);
    EXPECT_EQ(WriteNodeBytes(Node), before);
}

// The residential part must be exactly 0: 12 makes it a combined building, 0.5 is already refused
// as no whole number. A requirement of 1.4 is a valid number that does not match, hence a warning;
// "abc" is no number and gives the message of the conversion itself, without the usual ending
// about the import. Without a value the line has one field, which is a fault of structure.
INSTANTIATE_TEST_SUITE_P(
    Cases, NPR2917Refusal,
    ::testing::Values(
        Refusal{"HeaderWithoutItsLastSemicolon", [](QStringList &l) { l[2].chop(1); },
                TMessageType::MtMessage, kNoHeader},
        Refusal{"ResidentialPart", [](QStringList &l) { l[12] = QStringLiteral(R"("Qpres;woon";12;0;)"); },
                TMessageType::MtError, kCombination},
        Refusal{"WrongPostLabel", [](QStringList &l) { l[6] = QStringLiteral(R"("Qprim;pompen";1000;0;)"); },
                TMessageType::MtError, kStructure},
        Refusal{"AnotherKindOfBuilding",
                [](QStringList &l) { l[16] = QStringLiteral(R"("Woonfunctie";"x")"); }, TMessageType::MtError,
                kCombination},
        Refusal{"RequirementWithoutValue", [](QStringList &l) { l[17] = QStringLiteral(R"("EPC-eis [-]")"); },
                TMessageType::MtError, kStructure},
        Refusal{"EndsAfterTheFunction", [](QStringList &l) { l = l.mid(0, 17); }, TMessageType::MtError,
                kStructure},
        Refusal{"UnknownCompliance", [](QStringList &l) { l[19] = QStringLiteral("EPC misschien"); },
                TMessageType::MtError, kStructure},
        Refusal{"AnotherRequirement", [](QStringList &l) { l[17] = QStringLiteral(R"("EPC-eis [-]";1.4)"); },
                TMessageType::MtWarning, kWrongEis},
        Refusal{"RequirementThatIsNoNumber",
                [](QStringList &l) { l[17] = QStringLiteral(R"("EPC-eis [-]";abc)"); }, TMessageType::MtError,
                QStringLiteral("'abc' is geen geldig getal")},
        ValueRefusal("PostWithDecimals", 7, "Qprim;pomp", "1000.5", kNotWhole),
        // A residential part with decimals is no residential part of 0.
        ValueRefusal("ResidentialPartWithDecimals", 13, "Qpres;woon", "0.5", kNotWhole),
        ValueRefusal("PostAboveTheEdits", 15, "Qpres;toel", "2147483647", kOutsideMJ),
        Refusal{"OverlongFunction", [](QStringList &l) { l[16] = OverlongLine(); }, TMessageType::MtError,
                kStructure}),
    [](const auto &info) { return std::string(info.param.name); });

// The export in the FIFO is valid, as in the NPR 5129 test. After the refusal, Verw must still be
// 0 and a real file must go in.
TEST_F(NPR2917Form, AFifoIsNoExportAndTheFormGoesOn)
{
    const TFilledFifo fifo(Export2917().join(QLatin1Char('\n')).toLatin1() + '\n');
    ClickImport(Dialogs, Form, fifo.Path(), true);
    ExpectOneMessage(Dialogs, TMessageType::MtMessage, kNoHeader);
    EXPECT_EQ(Form.GetPost(F2917::pVerw), 0);

    Import(Export2917());
    EXPECT_EQ(Form.GetPost(F2917::pVerw), 20000);
    EXPECT_EQ(Node.GetQpresToel(), 50000);
}

// 1.1 has no exact binary form and is shown as "1,10", while the file says "1.1". The import must
// find them equal all the same.
TEST_F(NPR2917Form, ARequirementOfOnePointOneShowsTwoDecimalsAndMatches)
{
    Functie.SetEPCEis(1.1);
    // The function changed after the fixture filled the form, so the form has to be filled again
    // to show it.
    Node.FillForm();
    EXPECT_EQ(LabelText(Form, "lblEpcEisCaption"), "1,10");
    QStringList lines = Export2917();
    lines[17] = QStringLiteral(R"("EPC-eis [-]";1.1)");
    Import(lines);
    EXPECT_TRUE(Dialogs.AskedMessages().isEmpty());
    EXPECT_EQ(Form.GetPost(F2917::pPresTot), 47100);
}

// As in NPR 5129 the last line may be missing, but here the label joins both fields of the EPC
// line: "EPC [-]" and "1,41".
TEST_F(NPR2917Form, AnExportEndingAfterTheEpcShowsItsFirstTwoFields)
{
    QStringList lines = Export2917();
    lines.removeLast();
    Import(lines);
    EXPECT_TRUE(Dialogs.AskedMessages().isEmpty());
    EXPECT_EQ(LabelText(Form, "lblEpcVoldoetString"), "EPC [-] 1,41");

    Dialogs.CancelFile();
    Form.ImportButton()->click();
    // The name comes from the file of the first import, with this form's own extension, EPU.
    EXPECT_EQ(Dialogs.AskedFiles()[1].FileName, "kantoor.EPU");
}

// ---- Number entries -------------------------------------------------------------------------------------

// What the person typed into an MJ edit of either form, and the reason the edit gives for refusing it.
struct EntryCase {
    const char *name;
    // The object name of the edit. The cases run on both forms, so it has to exist on each of
    // them.
    const char *field;
    const char *typed;
    const char *message;
};

// Shared by both suites below. Decimals, letters and a number beyond 32 bits get the same reason,
// as none of them is an integer to the edit. Only a text that is an integer is held against the
// bounds, so 1000000000 is told the maximum of 999999999.
const auto kEntries = ::testing::Values(
    EntryCase{"Decimals", "edtQprimVerwMJ", "12.5", "'12.5' is geen geldig geheel getal"},
    EntryCase{"DecimalComma", "edtQprimVlMJ", "12,5", "'12,5' is geen geldig geheel getal"},
    EntryCase{"Letters", "edtQprimTapMJ", "abc", "'abc' is geen geldig geheel getal"},
    EntryCase{"BeyondThirtyTwoBits", "edtQpresToelMJ", "123456789012",
              "'123456789012' is geen geldig geheel getal"},
    EntryCase{"AboveTheBound", "edtQprimVlMJ", "1000000000", "Maximale waarde is 999999999"},
    EntryCase{"BelowTheBound", "edtQpresToelMJ", "-1000000000", "Minimale waarde is -999999999"});

// Typed and left, the entry stays as typed in a red field with its reason, and the node keeps its values;
// corrected, it is taken and the total follows.
template <class Node> void ExpectEntryRefusedVisibly(Tfrm_EnNPR &form, Node &node, const EntryCase &c)
{
    // Looked up by name, so the helper works on the shared base class of both forms.
    auto *edit = FormInput::Control<TTolvernIntegerEdit>(form, c.field);
    ASSERT_NE(edit, nullptr);
    // Taken before the typing: leaving the edit with a wrong entry must bring nothing of it into
    // the node.
    const QByteArray before = WriteNodeBytes(node);
    FormInput::Type(edit, QString::fromLatin1(c.typed));
    FormInput::Leave(edit);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed)) << "the typed text stays for correction";
    EXPECT_EQ(edit->GetErrorstring(), QString::fromUtf8(c.message));
    // The error shows in the palette's base colour, the background of the edit.
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), ComponentVisualizer().GetErrorColor());
    // Validate must report the wrong entry for the form as a whole, also after the edit was left.
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(WriteNodeBytes(node), before);

    // 60000 lies within the bounds and is not a value either fixture sets, so the node's bytes
    // have to change once it is taken.
    FormInput::Type(edit, QStringLiteral("60000"));
    FormInput::Leave(edit);
    EXPECT_EQ(edit->text(), "60000");
    EXPECT_TRUE(edit->GetErrorstring().isEmpty());
    EXPECT_NE(WriteNodeBytes(node), before);
}

// Runs the shared entry cases on the filled NPR 5129 form.
class NPR5129Entry : public NPR5129Form, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(NPR5129Entry, IsRefusedVisiblyAndKeptAsTyped)
{
    ExpectEntryRefusedVisibly(Form, Node, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, NPR5129Entry, kEntries,
                         [](const auto &info) { return std::string(info.param.name); });

// Runs the same cases on the NPR 2917 form, to show that its edits refuse and recover in the same
// way.
class NPR2917Entry : public NPR2917Form, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(NPR2917Entry, IsRefusedVisiblyAndKeptAsTyped)
{
    ExpectEntryRefusedVisibly(Form, Node, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, NPR2917Entry, kEntries,
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Looking at the forms -------------------------------------------------------------------------------

// Not tests: each shows a filled NPR form (run under the screenshot tool with VD_SHOW_FORMS=1 and
// --gtest_filter=NPRShow.*5129* or *2917*).
TEST(NPRShow, ShowsAFilled5129Form)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    Tfrm_EnNPR5129 form;
    TGebruiksFunctie functie;
    functie.SetEPCEis(0.8);
    TEnNPR5129_UI node(nullptr);
    node.SetGebruiksFunctie(&functie);
    // The actions are set before the form is filled, in the same order as in the fixture.
    node.SetActions();
    node.FillForm();
    // Answers the file dialog from the script, so that the form comes up filled without anyone
    // choosing a file.
    TScriptedDialogs dialogs;
    const ExportFile file(Export5129());
    dialogs.ChooseFile(file.Path());
    form.ImportButton()->click();
    // Fills the form from the node once more, so the labels show the node's own formatting instead
    // of the file's texts: with Dutch separators the requirement turns from " 0,8" into "0,80". No
    // DutchNumbers is made here, so the separators are the user's.
    node.FillForm();
    ShowUntilClosed(form, 900, 720);
}

TEST(NPRShow, ShowsAFilled2917Form)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    Tfrm_EnNPR2917 form;
    TGebruiksFunctie functie;
    functie.SetEPCEis(1.5);
    // The same word as in the export, so the function reads alike before and after the import.
    functie.SetDescr(QStringLiteral("Kantoorfunctie"));
    TEnNPR2917_UI node(nullptr);
    node.SetGebruiksFunctie(&functie);
    node.SetActions();
    node.FillForm();
    TScriptedDialogs dialogs;
    const ExportFile file(Export2917());
    dialogs.ChooseFile(file.Path());
    form.ImportButton()->click();
    // Puts the node's texts back over those of the import, as for the other form; the function
    // then loses the blank in front.
    node.FillForm();
    ShowUntilClosed(form, 900, 640);
}

} // namespace
