// F_MsgDlg.cpp
#include "controls/F_MsgDlg.h"

#include "controls/C_Panel.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>

namespace {

// The design of the dialog at 96 pixels per inch.
constexpr int kClientWidth = 300;
constexpr int kPanelLeft = 4;
constexpr int kPanelTop = 4;
constexpr int kPanelWidth = 292;
constexpr int kPanelHeight = 77;
// Icon and body positions count from the panel's corner, not the dialog's, because both labels are
// children of the panel. The icon's 6 + 55 ends at 61, where the body starts.
constexpr int kIconLeft = 6;
constexpr int kIconTop = 14;
constexpr int kIconWidth = 55;
constexpr int kIconHeight = 57;
constexpr int kBodyLeft = 61;
constexpr int kBodyTop = 14;
constexpr int kBodyWidth = 225;
constexpr int kBodyHeight = 57;
constexpr int kButtonWidth = 68;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 8;
constexpr int kButtonsBelowPanel = 6;
constexpr int kBottomMargin = 4;
constexpr int kIconSize = 32;
constexpr int kButtonPadding = 12; // room around a caption inside its button

// Measuring and painting both take their wrapping from here through LayOut; if they used different
// options, the text could break into more lines than the dialog made room for.
QTextOption BodyTextOption()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the text out over the width and returns the height it takes.
qreal LayOut(QTextLayout &layout, int width, qreal leading)
{
    layout.setTextOption(BodyTextOption());
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Leading goes between lines only, not above the first: three lines of height 13 with a
        // leading of 2 take 13 + 2 + 13 + 2 + 13 = 43.
        if (height > 0)
            height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

TMessageBodyLabel::TMessageBodyLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

int TMessageBodyLabel::heightForWidth(int width) const
{
    int height = 0;
    // Paragraphs are the lines the caller broke; each wraps on its own.
    for (const QString &paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        // Rounding up per paragraph keeps a fraction of a pixel from being lost and matches the
        // whole-pixel steps in which paintEvent moves down.
        height += qCeil(LayOut(layout, width, fontMetrics().leading()));
        if (paragraph.isEmpty())
            height += fontMetrics().height();
    }
    return height;
}

void TMessageBodyLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    qreal top = 0;
    for (const QString &paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        // The layout is built again with the label's current width, so a resize needs no cached
        // line breaks to be renewed.
        const qreal height = LayOut(layout, width(), fontMetrics().leading());
        layout.draw(&painter, QPointF(0, top));
        top += paragraph.isEmpty() ? fontMetrics().height() : qCeil(height);
    }
}

TfrmMessageDialog::TfrmMessageDialog(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMessageDialog"));
    setModal(true);

    // The panel comes first because the icon and body are created as its children and the dialog's
    // height is taken from its geometry. Qt's parent-child ownership deletes them all with the
    // dialog.
    FMessagePanel = new TtolvernGroupBox(this);
    FMessagePanel->setObjectName(QStringLiteral("MessagePanel"));
    FMessagePanel->setGeometry(Scaled(kPanelLeft), Scaled(kPanelTop), Scaled(kPanelWidth),
                               Scaled(kPanelHeight));

    FMessageIcon = new QLabel(FMessagePanel);
    FMessageIcon->setObjectName(QStringLiteral("MessageIcon"));
    FMessageIcon->setAlignment(Qt::AlignCenter);
    FMessageIcon->setGeometry(Scaled(kIconLeft), Scaled(kIconTop), Scaled(kIconWidth), Scaled(kIconHeight));

    FBody = new TMessageBodyLabel(FMessagePanel);
    FBody->setObjectName(QStringLiteral("lblBody"));
    FBody->setGeometry(Scaled(kBodyLeft), Scaled(kBodyTop), Scaled(kBodyWidth), Scaled(kBodyHeight));

    // QRect's bottom() is the last row inside the rectangle, hence the + 1. At 96 per inch the
    // panel ends at row 80, so the height is 80 + 1 + 6 + 22 + 4 = 113.
    setFixedSize(Scaled(kClientWidth), FMessagePanel->geometry().bottom() + 1 + Scaled(kButtonsBelowPanel) +
                                           Scaled(kButtonHeight) + Scaled(kBottomMargin));
}

int TfrmMessageDialog::Scaled(int pixelsAt96) const
{
    // Multiplying before dividing keeps the precision, and the integer division cuts off the rest:
    // 22 at 120 per inch gives 2640 / 96 = 27.
    return pixelsAt96 * logicalDpiX() / 96;
}

void TfrmMessageDialog::SetCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void TfrmMessageDialog::SetMessageType(TMessageType messageType)
{
    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
    switch (messageType) {
    case TMessageType::MtMessage:
        pixmap = QStyle::SP_MessageBoxInformation;
        break;
    case TMessageType::MtWarning:
        pixmap = QStyle::SP_MessageBoxWarning;
        break;
    case TMessageType::MtError:
        pixmap = QStyle::SP_MessageBoxCritical;
        break;
    case TMessageType::MtQuestion:
        pixmap = QStyle::SP_MessageBoxQuestion;
        break;
    }
    const int size = Scaled(kIconSize);
    FMessageIcon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(size, size));
}

void TfrmMessageDialog::SetBody(const QString &body)
{
    FBody->setText(MessageBodyText(body));
    // The height is measured at the body's present width. A later widening by SetButtons does not
    // measure again, as wider lines need no more height.
    const int height = FBody->heightForWidth(FBody->width());
    // The body only grows: a short text keeps the design's height, and a second, shorter text does
    // not shrink the dialog. If 90 pixels are needed where 57 are there, the body becomes 90 and
    // Grow adds 33 to the panel and the dialog.
    if (height > FBody->height()) {
        const int grow = height - FBody->height();
        FBody->resize(FBody->width(), height);
        Grow(0, grow);
    }
}

void TfrmMessageDialog::SetHelp(int helpContext)
{
    // Only stores the number. SetButtons reads it to decide on the help button, so this has to be
    // called first; a later call does not add or remove that button.
    FHelpContext = helpContext;
}

void TfrmMessageDialog::SetButtons(const QStringList &captions)
{
    // Makes the method repeatable: the old row goes before the new one is made. The cancel index
    // is reset with it, so SetCancelButton and SetDefaultButton must be called after this method.
    for (QPushButton *button : FButtonArray)
        delete button;
    FButtonArray.clear();
    FCancelIndex = -1;

    const QStringList shown = captions.isEmpty() ? QStringList{QStringLiteral("OK")} : captions;
    // Counted before the help button is added, so that indexes from the caller can be checked
    // against the caller's own buttons alone.
    FCallerButtons = static_cast<int>(shown.size());
    for (int i = 0; i < FCallerButtons; ++i) {
        auto *button = new QPushButton(shown[i], this);
        button->setObjectName(QStringLiteral("btnMessage%1").arg(i));
        // The index is captured by value, so each button keeps its own position in the caller's
        // list and reports that as the answer.
        connect(button, &QPushButton::clicked, this, [this, i] { ButtonClick(i); });
        FButtonArray.push_back(button);
    }
    if (FHelpContext != 0) {
        auto *help = new QPushButton(QStringLiteral("Help"), this);
        help->setObjectName(QStringLiteral("btnHelp"));
        // The help button does not go through ButtonClick, so it leaves the dialog open and sets
        // no result.
        connect(help, &QPushButton::clicked, this, [this] { ShowHelpContext(FHelpContext); });
        FButtonArray.push_back(help);
    }

    // A caption wider than the design's button widens every button alike, so the row stays even.
    int buttonWidth = Scaled(kButtonWidth);
    int buttonHeight = Scaled(kButtonHeight);
    for (QPushButton *button : FButtonArray) {
        const QFontMetrics metrics = button->fontMetrics();
        // The ampersand that marks a shortcut letter is not drawn as a character, so it is left
        // out of the width: "&Yes" is measured as "Yes".
        const QString shownText = QString(button->text()).remove(QLatin1Char('&'));
        buttonWidth = std::max(buttonWidth, metrics.horizontalAdvance(shownText) + Scaled(kButtonPadding));
        buttonHeight = std::max(buttonHeight, metrics.height() + Scaled(kButtonPadding) / 2);
    }
    const int step = buttonWidth + Scaled(kButtonGap);
    const int count = static_cast<int>(FButtonArray.size());
    const QRect panel = FMessagePanel->geometry();

    int start = 0;
    if (count == 1) {
        // A lone button is centred under the panel: with the design's sizes, 4 + (292 - 68) / 2 =
        // 116.
        start = panel.left() + (panel.width() - buttonWidth) / 2;
    } else {
        // Several buttons end at the panel's right side. The step includes a gap after each
        // button, so the last gap is added back: three buttons of 68 start at 4 + 292 - 228 + 8 -
        // 1 = 75 and end at 295.
        start = panel.left() + panel.width() - step * count + Scaled(kButtonGap) - 1;
        if (start < 0) {
            // A negative start means that the row does not fit. Four buttons of 68 give 4 + 292 -
            // 304 + 8 - 1 = -1, so the dialog widens by 8 + 1 = 9, from 300 to 309, and the row
            // then starts near the left edge.
            Grow(Scaled(kButtonGap) - start, 0);
            start = 6;
        }
    }
    const int top = FMessagePanel->geometry().bottom() + 1 + Scaled(kButtonsBelowPanel);
    for (int i = 0; i < count; ++i) {
        FButtonArray[i]->setGeometry(start + step * i, top, buttonWidth, buttonHeight);
        FButtonArray[i]->setAutoDefault(true);
        FButtonArray[i]->setDefault(count >= 2 && i == 0);
    }
    // Sets the height anew from the real button height, which can exceed the design's when the
    // font is large; width() already includes any widening done above.
    setFixedSize(width(), top + buttonHeight + Scaled(kBottomMargin));
}

void TfrmMessageDialog::SetDefaultButton(int index)
{
    // The bound leaves out the help button, so it cannot be made the default here. An index out of
    // range keeps the choice that SetButtons made.
    if (index < 0 || index >= FCallerButtons)
        return;
    for (QPushButton *button : FButtonArray)
        button->setDefault(false);
    FButtonArray[index]->setDefault(true);
    FButtonArray[index]->setFocus();
}

void TfrmMessageDialog::SetCancelButton(int index)
{
    // Index 0 is never the cancel button: callers pass 0 or a negative index for "none".
    if (index <= 0 || index >= FCallerButtons)
        return;
    FCancelIndex = index;
}

int TfrmMessageDialog::Execute()
{
    if (windowTitle().isEmpty())
        SetCaption(ApplicationTitle());
    if (FButtonArray.empty())
        SetButtons({});
    // Cleared for each run, so that a dialog closed without an answer gives -1 and not the answer
    // of an earlier run.
    FResValue = -1;

    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // Puts the middle of the dialog on the middle of the screen's available area, which leaves
        // out space such as a taskbar.
        move(available.center() - rect().center());
    }
    // The owner may take the dialog with it while it is open; that counts as closing it.
    const QPointer<TfrmMessageDialog> self(this);
    exec();
    // FResValue belongs to the dialog, so it may be read only while the guarded pointer shows that
    // the dialog still exists.
    return self ? FResValue : -1;
}

void TfrmMessageDialog::ButtonClick(int index)
{
    // The cancel button answers -1, not its own index, just like the close box. With Yes, No and
    // Cancel and a cancel index of 2, the answers are 0, 1 and -1.
    if (index != FCancelIndex) {
        FResValue = index;
        accept();
    } else {
        reject();
    }
}

void TfrmMessageDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape presses the cancel button; without one it does nothing, and only the close box gives -1.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Going through click() gives the key the same path as the mouse, ending in ButtonClick
        // and reject().
        if (FCancelIndex >= 0)
            FButtonArray[FCancelIndex]->click();
        // Returning here keeps the key from QDialog, whose own handling of Escape would reject the
        // dialog even when it has no cancel button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Without a layout, the parts have to be moved by hand. The body takes only the extra width, since
// SetBody has already set its height; existing buttons move down with the panel's lower edge. The
// fixed size must be set again because it otherwise blocks the resize.
void TfrmMessageDialog::Grow(int dx, int dy)
{
    FMessagePanel->resize(FMessagePanel->width() + dx, FMessagePanel->height() + dy);
    FBody->resize(FBody->width() + dx, FBody->height());
    for (QPushButton *button : FButtonArray)
        button->move(button->x(), button->y() + dy);
    setFixedSize(width() + dx, height() + dy);
}

void UseMessageDialogForm()
{
    SetMessageDialogForm([](QWidget *owner, const TMessageRequest &request) {
        // The dialog may be deleted with its owner while it is open (the window closing under it).
        QPointer<TfrmMessageDialog> dialog = new TfrmMessageDialog(owner);
        dialog->SetCaption(request.Caption);
        dialog->SetMessageType(request.MessageType);
        dialog->SetBody(request.Body);
        dialog->SetHelp(request.HelpContext);
        dialog->SetButtons(request.Buttons);
        dialog->SetDefaultButton(request.DefaultButton);
        if (request.CancelButton > 0)
            dialog->SetCancelButton(request.CancelButton);
        const int result = dialog->Execute();
        // If the owner has already deleted the dialog, the pointer is null and this delete does
        // nothing.
        delete dialog.data();
        return result;
    });
}
