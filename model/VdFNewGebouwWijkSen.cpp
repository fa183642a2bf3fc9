// VdFNewGebouwWijkSen.cpp
#include "model/VdFNewGebouwWijkSen.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Runs a modal dialog that collects a description, a category and a number of buildings. The
// constructor builds the widgets, the setters preset them, ShowModal hands control to FModalRun,
// and the caller reads the entries back through the getters. OK and Enter share one path that
// closes only after three checks pass; Annuleren and Escape share another that skips them. One
// script, kept in a function-local static and shared by all instances, can drive the dialog
// instead of a person: SetModalScript replaces it and ShowModal reads it.
TfrmNewGebouw::TModalScript &ModalScript()
{
    static TfrmNewGebouw::TModalScript script;
    return script;
}

const QString kCaption = QStringLiteral("Nieuw gebouw");
const QString kCategorieFout = QStringLiteral("Kies een categorie voor het gebouw.");

} // namespace

// The position in this list is the building kind's ordinal, so the order must not change: 2 is
// "Utiliteit / Nieuw". The dialog's own index counts differently, as ngUtiliteitNieuw is 1 there.
const QStringList &GebouwCategorieList()
{
    static const QStringList list{QStringLiteral("Woning / Nieuw"), QStringLiteral("Woning / Bestaand"),
                                  QStringLiteral("Utiliteit / Nieuw"),
                                  QStringLiteral("Utiliteit / Bestaand")};
    return list;
}

TfrmNewGebouw::TfrmNewGebouw(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frmNewGebouw"));
    setWindowTitle(kCaption);
    // Qt::Dialog makes this a separate window even when it has a parent; the listed hints leave
    // out minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);

    // Qt's default tab order follows the order of creation, so the widgets are created in the
    // order in which they appear.
    dseOmschrijving = new TtolvernStringEdit(this);
    dseOmschrijving->setObjectName(QStringLiteral("dseOmschrijving"));
    dseOmschrijving->setMaxLength(60);
    rzCbxCategorie = new TtolvernComboBox(this);
    rzCbxCategorie->setObjectName(QStringLiteral("rzCbxCategorie"));
    // The dialog adds new buildings only: a dwelling or a utility building.
    for (int i = 0; i < NieuwGebouwTypeList.Count(); ++i)
        rzCbxCategorie->addItem(NieuwGebouwTypeList.Strings(i));
    dieAantal = new TTolvernIntegerEdit(this);
    dieAantal->setObjectName(QStringLiteral("dieAantal"));
    dieAantal->SetMinValue(kMinGebouwAantal);
    dieAantal->SetMaxValue(kMaxGebouwAantal);
    dieAantal->SetEmptyValue(0);
    dieAantal->SetAlignment(taRightJustify);
    // Four characters fit the maximum of 1000 but also 9999, so the length alone does not keep the
    // count in range.
    dieAantal->setMaxLength(4);
    dieAantal->SetValue(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    btnAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));

    auto *grid = new QGridLayout;
    // The position in this list is the grid row, so a label and its editor stay together when a
    // row is added or moved.
    const QList<QPair<QString, QWidget *>> rows{{QStringLiteral("Omschrijving"), dseOmschrijving},
                                                {QStringLiteral("Categorie"), rzCbxCategorie},
                                                {QStringLiteral("Aantal"), dieAantal}};
    for (int row = 0; row < rows.size(); ++row) {
        auto *label = new QLabel(rows[row].first, this);
        label->setBuddy(rows[row].second);
        grid->addWidget(label, row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    dieAantal->setFixedWidth(72);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 260);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnnuleren);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnuleren, &QPushButton::clicked, this, [this] { btnAnnulerenClick(); });
    SetControls(this);
    // The caller presets a category.
    rzCbxCategorie->setCurrentIndex(0);
}

QString TfrmNewGebouw::GetOmschrijving() const
{
    return dseOmschrijving->GetValue();
}

void TfrmNewGebouw::SetOmschrijving(const QString &value)
{
    dseOmschrijving->SetValue(value);
}

int TfrmNewGebouw::GetCategory() const
{
    return rzCbxCategorie->currentIndex();
}

// Any index outside the list becomes -1, no selection, which btnOKClick then refuses; a value
// equal to count() is already outside.
void TfrmNewGebouw::SetCategory(int value)
{
    rzCbxCategorie->setCurrentIndex(value >= 0 && value < rzCbxCategorie->count() ? value : -1);
}

int TfrmNewGebouw::GetAantal()
{
    return dieAantal->GetValue();
}

void TfrmNewGebouw::SetAantal(int value)
{
    dieAantal->SetValue(value);
}

// The checks run from top to bottom and stop at the first failure, so one message appears at a
// time and the focus lands on the field it concerns.
void TfrmNewGebouw::btnOKClick()
{
    // What the person typed stays in the dialog while the message says what to change.
    if (GetOmschrijving().trimmed().isEmpty()) {
        MessageDialogWarning(kCaption, kGebouwOmschrijvingFout, {QStringLiteral("OK")});
        dseOmschrijving->setFocus();
        return;
    }
    if (GetCategory() < 0) {
        MessageDialogWarning(kCaption, kCategorieFout, {QStringLiteral("OK")});
        rzCbxCategorie->setFocus();
        return;
    }
    if (!dieAantal->IsValid()) {
        MessageDialogWarning(kCaption, kGebouwAantalFout, {QStringLiteral("OK")});
        dieAantal->setFocus();
        return;
    }
    CloseWith(mrOk);
}

void TfrmNewGebouw::btnAnnulerenClick()
{
    setProperty("ModalResult", mrCancel);
    CloseWith(mrCancel);
}

int TfrmNewGebouw::ShowModal()
{
    // Setting an invalid QVariant removes the dynamic property, so a cancel from an earlier run
    // does not linger when the same dialog is shown again.
    setProperty("ModalResult", QVariant());
    const TModalScript &script = ModalScript();
    // Without a script the first callback is an empty function. With one, the lambda refers to the
    // shared script rather than a copy.
    return FModalRun.Run(*this, script ? std::function<void()>([&] { script(*this); }) : nullptr, [this] {
        // The proposed description is selected, so what the person types replaces it.
        dseOmschrijving->setFocus();
        dseOmschrijving->selectAll();
    });
}

void TfrmNewGebouw::CloseWith(int result)
{
    FModalRun.CloseWith(*this, result);
}

// Closing the window from its title bar arrives here without passing through the buttons, so the
// run is told here before the base class handles the event.
void TfrmNewGebouw::closeEvent(QCloseEvent *event)
{
    FModalRun.Closed();
    TBaseForm::closeEvent(event);
}

// Keys arrive here when the focused child leaves them unhandled. Key_Return is the main key and
// Key_Enter the one on the numeric keypad; both go through the same checks as the OK button.
void TfrmNewGebouw::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        btnAnnulerenClick();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnOKClick();
        return;
    }
    TBaseForm::keyPressEvent(event);
}

// The script stays in force for every later dialog until it is replaced; passing an empty function
// makes ShowModal run without a script again.
void TfrmNewGebouw::SetModalScript(TModalScript script)
{
    ModalScript() = std::move(script);
}
