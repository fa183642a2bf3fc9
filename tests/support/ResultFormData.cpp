// ResultFormData.cpp
#include "support/ResultFormData.h"

#include "controls/C_TOLVERNTable.h"
#include "results/VdFResBaseForm.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMilieuEffecten.h"

// Moving the global pointer into FSaved leaves it empty, so the body must install a new TVdData
// before any price can be set on it.
TUnitPriceScope::TUnitPriceScope() : FSaved(std::move(VdDataInstance))
{
    VdDataInstance = std::make_unique<TVdData>();
    for (int c = 0; c < kMilieuAspectCount; ++c)
        VdDataInstance->SetSchaduwKosten(static_cast<TMilieuAspect>(c), 1.0);
}

TUnitPriceScope::~TUnitPriceScope()
{
    // Destroys the unit-price object and puts the saved one back, so nested scopes have to end in
    // reverse order of their creation.
    VdDataInstance = std::move(FSaved);
}

// The three module costs are stored as given and never added up: milieuKostTot goes in separately,
// as a single global-warming cost, so a test may pass a total that differs from their sum.
std::unique_ptr<TResultDataGebouw> MakeGebouwResult(const QString &description, double kostenMat,
                                                    double kostenEn, double kostenWat, double milieuKostTot,
                                                    bool milieuIndex)
{
    auto result = std::make_unique<TResultDataGebouw>();
    result->SetDescription(description);
    result->SetKostenMat(kostenMat);
    result->SetKostenEn(kostenEn);
    result->SetKostenWat(kostenWat);
    result->SetMilieuIndex(milieuIndex);
    result->SetIsEnergieMixDefault(true);
    TMilieuEffect effect;
    effect.SetKosten(maGlobalWarming, milieuKostTot);
    effect.CalcTotals();
    result->SumMilieuEffect(effect);
    return result;
}

// Each category gets its own figure, so a mixed-up row shows: base 2 gives 2, 4, 6 and so on. Cost
// and effect are set directly, so no prices are needed here.
void FillEffect(TMilieuEffect &effect, double base)
{
    for (int c = 0; c < kMilieuAspectCount; ++c) {
        const auto aspect = static_cast<TMilieuAspect>(c);
        effect.SetKosten(aspect, base * (c + 1));
        effect.SetEffect(aspect, base * (c + 1));
    }
    effect.CalcTotals();
}

std::unique_ptr<TResultDataMatGeb> MakeMatGebResult(const QString &description, const QStringList &parts,
                                                    const std::vector<double> &costs, double bvo,
                                                    double levensduur, bool milieuIndex)
{
    auto result = std::make_unique<TResultDataMatGeb>();
    result->SetDescription(description);
    result->SetBVO(bvo);
    result->SetLevensduurGebouw(levensduur);
    result->SetMilieuIndex(milieuIndex);
    result->GetBouwDeelDescList() = parts;
    // The length has to be set before the indexed writes below; it follows costs, and parts is not
    // checked against it.
    result->SetBouwDeelCostLength(static_cast<int>(costs.size()));
    double total = 0.0;
    for (std::size_t i = 0; i < costs.size(); ++i) {
        result->SetBouwDeelCostList(static_cast<int>(i), costs[i]);
        total += costs[i];
    }
    result->GetMilieuEffect().SetEffect(maGlobalWarming, total);
    result->CalcMilieuKosten();
    return result;
}

// Effects must point to a form before the call, while Chart is made here.
void TResultFormHost::Dock(QWidget *effectsPanel, QWidget *chartPanel, const TResultData &ontw,
                           const TResultData &ref, const TResultData *migOntw, const TResultData *migRef,
                           const QStringList &graphs)
{
    DockResultForm(Effects, effectsPanel);
    Effects->SetMilieuEffecten(ontw.GetMilieuEffect(), ref.GetMilieuEffect(), false);
    // Both index results are needed; with just one, the MIG page is not filled and the chart falls
    // back to ontw and ref.
    if (migOntw && migRef)
        Effects->SetMilieuEffecten(migOntw->GetMilieuEffect(), migRef->GetMilieuEffect(), true);
    Effects->MIGMIBshow(false);
    // Lets Dock run again on the same host; Chart must be null or still point to a living form.
    delete Chart;
    Chart = new Tfrm_ResGrafiek(chartPanel);
    // The materials, energy, water and building nodes chart the index pair when there is one.
    const bool mig = migOntw && migRef;
    Chart->SetOntwRes(mig ? migOntw : &ontw);
    Chart->SetRefRes(mig ? migRef : &ref);
    for (const QString &graph : graphs)
        Chart->AddGraphic(graph);
    DockResultForm(Chart, chartPanel);
}

namespace ResultFormTest {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

QStringList Row(const TtolvernGrid *grid, int row)
{
    QStringList cells;
    for (int col = 0; col < grid->ColCount(); ++col)
        cells << grid->Cells(col, row);
    return cells;
}

QStringList Column(const TtolvernGrid *grid, int col)
{
    QStringList cells;
    for (int row = 0; row < grid->RowCount(); ++row)
        cells << grid->Cells(col, row);
    return cells;
}

// Matches parts of words in any letter case, so "-INF" fails and so does a text like "info". A
// grid without cells passes.
bool ShowsNoNumberFault(const TtolvernGrid *grid)
{
    for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col) {
            const QString cell = grid->Cells(col, row).toLower();
            if (cell.contains(QStringLiteral("inf")) || cell.contains(QStringLiteral("nan")))
                return false;
        }
    return true;
}

// The total is taken as given, not worked out as cnt times perObject.
TGebInfo Info(const char *descr, int cnt, double perObject, double total)
{
    TGebInfo info;
    info.Descr = QString::fromUtf8(descr);
    info.Cnt = cnt;
    info.KostPJPObject = perObject;
    info.KostPJTotaal = total;
    return info;
}

void AddCost(TResultData &result, double cost)
{
    TMilieuEffect effect;
    effect.SetKosten(maGlobalWarming, cost);
    effect.CalcTotals();
    result.SumMilieuEffect(effect);
}

} // namespace ResultFormTest
