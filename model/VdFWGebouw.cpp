// VdFWGebouw.cpp
#include "model/VdFWGebouw.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Memo.h"
#include "controls/C_Panel.h"
#include "core/VdChoiceLists.h"
#include "core/VdTypes.h"
#include "model/VdFNewGebouwWijkSen.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

// Holds the shared part of the building forms and the complete form for a dwelling. TGebouwForm
// makes preset fields and reads and writes the common ones; a derived constructor has to create
// those fields first, because the base uses the pointers without a null check. Tfrm_WGebouw stacks
// a panel with building data and a panel with advice data in one group box. Its building fields
// report through DataChanged and its advice fields through OnlyReadForm, mostly when the focus
// leaves them, while the name reports each edit through DescriptionChanged.
Tfrm_WGebouw *frm_WGebouw = nullptr;

// Also the plain text from which the utility form rebuilds the check box caption with or without a
// star.
const QString kGroeneStroomCaption = QStringLiteral("In dit gebouw wordt gebruik gemaakt van groene stroom");
const QString kGroeneStroomUitleg = QStringLiteral(
    "De samenstelling van de groene stroom kan op wijkniveau aanpast worden bij het onderdeel Energiemix.");
const QString kReadOnlyCaption = QStringLiteral("Maak het referentie gebouw wijzigbaar");
const QString kGebouwGegevensCaption = QStringLiteral("Gebouwgegevens");

namespace {

// Watches one control for the loss of the keyboard focus. A pop-up (a context menu) taking the focus for
// a moment, or another window becoming active (a message, another program), is no leaving of the field.
class TFieldExitWatcher final : public QObject {
public:
    // The control becomes the parent of the watcher, so Qt deletes the watcher together with the
    // control and nobody else has to own it.
    TFieldExitWatcher(QWidget *control, std::function<void()> onExit)
        : QObject(control), FOnExit(std::move(onExit))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An event filter runs before the control handles the event, so FOnExit is called while
        // the control has not yet done its own focus-out work. Moving on with Tab or a mouse click
        // counts as leaving. Qt delivers FocusOut as a QFocusEvent, which permits the cast.
        if (event->type() == QEvent::FocusOut && FOnExit) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                FOnExit();
        }
        // The base returns false, so the event still reaches the control and its normal focus
        // handling goes on.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FOnExit;
};

// The advice fields share one look: a flat frame that lights up under the mouse.
QLineEdit *MakeAdviceEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(mid); padding: 1px; }"
                                       "QLineEdit:hover { border: 1px solid palette(highlight); }"));
    return edit;
}

} // namespace

void OnGebouwFieldExit(QWidget *control, std::function<void()> onExit)
{
    // The pointer is not kept because the control owns the watcher. A second call for the same
    // control adds a second watcher and both callbacks then run.
    new TFieldExitWatcher(control, std::move(onExit));
}

void ShowGebouwAreaValue(TTolvernDoubleEdit *edit, double value)
{
    // An exact comparison is enough because the empty value is a fixed marker and not a calculated
    // result. With the 0.0 that MakeDoubleEdit sets, 0.0 blanks the field, while 0.04 goes to
    // SetValue as an ordinary number.
    if (value == edit->GetEmptyValue())
        edit->SetText(edit->GetEmptyString());
    else
        edit->SetValue(value);
}

// ---- TGebouwForm ----------------------------------------------------------------------------------------

QLabel *TGebouwForm::MakeLabel(QWidget *parent, const char *name, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

TtolvernStringEdit *TGebouwForm::MakeBuildingNameEdit(QWidget *parent, int maxLength)
{
    auto *edit = new TtolvernStringEdit(parent);
    edit->setObjectName(QStringLiteral("edtBuildingName"));
    // The length differs per form: 255 characters for a utility building, 60 for a dwelling.
    edit->setMaxLength(maxLength);
    // A building without a name would stand blank in the tree and the grid.
    edit->SetMustBeFilled(true);
    edit->SetMustBeFilledText(kGebouwOmschrijvingFout);
    return edit;
}

TTolvernIntegerEdit *TGebouwForm::MakeIntegerEdit(QWidget *parent, const char *name, int minValue,
                                                  int maxValue, int emptyValue, const QString &emptyString)
{
    auto *edit = new TTolvernIntegerEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetMinValue(minValue);
    edit->SetMaxValue(maxValue);
    edit->SetEmptyValue(emptyValue);
    edit->SetEmptyString(emptyString);
    // The start value goes in last, after the limits and the empty value it has to be judged by.
    // It may lie outside the range: the life span starts at 0 with a minimum of 1, whereas the
    // households start at 1 within 0 to 999.
    edit->SetValue(emptyValue);
    return edit;
}

TTolvernDoubleEdit *TGebouwForm::MakeDoubleEdit(QWidget *parent, const char *name, int decimals,
                                                double minValue, double maxValue)
{
    auto *edit = new TTolvernDoubleEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetNumberOfDecimals(decimals);
    edit->SetMinValue(minValue);
    edit->SetMaxValue(maxValue);
    edit->SetEmptyValue(0.0);
    // Starts without text, so that an area nobody has entered does not look like a measured 0.
    edit->SetText(QString());
    return edit;
}

int TGebouwForm::SelectedFunctie(const TtolvernComboBox *combo)
{
    const QVariant data = combo->currentData();
    // The check is needed because toInt() turns an invalid QVariant into 0, which could not be
    // told from an item with code 0.
    return data.isValid() ? data.toInt() : -1;
}

void TGebouwForm::ReadSelectedFunctie(const TtolvernComboBox *combo, TGebruiksFunctie &target)
{
    const int id = SelectedFunctie(combo);
    // Without a selection there is no function to describe, so target keeps its old contents as a
    // whole. Otherwise the id, the text and the EPC requirement below all come from the same item
    // and stay in step.
    if (id < 0)
        return;
    target.SetID(static_cast<TGebouwFunctie>(id));
    target.SetDescr(combo->currentText());
    target.SetEPCEis(EPCEisForFunctie(static_cast<TGebouwFunctie>(id)));
}

void TGebouwForm::MakeGebouwBox()
{
    // Call this before creating fields that go into the group box. It only makes the widgets; the
    // derived constructor adds pnlReadOnly to the layout of the box.
    gbxGebouw = new TtolvernGroupBox(kGebouwGegevensCaption, this);
    gbxGebouw->setObjectName(QStringLiteral("gbxGebouw"));
    pnlReadOnly = new QFrame(gbxGebouw);
    pnlReadOnly->setObjectName(QStringLiteral("pnlReadOnly"));
    chkReadOnly = new QCheckBox(kReadOnlyCaption, pnlReadOnly);
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    auto *readOnlyLayout = new QHBoxLayout(pnlReadOnly);
    readOnlyLayout->setContentsMargins(0, 0, 0, 0);
    readOnlyLayout->addWidget(chkReadOnly);
    readOnlyLayout->addStretch(1);
    // clicked is emitted for an action of the user and not for setChecked, so filling the form
    // through SetReadOnlyChecked does not call the handler back. The handler is optional and may
    // be set later.
    connect(chkReadOnly, &QCheckBox::clicked, this, [this] {
        if (FOnReadOnlyChanged)
            FOnReadOnlyChanged(chkReadOnly);
    });
}

void TGebouwForm::MakeGroeneStroom(QWidget *parent)
{
    // The parent is an argument because the utility form puts these two directly in the group box
    // and the dwelling form in pnlGebWB. The caller also places them in its own layout.
    rzChkGroeneStroom = new QCheckBox(kGroeneStroomCaption, parent);
    rzChkGroeneStroom->setObjectName(QStringLiteral("rzChkGroeneStroom"));
    lblGroeneStroomUitleg = new QLabel(kGroeneStroomUitleg, parent);
    lblGroeneStroomUitleg->setObjectName(QStringLiteral("lblGroeneStroomUitleg"));
    lblGroeneStroomUitleg->setWordWrap(true);
}

double TGebouwForm::GetSurfaceBVO() const
{
    return edtSurfaceBVO->GetValue();
}

void TGebouwForm::SetSurfaceBVO(double value)
{
    // An area of 0 is shown as a blank field, which is why this does not call SetValue directly.
    ShowGebouwAreaValue(edtSurfaceBVO, value);
}

double TGebouwForm::GetSurfaceUsed() const
{
    return edtSurfaceUsed->GetValue();
}

void TGebouwForm::SetSurfaceUsed(double value)
{
    ShowGebouwAreaValue(edtSurfaceUsed, value);
}

int TGebouwForm::GetGebouwLagen() const
{
    return edtBouwlagen->GetValue();
}

void TGebouwForm::SetGebouwLagen(int value)
{
    edtBouwlagen->SetValue(value);
}

int TGebouwForm::GetLevensduur() const
{
    return edtLevensduur->GetValue();
}

void TGebouwForm::SetLevensduur(int value)
{
    edtLevensduur->SetValue(value);
}

bool TGebouwForm::GetGroeneStroom() const
{
    return rzChkGroeneStroom->isChecked();
}

void TGebouwForm::SetGroeneStroom(bool value)
{
    rzChkGroeneStroom->setChecked(value);
}

void TGebouwForm::SetReadOnlyPanelVisible(bool value)
{
    pnlReadOnly->setVisible(value);
}

void TGebouwForm::SetGroeneStroomVisible(bool value)
{
    // The explanation makes no sense without the check box, so the two are shown and hidden as a
    // pair.
    rzChkGroeneStroom->setVisible(value);
    lblGroeneStroomUitleg->setVisible(value);
}

void TGebouwForm::SetDescriptionReadOnly(bool value)
{
    edtBuildingName->SetReadOnly(value);
}

void TGebouwForm::SetLevensduurReadOnly(bool value)
{
    edtLevensduur->SetReadOnly(value);
}

// ---- Tfrm_WGebouw ---------------------------------------------------------------------------------------

Tfrm_WGebouw::Tfrm_WGebouw(QWidget *parent) : TGebouwForm(parent)
{
    setObjectName(QStringLiteral("frm_WGebouw"));
    setWindowTitle(QStringLiteral("Woning"));

    // ---- Group box with the read-only panel
    MakeGebouwBox();

    // ---- Building data
    pnlGebWB = new QFrame(gbxGebouw);
    pnlGebWB->setObjectName(QStringLiteral("pnlGebWB"));
    edtBuildingName = MakeBuildingNameEdit(pnlGebWB, 60);
    edtSurfaceBVO = MakeDoubleEdit(pnlGebWB, "edtSurfaceBVO", 1, kMinPositiveValue, 99999);
    // INT_MAX leaves the life span without a practical upper limit here; the utility form stops at
    // 999.
    edtLevensduur = MakeIntegerEdit(pnlGebWB, "edtLevensduur", 1, INT_MAX, 0, QStringLiteral("--"));
    rzCbxBuildingType = new TtolvernComboBox(pnlGebWB);
    rzCbxBuildingType->setObjectName(QStringLiteral("rzCbxBuildingType"));
    // The order of the list matters: UpdateHouseHoldVisibility takes the item at index 0 to be the
    // apartment.
    for (int i = 0; i < GebouwFunctieWList.Count(); ++i)
        rzCbxBuildingType->addItem(GebouwFunctieWList.Strings(i), GebouwFunctieWList.Code(i));
    edtBouwlagen = MakeIntegerEdit(pnlGebWB, "edtBouwlagen", 1, INT_MAX, 0, QStringLiteral("--"));
    // The minimum keeps 0 out but lets 0.01 in, the smallest positive number that two decimals can
    // show.
    edtHabitantCount = MakeDoubleEdit(pnlGebWB, "edtHabitantCount", 2, 0.00001, 20);
    edtHouseHoldCount = MakeIntegerEdit(pnlGebWB, "edtHouseHoldCount", 0, 999, 1, QString());
    edtSurfaceUsed = MakeDoubleEdit(pnlGebWB, "edtSurfaceUsed", 1, kMinPositiveValue, 99999);
    MakeGroeneStroom(pnlGebWB);

    const int numberWidth = ConvertPixels(90);
    for (QWidget *edit : std::initializer_list<QWidget *>{
             edtSurfaceBVO, edtLevensduur, edtBouwlagen, edtHabitantCount, edtHouseHoldCount, edtSurfaceUsed})
        edit->setFixedWidth(numberWidth);
    edtBuildingName->setMinimumWidth(ConvertPixels(300));
    rzCbxBuildingType->setMinimumWidth(ConvertPixels(180));

    auto *grid = new QGridLayout(pnlGebWB);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Works on the shared row counter, which the household row further down also uses and raises
    // by itself.
    const auto addRow = [&](const char *labelName, const QString &caption, QWidget *control) {
        QLabel *label = MakeLabel(pnlGebWB, labelName, caption, control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1, Qt::AlignLeft);
        ++row;
        return label;
    };
    addRow("lblBuildingName", QStringLiteral("Omschrijving"), edtBuildingName);
    addRow("lblSurfaceBVO", QStringLiteral("Bruto vloeroppervlak [m² BVO]"), edtSurfaceBVO);
    addRow("lblLevensduur", QStringLiteral("Levensduur gebouw [jaar]"), edtLevensduur);
    addRow("lblBuildingType", QStringLiteral("Gebouwtype"), rzCbxBuildingType);
    lblBouwlagen = addRow("lblBouwlagen", QStringLiteral("Aantal bouwlagen"), edtBouwlagen);
    lblHabitantCount =
        addRow("lblHabitantCount", QStringLiteral("Aantal bewoners per huishouden"), edtHabitantCount);
    // The green-electricity box stands beside the households, or in their place when they are hidden; its
    // explanation follows the box's left edge. Spacing only counts between shown columns.
    lblHouseHoldCount =
        MakeLabel(pnlGebWB, "lblHouseHoldCount", QStringLiteral("Aantal huishoudens"), edtHouseHoldCount);
    // A small grid inside one cell of the large grid: the household count and the check box stand
    // on its first line, the explanation below the check box on its second. That is why this row
    // cannot be made with addRow.
    HouseHoldRow = new QGridLayout;
    HouseHoldRow->setContentsMargins(0, 0, 0, 0);
    HouseHoldRow->addWidget(edtHouseHoldCount, 0, 0);
    HouseHoldRow->addWidget(rzChkGroeneStroom, 0, 1);
    HouseHoldRow->addWidget(lblGroeneStroomUitleg, 1, 1);
    HouseHoldRow->setColumnStretch(1, 1);
    // The cell beside this label can be several lines high, so the label is aligned to the top.
    // The minimum height keeps its text level with the edit on the first line.
    lblHouseHoldCount->setMinimumHeight(ConvertPixels(15) + 6);
    grid->addWidget(lblHouseHoldCount, row, 0, Qt::AlignTop);
    grid->addLayout(HouseHoldRow, row, 1);
    ++row;
    lblSurfaceUsed = addRow("lblSurfaceUsed", QStringLiteral("Gebruiksoppervlak [m2 Ag]"), edtSurfaceUsed);
    grid->setColumnStretch(1, 1);

    // ---- Advice data
    pnlEPAGeg = new QFrame(gbxGebouw);
    pnlEPAGeg->setObjectName(QStringLiteral("pnlEPAGeg"));
    edtProjNaam = MakeAdviceEdit(pnlEPAGeg, "edtProjNaam");
    edtOpdrachtgever = MakeAdviceEdit(pnlEPAGeg, "edtOpdrachtgever");
    edtEPAadviseur = MakeAdviceEdit(pnlEPAGeg, "edtEPAadviseur");
    edtAdviesNr = MakeAdviceEdit(pnlEPAGeg, "edtAdviesNr");
    // The control shows only the day. The time of day that belongs to it is kept in FDatum.
    dteDatum = new QDateEdit(pnlEPAGeg);
    dteDatum->setObjectName(QStringLiteral("dteDatum"));
    dteDatum->setCalendarPopup(true);
    dteDatum->setFixedWidth(ConvertPixels(120));
    edtAdres = MakeAdviceEdit(pnlEPAGeg, "edtAdres");
    edtHuisNr = MakeAdviceEdit(pnlEPAGeg, "edtHuisNr");
    edtPostcode = MakeAdviceEdit(pnlEPAGeg, "edtPostcode");
    edtPlaats = MakeAdviceEdit(pnlEPAGeg, "edtPlaats");
    edtBlokNr = MakeAdviceEdit(pnlEPAGeg, "edtBlokNr");
    edtComplexNaam = MakeAdviceEdit(pnlEPAGeg, "edtComplexNaam");
    edtWijkNaam = MakeAdviceEdit(pnlEPAGeg, "edtWijkNaam");
    mmoOmschrijving = new TTolvernMemo(pnlEPAGeg);
    mmoOmschrijving->setObjectName(QStringLiteral("mmoOmschrijving"));
    mmoOmschrijving->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *adviceLayout = new QVBoxLayout(pnlEPAGeg);
    adviceLayout->setContentsMargins(0, ConvertPixels(4), 0, 0);
    auto *line = new QFrame(pnlEPAGeg);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    adviceLayout->addWidget(line);
    auto *adviceGrid = new QGridLayout;
    adviceLayout->addLayout(adviceGrid, 1);
    // Puts a label in column c and its control in the column after it, over span columns. Example:
    // the project name at column 0 with span 3 has its label in column 0 and its edit in columns 1
    // to 3, while the adviser number at column 2 has its edit in column 3.
    const auto place = [&](int r, int c, const char *labelName, const QString &caption, QWidget *control,
                           int span = 1) {
        adviceGrid->addWidget(MakeLabel(pnlEPAGeg, labelName, caption, control), r, c);
        adviceGrid->addWidget(control, r, c + 1, 1, span);
    };
    place(0, 0, "lblProjNaam", QStringLiteral("Projectnaam"), edtProjNaam, 3);
    place(1, 0, "lblOpdrachtgever", QStringLiteral("Opdrachtgever"), edtOpdrachtgever, 3);
    place(2, 0, "lblEPAadviseur", QStringLiteral("EPA-adviseur"), edtEPAadviseur);
    place(2, 2, "lblAdviesNr", QStringLiteral("Adviseursnummer"), edtAdviesNr);
    place(3, 0, "lblDatum", QStringLiteral("Opname datum"), dteDatum);
    adviceGrid->setAlignment(dteDatum, Qt::AlignLeft);
    place(4, 0, "lblAdres", QStringLiteral("Adres"), edtAdres);
    place(4, 2, "lblHuisNr", QStringLiteral("Nr."), edtHuisNr);
    place(5, 0, "lblPostcode", QStringLiteral("Postcode"), edtPostcode);
    place(5, 2, "lblPlaats", QStringLiteral("Plaats"), edtPlaats);
    place(6, 0, "lblBloknr", QStringLiteral("Bloknummer"), edtBlokNr);
    place(7, 0, "lblComplexNaam", QStringLiteral("Complexnaam"), edtComplexNaam);
    place(7, 2, "lblWijknaam", QStringLiteral("Wijknaam"), edtWijkNaam);
    // Placed by hand because the label has to stand at the top of the tall memo and not halfway
    // down.
    QLabel *lblOmschrijving =
        MakeLabel(pnlEPAGeg, "lblOmschrijving", QStringLiteral("Omschrijving"), mmoOmschrijving);
    adviceGrid->addWidget(lblOmschrijving, 8, 0, Qt::AlignTop);
    adviceGrid->addWidget(mmoOmschrijving, 8, 1, 1, 3);
    adviceGrid->setColumnStretch(1, 1);
    adviceGrid->setColumnStretch(3, 1);
    // The extra height of the panel goes to the memo row, so the single-line rows keep their
    // height.
    adviceGrid->setRowStretch(8, 1);
    // The labels of both panels in one column.
    int labelWidth = 0;
    // Takes the widest label in column 0 of either grid and gives both columns that minimum. With
    // widest labels of 140 and 170 pixels both become 170, so the fields of the two panels start
    // at the same place. The size hint is used because no layout has given the labels their width
    // yet. Positions without an item or without a widget are skipped.
    for (const QGridLayout *panel : {grid, adviceGrid})
        for (int r = 0; r < panel->rowCount(); ++r)
            if (QLayoutItem *item = panel->itemAtPosition(r, 0); item && item->widget())
                labelWidth = std::max(labelWidth, item->widget()->sizeHint().width());
    grid->setColumnMinimumWidth(0, labelWidth);
    adviceGrid->setColumnMinimumWidth(0, labelWidth);

    auto *boxLayout = new QVBoxLayout(gbxGebouw);
    boxLayout->addWidget(pnlReadOnly);
    boxLayout->addWidget(pnlGebWB);
    boxLayout->addWidget(pnlEPAGeg, 1);
    // While the advice panel shows, its stretch of 1 takes the spare height. When it is hidden,
    // this item takes that height and keeps the building data at the top.
    boxLayout->addStretch(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbxGebouw, 1);

    // ---- Events
    connect(edtBuildingName, &QLineEdit::textEdited, this, [this] { DescriptionChanged(); });
    for (QWidget *control :
         std::initializer_list<QWidget *>{edtSurfaceBVO, edtLevensduur, edtBouwlagen, edtHabitantCount,
                                          edtHouseHoldCount, edtSurfaceUsed, rzChkGroeneStroom, chkReadOnly})
        OnGebouwFieldExit(control, [this] { DataChanged(); });
    // The visibility is updated first, so that whoever handles DataChanged finds the form already
    // fitting the new building type.
    rzCbxBuildingType->OnChange = [this] {
        UpdateHouseHoldVisibility();
        DataChanged();
    };
    // Unlike the building fields above, the advice fields call OnlyReadForm and not DataChanged.
    for (QWidget *control : std::initializer_list<QWidget *>{
             edtProjNaam, edtOpdrachtgever, edtEPAadviseur, edtAdviesNr, edtAdres, edtHuisNr, edtPostcode,
             edtPlaats, edtBlokNr, edtComplexNaam, edtWijkNaam})
        OnGebouwFieldExit(control, [this] { OnlyReadForm(); });
    // dateChanged also fires when code sets another day, so SetDatum can call OnlyReadForm as
    // well. The text fields above do not do that, since they report only on loss of focus.
    connect(dteDatum, &QDateEdit::dateChanged, this, [this] { OnlyReadForm(); });

    // ---- Start state
    SetControls(this);
    SetDescriptionField(edtBuildingName);
    // Starts at the second building type, for which the household count is hidden. A list with a
    // single item falls back to index 0.
    rzCbxBuildingType->setCurrentIndex(rzCbxBuildingType->count() > 1 ? 1 : 0);
    pnlReadOnly->hide();
    // Called directly, so the start state does not depend on whether setting the index runs
    // OnChange.
    UpdateHouseHoldVisibility();
    SetGroeneStroomVisible(false);
    SetLevensduurReadOnly(true);
    edtHabitantCount->SetReadOnly(true);
    lblBouwlagen->hide();
    edtBouwlagen->hide();
    lblHabitantCount->hide();
    edtHabitantCount->hide();
    lblSurfaceUsed->hide();
    edtSurfaceUsed->hide();
    SetDatum(QDateTime::currentDateTime());
    // Set last, so the pointer refers to a form whose fields all exist. A later instance takes it
    // over.
    frm_WGebouw = this;
}

Tfrm_WGebouw::~Tfrm_WGebouw()
{
    // Clears the pointer only while it still refers to this form and leaves a later instance
    // alone.
    if (frm_WGebouw == this)
        frm_WGebouw = nullptr;
}

int Tfrm_WGebouw::GetGebouwFunctie() const
{
    return SelectedFunctie(rzCbxBuildingType);
}

void Tfrm_WGebouw::SetGebruiksFunctie(const TGebruiksFunctie &value)
{
    // An id that is not in the list gives index -1: nothing is selected, the household count is
    // hidden and GetGebouwFunctie returns -1.
    rzCbxBuildingType->setCurrentIndex(rzCbxBuildingType->findData(static_cast<int>(value.GetID())));
    UpdateHouseHoldVisibility();
}

void Tfrm_WGebouw::GetGebruiksFunctie(TGebruiksFunctie &target) const
{
    ReadSelectedFunctie(rzCbxBuildingType, target);
}

void Tfrm_WGebouw::UpdateHouseHoldVisibility()
{
    // Decides by position and not by code, so the apartment has to stay the first item. With no
    // selection the index is -1 and the fields are hidden too.
    const bool appartement = rzCbxBuildingType->currentIndex() == 0;
    lblHouseHoldCount->setVisible(appartement);
    edtHouseHoldCount->setVisible(appartement);
    // Only between shown items: with the households hidden the box takes their place.
    HouseHoldRow->setHorizontalSpacing(ConvertPixels(30));
}

void Tfrm_WGebouw::SetDescription(const QString &value)
{
    // Changes the title of the group box. The name the user can edit goes through
    // SetDescriptionExtra.
    gbxGebouw->setTitle(value);
}

QString Tfrm_WGebouw::GetDescriptionExtra() const
{
    return edtBuildingName->GetValue().left(255);
}

void Tfrm_WGebouw::SetDescriptionExtra(const QString &value)
{
    edtBuildingName->SetValue(value.left(255));
}

double Tfrm_WGebouw::GetHabitantCount() const
{
    return edtHabitantCount->GetValue();
}

void Tfrm_WGebouw::SetHabitantCount(double value)
{
    // Despite its name the helper serves here too: 0 habitants equals the empty value and leaves
    // the field blank.
    ShowGebouwAreaValue(edtHabitantCount, value);
}

int Tfrm_WGebouw::GetHouseHoldCount() const
{
    return edtHouseHoldCount->GetValue();
}

void Tfrm_WGebouw::SetHouseHoldCount(int value)
{
    edtHouseHoldCount->SetValue(value);
}

QString Tfrm_WGebouw::GetProjNaam() const
{
    return edtProjNaam->text();
}
void Tfrm_WGebouw::SetProjNaam(const QString &value)
{
    // Filling an advice text from code does not call OnlyReadForm, because these fields report
    // only when they lose the focus. The same holds for the other advice text setters below.
    edtProjNaam->setText(value);
}
QString Tfrm_WGebouw::GetOpdrachtgever() const
{
    return edtOpdrachtgever->text();
}
void Tfrm_WGebouw::SetOpdrachtgever(const QString &value)
{
    edtOpdrachtgever->setText(value);
}
QString Tfrm_WGebouw::GetEPAadviseur() const
{
    return edtEPAadviseur->text();
}
void Tfrm_WGebouw::SetEPAadviseur(const QString &value)
{
    edtEPAadviseur->setText(value);
}
QString Tfrm_WGebouw::GetAdviesNr() const
{
    return edtAdviesNr->text();
}
void Tfrm_WGebouw::SetAdviesNr(const QString &value)
{
    edtAdviesNr->setText(value);
}
QString Tfrm_WGebouw::GetAdres() const
{
    return edtAdres->text();
}
void Tfrm_WGebouw::SetAdres(const QString &value)
{
    edtAdres->setText(value);
}
QString Tfrm_WGebouw::GetHuisNr() const
{
    return edtHuisNr->text();
}
void Tfrm_WGebouw::SetHuisNr(const QString &value)
{
    edtHuisNr->setText(value);
}
QString Tfrm_WGebouw::GetPostcode() const
{
    return edtPostcode->text();
}
void Tfrm_WGebouw::SetPostcode(const QString &value)
{
    edtPostcode->setText(value);
}
QString Tfrm_WGebouw::GetPlaats() const
{
    return edtPlaats->text();
}
void Tfrm_WGebouw::SetPlaats(const QString &value)
{
    edtPlaats->setText(value);
}
QString Tfrm_WGebouw::GetBloknr() const
{
    return edtBlokNr->text();
}
void Tfrm_WGebouw::SetBloknr(const QString &value)
{
    edtBlokNr->setText(value);
}
QString Tfrm_WGebouw::GetComplexNaam() const
{
    return edtComplexNaam->text();
}
void Tfrm_WGebouw::SetComplexNaam(const QString &value)
{
    edtComplexNaam->setText(value);
}
QString Tfrm_WGebouw::GetWijknaam() const
{
    return edtWijkNaam->text();
}
void Tfrm_WGebouw::SetWijknaam(const QString &value)
{
    edtWijkNaam->setText(value);
}

QDateTime Tfrm_WGebouw::GetDatum() const
{
    // Joins the day on screen with the time last given to SetDatum. If that was 14:30 and the user
    // picks another day, the result is the new day at 14:30. Without a valid stored value the time
    // is midnight.
    const QTime time = FDatum.isValid() ? FDatum.time() : QTime(0, 0);
    return QDateTime(dteDatum->date(), time);
}

void Tfrm_WGebouw::SetDatum(const QDateTime &value)
{
    // Stored before setDate, because that call can emit dateChanged and a reader of GetDatum must
    // then already get the new time. An invalid value shows today, so GetDatum afterwards gives
    // today at midnight and not an invalid date.
    FDatum = value;
    dteDatum->setDate(value.isValid() ? value.date() : QDate::currentDate());
}

QStringList Tfrm_WGebouw::GetOmschrijving() const
{
    return mmoOmschrijving->GetLines();
}

void Tfrm_WGebouw::SetOmschrijving(const QStringList &value)
{
    mmoOmschrijving->SetLines(value);
}

bool Tfrm_WGebouw::GetReadOnlyChecked() const
{
    return chkReadOnly->isChecked();
}

void Tfrm_WGebouw::SetReadOnlyChecked(bool value)
{
    // setChecked does not emit clicked, so FOnReadOnlyChanged stays silent when the state is set
    // from code.
    chkReadOnly->setChecked(value);
}

void Tfrm_WGebouw::SetReadOnlyCheckEnabled(bool value)
{
    chkReadOnly->setEnabled(value);
}

void Tfrm_WGebouw::SetEPAPanelVisible(bool value)
{
    // Hides the advice fields with their panel. Their contents remain and can still be read and
    // set.
    pnlEPAGeg->setVisible(value);
}

void Tfrm_WGebouw::SetHabitantCountReadOnly(bool value)
{
    // The constructor starts this field read-only, so typing in it has to be allowed here first.
    edtHabitantCount->SetReadOnly(value);
}
