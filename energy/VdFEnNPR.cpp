// VdFEnNPR.cpp
#include "energy/VdFEnNPR.h"

#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/C_RadioGroup.h"
#include "controls/VdFormHelpers.h"
#include "core/VdActions.h"
#include "core/VdDataNode.h"
#include "core/VdDialogs.h"
#include "core/VdNumbers.h"
#include "core/VdTolerance.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

// Builds a table of energy posts in MJ with their share of the permitted total and, for some, a
// choice of energy carrier, followed by EPC texts and an import button. A derived form adds the
// rows it wants; the order of adding gives the post number that the getters and setters take.
// Leaving an editable amount raises the data-changed event and then OnQpresTotChanged, which the
// node functions at the end tie to an action of the node. Shares are worked out here from the
// amounts, while the total is set from outside.
constexpr int kColCaption = 0;
constexpr int kColMJ = 1;
constexpr int kColRatio = 2;
constexpr int kColCarrier = 3;

// The action is stored and looked up under this one name, so adding and binding have to use the
// same constant.
const QString kQpresTotChanged = QStringLiteral("QpresTotChanged");

} // namespace

QString NPREpcText(double value)
{
    return FloatToStrF(value, ffFixed, 7, 2);
}

// Shows nothing for Ok. A missing header gets a plain message and the other refusals an error
// dialog.
void ShowNPRImportRefusal(TNPRImportStatus status, const TNPRExportData &data)
{
    const QString message = NPRImportMessage(status, data);
    if (status == TNPRImportStatus::NoHeader)
        MessageDialog(TMessageType::MtMessage, QString(), message, {});
    else if (status != TNPRImportStatus::Ok)
        MessageDialogError(QString(), message, {QStringLiteral("OK")});
}

// Lays out the headings and the empty grids; the posts and the EPC block are left to AddPostRows
// and AddEpcBlock.
Tfrm_EnNPR::Tfrm_EnNPR(const QString &name, const QString &title, QWidget *parent) : TBaseForm(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    FGroup = new TtolvernGroupBox(title, this);
    FGroup->setObjectName(QStringLiteral("grpNPR"));
    auto *groupLayout = new QVBoxLayout(FGroup);
    FGrid = new QGridLayout;
    FGrid->addWidget(MakeHeading(FGroup, QStringLiteral("lblEnergiepost"), QStringLiteral("Energiepost")), 0,
                     kColCaption);
    FGrid->addWidget(MakeHeading(FGroup, QStringLiteral("lblMJ"), QStringLiteral("[MJ]")), 0, kColMJ);
    FGrid->addWidget(MakeHeading(FGroup, QStringLiteral("lblQprimQtoel"), QStringLiteral("Qprim/Qtoel")), 0,
                     kColRatio);
    FGrid->addWidget(MakeHeading(FGroup, QStringLiteral("lblOpwekking"), QStringLiteral("Energiedrager")), 0,
                     kColCarrier);
    FGrid->setColumnStretch(kColCarrier, 1);
    groupLayout->addLayout(FGrid);
    // The EPC texts under the posts; the derived form may put rows of its own first.
    FEpcGrid = new QGridLayout;
    FEpcGrid->setColumnStretch(1, 1);
    groupLayout->addSpacing(ConvertPixels(8));
    groupLayout->addLayout(FEpcGrid);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FGroup);
    layout->addStretch(1);
}

// The order of the list counts twice: it is the order on screen and it fixes the post numbers,
// starting at 0.
void Tfrm_EnNPR::AddPostRows(std::initializer_list<TNPRRow> rows)
{
    for (const TNPRRow row : rows)
        AddPostRow(row);
}

// Looks up the texts and object names of a post, makes its widgets and appends them to FRows. A
// value that is missing from the table makes the lookup throw. The post number that results is the
// position in FRows, not the value of the enumeration.
void Tfrm_EnNPR::AddPostRow(TNPRRow which)
{
    struct TRowDef {
        const char *Caption;
        const char *Edit;
        const char *Ratio;   // empty: no share
        const char *Carrier; // empty: no carrier group
        QStringList Carriers;
        TRowKind Kind;
    };
    const QStringList three = {QStringLiteral("Elektriciteit"), QStringLiteral("Gas"),
                               QStringLiteral("Warmte")};
    // Taken from the front of the three, so that a position means the same carrier in both lists,
    // as GetOpwekking and SetOpwekking expect.
    const QStringList two = three.mid(0, 2);
    const QStringList notes = {QStringLiteral("*"), QStringLiteral("**")}; // explained under the table
    // Built once, at the first call, and shared by all forms after that.
    static const std::map<TNPRRow, TRowDef> rows = {
        {nrVerw,
         {"Ruimteverwarming (Qprim;verw)", "edtQprimVerwMJ", "edtQprimverwQtoel", "rzRgbVerw", three,
          rkPost}},
        {nrHulpVerw,
         {"Hulpenergie verwarming (Qprim;hulp;verw)", "edtQprimHulpVerwMJ", "edtQprimhulpverwQtoel",
          "rzRgbHulpVerw", notes, rkPost}},
        {nrTap,
         {"Warm tapwater (Qprim;tap)", "edtQprimTapMJ", "edtQprimtapQtoel", "rzRgbTap", three, rkPost}},
        {nrVent, {"Ventilatoren (Qprim;vent)", "edtQprimVentMJ", "edtQprimventQtoel", "", {}, rkPost}},
        {nrPomp, {"Pompen (Qprim;pomp)", "edtQprimPompMJ", "edtQprimpompQtoel", "", {}, rkPost}},
        {nrVl, {"Verlichting (Qprim;vl)", "edtQprimVlMJ", "edtQprimvlQtoel", "", {}, rkPost}},
        {nrZomComf, {"Zomercomfort (Qzom;comf)", "edtQzomComfMJ", "edtQzomComfQtoel", "", {}, rkPost}},
        {nrKoel, {"Koeling (Qprim;koel)", "edtQprimKoelMJ", "edtQprimkoelQtoel", "rzRgbKoel", three, rkPost}},
        {nrBev, {"Bevochtiging (Qprim;bev)", "edtQprimBevMJ", "edtQprimbevQtoel", "rzRgbBev", two, rkPost}},
        {nrPv, {"PV-systemen (Qprim;pv)", "edtQprimPvMJ", "edtQprimpvQtoel", "", {}, rkPost}},
        {nrCompWk,
         {"Warmtekrachtkoppeling (Qprim;comp;wk)",
          "edtQprimCompWkMJ",
          "edtQprimcompwkQtoel",
          "",
          {},
          rkPost}},
        {nrPresTot, {"Totaal (Qpres;tot)", "edtQpresTotaalMJ", "edtQprestotaalQtoel", "", {}, rkTotal}},
        {nrPresToel, {"Toelaatbaar (Qpres;toel)", "edtQpresToelMJ", "", "", {}, rkToel}},
    };
    const TRowDef &def = rows.at(which);
    const QString editName = QString::fromLatin1(def.Edit);
    TRow row;
    row.Kind = def.Kind;
    row.Edit = MakeWholeNumberEdit(FGroup, editName, -kNPRMaxMJ, kNPRMaxMJ);
    row.Edit->SetEmptyString(QStringLiteral("0"));
    // Tests the first character: an empty name means that the post has no share, and the pointer
    // then stays null.
    if (*def.Ratio)
        row.Ratio = MakeNumberEdit(FGroup, QString::fromLatin1(def.Ratio), 2, -kNPRMaxMJ, kNPRMaxMJ, 0.0);
    // Read once before the widgets are placed, because placing the first one already raises the
    // row count.
    const int gridRow = NextGridRow();
    // The label takes its name from the edit with the first three letters replaced: edtQprimVerwMJ
    // gives lblQprimVerwMJ.
    FGrid->addWidget(
        MakeLabel(FGroup, QStringLiteral("lbl") + editName.mid(3), QString::fromUtf8(def.Caption), row.Edit),
        gridRow, kColCaption);
    FGrid->addWidget(row.Edit, gridRow, kColMJ);
    if (row.Ratio)
        FGrid->addWidget(row.Ratio, gridRow, kColRatio);
    if (*def.Carrier) {
        // Three columns for every group, so that the carriers of all rows line up.
        row.Carrier = new TtolvernRadioGroup(QString(), FGroup);
        row.Carrier->setObjectName(QString::fromLatin1(def.Carrier));
        row.Carrier->setFlat(true); // part of the row rather than a box of its own
        row.Carrier->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0px; padding: 0px; }"));
        row.Carrier->SetItems(def.Carriers);
        row.Carrier->SetColumns(3);
        row.Carrier->layout()->setContentsMargins(0, 0, 0, 0);
        row.Carrier->OnClick = [this] { DataChanged(); };
        FGrid->addWidget(row.Carrier, gridRow, kColCarrier);
    }
    // The size before the append is the position this row is about to get: with 12 rows present it
    // becomes post 12. Setting it after the append would point one row too far.
    if (def.Kind == rkToel)
        FToelRow = static_cast<int>(FRows.size());
    // The total is an outcome and not an input, so leaving it must not start a new calculation.
    if (def.Kind != rkTotal)
        OnExit(row.Edit, [this] {
            DataChanged();
            OnQpresTotChanged(this);
        });
    FRows.append(row);
    // Runs over the earlier rows as well, which does no harm, and makes the fields of the new row
    // read-only where they are computed.
    LockComputedFields();
}

int Tfrm_EnNPR::NextGridRow() const
{
    // The headings occupy row 0, so the first post gets row 1. The number moves on only when
    // something has been placed in the grid.
    return FGrid->rowCount();
}

// Creates the labels and the button that the EPC setters and FinishNPRFill use without a test for
// null, so a form has to call this before either is used.
void Tfrm_EnNPR::AddEpcBlock(const QString &buttonName, const QString &buttonCaption)
{
    auto *groupLayout = qobject_cast<QVBoxLayout *>(FGroup->layout());
    FEpcEisCaption = AddEpcRow(QStringLiteral("EPC-eis [-]"), QStringLiteral("lblEpcEisCaption"));
    FEPCCaption = AddEpcRow(QStringLiteral("EPC [-]"), QStringLiteral("lblEPCCaption"));
    FEpcVoldoetString = AddEpcRow(QString(), QStringLiteral("lblEpcVoldoetString"));
    FImportButton = new QPushButton(buttonCaption, FGroup);
    FImportButton->setObjectName(buttonName);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(FImportButton);
    buttons->addStretch(1);
    groupLayout->addSpacing(ConvertPixels(8));
    groupLayout->addLayout(buttons);
}

QLabel *Tfrm_EnNPR::AddEpcRow(const QString &caption, const QString &name)
{
    const int row = FEpcGrid->rowCount();
    auto *value = MakeLabel(FGroup, name, QString(), nullptr);
    // A row without a caption leaves the first column empty, so its text still lines up with the
    // values above it.
    if (!caption.isEmpty())
        FEpcGrid->addWidget(MakeLabel(FGroup, name + QStringLiteral("Label"), caption, nullptr), row, 0);
    FEpcGrid->addWidget(value, row, 1);
    return value;
}

TTolvernIntegerEdit *Tfrm_EnNPR::PostEdit(int post) const
{
    return FRows.at(post).Edit;
}

// Null for a post without a share, such as the permitted amount.
TTolvernDoubleEdit *Tfrm_EnNPR::RatioEdit(int post) const
{
    return FRows.at(post).Ratio;
}

// Null for a post without a carrier choice, such as the fans or the lighting.
TtolvernRadioGroup *Tfrm_EnNPR::CarrierGroup(int post) const
{
    return FRows.at(post).Carrier;
}

int Tfrm_EnNPR::GetPost(int post) const
{
    return FRows.at(post).Edit->GetValue();
}

void Tfrm_EnNPR::SetPost(int post, int value)
{
    FRows.at(post).Edit->SetValue(value);
    // All shares are renewed and not just that of this post, because the post may be the permitted
    // amount by which the others are divided.
    UpdateRatios();
}

// Divides each amount by the permitted one: 5000 MJ against 20000 MJ gives 0.25. Shares are 0
// while the permitted amount is 0 or its row has not been added, which avoids a division by zero.
// The cast keeps the fraction that a whole-number division would drop.
void Tfrm_EnNPR::UpdateRatios()
{
    const int toel = FToelRow >= 0 ? FRows.at(FToelRow).Edit->GetValue() : 0;
    for (const TRow &row : std::as_const(FRows))
        if (row.Ratio)
            row.Ratio->SetValue(toel == 0 ? 0.0 : static_cast<double>(row.Edit->GetValue()) / toel);
}

// Valid only for a post with a carrier group. No selection counts as electricity. For the
// auxiliary energy of heating, whose items are the notes * and **, the first reads as
// owElectriciteit and the second as owGas.
TOpwekking Tfrm_EnNPR::GetOpwekking(int post) const
{
    switch (FRows.at(post).Carrier->GetItemIndex()) {
    case 1:
        return owGas;
    case 2:
        return owWarmte;
    default:
        return owElectriciteit;
    }
}

void Tfrm_EnNPR::SetOpwekking(int post, TOpwekking value)
{
    // Mirrors GetOpwekking: a value other than gas or heat selects the first item.
    FRows.at(post).Carrier->SetItemIndex(value == owGas ? 1 : value == owWarmte ? 2 : 0);
}

QString Tfrm_EnNPR::GetEpcEisCaption() const
{
    return FEpcEisCaption->text();
}

void Tfrm_EnNPR::SetEpcEisCaption(const QString &value)
{
    FEpcEisCaption->setText(value);
}

void Tfrm_EnNPR::SetEPCCaption(const QString &value)
{
    FEPCCaption->setText(value);
}

void Tfrm_EnNPR::SetEpcVoldoetString(const QString &value)
{
    FEpcVoldoetString->setText(value);
}

void Tfrm_EnNPR::SetGroupCaption(const QString &value)
{
    FGroup->setTitle(value);
}

// Makes the shares and the total read-only. It can be repeated at will, and runs again after a
// fill so that these fields end up locked whatever the fill did to them.
void Tfrm_EnNPR::LockComputedFields()
{
    for (const TRow &row : std::as_const(FRows)) {
        if (row.Ratio)
            row.Ratio->SetReadOnly(true);
        if (row.Kind == rkTotal)
            row.Edit->SetReadOnly(true);
    }
}

// Starts from the folder and name kept by RememberImportFile, so a next import proposes the
// previous file.
QString Tfrm_EnNPR::AskImportFile(const QString &filter)
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::OpenFile;
    request.Directory = FImportFolder;
    request.FileName = FImportFileName;
    request.Filter = filter;
    request.AnyCase = true;
    return AskOpenFileName(request);
}

void Tfrm_EnNPR::RememberImportFile(const QString &fileName, const QString &extension)
{
    const QFileInfo info(fileName);
    FImportFolder = info.absolutePath();
    // Only the last suffix is replaced, and the extension is appended as it stands, so it must
    // bring its own dot: "a.b.txt" with ".xml" gives "a.b.xml".
    FImportFileName = info.completeBaseName() + extension;
}

int NPRWholeMJ(double mj)
{
    // The limits are applied while the value is still a double, because casting one that does not
    // fit in an int is undefined.
    return static_cast<int>(std::clamp(RoundHalfEven(mj), -double(kNPRMaxMJ), double(kNPRMaxMJ)));
}

// Gives the node an action that runs the handler, making the action list first if the node has
// none; an existing list keeps its other actions. This has to precede BindQpresTotChanged, which
// looks the action up.
void AddQpresTotChangedAction(TDataNode &node, std::function<void()> handler)
{
    if (!node.GetActionList())
        node.SetActionList(std::make_unique<TTreeActionList>(&node));
    node.GetActionList()->AddNewAction(
        kQpresTotChanged,
        [&node, handler = std::move(handler)](QObject *) {
            auto *form = qobject_cast<Tfrm_EnNPR *>(node.Form.data());
            // Without a form of this type the handler runs at once; with one, it runs only when
            // the input passes validation.
            if (!form || form->Validate())
                handler();
        },
        0);
}

void BindQpresTotChanged(TDataNode &node)
{
    auto *form = qobject_cast<Tfrm_EnNPR *>(node.Form.data());
    if (!form || !node.GetActionList())
        return;
    const TNotifyEvent handler = node.GetActionList()->GetActionFunctionByName(kQpresTotChanged);
    // The node's address marks whose binding this is; ReleaseQpresTotChanged passes the same
    // address to undo it.
    form->OnQpresTotChanged.Bind(handler, &node);
}

void ReleaseQpresTotChanged(TDataNode &node)
{
    if (auto *form = qobject_cast<Tfrm_EnNPR *>(node.Form.data()))
        form->OnQpresTotChanged.Release(&node);
}

// The common last part of filling such a form for a node. The form must already have its EPC
// block, since the import button is used here.
void FinishNPRFill(TDataNode &node, Tfrm_EnNPR &form, TBaseForm::TNotifyEvent onDataChanged)
{
    form.SetGroupCaption(node.GetDescription());
    form.SetOnDataChanged(std::move(onDataChanged));
    form.ImportButton()->setEnabled(true);
    // Names the base class to bypass an overriding FillForm; an override that calls this function
    // would otherwise call itself without end.
    node.TDataNode::FillForm();
    form.LockComputedFields();
}
