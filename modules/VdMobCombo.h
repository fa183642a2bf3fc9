// VdMobCombo.h
#pragma once

#include <QString>

class QLabel;
class QWidget;
class TStringList;
class TtolvernComboBox;

// The answer combos of the mobility forms: filled from a choice list, each item remembering its object,
// which is what the model stores.

// A combo with the list's texts; the object of each item is kept as its item data.
TtolvernComboBox *MakeAnswerCombo(QWidget *parent, const QString &name, const TStringList &list);
// Selects the item whose object is code; a code the list does not hold leaves no item selected.
void SelectAnswer(TtolvernComboBox *combo, int code);
// The object of the selected item; 0 ("gemiddeld") when none is selected.
int SelectedAnswer(const TtolvernComboBox *combo);
// A label in front of a control, with the caption as the form shows it.
QLabel *MakeCaption(QWidget *parent, const QString &name, const QString &caption, QWidget *buddy);
