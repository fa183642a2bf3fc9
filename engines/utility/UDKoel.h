// UDKoel.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The cooling of the utility building: the cold-generating machines, whose powers set the capacity shares,
// and the cooling systems with a first and a second appliance. The energy sectors point at the system that
// serves them by Reference.

// A cooling appliance. The calculation sets its efficiencies and CO2 source from the appliance code, so
// reading them calculates first. A CO2 source of 1 is what a stream without one means.
class TEpuKoeltoestelData : public TEpBaseData {
    EP_CLASS(TEpuKoeltoestelData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(uint8_t, Toestel, 0)        // appliance code 0..6: 6 own efficiency
    EP_INPUT(uint8_t, Warmtelevering, 0) // heat delivery of an absorption machine
    EP_INPUT(uint8_t, Warmtekracht, 0)   // cogeneration
    EP_INPUT_CALC(double, NopwKoel, 0)   // generation efficiency
    EP_INPUT_CALC(double, NsysKoel, 0)   // system efficiency
    EP_INPUT_CALC(uint8_t, BronCO2, 0, EpStreamDefault(1))

private:
    // A new system sets the code of its first appliance without marking the tree.
    friend class TEpuKoelsysteemData;
};

class TEpuKoelsysteemData : public TEpBaseData {
    EP_CLASS(TEpuKoelsysteemData, TEpBaseData)
public:
    // Makes "EersteToestel", with appliance code 1, and "TweedeToestel", without appliance. The caller gives
    // the system its reference number.
    explicit TEpuKoelsysteemData(TEpComponent *owner);

    EP_STORED(TLongname, Omschrijving, "")
    EP_CHILD(TEpuKoeltoestelData, EersteToestel)
    EP_CHILD(TEpuKoeltoestelData, TweedeToestel)
    EP_INPUT(bool, MeerdereToestellen, false) // set by the calculation from the second appliance
    EP_RESULT(double, NopwKoel)               // generation efficiency of the system
    EP_RESULT(double, NsysKoel)               // system efficiency
    EP_RESULT(double, AgKoel)                 // cooled floor area served, m²
    EP_RESULT(double, AlfaKoel)               // share of the preferent appliance
};

class TEpuKoelsystemenData : public TEpList<TEpuKoelsysteemData> {
    EP_CLASS(TEpuKoelsystemenData, TEpList<TEpuKoelsysteemData>)
public:
    using TEpList<TEpuKoelsysteemData>::TEpList;
};

// Machines of one power: the power of one and their number.
class TEpuMachineVermogenData : public TEpBaseData {
    EP_ABSTRACT_CLASS(TEpuMachineVermogenData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(double, Vermogen, 0) // power of one machine
    EP_INPUT(int16_t, Aantal, 0)
};

class TEpuMachineCompressieData : public TEpuMachineVermogenData {
    EP_CLASS(TEpuMachineCompressieData, TEpuMachineVermogenData)
public:
    using TEpuMachineVermogenData::TEpuMachineVermogenData;
};

class TEpuMachineAbsorptieData : public TEpuMachineVermogenData {
    EP_CLASS(TEpuMachineAbsorptieData, TEpuMachineVermogenData)
public:
    using TEpuMachineVermogenData::TEpuMachineVermogenData;
};

class TEpuMachineWarmtepompData : public TEpuMachineVermogenData {
    EP_CLASS(TEpuMachineWarmtepompData, TEpuMachineVermogenData)
public:
    using TEpuMachineVermogenData::TEpuMachineVermogenData;
};

// Cold storages of one source capacity.
class TEpuMachineOpslagData : public TEpBaseData {
    EP_CLASS(TEpuMachineOpslagData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(double, PhiBron, 0) // source capacity of one storage
    EP_INPUT(int16_t, Aantal, 0)
};

class TEpuMachinesCompressieData : public TEpList<TEpuMachineCompressieData> {
    EP_CLASS(TEpuMachinesCompressieData, TEpList<TEpuMachineCompressieData>)
public:
    using TEpList<TEpuMachineCompressieData>::TEpList;
};

class TEpuMachinesAbsorptieData : public TEpList<TEpuMachineAbsorptieData> {
    EP_CLASS(TEpuMachinesAbsorptieData, TEpList<TEpuMachineAbsorptieData>)
public:
    using TEpList<TEpuMachineAbsorptieData>::TEpList;
};

class TEpuMachinesOpslagData : public TEpList<TEpuMachineOpslagData> {
    EP_CLASS(TEpuMachinesOpslagData, TEpList<TEpuMachineOpslagData>)
public:
    using TEpList<TEpuMachineOpslagData>::TEpList;
};

class TEpuMachinesWarmtepompData : public TEpList<TEpuMachineWarmtepompData> {
    EP_CLASS(TEpuMachinesWarmtepompData, TEpList<TEpuMachineWarmtepompData>)
public:
    using TEpList<TEpuMachineWarmtepompData>::TEpList;
};

// The cooling part of the building.
class TEpuKoelingData : public TEpBaseData {
    EP_CLASS(TEpuKoelingData, TEpBaseData)
public:
    // Makes the five lists, empty.
    explicit TEpuKoelingData(TEpComponent *owner);

    EP_CHILD(TEpuMachinesCompressieData, MachinesCompressie)
    EP_CHILD(TEpuMachinesAbsorptieData, MachinesAbsorptie)
    EP_CHILD(TEpuMachinesOpslagData, MachinesOpslag)
    EP_CHILD(TEpuMachinesWarmtepompData, MachinesWarmtepomp)
    EP_CHILD(TEpuKoelsystemenData, Koelmachines) // the cooling systems
};

// Registers the cooling classes for streaming.
void RegisterUDKoelClasses();
