// VdResDataEn.h
#pragma once

#include "catalogue/VdResData.h"
#include "core/VdTypes.h"

#include <QString>
#include <QStringList>

#include <memory>

class TEnergieMix;

// The electricity column of the energy mix a result is valued with: grey, green, reference 1990.
enum TElSoort : int { esGrijs, esGroen, esRef };
// The gas or heat column: design or reference 1990.
enum TOntwOrRef : int { orOntw, orRef };

// Energy results: amounts of the three carriers (electricity in kWh, gas in m³, heat in GJ) turned into
// environmental effects and costs through the neighbourhood's energy mix and the per-unit factors of the
// shadow-price data. Twelve of the fifteen categories carry energy effects; the sediment and sea-water
// toxicities stay 0.
class TResultDataEn : public TResultData {
public:
    TResultDataEn();
    ~TResultDataEn() override;

    // The base clear, the four carrier effect objects cleared and the three amounts set to 0.
    void Clear() override;
    // Per category the sum of the electricity, gas and heat effects.
    void CalcMilieuEffect() override;
    // Effects, then costs as the sum of the carriers' costs, the totals and the total cost.
    void CalcMilieuKosten() override;

    TElSoort GetElSoort() const { return FElSoort; }
    void SetElSoort(TElSoort value) { FElSoort = value; }
    TOntwOrRef GetGasSoort() const { return FGasSoort; }
    void SetGasSoort(TOntwOrRef value) { FGasSoort = value; }
    TOntwOrRef GetWarSoort() const { return FWarSoort; }
    void SetWarSoort(TOntwOrRef value) { FWarSoort = value; }
    // The neighbourhood's mix; referred to, not owned. Without a mix every factor is 0.
    const TEnergieMix *GetEnergieMix() const { return FEnergieMix; }
    void SetEnergieMix(const TEnergieMix *value) { FEnergieMix = value; }

    double GetKwhEl() const { return FKwhEl; }
    double GetM3Gas() const { return FM3Gas; }
    double GetGJWar() const { return FGJWar; }
    // Sets the three amounts of one post together: the per-unit factors of every carrier are computed
    // afresh, then each carrier's effects (factor × amount) and costs. Calling it again with the same
    // amounts gives the same result.
    void SetEnergie(double kwhEl, double m3Gas, double gjWar);

    double GetKostenPjEl() const { return FKostenPjEl; }
    double GetKostenPjGas() const { return FKostenPjGas; }
    double GetKostenPjWar() const { return FKostenPjWar; }

    const TMilieuEffect &GetMilieuEffectEl() const { return *FMilieuEffectEl; }
    const TMilieuEffect &GetMilieuEffectAardGas() const { return *FMilieuEffectAardGas; }
    const TMilieuEffect &GetMilieuEffectGas() const { return *FMilieuEffectGas; }
    const TMilieuEffect &GetMilieuEffectWar() const { return *FMilieuEffectWar; }

protected:
    // The effect of one unit of an effect module in a category: the shadow-price data's factor (0 when
    // no prices are loaded).
    virtual double MilieuFactor(TMilieuAspect milieuAspect, int milieuModule) const;

private:
    // Fills the four carrier effect objects with the per-unit factors of the mix's chosen columns.
    void CalcFactors();
    double ElectricityFactor(TMilieuAspect milieuAspect) const;
    double GasFactor(TMilieuAspect milieuAspect) const;
    double HeatFactor(TMilieuAspect milieuAspect, double el, double aardGas) const;
    // Multiplies the factors by the amount, prices the effects and answers the sum of the four totals.
    double ApplyAmount(TMilieuEffect &effect, double amount) const;

    TElSoort FElSoort = esGrijs;
    TOntwOrRef FGasSoort = orOntw;
    TOntwOrRef FWarSoort = orOntw;
    const TEnergieMix *FEnergieMix = nullptr;
    double FKwhEl = 0.0;
    double FM3Gas = 0.0;
    double FGJWar = 0.0;
    double FKostenPjEl = 0.0;
    double FKostenPjGas = 0.0;
    double FKostenPjWar = 0.0;
    std::unique_ptr<TMilieuEffect> FMilieuEffectEl;
    std::unique_ptr<TMilieuEffect> FMilieuEffectAardGas; // natural gas, an intermediate for heat
    std::unique_ptr<TMilieuEffect> FMilieuEffectGas;
    std::unique_ptr<TMilieuEffect> FMilieuEffectWar;
};

// The energy result of one building scenario: its posts (each primary MJ, kWh, m³, GJ and cost), the EPC
// figures and the text of the method used.
class TResultDataEnGeb : public TResultDataEn {
public:
    TResultDataEnGeb();

    // The parent's clear, the posts and QpresToel zeroed (ClearQprims), Voldoet off, EPGetal and EPCeis
    // 0, the method text empty. QzomComf and ZonCollTapwElektr keep their values.
    void Clear() override;
    // The sixteen posts to zero and QpresToel 0; QzomComf is left alone.
    void ClearQprims();

#define VD_EN_POST(Name)                                                                                     \
    const TEnGebrArray &Get##Name() const                                                                    \
    {                                                                                                        \
        return F##Name;                                                                                      \
    }                                                                                                        \
    void Set##Name(const TEnGebrArray &value)                                                                \
    {                                                                                                        \
        F##Name = value;                                                                                     \
    }
    VD_EN_POST(QprimVerw)
    VD_EN_POST(QprimHulpVerw)
    VD_EN_POST(QprimVent)
    VD_EN_POST(QprimTap)
    VD_EN_POST(QprimPomp)
    VD_EN_POST(QprimKoel)
    VD_EN_POST(QprimBev)
    VD_EN_POST(QprimVl)
    VD_EN_POST(QprimPv)
    VD_EN_POST(QprimCompWk)
    VD_EN_POST(EnGebrApp)
    VD_EN_POST(EnGebrWind)
    VD_EN_POST(EnGebrCorrEl)
    VD_EN_POST(EnGebrCorrGas)
    VD_EN_POST(EnGebrCorrWar)
    VD_EN_POST(QpresTot)
#undef VD_EN_POST

    double GetQzomComf() const
    {
        return FQzomComf;
    }
    void SetQzomComf(double value)
    {
        FQzomComf = value;
    }
    double GetQpresToel() const
    {
        return FQpresToel;
    }
    void SetQpresToel(double value)
    {
        FQpresToel = value;
    }
    bool GetVoldoet() const
    {
        return FVoldoet;
    }
    void SetVoldoet(bool value)
    {
        FVoldoet = value;
    }
    double GetEPGetal() const
    {
        return FEPGetal;
    }
    void SetEPGetal(double value)
    {
        FEPGetal = value;
    }
    double GetEPCeis() const
    {
        return FEPCeis;
    }
    void SetEPCeis(double value)
    {
        FEPCeis = value;
    }
    double GetZonCollTapwElektr() const
    {
        return FZonCollTapwElektr;
    }
    void SetZonCollTapwElektr(double value)
    {
        FZonCollTapwElektr = value;
    }
    const QString &GetRekenmethode() const
    {
        return FRekenmethode;
    }
    void SetRekenmethode(const QString &value)
    {
        FRekenmethode = value;
    }
    // The scenario's list of measures, for the certificate; the scenario owns and fills it.
    const QStringList *GetMaatRegelenCert() const
    {
        return FMaatRegelenCert;
    }
    void SetMaatRegelenCert(const QStringList *value)
    {
        FMaatRegelenCert = value;
    }

private:
    TEnGebrArray FQprimVerw{}, FQprimHulpVerw{}, FQprimVent{}, FQprimTap{}, FQprimPomp{}, FQprimKoel{},
        FQprimBev{}, FQprimVl{}, FQprimPv{}, FQprimCompWk{}, FEnGebrApp{}, FEnGebrWind{}, FEnGebrCorrEl{},
        FEnGebrCorrGas{}, FEnGebrCorrWar{}, FQpresTot{};
    double FQzomComf = 0.0;
    double FQpresToel = 0.0;
    bool FVoldoet = false;
    double FEPGetal = 0.0;
    double FEPCeis = 0.0;
    double FZonCollTapwElektr = 0.0;
    QString FRekenmethode;
    const QStringList *FMaatRegelenCert = nullptr;
};

// The energy result of a neighbourhood scenario: per building its yearly carriers and share, the totals
// of dwellings and utility buildings, street lighting and drainage, and the EPL. The building lists are
// the result data's WonArray and UBouwArray.
class TResultDataEnWyk : public TResultDataEn {
public:
    TResultDataEnWyk() = default;

    // The parent's clear, the five figures 0 and every array emptied.
    void Clear() override;

    double GetEPL() const { return FEPL; }
    void SetEPL(double value) { FEPL = value; }
    double GetWonTotaal() const { return FWonTotaal; }
    void SetWonTotaal(double value) { FWonTotaal = value; }
    double GetUBouwTotaal() const { return FUBouwTotaal; }
    void SetUBouwTotaal(double value) { FUBouwTotaal = value; }
    double GetVerlichBemaling() const { return FVerlichBemaling; }
    void SetVerlichBemaling(double value) { FVerlichBemaling = value; }
    double GetKostenVerlichBemaling() const { return FKostenVerlichBemaling; }
    void SetKostenVerlichBemaling(double value) { FKostenVerlichBemaling = value; }

    TDoubleArray &GetKwhArrayW() { return FKwhArrayW; }
    TDoubleArray &GetKwhArrayU() { return FKwhArrayU; }
    TDoubleArray &GetM3ArrayW() { return FM3ArrayW; }
    TDoubleArray &GetM3ArrayU() { return FM3ArrayU; }
    TDoubleArray &GetGJArrayW() { return FGJArrayW; }
    TDoubleArray &GetGJArrayU() { return FGJArrayU; }
    TDoubleArray &GetVerdelingW() { return FVerdelingW; }
    TDoubleArray &GetVerdelingU() { return FVerdelingU; }
    const TDoubleArray &GetKwhArrayW() const { return FKwhArrayW; }
    const TDoubleArray &GetKwhArrayU() const { return FKwhArrayU; }
    const TDoubleArray &GetM3ArrayW() const { return FM3ArrayW; }
    const TDoubleArray &GetM3ArrayU() const { return FM3ArrayU; }
    const TDoubleArray &GetGJArrayW() const { return FGJArrayW; }
    const TDoubleArray &GetGJArrayU() const { return FGJArrayU; }
    const TDoubleArray &GetVerdelingW() const { return FVerdelingW; }
    const TDoubleArray &GetVerdelingU() const { return FVerdelingU; }

private:
    double FEPL = 0.0;
    double FWonTotaal = 0.0;
    double FUBouwTotaal = 0.0;
    double FVerlichBemaling = 0.0;       // kWh per year of street lighting and drainage
    double FKostenVerlichBemaling = 0.0; // its yearly cost
    TDoubleArray FKwhArrayW, FKwhArrayU, FM3ArrayW, FM3ArrayU, FGJArrayW, FGJArrayU, FVerdelingW, FVerdelingU;
};
