/*
 * Checks the number and text edits: what typing lets through, how text becomes a value, when an
 * edit is valid and how it looks. Keys and focus changes are sent straight to the widget, so most
 * tests need no visible window. An edit keeps a value set by code and reads its text again after
 * the user has changed it, with the modified flag telling the two apart. Leaving the field
 * validates it, reformats a good number, colours a bad one and may ask the shared
 * ComponentValidator to bring the focus back. That return is posted, so the event loop has to run
 * before it is finished.
 */
#include "controls/C_Edit.h"
#include "controls/ComponentValidator.h"
#include "controls/ComponentVisualizer.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

void PressKey(QWidget *widget, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Types the text as the user would, replacing what is selected.
void Type(QLineEdit *edit, const QString &text)
{
    // For digits and Latin letters the Qt key code equals the upper-case character, so one
    // conversion gives the key, while the text keeps its own case.
    for (const QChar c : text)
        PressKey(edit, c.toUpper().unicode(), QString(c));
}

// Replaces the whole content by typing.
void Retype(QLineEdit *edit, const QString &text)
{
    // With everything selected the first key replaces the old content. Typing nothing would send
    // no key at all, so an empty text needs a Backspace.
    edit->selectAll();
    if (text.isEmpty())
        PressKey(edit, Qt::Key_Backspace, QStringLiteral("\b"));
    else
        Type(edit, text);
}

void Leave(QWidget *widget)
{
    // Only the event is sent; the focus itself does not move, so this also works on a widget that
    // was never shown.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &out);
}

QColor Background(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Base);
}

QColor TextColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Text);
}

class EditFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Let a posted focus return run, so no test leaves one under way for the next.
        QCoreApplication::processEvents();
    }
};

std::unique_ptr<TTolvernDoubleEdit> PercentEdit()
{
    // The empty value -1 lies outside 0 to 100, so it cannot be mistaken for a real entry. The
    // starting value 50 is what later tests expect back when typed text does not parse.
    auto edit = std::make_unique<TTolvernDoubleEdit>();
    edit->SetNumberOfDecimals(2);
    edit->SetMinValue(0.0);
    edit->SetMaxValue(100.0);
    edit->SetEmptyValue(-1.0);
    edit->SetValue(50.0);
    return edit;
}

struct TypedRealCase {
    const char *typed;
    bool valid;
    const char *shown; // the text after leaving the field
    double value;      // Value after leaving (for valid cases)
    const char *message;
};

// WithParamInterface adds the parameter to an existing fixture, so these cases keep the TearDown
// of EditFixture.
class TypedReal : public EditFixture, public ::testing::WithParamInterface<TypedRealCase> {};

} // namespace

TEST_P(TypedReal, IsRoundedToTheShownDecimalsBeforeTheBoundsAreTested)
{
    const auto &c = GetParam();
    auto edit = PercentEdit();
    Retype(edit.get(), QString::fromUtf8(c.typed));
    Leave(edit.get());
    // 100,004 becomes 100,00 before the maximum is tested and passes; 100,01 survives the rounding
    // and fails. Good text is rewritten with two decimals, while refused text stays as typed so
    // the user can correct it.
    EXPECT_EQ(edit->IsValid(), c.valid);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(edit->GetErrorstring(), QString::fromUtf8(c.message));
    if (c.valid) {
        EXPECT_DOUBLE_EQ(edit->GetValue(), c.value);
        EXPECT_EQ(Background(edit.get()), QColor(Qt::white));
    } else {
        EXPECT_EQ(Background(edit.get()), ComponentVisualizer().GetErrorColor());
        EXPECT_EQ(edit->toolTip(), QString::fromUtf8(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedReal,
    ::testing::Values(TypedRealCase{"12,346", true, "12,35", 12.35, ""},
                      TypedRealCase{"3,5", true, "3,50", 3.5, ""},
                      TypedRealCase{"100,004", true, "100,00", 100.0, ""},
                      TypedRealCase{"99,996", true, "100,00", 100.0, ""},
                      TypedRealCase{"0", true, "0,00", 0.0, ""},
                      TypedRealCase{"100,01", false, "100,01", 0, "Maximale waarde is 100,00"},
                      TypedRealCase{"-0,01", false, "-0,01", 0, "Minimale waarde is 0,00"},
                      TypedRealCase{"-", false, "-", 0, "'-' is geen geldig getal"},
                      // another convention's separator is no number here: never read as 1205
                      TypedRealCase{"12.5", false, "12.5", 0, "'12.5' is geen geldig getal"},
                      TypedRealCase{"1.2.5", false, "1.2.5", 0, "'1.2.5' is geen geldig getal"}));

TEST_F(EditFixture, TheKeyFilterDropsCharactersThatMakeNoNumberButNeverASeparator)
{
    TTolvernIntegerEdit integer;
    integer.SetMinValue(-1000);
    integer.SetMaxValue(1000);
    Retype(&integer, QStringLiteral("1a2 3"));
    EXPECT_EQ(integer.text(), QStringLiteral("123"));
    // A dropped full stop would make 12.3 read as 123: it stays, and the field refuses the text.
    Retype(&integer, QStringLiteral("12.3"));
    EXPECT_EQ(integer.text(), QStringLiteral("12.3"));
    EXPECT_FALSE(integer.IsValid());
    EXPECT_EQ(integer.GetErrorstring(), QStringLiteral("'12.3' is geen geldig geheel getal"));
    Retype(&integer, QStringLiteral("-"));
    EXPECT_EQ(integer.text(), QStringLiteral("-"));

    auto real = PercentEdit();
    Retype(real.get(), QStringLiteral("1,2,3x4"));
    EXPECT_EQ(real->text(), QStringLiteral("1,2,34"));
    EXPECT_TRUE(real->isModified());
    EXPECT_FALSE(real->IsValid());
    EXPECT_EQ(real->GetErrorstring(), QStringLiteral("'1,2,34' is geen geldig getal"));
    // Text that does not parse leaves the last good value in place, here the 50 from PercentEdit.
    EXPECT_DOUBLE_EQ(real->GetValue(), 50.0);

    // Pasted text is not filtered; validation catches it.
    real->setText(QStringLiteral("12a"));
    // setText clears the modified flag, so it is set by hand to make the text count as the user's.
    real->setModified(true);
    EXPECT_FALSE(real->IsValid());
    EXPECT_EQ(real->GetErrorstring(), QStringLiteral("'12a' is geen geldig getal"));
}

TEST_F(EditFixture, TheKeypadDecimalKeyTypesTheUsersSeparator)
{
    auto edit = PercentEdit();
    Retype(edit.get(), QStringLiteral("7"));
    // The keypad modifier is what tells this key from the main keyboard's full stop; it is typed
    // as a comma.
    PressKey(edit.get(), Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier);
    Type(edit.get(), QStringLiteral("5"));
    EXPECT_EQ(edit->text(), QStringLiteral("7,5"));
    // The full stop of the main keyboard is no decimal separator here: it is typed as it is, and the
    // field says that the text is no number.
    PressKey(edit.get(), Qt::Key_Period, QStringLiteral("."));
    EXPECT_EQ(edit->text(), QStringLiteral("7,5."));
    EXPECT_FALSE(edit->IsValid());
    EXPECT_EQ(edit->GetErrorstring(), QStringLiteral("'7,5.' is geen geldig getal"));
}

TEST_F(EditFixture, EmptyValueShowsTheEmptyText)
{
    TTolvernIntegerEdit integer;
    integer.SetMinValue(0);
    integer.SetMaxValue(10);
    // Outside 0 to 10 on purpose. Both the dash and an empty text come back as this -1, and both
    // pass although -1 is below the minimum.
    integer.SetEmptyValue(-1);
    integer.SetEmptyString(QStringLiteral("-"));
    integer.SetValue(-1);
    EXPECT_EQ(integer.text(), QStringLiteral("-"));
    integer.SetValue(4);
    EXPECT_EQ(integer.text(), QStringLiteral("4"));

    Retype(&integer, QStringLiteral("-")); // a lone dash is accepted while typing
    EXPECT_EQ(integer.text(), QStringLiteral("-"));
    EXPECT_TRUE(integer.IsValid());
    EXPECT_EQ(integer.GetValue(), -1);

    integer.SetValue(4);
    Retype(&integer, QString());
    EXPECT_EQ(integer.text(), QString());
    EXPECT_TRUE(integer.IsValid());
    EXPECT_EQ(integer.GetValue(), -1);

    // A real edit has no such leniency: an empty text is no number.
    auto real = PercentEdit();
    real->SetEmptyString(QStringLiteral("-"));
    Retype(real.get(), QString());
    EXPECT_FALSE(real->IsValid());
    EXPECT_EQ(real->GetErrorstring(), QStringLiteral("Vul een getal in."));
}

TEST_F(EditFixture, IntegerBoundsGiveTheirMessages)
{
    TTolvernIntegerEdit edit;
    edit.SetMinValue(1);
    edit.SetMaxValue(12);
    edit.SetEmptyValue(-1); // the default empty value 0 would pass as "nothing filled in"
    edit.SetValue(5);
    const struct {
        const char *typed;
        bool valid;
        const char *message;
    } cases[] = {{"12", true, ""},
                 {"13", false, "Maximale waarde is 12"},
                 {"0", false, "Minimale waarde is 1"},
                 {"-", false, "'-' is geen geldig geheel getal"}};
    // The same edit is used throughout, so each round also shows that the previous message has
    // gone. The dash fails here, unlike in the test above, because no empty text was set.
    for (const auto &c : cases) {
        Retype(&edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit.IsValid(), c.valid) << c.typed;
        EXPECT_EQ(edit.GetErrorstring(), QString::fromUtf8(c.message)) << c.typed;
    }
    // Reads what the last round left behind, so the dash must stay the last case.
    EXPECT_NE(edit.GetErrorCode(), 0); // the lone dash failed to parse
}

TEST_F(EditFixture, AValueOutsideTheBoundsIsShownAndMarkedNeverLeavingTheOldOne)
{
    // One form serves many nodes: the next node's value must never be hidden behind the previous one's.
    TTolvernIntegerEdit integer;
    integer.SetMaxValue(100);
    integer.SetValue(50);
    // The setter stores and shows the value even above the maximum; the bound decides the validity
    // and the colour, not whether the value is taken.
    integer.SetValue(500);
    EXPECT_EQ(integer.text(), QStringLiteral("500"));
    EXPECT_EQ(integer.GetValue(), 500);
    EXPECT_FALSE(integer.IsValid());
    EXPECT_EQ(integer.GetErrorstring(), QStringLiteral("Maximale waarde is 100"));
    EXPECT_EQ(Background(&integer), ComponentVisualizer().GetErrorColor());
    integer.SetValue(60);
    EXPECT_EQ(integer.text(), QStringLiteral("60"));
    EXPECT_TRUE(integer.IsValid());
    EXPECT_NE(Background(&integer), ComponentVisualizer().GetErrorColor());

    auto real = PercentEdit();
    real->SetValue(250.5);
    EXPECT_EQ(real->text(), QStringLiteral("250,50"));
    EXPECT_FALSE(real->IsValid());
    EXPECT_EQ(real->GetErrorstring(), QStringLiteral("Maximale waarde is 100,00"));
}

TEST_F(EditFixture, AProgrammaticValueReplacesTextThatDidNotParse)
{
    auto edit = PercentEdit();
    Retype(edit.get(), QStringLiteral("-"));
    EXPECT_FALSE(edit->IsValid()); // the previous node's form left a parse error behind
    // Setting a value must also clear the parse error, or the edit would go on refusing a
    // perfectly good 42.
    edit->SetValue(42.0);
    EXPECT_EQ(edit->text(), QStringLiteral("42,00"));
    EXPECT_TRUE(edit->IsValid());
    EXPECT_DOUBLE_EQ(edit->GetValue(), 42.0);
}

TEST_F(EditFixture, AProgrammaticValueStandsUntilTheUserTypes)
{
    auto edit = PercentEdit();
    edit->SetValue(12.5);
    // setText leaves the modified flag off, so GetValue answers with the stored 12.5 and does not
    // look at the text. The typing below sets the flag, and then 99 is read from the text.
    edit->setText(QStringLiteral("99")); // code, not the user
    EXPECT_DOUBLE_EQ(edit->GetValue(), 12.5);
    Retype(edit.get(), QStringLiteral("99"));
    EXPECT_DOUBLE_EQ(edit->GetValue(), 99.0);

    // The edit's own text setter takes the number and never counts as a user change.
    TTolvernIntegerEdit integer;
    integer.SetMaxValue(100);
    integer.SetText(QStringLiteral("0042"));
    EXPECT_EQ(integer.text(), QStringLiteral("42"));
    EXPECT_EQ(integer.GetValue(), 42);
    EXPECT_FALSE(integer.isModified());
}

TEST_F(EditFixture, AReadOnlyEditIsValidAndKeepsItsValue)
{
    auto edit = PercentEdit();
    edit->SetValue(20.0);
    edit->SetReadOnly(true);
    edit->setText(QStringLiteral("nonsense"));
    // Even with the flag set, a read-only edit does not parse its text: it stays valid and answers
    // with the stored 20.
    edit->setModified(true);
    EXPECT_TRUE(edit->IsValid());
    EXPECT_DOUBLE_EQ(edit->GetValue(), 20.0);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus); // out of the tab order
    EXPECT_EQ(Background(edit.get()), ComponentVisualizer().GetReadOnlyColor());
    EXPECT_EQ(TextColour(edit.get()), ComponentVisualizer().GetReadOnlyFontColor());

    edit->SetReadOnly(false);
    EXPECT_EQ(Background(edit.get()), QColor(Qt::white));
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
}

TEST_F(EditFixture, MultiEditShowsTheDifferenceColours)
{
    const TComponentVisualizer &scheme = ComponentVisualizer();
    TTolvernIntegerEdit edit;
    edit.SetMaxValue(10);
    edit.SetValue(3);
    // An equal second value is enough for the difference colours; GetDifferentValues turns true
    // when a value really differs.
    edit.AddMultiEditValue(3);
    EXPECT_FALSE(edit.GetDifferentValues());
    EXPECT_EQ(Background(&edit), scheme.GetDifferenceColor());
    EXPECT_EQ(TextColour(&edit), scheme.GetDifferenceFontColor());

    edit.AddMultiEditValue(4); // differing values are hidden: text as coloured as the background
    EXPECT_TRUE(edit.GetDifferentValues());
    EXPECT_EQ(TextColour(&edit), scheme.GetDifferenceColor());

    // Read-only colours win over the difference colours, but the differing value stays hidden:
    // text and background are again the same colour.
    edit.SetReadOnly(true);
    EXPECT_EQ(Background(&edit), scheme.GetReadOnlyColor());
    EXPECT_EQ(TextColour(&edit), scheme.GetReadOnlyColor());

    TtolvernStringEdit text;
    text.SetValue(QStringLiteral("Gevel"));
    text.AddMultiEditValue(QStringLiteral("gevel")); // case counts
    EXPECT_TRUE(text.GetDifferentValues());
    // Enter accepts the shown value for all objects.
    PressKey(&text, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(text.GetDifferentValues());
    EXPECT_TRUE(text.isModified());
}

TEST_F(EditFixture, ARequiredTextMustBeFilled)
{
    TtolvernStringEdit edit;
    EXPECT_TRUE(edit.IsValid());
    edit.SetMustBeFilled(true);
    EXPECT_FALSE(edit.IsValid());
    EXPECT_EQ(edit.GetErrorstring(), QStringLiteral("Invalid value"));
    EXPECT_FALSE(edit.IsValid(QString()));
    edit.SetValue(QStringLiteral("Dak"));
    EXPECT_TRUE(edit.IsValid());
}

TEST_F(EditFixture, TextChecksWithoutTouchingTheEdit)
{
    auto edit = PercentEdit();
    edit->SetEmptyString(QStringLiteral("-"));
    // The first three stand for "nothing filled in": the empty text, no text and the empty value
    // itself. The tiny excess over 100 passes, while 100,01 below does not.
    for (const char *valid : {"-", "", "-1", "0", "100,00000000001", "55,5"})
        EXPECT_TRUE(edit->IsValid(QString::fromUtf8(valid))) << valid;
    for (const char *invalid : {"100,01", "-0,5", "x", "1.5"})
        EXPECT_FALSE(edit->IsValid(QString::fromUtf8(invalid))) << invalid;
    EXPECT_EQ(edit->DoubleToString(12.345), QStringLiteral("12,35"));
    EXPECT_EQ(edit->DoubleToString(-1.0), QStringLiteral("-"));
    // A number outside the bounds is shown as the empty text. The way back is not symmetrical: the
    // dash gives -1, but text that is no number gives 0.
    EXPECT_EQ(edit->DoubleToString(150.0), QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(edit->StringToDouble(QStringLiteral("-")), -1.0);
    EXPECT_DOUBLE_EQ(edit->StringToDouble(QStringLiteral("x")), 0.0);
}

TEST_F(EditFixture, ChangesAreReportedExceptTheUndo)
{
    TtolvernStringEdit edit;
    int changes = 0;
    edit.OnChange = [&changes] { ++changes; };
    Type(&edit, QStringLiteral("ab"));
    EXPECT_EQ(changes, 2);
    // The two letters were typed in one go and form one undo step, so a single Ctrl+Z removes
    // both, without a report. A value set by code is reported.
    PressKey(&edit, Qt::Key_Z, QString(QChar(26)), Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QString());
    EXPECT_EQ(changes, 2);
    edit.SetValue(QStringLiteral("c"));
    EXPECT_EQ(changes, 3);
}

TEST_F(EditFixture, LeavingAnInvalidEditAsksForTheFocusBackButNotInAGrid)
{
    auto edit = PercentEdit();
    Retype(edit.get(), QStringLiteral("200"));
    Leave(edit.get());
    // The return is requested on leaving but carried out by the event loop, so it is pending here
    // and done after processEvents.
    EXPECT_TRUE(ComponentValidator().FocusReturnPending());
    QCoreApplication::processEvents();
    EXPECT_FALSE(ComponentValidator().FocusReturnPending());

    QTableWidget grid(2, 2);
    // Sits on the grid's viewport, as a cell editor does. It still gets the error colour, but no
    // return of the focus is asked for.
    auto *cellEditor = new TTolvernDoubleEdit(grid.viewport());
    cellEditor->SetMaxValue(1.0);
    Retype(cellEditor, QStringLiteral("5"));
    Leave(cellEditor);
    EXPECT_EQ(Background(cellEditor), ComponentVisualizer().GetErrorColor());
    EXPECT_FALSE(ComponentValidator().FocusReturnPending());
}

TEST_F(EditFixture, TwoInvalidEditsDoNotPullTheFocusToAndFro)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *first = new TTolvernIntegerEdit(&form);
    auto *second = new TTolvernIntegerEdit(&form);
    layout->addWidget(first);
    layout->addWidget(second);
    for (auto *edit : {first, second}) {
        edit->SetMaxValue(10);
        edit->SetValue(1);
    }
    form.show();
    form.activateWindow();
    QCoreApplication::processEvents();
    Retype(second, QStringLiteral("99"));
    first->setFocus();
    Retype(first, QStringLiteral("99"));

    // First loses the focus while invalid and asks for it back. Carrying that out takes the focus
    // from second, which is invalid too and must not ask in turn, or the two would keep swapping.
    // The focus ends on first.
    second->setFocus(Qt::MouseFocusReason); // the user clicks the other invalid field
    // Several rounds, since each return is posted anew and a swap to and fro would need more than
    // one pass to show.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    EXPECT_FALSE(ComponentValidator().FocusReturnPending());
    EXPECT_EQ(form.focusWidget(), first);
    EXPECT_EQ(Background(first), ComponentVisualizer().GetErrorColor());
}

TEST(StringEdit, ALongValueSetByTheProgramShowsFromItsStart)
{
    TtolvernStringEdit edit;
    // Far too narrow for the text below, so the cursor position decides which part is visible; at
    // 0 it is the beginning.
    edit.resize(80, edit.sizeHint().height());
    edit.SetValue(QStringLiteral("Kalkzandsteen lijmblokken 100 mm, dragend, met dunbedmortel"));
    EXPECT_EQ(edit.cursorPosition(), 0);
}
