// BaseForm.cpp
#include "controls/BaseForm.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Memo.h"
#include "controls/C_TOLVERNTable.h"
#include "controls/ComponentValidator.h"
#include "controls/ComponentVisualizer.h"
#include "core/VdDataNode.h"
#include "core/VdErrorBarrier.h"
#include "core/VdNodeFormHooks.h"
#include "core/VdNumbers.h"
#include "core/VdTolerance.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabBar>

#include <cmath>

namespace {

// Formats result numbers as text and gives input forms their shared look, locking and event flow.
// SetControls and SetAlleenLezen both send a per-control routine through ForEachControl, which
// treats a compound widget as one control, so its inner parts are not restyled or locked. Enter
// reaches ControlKeyPress by two routes: OnKeyPress for the program's own controls, the event
// filter for plain combo boxes. Edits travel from DataChanged and its two siblings through
// FireGuarded to whatever node InstallNodeFormHooks has bound. That binding holds a bare node
// pointer, so a node has to be unbound before it is destroyed.
const QString kEuro = QStringLiteral("\u20AC ");

} // namespace

QString FloatToTextOrZero(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return FloatToStr(value);
}

QString FloatToNumberText(double value, int precision, int digits)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return FloatToStrF(value, ffNumber, precision, digits).toLower();
}

QString FloatToEuroText(double value, int precision, int digits)
{
    if (digits > 0) {
        QString text = kEuro + FloatToStrF(value, ffNumber, precision, digits);
        const QString tail = text.right(digits);
        // The exponent test comes first because exponent digits can look like zero cents: with two
        // digits, a text ending in "E+100" would otherwise lose its last two zeros to dashes. For
        // a plain "€ 12,00" the last two characters go and two dashes take their place, giving "€
        // 12,--".
        if (!text.contains(QLatin1Char('E')) && tail == QString(digits, QLatin1Char('0')))
            return text.left(text.size() - digits) + QString(digits, QLatin1Char('-'));
        return text.toLower();
    }
    const QString text = kEuro + FloatToStrF(value, ffNumber, precision, 0);
    // A text in exponent form has no whole-euro ending, so it leaves here without the ",-" tail.
    if (text.contains(QLatin1Char('E')))
        return text.toLower();
    return text + QStringLiteral(",-");
}

QString StripDashDecimals(const QString &text)
{
    // The digit in front is captured and put back by the replacement, so a minus sign at the start
    // of a number is not taken for a tail. The class matches both the hyphen and the en dash, in a
    // run of any length.
    static const QRegularExpression dashTail(QStringLiteral("([0-9])[,\\.][-\u2013]+"));
    QString result = text;
    return result.replace(dashTail, QStringLiteral("\\1"));
}

double PercentOf(double base, double value)
{
    // This also keeps a base of zero out of the division below.
    if (SameWithin(base, 0.0, 1e-10) || SameWithin(value, 0.0, 1e-10))
        return 0.0;
    // With base 80 and value 50 the quotient gives 62.5, which becomes 62, the even neighbour.
    return RoundHalfEven(value / base * 100.0);
}

namespace {

// Shows the items of a list or a combo box's drop-down list at one fixed height.
class TItemHeightDelegate final : public QStyledItemDelegate {
public:
    TItemHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), FHeight(height) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The width still comes from the standard delegate, so long items keep the room their text
        // needs.
        return {QStyledItemDelegate::sizeHint(option, index).width(), FHeight};
    }

private:
    int FHeight;
};

// Controls whose inside belongs to them: the walk over a form takes them as one and does not look into
// them (a combo box's line edit, a list's scroll bars).
bool IsControl(const QWidget *widget)
{
    // This test has to come before the list below: a QScrollArea is also a QAbstractScrollArea,
    // and would otherwise count as a closed control whose page is not walked.
    if (qobject_cast<const QScrollArea *>(widget))
        return false; // a scrolled page of controls
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QLabel *>(widget) ||
           qobject_cast<const QTabBar *>(widget) || qobject_cast<const QAbstractSlider *>(widget);
}

// Visits `root`'s controls and containers, depth first in child order; another form on it is its own.
void ForEachControl(QWidget *root, const std::function<void(QWidget *)> &visit)
{
    // The loop runs over the live child list, so `visit` must not add children to `root` or remove
    // them. Adding children to the visited control itself is fine.
    for (QObject *child : root->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || qobject_cast<TBaseForm *>(widget))
            continue;
        visit(widget);
        if (!IsControl(widget))
            ForEachControl(widget, visit);
    }
}

void SetDisabledColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    // Both roles are set because some controls paint their background with Base and others with
    // Button.
    palette.setColor(QPalette::Disabled, QPalette::Base, color);
    palette.setColor(QPalette::Disabled, QPalette::Button, color);
    control->setPalette(palette);
}

void SetSunkenFrame(QFrame *frame)
{
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void SetItemHeight(QAbstractItemView *view, int height)
{
    // A view does not own its delegate, so the view is passed as parent to have the delegate
    // deleted with it.
    view->setItemDelegate(new TItemHeightDelegate(height, view));
}

// The next control after `from` in the tab order of its window that takes the focus by Tab.
QWidget *NextTabStop(QWidget *from)
{
    // The focus chain is a ring, so coming back to `from` means that no other widget qualifies.
    // Children of `from`, such as a combo box's own line edit, are passed over, as are widgets
    // that hand their focus to a proxy.
    for (QWidget *next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled() &&
            !from->isAncestorOf(next) && next->focusProxy() == nullptr)
            return next;
    }
    return nullptr;
}

} // namespace

QColor BaseFormColor()
{
    static const QColor color = GetDefaultPanelColor();
    return color;
}

TBaseForm::TBaseForm(QWidget *parent) : QWidget(parent) {}

void TBaseForm::SetAlleenLezen(bool value)
{
    // The flag is stored before the walk because ApplyAlleenLezen reads it. The walk reaches the
    // controls that exist now; one added later needs another call.
    FAlleenLezen = value;
    ForEachControl(this, [this](QWidget *control) { ApplyAlleenLezen(control); });
}

void TBaseForm::ApplyAlleenLezen(QWidget *control)
{
    // The order of the branches matters, since the casts also match derived classes:
    // TtolvernComboBox must be tested before QComboBox, and TValidateEdit before QLineEdit, or the
    // general branch would merely disable them. No earlier state is remembered, so unlocking also
    // enables a control that was disabled for another reason. Labels, tab bars and sliders match
    // no branch and stay usable.
    const bool ro = FAlleenLezen;
    if (qobject_cast<QRadioButton *>(control)) {
        control->setEnabled(!ro); // the items of a radio group
    } else if (auto *date = qobject_cast<QDateTimeEdit *>(control)) {
        date->setEnabled(!ro);
        date->setReadOnly(ro);
    } else if (auto *ownCombo = qobject_cast<TtolvernComboBox *>(control)) {
        ownCombo->SetReadOnly(ro);
        ownCombo->setEnabled(!ro);
    } else if (qobject_cast<QComboBox *>(control) || qobject_cast<QCheckBox *>(control) ||
               qobject_cast<QAbstractButton *>(control)) {
        control->setEnabled(!ro);
    } else if (auto *validated = qobject_cast<TValidateEdit *>(control)) {
        validated->SetReadOnly(ro); // stays enabled, so its text can still be selected and copied
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setReadOnly(ro);
        edit->setEnabled(!ro);
    } else if (auto *memo = qobject_cast<TTolvernMemo *>(control)) {
        memo->SetReadOnly(ro);
        memo->setEnabled(!ro);
    } else if (qobject_cast<QListView *>(control) || qobject_cast<TtolvernGrid *>(control)) {
        control->setEnabled(!ro);
    }
}

bool TBaseForm::Validate()
{
    return ComponentValidator().ValidateForm(this);
}

int TBaseForm::PixelsPerInch() const
{
    return logicalDpiY();
}

int TBaseForm::ConvertPixels(int value) const
{
    int product = 0;
    // The product is checked before the division, so an oversized value raises an exception
    // instead of wrapping into a wrong size. At 120 pixels per inch, 15 becomes 1800 / 96 = 18,
    // the fraction being dropped.
    if (__builtin_mul_overflow(value, PixelsPerInch(), &product))
        throw EIntOverflow(QStringLiteral("Integer overflow"));
    return product / 96;
}

void TBaseForm::SetControls(QWidget *component)
{
    // ForEachControl visits what lies below its root, so the root itself is handled separately.
    NormaliseControl(component);
    ForEachControl(component, [this](QWidget *control) { NormaliseControl(control); });
}

void TBaseForm::NormaliseControl(QWidget *control)
{
    auto *combo = qobject_cast<QComboBox *>(control);
    auto *ownCombo = qobject_cast<TtolvernComboBox *>(control);
    if (combo && !ownCombo) {
        // Only the row height scales with the density, the 6 pixels around it do not: the box is
        // 15 + 6 = 21 high at 96 pixels per inch and 18 + 6 = 24 at 120.
        SetItemHeight(combo->view(), ConvertPixels(15));
        combo->setFixedHeight(ConvertPixels(15) + 6);
        SetDisabledColor(combo, BaseFormColor());
        // The palette is read again after SetDisabledColor, so that the background colours just
        // set are carried along.
        QPalette palette = combo->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
        combo->setPalette(palette);
    }
    if (qobject_cast<QCheckBox *>(control) || qobject_cast<QDateTimeEdit *>(control))
        SetDisabledColor(control, BaseFormColor());
    if (qobject_cast<QPushButton *>(control))
        control->setFixedHeight(ConvertPixels(21));
    auto *validated = qobject_cast<TValidateEdit *>(control);
    if (validated)
        validated->setFixedHeight(ConvertPixels(15) + 6);
    const bool ownEdit = qobject_cast<TtolvernStringEdit *>(control) ||
                         qobject_cast<TTolvernIntegerEdit *>(control) ||
                         qobject_cast<TTolvernDoubleEdit *>(control);
    // This relies on the three classes tested above being TValidateEdits, which makes `validated`
    // non-null here.
    if (ownEdit)
        validated->setFrame(true);
    if (auto *memo = qobject_cast<TTolvernMemo *>(control)) {
        SetSunkenFrame(memo);
        if (memo->GetReadOnly()) { // takes the read-only colours anew
            memo->SetReadOnly(false);
            memo->SetReadOnly(true);
        }
    }
    if (auto *grid = qobject_cast<TtolvernGrid *>(control))
        SetSunkenFrame(grid);
    if (ownCombo) {
        if (ownCombo->GetReadOnly()) {
            ownCombo->SetReadOnly(false);
            ownCombo->SetReadOnly(true);
        }
        SetItemHeight(ownCombo->view(), ConvertPixels(13));
        ownCombo->setFixedHeight(ConvertPixels(13) + 6);
    }
    if (auto *list = qobject_cast<QListView *>(control)) {
        SetItemHeight(list, ConvertPixels(13));
        SetSunkenFrame(list);
    }
    // This replaces a handler that was set before SetControls, so a form with its own key handler
    // has to assign it afterwards. For an edit, Enter passes through unchanged, because
    // ControlKeyPress acts on combo boxes alone.
    if (ownEdit)
        validated->OnKeyPress = [this](QWidget *sender, QChar &key) { ControlKeyPress(sender, key); };
    if (ownCombo) {
        ownCombo->OnKeyPress = [this](QWidget *sender, QChar &key) { ControlKeyPress(sender, key); };
    } else if (combo) {
        // A plain combo box has no OnKeyPress, so its keys are caught by the event filter. An
        // editable one has a line edit that can receive the keys itself, hence the second filter.
        combo->installEventFilter(this);
        if (combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
    if (auto *label = qobject_cast<QLabel *>(control)) {
        // Other labels let the form's background show through. A caption bar is recognised by its
        // text, so the text has to be set before SetControls runs.
        label->setAutoFillBackground(false);
        // A label framed as a sunken panel with a caption is a caption bar.
        if (!label->text().isEmpty() && label->frameShape() != QFrame::NoFrame &&
            label->frameShadow() == QFrame::Sunken) {
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, BaseFormColor());
            label->setPalette(palette);
            label->setFixedHeight(ConvertPixels(19));
            label->setMargin(2);
        }
    }
}

void TBaseForm::ControlKeyPress(QObject *sender, QChar &key)
{
    if (key != QChar(13))
        return;
    auto *combo = qobject_cast<QComboBox *>(sender);
    if (!combo)
        return;
    if (QWidget *next = NextTabStop(combo))
        next->setFocus(Qt::TabFocusReason);
    // The null character tells the caller that the key is used up. That also holds when no next
    // control was found, so Enter in a combo box goes no further either way.
    key = QChar(0);
}

bool TBaseForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            QObject *sender = watched;
            // A key caught on the inner line edit is reported as coming from its combo box, since
            // ControlKeyPress ignores other senders.
            if (auto *edit = qobject_cast<QLineEdit *>(watched);
                edit && qobject_cast<QComboBox *>(edit->parent()))
                sender = edit->parent();
            QChar key(13);
            ControlKeyPress(sender, key);
            // Returning true stops the event here, so the combo box does not act on the same Enter
            // after the focus has moved.
            if (key.isNull())
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TBaseForm::SetGridRowHeights(TtolvernGrid *grid, int height)
{
    const int scaled = ConvertPixels(height);
    for (int row = 0; row < grid->RowCount(); ++row)
        grid->setRowHeight(row, scaled);
}

void TBaseForm::SetGridColWidths(TtolvernGrid *grid, int width)
{
    // With a scaled width of 100, two shown columns, one hidden and a viewport of 260, shownWidth
    // is 200 and column 0 becomes 100 + 260 - 200 = 160. The room is measured at the moment of the
    // call, so a later resize of the grid needs a new one.
    const int scaled = ConvertPixels(width);
    int shownWidth = 0;
    for (int col = 0; col < grid->ColCount(); ++col) {
        grid->setColumnWidth(col, scaled);
        if (!grid->isColumnHidden(col))
            shownWidth += scaled;
    }
    // The spare room of the grid goes to the first column, hidden or not.
    const int clientWidth = grid->viewport()->width();
    if (grid->ColCount() > 0 && shownWidth < clientWidth)
        grid->setColumnWidth(0, scaled + clientWidth - shownWidth);
}

void TBaseForm::SetRowReadOnly(TtolvernGrid *grid, int row, bool value)
{
    for (int col = grid->FixedCols(); col < grid->ColCount(); ++col)
        grid->SetCellReadOnly(col, row, value);
}

void TBaseForm::SetColumnReadOnly(TtolvernGrid *grid, int column, bool value)
{
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row)
        grid->SetCellReadOnly(column, row, value);
}

// A form's events are where a person's edit enters the node and its recalculation: a failure there is
// shown and goes no further.
void TBaseForm::FireGuarded(const TNotifyEvent &event)
{
    // An unbound event is skipped, because calling an empty std::function throws.
    if (event)
        RunGuarded([&] { event(this); });
}

void TBaseForm::DataChanged()
{
    FireGuarded(FOnDataChanged);
}

void TBaseForm::OnlyReadForm()
{
    FireGuarded(FOnOnlyReadForm);
}

void TBaseForm::DescriptionChanged()
{
    FireGuarded(FOnDescriptionChanged);
}

void InstallNodeFormHooks()
{
    TNodeFormHooks hooks;
    // A QPointer turns null once its form is destroyed, so this hook can report a vanished form.
    // The other hooks dereference the pointer and need a living one.
    hooks.Widget = [](const QPointer<TBaseForm> &form) -> QWidget * { return form.data(); };
    hooks.BindEvents = [](const QPointer<TBaseForm> &form, TDataNode *node) {
        // A null node unbinds all three events, after which the form's change handlers have no
        // effect outside it.
        if (!node) {
            form->SetOnDataChanged(nullptr);
            form->SetOnOnlyReadForm(nullptr);
            form->SetOnDescriptionChanged(nullptr);
            return;
        }
        form->SetOnDataChanged([node](TBaseForm *sender) { node->CalculateAll(sender); });
        form->SetOnOnlyReadForm([node](TBaseForm *sender) { node->ReadFormEvent(sender); });
        form->SetOnDescriptionChanged([node](TBaseForm *sender) { node->DescriptionFormChanged(sender); });
    };
    // Rebinds the data event by itself and leaves the other two as they are.
    hooks.BindDataChanged = [](const QPointer<TBaseForm> &form, TDataNode *node) {
        if (node)
            form->SetOnDataChanged([node](TBaseForm *sender) { node->CalculateAll(sender); });
        else
            form->SetOnDataChanged(nullptr);
    };
    hooks.ShowDescription = [](const QPointer<TBaseForm> &form, const QString &text) {
        if (TtolvernStringEdit *field = form->GetDescriptionField())
            field->SetValue(text);
    };
    hooks.TypedDescription = [](const QPointer<TBaseForm> &form) -> std::optional<QString> {
        if (TtolvernStringEdit *field = form->GetDescriptionField())
            return field->GetValue();
        // No value means that the form has no description field, which differs from a field the
        // user left empty.
        return std::nullopt;
    };
    hooks.SetAlleenLezen = [](const QPointer<TBaseForm> &form, bool value) { form->SetAlleenLezen(value); };
    SetNodeFormHooks(hooks);
}
