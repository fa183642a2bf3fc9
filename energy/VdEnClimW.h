// VdEnClimW.h
#pragma once

#include "energy/VdEnergy.h"

// The distribution pipes of a heating system as the distribution-system dialog enters them: lengths (m),
// heat-loss coefficients (W/(m·K)) and temperatures (°C) of the common and individual hot-water and
// circulation pipes.
struct TNsysLeidingen {
    double PcircAlg = 0.0;
    double LcircAlg = 0.0;
    double PcircInd = 0.0;
    double LcircInd = 0.0;
    double TcircGem = 0.0;
    double TcircExt = 0.0;
    double PwdAlg = 0.0;
    double LwdAlg = 0.0;
    double PwdInd = 0.0;
    double LwdInd = 0.0;
    double TwdGem = 0.0;
    double TwdExt = 0.0;

    // In the stream order; the individual lengths keep their historic keys "Nsys_LPcircInd" and
    // "Nsys_LwdcInd".
    void Write(IWriter &writer) const;
    // Refuses a value the distribution dialog cannot hold, naming the climate component.
    void Read(IReader &reader, const TDataNode &owner);
};

// The distribution pipes and the distribution efficiency of a heating system into the heating
// installation of either engine, whose detailed distribution method reads the pipes.
template <class TVerwarming>
void VulDistributie(TVerwarming &verwarming, const TNsysLeidingen &l, double nsys)
{
    verwarming.SetLcircAlg(l.LcircAlg);
    verwarming.SetLcircInd(l.LcircInd);
    verwarming.SetPcircAlg(l.PcircAlg);
    verwarming.SetPcircInd(l.PcircInd);
    verwarming.SetPwdAlg(l.PwdAlg);
    verwarming.SetPwdInd(l.PwdInd);
    verwarming.SetLwdAlg(l.LwdAlg);
    verwarming.SetLwdInd(l.LwdInd);
    verwarming.SetOcircGem(l.TcircGem);
    verwarming.SetOcircExtern(l.TcircExt);
    verwarming.SetOwdGem(l.TwdGem);
    verwarming.SetOwdExtern(l.TwdExt);
    verwarming.SetNdistrVerw(nsys);
}

// Whether a heat generation of a new dwelling is cogeneration (7-10, and 21 for the installation under
// 25 MW).
bool IsWarmteKrachtW(int warmteOpwekking);

// Climate installations of a dwelling: heating, ventilation, heat recovery and cooling; for existing
// dwellings also the installation checks that feed the recommended measures.
class TEnGroupClimateW : public TEnGroupClimate {
public:
    explicit TEnGroupClimateW(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnGroupClimateW"); }

    // The heating and auxiliary-energy posts of the engine's last calculation, split over the carriers;
    // a zero record for a root the component does not calculate with.
    virtual TEnGebrArray GetVerwEnGebr(TEpEngineObject *root) const;
    virtual TEnGebrArray GetHulpVerwEnGebr(TEpEngineObject *root) const;
    // A heat pump serves the tap water, as the module's tap water says; false outside a new dwelling.
    bool WPTapwaterAanwezig() const;

    int GetWarmteOpwekking() const { return FWarmteOpwekking; }
    // Stores the heat generation; a change tells the module, which brings the tap water in line.
    void SetWarmteOpwekking(int value);
    int GetAanvoerTemp() const { return FAanvoerTemp; }
    void SetAanvoerTemp(int value) { FAanvoerTemp = value; }
    int GetTypeVerwLichamen() const { return FTypeVerwLichamen; }
    void SetTypeVerwLichamen(int value) { FTypeVerwLichamen = value; }
    int GetWaakVlamCnt() const { return FWaakVlamCnt; }
    void SetWaakVlamCnt(int value) { FWaakVlamCnt = value; }
    double GetNOpwWarmte() const { return FNOpwWarmte; }
    void SetNOpwWarmte(double value) { FNOpwWarmte = value; }
    int GetVentVoorz() const { return FVentVoorz; }
    void SetVentVoorz(int value) { FVentVoorz = value; }
    int GetTypeElektMotor() const { return FTypeElektMotor; }
    void SetTypeElektMotor(int value) { FTypeElektMotor = value; }
    int GetWtw() const { return FWtw; }
    void SetWtw(int value) { FWtw = value; }
    double GetNWtw() const { return FNWtw; }
    void SetNWtw(double value) { FNWtw = value; }
    bool GetKoeling() const { return FKoeling; }
    void SetKoeling(bool value) { FKoeling = value; }
    bool GetLeveringOpAfst() const { return FLeveringOpAfst; }
    void SetLeveringOpAfst(bool value) { FLeveringOpAfst = value; }
    double GetNsys() const { return FNsys; }
    void SetNsys(double value) { FNsys = value; }
    bool GetNsysMethodForfaitair() const { return FNsysMethodForfaitair; }
    void SetNsysMethodForfaitair(bool value) { FNsysMethodForfaitair = value; }
    TNsysLeidingen &GetNsysLeidingen() { return FNsysLeidingen; }
    const TNsysLeidingen &GetNsysLeidingen() const { return FNsysLeidingen; }
    bool GetIndvBemetering() const { return FIndvBemetering; }
    void SetIndvBemetering(bool value) { FIndvBemetering = value; }
    bool GetLeidOnverwRuimte() const { return FLeidOnverwRuimte; }
    void SetLeidOnverwRuimte(bool value) { FLeidOnverwRuimte = value; }
    bool GetLeidIsolatie() const { return FLeidIsolatie; }
    void SetLeidIsolatie(bool value) { FLeidIsolatie = value; }
    bool GetPompSchak() const { return FPompSchak; }
    void SetPompSchak(bool value) { FPompSchak = value; }
    bool GetElecOntsteking() const { return FElecOntsteking; }
    void SetElecOntsteking(bool value) { FElecOntsteking = value; }
    bool GetBinnenTSchil() const { return FBinnenTSchil; }
    void SetBinnenTSchil(bool value) { FBinnenTSchil = value; }
    bool GetOptmAfreg() const { return FOptmAfreg; }
    void SetOptmAfreg(bool value) { FOptmAfreg = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    int FWarmteOpwekking = 16;
    int FAanvoerTemp = 5;
    int FTypeVerwLichamen = 2;
    int FWaakVlamCnt = 0;
    double FNOpwWarmte = 0.0;
    int FVentVoorz = 2;
    int FTypeElektMotor = 1;
    int FWtw = 0;
    double FNWtw = 1.0;
    bool FKoeling = false;
    bool FLeveringOpAfst = false;
    double FNsys = 1.0;
    bool FNsysMethodForfaitair = true;
    TNsysLeidingen FNsysLeidingen;
    bool FIndvBemetering = false;
    bool FLeidOnverwRuimte = false;
    bool FLeidIsolatie = false;
    bool FPompSchak = false;
    bool FElecOntsteking = false;
    bool FBinnenTSchil = false;
    bool FOptmAfreg = false;
};

// The climate component with its fixed description, bound to Tfrm_ClimateW.
class TEnGroupClimateW_UI : public TEnGroupClimateW {
public:
    explicit TEnGroupClimateW_UI(TDataNode *parent);
    ~TEnGroupClimateW_UI() override;

    // What both kinds put on the form and read back; the kinds add their own before and after.
    void FillForm() override;
    bool ReadForm() override;
    // The form's heat-generation change reads the form back and tells the module.
    void SetActions() override;
};

// New dwellings: cooling, heat delivery at a distance and the system efficiency, which the calculation
// changes and the form shows again after each change.
class TEnGroupClimateWN_UI : public TEnGroupClimateW_UI {
public:
    explicit TEnGroupClimateWN_UI(TDataNode *parent);
    ~TEnGroupClimateWN_UI() override;

    // Puts the heating, its auxiliary energy and distribution, the cooling and the ventilation into a
    // new-dwelling engine tree: its first heating installation, ventilation system and fan, its cooling
    // and infiltration, and the zones' use of them. A value that does not fit its engine property raises
    // the range error before the tree is touched.
    void FillProject(TEpEngineObject *anEpProject) override;
    // The engine's heating in the carrier of the heat generation (gas, electricity or heat; none for a
    // generation without one).
    TEnGebrArray GetVerwEnGebr(TEpEngineObject *root) const override;
    // The engine's auxiliary energy: the pilot flames' gas, 2500 MJ a flame at most, and the rest as
    // electricity.
    TEnGebrArray GetHulpVerwEnGebr(TEpEngineObject *root) const override;

    void FillForm() override;
    bool ReadForm() override;
    void SetActions() override;
};

// Existing dwellings: the installation checks.
class TEnGroupClimateWO_UI : public TEnGroupClimateW_UI {
public:
    explicit TEnGroupClimateWO_UI(TDataNode *parent);

    void FillForm() override;
    bool ReadForm() override;

    // The stream, then the heat generations of files before version 120 in the existing-dwelling codes.
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
};
