// VdBouwdeel_UI.cpp
#include "catalogue/VdBouwdeel_UI.h"

#include "catalogue/FMatLib.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/NmdCatalog_UI.h"
#include "catalogue/VdFBouwdeel.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "core/VdActions.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"
#include "core/VdErrorBarrier.h"
#include "core/VdMessages.h"
#include "core/VdReadWrite.h"
#include "core/VdStringList.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include <map>
#include <vector>

namespace {

// These names are both the captions in the menus, where the ampersand marks the shortcut letter,
// and the keys by which SetActions and SetActionEnabled find an action. Register and look up an
// action through the same constant, or the lookup misses it.
const QString kActNieuw = QStringLiteral("&Nieuw");
const QString kActVerwijder = QStringLiteral("&Verwijder");
const QString kActCatalogus = QStringLiteral("&Catalogus");
const QString kActChangeOnForm = QStringLiteral("ChangeOnForm");
const QString kActMaterialChanged = QStringLiteral("MaterialChanged");
const QString kActDetailsChanged = QStringLiteral("DetailsChanged");
const QString kActSetProductDetailsForm = QStringLiteral("SetProductDetailsForm");
const QString kActRowEnds = QStringLiteral("RowEnds");
const QString kActKopieren = QStringLiteral("&Kopiëren");
const QString kActPlakken = QStringLiteral("&Plakken");

// The code proposed for searching when no line is selected.
const QString kDefaultSearchCode = QStringLiteral("S00003");
const QString kBevestigen = QStringLiteral("Bevestigen");
// Boundary 12 ("AOR") is offered to existing dwellings only.
constexpr int kBegrenzingAOR = 12;
// SetGridData shows this value in place of 12 when the part is not under a dwelling module, since
// the choice list then in use is the one without AOR.
constexpr int kBegrenzingNoord = 1;

// Menu tags of the node actions: 1 in the Edit and pop-up menus, 0 a named event only.
constexpr int kTagMenu = 1;
// An action with this tag stays out of the pop-up menu; SetActions fetches most of them by name
// and hands their functions to the form's event members.
constexpr int kTagEvent = 0;

// The replaceable product picker. While it is empty, OnCatalog falls back on
// SelectCatalogueProduct. Being a static inside a function, it is constructed at first use, so it
// can be set at any time during start-up.
TSelectProductFunc &SelectProductFunc()
{
    static TSelectProductFunc func;
    return func;
}

TProductDetailsView &CustomDetailsView()
{
    static TProductDetailsView view;
    return view;
}

// The program's detail form ("Wijzig product"), while it exists.
const TProductDetailsView &ProgramDetailsView()
{
    // Each lambda reads frm_MatLibBasic when it is called, not when the view is built. So the view
    // can be made once, before the form exists, and calls without a form do nothing.
    static const TProductDetailsView view{
        [](TBouwDeelMat &line, bool readOnly, QWidget *dock) {
            if (frm_MatLibBasic)
                frm_MatLibBasic->ShowDocked(line, readOnly, dock);
        },
        []() {
            if (frm_MatLibBasic)
                frm_MatLibBasic->hide();
        },
        []() { return frm_MatLibBasic && frm_MatLibBasic->isVisible(); },
        []() {
            if (frm_MatLibBasic)
                frm_MatLibBasic->SaveBouwDeelMat();
        },
        [](TNotifyEvent onMaterialChanged, TBaseForm::TNotifyEvent onDataChanged) {
            if (!frm_MatLibBasic)
                return;
            frm_MatLibBasic->SetOnMaterialChanged(std::move(onMaterialChanged));
            frm_MatLibBasic->SetOnDataChanged(std::move(onDataChanged));
        }};
    return view;
}

// The presence of Show decides which view is used, and the choice is for the view as a whole: a
// custom view with Show but without Save does not borrow Save from the program's form. That is why
// callers test the other members before they call them.
const TProductDetailsView &DetailsView()
{
    const TProductDetailsView &custom = CustomDetailsView();
    return custom.Show ? custom : ProgramDetailsView();
}

// The part whose events the grid form holds now; a part that is not showing never touches the form.
TBouwdeel_UI *gShowingPart = nullptr;

// Set by RegisterBouwdeelParts from the command line and read through MkSwitch.
bool gMkSwitch = false;

// Null without a loaded catalogue. ApplyGridRow takes null as an unknown code, and ReplaceMaterial
// leaves the line alone when it gets null.
TnmdProduct *FindProduct(const QString &code)
{
    return NmdCatalogue ? NmdCatalogue->GetProducten().FindByCode(code) : nullptr;
}

// The enabled state of a button follows the action it is bound to; one binding per button.
std::map<QPushButton *, QMetaObject::Connection> &ButtonStateLinks()
{
    static std::map<QPushButton *, QMetaObject::Connection> links;
    return links;
}

// Two links have to go: the button's clicked signal, cut from every receiver, and the link from
// the action back to the button. The second has the action as its sender, so the first disconnect
// does not reach it and its handle is kept in the map.
void UnbindButton(QPushButton *button)
{
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    auto &links = ButtonStateLinks();
    if (auto found = links.find(button); found != links.end()) {
        QObject::disconnect(found->second);
        links.erase(found);
    }
}

void BindButton(QPushButton *button, QAction *action)
{
    // SetActions runs again after each refill of the grid. Without this, every run would add
    // another connection and one click would trigger the action several times.
    UnbindButton(button);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    ButtonStateLinks()[button] = QObject::connect(
        action, &QAction::changed, button, [button, action]() { button->setEnabled(action->isEnabled()); });
    // The changed signal reports later changes only, so the present state is copied once by hand.
    button->setEnabled(action->isEnabled());
}

// Runs at load: the clipboard format needs no registration here (a MIME type), the parts' maker does.
const bool kRegistered = []() {
    RegisterBouwdeelParts();
    return true;
}();

} // namespace

// ---- Clipboard ------------------------------------------------------------------------------------------

bool ClipboardHasBouwDeelMats()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasFormat(kBouwDeelMatClipboardFormat);
}

// The bounds are line indexes, both inclusive, and are cut to the list: first -1 and last 9 on a
// list of 4 lines become 0 and 3. An empty range leaves the clipboard as it was. The data is the
// number of lines followed by each line's own section, the order in which
// PasteFromClipboardBouwDeelMats reads it.
void CopyToClipboardBouwDeelMats(const TBouwdeelMatList &list, int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, list.Count() - 1);
    if (first > last)
        return;
    QByteArray bytes;
    {
        // The inner block ends the writer first and the buffer after it, so both are finished with
        // the bytes before these go into the MIME data.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const std::unique_ptr<IWriter> writer = TWriterFactory::CreateFromBinStream(buffer);
        writer->WriteInteger(last - first + 1, QString());
        for (int i = first; i <= last; ++i)
            list.GetBouwdeelMat(i)->WriteToStream(*writer);
    }
    auto *mime = new QMimeData;
    mime->setData(kBouwDeelMatClipboardFormat, bytes);
    // The clipboard takes ownership of the MIME object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

// Appends the lines at the end of the list and answers how many were added; 0 when the clipboard
// holds no lines in this format. A reading error leaves as an exception, which PasteOnForm catches
// through RunGuarded.
int PasteFromClipboardBouwDeelMats(TBouwdeelMatList &list)
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(kBouwDeelMatClipboardFormat))
        return 0;
    QByteArray bytes = mime->data(kBouwDeelMatClipboardFormat);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<IReader> reader = TReaderFactory::CreateFromBinStream(buffer);
    int32_t count = 0;
    reader->ReadInteger(count, QString());
    // All lines are read before any is added, so that damaged data leaves the part as it was.
    std::vector<std::unique_ptr<TBouwDeelMat>> lines;
    for (int i = 0; i < count; ++i) {
        // The constructor gives the line a fresh id and ReadFromStream keeps it, so pasted lines
        // never share an id with the lines they were copied from.
        auto line = std::make_unique<TBouwDeelMat>();
        line->ReadFromStream(*reader, kCookieVDFL400);
        lines.push_back(std::move(line));
    }
    for (auto &line : lines)
        list.Add(std::move(line));
    // The moved-from pointers are still elements of the vector, so its size is still the number of
    // lines added.
    return static_cast<int>(lines.size());
}

// ---- Seams ----------------------------------------------------------------------------------------------

void SetSelectProductFunc(TSelectProductFunc func)
{
    SelectProductFunc() = std::move(func);
}

void SetProductDetailsView(TProductDetailsView view)
{
    CustomDetailsView() = std::move(view);
}

bool MkSwitch()
{
    return gMkSwitch;
}

// Each kind has its own editing class, which receives only the parent. Geen has none and gives
// null, so a caller has to allow for an empty result.
std::unique_ptr<TBouwdeel_UI> CreateBouwdeel_UI(TBouwdeelSoort soort, TDataNode *parent)
{
    switch (soort) {
    case TBouwdeelSoort::Fundering:
        return std::make_unique<TFundering_UI>(parent);
    case TBouwdeelSoort::Gevels:
        return std::make_unique<TGevels_UI>(parent);
    case TBouwdeelSoort::Binnenwanden:
        return std::make_unique<TBinnenWand_UI>(parent);
    case TBouwdeelSoort::Vloeren:
        return std::make_unique<TBeganeGrondVloer_UI>(parent);
    case TBouwdeelSoort::Daken:
        return std::make_unique<TDak_UI>(parent);
    case TBouwdeelSoort::Installaties:
        return std::make_unique<TInstVoorzieningen_UI>(parent);
    case TBouwdeelSoort::Inrichting:
        return std::make_unique<TVasteInrichting_UI>(parent);
    case TBouwdeelSoort::WijkInstallaties:
        return std::make_unique<TWijkInstallaties_UI>(parent);
    case TBouwdeelSoort::WijkVerharding:
        return std::make_unique<TWijkVerharding_UI>(parent);
    case TBouwdeelSoort::Geen:
        break;
    }
    return nullptr;
}

void RegisterBouwdeelParts()
{
    SetBouwdeelMaker([](TBouwdeelSoort soort, TDataNode *parent) -> std::unique_ptr<TBouwdeel> {
        return CreateBouwdeel_UI(soort, parent);
    });
    // The arguments can be read only once an application object exists. This function also runs
    // during static initialisation, when there may be none; the flag then keeps its value.
    if (QCoreApplication::instance())
        gMkSwitch = QCoreApplication::arguments().contains(QStringLiteral("/mk"), Qt::CaseInsensitive);
}

// ---- TBouwdeel_UI ---------------------------------------------------------------------------------------

TBouwdeel_UI::TBouwdeel_UI(TDataNode *parent, TBouwdeelSoort soort) : TBouwdeel(parent, soort)
{
    // All parts share this one grid form. Holding a pointer to it does not make a part the one on
    // show; gShowingPart decides that.
    Form = frm_BouwdeelAll;
    // The handlers capture this part, so they must not be called after it is gone; the destructor
    // therefore clears what the form still holds. The order of registration is also the order of
    // the entries in the pop-up menu.
    auto actions = std::make_unique<TTreeActionList>(this);
    actions->AddNewAction(
        kActNieuw, [this](QObject *sender) { InsertOnForm(sender); }, kTagMenu, QStringLiteral("Ctrl+Ins"));
    actions->AddNewAction(
        kActVerwijder, [this](QObject *sender) { DeleteOnForm(sender); }, kTagMenu);
    actions->AddNewAction(
        kActCatalogus, [this](QObject *sender) { OnCatalog(sender); }, kTagMenu);
    actions->AddNewAction(
        kActChangeOnForm, [this](QObject *sender) { ChangeOnForm(sender); }, kTagEvent);
    actions->AddNewAction(
        kActMaterialChanged, [this](QObject *sender) { MaterialChanged(sender); }, kTagEvent);
    actions->AddNewAction(
        kActDetailsChanged, [this](QObject *sender) { DetailsChanged(sender); }, kTagEvent);
    actions->AddNewAction(
        kActSetProductDetailsForm, [this](QObject *sender) { SetProductDetailsForm(sender); }, kTagEvent);
    actions->AddNewAction(
        kActRowEnds, [this](QObject *sender) { InsertNewEmptyProduct(sender); }, kTagEvent);
    actions->AddNewAction(
        kActKopieren, [this](QObject *sender) { CopyOnForm(sender); }, kTagMenu, QStringLiteral("Ctrl+C"));
    actions->AddNewAction(
        kActPlakken, [this](QObject *sender) { PasteOnForm(sender); }, kTagMenu, QStringLiteral("Ctrl+V"));
    SetActionList(std::move(actions));
}

TBouwdeel_UI::~TBouwdeel_UI()
{
    // Only the part on show has handlers in the shared form; another part that is destroyed must
    // leave them alone. UnSetActions checks gShowingPart itself, so it has to run before the
    // pointer is cleared. It keeps the row-end event, the pop-up menu and the copy and paste
    // buttons bound, hence the extra steps here.
    if (gShowingPart == this) {
        UnSetActions();
        if (Tfrm_BouwdeelAll *form = GridForm()) {
            form->OnRowEnds = nullptr;
            form->GetPopupMenu()->clear();
            UnbindButton(form->GetBtnKopieren());
            UnbindButton(form->GetBtnPlakken());
        }
        gShowingPart = nullptr;
    }
}

Tfrm_BouwdeelAll *TBouwdeel_UI::GridForm() const
{
    // Null when there is no form or when it is of another class, so callers test the result.
    return qobject_cast<Tfrm_BouwdeelAll *>(Form.data());
}

bool TBouwdeel_UI::GetFormVisible() const
{
    // FFormVisible alone is not enough: it drops only in CloseForm, and another part can take over
    // the shared form before that.
    return FFormVisible && gShowingPart == this && GridForm();
}

// False when the parent is no TModule or has no GebruiksFunctie. The answer selects the
// orientation list in FillForm and decides in SetGridData whether boundary 12 may be shown.
bool TBouwdeel_UI::IsBestaandeWoning() const
{
    const auto *module = dynamic_cast<const TModule *>(GetParent());
    return module && module->GetGebruiksFunctie() &&
           module->GetGebruiksFunctie()->GetGebouwType() == TGebouwType::WO;
}

TBouwDeelMat *TBouwdeel_UI::LineOfRow(int row) const
{
    const TBouwdeelMatList &lines = GetBouwDeelmatList();
    const int index = row - 1;
    return index >= 0 && index < lines.Count() ? lines.GetBouwdeelMat(index) : nullptr;
}

void TBouwdeel_UI::ShowForm(QWidget *parent)
{
    // The form is claimed before the base class shows it, because SetActions and SetGridData do
    // nothing for a part that is not the showing one.
    gShowingPart = this;
    FFormVisible = true;
    // The details still on view may belong to a line of the part shown before.
    HideProductDetails();
    TBouwdeel::ShowForm(parent);
    UpdateActionStates();
}

void TBouwdeel_UI::CloseForm()
{
    TBouwdeel::CloseForm();
    FFormVisible = false;
}

void TBouwdeel_UI::FillForm()
{
    Tfrm_BouwdeelAll *form = GridForm();
    if (!form)
        return;
    form->SetOrieStringlijst(IsBestaandeWoning() ? OrientatieAORList : OrientatieNvtList);
    form->SetShowSchil(GetShowSchil());
    // Turns the active row into a line index. With no row active the value would be -1, and the
    // first line is taken instead. SetProductDetailsForm reads this index below, so it must be set
    // before that call.
    form->SetProductToView(std::max(form->GetActiveRow() - 1, 0));
    SetGridData();
    SetProductDetailsForm();
    TBouwdeel::FillForm();
    form->GetCostEdit()->SetReadOnly(true);
}

// Points the shared form's buttons, events and pop-up menu, and the details view, at this part. It
// may be called repeatedly: events are overwritten, buttons are unbound first and the menu is
// emptied before it is filled.
void TBouwdeel_UI::SetActions()
{
    Tfrm_BouwdeelAll *form = GridForm();
    // Selecting a part in a tree binds it only once the part shows the form; the form is shared.
    if (!form || gShowingPart != this)
        return;
    TBouwdeel::SetActions();
    TTreeActionList *actions = GetActionList();
    const auto action = [actions](const QString &name) {
        return actions->LogActions(actions->GetActionIndexByName(name));
    };
    const auto handler = [actions](const QString &name) { return actions->GetActionFunctionByName(name); };
    if (const TProductDetailsView &details = DetailsView(); details.Bind)
        details.Bind(handler(kActDetailsChanged), [this](TBaseForm *sender) { CalculateAll(sender); });
    BindButton(form->GetBtnNieuw(), action(kActNieuw));
    BindButton(form->GetBtnVerwijder(), action(kActVerwijder));
    BindButton(form->GetBtnCatalogus(), action(kActCatalogus));
    BindButton(form->GetBtnKopieren(), action(kActKopieren));
    BindButton(form->GetBtnPlakken(), action(kActPlakken));
    form->OnDoubleClick = handler(kActCatalogus);
    form->OnGridRowChanged = handler(kActSetProductDetailsForm);
    form->OnMaterialChanged = handler(kActMaterialChanged);
    form->OnRowEnds = handler(kActRowEnds);
    form->OnBegrenzingClick = [this](QObject *sender) { return CheckBegrenzing(sender); };
    QMenu *popup = form->GetPopupMenu();
    popup->clear();
    for (int i = 0; i < actions->ActionCount(); ++i)
        if (actions->LogActions(i)->Tag() == kTagMenu)
            popup->addAction(actions->LogActions(i));
}

// Silences the form while code fills or reads it, so that those changes do not come back as edits
// by the user. A matching SetActions must follow, as in SetGridData and MaterialChanged.
void TBouwdeel_UI::UnSetActions()
{
    Tfrm_BouwdeelAll *form = GridForm();
    if (!form || gShowingPart != this)
        return;
    form->OnMaterialChanged = nullptr;
    form->OnBegrenzingClick = nullptr;
    form->OnDoubleClick = nullptr;
    form->OnGridRowChanged = nullptr;
    if (const TProductDetailsView &details = DetailsView(); details.Bind)
        details.Bind(nullptr, nullptr);
    for (QPushButton *button : {form->GetBtnNieuw(), form->GetBtnVerwijder(), form->GetBtnCatalogus()})
        UnbindButton(button);
}

// Rebuilds all rows from the lines and ends by binding the form again. The lines are the source:
// whatever is in the grid and has not been saved to a line is lost.
void TBouwdeel_UI::SetGridData()
{
    Tfrm_BouwdeelAll *form = GridForm();
    if (!form || gShowingPart != this)
        return;
    UnSetActions();
    const bool bestaand = IsBestaandeWoning();
    TBouwdeelMatGridDataArray rows;
    rows.reserve(static_cast<size_t>(GetBouwDeelmatList().Count()));
    for (const auto &line : GetBouwDeelmatList()) {
        TBouwdeelMatGridData data;
        data.ID = line->GetID();
        if (const TnmdProduct *product = line->GetProduct()) {
            data.Code = product->GetProductCodeAsString();
            data.Name = product->CompName();
            data.Hoeveelheid = line->GetHoeveelheid();
            data.Eenheid = line->GetEenheid();
            data.Maat = line->GetMaat();
            data.Schil = line->GetSchil();
            data.Begrenzing = line->GetBegrenzing();
            // Only the displayed value changes; the line itself keeps boundary 12.
            if (!bestaand && data.Begrenzing == kBegrenzingAOR)
                data.Begrenzing = kBegrenzingNoord;
            data.GlasGrenzendAan = line->GetGlasGrenzendAan();
            data.Kosten = line->EnvCost(GetLevensDuurGebouw());
        } else {
            // A line without product still gets a row, with neutral values. Skipping it would
            // shift the rows after it and LineOfRow would find the wrong lines.
            data.Code = QStringLiteral("0");
            data.Name = QStringLiteral("Onbekend");
            data.Hoeveelheid = 0.0;
            data.Eenheid = QStringLiteral("-");
            data.Maat = QStringLiteral("-");
            data.Schil = false;
            data.Begrenzing = kBegrenzingNvt;
            data.Kosten = 0.0;
        }
        rows.push_back(std::move(data));
    }
    form->SetGridData(rows);
    SetActions();
}

// The product code of the active row, as the proposal for a search; the default code when the part
// is not on show or the row has no product.
QString TBouwdeel_UI::GetActiveMaterial() const
{
    if (!GetFormVisible())
        return kDefaultSearchCode;
    const TBouwDeelMat *line = LineOfRow(GridForm()->GetActiveRow());
    if (!line || !line->GetProduct())
        return kDefaultSearchCode;
    return line->GetProductCode();
}

// Setting the action is enough: a button bound to it follows through the link made in BindButton.
// An unknown name is ignored.
void TBouwdeel_UI::SetActionEnabled(const QString &name, bool enabled)
{
    TTreeActionList *actions = GetActionList();
    const int index = actions->GetActionIndexByName(name);
    if (index >= 0)
        actions->LogActions(index)->setEnabled(enabled);
}

void TBouwdeel_UI::UpdateActionStates()
{
    const bool readOnly = GetAlleenLezen();
    const TBouwdeelMatList &lines = GetBouwDeelmatList();
    // The same rule as in InsertOnForm: a new line is allowed only when the list is empty or its
    // last line has a product.
    SetActionEnabled(kActNieuw, !readOnly && (lines.IsEmpty() || lines.Last()->GetProduct()));
    SetActionEnabled(kActKopieren, !readOnly);
    const bool rowWithLine = GetFormVisible() && LineOfRow(GridForm()->GetActiveRow());
    SetActionEnabled(kActVerwijder, rowWithLine && !readOnly);
    SetActionEnabled(kActCatalogus, rowWithLine && !readOnly);
    // The clipboard is looked at only when this function runs, so the paste state is as fresh as
    // the last call.
    SetActionEnabled(kActPlakken, ClipboardHasBouwDeelMats() && !readOnly);
}

void TBouwdeel_UI::HideProductDetails()
{
    const TProductDetailsView &details = DetailsView();
    // A view that cannot tell whether it is showing is taken to be showing, and is hidden.
    if (details.Hide && (!details.IsShowing || details.IsShowing()))
        details.Hide();
}

// Shows the details docked in the grid form's panel. A null line, a line without product or a
// missing form hides them instead, so no details of an earlier line stay behind.
void TBouwdeel_UI::ShowProductDetails(TBouwDeelMat *line)
{
    const TProductDetailsView &details = DetailsView();
    Tfrm_BouwdeelAll *form = GridForm();
    if (line && line->GetProduct() && !line->GetProductCode().isEmpty() && form && details.Show)
        details.Show(*line, GetAlleenLezen(), form->GetDetailsPanel());
    else
        HideProductDetails();
}

void TBouwdeel_UI::SelectMaterialRow(int index)
{
    if (GetFormVisible())
        GridForm()->SetActiveRow(index);
}

void TBouwdeel_UI::InsertOnForm(QObject *)
{
    TBouwdeelMatList &lines = GetBouwDeelmatList();
    // At most one empty line, at the end.
    if (GetAlleenLezen() || (!lines.IsEmpty() && !lines.Last()->GetProduct()))
        return;
    lines.Add(std::make_unique<TBouwDeelMat>());
    // The calculation comes before the refill so that the rows show its costs, and the new row can
    // be selected only once the refill has created it.
    ChangeOnForm();
    SetGridData();
    SelectMaterialRow(lines.Count() - 1);
    UpdateActionStates();
}

void TBouwdeel_UI::DeleteOnForm(QObject *)
{
    Tfrm_BouwdeelAll *form = GridForm();
    if (GetAlleenLezen() || !GetFormVisible())
        return;
    int top = 0;
    int bottom = 0;
    if (form->GetSelectedRows(top, bottom)) {
        TBouwdeelMatList &lines = GetBouwDeelmatList();
        // From the bottom up, because each removal shifts the lines after it. Rows 2 to 4 remove
        // indexes 3, 2 and 1; from the top down, the second removal would already hit the wrong
        // line. Selected rows without a line are passed over.
        for (int row = bottom; row >= top; --row)
            if (row - 1 >= 0 && row - 1 < lines.Count())
                lines.Delete(row - 1);
    }
    SetGridData();
    ChangeOnForm();
    form->SetProductToView(form->GetActiveRow() - 1);
    SetProductDetailsForm();
}

void TBouwdeel_UI::OnCatalog(QObject *)
{
    if (GetAlleenLezen() || !GetFormVisible())
        return;
    TBouwDeelMat *line = LineOfRow(GridForm()->GetActiveRow());
    if (!line)
        return;
    const TSelectProductFunc &select = SelectProductFunc();
    // Goes into the picker as the line's current product and comes out as the chosen one. When the
    // user cancels, the line is left as it was.
    TnmdProduct *product = line->GetProduct();
    const bool chosen =
        select ? select(GetDescription(), product) : SelectCatalogueProduct(GetDescription(), product);
    if (!chosen)
        return;
    line->SetProduct(product);
    // The grid is filled twice: now to show the new product, and again after ChangeOnForm because
    // only then the costs have been calculated.
    SetGridData();
    SetProductDetailsForm();
    ChangeOnForm();
    SetGridData();
}

// The common follow-up to a change in the lines: action states, then the calculation. It does not
// refill the grid; callers that need the new costs on screen call SetGridData afterwards.
void TBouwdeel_UI::ChangeOnForm(QObject *)
{
    UpdateActionStates();
    CalculateAll();
}

void TBouwdeel_UI::MaterialChanged(QObject *)
{
    UnSetActions();
    // The destructor binds the form again however the function is left, also by an exception.
    // Otherwise the form would stay without its handlers.
    struct Rebind {
        TBouwdeel_UI *part;
        ~Rebind() { part->SetActions(); }
    } rebind{this};
    SaveActiveMaterial();
    CalculateAll();
    // The refill also restores the row when ApplyGridRow refused the typed code, as the line still
    // has its old product.
    SetGridData();
    UpdateActionStates();
}

void TBouwdeel_UI::SaveActiveMaterial()
{
    Tfrm_BouwdeelAll *form = GridForm();
    if (!GetFormVisible())
        return;
    const int row = form->GetActiveRow();
    TBouwdeelMatGridData data;
    form->SaveMaterial(row, data);
    if (TBouwDeelMat *line = LineOfRow(row)) {
        ApplyGridRow(*line, data);
        ShowProductDetails(line);
    }
}

// False when the code is refused, in which case nothing of the row is stored. An empty code and
// "0" pass the check, since they mean a line without product rather than a typing error.
bool TBouwdeel_UI::ApplyGridRow(TBouwDeelMat &line, const TBouwdeelMatGridData &data)
{
    const QString code = data.Code.trimmed();
    // A mistyped code must not cost the line its product: it is refused with a message.
    if (!code.isEmpty() && code != QStringLiteral("0") && !FindProduct(code)) {
        MessageDialogInfo(QString(), QStringLiteral("Product %1 staat niet in de catalogus.").arg(code),
                          {QStringLiteral("OK")});
        return false;
    }
    // The code goes first: a different code sets the product anew, which resets the boundary and
    // the shell flag. The next line then derives the flag from the boundary that results, so
    // boundary 1 gives true and 13 gives false.
    line.SetProductCode(code);
    line.SetSchil(line.GetBegrenzing() != kBegrenzingNvt);
    line.SetHoeveelheid(data.Hoeveelheid);
    return true;
}

void TBouwdeel_UI::DetailsChanged(QObject *)
{
    const TProductDetailsView &details = DetailsView();
    // The details are stored in their line before the refill reads it. A hidden view is not saved,
    // as what it holds need not belong to the current row.
    if (details.Save && (!details.IsShowing || details.IsShowing()))
        details.Save();
    SetGridData();
}

// Follows the index the form holds as product to view; an index outside the list, such as -1 after
// the last line was deleted, hides the details.
void TBouwdeel_UI::SetProductDetailsForm(QObject *)
{
    Tfrm_BouwdeelAll *form = GridForm();
    const TBouwdeelMatList &lines = GetBouwDeelmatList();
    const int index = form ? form->GetProductToView() : -1;
    if (index >= 0 && index < lines.Count())
        ShowProductDetails(lines.GetBouwdeelMat(index));
    else
        HideProductDetails();
}

// Lets the user keep adding lines by moving on from the last row. In any other row nothing
// happens, and InsertOnForm itself refuses a second empty line.
void TBouwdeel_UI::InsertNewEmptyProduct(QObject *)
{
    const TBouwdeelMatList &lines = GetBouwDeelmatList();
    if (lines.IsEmpty() || lines.Last()->GetProductCode().isEmpty() || !GetFormVisible())
        return;
    if (GridForm()->GetActiveRow() == lines.Count())
        InsertOnForm();
}

// The form asks this when the boundary cell is clicked. False, after a message, when the product
// is not composite; true when there is no line or product to judge.
bool TBouwdeel_UI::CheckBegrenzing(QObject *)
{
    if (!GetFormVisible())
        return true;
    const TBouwDeelMat *line = LineOfRow(GridForm()->GetActiveRow());
    if (!line || !line->GetProduct())
        return true;
    if (!line->GetProduct()->Samengesteld()) {
        MessageDialogInfo(QString(), QStringLiteral("een enkelvoudig product kan geen begrenzing hebben"),
                          {QStringLiteral("OK")});
        return false;
    }
    return true;
}

void TBouwdeel_UI::CopyOnForm(QObject *)
{
    const TBouwdeelMatList &lines = GetBouwDeelmatList();
    // A part without lines has nothing to copy; the clipboard keeps what it holds.
    if (lines.IsEmpty() || !GetFormVisible())
        return;
    int top = 0;
    int bottom = 0;
    if (!GridForm()->GetSelectedRows(top, bottom))
        return;
    CopyToClipboardBouwDeelMats(lines, top - 1, bottom - 1);
    UpdateActionStates();
}

void TBouwdeel_UI::PasteOnForm(QObject *)
{
    if (GetAlleenLezen())
        return;
    // Lines that cannot be read whole (cut off, or put there by another program) change nothing.
    if (!RunGuarded([this] { PasteFromClipboardBouwDeelMats(GetBouwDeelmatList()); }, kLeadPasteFailed))
        return;
    ChangeOnForm();
    // Must come after ChangeOnForm, whose UpdateActionStates would switch paste on again because
    // the clipboard still holds the lines. The next update of the states makes it available once
    // more.
    SetActionEnabled(kActPlakken, false);
    SetGridData();
}

// Builds a new line rather than changing the old one: it has its own id and the new product's
// default dimensions, and takes over only quantity, boundary, remark and shell flag. A null
// product or an index out of range changes nothing.
void TBouwdeel_UI::ReplaceMaterial(TnmdProduct *newProduct, int index)
{
    TBouwdeelMatList &lines = GetBouwDeelmatList();
    if (!newProduct || index < 0 || index >= lines.Count())
        return;
    const TBouwDeelMat *old = lines.GetBouwdeelMat(index);
    auto line = std::make_unique<TBouwDeelMat>();
    line->SetProduct(newProduct);
    // These values are set after the product, because SetProduct resets boundary and shell flag.
    // The old line must be read before SetBouwdeelMat, which frees it.
    line->SetHoeveelheid(old->GetHoeveelheid());
    line->SetBegrenzing(old->GetBegrenzing());
    line->SetOpmerkingen(old->GetOpmerkingen());
    line->SetSchil(old->GetSchil());
    lines.SetBouwdeelMat(index, std::move(line));
    Calculate();
    SetGridData();
}

void TBouwdeel_UI::LinesRemoved()
{
    // Does nothing when another part holds the form; this part's rows are then built when it is
    // shown.
    SetGridData();
}

void TBouwdeel_UI::SearchMaterials(const QString &zoekMateriaal, const QString &vervangMateriaal,
                                   bool &bConfirm, bool &bQuit)
{
    TBouwdeelMatList &lines = GetBouwDeelmatList();
    const auto matches = [&lines, &zoekMateriaal](int i) {
        const TnmdProduct *product = lines.GetBouwdeelMat(i)->GetProduct();
        // A line without product never matches, whatever code is searched for.
        return product && product->GetCode() == zoekMateriaal;
    };
    // Brings this part forward before the row is selected, since SelectMaterialRow works only on
    // the part on show.
    const auto showLine = [this](int i) {
        Select();
        SelectMaterialRow(i);
    };
    if (!vervangMateriaal.isEmpty()) {
        const QString question =
            QStringLiteral("Product %1 vervangen door %2?").arg(zoekMateriaal, vervangMateriaal);
        const QStringList buttons = {QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Annuleren"),
                                     QStringLiteral("Alles")};
        // A replacement keeps the number of lines and their positions, so the loop can go on by
        // index. Both flags belong to the caller: an answer given here also holds for the parts
        // searched next.
        for (int i = 0; i < lines.Count() && !bQuit; ++i) {
            if (!matches(i))
                continue;
            bool replace = true;
            if (bConfirm) {
                showLine(i);
                // The answer is the position in the button list: 0 is "Ja", 1 "Nee", 2 "Annuleren"
                // and 3 "Alles".
                switch (MessageDialogQuestion(kBevestigen, question, buttons)) {
                case 0:
                    break;
                case 2:
                    bQuit = true;
                    replace = false;
                    break;
                case 3:
                    // Replaces this line and, without further questions, every later match, also
                    // in the following parts.
                    bConfirm = false;
                    break;
                default: // "Nee" and closing the dialog skip the line
                    replace = false;
                    break;
                }
            }
            if (replace)
                ReplaceMaterial(FindProduct(vervangMateriaal), i);
        }
    } else {
        const QStringList buttons = {QStringLiteral("Ja"), QStringLiteral("Nee")};
        for (int i = 0; i < lines.Count() && !bQuit; ++i) {
            if (!matches(i))
                continue;
            showLine(i);
            // Here 1 is "Nee": it ends the search in this part and, through the shared flag, in
            // the rest of the walk.
            if (MessageDialogQuestion(kBevestigen, QStringLiteral("Volgende zoeken?"), buttons) == 1)
                bQuit = true;
        }
    }
    if (!bQuit)
        Select();
}
