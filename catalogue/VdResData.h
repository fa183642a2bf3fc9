// VdResData.h
#pragma once

#include "catalogue/VdDataUnit.h"
#include "core/VdNodeLinks.h"
#include "core/VdTypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

// One value per transport mode: car, public transport, bicycle, walking.
using TVervoersData = std::array<double, 4>;
using TDoubleArray = std::vector<double>;

// One kind of building in a neighbourhood total.
struct TGebInfo {
    int Cnt = 0; // number of buildings
    QString Descr;
    double KostPJPObject = 0.0; // cost per year per object
    double KostPJTotaal = 0.0;  // cost per year in total
    double PeopleCnt = 0.0;
};
using TGebInfoArray = std::vector<TGebInfo>;

// Effects in the 15 categories, their environmental costs in euro, and the totals built from the costs.
class TMilieuEffect final {
public:
    TMilieuEffect() = default;

    // All effects, costs and totals back to 0.
    void ClearMilieuEffect();

    double GetEffect(TMilieuAspect milieuAspect) const { return FEffecten[milieuAspect]; }
    void SetEffect(TMilieuAspect milieuAspect, double value) { FEffecten[milieuAspect] = value; }
    double GetKosten(TMilieuAspect milieuAspect) const { return FKosten[milieuAspect]; }
    void SetKosten(TMilieuAspect milieuAspect, double value) { FKosten[milieuAspect] = value; }

    // Index 0 addresses the cost of the category, any other index its effect.
    double GetMilieuOnd(int index, TMilieuAspect milieuAspect) const;
    void SetMilieuOnd(int index, TMilieuAspect milieuAspect, double value);

    // Nuisance has no figures in this program: reads 0, writes nothing.
    double GetNiks(int index) const;
    void SetNiks(int index, double value);

    double GetLandgebruikTot() const { return FLandgebruikTot; }
    void SetLandgebruikTot(double value) { FLandgebruikTot = value; }
    double GetEmissieTot() const { return FEmissieTot; }
    void SetEmissieTot(double value) { FEmissieTot = value; }
    double GetUitputtingTot() const { return FUitputtingTot; }
    void SetUitputtingTot(double value) { FUitputtingTot = value; }
    double GetHinderTot() const { return FHinderTot; }
    void SetHinderTot(double value) { FHinderTot = value; }

    // Effects and costs of the other object; the totals are left as they are.
    void Assign(const TMilieuEffect &other);
    // Adds the other's effects and costs category by category; the totals are left as they are.
    void Add(const TMilieuEffect &other);
    // Multiplies every effect and cost by a number of buildings; the totals are left as they are.
    void MilieuEffectKeerWoningen(int aantal);

    // Emissions, depletion, land use and nuisance totals from the present costs.
    void CalcTotals();

private:
    TMilieuEffectArray FEffecten{};
    TMilieuEffectArray FKosten{};
    double FLandgebruikTot = 0.0;
    double FEmissieTot = 0.0;
    double FUitputtingTot = 0.0;
    double FHinderTot = 0.0;
};

// The result of a module, scenario or neighbourhood: its effects and costs per category and totals, and
// the figures of its own kind in the descendants.
class TResultData : public IResultData {
public:
    TResultData();
    virtual ~TResultData() = default;
    TResultData(const TResultData &) = delete;
    TResultData &operator=(const TResultData &) = delete;

    // Fills the effects from the object's own figures; nothing to fill in the base.
    virtual void CalcMilieuEffect() {}
    // Costs of every category by the shadow prices, then the totals of the effect object.
    virtual void CalcKosten(TMilieuEffect &effect) const;
    // Clears description, index flag, total cost and effects; keeps floor area, life, index value and the
    // building lists.
    void Clear() override;
    virtual void CalcMilieuKosten();

    // Adds another effect object's effects and costs to the own ones and recomputes the totals.
    void SumMilieuEffect(const TMilieuEffect &other);

    QStringList &GetTestMemo() { return FTestMemo; }
    const QString &GetDescription() const { return FDescription; }
    void SetDescription(const QString &value) { FDescription = value; }
    bool GetMilieuIndex() const { return FMilieuIndex; }
    void SetMilieuIndex(bool value) { FMilieuIndex = value; }
    double GetIndexValue() const { return FIndexValue; }
    void SetIndexValue(double value) { FIndexValue = value; }
    const QString &GetIndexDescription() const { return FIndexDescription; }
    void SetIndexDescription(const QString &value) { FIndexDescription = value; }
    double GetBVO() const { return FBVO; }
    void SetBVO(double value) { FBVO = value; }
    double GetLevensduurGebouw() const { return FLevensduurGebouw; }
    void SetLevensduurGebouw(double value) { FLevensduurGebouw = value; }
    bool GetIsEnergieMixDefault() const override { return FIsEnergieMixDefault; }
    void SetIsEnergieMixDefault(bool value) override { FIsEnergieMixDefault = value; }
    TGebInfoArray &GetUBouwArray() { return FUBouwArray; }
    const TGebInfoArray &GetUBouwArray() const { return FUBouwArray; }
    void SetUBouwArray(const TGebInfoArray &value) { FUBouwArray = value; }
    TGebInfoArray &GetWonArray() { return FWonArray; }
    const TGebInfoArray &GetWonArray() const { return FWonArray; }
    void SetWonArray(const TGebInfoArray &value) { FWonArray = value; }
    double GetMilieuKostTot() const { return FMilieuKostTot; }
    TMilieuEffect &GetMilieuEffect() { return *FMilieuEffect; }
    const TMilieuEffect &GetMilieuEffect() const { return *FMilieuEffect; }

protected:
    // Emissions, land use, depletion and nuisance of the own effect object.
    void SumMilieuKostTot();

private:
    QStringList FTestMemo;
    QString FDescription;
    bool FMilieuIndex = false;
    double FIndexValue = 0.0;
    QString FIndexDescription;
    double FBVO = 0.0;              // gross floor area, m²
    double FLevensduurGebouw = 0.0; // building life, years
    bool FIsEnergieMixDefault = false;
    TGebInfoArray FUBouwArray;
    TGebInfoArray FWonArray;
    double FMilieuKostTot = 0.0;
    std::unique_ptr<TMilieuEffect> FMilieuEffect;
};

// Materials: the effects are set by the materials module; the costs per building part are kept beside.
class TResultDataMat : public TResultData {
public:
    TResultDataMat() = default;

    // Keeps the number of building parts and their descriptions, zeroes their costs.
    void Clear() override;
    // Costs and totals of the effects as they were set, without deriving them first.
    void CalcMilieuKosten() override;

    void SetBouwDeelCostLength(int count);
    int GetBouwDeelCostLength() const { return static_cast<int>(FBouwDeelCostList.size()); }
    // Raises ERangeError for an index outside the list.
    double GetBouwDeelCostList(int index) const;
    void SetBouwDeelCostList(int index, double value);
    QStringList &GetBouwDeelDescList() { return FBouwDeelDescList; }
    const QStringList &GetBouwDeelDescList() const { return FBouwDeelDescList; }

private:
    TDoubleArray FBouwDeelCostList;
    QStringList FBouwDeelDescList;
};

// Materials of a neighbourhood.
class TResultDataMatWyk final : public TResultDataMat {
public:
    double GetWonTotaal() const { return FWonTotaal; }
    void SetWonTotaal(double value) { FWonTotaal = value; }
    double GetUBouwTotaal() const { return FUBouwTotaal; }
    void SetUBouwTotaal(double value) { FUBouwTotaal = value; }
    TDoubleArray &GetVerdelingW() { return FVerdelingW; }
    void SetVerdelingW(const TDoubleArray &value) { FVerdelingW = value; }
    TDoubleArray &GetVerdelingU() { return FVerdelingU; }
    void SetVerdelingU(const TDoubleArray &value) { FVerdelingU = value; }
    double GetWijkVerhard() const { return FWijkVerhard; }
    void SetWijkVerhard(double value) { FWijkVerhard = value; }
    double GetWijkInstall() const { return FWijkInstall; }
    void SetWijkInstall(double value) { FWijkInstall = value; }

private:
    double FWonTotaal = 0.0;
    double FUBouwTotaal = 0.0;
    TDoubleArray FVerdelingW;
    TDoubleArray FVerdelingU;
    double FWijkVerhard = 0.0;
    double FWijkInstall = 0.0;
};

// Materials of a building, with the credit figure: the shadow cost per m² gross floor area per year.
class TResultDataMatGeb final : public TResultDataMat {
public:
    // Also the credit figure: abiotic and fossil depletion plus emissions, per m² BVO per year; 0 when
    // floor area or life is 0. Biotic depletion, land use and the sediment categories do not count.
    void CalcMilieuKosten() override;

    double GetSchaduwKosterM2() const { return FSchaduwKosterM2; }

private:
    double FSchaduwKosterM2 = 0.0;
};

// Water: effects derived from the drinking water used per year.
class TResultDataWat : public TResultData {
public:
    TResultDataWat() = default;

    void CalcMilieuEffect() override;

    double GetDWGpjaar() const { return FDWGpjaar; }
    // Stores the drinking-water use and recalculates at once.
    void SetDWGpjaar(double value);

private:
    double FDWGpjaar = 0.0; // drinking water per person per year
};

class TResultDataWatWyk final : public TResultDataWat {
public:
    void Clear() override;

    double GetWonTotaal() const { return FWonTotaal; }
    void SetWonTotaal(double value) { FWonTotaal = value; }
    double GetUBouwTotaal() const { return FUBouwTotaal; }
    void SetUBouwTotaal(double value) { FUBouwTotaal = value; }
    TDoubleArray &GetDWGpjaarU() { return FDWGpjaarU; }
    TDoubleArray &GetVerdelingW() { return FVerdelingW; }
    TDoubleArray &GetVerdelingU() { return FVerdelingU; }
    TDoubleArray &GetDWGpjaarW() { return FDWGpjaarW; }
    // The neighbourhood's own building lists, apart from those of the base class.
    TGebInfoArray &GetWatUBouwArray() { return FUBouwArray; }
    TGebInfoArray &GetWatWonArray() { return FWonArray; }

private:
    double FWonTotaal = 0.0;
    double FUBouwTotaal = 0.0;
    TDoubleArray FDWGpjaarU;
    TDoubleArray FVerdelingW;
    TDoubleArray FVerdelingU;
    TDoubleArray FDWGpjaarW;
    TGebInfoArray FUBouwArray;
    TGebInfoArray FWonArray;
};

class TResultDataWatGeb final : public TResultDataWat {
public:
    // Keeps persons and household size.
    void Clear() override;

    double GetWPC() const { return FWPC; }
    void SetWPC(double value) { FWPC = value; }
    double GetPersCnt() const { return FPersCnt; }
    void SetPersCnt(double value) { FPersCnt = value; }
    double GetDWGpppd() const { return FDWGpppd; }
    void SetDWGpppd(double value) { FDWGpppd = value; }
    int GetHHCnt() const { return FHHCnt; }
    void SetHHCnt(int value) { FHHCnt = value; }

private:
    double FWPC = 0.0;
    double FPersCnt = 0.0;
    double FDWGpppd = 0.0;
    int FHHCnt = 1; // household size
};

// Mobility: effects of car and public-transport energy use, kept apart and summed.
class TResultDataMob : public TResultData {
public:
    TResultDataMob();

    void CalcMilieuEffect() override;
    void CalcMilieuKosten() override;

    double GetEnGebrAuto() const { return FEnGebrAuto; }
    void SetEnGebrAuto(double value);
    double GetEnGebrOV() const { return FEnGebrOV; }
    void SetEnGebrOV(double value);
    double GetEnGebrTot() const { return FEnGebrTot; }
    void SetEnGebrTot(double value);
    const TMilieuEffect &GetMilieuEffectAuto() const { return *FMilieuEffectAuto; }
    const TMilieuEffect &GetMilieuEffectOV() const { return *FMilieuEffectOV; }
    double GetKostenPjAuto() const { return FKostenPjAuto; }
    double GetKostenPjOV() const { return FKostenPjOV; }

private:
    // Effects of one mode's energy use by the factors of its module, then its costs; answers its total.
    double CalcVervoerswijze(TMilieuEffect &effect, int milieuModule, double energie) const;

    double FEnGebrAuto = 0.0;
    double FEnGebrOV = 0.0;
    double FEnGebrTot = 0.0;
    std::unique_ptr<TMilieuEffect> FMilieuEffectAuto;
    std::unique_ptr<TMilieuEffect> FMilieuEffectOV;
    double FKostenPjAuto = 0.0;
    double FKostenPjOV = 0.0;
};

class TResultDataMobWyk final : public TResultDataMob {
public:
    void Clear() override;

    const QString &GetVersted() const { return FVersted; }
    void SetVersted(const QString &value) { FVersted = value; }
    const QString &GetProvincie() const { return FProvincie; }
    void SetProvincie(const QString &value) { FProvincie = value; }
    // The neighbourhood's own building lists, apart from those of the base class.
    TGebInfoArray &GetMobWonArray() { return FWonArray; }
    TGebInfoArray &GetMobUBouwArray() { return FUBouwArray; }
    TDoubleArray &GetVerdelingU() { return FVerdelingU; }
    TDoubleArray &GetVerdelingW() { return FVerdelingW; }
    bool GetAftrekPost() const { return FAftrekPost; }
    void SetAftrekPost(bool value) { FAftrekPost = value; }
    double GetWonTotaal() const { return FWonTotaal; }
    void SetWonTotaal(double value) { FWonTotaal = value; }
    double GetUBouwTotaal() const { return FUBouwTotaal; }
    void SetUBouwTotaal(double value) { FUBouwTotaal = value; }

private:
    QString FVersted;
    QString FProvincie;
    TGebInfoArray FWonArray;
    TGebInfoArray FUBouwArray;
    TDoubleArray FVerdelingU;
    TDoubleArray FVerdelingW;
    bool FAftrekPost = false;
    double FWonTotaal = 0.0;
    double FUBouwTotaal = 0.0;
};

class TResultDataMobGeb final : public TResultDataMob {
public:
    // Keeps the number of households or employees.
    void Clear() override;

    double GetAantal() const { return FAantal; }
    void SetAantal(double value) { FAantal = value; }
    const QString &GetGebType() const { return FGebType; }
    void SetGebType(const QString &value) { FGebType = value; }
    const QString &GetVersted() const { return FVersted; }
    void SetVersted(const QString &value) { FVersted = value; }
    const QString &GetProvincie() const { return FProvincie; }
    void SetProvincie(const QString &value) { FProvincie = value; }
    const TVervoersData &GetGemAfstand() const { return FGemAfstand; }
    void SetGemAfstand(const TVervoersData &value) { FGemAfstand = value; }
    const TVervoersData &GetGemRitten() const { return FGemRitten; }
    void SetGemRitten(const TVervoersData &value) { FGemRitten = value; }
    const TVervoersData &GetVerdeling() const { return FVerdeling; }
    void SetVerdeling(const TVervoersData &value) { FVerdeling = value; }
    const TVervoersData &GetMobiliteit() const { return FMobiliteit; }
    void SetMobiliteit(const TVervoersData &value) { FMobiliteit = value; }

private:
    double FAantal = 0.0;
    QString FGebType;
    QString FVersted;
    QString FProvincie;
    TVervoersData FGemAfstand{};
    TVervoersData FGemRitten{};
    TVervoersData FVerdeling{};
    TVervoersData FMobiliteit{};
};

// A building scenario or neighbourhood: the costs of its four modules.
class TResultDataGebouw : public TResultData {
public:
    double GetKostenMob() const { return FKostenMob; }
    void SetKostenMob(double value) { FKostenMob = value; }
    double GetKostenEn() const { return FKostenEn; }
    void SetKostenEn(double value) { FKostenEn = value; }
    double GetKostenWat() const { return FKostenWat; }
    void SetKostenWat(double value) { FKostenWat = value; }
    double GetKostenMat() const { return FKostenMat; }
    void SetKostenMat(double value) { FKostenMat = value; }

private:
    double FKostenMob = 0.0;
    double FKostenEn = 0.0;
    double FKostenWat = 0.0;
    double FKostenMat = 0.0;
};

class TResultDataWijk final : public TResultDataGebouw {};
