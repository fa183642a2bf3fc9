// VdEnClimU.h
#pragma once

#include "energy/VdEnClimW.h"
#include "energy/VdEnergy.h"

class TEpuProjectData;

// Classifications of a utility heat generator code: cogeneration (7-10, 21) and heat pump (4-6, 15,
// 22-25).
bool IsWarmteKrachtU(int warmteOpwekking);
bool IsWarmtePompU(int warmteOpwekking);
// The "anders" heat generators (12-14) and cold generators (7-9), whose efficiency the user enters.
bool IsAndersWarmteU(int warmteOpwekking);
bool IsAndersKoelingU(int koeling);

// The thermal conversion factor of a cogeneration heat generator (codes 7-10 and 21), which is also
// the efficiency of absorption cooling on it; 0 for any other generator.
double ThermischeOmzetting(int warmteOpwekking);

// Climate installations of a utility building: ventilation and its turn-down, heat recovery, heat and
// cold generation with their transport media, the air-handling unit's supply capacity, the fans and the
// distribution efficiency of the heating.
class TEnGroupClimateU : public TEnGroupClimate {
public:
    explicit TEnGroupClimateU(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnGroupClimateU"); }

    int GetVentVoorz() const { return FVentVoorz; }
    void SetVentVoorz(int value) { FVentVoorz = value; }
    int GetTerugReg() const { return FTerugReg; }
    void SetTerugReg(int value) { FTerugReg = value; }
    int GetWtw() const { return FWtw; }
    void SetWtw(int value) { FWtw = value; }
    double GetNWtw() const { return FNWtw; }
    void SetNWtw(double value) { FNWtw = value; }
    double GetToevoerCap() const { return FToevoerCap; } // dm³/s
    void SetToevoerCap(double value) { FToevoerCap = value; }
    double GetOppZonnColl() const { return FOppZonnColl; } // m²
    void SetOppZonnColl(double value) { FOppZonnColl = value; }
    int GetWarmteOpwekking() const { return FWarmteOpwekking; }
    // Stores the heat generator; a change tells the module, which brings the tap water in line.
    void SetWarmteOpwekking(int value);
    int GetAanvoerTemp() const { return FAanvoerTemp; }
    void SetAanvoerTemp(int value) { FAanvoerTemp = value; }
    int GetTransWarmte() const { return FTransWarmte; }
    void SetTransWarmte(int value) { FTransWarmte = value; }
    int GetKoeling() const { return FKoeling; }
    void SetKoeling(int value) { FKoeling = value; }
    int GetTransKoude() const { return FTransKoude; }
    void SetTransKoude(int value) { FTransKoude = value; }
    int GetWaakVlamCnt() const { return FWaakVlamCnt; }
    void SetWaakVlamCnt(int value) { FWaakVlamCnt = value; }
    double GetNOpwWarmte() const { return FNOpwWarmte; }
    void SetNOpwWarmte(double value) { FNOpwWarmte = value; }
    double GetNOpwKoeling() const { return FNOpwKoeling; }
    void SetNOpwKoeling(double value) { FNOpwKoeling = value; }
    double GetMaxVentN() const { return FMaxVentN; }
    void SetMaxVentN(double value) { FMaxVentN = value; }
    double GetGemVentNBuiten() const { return FGemVentNBuiten; }
    void SetGemVentNBuiten(double value) { FGemVentNBuiten = value; }
    double GetGemVentNTijdens() const { return FGemVentNTijdens; }
    void SetGemVentNTijdens(double value) { FGemVentNTijdens = value; }
    int GetNatVentBuiten() const { return FNatVentBuiten; }
    void SetNatVentBuiten(int value) { FNatVentBuiten = value; }
    int GetNatVentTijdens() const { return FNatVentTijdens; }
    void SetNatVentTijdens(int value) { FNatVentTijdens = value; }
    bool GetVentForfait() const { return FVentForfait; }
    void SetVentForfait(bool value) { FVentForfait = value; }
    double GetVentAsVermogen() const { return FVentAsVermogen; } // kW
    void SetVentAsVermogen(double value) { FVentAsVermogen = value; }
    int GetVentRegeling() const { return FVentRegeling; }
    void SetVentRegeling(int value) { FVentRegeling = value; }
    bool GetLeveringOpAfst() const { return FLeveringOpAfst; }
    void SetLeveringOpAfst(bool value) { FLeveringOpAfst = value; }
    double GetNsys() const { return FNsys; }
    // Stores Nsys and shows it on the new-building form when that form shows this component.
    void SetNsys(double value);
    bool GetNsysMethodForfaitair() const { return FNsysMethodForfaitair; }
    void SetNsysMethodForfaitair(bool value) { FNsysMethodForfaitair = value; }
    TNsysLeidingen &GetNsysLeidingen() { return FNsysLeidingen; }
    const TNsysLeidingen &GetNsysLeidingen() const { return FNsysLeidingen; }

    // Classifications of the heat generator: cogeneration, heat pump, heat delivery.
    bool GetWarmteKracht() const;
    bool GetWarmptePomp() const;
    bool GetWarmteLevering() const;

    // The heating post of `mj` primary MJ with its carrier by the heat generator: electricity for the
    // electric generators and heat pumps, gas for the boilers, cogeneration and gas-fired heat pumps,
    // heat for external delivery and "anders, warmte"; none for the codes that name no generator.
    TEnGebrArray GetResultsVerw(double mj) const;
    // The cooling post of `mj` primary MJ with its carrier by the cold generator.
    TEnGebrArray GetResultsKoel(double mj) const;
    // The same posts of the engine's primary energy for heating and cooling.
    TEnGebrArray GetResultsVerw(const TEpuProjectData &root) const;
    TEnGebrArray GetResultsKoel(const TEpuProjectData &root) const;

    // Fills the heating, cooling, ventilation and fans of a new utility building's engine: the first
    // climatisation system with its first sector, the first heating system and the first cooling machine.
    void FillProject(TEpEngineObject *anEpProject) override;

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

protected:
    // Shows a new Nsys on the form that shows this component. Base: no form.
    virtual void ShowNsysOnForm() {}

private:
    int FVentVoorz = 2;
    int FTerugReg = 0;
    int FWtw = 0;
    double FNWtw = 1.0;
    double FToevoerCap = 0.0;
    double FOppZonnColl = 0.0;
    int FWarmteOpwekking = 16;
    int FAanvoerTemp = 5;
    int FTransWarmte = 1;
    int FKoeling = 0;
    int FTransKoude = 0;
    int FWaakVlamCnt = 0;
    double FNOpwWarmte = 0.0;
    double FNOpwKoeling = 0.0;
    double FMaxVentN = 0.0;
    double FGemVentNBuiten = 0.0;
    double FGemVentNTijdens = 0.0;
    int FNatVentBuiten = 0;
    int FNatVentTijdens = 0;
    bool FVentForfait = true;
    double FVentAsVermogen = 0.0;
    int FVentRegeling = 4;
    bool FLeveringOpAfst = false;
    double FNsys = 1.0;
    bool FNsysMethodForfaitair = true;
    TNsysLeidingen FNsysLeidingen;
};

class Tfrm_ClimateU;

// The climate component with its fixed description; each kind binds its own form.
class TEnGroupClimateU_UI : public TEnGroupClimateU {
public:
    explicit TEnGroupClimateU_UI(TDataNode *parent);
    ~TEnGroupClimateU_UI() override;

protected:
    // Binds the form's heat-generator change to WarmteOpwekkingChange.
    void BindWarmteOpwekkingChange();
    Tfrm_ClimateU *ClimateForm() const;
};

// Bound to Tfrm_ClimateUN.
class TEnGroupClimateUN_UI : public TEnGroupClimateU_UI {
public:
    explicit TEnGroupClimateUN_UI(TDataNode *parent);
    ~TEnGroupClimateUN_UI() override;

    void FillForm() override;
    // Validates first; every value back, Nsys last.
    bool ReadForm() override;
    // The form's Nsys change shows what the calculation made of Nsys and the generation efficiency.
    void SetActions() override;

protected:
    void ShowNsysOnForm() override;
};

// Bound to Tfrm_ClimateUO, which has no supply capacity: the stored one stays.
class TEnGroupClimateUO_UI : public TEnGroupClimateU_UI {
public:
    explicit TEnGroupClimateUO_UI(TDataNode *parent);

    void FillForm() override;
    bool ReadForm() override;
    void SetActions() override;
};
