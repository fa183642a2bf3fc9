// ResultFormData.h
#pragma once

#include "catalogue/VdDataUnit.h"
#include "catalogue/VdResData.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;
class TtolvernGrid;
class TMilieuEffect;
class Tfrm_ResGrafiek;
class Tfrm_ResMilieuEffect;
class TResultData;

// Shadow prices of 1 euro per unit in every category while the scope lives, so that a cost equals its
// effect; the program's prices come back afterwards.
class TUnitPriceScope final {
public:
    TUnitPriceScope();
    ~TUnitPriceScope();
    TUnitPriceScope(const TUnitPriceScope &) = delete;
    TUnitPriceScope &operator=(const TUnitPriceScope &) = delete;

private:
    std::unique_ptr<TVdData> FSaved;
};

// A building or neighbourhood result whose module costs and total are the given figures.
std::unique_ptr<TResultDataGebouw> MakeGebouwResult(const QString &description, double kostenMat,
                                                    double kostenEn, double kostenWat, double milieuKostTot,
                                                    bool milieuIndex = true);

// An effect whose cost and amount of each category are `base` times (category + 1), with totals.
void FillEffect(TMilieuEffect &effect, double base);

// A building's materials result under unit prices: its parts with their costs, floor area and life, and
// an effect whose total cost is the sum of the parts.
std::unique_ptr<TResultDataMatGeb> MakeMatGebResult(const QString &description, const QStringList &parts,
                                                    const std::vector<double> &costs, double bvo,
                                                    double levensduur, bool milieuIndex = true);

// What a result node does around its form: docks the shared effects form and fills its MIB page (and the
// MIG page with the index pair), then makes a chart form with the given graphs in the chart panel.
struct TResultFormHost {
    Tfrm_ResMilieuEffect *Effects = nullptr;
    Tfrm_ResGrafiek *Chart = nullptr;

    void Dock(QWidget *effectsPanel, QWidget *chartPanel, const TResultData &ontw, const TResultData &ref,
              const TResultData *migOntw, const TResultData *migRef, const QStringList &graphs);
};

// Small helpers of the result-form tests. In a namespace of their own: other tests keep local helpers of
// the same names.
namespace ResultFormTest {

QString U(const char *text);
// The cells of a grid row, and of a grid column.
QStringList Row(const TtolvernGrid *grid, int row);
QStringList Column(const TtolvernGrid *grid, int col);
// True when no cell shows "inf" or "nan".
bool ShowsNoNumberFault(const TtolvernGrid *grid);
// One building line of a neighbourhood result.
TGebInfo Info(const char *descr, int cnt, double perObject, double total);
// Adds a global-warming cost to the result's effect.
void AddCost(TResultData &result, double cost);

// The share of each building in the neighbourhood's total and the subtotals per kind of a neighbourhood
// result.
template <class TWijkResult>
void FillWijkShares(TWijkResult &result, const TGebInfoArray &won, const TGebInfoArray &ubouw, double total)
{
    double wonTotal = 0;
    for (const TGebInfo &info : won) {
        result.GetVerdelingW().push_back(total > 0 ? info.KostPJTotaal / total * 100 : 0);
        wonTotal += info.KostPJTotaal;
    }
    double ubouwTotal = 0;
    for (const TGebInfo &info : ubouw) {
        result.GetVerdelingU().push_back(total > 0 ? info.KostPJTotaal / total * 100 : 0);
        ubouwTotal += info.KostPJTotaal;
    }
    result.SetWonTotaal(wonTotal);
    result.SetUBouwTotaal(ubouwTotal);
}

} // namespace ResultFormTest
