// ComponentValidator.cpp
#include "controls/ComponentValidator.h"

#include "controls/C_Edit.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdDialogs.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Whether a control is shown on its form as far as the form decides: the control and its containers are
// not hidden, except for pages that only wait behind another page of a tab or stacked widget.
bool IsShownOnForm(const QWidget *control, const QWidget *root)
{
    // The walk stops before root, so a hidden root does not count. A page that waits behind
    // another is itself hidden, which is why a direct child of a QStackedWidget passes; QTabWidget
    // keeps its pages in such a stack too.
    for (const QWidget *w = control; w && w != root; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

} // namespace

void ShowPagesOf(QWidget *control)
{
    // Goes on past the first stack, so nested tabs come forward from the innermost page outwards.
    for (QWidget *page = control; page; page = page->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
        if (!stack)
            continue;
        // Switching through the tab widget keeps its tab bar in step with the page; its inner
        // stack alone would not move the bar.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()); tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
        else
            stack->setCurrentWidget(page);
    }
}

QString ControlCaption(const QWidget *control)
{
    if (!control)
        return QString();
    const QList<QLabel *> labels = control->window()->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->buddy() != control)
            continue;
        // "&&" shows one ampersand; a single one only marks the accelerator.
        QString caption;
        const QString text = label->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Skips the ampersand and takes the next character as it is: "&Naam" gives "Naam",
            // "R&&D" gives "R&D". A lone ampersand at the end is dropped.
            if (text[i] == QLatin1Char('&') && ++i >= text.size())
                break;
            caption += text[i];
        }
        caption = caption.trimmed();
        // Trimmed before and after, so both "Naam: " and "Naam :" end as "Naam".
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        return caption.trimmed();
    }
    return QString();
}

void TellInvalidField(const QString &refusal, QWidget *field, const QString &reason, const QString &caption)
{
    const QString name = ControlCaption(field);
    QString because = reason;
    // An empty reason stays empty, without a lone full stop.
    if (!because.isEmpty() && !because.endsWith(QLatin1Char('.')))
        because += QLatin1Char('.');
    const QString which =
        name.isEmpty() ? QStringLiteral("Een veld") : QStringLiteral("Het veld \"%1\"").arg(name);
    MessageDialogWarning(
        caption, refusal + QStringLiteral("$") + which + QStringLiteral(" is niet goed ingevuld: ") + because,
        {QStringLiteral("OK")});
    if (field && field->isVisible())
        field->setFocus(Qt::OtherFocusReason);
}

bool TComponentValidator::ValidateForm(QWidget *form)
{
    // A form without the property reads as 0 and is therefore checked.
    if (form && form->property("ModalResult").toInt() == kModalResultCancel) {
        ForgetLastInvalid();
        return true;
    }
    return ValidateControls(form);
}

bool TComponentValidator::ValidateControls(QWidget *control)
{
    FFirstControl = nullptr;
    ForgetLastInvalid();
    if (!control)
        return true;
    // Only descendants are checked, not the control itself. An invalid grid makes the result false
    // without setting FFirstControl, so LastInvalidControl() then stays null.
    const bool result = CheckContainer(control, control);
    if (QWidget *first = FFirstControl) {
        FLastInvalid = first;
        if (auto *edit = qobject_cast<TValidateEdit *>(first))
            FLastMessage = edit->GetErrorstring();
        // The page must come forward before the focus is set, as a hidden field cannot take it at
        // once.
        ShowPagesOf(first);
        first->setFocus(Qt::OtherFocusReason);
    }
    FFirstControl = nullptr;
    return result;
}

void TComponentValidator::ForgetLastInvalid()
{
    FLastInvalid = nullptr;
    FLastMessage.clear();
}

bool TComponentValidator::CheckContainer(QWidget *container, QWidget *root)
{
    bool result = true;
    for (QObject *object : container->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // A child that is a window of its own, such as a dialog, is not part of this form's check.
        if (!child || child->isWindow())
            continue;
        // Item views hold cell editors, which belong to the view's own validity.
        auto *view = qobject_cast<QAbstractItemView *>(child);
        if (!view && result)
            result = CheckContainer(child, root);
        if (auto *edit = qobject_cast<TValidateEdit *>(child)) {
            if (IsShownOnForm(edit, root) && edit->isEnabled() && !edit->GetReadOnly() &&
                !edit->isReadOnly() && !edit->IsValid()) {
                // First in the order of children(), which need not be the tab order.
                if (!FFirstControl)
                    FFirstControl = edit;
                edit->ShowError();
                result = false;
            }
        } else if (auto *grid = qobject_cast<TtolvernGrid *>(child)) {
            result = result && grid->IsValid();
        }
    }
    return result;
}

void TComponentValidator::ReturnFocusTo(QWidget *control)
{
    if (!control || FFocusReturn)
        return;
    // Set before queuing, so that later calls return early. With control as context, the queued
    // call lapses if control is destroyed, and the QPointer then becomes null by itself.
    FFocusReturn = control;
    QMetaObject::invokeMethod(
        control,
        [this, control] {
            if (control->isVisible() && control->isEnabled())
                control->setFocus(Qt::OtherFocusReason);
            // Cleared only after setFocus, so a field that loses the focus through that call still
            // finds a return pending.
            FFocusReturn = nullptr;
        },
        Qt::QueuedConnection);
}

TComponentValidator &ComponentValidator()
{
    // Built on the first call and shared by all callers, so the last invalid field is that of the
    // latest check on whichever form.
    static TComponentValidator validator;
    return validator;
}
