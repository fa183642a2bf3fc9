// FormInput.h
// What a person does on an input form, for the form tests: find a control by name, type into an edit, pick
// an item, press a key, leave a field; and a counter of the form's data-changed events.
#pragma once

#include "controls/BaseForm.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace FormInput {

template <class T> T *Control(const QWidget &form, const char *name)
{
    T *control = form.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The text that typing leaves behind: a user's change, which the edit reads back.
inline void Type(TValidateEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setModified(true);
}

// A user's pick in one of the own combo boxes.
inline void Pick(TtolvernComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    if (combo->OnChange)
        combo->OnChange();
}

// The pick of the item that carries the code.
inline void PickCode(TtolvernComboBox *combo, int code)
{
    Pick(combo, combo->findData(code));
}

// The object of the combo's selected item; -1 for none.
inline int SelectedCode(const TtolvernComboBox *combo)
{
    const QVariant data = combo->currentData();
    return data.isValid() ? data.toInt() : -1;
}

// The objects of the combo's items, in order.
inline QList<int> Codes(const TtolvernComboBox *combo)
{
    QList<int> codes;
    for (int i = 0; i < combo->count(); ++i)
        codes.append(combo->itemData(i).toInt());
    return codes;
}

// One key as the keyboard sends it, with the character it types (empty for none).
inline void Press(QWidget *control, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(control, &press);
}

// Typing text key by key, as a person does.
inline void Keys(QWidget *control, const QString &text)
{
    for (const QChar c : text)
        Press(control, c.isDigit() ? Qt::Key_0 + c.digitValue() : 0, QString(c));
}

inline void Leave(QWidget *control)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &event);
}

// Counts the form's data-changed events in place of the recalculation.
struct TDataChangedCounter {
    explicit TDataChangedCounter(TBaseForm &form)
    {
        form.SetOnDataChanged([this](TBaseForm *) { ++Count; });
    }
    int Count = 0;
};

} // namespace FormInput
