// C_RadioGroup.h
#pragma once

#include "controls/C_Panel.h"

#include <QList>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QGridLayout;
class QRadioButton;
class TStringList;

// A captioned group of option buttons of which at most one is chosen, as the input forms offer a choice
// of a few fixed answers. The items run top to bottom over `Columns` columns. Each item carries an
// object (its code in a choice list, else its index).
//
// Choosing an item from code raises nothing; a person's click (or arrow key) raises OnClick, so a form
// that fills the group never reports a change of its own.
class TtolvernRadioGroup : public TtolvernGroupBox {
    Q_OBJECT
public:
    explicit TtolvernRadioGroup(const QString &caption, QWidget *parent = nullptr);

    // Replaces the items; none is chosen afterwards. Without objects each item's object is its index.
    void SetItems(const QStringList &items, const QList<int> &objects = {});
    // The list's texts, each with the list item's code as its object.
    void SetItems(const TStringList &list);
    QStringList Items() const;
    int Count() const { return static_cast<int>(FButtons.size()); }
    // The object of the item at index; -1 outside the items.
    int ItemObject(int index) const;
    QRadioButton *Button(int index) const;

    // The chosen item, -1 for none. An index outside the items chooses none.
    int GetItemIndex() const;
    void SetItemIndex(int value);
    // Chooses the first item whose object is `object`, none when no item has it.
    void SetItemIndexByObject(int object);

    int GetColumns() const { return FColumns; }
    void SetColumns(int value);

    std::function<void()> OnClick;

private:
    void Arrange();

    QGridLayout *FGrid = nullptr;
    QButtonGroup *FGroup = nullptr;
    QList<QRadioButton *> FButtons;
    QList<QWidget *> FFillers; // hold the places of empty columns
    QList<int> FObjects;
    int FColumns = 1;
};
