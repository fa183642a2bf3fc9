// VdResultaten.cpp
#include "results/VdResultaten.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdNodeLinks.h"
#include "energy/VdResDataEn.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"
#include "results/VdFResBaseForm.h"
#include "results/VdFResEn_Geb.h"
#include "results/VdFResEn_Wijk.h"
#include "results/VdFResGebouw.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMat_Geb.h"
#include "results/VdFResMat_Wijk.h"
#include "results/VdFResMilieuEffecten.h"
#include "results/VdFResMob_Geb.h"
#include "results/VdFResMob_Wijk.h"
#include "results/VdFResWat_Geb.h"
#include "results/VdFResWat_Wijk.h"
#include "results/VdFResWijk.h"

#include <typeinfo>

QPointer<Tfrm_ResMilieuEffect> frm_ResMilieuEffect;
QPointer<Tfrm_ResGebouw> frm_ResGebouw;
QPointer<Tfrm_ResWijk> frm_ResWijk;
QPointer<Tfrm_ResMat_Geb> frm_ResMat_Geb;
QPointer<Tfrm_ResMat_Wijk> frm_ResMat_Wijk;

namespace {

const QChar kTab = QLatin1Char('\t');

// The neighbourhood makes this node as its result node.
const bool kWijkResultaatRegistered = [] {
    SetWijkResultaatMaker([](TDataNode *wijk) -> std::unique_ptr<TResultscenario> {
        return std::make_unique<TResult_Wijk>(wijk);
    });
    return true;
}();

// A cell of a grid, empty outside it: a MIG grid may have fewer rows than its MIB partner.
QString CellOf(const TtolvernGrid *grid, int col, int row)
{
    if (!grid || col < 0 || row < 0 || col >= grid->ColCount() || row >= grid->RowCount())
        return QString();
    return grid->Cells(col, row);
}

int ColCountOfFirst(const TRzGridList *list)
{
    const TtolvernGrid *grid = list ? list->RzGrid(0) : nullptr;
    return grid ? grid->ColCount() : 0;
}

template <class T> T *DataAs(TResultData *data)
{
    return dynamic_cast<T *>(data);
}

} // namespace

// ---- TResultscenario
// ---------------------------------------------------------------------------------------

TResultscenario::TResultscenario(TDataNode *parent) : TScenario(parent)
{
    SetHelpContext(2000);
}

TResultscenario::~TResultscenario()
{
    FreeGrafiekForm();
}

QString TResultscenario::ClassName() const
{
    return QStringLiteral("TResultscenario");
}

Tfrm_ResGrafiek *TResultscenario::GetGrafiekForm() const
{
    return Ffrm_ResGrafiek.data();
}

TBaseForm *TResultscenario::BindForm()
{
    return Form.data();
}

void TResultscenario::SetFormPanels(QWidget *grafiekParent, QWidget *milieuEffectParent)
{
    FGrafiekParent = grafiekParent;
    FMilieuEffectParent = milieuEffectParent;
}

void TResultscenario::FreeGrafiekForm()
{
    delete Ffrm_ResGrafiek.data();
    Ffrm_ResGrafiek = nullptr;
}

void TResultscenario::ShowForm(QWidget *parent)
{
    // A node whose scenarios have not calculated yet has nothing to show; the status bar still follows the
    // selection.
    if (!HasResults()) {
        if (IInfoViewer *viewer = GetInfoViewer())
            viewer->SetViewInfoOnMainForm();
        return;
    }
    BindForm();
    TScenario::ShowForm(parent);
}

void TResultscenario::CloseForm()
{
    FreeGrafiekForm();
    TScenario::CloseForm();
}

void TResultscenario::FillForm()
{
    if (!HasResults() || !FMilieuEffectParent || !frm_ResMilieuEffect)
        return;
    Tfrm_ResMilieuEffect *effects = frm_ResMilieuEffect.data();
    DockResultForm(effects, FMilieuEffectParent);
    effects->SetMilieuEffecten(FResultDataOntw->GetMilieuEffect(), FResultDataRef->GetMilieuEffect(), false);
    if (HasMIGPair())
        effects->SetMilieuEffecten(FResultDataMIGOntwerp->GetMilieuEffect(),
                                   FResultDataMIGReferentie->GetMilieuEffect(), true);
    effects->MIGMIBshow(false);
    effects->show();
    if (FGrafiekParent) {
        CreateGraphs();
        if (Ffrm_ResGrafiek)
            DockResultForm(Ffrm_ResGrafiek.data(), FGrafiekParent);
    }
}

void TResultscenario::CreateGraphs()
{
    FreeGrafiekForm();
    if (!Form)
        return;
    Ffrm_ResGrafiek = new Tfrm_ResGrafiek(Form.data());
    Ffrm_ResGrafiek->SetOntwRes(FResultDataOntw);
    Ffrm_ResGrafiek->SetRefRes(FResultDataRef);
}

void TResultscenario::FillGraphs() {}

bool TResultscenario::ExportResultsToExcel(QStringList &strings)
{
    if (!HasResults())
        return false;
    auto *form = qobject_cast<TResBaseForm *>(BindForm());
    if (!form)
        return false;
    FillForm();
    // The MIG tables hold this node's figures only when the form filled them: with the pair present and
    // the environmental index on. Otherwise they still hold another node's.
    const bool mig = HasMIGPair() && FResultDataOntw->GetMilieuIndex();

    strings << QString() << QString();
    strings << form->ResultDescriptions();
    strings << QString();

    // Names.
    const int tableCols = ColCountOfFirst(form->GridType3());
    for (int i = 0; i < form->GridType1()->Count(); ++i) {
        const TtolvernGrid *grid = form->GridType1()->RzGrid(i);
        const TtolvernGrid *migGrid = form->GridType1MIG() ? form->GridType1MIG()->RzGrid(i) : nullptr;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QString line;
            if (mig && migGrid) {
                for (int c = 0; c < migGrid->ColCount(); ++c)
                    line += CellOf(migGrid, c, r) + kTab;
                line += QString(tableCols + 1, kTab);
            }
            for (int c = 0; c < grid->ColCount(); ++c)
                line += grid->Cells(c, r) + kTab;
            strings << line;
        }
    }

    // Headers: a label, then every further cell followed by two tabs.
    const auto migHeader = [](const TtolvernGrid *migGrid, int r) {
        QString part = (r == 0 ? QStringLiteral("MIG") : CellOf(migGrid, 0, r)) + kTab;
        for (int c = 1; c < migGrid->ColCount(); ++c)
            part += CellOf(migGrid, c, r) + kTab + kTab;
        return part + kTab + kTab;
    };
    for (int i = 0; i < form->GridType2()->Count(); ++i) {
        const TtolvernGrid *grid = form->GridType2()->RzGrid(i);
        const TtolvernGrid *migGrid = form->GridType2MIG() ? form->GridType2MIG()->RzGrid(i) : nullptr;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QString line;
            if (mig && migGrid)
                line += migHeader(migGrid, r);
            line += grid->Cells(0, r) + kTab;
            for (int c = 1; c < grid->ColCount(); ++c)
                line += grid->Cells(c, r) + kTab + kTab;
            strings << line;
        }
    }
    // Headers of the overview layout: columns 0 and 2 take one tab, the others two.
    for (int i = 0; i < form->GridType2a()->Count(); ++i) {
        const TtolvernGrid *grid = form->GridType2a()->RzGrid(i);
        const TtolvernGrid *migGrid = form->GridType2MIG() ? form->GridType2MIG()->RzGrid(i) : nullptr;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QString line;
            if (mig && migGrid) {
                line += migHeader(migGrid, r);
                if (r == 0)
                    line += QStringLiteral("MIB");
            }
            for (int c = 0; c < grid->ColCount(); ++c)
                line += grid->Cells(c, r) + ((c == 0 || c == 2) ? QString(kTab) : QString(2, kTab));
            strings << line;
        }
    }

    // Value tables; money texts lose their dash decimals, except on the very first line (the captions).
    const int migTableCols = ColCountOfFirst(form->GridType3MIG());
    bool firstLine = true;
    for (int i = 0; i < form->GridType3()->Count(); ++i) {
        const TtolvernGrid *grid = form->GridType3()->RzGrid(i);
        const TtolvernGrid *migGrid = form->GridType3MIG() ? form->GridType3MIG()->RzGrid(i) : nullptr;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QString line;
            if (mig && migGrid) {
                for (int c = 0; c < migTableCols; ++c)
                    line += CellOf(migGrid, c, r) + kTab;
                line += QString(2, kTab);
            }
            for (int c = 0; c < grid->ColCount(); ++c)
                line += grid->Cells(c, r) + kTab;
            strings << (firstLine ? line : StripDashDecimals(line));
            firstLine = false;
        }
    }

    form->ExpExtraGridsToExcel(strings);
    strings << QString() << QString();
    if (frm_ResMilieuEffect)
        frm_ResMilieuEffect->ExportToExcel(strings, mig && ExportsMIGEffects());
    FreeGrafiekForm();
    return true;
}

// ---- TResultWijk
// -------------------------------------------------------------------------------------------

namespace {

TWijk *WijkOf(const TDataNode *node)
{
    return node ? dynamic_cast<TWijk *>(node->GetParent()) : nullptr;
}

TDataNode *KidAt(TDataNode *node, int index)
{
    if (!node || index < 0 || index >= node->GetKidList().Count())
        return nullptr;
    return node->GetKidList().DataNodes(index);
}

} // namespace

QString TResultWijk::ClassName() const
{
    return QStringLiteral("TResultWijk");
}

TDataNode *TResultWijk::GetOntwBrother()
{
    TWijk *wijk = WijkOf(this);
    return wijk ? wijk->GetOntwerp() : nullptr;
}

TDataNode *TResultWijk::GetRefBrother()
{
    TWijk *wijk = WijkOf(this);
    return wijk ? wijk->GetReferentie() : nullptr;
}

TDataNode *TResultWijk::GetResBrother()
{
    TWijk *wijk = WijkOf(this);
    return wijk ? wijk->GetResultaat() : nullptr;
}

TDataNode *TResultWijk::GetOntwBrooModule(int aModuleIndex)
{
    return KidAt(GetOntwBrother(), aModuleIndex);
}

TDataNode *TResultWijk::GetRefBrooModule(int aModuleIndex)
{
    return KidAt(GetRefBrother(), aModuleIndex);
}

TDataNode *TResultWijk::GetResBrooModule(int aModuleIndex)
{
    return KidAt(GetResBrother(), aModuleIndex);
}

// ---- TResult_Wijk
// ------------------------------------------------------------------------------------------

TResult_Wijk::TResult_Wijk(TDataNode *parent) : TResultWijk(parent)
{
    SetDescription(parent ? parent->GetDescription() : QString());
    SetImageId(20);
    Insert();
    BindForm();
}

QString TResult_Wijk::ClassName() const
{
    return QStringLiteral("TResult_Wijk");
}

void TResult_Wijk::SetDescription(const QString &value)
{
    TResultWijk::SetDescription(QStringLiteral("Resultaat %1").arg(value));
}

TBaseForm *TResult_Wijk::BindForm()
{
    if (frm_ResWijk)
        Form = frm_ResWijk.data();
    return Form.data();
}

void TResult_Wijk::Insert()
{
    InsertKid(std::make_unique<TResult_Mat_wijk>(this));
    InsertKid(std::make_unique<TResult_En_Wijk>(this));
    InsertKid(std::make_unique<TResult_Wat_Wijk>(this));
    InsertKid(std::make_unique<TResult_Mob_Wijk>(this));
}

void TResult_Wijk::FillForm()
{
    auto *form = qobject_cast<Tfrm_ResWijk *>(BindForm());
    auto *ontw = DataAs<TResultDataGebouw>(GetResultDataOntw());
    auto *ref = DataAs<TResultDataGebouw>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    TResultWijk::FillForm();
    form->FillResults(*ontw, *ref);
    FillGraphs();
}

void TResult_Wijk::CreateGraphs()
{
    TResultWijk::CreateGraphs();
    if (Tfrm_ResGrafiek *chart = GetGrafiekForm())
        chart->AddGraphic(kGraphIndexPerModule);
}

void TResult_Wijk::FillGraphs()
{
    auto *form = qobject_cast<Tfrm_ResWijk *>(Form.data());
    if (!form)
        return;
    if (Tfrm_ResGrafiek *chart = GetGrafiekForm())
        form->FillGraphs(*chart);
    else
        form->IndexValues().clear();
}

// ---- TResultModule
// -----------------------------------------------------------------------------------------

TResultModule::TResultModule(TDataNode *parent) : TResultscenario(parent) {}

QString TResultModule::ClassName() const
{
    return QStringLiteral("TResultModule");
}

int TResultModule::ModulePosition() const
{
    const TDataNodeList &kids = GetParent()->GetKidList();
    for (int i = 0; i < kids.Count(); ++i) {
        const TDataNode *kid = kids.DataNodes(i);
        if (kid && typeid(*kid) == typeid(*this))
            return i;
    }
    return 0;
}

TDataNode *TResultModule::GetOntwBrother()
{
    return GetParent() ? GetParent()->GetOntwBrooModule(ModulePosition()) : nullptr;
}

TDataNode *TResultModule::GetRefBrother()
{
    return GetParent() ? GetParent()->GetRefBrooModule(ModulePosition()) : nullptr;
}

TDataNode *TResultModule::GetResBrother()
{
    return GetParent() ? GetParent()->GetResBrooModule(ModulePosition()) : nullptr;
}

// ---- Module result nodes of a neighbourhood
// ----------------------------------------------------------------

TResult_Mat_wijk::TResult_Mat_wijk(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(29);
    SetDescription(QStringLiteral("Resultaat materiaal"));
    BindForm();
}

QString TResult_Mat_wijk::ClassName() const
{
    return QStringLiteral("TResult_Mat_wijk");
}

TBaseForm *TResult_Mat_wijk::BindForm()
{
    if (frm_ResMat_Wijk)
        Form = frm_ResMat_Wijk.data();
    return Form.data();
}

void TResult_Mat_wijk::FillForm()
{
    auto *form = qobject_cast<Tfrm_ResMat_Wijk *>(BindForm());
    auto *ontw = DataAs<TResultDataMatWyk>(GetResultDataOntw());
    auto *ref = DataAs<TResultDataMatWyk>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    TResultModule::FillForm();
    form->FillResults(*ontw, *ref);
    FillGraphs();
}

void TResult_Mat_wijk::CreateGraphs()
{
    TResultModule::CreateGraphs();
    if (Tfrm_ResGrafiek *chart = GetGrafiekForm()) {
        chart->AddGraphic(kGraphIndexGebouwen);
        chart->AddGraphic(kGraphMilieuEffect);
    }
}

void TResult_Mat_wijk::FillGraphs()
{
    auto *form = qobject_cast<Tfrm_ResMat_Wijk *>(Form.data());
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (form && chart)
        form->FillGraphs(*chart);
}

TResult_En_Wijk::TResult_En_Wijk(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(28);
    SetDescription(QStringLiteral("Resultaat energie"));
    BindForm();
}

QString TResult_En_Wijk::ClassName() const
{
    return QStringLiteral("TResult_En_Wijk");
}

void TResult_En_Wijk::CreateGraphs()
{
    TResultModule::CreateGraphs();
    if (Tfrm_ResGrafiek *chart = GetGrafiekForm()) {
        chart->AddGraphic(kGraphIndexGebouwen);
        chart->AddGraphic(kGraphMilieuEffect);
    }
}

TBaseForm *TResult_En_Wijk::BindForm()
{
    if (frm_ResEn_Wijk)
        Form = frm_ResEn_Wijk.data();
    return Form.data();
}

void TResult_En_Wijk::FillForm()
{
    auto *form = qobject_cast<Tfrm_ResEn_Wijk *>(BindForm());
    auto *ontw = DataAs<TResultDataEnWyk>(GetResultDataOntw());
    auto *ref = DataAs<TResultDataEnWyk>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    TResultModule::FillForm();
    form->FillResults(*ontw, *ref);
    FillGraphs();
}

void TResult_En_Wijk::FillGraphs()
{
    auto *form = qobject_cast<Tfrm_ResEn_Wijk *>(Form.data());
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (form && chart)
        form->FillGraphs(*chart);
}

TResult_Wat_Wijk::TResult_Wat_Wijk(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(27);
    SetDescription(QStringLiteral("Resultaat water"));
    BindForm();
}

QString TResult_Wat_Wijk::ClassName() const
{
    return QStringLiteral("TResult_Wat_Wijk");
}

void TResult_Wat_Wijk::CreateGraphs()
{
    TResultModule::CreateGraphs();
    if (Tfrm_ResGrafiek *chart = GetGrafiekForm()) {
        chart->AddGraphic(kGraphIndexGebouwen);
        chart->AddGraphic(kGraphMilieuEffect);
    }
}

TBaseForm *TResult_Wat_Wijk::BindForm()
{
    if (frm_ResWat_Wijk)
        Form = frm_ResWat_Wijk.data();
    return Form.data();
}

void TResult_Wat_Wijk::FillForm()
{
    auto *form = qobject_cast<Tfrm_ResWat_Wijk *>(BindForm());
    auto *ontw = DataAs<TResultDataWatWyk>(GetResultDataOntw());
    auto *ref = DataAs<TResultDataWatWyk>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    TResultModule::FillForm();
    form->FillResults(*ontw, *ref);
    FillGraphs();
}

void TResult_Wat_Wijk::FillGraphs()
{
    auto *form = qobject_cast<Tfrm_ResWat_Wijk *>(Form.data());
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (form && chart)
        form->FillGraphs(*chart);
}

TResult_Mob_Wijk::TResult_Mob_Wijk(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(30);
    SetDescription(QStringLiteral("Resultaat mobiliteit"));
    BindForm();
}

QString TResult_Mob_Wijk::ClassName() const
{
    return QStringLiteral("TResult_Mob_Wijk");
}

void TResult_Mob_Wijk::CreateGraphs()
{
    TResultModule::CreateGraphs();
    if (Tfrm_ResGrafiek *chart = GetGrafiekForm()) {
        chart->AddGraphic(kGraphIndexGebouwen);
        chart->AddGraphic(kGraphMilieuEffect);
    }
}

TBaseForm *TResult_Mob_Wijk::BindForm()
{
    if (frm_ResMob_Wijk)
        Form = frm_ResMob_Wijk.data();
    return Form.data();
}

void TResult_Mob_Wijk::FillForm()
{
    auto *form = qobject_cast<Tfrm_ResMob_Wijk *>(BindForm());
    auto *ontw = DataAs<TResultDataMobWyk>(GetResultDataOntw());
    auto *ref = DataAs<TResultDataMobWyk>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    TResultModule::FillForm();
    form->FillResults(*ontw, *ref);
    FillGraphs();
}

void TResult_Mob_Wijk::FillGraphs()
{
    auto *form = qobject_cast<Tfrm_ResMob_Wijk *>(Form.data());
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (form && chart)
        form->FillGraphs(*chart);
}

// ---- Module result nodes of a building
// ---------------------------------------------------------------------

TResultMateriaalGebouw::TResultMateriaalGebouw(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(29);
    SetDescription(QStringLiteral("Resultaat materiaal"));
    BindForm();
}

QString TResultMateriaalGebouw::ClassName() const
{
    return QStringLiteral("TResultMateriaalGebouw");
}

TBaseForm *TResultMateriaalGebouw::BindForm()
{
    if (frm_ResMat_Geb)
        Form = frm_ResMat_Geb.data();
    return Form.data();
}

void TResultMateriaalGebouw::FillForm()
{
    auto *form = qobject_cast<Tfrm_ResMat_Geb *>(BindForm());
    auto *ontw = DataAs<TResultDataMatGeb>(GetResultDataOntw());
    auto *ref = DataAs<TResultDataMatGeb>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    TResultModule::FillForm();
    auto *migOntw = DataAs<TResultDataMatGeb>(GetResultDataGebrGebOntw());
    auto *migRef = DataAs<TResultDataMatGeb>(GetResultDataGebrGebRef());
    form->FillResults(*ontw, *ref, migOntw, migRef);
    if (migOntw && migRef && ontw->GetMilieuIndex() && frm_ResMilieuEffect)
        frm_ResMilieuEffect->MIGMIBshow(true);
    FillGraphs();
}

void TResultMateriaalGebouw::CreateGraphs()
{
    TResultModule::CreateGraphs();
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (!chart)
        return;
    chart->AddGraphic(kGraphMKPerBouwdeel);
    chart->AddGraphic(kGraphMilieuEffect);
    if (HasMIGPair()) {
        chart->SetOntwRes(GetResultDataGebrGebOntw());
        chart->SetRefRes(GetResultDataGebrGebRef());
    }
}

void TResultMateriaalGebouw::FillGraphs()
{
    auto *form = qobject_cast<Tfrm_ResMat_Geb *>(Form.data());
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (form && chart)
        form->FillGraphs(*chart);
}

bool TResultMateriaalGebouw::FillLUMOResults()
{
    auto *form = qobject_cast<Tfrm_ResMat_Geb *>(BindForm());
    auto *ontw = DataAs<TResultDataMatGeb>(GetResultDataOntw());
    auto *ref = DataAs<TResultDataMatGeb>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return false;
    // The effects, but no charts.
    SetFormPanels(nullptr, form->pnlMilieuEffctParent());
    TResultModule::FillForm();
    form->FillLUMOResults(*ontw);
    if (frm_ResMilieuEffect)
        frm_ResMilieuEffect->MIGMIBshow(false);
    return true;
}

namespace {

// The kind the building gave its module result nodes; before it did, the kind the node's class is for.
TGebouwType KindOf(const TResultModule &node)
{
    if (node.GetGebType() != TGebouwType::None)
        return node.GetGebType();
    if (dynamic_cast<const TResult_En_WO *>(&node))
        return TGebouwType::WO;
    if (dynamic_cast<const TResult_En_UN *>(&node))
        return TGebouwType::UN;
    if (dynamic_cast<const TResult_En_UO *>(&node))
        return TGebouwType::UO;
    if (dynamic_cast<const TResult_Wat_U *>(&node) || dynamic_cast<const TResult_Mob_U *>(&node))
        return TGebouwType::UN;
    return TGebouwType::WN;
}

} // namespace

TResultEnergieGebouw::TResultEnergieGebouw(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(28);
    SetDescription(QStringLiteral("Resultaat energie"));
    BindForm();
}

QString TResultEnergieGebouw::ClassName() const
{
    return QStringLiteral("TResultEnergieGebouw");
}

void TResultEnergieGebouw::CreateGraphs()
{
    TResultModule::CreateGraphs();
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (!chart)
        return;
    chart->AddGraphic(kGraphElektriciteitsGebruik);
    chart->AddGraphic(kGraphGasGebruik);
    chart->AddGraphic(kGraphWarmteGebruik);
    chart->AddGraphic(kGraphMilieuEffect);
    if (HasMIGPair()) {
        chart->SetOntwRes(GetResultDataGebrGebOntw());
        chart->SetRefRes(GetResultDataGebrGebRef());
    }
}

TBaseForm *TResultEnergieGebouw::BindForm()
{
    if (frm_ResEn_Geb)
        Form = frm_ResEn_Geb.data();
    return Form.data();
}

void TResultEnergieGebouw::FillForm()
{
    auto *form = qobject_cast<Tfrm_ResEn_Geb *>(BindForm());
    auto *ontw = DataAs<TResultDataEnGeb>(GetResultDataOntw());
    auto *ref = DataAs<TResultDataEnGeb>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    TResultModule::FillForm();
    auto *migOntw = DataAs<TResultDataEnGeb>(GetResultDataGebrGebOntw());
    auto *migRef = DataAs<TResultDataEnGeb>(GetResultDataGebrGebRef());
    form->FillResults(KindOf(*this), *ontw, *ref, migOntw, migRef);
    if (migOntw && migRef && ontw->GetMilieuIndex() && frm_ResMilieuEffect)
        frm_ResMilieuEffect->MIGMIBshow(true);
    FillGraphs();
}

void TResultEnergieGebouw::FillGraphs()
{
    auto *form = qobject_cast<Tfrm_ResEn_Geb *>(Form.data());
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (form && chart)
        form->FillGraphs(*chart);
}

TResultWaterGebouw::TResultWaterGebouw(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(27);
    SetDescription(QStringLiteral("Resultaat water"));
    BindForm();
}

QString TResultWaterGebouw::ClassName() const
{
    return QStringLiteral("TResultWaterGebouw");
}

void TResultWaterGebouw::CreateGraphs()
{
    TResultModule::CreateGraphs();
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (!chart)
        return;
    chart->AddGraphic(kGraphMilieuEffect);
    if (HasMIGPair()) {
        chart->SetOntwRes(GetResultDataGebrGebOntw());
        chart->SetRefRes(GetResultDataGebrGebRef());
    }
}

TBaseForm *TResultWaterGebouw::BindForm()
{
    if (frm_ResWat_Geb)
        Form = frm_ResWat_Geb.data();
    return Form.data();
}

void TResultWaterGebouw::FillForm()
{
    auto *form = qobject_cast<Tfrm_ResWat_Geb *>(BindForm());
    auto *ontw = DataAs<TResultDataWatGeb>(GetResultDataOntw());
    auto *ref = DataAs<TResultDataWatGeb>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    TResultModule::FillForm();
    auto *migOntw = DataAs<TResultDataWatGeb>(GetResultDataGebrGebOntw());
    auto *migRef = DataAs<TResultDataWatGeb>(GetResultDataGebrGebRef());
    form->SetGebType(KindOf(*this));
    form->FillResults(*ontw, *ref, migOntw, migRef);
    if (migOntw && migRef && ontw->GetMilieuIndex() && frm_ResMilieuEffect)
        frm_ResMilieuEffect->MIGMIBshow(true);
    FillGraphs();
}

void TResultWaterGebouw::FillGraphs()
{
    auto *form = qobject_cast<Tfrm_ResWat_Geb *>(Form.data());
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (form && chart)
        form->FillGraphs(*chart);
}

TResultMobiliteitGebouw::TResultMobiliteitGebouw(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(30);
    SetDescription(QStringLiteral("Resultaat mobiliteit"));
    BindForm();
}

QString TResultMobiliteitGebouw::ClassName() const
{
    return QStringLiteral("TResultMobiliteitGebouw");
}

void TResultMobiliteitGebouw::CreateGraphs()
{
    TResultModule::CreateGraphs();
    if (Tfrm_ResGrafiek *chart = GetGrafiekForm()) {
        chart->AddGraphic(kGraphGemRittenMob);
        chart->AddGraphic(kGraphGemAfstandMob);
        chart->AddGraphic(kGraphMilieuEffect);
    }
}

TBaseForm *TResultMobiliteitGebouw::BindForm()
{
    if (frm_ResMob_Geb)
        Form = frm_ResMob_Geb.data();
    return Form.data();
}

void TResultMobiliteitGebouw::FillForm()
{
    auto *form = qobject_cast<Tfrm_ResMob_Geb *>(BindForm());
    auto *ontw = DataAs<TResultDataMobGeb>(GetResultDataOntw());
    auto *ref = DataAs<TResultDataMobGeb>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    TResultModule::FillForm();
    form->FillResults(KindOf(*this), *ontw, *ref);
    FillGraphs();
}

void TResultMobiliteitGebouw::FillGraphs()
{
    auto *form = qobject_cast<Tfrm_ResMob_Geb *>(Form.data());
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (form && chart)
        form->FillGraphs(*chart);
}
