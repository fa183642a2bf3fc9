// VdModalDialog.h
#pragma once

#include "controls/BaseForm.h"
#include "controls/ComponentValidator.h"
#include "controls/VdModalRun.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVariant>

#include <initializer_list>

#include <functional>

// A small dialog on the base form that a form opens modally: it ends with OK (mrOk) or is cancelled by
// its cancel button, Escape or the close box (mrCancel). T is the dialog's own class, so that each kind
// of dialog has a script of its own.
template <class T> class TModalDialog : public TBaseForm {
public:
    // A test's stand-in for the person: while set, the dialog runs the script on itself in place of the
    // event loop; a dialog the script leaves open counts as cancelled.
    using TModalScript = std::function<void(T &dialog)>;
    static void SetModalScript(TModalScript script) { Script() = std::move(script); }

    int GetModalResult() const { return FModalRun.Result(); }

protected:
    explicit TModalDialog(QWidget *parent) : TBaseForm(parent)
    {
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setWindowModality(Qt::ApplicationModal);
    }

    // Shows the dialog and answers how it ended.
    int ShowModal()
    {
        setProperty("ModalResult", QVariant());
        const TModalScript &script = Script();
        return FModalRun.Run(*this, script ? std::function<void()>([&] { script(static_cast<T &>(*this)); })
                                           : std::function<void()>());
    }
    // A button of the dialog's button row.
    QPushButton *MakeButton(const QString &name, const QString &caption)
    {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        return button;
    }
    // The buttons in a row at the dialog's right edge; the first is the default button.
    static QHBoxLayout *ButtonRow(std::initializer_list<QPushButton *> buttons)
    {
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        for (QPushButton *button : buttons)
            row->addWidget(button);
        if (buttons.size() > 0)
            (*buttons.begin())->setDefault(true);
        return row;
    }
    // Read-only as the form that opens it; the buttons stay usable, so that the dialog can be closed.
    void SetAlleenLezenKeeping(bool value, std::initializer_list<QPushButton *> buttons)
    {
        SetAlleenLezen(value);
        for (QPushButton *button : buttons)
            button->setEnabled(true);
    }
    // Ends the run; a cancelled dialog is not validated any more.
    void CloseWith(int result)
    {
        if (result == TModalRun::mrCancel)
            setProperty("ModalResult", kModalResultCancel);
        FModalRun.CloseWith(*this, result);
    }

    void closeEvent(QCloseEvent *event) override
    {
        FModalRun.Closed();
        TBaseForm::closeEvent(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            CloseWith(TModalRun::mrCancel);
            return;
        }
        TBaseForm::keyPressEvent(event);
    }

private:
    static TModalScript &Script()
    {
        static TModalScript script;
        return script;
    }

    TModalRun FModalRun;
};
