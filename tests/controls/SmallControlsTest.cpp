/*
 * Checks how the combo box, memo and group box look and behave when they are read-only, and how a
 * combo box handles keys. Expected read-only colours are asked from ComponentVisualizer() instead
 * of being written out, so these tests follow the scheme; only the difference and error colours
 * are fixed, in the scheme's own test. Controls are never shown: state is read from palettes and
 * focus policies, and key events are sent straight to the widget.
 */
#include "controls/C_Combo.h"
#include "controls/C_Memo.h"
#include "controls/C_Panel.h"
#include "controls/ComponentVisualizer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// The combo paints its background with the Button role, unlike the memo, which uses Base. Disabled
// is the default group because a read-only combo is also a disabled one.
QColor ComboBackground(const QWidget *combo, QPalette::ColorGroup group = QPalette::Disabled)
{
    return combo->palette().color(group, QPalette::Button);
}

} // namespace

TEST(ColourScheme, StartsFromTheSystemColours)
{
    EXPECT_EQ(GetDefaultPanelColor(), QApplication::palette().color(QPalette::Button));
    const TComponentVisualizer scheme;
    EXPECT_EQ(scheme.GetReadOnlyColor(), GetDefaultPanelColor());
    EXPECT_EQ(scheme.GetDifferenceColor(), QColor(0, 255, 255));
    EXPECT_EQ(scheme.GetErrorColor(), QColor(255, 0, 0));
}

TEST(ComboBox, ADisabledComboIsReadOnlyAfterLoadingAndOutOfTheTabOrder)
{
    TtolvernComboBox combo;
    combo.addItems({QStringLiteral("Noord-Holland"), QStringLiteral("Utrecht")});
    // Taken before anything changes, so the end of the test can prove that leaving read-only
    // restores the original colour.
    const QColor normal = ComboBackground(&combo, QPalette::Active);
    // Disabling comes before Loaded, so that the state the combo has on loading is what turns into
    // read-only.
    combo.setEnabled(false);
    combo.Loaded();
    EXPECT_TRUE(combo.GetReadOnly());
    EXPECT_EQ(combo.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(ComboBackground(&combo), ComponentVisualizer().GetReadOnlyColor());
    EXPECT_EQ(combo.palette().color(QPalette::Disabled, QPalette::ButtonText),
              ComponentVisualizer().GetReadOnlyFontColor());

    // Leaving read-only also enables the combo again, although it was disabled through setEnabled.
    combo.SetReadOnly(false);
    EXPECT_TRUE(combo.isEnabled());
    EXPECT_EQ(combo.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(ComboBackground(&combo, QPalette::Active), normal);
}

TEST(ComboBox, AUserChoiceMarksItModifiedAndEnterIsSwallowed)
{
    TtolvernComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Setting a value from code must leave the modified flag alone; only the key press below may
    // raise it.
    combo.SetValue(0);
    EXPECT_FALSE(combo.GetModified());
    int changes = 0;
    combo.OnChange = [&changes] { ++changes; };
    QChar seen;
    combo.OnKeyPress = [&seen](QWidget *, QChar &key) { seen = key; };
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers at once, without an event loop, so the effects can be checked on the next
    // line. Down moves the choice from 0 to 1.
    QApplication::sendEvent(&combo, &down);
    EXPECT_EQ(combo.GetValue(), 1);
    EXPECT_TRUE(combo.GetModified());
    EXPECT_EQ(changes, 1);

    // The combo stands at 1, so adding 2 puts it in the state of differing values, which Enter
    // then ends.
    combo.AddMultiEditValue(2);
    EXPECT_TRUE(combo.GetDifferentValues());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&combo, &enter);
    EXPECT_EQ(seen, QChar(13)); // the form's handler sees Enter
    EXPECT_FALSE(combo.GetDifferentValues());
    EXPECT_FALSE(combo.view()->isVisible());
}

TEST(Memo, AReadOnlyMemoTakesTheReadOnlyColoursAndNoTabStop)
{
    TTolvernMemo memo;
    memo.SetLines({QStringLiteral("regel 1"), QStringLiteral("regel 2")});
    EXPECT_EQ(memo.GetLines().size(), 2);
    const QColor normal = memo.palette().color(QPalette::Active, QPalette::Base);
    memo.SetReadOnly(true);
    EXPECT_TRUE(memo.isReadOnly());
    // Tab passes over the memo, but a click can still focus it, for instance to select text.
    EXPECT_EQ(memo.focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(memo.palette().color(QPalette::Active, QPalette::Base),
              ComponentVisualizer().GetReadOnlyColor());
    EXPECT_EQ(memo.palette().color(QPalette::Active, QPalette::Text),
              ComponentVisualizer().GetReadOnlyFontColor());
    memo.SetReadOnly(false);
    EXPECT_EQ(memo.palette().color(QPalette::Active, QPalette::Base), normal);
}

TEST(GroupBox, IsTransparent)
{
    TtolvernGroupBox box(QStringLiteral("Gegevens"));
    EXPECT_TRUE(box.GetTransparent());
    EXPECT_EQ(box.title(), QStringLiteral("Gegevens"));
}
