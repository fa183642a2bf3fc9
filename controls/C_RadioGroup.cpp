// C_RadioGroup.cpp
#include "controls/C_RadioGroup.h"

#include "core/VdStringList.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TtolvernRadioGroup::TtolvernRadioGroup(const QString &caption, QWidget *parent)
    : TtolvernGroupBox(caption, parent), FGrid(new QGridLayout(this)), FGroup(new QButtonGroup(this))
{
    FGroup->setExclusive(true);
    connect(FGroup, &QButtonGroup::idClicked, this, [this] {
        if (OnClick)
            OnClick();
    });
}

void TtolvernRadioGroup::SetItems(const QStringList &items, const QList<int> &objects)
{
    for (QRadioButton *button : std::as_const(FButtons)) {
        FGroup->removeButton(button);
        delete button;
    }
    FButtons.clear();
    FObjects.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        FGroup->addButton(button, i);
        FButtons.append(button);
        FObjects.append(i < objects.size() ? objects[i] : i);
    }
    Arrange();
}

void TtolvernRadioGroup::SetItems(const TStringList &list)
{
    QStringList items;
    QList<int> objects;
    for (int i = 0; i < list.Count(); ++i) {
        items.append(list.Strings(i));
        objects.append(list.IsCode(i) ? list.Code(i) : i);
    }
    SetItems(items, objects);
}

QStringList TtolvernRadioGroup::Items() const
{
    QStringList items;
    for (const QRadioButton *button : FButtons)
        items.append(button->text());
    return items;
}

int TtolvernRadioGroup::ItemObject(int index) const
{
    return index >= 0 && index < FObjects.size() ? FObjects[index] : -1;
}

QRadioButton *TtolvernRadioGroup::Button(int index) const
{
    return index >= 0 && index < FButtons.size() ? FButtons[index] : nullptr;
}

int TtolvernRadioGroup::GetItemIndex() const
{
    return FGroup->checkedId();
}

void TtolvernRadioGroup::SetItemIndex(int value)
{
    if (QRadioButton *button = Button(value)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; it lets go only while it is not exclusive.
    if (QAbstractButton *checked = FGroup->checkedButton()) {
        FGroup->setExclusive(false);
        checked->setChecked(false);
        FGroup->setExclusive(true);
    }
}

void TtolvernRadioGroup::SetItemIndexByObject(int object)
{
    SetItemIndex(static_cast<int>(FObjects.indexOf(object)));
}

void TtolvernRadioGroup::SetColumns(int value)
{
    FColumns = std::max(1, value);
    Arrange();
}

void TtolvernRadioGroup::Arrange()
{
    for (QRadioButton *button : std::as_const(FButtons))
        FGrid->removeWidget(button);
    for (QWidget *filler : std::as_const(FFillers))
        delete filler;
    FFillers.clear();
    const int count = Count();
    const int rows = std::max(1, (count + FColumns - 1) / FColumns);
    for (int i = 0; i < count; ++i)
        FGrid->addWidget(FButtons[i], i % rows, i / rows);
    // A column without items would lose its spacing and so shift the items against those of a fuller
    // group beside it; an empty widget keeps its place.
    for (int column = (count + rows - 1) / rows; column < FColumns; ++column) {
        auto *filler = new QWidget(this);
        FGrid->addWidget(filler, 0, column);
        FFillers.append(filler);
    }
    // Every column takes an equal share, also one left empty, so the items of groups with fewer items
    // line up with those of fuller groups above or below them.
    for (int column = 0; column < std::max(FColumns, FGrid->columnCount()); ++column)
        FGrid->setColumnStretch(column, column < FColumns ? 1 : 0);
}
