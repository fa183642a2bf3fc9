// VdEnWijk.cpp
#include "energy/VdEnWijk.h"

#include "core/VdChoiceLists.h"
#include "core/VdNodeCast.h"
#include "core/VdReadWrite.h"
#include "energy/VdFEnWijkEpl.h"
#include "energy/VdResDataEn.h"

namespace {

// Sums the energy use of the building scenarios under a neighbourhood node, has the totals costed
// by the result object, and derives the EPL from the dwellings. Calculate walks the parent's kids
// once for totals and per-building rows, adds lighting and drainage, and then calls CalculateEPL,
// which makes its own pass over the dwellings. The three chosen factors matter only to that last
// step. They point to items of shared lists, so a stream holds an item's id and reading looks the
// item up again. The UI subclass only moves the choices between the module and its form.
const QString kSectionHead = QStringLiteral("TENWijk");

// Street lighting and drainage: kWh per m² of utility floor area and per household.
constexpr double kVerlichtingPerM2 = 2.8;
constexpr int kVerlichtingPerHuishouden = 150;

// An empty list gives null, so the factor pointers can be null and each use of them has to test
// for it.
TCFactor *FirstFactor(const TStringList &list)
{
    return list.Count() > 0 ? list.Object<TCFactor>(0) : nullptr;
}

// The factor value goes into the stream only with id 0, because any other id finds its value in
// the list. ReadFactor asks for the value under the same condition, so the two must change
// together. A null choice is also written as id 0, with factor 0.
void WriteFactor(IWriter &writer, const TCFactor *factor, const QString &idName, const QString &factorName)
{
    const int id = factor ? factor->GetId() : 0;
    writer.WriteInteger(id, idName);
    if (id == 0)
        writer.WriteInteger(factor ? factor->GetCFactor() : 0, factorName);
}

// Looks the stored id up in the list; the user-defined item (id 0) also takes the stored factor. An id
// that no item has keeps the current choice.
void ReadFactor(IReader &reader, const TStringList &list, TCFactor *&factor, const QString &idName,
                const QString &factorName)
{
    int32_t id = 0;
    reader.ReadInteger(id, idName);
    for (int i = 0; i < list.Count(); ++i) {
        TCFactor *item = list.Object<TCFactor>(i);
        if (!item || item->GetId() != id)
            continue;
        if (id == 0) {
            int32_t value = 0;
            reader.ReadInteger(value, factorName);
            // This changes the list item itself, so every module that refers to the item sees the
            // value just read.
            item->SetCFactor(value);
        }
        factor = item;
        // The first item with the id wins; later duplicates are not looked at.
        return;
    }
}

} // namespace

// The defaults are taken from the lists at this moment, so the lists have to be filled before a
// module is created. With an empty list the choice stays null and counts as factor 0 in
// CalculateEPL.
TENWijk::TENWijk(TDataNode *parent) : TEnModule(parent)
{
    SetImageId(23);
    FCFacEl = FirstFactor(ElektriciteitOpwekkingList);
    FCFacGas = FirstFactor(GasOpwekkingList);
    FCFacWarmte = FirstFactor(WarmteOpwekkingList);
    // GetResultDataEnWyk asks for exactly this type; with other result data the calculation has
    // nothing to fill.
    SetResultData(std::make_unique<TResultDataEnWyk>());
}

QString TENWijk::ClassName() const
{
    return kSectionHead;
}

TResultDataEnWyk *TENWijk::GetResultDataEnWyk() const
{
    return ResultDataAs<TResultDataEnWyk>();
}

void TENWijk::WriteToStream(IWriter &writer) const
{
    writer.StartSection(kSectionHead, QString());
    writer.WriteInteger(GetID(), QStringLiteral("ID"));
    // The qualified call stores the description as the base node holds it, whatever an override
    // would return.
    writer.WriteString(TDataNode::GetDescription(), QStringLiteral("Description"));
    writer.WriteBoolean(GetVisible(), QStringLiteral("Visible"));
    WriteFactor(writer, FCFacEl, QStringLiteral("CFacEl ID"), QStringLiteral("El CFactor"));
    WriteFactor(writer, FCFacGas, QStringLiteral("CFacGas ID"), QStringLiteral("Gas CFactor"));
    WriteFactor(writer, FCFacWarmte, QStringLiteral("CFacWarmte ID"), QStringLiteral("Warmte CFactor"));
    writer.EndSection();
}

// Asks for the same keys in the same order as WriteToStream. The id, description and visibility go
// through locals and are set after the section has ended, but the factors are set while reading.
void TENWijk::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    Q_UNUSED(magicCookie);
    StartExpectedSection(reader, kSectionHead);
    int32_t id = 0;
    QString description;
    bool visible = false;
    reader.ReadInteger(id, QStringLiteral("ID"));
    reader.ReadString(description, QStringLiteral("Description"));
    reader.ReadBoolean(visible, QStringLiteral("Visible"));
    ReadFactor(reader, ElektriciteitOpwekkingList, FCFacEl, QStringLiteral("CFacEl ID"),
               QStringLiteral("El CFactor"));
    ReadFactor(reader, GasOpwekkingList, FCFacGas, QStringLiteral("CFacGas ID"),
               QStringLiteral("Gas CFactor"));
    ReadFactor(reader, WarmteOpwekkingList, FCFacWarmte, QStringLiteral("CFacWarmte ID"),
               QStringLiteral("Warmte CFactor"));
    reader.EndSection();
    SetID(id);
    SetDescription(description);
    SetVisible(visible);
}

void TENWijk::Calculate()
{
    TEnModule::Calculate();
    TResultDataEnWyk *result = GetResultDataEnWyk();
    if (!result)
        return;
    TDataNode *wijk = GetParent();
    if (wijk)
        result->SetDescription(wijk->GetDescription());

    double kwh = 0.0;
    double m3 = 0.0;
    double gj = 0.0;
    double wonTotaal = 0.0;
    double uBouwTotaal = 0.0;
    // Counts and households as typed may reach the integer range; their product and sum may not.
    int64_t huishoudens = 0;
    double oppervlakU = 0.0;

    TGebInfoArray won, uBouw;
    TDoubleArray kwhW, m3W, gjW, kwhU, m3U, gjU;

    if (wijk) {
        // Hidden kids still get a row with their description and zero energy, so the info array
        // and the three energy arrays of one side keep the same index per building.
        for (TDataNode *kid : wijk->GetKidList()) {
            const auto *scenario = NodeCast<const IEnWijkGebouwScenario>(kid);
            if (!scenario)
                continue;
            const bool woning = scenario->IsEnWoning();
            TGebInfo info;
            info.Descr = kid->GetDescription();
            double kwhKid = 0.0;
            double m3Kid = 0.0;
            double gjKid = 0.0;
            if (kid->GetVisible()) {
                // A dwelling answers with its own result; a utility building may point to another
                // scenario's. Only the energy result comes from there: counts, floor area and
                // people stay those of the kid itself.
                const IEnWijkGebouwScenario *bron = woning ? scenario : scenario->GetEnBron();
                if (!bron)
                    bron = scenario;
                const TEnModule *enModule = bron->GetEnWijkModule();
                const auto *r = enModule ? enModule->ResultDataAs<TResultDataEn>() : nullptr;
                info.Cnt = scenario->GetEnBuildingCount();
                if (woning) {
                    // The cast comes before the multiplication, so the product is made in 64 bits:
                    // 50000 buildings of 50000 households give 2500000000, more than a 32-bit
                    // integer holds. Households count even when the building has no energy result.
                    huishoudens += int64_t(scenario->GetEnBuildingCount()) * scenario->GetEnHouseHoldCount();
                    info.PeopleCnt = scenario->GetEnHabitantCount() * scenario->GetEnHouseHoldCount();
                } else {
                    oppervlakU += scenario->GetEnSurfaceBVO();
                    info.PeopleCnt = scenario->GetEnWorkerCount();
                }
                if (r) {
                    info.KostPJPObject = r->GetMilieuKostTot();
                    kwhKid = r->GetKwhEl();
                    m3Kid = r->GetM3Gas();
                    gjKid = r->GetGJWar();
                }
                info.KostPJTotaal = info.Cnt * info.KostPJPObject;
                (woning ? wonTotaal : uBouwTotaal) += info.KostPJTotaal;
                // The totals are weighted by the number of buildings, while the arrays keep the
                // value of one building. Three buildings of 2000 kWh add 6000 here and store 2000.
                kwh += info.Cnt * kwhKid;
                m3 += info.Cnt * m3Kid;
                gj += info.Cnt * gjKid;
            }
            (woning ? won : uBouw).push_back(info);
            (woning ? kwhW : kwhU).push_back(kwhKid);
            (woning ? m3W : m3U).push_back(m3Kid);
            (woning ? gjW : gjU).push_back(gjKid);
        }
    }

    result->SetWonTotaal(wonTotaal);
    result->SetWonArray(won);
    result->GetGJArrayW() = gjW;
    result->GetKwhArrayW() = kwhW;
    result->GetM3ArrayW() = m3W;
    result->SetUBouwTotaal(uBouwTotaal);
    result->SetUBouwArray(uBouw);
    result->GetGJArrayU() = gjU;
    result->GetKwhArrayU() = kwhU;
    result->GetM3ArrayU() = m3U;

    // With 1000 m² of utility area and 20 households this is 2.8 * 1000 + 150 * 20 = 5800 kWh.
    const double verlichting =
        kVerlichtingPerM2 * oppervlakU + double(kVerlichtingPerHuishouden) * double(huishoudens);
    // The cost of the allowance is the difference with the electricity cost without it.
    result->SetEnergie(kwh, m3, gj);
    const double kostenZonder = result->GetKostenPjEl();
    // The order matters: kostenZonder was read while the result still held the totals without the
    // allowance. This call puts the full totals in place, and the costs calculated next are based
    // on them.
    result->SetEnergie(kwh + verlichting, m3, gj);
    result->CalcMilieuKosten();
    result->SetVerlichBemaling(verlichting);
    result->SetKostenVerlichBemaling(result->GetKostenPjEl() - kostenZonder);

    // Each building's share of its own side's cost in percent: 600 out of 2400 gives 25. A side
    // with a total of 0 gets zeros instead of a division by zero.
    TDoubleArray verdelingW, verdelingU;
    for (const TGebInfo &info : result->GetWonArray())
        verdelingW.push_back(wonTotaal != 0.0 ? info.KostPJTotaal / wonTotaal * 100.0 : 0.0);
    for (const TGebInfo &info : result->GetUBouwArray())
        verdelingU.push_back(uBouwTotaal != 0.0 ? info.KostPJTotaal / uBouwTotaal * 100.0 : 0.0);
    result->GetVerdelingW() = verdelingW;
    result->GetVerdelingU() = verdelingU;

    CalculateEPL();
}

void TENWijk::CalculateEPL()
{
    TResultDataEnWyk *result = GetResultDataEnWyk();
    if (!result)
        return;
    // Set first, so that each early return and a reference sum of 0 leave 0 and not the value of
    // an earlier calculation.
    result->SetEPL(0.0);
    TDataNode *wijk = GetParent();
    if (!wijk || !wijk->GetVisible())
        return;
    double ke = 0.0, kg = 0.0, kh = 0.0;
    double re = 0.0, rg = 0.0;
    for (TDataNode *kid : wijk->GetKidList()) {
        const auto *scenario = NodeCast<const IEnWijkGebouwScenario>(kid);
        if (!scenario || !scenario->IsEnWoning())
            continue;
        TEnModule *enModule = scenario->GetEnWijkModule();
        if (!enModule)
            continue;
        const TEnGebrArray keuze = enModule->GetBgebouwKeuze();
        const TEnGebrArray referentie = enModule->GetBgebouwReferentie();
        // The indexes follow the layout that EnergyPost fills: 1 electricity, 2 gas, 3 heat. Index
        // 0, the primary MJ, is not used here.
        ke += keuze[1];
        kg += keuze[2];
        kh += keuze[3];
        re += referentie[1];
        rg += referentie[2];
    }
    const double a = (FCFacEl ? FCFacEl->GetCFactor() : 0) * ke +
                     (FCFacGas ? FCFacGas->GetCFactor() : 0) * kg +
                     (FCFacWarmte ? FCFacWarmte->GetCFactor() : 0) * kh;
    // The reference is weighted with fixed factors, independent of the chosen ones, and has no
    // heat term.
    const double b = 29.9 * re + 15.0 * rg;
    // With re = 100 and rg = 200, b is 2990 + 3000 = 5990. A design sum a of 2995 gives 10 - 0.5 *
    // 4 = 8, and a equal to b gives 6. Nothing limits the outcome: a design of three times the
    // reference gives -2.
    if (b != 0.0)
        result->SetEPL(10.0 - (a / b) * 4.0);
}

TENWijk_UI::TENWijk_UI(TDataNode *parent) : TENWijk(parent)
{
    Form = frm_EnWijkEpl;
    SetHelpContext(1201);
    SetDescription(QStringLiteral("Energie (EPL)"));
    SetCanChangeDescription(false);
    SetVisible(false);
}

void TENWijk_UI::FillForm()
{
    TENWijk::FillForm();
    // The cast gives null when the form is gone or of another class; then there is nothing to
    // fill.
    auto *form = qobject_cast<Tfrm_EnWijkEpl *>(Form.data());
    if (!form)
        return;
    form->SetCFacEl(GetCFacEl());
    form->SetCFacGas(GetCFacGas());
    form->SetCFacWarmte(GetCFacWarmte());
}

// Returns false only when validation fails, and validation runs before the first setter, so a
// rejected form leaves the module's choices as they were. A missing form counts as success.
bool TENWijk_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_EnWijkEpl *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    // A form without a selection (never filled) keeps the module's choice.
    if (TCFactor *factor = form->GetCFacEl())
        SetCFacEl(factor);
    if (TCFactor *factor = form->GetCFacGas())
        SetCFacGas(factor);
    if (TCFactor *factor = form->GetCFacWarmte())
        SetCFacWarmte(factor);
    return true;
}
