// WdVerw.h
#pragma once

#include "engines/utility/EPBase.h"
#include "engines/utility/UDVerw.h"

#include <cstdint>
#include <functional>

// The heating installations of a dwelling. An appliance kind (Toestel of a generator): 1..4 individual
// appliances (2 electric heating, 4 a boiler), 5 collective heating, 6 and 7 individual heat pumps (7 with
// its source in BronWarmtepomp), 8 a collective heat pump, 9 cogeneration by the lump-sum method, 10
// cogeneration in detail, 11 and 12 external heat delivery, 13 another appliance counted as collective
// (with its own generation efficiency), 0 none.

// A heat generator of an installation: the preferent (main) one or the non-preferent (second) one.
class TPreferentType : public TEpBaseData {
    EP_CLASS(TPreferentType, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(int16_t, Toestel, 0)     // appliance kind
    EP_INPUT(uint8_t, ToestelType, 0) // kind of boiler or appliance within the kind
    EP_INPUT(uint8_t, AanvoerTemp, 0) // supply-temperature class
    EP_INPUT(double, Vermogen, 0)     // power of a cogeneration plant, kW
    EP_INPUT(uint8_t, BronWarmtepomp, 0)
    EP_INPUT(uint8_t, VermogenWkk, 0)   // power class of a cogeneration plant
    EP_INPUT_CALC(double, NopwVerw, 0)  // generation efficiency
    EP_INPUT_CALC(uint8_t, TypeKwal, 0) // kind of quality declaration
    // The CO2 source, which the calculation's CO2 step sets; an absent value reads as source 1.
    EP_INPUT_CALC(uint8_t, BronCO2, 0, EpStreamDefault(1))
};

// The auxiliary energy of a heating installation: pilot flames, fans, electronics and pumps.
class TEpwHulpenergieData : public TEpBaseData {
    EP_CLASS(TEpwHulpenergieData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(int16_t, AantalWaakvlam, 0)
    EP_INPUT(bool, Ventilator, false)
    EP_INPUT(bool, Elektronica, false)
    EP_INPUT(bool, PompAanwezig, false)
    EP_INPUT(bool, PompRegeling, false)
    EP_INPUT(bool, WpPompAanwezig, false) // pump of the heat-pump source
    EP_INPUT(bool, WpPompRegeling, false)
    EP_INPUT(bool, Buffervat, false)
    EP_INPUT(bool, WkkPompBinnen, false) // pumps of a cogeneration plant inside and outside the dwelling
    EP_INPUT(bool, WkkPompBuiten, false)
    EP_INPUT(bool, PompBuiten, false)
    EP_INPUT(double, LwdTot, 0) // total length of the heat-distribution pipes
    // The pump characteristic of the appendix L (A, B, C, n, Bnom) is used.
    EP_INPUT(bool, UseBijlageL, false)
    EP_INPUT(double, A, 0)
    EP_INPUT(double, B, 0)
    EP_INPUT(double, C, 0)
    EP_INPUT(double, n, 0)
    EP_INPUT(double, Bnom, 0)

    EP_RESULT(double, QhulpVerwGas)  // auxiliary gas, MJ
    EP_RESULT(double, QhulpVerwEl)   // auxiliary electricity, kWh
    EP_RESULT(double, QprimHulpVerw) // its primary energy, MJ
    EP_RESULT(double, QhulpPompEl)   // the parts of the electricity: pumps, buffer vessel, fan, electronics
    EP_RESULT(double, QhulpBuffervatEl)
    EP_RESULT(double, QhulpVentEl)
    EP_RESULT(double, QhulpElEl)
};

// A heating installation with its two generators and its auxiliary energy. Zones name it by its Reference.
class TEpwVerwarmingsInstallatie : public TEpBaseData {
    EP_CLASS(TEpwVerwarmingsInstallatie, TEpBaseData)
public:
    // Makes "Preferent", "NietPreferent" and "Hulpenergie"; metered, emitter kind 3.
    explicit TEpwVerwarmingsInstallatie(TEpComponent *owner);

    EP_STORED(TShortname, Code, "")
    EP_STORED(TLongname, Omschrijving, "")
    // The Reference of the tap-water installation that this installation's delivery set serves; 0 none.
    EP_INPUT(int32_t, ReferenceTapwater, 0)
    EP_CHILD(TPreferentType, Preferent)
    EP_CHILD(TPreferentType, NietPreferent) // used when MeerdereToestellen
    EP_CHILD(TEpwHulpenergieData, Hulpenergie)
    EP_INPUT(bool, MeerdereToestellen, false)
    EP_INPUT(bool, Bemetering, true) // individual metering of heat use
    EP_INPUT(bool, Afleverset, false)
    EP_INPUT(bool, LeveringOpAfstand, false)
    EP_INPUT(bool, Leidingen, false) // with distribution pipes the distribution efficiency is 1
    EP_INPUT(bool, Doublet, false)   // doublet of the heat-pump source
    EP_INPUT(TMethodeNdistrVerw, MethodeNdistr, mnvForfaitair)
    EP_INPUT(uint8_t, TypeVerwarmingslichaam, 0) // kind of heat emitter
    EP_INPUT(bool, Buffervat, false)
    EP_INPUT_CALC(double, NsysVerw, 0) // system efficiency; the calculation fills it in
    EP_INPUT_CALC(double, NOpwVerw, 0) // generation efficiency; given for appliance 13
    // The circulation pipes of the detailed distribution method: general and individual parts, shared
    // and external sections.
    EP_INPUT(double, PcircAlg, 0)
    EP_INPUT(double, LcircAlg, 0)
    EP_INPUT(double, PcircInd, 0)
    EP_INPUT(double, LcircInd, 0)
    EP_INPUT(double, OcircGem, 0)
    EP_INPUT(double, OcircExtern, 0)
    // The same for the heat-distribution pipes of a delivery from a distance.
    EP_INPUT(double, PwdAlg, 0)
    EP_INPUT(double, LwdAlg, 0)
    EP_INPUT(double, PwdInd, 0)
    EP_INPUT(double, LwdInd, 0)
    EP_INPUT(double, OwdGem, 0)
    EP_INPUT(double, OwdExtern, 0)

    EP_RESULT(double, Cbron)        // source factor
    EP_RESULT(double, NafgifteVerw) // emission, circulation and distribution efficiencies
    EP_RESULT(double, NcircVerw)
    EP_RESULT(double, NdistrVerw)
    EP_RESULT(double, QzeVerwOpv) // solar-collector contribution to heating, MJ
    EP_RESULT(double, QzeVerw)
    EP_RESULT(double, QwbBrutoVerw) // gross heat demand the installation serves, MJ
    EP_RESULT(double, Beta)
    EP_RESULT(double, f_pref) // share of the preferent generator
    EP_RESULT(double, QprimVerw)
    EP_PROPERTY(double, QzeVerwDirect, 0, NotStreamed, Plain, Store)

    // Whether a solar collector may contribute to the installation: for preferent appliances 1, 2, 3, 6,
    // 7, 8 and 13, and for 4 and 5 only with supply-temperature class 1.
    bool CanEnterZonneCollector() const;
};

// The heating installations, with the tests by appliance kind that the calculation and the bringing up to
// date of old data ask. Each looks at the installations in order and stops at the first that matches.
class TEpwVerwarmingData : public TEpList<TEpwVerwarmingsInstallatie> {
    EP_CLASS(TEpwVerwarmingData, TEpList<TEpwVerwarmingsInstallatie>)
public:
    using TEpList<TEpwVerwarmingsInstallatie>::TEpList;

    bool HasIndividueelToestel() const;
    bool HasCollectiefToestel() const;
    bool HasAfleverset() const;
    bool HasIndividueleWarmtepomp() const;
    bool HasCollectieveWarmtepomp() const;
    bool HasWarmtepomp() const;
    bool HasWarmtekracht() const;
    bool HasWarmtekrachtForfaitair() const;
    bool HasWarmtekrachtUitgebreid() const;
    bool HasExterneLevering() const;
    // The first installation of the kind; nullptr when there is none.
    TEpwVerwarmingsInstallatie *GetCollectieveVerwarming() const;
    TEpwVerwarmingsInstallatie *GetCollectieveVerwarmingWithAfleverset() const;
    TEpwVerwarmingsInstallatie *GetCollectieveWarmtepomp() const;
    TEpwVerwarmingsInstallatie *GetWarmtekracht() const;
    TEpwVerwarmingsInstallatie *GetWarmtekrachtWithAfleverset() const;
    TEpwVerwarmingsInstallatie *GetExterneLevering() const;
    TEpwVerwarmingsInstallatie *GetExterneLeveringWithAfleverset() const;

private:
    TEpwVerwarmingsInstallatie *
    FirstWhere(const std::function<bool(const TEpwVerwarmingsInstallatie &)> &test) const;
};

// Registers the heating classes for streaming.
void RegisterWdVerwClasses();
