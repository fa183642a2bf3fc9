// VdWatModuleU.h
#pragma once

#include "modules/VdWatModule.h"

struct TPKData;
class TWatSanitair;
class TWatVoorziening;

// The water module of a utility-building scenario. The persons are the employees; the building's use
// comes from posts per employee and working day, less what water-saving toilets, taps and showers save,
// and the rainwater tank is drawn on working days only. Figures in litres per day for the whole
// building unless a comment says otherwise.
class TWatModuleU : public TWatModule {
public:
    // Makes the provisions, sanitary, rainwater and corrections nodes, in that order.
    explicit TWatModuleU(TDataNode *parent);

    QString ClassName() const override;

    // The first kid of class TWatVoorziening / TWatSanitair, null when none.
    TWatVoorziening *GetWatVoorz() const;
    TWatSanitair *GetWatSanitair() const;

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    void Calculate() override;

    void GenRefModuleKantoor(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolBasis(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolMiddel(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolHoger(const TRefInvoerFields &fields) override;
    void GenRefModuleGezondh(const TRefInvoerFields &fields) override;

    // The building data record of the environmental-index calculation; the water module takes nothing
    // from it.
    void FillBuilding_PK(const TPKData &data);

    // The posts of the last calculation.
    double GetDVrod() const { return FDVrod; }
    double GetDVrpd() const { return FDVrpd; }
    double GetDVrkd() const { return FDVrkd; }
    double GetDVrsd() const { return FDVrsd; }
    double GetDVrbd() const { return FDVrbd; }
    double GetDVrtd() const { return FDVrtd; }
    double GetDVrd() const { return FDVrd; }
    double GetDVrj() const { return FDVrj; }
    double GetDBtd() const { return FDBtd; }
    double GetDBkd() const { return FDBkd; }
    double GetDBdd() const { return FDBdd; }
    double GetRVNd() const { return FRVNd; }
    double GetRVjp() const { return FRVjp; }
    double GetDBsrd() const { return FDBsrd; }
    double GetIRw() const { return FIRw; }
    // m³ per year, before the correction.
    double GetDVpj() const { return FDVpj; }
    double GetDVpwd() const { return FDVpwd; }

private:
    // The inputs every reference utility building shares; urinoir is the share of urinals.
    void GenRefModule(const TRefInvoerFields &fields, double urinoir);
    void CalcWater();
    void CalcResult();

    double FDVrod = 0.0;
    double FDVrpd = 0.0;
    double FDVrld = 0.0;
    double FDVrkd = 0.0;
    double FDVrsd = 0.0;
    double FDVrbd = 0.0;
    double FDVrtd = 0.0;
    double FDVrd = 0.0;
    double FDVrj = 0.0; // m³ per year
    double FDBtd = 0.0;
    double FDBktd = 0.0;
    double FDBkkd = 0.0;
    double FDBksd = 0.0;
    double FDBkd = 0.0;
    double FDBdd = 0.0;
    double FRVNd = 0.0;
    double FRVjp = 0.0; // litres per employee per year
    double FIRw = 0.0;  // tank volume, m³
    double FDBstd = 0.0;
    double FDBsbd = 0.0;
    double FDBsrd = 0.0;
    double FDVpj = 0.0;  // m³ per year
    double FDVpwd = 0.0; // litres per employee per working day
};

// The utility water module as the scenario makes it: hidden, without form of its own.
class TWatModuleU_UI final : public TWatModuleU {
public:
    explicit TWatModuleU_UI(TDataNode *parent);

    bool ReadForm() override;
    void FillForm() override;
};
