// VdMobCombo.cpp
#include "modules/VdMobCombo.h"

#include "controls/C_Combo.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

// Supplies the shared building blocks of the mobility forms. MakeMobFrame comes first and returns
// the group, column and grid that the rows and the remark are then added to; FitAnswerCombos sizes
// the finished combos.
int SelectedAnswer(const TtolvernComboBox *combo)
{
    return ChoiceCode(combo, 0);
}

TMobFrame MakeMobFrame(QWidget *form)
{
    TMobFrame frame;
    auto *outer = new QVBoxLayout(form);
    frame.Group = new TtolvernGroupBox(QStringLiteral("Mobiliteit"), form);
    frame.Group->setObjectName(QStringLiteral("grpMobiliteit"));
    outer->addWidget(frame.Group);
    outer->addStretch(1);

    frame.Column = new QVBoxLayout(frame.Group);
    frame.Grid = new QGridLayout();
    frame.Grid->setColumnStretch(2, 1);
    frame.Column->addLayout(frame.Grid);
    return frame;
}

TtolvernComboBox *AddAnswerRow(QWidget *group, QGridLayout *grid, const QString &name, const QString &caption,
                               const TStringList &list)
{
    TtolvernComboBox *combo = MakeChoiceCombo(group, name, list);
    // An empty grid already reports one row, so the first answer lands in row 1 and later ones
    // follow below.
    AddLabelledRow(grid, grid->rowCount(), QStringLiteral("lbl") + name.mid(3), caption, combo);
    return combo;
}

void AddOpmerking(const TMobFrame &frame, int spacing, const QString &text, QLabel *&label,
                  QLabel *&textLabel)
{
    label = new QLabel(QStringLiteral("Opmerking"), frame.Group);
    label->setObjectName(QStringLiteral("lblOpmerking"));
    textLabel = new QLabel(text, frame.Group);
    textLabel->setObjectName(QStringLiteral("lblOpmerkingTekst"));
    textLabel->setWordWrap(true);
    frame.Column->addSpacing(spacing);
    frame.Column->addWidget(label);
    frame.Column->addWidget(textLabel);
}

int FitAnswerCombos(const QWidget *group, int comboLeft, int margin, int maxWidth,
                    const QList<TtolvernComboBox *> &combos)
{
    // With a group width of 500, comboLeft 200, margin 10 and maxWidth 250, 290 remains and the
    // result is 250. With a group width of 150 the result is -60 and no combo is resized.
    const int width = std::min(group->contentsRect().width() - comboLeft - margin, maxWidth);
    if (width <= 0)
        return width;
    for (TtolvernComboBox *combo : combos)
        combo->setFixedWidth(width);
    return width;
}
