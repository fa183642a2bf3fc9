// FMatLib.cpp
#include "catalogue/FMatLib.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdBouwdeel_UI.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Memo.h"
#include "controls/C_Panel.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"

#include <QAbstractItemDelegate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// These pointers do not own the forms. They become null by themselves when a form is destroyed, so
// test them before use.
QPointer<Tfrm_MatLibBasic> frm_MatLibBasic;
QPointer<Tfrm_MatLibSp> frm_MatLibSp;

namespace {

// Stands at index 0 of the variant box. The code recognises the choice by that position and not by
// the text, so it has to be added before the variants.
const QString kEigenWaarden = QStringLiteral("(eigen waarden)");
const QString kGeenToelichting = QStringLiteral("(er is geen toelichting beschikbaar)");
constexpr double kMaxDimension = 1e9;
// The line keeps the quantity and two dimensions; rows beyond those have no value to show or save.
constexpr int kLineDimensions = 2;

// Joins a prefix and a number, "Edit" and 1 to "Edit1". The controls get their object names from
// it and are looked up by the same names, so both sides have to keep using it.
QString DimName(const char *prefix, int index)
{
    return QString::fromLatin1(prefix) + QString::number(index);
}

// Enough decimals to show the value as it is stored (at least two, at most six), so that a value that
// is merely shown and saved again keeps its precision.
int DecimalsFor(double value)
{
    // For 0.125 two decimals give 12.5, which is no whole number, and three give 125, so the
    // answer is 3. A third never fits and ends at 6. The small tolerance absorbs binary rounding,
    // as 0.29 times 100 is not exactly 29.
    int decimals = 2;
    while (decimals < 6) {
        const double scale = std::pow(10.0, decimals);
        if (std::fabs(std::round(value * scale) - value * scale) < 1e-6)
            break;
        ++decimals;
    }
    return decimals;
}

// Shared by both forms: a right-aligned number from zero up to the maximum. The name is needed
// because DimEdit finds its control by it, and the parent owns the edit.
TTolvernDoubleEdit *MakeNumberEdit(const QString &name, QWidget *parent)
{
    auto *edit = new TTolvernDoubleEdit(parent);
    edit->setObjectName(name);
    edit->SetMinValue(0.0);
    edit->SetMaxValue(kMaxDimension);
    edit->SetAlignment(taRightJustify);
    return edit;
}

} // namespace

// ---- TProductForm ----------------------------------------------------------------------------------------

TProductForm::TProductForm(QWidget *parent) : TBaseForm(parent) {}

// ---- Tfrm_MatLibBasic ------------------------------------------------------------------------------------

Tfrm_MatLibBasic::Tfrm_MatLibBasic(QWidget *parent) : TProductForm(parent)
{
    setObjectName(QStringLiteral("frm_MatLibBasic"));
    setWindowTitle(QStringLiteral("Wijzig product"));
    // Has to come first, because SetDialogView uses the three buttons made here.
    BuildControls();
    SetControls(this);
    SetDialogView(false);
}

// Makes the controls once, with the variant box and the dimension rows hidden. FillFromProduct
// then shows what a product needs, so changing product creates no controls.
void Tfrm_MatLibBasic::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGroup = new TtolvernGroupBox(this);
    FGroup->setObjectName(QStringLiteral("gbxProduct"));
    layout->addWidget(FGroup, 1);

    auto *grid = new QGridLayout(FGroup);
    int row = 0;
    FLblElement = new QLabel(QStringLiteral("Elementnaam"), FGroup);
    FLblElement->setObjectName(QStringLiteral("lblElement"));
    // With no minimum width and an ignored size hint a long element name cannot widen the pane.
    // The label takes the width it is given and FitElementLabel cuts the text to it.
    FLblElement->setMinimumWidth(0);
    FLblElement->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont bold = FLblElement->font();
    bold.setBold(true);
    FLblElement->setFont(bold);
    // The filter catches the resizing of the label, after which the name is fitted again.
    FLblElement->installEventFilter(this);
    grid->addWidget(FLblElement, row++, 0, 1, 3);

    FEdtCode = new TtolvernStringEdit(FGroup);
    FEdtCode->setObjectName(QStringLiteral("edtCode"));
    FEdtNaam = new TtolvernStringEdit(FGroup);
    FEdtNaam->setObjectName(QStringLiteral("edtNaam"));
    // A product code (six characters) stays whole when the details pane is narrow.
    FEdtCode->setMinimumWidth(FEdtCode->fontMetrics().horizontalAdvance(QStringLiteral("MM0000")) +
                              ConvertPixels(10));
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(FEdtCode, 1);
    codeRow->addWidget(FEdtNaam, 4);
    grid->addLayout(codeRow, row++, 0, 1, 3);

    FLblEenheid = new QLabel(QStringLiteral("Eenheid"), FGroup);
    FLblEenheid->setObjectName(QStringLiteral("lblEenheid"));
    FCbxEenheid = new TtolvernComboBox(FGroup);
    FCbxEenheid->setObjectName(QStringLiteral("cbxEenheid"));
    FLblEenheid->setBuddy(FCbxEenheid);
    grid->addWidget(FLblEenheid, row, 0);
    grid->addWidget(FCbxEenheid, row++, 1);

    FLblVariant = new QLabel(QStringLiteral("Variant:"), FGroup);
    FLblVariant->setObjectName(QStringLiteral("lblVariant"));
    FCbxVariant = new TtolvernComboBox(FGroup);
    FCbxVariant->setObjectName(QStringLiteral("cbxVariant"));
    FLblVariant->setBuddy(FCbxVariant);
    grid->addWidget(FLblVariant, row, 0);
    grid->addWidget(FCbxVariant, row++, 1, 1, 2);

    // Rows count from 1, as the dimension numbers of a product do. The edits pass through
    // eventFilter so that Enter and leaving the edit report a change.
    for (int i = 1; i <= kDimensionRows; ++i) {
        auto *label = new QLabel(FGroup);
        label->setObjectName(DimName("Label", i));
        TTolvernDoubleEdit *edit = MakeNumberEdit(DimName("Edit", i), FGroup);
        auto *units = new QLabel(FGroup);
        units->setObjectName(DimName("Units", i));
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(units, row++, 2);
        edit->installEventFilter(this);
    }

    FLblOpmerkingen = new QLabel(QStringLiteral("Opmerkingen"), FGroup);
    FLblOpmerkingen->setObjectName(QStringLiteral("lblOpmerkingen"));
    FEdtOpmerkingen = new TtolvernStringEdit(FGroup);
    FEdtOpmerkingen->setObjectName(QStringLiteral("edtOpmerkingen"));
    FLblOpmerkingen->setBuddy(FEdtOpmerkingen);
    grid->addWidget(FLblOpmerkingen, row, 0);
    grid->addWidget(FEdtOpmerkingen, row++, 1, 1, 2);

    FMemToelichting = new TTolvernMemo(FGroup);
    FMemToelichting->setObjectName(QStringLiteral("memToelichting"));
    FMemToelichting->SetReadOnly(true);
    FMemToelichting->setPlainText(kGeenToelichting);
    grid->addWidget(FMemToelichting, row++, 0, 1, 3);
    // The counter has already moved past the memo, hence the minus one: the explanation gets the
    // spare height.
    grid->setRowStretch(row - 1, 1);
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    FBtnOK = new QPushButton(QStringLiteral("OK"), this);
    FBtnOK->setObjectName(QStringLiteral("btnOK"));
    FBtnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    FBtnAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));
    FBtnHelp = new QPushButton(QStringLiteral("Help"), this);
    FBtnHelp->setObjectName(QStringLiteral("btnHelp"));
    for (QPushButton *button : {FBtnOK, FBtnAnnuleren, FBtnHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(FBtnOK, &QPushButton::clicked, this, &QWidget::close);
    connect(FBtnAnnuleren, &QPushButton::clicked, this, &QWidget::close);
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });

    // Filled once; FillFromProduct later looks up the product's unit by its text in this list.
    FCbxEenheid->addItems(EenheidList.ToStringList());
    // A line's unit is its product's: the box shows it and cannot change it.
    FCbxEenheid->SetReadOnly(true);
    FCbxVariant->OnChange = [this] { VariantChosen(); };
    for (TtolvernStringEdit *edit : {FEdtCode, FEdtNaam, FEdtOpmerkingen})
        edit->installEventFilter(this);
    FLblVariant->hide();
    FCbxVariant->hide();
    for (int i = 1; i <= kDimensionRows; ++i) {
        DimLabel(i)->hide();
        DimEdit(i)->hide();
        DimUnits(i)->hide();
    }
}

void Tfrm_MatLibBasic::SetDialogView(bool value)
{
    FDialogView = value;
    for (QPushButton *button : {FBtnOK, FBtnAnnuleren, FBtnHelp})
        button->setVisible(value);
    // Changing the window flags hides a widget in Qt, so the state is remembered here and the form
    // is shown again afterwards.
    const bool shown = isVisible();
    if (value) {
        setWindowFlags(Qt::Dialog);
        // Lifts size limits that may still hold from the docked state; QWIDGETSIZE_MAX is Qt's
        // value for no maximum.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setWindowFlags(Qt::Widget);
    }
    if (shown)
        show();
}

void Tfrm_MatLibBasic::SetShowUnit(bool value)
{
    FLblEenheid->setVisible(value);
    FCbxEenheid->setVisible(value);
}

// Finds the label by its object name and gives null outside 1 to kDimensionRows. The callers use
// the result without a test, so they have to keep the index in that range; DimEdit and DimUnits
// work the same way.
QLabel *Tfrm_MatLibBasic::DimLabel(int index) const
{
    if (index < 1 || index > kDimensionRows)
        return nullptr;
    return findChild<QLabel *>(DimName("Label", index));
}

TTolvernDoubleEdit *Tfrm_MatLibBasic::DimEdit(int index) const
{
    if (index < 1 || index > kDimensionRows)
        return nullptr;
    return findChild<TTolvernDoubleEdit *>(DimName("Edit", index));
}

QLabel *Tfrm_MatLibBasic::DimUnits(int index) const
{
    if (index < 1 || index > kDimensionRows)
        return nullptr;
    return findChild<QLabel *>(DimName("Units", index));
}

// Makes a line the subject of the form, the one case in which SaveBouwDeelMat has something to
// write to. The pointer is borrowed and must stay valid until another subject is set. A null line
// empties the fields.
void Tfrm_MatLibBasic::SetBouwdeelMat(TBouwDeelMat *line)
{
    FBouwdeelMat = line;
    // Set before the fill, because ShowDimensionRow and ShowExplanation read this member and not
    // the argument of FillFromProduct.
    FProduct = line ? line->GetProduct() : nullptr;
    FProductComponent = nullptr;
    FEdtCode->SetReadOnly(true);
    FEdtNaam->SetReadOnly(true);
    FillFromProduct(FProduct, line);
    FLblOpmerkingen->show();
    FEdtOpmerkingen->show();
    FEdtOpmerkingen->SetValue(line ? line->GetOpmerkingen() : QString());
    FEdtOpmerkingen->SetReadOnly(GetAlleenLezen());
    FCbxEenheid->SetReadOnly(true);
}

// Shows a product apart from any line. The line is cleared, so saving does nothing, and the
// remarks are hidden because they belong to a line.
void Tfrm_MatLibBasic::SetProduct(TnmdProduct *product)
{
    FBouwdeelMat = nullptr;
    FProduct = product;
    FProductComponent = nullptr;
    FEdtCode->SetReadOnly(true);
    FEdtNaam->SetReadOnly(true);
    FillFromProduct(product, nullptr);
    FLblOpmerkingen->hide();
    FEdtOpmerkingen->hide();
    FCbxEenheid->SetReadOnly(true);
}

// The component itself is just remembered; what the form shows comes from its product, with no
// line to save to.
void Tfrm_MatLibBasic::SetProductComponent(TnmdProductonderdeel *component)
{
    FBouwdeelMat = nullptr;
    FProductComponent = component;
    FProduct = component ? component->GetProduct() : nullptr;
    FEdtCode->SetReadOnly(true);
    FEdtNaam->SetReadOnly(true);
    FillFromProduct(FProduct, nullptr);
    FCbxEenheid->SetReadOnly(true);
}

// Puts the form in the state that fits the product: first everything is emptied and hidden, then
// the scaling type decides which rows return. Values come from the line if there is one, otherwise
// from the product. A null product leaves the fields empty. The read-only state has to be set
// beforehand, since it decides what can be edited.
void Tfrm_MatLibBasic::FillFromProduct(TnmdProduct *product, const TBouwDeelMat *line)
{
    // While this is set FireExit does nothing, so filling the controls does not count as an edit
    // by the user.
    FFilling = true;
    QString element = product && product->GetElement() ? product->GetElement()->GetNaam() : QString();
    // Capitalises a plain a to z and leaves other first characters as they are. The test for an
    // empty name comes first because at(0) needs a character.
    if (!element.isEmpty() && element.at(0) >= QLatin1Char('a') && element.at(0) <= QLatin1Char('z'))
        element[0] = element.at(0).toUpper();
    FElementName = element;
    FitElementLabel();

    FEdtCode->SetValue(product ? product->GetCode() : QString());
    FEdtNaam->SetValue(product ? product->GetNaam() : QString());
    // A unit that is not in the list gives -1, which leaves the box without a choice.
    FCbxEenheid->setCurrentIndex(product ? FCbxEenheid->findText(product->GetEenheid()) : -1);

    FCbxVariant->clear();
    FCbxVariant->hide();
    // All rows are hidden first, because the previous product may have had more dimensions than
    // this one.
    for (int i = 1; i <= kDimensionRows; ++i) {
        DimLabel(i)->hide();
        DimEdit(i)->hide();
        DimUnits(i)->hide();
    }
    const TnmdProductvariant *variant = nullptr;
    if (product) {
        // A product with three dimensions shows two rows, as a line has no place for the third.
        const int dimensions = std::min(product->GetAantalDimensies(), kLineDimensions);
        const auto value = [product, line](int i) {
            if (line)
                return line->GetDimValue(i);
            return i == 1 ? product->GetDimensie1() : product->GetDimensie2();
        };
        switch (product->GetSchalingstype()) {
        // Scaling by dimensions leaves each shown row free to edit, unless the form is read-only.
        case TnmdProduct::kSchalingDimensies:
            for (int i = 1; i <= dimensions; ++i)
                ShowDimensionRow(i, value(i), !GetAlleenLezen());
            break;
        // With a table the sizes belong to the chosen variant. Just the first dimension can be
        // typed, and then only under the own values at index 0. Each variant's pointer is stored
        // as item data, which is how the choice is traced back to the object.
        case TnmdProduct::kSchalingTabel: {
            FCbxVariant->addItem(kEigenWaarden);
            for (TnmdProductvariant *item : product->GetVarianten())
                FCbxVariant->addItem(item->GetDisplayName(), QVariant::fromValue(static_cast<void *>(item)));
            variant = line ? line->GetProductVariant() : nullptr;
            // Looks the line's variant up by pointer; the const_cast serves to match the stored
            // type and changes nothing in the variant. A variant that is not in the list gives -1,
            // which the next step turns into 0, the own values.
            const int index = variant ? FCbxVariant->findData(QVariant::fromValue(
                                            static_cast<void *>(const_cast<TnmdProductvariant *>(variant))))
                                      : 0;
            FCbxVariant->setCurrentIndex(std::max(index, 0));
            FCbxVariant->show();
            const bool eigenWaarden = FCbxVariant->currentIndex() == 0;
            for (int i = 1; i <= dimensions; ++i)
                ShowDimensionRow(i, value(i), i == 1 && eigenWaarden && !GetAlleenLezen());
            break;
        }
        default:
            break;
        }
    }
    // isHidden tells whether the box itself was hidden. isVisible would also be false as long as
    // the form is not on screen, and the label would then stay away.
    FLblVariant->setVisible(!FCbxVariant->isHidden());
    FCbxVariant->SetReadOnly(GetAlleenLezen());
    ShowExplanation(variant);
    FFilling = false;
}

void Tfrm_MatLibBasic::ShowDimensionRow(int index, double value, bool editable)
{
    DimLabel(index)->setText(FProduct ? FProduct->GetDimensionPhysicalQuantity(index) : QString());
    DimUnits(index)->setText(
        QStringLiteral("[%1]").arg(FProduct ? FProduct->DimUnitString(index) : QString()));
    TTolvernDoubleEdit *edit = DimEdit(index);
    // The decimals go in before the value, so that 0.125 meets an edit that already shows three of
    // them.
    edit->SetNumberOfDecimals(DecimalsFor(value));
    edit->SetValue(value);
    SetDimensionEditable(index, editable);
    DimLabel(index)->show();
    edit->show();
    DimUnits(index)->show();
}

void Tfrm_MatLibBasic::SetDimensionEditable(int index, bool editable)
{
    DimEdit(index)->SetReadOnly(!editable);
}

// The variant's text comes first and the product's own text below it on a new line. If one is
// missing the other stands alone, and if both are, the fixed notice appears. Texts of spaces alone
// count as missing because they are trimmed.
void Tfrm_MatLibBasic::ShowExplanation(const TnmdProductvariant *variant)
{
    const QString own = FProduct ? FProduct->GetToelichtingUser().trimmed() : QString();
    const QString ofVariant = variant ? variant->GetToelichtingUser().trimmed() : QString();
    QString text = own;
    if (!ofVariant.isEmpty())
        text = own.isEmpty() ? ofVariant : ofVariant + QLatin1Char('\n') + own;
    FMemToelichting->setPlainText(text.isEmpty() ? kGeenToelichting : text);
}

// Null means own values: index 0 has no variant behind it, and -1 means that nothing is chosen.
TnmdProductvariant *Tfrm_MatLibBasic::SelectedVariant() const
{
    if (FCbxVariant->currentIndex() <= 0)
        return nullptr;
    return static_cast<TnmdProductvariant *>(FCbxVariant->currentData().value<void *>());
}

// Copies the variant's sizes into the edits, adapts the explanation and the editable rows, and
// then reports the change. Going back to the own values leaves the last sizes in place, so the
// user goes on from those.
void Tfrm_MatLibBasic::VariantChosen()
{
    const TnmdProductvariant *variant = SelectedVariant();
    if (variant) {
        const double dims[3] = {variant->GetDim1(), variant->GetDim2(), variant->GetDim3()};
        // Can write three rows, one more than a line keeps, so kDimensionRows has to be at least 3
        // for such a variant.
        for (int i = 1; i <= std::min(variant->GetAantalDimensies(), 3); ++i) {
            DimEdit(i)->SetNumberOfDecimals(DecimalsFor(dims[i - 1]));
            DimEdit(i)->SetValue(dims[i - 1]);
        }
    }
    ShowExplanation(variant);
    const bool eigenWaarden = FCbxVariant->currentIndex() == 0;
    const int dimensions = FProduct ? std::min(FProduct->GetAantalDimensies(), kLineDimensions) : 0;
    // The same rule as for a table in FillFromProduct; keep the two in step.
    for (int i = 1; i <= dimensions; ++i)
        SetDimensionEditable(i, i == 1 && eigenWaarden && !GetAlleenLezen());
    FireExit();
}

// Writes the controls back to the line; without a line it returns at once. The values are read
// from the edits at this moment, so call it before another subject is set.
void Tfrm_MatLibBasic::SaveBouwDeelMat()
{
    if (!FBouwdeelMat)
        return;
    const TnmdProduct *product = FBouwdeelMat->GetProduct();
    const int dimensions = product ? std::min(product->GetAantalDimensies(), kLineDimensions) : 0;
    for (int i = 1; i <= dimensions; ++i)
        FBouwdeelMat->SetDimValue(i, DimEdit(i)->GetValue());
    FBouwdeelMat->SetOpmerkingen(FEdtOpmerkingen->GetValue());
    // Under own values this stores null, which FillFromProduct reads back as index 0. For other
    // scaling types the line's variant is left alone.
    if (product && product->GetSchalingstype() == TnmdProduct::kSchalingTabel)
        FBouwdeelMat->SetProductVariant(SelectedVariant());
}

// The single way out for an edit by the user. The material callback runs before and after
// DataChanged, so a listener has to bear two calls for one edit. The callback is tested again the
// second time, as DataChanged may have led to its being cleared.
void Tfrm_MatLibBasic::FireExit()
{
    if (FFilling)
        return;
    if (FOnMaterialChanged)
        FOnMaterialChanged(this);
    DataChanged();
    if (FOnMaterialChanged)
        FOnMaterialChanged(this);
}

// Moves the form into the panel, giving the panel a layout if it has none. If the form is already
// there, or the panel is null, its place does not change.
void Tfrm_MatLibBasic::DockProductDetails(QWidget *panel)
{
    if (panel && parentWidget() != panel) {
        setParent(panel);
        if (!panel->layout()) {
            auto *layout = new QVBoxLayout(panel);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        panel->layout()->addWidget(this);
    }
    // Needed even for a form that was visible, because setParent hides a widget.
    show();
}

void Tfrm_MatLibBasic::ShowDocked(TBouwDeelMat &line, bool readOnly, QWidget *panel)
{
    // Has to come before the line is set: the fill reads it to decide which edits are open.
    SetAlleenLezen(readOnly);
    SetBouwdeelMat(&line);
    DockProductDetails(panel);
}

// Gives the text as displayed, which may be the shortened form of the name.
QString Tfrm_MatLibBasic::ElementText() const
{
    return FLblElement->text();
}

// Starts from the full name each time, so a wider label gets its letters back. A label without
// width yet keeps the whole name.
void Tfrm_MatLibBasic::FitElementLabel()
{
    QString text = FElementName;
    const int room = FLblElement->width();
    const QFontMetrics metrics(FLblElement->font());
    if (room > 0 && metrics.horizontalAdvance(text) > room) {
        text += QLatin1Char('.');
        while (text.size() > 1 && metrics.horizontalAdvance(text) > room) {
            // Takes off the dot and the letter before it, then puts the dot back: "Beton." becomes
            // "Beto." and then "Bet.". The loop stops when the text fits or just the dot is left.
            text.chop(2);
            text += QLatin1Char('.');
        }
    }
    FLblElement->setText(text);
}

void Tfrm_MatLibBasic::btnHelpClick()
{
    ShowHelpContext(GetHelpContext());
}

// Turns raw events into FireExit calls. Resizing and loss of focus are noticed and passed on;
// Enter in a dimension edit stops here.
bool Tfrm_MatLibBasic::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FLblElement && event->type() == QEvent::Resize)
        FitElementLabel();
    auto *dimension = qobject_cast<TTolvernDoubleEdit *>(watched);
    if (event->type() == QEvent::FocusOut && qobject_cast<TValidateEdit *>(watched)) {
        // Another window or a drop-down list taking the focus is no leaving of the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            FireExit();
    }
    // Press and release are both caught, but the change is reported on release alone, so one
    // stroke gives one report. A read-only edit reports nothing.
    if (dimension && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter ends the input as leaving the edit does.
            if (event->type() == QEvent::KeyRelease && !dimension->GetReadOnly())
                FireExit();
            // Swallows the key, also in a read-only edit, so that Enter does not travel on to the
            // edit or a default button of the dialog.
            return true;
        }
    }
    return TProductForm::eventFilter(watched, event);
}

// ---- Tfrm_MatLibSp ---------------------------------------------------------------------------------------

Tfrm_MatLibSp::Tfrm_MatLibSp(QWidget *parent) : TProductForm(parent)
{
    setObjectName(QStringLiteral("frm_MatLibSp"));
    setWindowTitle(QStringLiteral("Productsamenstelling"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *group = new TtolvernGroupBox(QStringLiteral("Productsamenstelling"), this);
    group->setObjectName(QStringLiteral("gbxProductsamenstelling"));
    layout->addWidget(group);
    auto *inside = new QVBoxLayout(group);

    auto *buttons = new QHBoxLayout;
    for (const auto &[name, caption] :
         {std::pair{"btnCatalogus", "Catalogus"}, std::pair{"btnVerwijder", "Verwijder"},
          std::pair{"btnNieuw", "Nieuw"}, std::pair{"btnWijzig", "Wijzig"}}) {
        auto *button = new QPushButton(QString::fromLatin1(caption), group);
        button->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(button);
        // This button is kept in a member because a double click on the grid clicks it.
        if (button->objectName() == QStringLiteral("btnWijzig"))
            FBtnWijzig = button;
    }
    buttons->addStretch();
    inside->addLayout(buttons);

    FGrid = new TtolvernGrid(group);
    FGrid->setObjectName(QStringLiteral("grdComponents"));
    FGrid->SetColCount(6);
    FGrid->SetFixedCols(0);
    // Row 0 holds the headers, so components start at row 1. The count of 2 leaves one empty row
    // beneath the headers.
    FGrid->SetFixedRows(1);
    FGrid->SetRowCount(2);
    FGrid->SetEditing(true);
    const QStringList headers{QStringLiteral("Code"),   QStringLiteral("Bouwproduct"),
                              QStringLiteral("Aantal"), QStringLiteral("Eenh."),
                              QStringLiteral("Maat"),   QStringLiteral("Milieukosten")};
    for (int col = 0; col < headers.size(); ++col)
        FGrid->SetCells(col, 0, headers[col]);
    // Columns 2 and 4, quantity and size, hold numbers and are aligned to the right.
    FGrid->OnGetAlignment = [](int, int col, Qt::Alignment &alignment) {
        if (col == 2 || col == 4)
            alignment = Qt::AlignRight | Qt::AlignVCenter;
    };
    // Opens the code and the quantity for typing. CellEdited tests the same two columns, so change
    // them together.
    FGrid->OnCanEditCell = [this](int, int col, bool &canEdit) {
        canEdit = FCanBeModified && (col == 0 || col == 2);
    };
    // Only what the user typed counts: the data a cell editor hands back to the grid.
    connect(FGrid->itemDelegate(), &QAbstractItemDelegate::commitData, this,
            [this] { CellEdited(FGrid->currentRow(), FGrid->currentColumn()); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { FBtnWijzig->click(); });
    inside->addWidget(FGrid, 1);

    auto *values = new QGridLayout;
    // Puts a captioned number edit on the given row of the value grid and returns it, so that the
    // three values are built alike.
    const auto addValue = [this, group, values](const char *name, const QString &caption, int row) {
        auto *label = new QLabel(caption, group);
        TTolvernDoubleEdit *edit = MakeNumberEdit(QString::fromLatin1(name), group);
        label->setBuddy(edit);
        values->addWidget(label, row, 0);
        values->addWidget(edit, row, 1);
        return edit;
    };
    FEdtMilieukosten = addValue("edtMilieukosten", QStringLiteral("Milieukosten [\u20AC]"), 0);
    FEdtU = addValue("edtU", QStringLiteral("U [W/m\u00B2K]"), 1);
    FEdtRc = addValue("edtRc", QStringLiteral("Rc [m\u00B2K/W]"), 2);
    FBtnRecalculate = new QPushButton(QStringLiteral("="), group);
    FBtnRecalculate->setObjectName(QStringLiteral("btnRecalculate"));
    FBtnRecalculate->setToolTip(QStringLiteral("Bereken waarden volgens productsamenstelling"));
    FBtnRecalculate->setEnabled(false);
    // Spans rows 1 and 2, so the button stands beside both U and Rc.
    values->addWidget(FBtnRecalculate, 1, 2, 2, 1);
    values->setColumnStretch(3, 1);
    inside->addLayout(values);

    FEdtU->OnChange = [this] { ValueChanged(); };
    FEdtRc->OnChange = [this] { ValueChanged(); };
    SetControls(this);
}

void Tfrm_MatLibSp::SetCanBeModified(bool value)
{
    FCanBeModified = value;
}

// The recalculate button follows the flag: there is something to go back to only while a custom
// value is in use.
void Tfrm_MatLibSp::SetUseCustomValue(bool value)
{
    FUseCustomValue = value;
    FBtnRecalculate->setEnabled(value);
}

double Tfrm_MatLibSp::GetRcVal() const
{
    return FEdtRc->GetValue();
}

double Tfrm_MatLibSp::GetUVal() const
{
    return FEdtU->GetValue();
}

QString Tfrm_MatLibSp::GetActiveComponentProductCode() const
{
    return FGrid->Cells(0, FGrid->Row());
}

double Tfrm_MatLibSp::GetActiveComponentHoeveelheid() const
{
    return FGrid->GetFloats(2, FGrid->Row());
}

int Tfrm_MatLibSp::GetActiveRow() const
{
    return FGrid->Row();
}

// Takes in edits of the code and quantity columns while changes are allowed. Header rows are
// refused, and so is the row -1 that Qt gives when no cell is current. The row callback goes
// before DataChanged.
void Tfrm_MatLibSp::CellEdited(int row, int col)
{
    if (row < FGrid->FixedRows() || (col != 0 && col != 2) || !FCanBeModified)
        return;
    if (OnGridRowChanged)
        OnGridRowChanged(this);
    DataChanged();
}

void Tfrm_MatLibSp::ValueChanged()
{
    // Both edits share this handler, so it asks whether either one was typed in.
    if (!FEdtU->isModified() && !FEdtRc->isModified())
        return; // a value set by the program
    // Set before the callback, so that a listener to OnRcChanged already finds the custom state in
    // force.
    SetUseCustomValue(true);
    if (OnRcChanged)
        OnRcChanged(this);
    DataChanged();
}

void Tfrm_MatLibSp::showEvent(QShowEvent *event)
{
    TProductForm::showEvent(event);
    // Gives the grid the keyboard as soon as the form appears; the base class handles the event
    // first.
    FGrid->setFocus();
}

// Wraps the form in a set of callbacks, so that the receiver needs to know nothing of this class.
// The callbacks may outlive the form: they hold a guarded pointer and do nothing once it is gone.
void UseAsProductDetails(Tfrm_MatLibBasic &form)
{
    const QPointer<Tfrm_MatLibBasic> details(&form);
    TProductDetailsView view;
    view.Show = [details](TBouwDeelMat &line, bool readOnly, QWidget *dock) {
        if (details)
            details->ShowDocked(line, readOnly, dock);
    };
    view.Hide = [details] {
        if (details)
            details->hide();
    };
    // A destroyed form counts as not showing.
    view.IsShowing = [details] { return details && details->isVisible(); };
    view.Save = [details] {
        if (details)
            details->SaveBouwDeelMat();
    };
    view.Bind = [details](TNotifyEvent onMaterialChanged, TBaseForm::TNotifyEvent onDataChanged) {
        if (!details)
            return;
        // The callback is wrapped to fit the sender type of the form. An empty one is passed on as
        // null, because a wrapper around it would itself count as set: the test in FireExit would
        // succeed and the call would find nothing to run.
        if (onMaterialChanged)
            details->SetOnMaterialChanged(
                [onMaterialChanged](TBaseForm *sender) { onMaterialChanged(sender); });
        else
            details->SetOnMaterialChanged(nullptr);
        details->SetOnDataChanged(std::move(onDataChanged));
    };
    SetProductDetailsView(std::move(view));
}
