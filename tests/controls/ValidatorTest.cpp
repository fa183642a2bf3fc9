/*
 * Validates a real, shown form and checks the answer, the red marking, the tooltip and the focus.
 * The fixture fills every edit with a valid value; a test then spoils some of them, changes what
 * is visible or editable, and runs the validator. The form has to be shown, because edits hidden
 * by themselves or by their group are skipped. Edits directly on a container are checked before
 * its nested containers, and a failure keeps the validator from going deeper.
 */
#include "controls/C_Edit.h"
#include "controls/ComponentValidator.h"
#include "controls/ComponentVisualizer.h"

#include <QApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A small form: edits directly on it, a group box with one more, and a tab widget with two pages.
class ValidatorForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&form);
        first = AddEdit(&form, layout);
        second = AddEdit(&form, layout);
        group = new QGroupBox(&form);
        auto *groupLayout = new QVBoxLayout(group);
        grouped = AddEdit(group, groupLayout);
        layout->addWidget(group);
        tabs = new QTabWidget(&form);
        // The pages start without a parent; addTab hands them to the tab widget and so to the
        // form. The first page added becomes current, which leaves onPage1 out of sight.
        auto *page0 = new QWidget;
        auto *page1 = new QWidget;
        auto *page1Layout = new QVBoxLayout(page1);
        onPage1 = AddEdit(page1, page1Layout);
        tabs->addTab(page0, QStringLiteral("Algemeen"));
        tabs->addTab(page1, QStringLiteral("Details"));
        layout->addWidget(tabs);
        form.show();
        form.activateWindow();
        QCoreApplication::processEvents();
    }

    // Handles events still queued while the form and its edits exist.
    void TearDown() override { QCoreApplication::processEvents(); }

    static TTolvernIntegerEdit *AddEdit(QWidget *parent, QVBoxLayout *layout)
    {
        auto *edit = new TTolvernIntegerEdit(parent);
        // With a maximum of 10, the initial 1 is valid and the 11 of MakeInvalid is not.
        edit->SetMaxValue(10);
        edit->SetValue(1);
        layout->addWidget(edit);
        return edit;
    }

    // What the user typed; the form was filled before with valid values.
    static void MakeInvalid(TTolvernIntegerEdit *edit)
    {
        // QLineEdit::setText clears the modified flag, so the flag must be set after the text, not
        // before.
        edit->setText(QStringLiteral("11"));
        edit->setModified(true);
    }

    // Names the Active group explicitly, so the answer does not depend on whether the window
    // really is active.
    static bool IsRed(const QWidget *edit)
    {
        return edit->palette().color(QPalette::Active, QPalette::Base) ==
               ComponentVisualizer().GetErrorColor();
    }

    QWidget form;
    TTolvernIntegerEdit *first = nullptr;
    TTolvernIntegerEdit *second = nullptr;
    QGroupBox *group = nullptr;
    TTolvernIntegerEdit *grouped = nullptr;
    QTabWidget *tabs = nullptr;
    TTolvernIntegerEdit *onPage1 = nullptr;
};

} // namespace

TEST_F(ValidatorForm, AValidFormPasses)
{
    EXPECT_TRUE(ComponentValidator().ValidateForm(&form));
    EXPECT_FALSE(IsRed(first));
}

TEST_F(ValidatorForm, MarksEveryInvalidEditAndFocusesTheFirst)
{
    MakeInvalid(first);
    // Two faults in the same container: the first must not stop the check of its neighbour.
    MakeInvalid(second);
    EXPECT_FALSE(ComponentValidator().ValidateForm(&form));
    EXPECT_TRUE(IsRed(first));
    EXPECT_TRUE(IsRed(second));
    EXPECT_EQ(first->toolTip(), QStringLiteral("Maximale waarde is 10"));
    // Asks the form, not the application, for its focus widget, so this holds even if the window
    // system never activates the window.
    EXPECT_EQ(form.focusWidget(), first);
}

TEST_F(ValidatorForm, SkipsHiddenDisabledAndReadOnlyEdits)
{
    // All three hold 11, and each is excused for a different reason: hidden, disabled or
    // read-only.
    for (auto *edit : {first, second, grouped})
        MakeInvalid(edit);
    first->hide();
    second->setEnabled(false);
    grouped->SetReadOnly(true);
    EXPECT_TRUE(ComponentValidator().ValidateForm(&form));

    // An edit inside a hidden container is not shown either.
    grouped->SetReadOnly(false);
    group->hide();
    EXPECT_TRUE(ComponentValidator().ValidateForm(&form));
    // The first two edits are still excused, so only the grouped one can cause this failure.
    group->show();
    EXPECT_FALSE(ComponentValidator().ValidateForm(&form));
    EXPECT_EQ(form.focusWidget(), grouped);
}

TEST_F(ValidatorForm, ACancelledFormIsValid)
{
    MakeInvalid(first);
    // ValidateForm looks at this property on the form itself; ValidateControls, given the same
    // widget, does not.
    form.setProperty("ModalResult", kModalResultCancel);
    EXPECT_TRUE(ComponentValidator().ValidateForm(&form));
    EXPECT_FALSE(IsRed(first));
    // Checking the controls themselves still finds the fault.
    EXPECT_FALSE(ComponentValidator().ValidateControls(&form));
}

TEST_F(ValidatorForm, ContainersAfterTheFirstFailureAreNotEntered)
{
    MakeInvalid(first);
    MakeInvalid(grouped);
    EXPECT_FALSE(ComponentValidator().ValidateForm(&form));
    EXPECT_TRUE(IsRed(first));
    EXPECT_FALSE(IsRed(grouped));
}

TEST_F(ValidatorForm, AnInvalidEditOnAHiddenPageGetsItsPageShownAndTheFocus)
{
    MakeInvalid(onPage1);
    // Guards the starting point: if the second page were already current, the page switch below
    // would prove nothing.
    ASSERT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(ComponentValidator().ValidateForm(&form));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(IsRed(onPage1));
    EXPECT_EQ(form.focusWidget(), onPage1);
}
