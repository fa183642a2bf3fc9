// VdEnTapWtrU.h
#pragma once

#include "energy/VdEnergy.h"

class TEpuProjectData;

// The "anders" tap-water generators (10-12), whose efficiency the user enters.
bool IsAndersTapWaterU(int tapWaterOpw);

// Hot tap water of a utility building: the generator with its efficiency, the distribution, the delivery
// set and the solar collectors for tap water.
class TEnGroupTapWaterU : public TEnGroupTapWater {
public:
    explicit TEnGroupTapWaterU(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnGroupTapWaterU"); }

    int GetTapWaterOpw() const { return FTapWaterOpw; }
    void SetTapWaterOpw(int value) { FTapWaterOpw = value; }
    double GetNTapToestel() const { return FNTapToestel; }
    void SetNTapToestel(double value) { FNTapToestel = value; }
    int GetDistrSystem() const { return FDistrSystem; }
    void SetDistrSystem(int value) { FDistrSystem = value; }
    bool GetAfleverset() const { return FAfleverset; }
    void SetAfleverset(bool value) { FAfleverset = value; }
    double GetOppZonnColl() const { return FOppZonnColl; } // m²
    void SetOppZonnColl(double value) { FOppZonnColl = value; }
    int GetOrientatie() const { return FOrientatie; }
    void SetOrientatie(int value) { FOrientatie = value; }
    int GetHellingZonnColl() const { return FHellingZonnColl; } // degrees
    void SetHellingZonnColl(int value) { FHellingZonnColl = value; }
    int GetPercTapwZonnColl() const { return FPercTapwZonnColl; }
    void SetPercTapwZonnColl(int value) { FPercTapwZonnColl = value; }
    int GetPercVerwZonnColl() const { return FPercVerwZonnColl; }
    void SetPercVerwZonnColl(int value) { FPercVerwZonnColl = value; }

    // The tap-water post of `mj` primary MJ with its carrier by the generator.
    TEnGebrArray GetResults(double mj) const;
    // The same post of the engine's primary energy for tap water.
    TEnGebrArray GetResults(const TEpuProjectData &root) const;
    // Fills the tap-water system and the first tap-water collector of a new utility building's engine.
    void FillProject(TEpEngineObject *anEpProject) override;

    // The climate's heat generator changed: without cogeneration the cogeneration generator (7) is no
    // choice any more and becomes electric (0).
    void SetTapWtrStringsTGVWarmteOpw(int warmteOpwekking);

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

protected:
    // Offers the generator "warmtekracht" on the form or takes it away. Base: no form.
    virtual void ShowWarmteKrachtItem(bool /*present*/) {}

private:
    int FTapWaterOpw = 0;
    double FNTapToestel = 0.0;
    int FDistrSystem = 0;
    bool FAfleverset = false;
    double FOppZonnColl = 0.0;
    int FOrientatie = 0;
    int FHellingZonnColl = 0;
    int FPercTapwZonnColl = 100;
    int FPercVerwZonnColl = 0;
};

class TEnGroupTapWaterU_UI : public TEnGroupTapWaterU {
public:
    explicit TEnGroupTapWaterU_UI(TDataNode *parent);

    // The form's generator list as this building's climate allows it, the values, the read-only state,
    // then the generator with its default efficiency; an "anders" generator shows the stored one.
    // Filling changes no stored value.
    void FillForm() override;
    bool ReadForm() override;

protected:
    void ShowWarmteKrachtItem(bool present) override;
};

// New buildings: collectors for tap water only; the delivery set can be chosen with heat from outside.
class TEnGroupTapWaterUN_UI : public TEnGroupTapWaterU_UI {
public:
    explicit TEnGroupTapWaterUN_UI(TDataNode *parent);

    void FillForm() override;
};

// Existing buildings: collectors for tap water and heating with their shares; no delivery set.
class TEnGroupTapWaterUO_UI : public TEnGroupTapWaterU_UI {
public:
    explicit TEnGroupTapWaterUO_UI(TDataNode *parent);

    void FillForm() override;
};
