// VdFSearchReplace.cpp
#include "app/VdFSearchReplace.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel_UI.h"
#include "catalogue/VdMatModule.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "core/VdDialogs.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The code proposed when there is no selected line to take it from.
const QString kDefaultCode = QStringLiteral("S00003");
// Both name panels start with this text and return to it when their code edit is left.
const QString kOnbekend = QStringLiteral("Onbekend");
// Limits the length in the code edits, and the two setters cut their values to it as well.
constexpr int kCodeLength = 6;
// Where the material layout puts the second label, in pixels at 96 per inch.
constexpr int kVervangenTop = 61;

// One script for all forms of this class, empty until SetModalScript fills it. ShowModal reads it
// on each run, so it stays in force until it is replaced.
TfrmSearchReplace::TModalScript &ModalScript()
{
    static TfrmSearchReplace::TModalScript script;
    return script;
}

QLabel *NamePanel(QWidget *parent, const char *name)
{
    auto *panel = new QLabel(kOnbekend, parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(180);
    return panel;
}

TtolvernStringEdit *CodeEdit(QWidget *parent, const char *name)
{
    auto *edit = new TtolvernStringEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(kCodeLength);
    edit->SetMustBeFilled(false);
    edit->setFixedWidth(70);
    return edit;
}

QPushButton *BrowseButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(25);
    return button;
}

} // namespace

TfrmSearchReplace::TfrmSearchReplace(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frmSearchReplace"));
    // A window of its own with only the system menu.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);

    lblZoekenNaar = new QLabel(QStringLiteral("Zoeken naar:"), this);
    dseZoekenNaar = CodeEdit(this, "dseZoekenNaar");
    lblZoekenNaar->setBuddy(dseZoekenNaar);
    pnlZoekMat = NamePanel(this, "pnlZoekMat");
    btnZoekMat = BrowseButton(this, "btnZoekMat");

    // The replace controls are children of this panel, so hiding the panel hides them together.
    rzPnlVervangen = new TtolvernGroupBox(this);
    rzPnlVervangen->setObjectName(QStringLiteral("rzPnlVervangen"));
    rzPnlVervangen->setFlat(true);
    lblVervangenDoor = new QLabel(QStringLiteral("Vervangen door:"), rzPnlVervangen);
    dseVervangenDoor = CodeEdit(rzPnlVervangen, "dseVervangenDoor");
    lblVervangenDoor->setBuddy(dseVervangenDoor);
    pnlVervangMat = NamePanel(rzPnlVervangen, "pnlVervangMat");
    btnVervangMat = BrowseButton(rzPnlVervangen, "btnVervangMat");

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    btnAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));

    auto *zoeken = new QGridLayout;
    zoeken->addWidget(lblZoekenNaar, 0, 0);
    zoeken->addWidget(dseZoekenNaar, 0, 1);
    zoeken->addWidget(pnlZoekMat, 0, 2);
    zoeken->addWidget(btnZoekMat, 0, 3);
    zoeken->setColumnMinimumWidth(0, 100);
    zoeken->setColumnStretch(2, 1);

    // Zero margins and the same column settings as the search grid make the two rows line up.
    auto *vervangen = new QGridLayout(rzPnlVervangen);
    vervangen->setContentsMargins(0, 0, 0, 0);
    vervangen->addWidget(lblVervangenDoor, 0, 0);
    vervangen->addWidget(dseVervangenDoor, 0, 1);
    vervangen->addWidget(pnlVervangMat, 0, 2);
    vervangen->addWidget(btnVervangMat, 0, 3);
    vervangen->setColumnMinimumWidth(0, 100);
    vervangen->setColumnStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnnuleren);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(zoeken);
    layout->addWidget(rzPnlVervangen);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Leaving a code edit forgets the name shown for it; the "..." buttons do nothing.
    connect(dseZoekenNaar, &QLineEdit::editingFinished, this, [this]() { pnlZoekMat->setText(kOnbekend); });
    connect(dseVervangenDoor, &QLineEdit::editingFinished, this,
            [this]() { pnlVervangMat->setText(kOnbekend); });
    connect(btnOK, &QPushButton::clicked, this, [this]() { btnOKClick(); });
    connect(btnAnnuleren, &QPushButton::clicked, this, [this]() { CloseWith(mrCancel); });

    SetControls(this);
    // Both edits start with S00003, also in a plain search, where the replacement is hidden;
    // btnOKClick deals with that.
    SetZoekMateriaal(kDefaultCode);
    SetVervangMateriaal(kDefaultCode);
    SetOokVervangen(false);
}

TfrmSearchReplace::~TfrmSearchReplace() = default;

void TfrmSearchReplace::SetOokVervangen(bool value)
{
    // The flag, the panel and the caption change together; btnOKClick later goes by the flag to
    // decide whether a replacement counts.
    FOokVervangen = value;
    rzPnlVervangen->setVisible(value);
    setWindowTitle(value ? QStringLiteral("Zoek en Vervang") : QStringLiteral("Zoeken"));
}

QString TfrmSearchReplace::GetZoekMateriaal() const
{
    return dseZoekenNaar->GetValue();
}

void TfrmSearchReplace::SetZoekMateriaal(const QString &value)
{
    // Longer values lose their tail: "S00003-A" becomes "S00003".
    dseZoekenNaar->SetValue(value.left(kCodeLength));
}

QString TfrmSearchReplace::GetVervangMateriaal() const
{
    return dseVervangenDoor->GetValue();
}

void TfrmSearchReplace::SetVervangMateriaal(const QString &value)
{
    dseVervangenDoor->SetValue(value.left(kCodeLength));
}

void TfrmSearchReplace::SetMaterialLayout()
{
    // The first label already takes up part of the distance, so only the rest becomes margin: with
    // 61 pixels and a label 17 high that is 44. A label taller than the distance would give a
    // negative margin, which max turns into 0.
    lblVervangenDoor->setContentsMargins(
        0, std::max(0, ConvertPixels(kVervangenTop) - lblZoekenNaar->height()), 0, 0);
    for (QWidget *control : std::initializer_list<QWidget *>{dseZoekenNaar, dseVervangenDoor, btnZoekMat,
                                                             btnVervangMat, pnlZoekMat, pnlVervangMat})
        control->show();
}

void TfrmSearchReplace::btnOKClick()
{
    // In a plain search the hidden edit still holds a code, S00003 from the constructor. Emptied
    // here, it does not reach the module as a replacement.
    if (!FOokVervangen)
        SetVervangMateriaal(QString());
    const QString zoek = GetZoekMateriaal().trimmed();
    // Trimmed before the test, so a code of only spaces counts as empty. An empty replacement
    // skips the catalogue check, while without a loaded catalogue a filled-in replacement is
    // refused.
    const QString vervang = GetVervangMateriaal().trimmed();
    if (!vervang.isEmpty() && (!NmdCatalogue || !NmdCatalogue->GetProducten().FindByCode(vervang))) {
        // Replacing by a code the catalogue does not know would only ask and then change nothing.
        MessageDialogError(QStringLiteral("Foutmelding"),
                           QStringLiteral("Product %1 staat niet in de catalogus.").arg(vervang), {});
        dseVervangenDoor->setFocus();
        return;
    }
    // Without a module the window just closes with OK.
    if (FMatModule) {
        // Both flags are locals, so each press of OK starts again with confirming on and quitting
        // off.
        bool bConfirm = true;
        bool bQuit = false;
        FMatModule->SearchUsedMaterials(zoek, vervang, bConfirm, bQuit);
    }
    CloseWith(mrOk);
}

int TfrmSearchReplace::ShowModal()
{
    const TModalScript &script = ModalScript();
    // The script gets the form itself; with no script set, Run receives an empty function.
    return FModalRun.Run(*this, script ? std::function<void()>([&] { script(*this); }) : nullptr);
}

void TfrmSearchReplace::CloseWith(TModalResult result)
{
    FModalRun.CloseWith(*this, result);
}

void TfrmSearchReplace::closeEvent(QCloseEvent *event)
{
    // Closing by the title bar arrives here without passing CloseWith, so this is where FModalRun
    // hears of it.
    FModalRun.Closed();
    TBaseForm::closeEvent(event);
}

void TfrmSearchReplace::SetModalScript(TModalScript script)
{
    ModalScript() = std::move(script);
}

bool CanSearchMaterials(const TDataNode *activeNode)
{
    // The cast gives null for a null node, so having no selection simply answers false. A building
    // part qualifies only when its direct parent is a materials module.
    if (dynamic_cast<const TMatModule *>(activeNode))
        return true;
    const auto *part = dynamic_cast<const TBouwdeel *>(activeNode);
    return part && dynamic_cast<const TMatModule *>(part->GetParent());
}

void ExecuteSearchReplace(TDataNode *activeNode, bool ookVervangen, QWidget *owner)
{
    if (!CanSearchMaterials(activeNode))
        return;
    // On the stack: ShowModal returns only after the window is closed, so the form outlives its
    // run.
    TfrmSearchReplace form(owner);
    form.SetOokVervangen(ookVervangen);
    // A part that is a TBouwdeel_UI overwrites this proposal below with its active material; the
    // replacement code keeps the constructor's default.
    form.SetActiveProductCodeAsAstring(kDefaultCode);
    if (auto *part = dynamic_cast<TBouwdeel *>(activeNode)) {
        form.SetMatModule(dynamic_cast<TMatModule *>(part->GetParent()));
        if (const auto *editing = dynamic_cast<TBouwdeel_UI *>(part))
            form.SetActiveProductCodeAsAstring(editing->GetActiveMaterial());
    } else {
        // CanSearchMaterials let the node through and it is no building part, so it is a module.
        form.SetMatModule(dynamic_cast<TMatModule *>(activeNode));
    }
    form.ShowModal();
}
