// VdMobCombo.h
#pragma once

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
class TStringList;
class TtolvernComboBox;
class TtolvernGroupBox;

// The answer combos of the mobility forms are choice combos (controls/VdFormHelpers.h): filled from a
// choice list, each item remembering its object, which is what the model stores.

// The object of the selected item; 0 ("gemiddeld") when none is selected.
int SelectedAnswer(const TtolvernComboBox *combo);

// What the mobility forms of a building and of a neighbourhood have in common: the group "Mobiliteit" at
// the top of the form, a column inside it and, at the top of that column, a grid of answers.
struct TMobFrame {
    TtolvernGroupBox *Group = nullptr;
    QVBoxLayout *Column = nullptr;
    QGridLayout *Grid = nullptr;
};
TMobFrame MakeMobFrame(QWidget *form);
// An answer combo named `name` on the group with its caption ("lbl" and the name without "cbx") as the
// grid's next row.
TtolvernComboBox *AddAnswerRow(QWidget *group, QGridLayout *grid, const QString &name, const QString &caption,
                               const TStringList &list);
// The remark under the answers, after `spacing` pixels: the label "Opmerking" and the wrapped text.
void AddOpmerking(const TMobFrame &frame, int spacing, const QString &text, QLabel *&label,
                  QLabel *&textLabel);
// Gives the combos one width: what the group leaves right of comboLeft less the margin, at most maxWidth
// (all in the form's pixels). Answers that width; the combos stay as they are when it is not positive.
int FitAnswerCombos(const QWidget *group, int comboLeft, int margin, int maxWidth,
                    const QList<TtolvernComboBox *> &combos);
