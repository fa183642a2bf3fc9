// WDVerw11.h
// Mirrors WdVerw.h for the existing-dwelling method; the two differ in the generator codes and in what the
// new-dwelling method adds: delivery sets, heat distribution, quality declarations, CO2 sources.
#pragma once

#include "engines/dwelling/EPBase11.h"

#include <cstdint>

// The heating installations of an existing dwelling. Zones name the installation that serves them by its
// Reference. Generator codes (Toestel) that the calculation knows: 9 cogeneration by the lump-sum method,
// 10 cogeneration in detail, 100..121 the generators of its table.

// A generator of an installation: the preferred one or the other.
class TPreferentType11 : public TEpBaseData11 {
    EP_CLASS(TPreferentType11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_INPUT(int16_t, Toestel, 0)
    EP_INPUT(uint8_t, ToestelType, 0)
    EP_INPUT(uint8_t, AanvoerTemp, 0) // supply-temperature code; the calculation knows 1, 4 and 5
    EP_INPUT(double, Vermogen, 0)
    EP_INPUT(uint8_t, BronWarmtepomp, 0)
    EP_INPUT(uint8_t, VermogenWkk, 0)
};

// The auxiliary energy of a heating installation: pilot flames, fan, electronics and pumps. Its results
// stay 0: the calculation writes the auxiliary energy on the root only.
class TEpwHulpenergieData11 : public TEpBaseData11 {
    EP_CLASS(TEpwHulpenergieData11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_INPUT(int16_t, AantalWaakvlam, 0) // number of pilot flames
    EP_INPUT(bool, Ventilator, false)
    EP_INPUT(bool, Elektronica, false)
    EP_INPUT(bool, PompAanwezig, false)
    EP_INPUT(bool, PompRegeling, false)
    EP_INPUT(bool, Buffervat, false)
    EP_INPUT(bool, WkkPompBinnen, false)
    EP_INPUT(bool, WkkPompBuiten, false)
    EP_INPUT(bool, PompBuiten, false)

    EP_RESULT(double, QhulpVerwGas)
    EP_RESULT(double, QhulpVerwEl)
    EP_RESULT(double, QprimHulpVerw)
    EP_RESULT(double, QhulpPompEl)
    EP_RESULT(double, QhulpBuffervatEl)
    EP_RESULT(double, QhulpVentEl)
    EP_RESULT(double, QhulpElEl)
};

// A heating installation with its two generators and its auxiliary energy.
class TEpwVerwarmingsInstallatie11 : public TEpBaseData11 {
    EP_CLASS(TEpwVerwarmingsInstallatie11, TEpBaseData11)
public:
    // Makes "Preferent", "NietPreferent" and "Hulpenergie".
    explicit TEpwVerwarmingsInstallatie11(TEpComponent *owner);

    EP_STORED(TShortname, Code, "")
    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(bool, MeerdereToestellen, false) // the user's efficiencies are kept
    EP_INPUT(bool, Bemetering, false)
    EP_INPUT(bool, Leidingen, false)
    EP_CHILD(TPreferentType11, Preferent)
    EP_CHILD(TPreferentType11, NietPreferent)
    EP_CHILD(TEpwHulpenergieData11, Hulpenergie)
    EP_INPUT_CALC(double, NOpwVerw, 0) // generation efficiency
    EP_INPUT(uint8_t, TypeVerwarmingslichaam, 0)
    EP_INPUT(bool, Buffervat, false)
    EP_INPUT_CALC(double, Nsysverw, 0) // system efficiency
    EP_INPUT(bool, PompSchakeling, false)
    EP_INPUT(bool, ElektOntsteking, false) // electric ignition instead of a pilot flame
    EP_INPUT(bool, LeidOnverwRuimte, false)
    EP_INPUT(bool, LeidIsolatie, false)
    EP_INPUT(bool, IndvBemetering, false)
    EP_INPUT(bool, OptmAfregeling, false)

    EP_RESULT(double, QprimVerw) // MJ
    EP_RESULT(double, QzeVerwOpv)
    EP_RESULT(double, Qtr)
    EP_RESULT(double, Qvent)
    EP_RESULT(double, Qzon)
    EP_RESULT(double, Qint)
    EP_RESULT(double, QwbVerw)
    EP_RESULT(double, Qverlies)
    EP_RESULT(double, Qwinst)
    EP_RESULT(double, Nb)
    EP_RESULT(double, Gamma)
    EP_RESULT(double, QwinstPerAg)
    EP_RESULT(double, QwbBrutoVerw)
    EP_RESULT(double, QzeVerw)
    EP_RESULT(double, QzeVerwDirect)
    EP_RESULT(double, AUa)
    EP_RESULT(double, AUaDicht)
    EP_RESULT(double, AUaTransparant)
    EP_RESULT(double, QtrDicht)
    EP_RESULT(double, QtrTransparant)
    EP_RESULT(double, QzonTransparant)
};

// The heating installations (child "Verwarmingssystemen" of the root).
class TEpwVerwarmingData11 : public TEpList<TEpwVerwarmingsInstallatie11, TEpBaseData11> {
    EP_CLASS(TEpwVerwarmingData11, TEpList<TEpwVerwarmingsInstallatie11, TEpBaseData11>)
public:
    using TEpList::TEpList;

    // Some installation's preferred generator is a cogeneration plant (9 or 10).
    bool IsWkkAanwezig() const;
    // The first installation with a cogeneration plant has the lump-sum one (9); false without any.
    bool IsWkkForfaitair() const;

private:
    // The generator code of the first installation with a cogeneration plant; 0 without any.
    int16_t EersteWkkToestel() const;
};

// Registers the heating classes for streaming.
void RegisterWDVerw11Classes();
