// VdEnTapWtrW.h
#pragma once

#include "energy/VdEnergy.h"

#include <QList>

// Hot tap water of a dwelling: the tap-water appliance with its efficiency or comfort class, the kitchen
// and bathroom connection points, the circulation pipe, the sanitary appliances of existing dwellings and
// an optional solar collector.
class TEnGroupTapWaterW : public TEnGroupTapWater {
public:
    explicit TEnGroupTapWaterW(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnGroupTapWaterW"); }

    // The tap-water post of the engine's last calculation, split over the carriers; a zero record for a
    // root the component does not calculate with.
    virtual TEnGebrArray GetTapWEnGebr(TEpEngineObject *root) const;

    bool GetZonnCollectoren() const { return FZonnCollectoren; }
    void SetZonnCollectoren(bool value) { FZonnCollectoren = value; }
    bool GetKeukenBoiler() const { return FKeukenBoiler; }
    void SetKeukenBoiler(bool value) { FKeukenBoiler = value; }
    bool GetVaatwasser() const { return FVaatwasser; }
    void SetVaatwasser(bool value) { FVaatwasser = value; }
    bool GetBad() const { return FBad; }
    void SetBad(bool value) { FBad = value; }
    double GetLengteCircLeid() const { return FLengteCircLeid; } // m
    void SetLengteCircLeid(double value) { FLengteCircLeid = value; }
    double GetNTapToestel() const { return FNTapToestel; }
    void SetNTapToestel(double value) { FNTapToestel = value; }
    double GetOppZonnColl() const { return FOppZonnColl; } // m²
    void SetOppZonnColl(double value) { FOppZonnColl = value; }
    // The tap-water appliance code of the new- or existing-dwelling appliance list.
    int GetTapWaterOpw() const { return FTapWaterOpw; }
    void SetTapWaterOpw(int value) { FTapWaterOpw = value; }
    int GetHellingZonnColl() const { return FHellingZonnColl; }
    void SetHellingZonnColl(int value) { FHellingZonnColl = value; }
    int GetCWKlasse() const { return FCWKlasse; }
    void SetCWKlasse(int value) { FCWKlasse = value; }
    int GetBadruimteCnt() const { return FBadruimteCnt; }
    void SetBadruimteCnt(int value) { FBadruimteCnt = value; }
    int GetAanrechtCnt() const { return FAanrechtCnt; }
    void SetAanrechtCnt(int value) { FAanrechtCnt = value; }
    int GetZonnCollTbv() const { return FZonnCollTbv; }
    void SetZonnCollTbv(int value) { FZonnCollTbv = value; }
    int GetOrientatie() const { return FOrientatie; }
    void SetOrientatie(int value) { FOrientatie = value; }
    bool GetBepLeid() const { return FBepLeid; }
    void SetBepLeid(bool value) { FBepLeid = value; }
    bool GetWatBespDouchkop() const { return FWatBespDouchkop; }
    void SetWatBespDouchkop(bool value) { FWatBespDouchkop = value; }
    bool GetCircLeid() const { return FCircLeid; }
    void SetCircLeid(bool value) { FCircLeid = value; }
    bool GetDouche() const { return FDouche; }
    void SetDouche(bool value) { FDouche = value; }
    bool GetIsoCircLeid() const { return FIsoCircLeid; }
    void SetIsoCircLeid(bool value) { FIsoCircLeid = value; }
    // Written by the energy module; not stored.
    int GetHHCnt() const { return FHHCnt; }
    void SetHHCnt(int value) { FHHCnt = value; }
    double GetHabitantCnt() const { return FHabitantCnt; }
    void SetHabitantCnt(double value) { FHabitantCnt = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    bool FZonnCollectoren = false;
    bool FKeukenBoiler = false;
    bool FVaatwasser = false;
    bool FBad = false;
    double FLengteCircLeid = 0.0;
    double FNTapToestel = 0.0;
    double FOppZonnColl = 0.0;
    int FTapWaterOpw = 13;
    int FHellingZonnColl = 0;
    int FCWKlasse = 2;
    int FBadruimteCnt = 1;
    int FAanrechtCnt = 1;
    int FZonnCollTbv = 0;
    int FOrientatie = 0;
    bool FBepLeid = false;
    bool FWatBespDouchkop = false;
    bool FCircLeid = false;
    bool FDouche = true;
    bool FIsoCircLeid = false;
    int FHHCnt = 0;
    double FHabitantCnt = 0.0;
};

class Tfrm_TapWaterW;

// The tap-water component with its fixed description, bound to Tfrm_TapWaterW.
class TEnGroupTapWaterW_UI : public TEnGroupTapWaterW {
public:
    explicit TEnGroupTapWaterW_UI(TDataNode *parent);

    // The kind's appliances, lists and panels, then the values both kinds share, the read-only state
    // and the collectors; the kinds add their own values last.
    void FillForm() override;
    bool ReadForm() override;
    // Puts the kind's appliances on the form.
    virtual void FillTapWaterToestelList() = 0;

protected:
    Tfrm_TapWaterW *TapWaterForm() const;
};

class TEnGroupTapWaterWN_UI : public TEnGroupTapWaterW_UI {
public:
    explicit TEnGroupTapWaterWN_UI(TDataNode *parent);

    // A heat pump serves the tap water.
    bool WPAanwezig() const;
    // The climate's heat generator changed: the delivery-set state and the appliances that no longer
    // fit that generator follow it.
    void UpdateTapwNavVerwarming(int aVerwToestel, bool aLevOpAfstand);

    bool GetAfleversetVoorTapwater() const { return FAfleversetVoorTapwater; }

    // The appliances TapwaterToestelList offers, less those that do not go with the heat generation.
    void FillTapWaterToestelList() override;
    void FillForm() override;
    bool ReadForm() override;
    // The appliance codes that a heat generation leaves out: cogeneration external delivery and the
    // combi heat pump, a heat pump external delivery and cogeneration, external delivery none, any other
    // generation all three.
    static QList<int> VerwijderdeToestellen(int verwToestel);
    int GetVerwToestel() const { return FVerwToestel; }
    bool GetLevOpAfstand() const { return FLevOpAfstand; }

    // Puts the appliance, the connection points and the collector into the first tap-water installation
    // and the first solar collector of a new dwelling's tree; a tree of another kind gets nothing.
    void FillProject(TEpEngineObject *anEpProject) override;
    // The tree's tap-water energy on the carrier of the appliance.
    TEnGebrArray GetTapWEnGebr(TEpEngineObject *root) const override;

private:
    bool FAfleversetVoorTapwater = false;
    int FVerwToestel = 16;
    bool FLevOpAfstand = false;
};

class TEnGroupTapWaterWO_UI : public TEnGroupTapWaterW_UI {
public:
    explicit TEnGroupTapWaterWO_UI(TDataNode *parent);

    // Every appliance of TapwaterToestelEPAList.
    void FillTapWaterToestelList() override;
    void FillForm() override;
    bool ReadForm() override;

    // Puts the appliance, the household and its fittings and the collector into the first tap-water
    // installation and the first solar collector of an existing dwelling's (EPA-W) tree; a tree of another
    // kind gets nothing.
    void FillProject(TEpEngineObject *anEpProject) override;
    // The tree's tap-water energy: the kitchen boiler's on electricity and the main appliance's on gas,
    // both on electricity for the electric boiler and the heat-pump boiler.
    TEnGebrArray GetTapWEnGebr(TEpEngineObject *root) const override;
    // The household size the EPA-W method takes for a heated floor area [m²], and its household factor.
    static double Gezinsgrootte(double agVerw);
    static double Gezinsfactor(double gezinsgrootte);
};
