// UDVerw.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The heating systems of the utility building: each with a preferent and a non-preferent appliance and the
// inputs of its distribution. The energy sectors point at the system that serves them by Reference.

// How the distribution efficiency of heating is found: a fixed figure, or from the circulation and heating
// pipes. The dwelling engine's heating systems use the same choice.
EP_ENUM(TMethodeNdistrVerw, mnvForfaitair, mnvUitgebreid)

// A heating appliance. The calculation sets its efficiencies and CO2 source from the appliance code, so
// reading them calculates first. A CO2 source of 1 is what a stream without one means.
class TEpuVerwarmingsToestelData : public TEpBaseData {
    EP_CLASS(TEpuVerwarmingsToestelData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    // Appliance code 0..11: 5 cogeneration, 6 heat delivered by another party, 11 own efficiency.
    EP_INPUT(uint8_t, Toestel, 0)
    EP_INPUT(double, Vermogen, 0) // power, kW
    EP_INPUT(uint8_t, WarmtepompType, 0)
    EP_INPUT(uint8_t, WarmtepompTemp, 0)
    EP_INPUT(uint8_t, WarmtepompBron, 0)
    EP_INPUT(uint8_t, WkType, 0)      // cogeneration type
    EP_INPUT(uint8_t, WkLeidingen, 0) // cogeneration piping
    EP_INPUT(uint8_t, WkVermogen, 0)  // cogeneration power class
    EP_INPUT(uint8_t, DerdenType, 0)  // heat supplied by another party
    EP_INPUT(uint8_t, HrKetelType, 0)
    EP_INPUT(uint8_t, HrKetelTemp, 0)
    EP_INPUT_CALC(double, NopwVerw, 0) // generation efficiency
    EP_INPUT_CALC(double, NsysVerw, 0) // system efficiency
    EP_INPUT_CALC(uint8_t, BronCO2, 0, EpStreamDefault(1))
};

class TEpuVerwarmingsSysteemData : public TEpBaseData {
    EP_CLASS(TEpuVerwarmingsSysteemData, TEpBaseData)
public:
    // Makes "Preferent", with appliance code 1, and "NietPreferent", without appliance.
    explicit TEpuVerwarmingsSysteemData(TEpComponent *owner);

    EP_INPUT(bool, LeveringOpAfstand, false) // heat delivered from a distance
    EP_STORED_CALC(double, NcircVerw, 0)     // circulation efficiency, written by the calculation
    EP_INPUT_CALC(double, NdistrVerw, 0)     // distribution efficiency; the calculation may rewrite it
    EP_STORED(TLongname, Omschrijving, "")
    EP_CHILD(TEpuVerwarmingsToestelData, Preferent)
    EP_CHILD(TEpuVerwarmingsToestelData, NietPreferent)
    EP_INPUT(int16_t, AantalWaakvlammen, 0)
    EP_INPUT(bool, MeerdereToestellen, false) // both appliances are present
    EP_INPUT(TMethodeNdistrVerw, MethodeNdistr, mnvForfaitair)
    EP_INPUT(double, PcircAlg, 0)    // circulation pumps, common part
    EP_INPUT(double, LcircAlg, 0)    // circulation pipes, common part, m
    EP_INPUT(double, PcircInd, 0)    // circulation pumps, individual part
    EP_INPUT(double, LcircInd, 0)    // circulation pipes, individual part, m
    EP_INPUT(double, OcircGem, 0)    // circulation pipes in common spaces
    EP_INPUT(double, OcircExtern, 0) // circulation pipes outside the heated zone
    EP_INPUT(double, PwdAlg, 0)      // heating pipes, common part
    EP_INPUT(double, LwdAlg, 0)      // m
    EP_INPUT(double, PwdInd, 0)      // heating pipes, individual part
    EP_INPUT(double, LwdInd, 0)      // m
    EP_INPUT(double, OwdGem, 0)      // heating pipes in common spaces
    EP_INPUT(double, OwdExtern, 0)   // heating pipes outside the heated zone
    EP_RESULT(double, NopwVerw)      // generation efficiency of the system
    // System efficiency: supplied at run time (not streamed), rewritten by the calculation.
    EP_RUNTIME_INPUT_CALC(double, NsysVerw, 0)
    EP_RESULT(double, Qhulp)     // auxiliary energy of the pilot flames
    EP_RESULT(double, AgVerw)    // heated floor area served, m²
    EP_RESULT(double, FractieEl) // electric fraction of the generation
    EP_RESULT(double, Fpref)     // share of the preferent appliance
};

class TEpuVerwarmingsSystemenData : public TEpList<TEpuVerwarmingsSysteemData> {
    EP_CLASS(TEpuVerwarmingsSystemenData, TEpList<TEpuVerwarmingsSysteemData>)
public:
    // Makes one system, "Verwarmingssysteem 1", with the tree's next reference number.
    explicit TEpuVerwarmingsSystemenData(TEpComponent *owner);

    // The first system whose preferent appliance takes its heat from another party; nullptr for none.
    TEpuVerwarmingsSysteemData *GetExterneLevering() const;
    bool HasExterneLevering() const { return GetExterneLevering() != nullptr; }
};

// Registers the heating classes for streaming.
void RegisterUDVerwClasses();
