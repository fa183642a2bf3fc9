// RadioGroupTest.cpp
#include "controls/C_RadioGroup.h"

#include "controls/BaseForm.h"
#include "core/VdStringList.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(RadioGroup, ChoosingFromCodeRaisesNothingWhileAClickDoes)
{
    TtolvernRadioGroup group(QStringLiteral("Drager"));
    group.SetItems({QStringLiteral("Elektriciteit"), QStringLiteral("Gas"), QStringLiteral("Warmte")});
    int clicks = 0;
    // Connected before the first SetItemIndex, so the zero count below proves that the call was
    // silent and not merely unobserved.
    group.OnClick = [&clicks] { ++clicks; };
    EXPECT_EQ(group.GetItemIndex(), -1);

    group.SetItemIndex(2);
    EXPECT_EQ(group.GetItemIndex(), 2);
    EXPECT_EQ(clicks, 0);

    // QAbstractButton::click takes the same route as a mouse click, so it both moves the choice
    // and raises OnClick.
    group.Button(1)->click();
    EXPECT_EQ(group.GetItemIndex(), 1);
    EXPECT_EQ(clicks, 1);

    // Out of range chooses none, as -1 does.
    group.SetItemIndex(7);
    EXPECT_EQ(group.GetItemIndex(), -1);
    // Checks the button as well as the index: an exclusive radio button does not let itself be
    // unchecked by a plain setChecked(false), so the two could disagree.
    EXPECT_FALSE(group.Button(1)->isChecked());
    EXPECT_EQ(clicks, 1);
}

TEST(RadioGroup, ItemsOfAChoiceListCarryTheirCodes)
{
    TStringList list;
    list.AddObject(QStringLiteral("Verdamo+"), 4);
    list.AddObject(QStringLiteral("Importeren"), 5);
    TtolvernRadioGroup group(QStringLiteral("Methode"));
    group.SetItems(list);
    EXPECT_EQ(group.Items(), (QStringList{QStringLiteral("Verdamo+"), QStringLiteral("Importeren")}));
    EXPECT_EQ(group.ItemObject(1), 5);
    // One past the last item answers -1 instead of raising an error.
    EXPECT_EQ(group.ItemObject(2), -1);
    group.SetItemIndexByObject(5);
    EXPECT_EQ(group.GetItemIndex(), 1);
    // No item carries code 9, so the earlier choice of item 1 is cleared, not kept.
    group.SetItemIndexByObject(9);
    EXPECT_EQ(group.GetItemIndex(), -1);

    // New items start with none chosen; without objects an item's object is its index.
    group.SetItems({QStringLiteral("*"), QStringLiteral("**")});
    EXPECT_EQ(group.GetItemIndex(), -1);
    EXPECT_EQ(group.ItemObject(1), 1);
}

TEST(RadioGroup, ItemsRunDownTheColumns)
{
    TtolvernRadioGroup group(QStringLiteral("Keuze"));
    group.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                    QStringLiteral("e")});
    // Five items over two columns need three rows, the quotient rounded up. Item i then stands at
    // row i % 3, column i / 3: item 2 ends the first column at (2, 0), and item 4 lands at (1, 1).
    group.SetColumns(2);
    auto *grid = qobject_cast<QGridLayout *>(group.layout());
    ASSERT_NE(grid, nullptr);
    const auto cellOf = [grid](QWidget *button) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        return std::pair{row, column};
    };
    EXPECT_EQ(cellOf(group.Button(0)), (std::pair{0, 0}));
    EXPECT_EQ(cellOf(group.Button(2)), (std::pair{2, 0}));
    EXPECT_EQ(cellOf(group.Button(3)), (std::pair{0, 1}));
    EXPECT_EQ(cellOf(group.Button(4)), (std::pair{1, 1}));
}

TEST(RadioGroup, AReadOnlyFormDisablesItsItems)
{
    TBaseForm form;
    // The form is its parent and deletes it, so the group must be on the heap.
    auto *group = new TtolvernRadioGroup(QStringLiteral("Drager"), &form);
    group->SetItems({QStringLiteral("Elektriciteit"), QStringLiteral("Gas")});
    (new QVBoxLayout(&form))->addWidget(group);
    // The group is already inside the form here, and the switch has to reach its buttons in both
    // directions.
    form.SetAlleenLezen(true);
    EXPECT_FALSE(group->Button(0)->isEnabled());
    form.SetAlleenLezen(false);
    EXPECT_TRUE(group->Button(1)->isEnabled());
}
