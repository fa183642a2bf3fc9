// VdWatModuleW.h
#pragma once

#include "modules/VdWatModule.h"

class TWatSanitair;
class TWatSanitairW;
class TWatVoorziening;
class TWatVoorzieningW;

// The water module of a dwelling scenario. From its four input nodes it computes the drinking water of
// the fittings per person per day, the water performance coefficient (WPC: that use against a norm of
// 123.7 litres per person per day), the rainwater tank balance and the dwelling's yearly drinking water.
// Figures in litres per person per day unless a comment says otherwise.
class TWatModuleW : public TWatModule {
public:
    // Makes the provisions, sanitary, rainwater and corrections nodes, in that order.
    explicit TWatModuleW(TDataNode *parent);

    QString ClassName() const override;

    // The first kid of class TWatVoorziening / TWatSanitair, null when none.
    TWatVoorziening *GetWatVoorz() const;
    TWatSanitair *GetWatSanitair() const;
    double GetWPC() const { return FWPC; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    void Calculate() override;

    void GenRefModuleRijtjes(const TRefInvoerFields &fields) override;
    void GenRefModuleAppart(const TRefInvoerFields &fields) override;
    void GenRefModuleTweeOnderEen(const TRefInvoerFields &fields) override;
    void GenRefModuleVrijstaand(const TRefInvoerFields &fields) override;

    // The posts of the last calculation.
    double GetObjTd() const { return FObjTd; }
    double GetObjWkd() const { return FObjWkd; }
    double GetObjAkd() const { return FObjAkd; }
    double GetObjDkd() const { return FObjDkd; }
    double GetObjOd() const { return FObjOd; }
    double GetObjBd() const { return FObjBd; }
    double GetObjDpd() const { return FObjDpd; }
    double GetlpppdObjd() const { return FlpppdObjd; }
    double GetObjd() const { return FObjd; }
    double GetDVaanvd() const { return FDVaanvd; }
    double GetRVNd() const { return FRVNd; }
    double GetRVjp() const { return FRVjp; }
    double GetDBsrd() const { return FDBsrd; }
    // m³ per year, before the correction.
    double GetDVpj() const { return FDVpj; }
    double GetDVpwd() const { return FDVpwd; }

private:
    // The inputs every reference dwelling shares; the four generators then set the outside tap, the
    // bath and the pipe lengths.
    void GenRefModule(bool gevelKraan, bool bad, double leidLengAanr, double leidLengBad);
    void CalcWater();
    void CalcResult();

    double FObjTd = 0.0;
    double FObjWkd = 0.0;
    double FObjAkd = 0.0;
    double FObjDkd = 0.0;
    double FObjOd = 0.0;
    double FObjBd = 0.0;
    double FObjDpd = 0.0;
    double FlpppdObjd = 0.0;
    double FlpppdNorm = 123.7;
    double FWPC = 0.0;
    double FObjd = 0.0; // litres per day, whole dwelling
    double FDVwmd = 0.0;
    double FDVawmd = 0.0;
    double FDVgkd = 0.0;
    double FDVaanvd = 0.0; // litres per day, whole dwelling
    double FRVNd = 0.0;
    double FRVjp = 0.0; // litres per person per year
    double FDBstd = 0.0;
    double FDBsbd = 0.0;
    double FDBsrd = 0.0;
    double FDVpj = 0.0;  // m³ per year, whole dwelling
    double FDVpwd = 0.0; // litres per person per day
};

// The dwelling water module as the scenario makes it: hidden, without form of its own.
class TWatModuleW_UI final : public TWatModuleW {
public:
    explicit TWatModuleW_UI(TDataNode *parent);

    bool ReadForm() override;
    void FillForm() override;
};
