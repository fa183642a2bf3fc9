// VdMobCombo.cpp
#include "modules/VdMobCombo.h"

#include "controls/C_Combo.h"
#include "core/VdStringList.h"

#include <QLabel>

TtolvernComboBox *MakeAnswerCombo(QWidget *parent, const QString &name, const TStringList &list)
{
    auto *combo = new TtolvernComboBox(parent);
    combo->setObjectName(name);
    for (int i = 0; i < list.Count(); ++i)
        combo->addItem(list.Strings(i), list.Code(i));
    return combo;
}

void SelectAnswer(TtolvernComboBox *combo, int code)
{
    combo->setCurrentIndex(combo->findData(code));
}

int SelectedAnswer(const TtolvernComboBox *combo)
{
    const QVariant data = combo->currentData();
    return data.isValid() ? data.toInt() : 0;
}

QLabel *MakeCaption(QWidget *parent, const QString &name, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}
