// UDEisen.h
#pragma once

#include "engines/utility/EPBase.h"

#include <array>
#include <cstdint>

// The EPC requirement tables of a utility building and the defaults of its building functions.

// One row of the building-function table: the figures a building function of that number (its
// Gebouwfunctie) takes over. Row 0 is empty; function 12, the common space, has no figures of its own.
struct TEpuGebouwfunctieRij {
    uint8_t Nummer;
    const char *Naam;
    int16_t Ti;     // indoor temperature, °C
    int16_t Everl;  // lighting energy per m² of the default lighting method
    int16_t TDag;   // burning hours of lighting by day, per year
    int16_t TAvond; // burning hours of lighting in the evening, per year
    int16_t Xh;     // humidification figure
    double Fvent;   // ventilation factor
    int16_t QiApp;  // internal heat gain of appliances
    double C1verw;  // coefficients of the utilisation factors of heating and cooling
    double C2verw;
    double C1koel;
    double C2koel;
    int16_t CwbTap; // tap-water demand per m²
};

inline constexpr std::array<TEpuGebouwfunctieRij, 13> kEpuGebouwfuncties = {{
    {0, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, "Kantoorfunctie", 19, 40, 2200, 300, 5, 0.3, 3, 0.81, 0.013, 1.83, 0.012, 5},
    {2, "Onderwijsfunctie", 19, 30, 1600, 300, 5, 0.3, 1, 0.81, 0.013, 1.83, 0.012, 5},
    {3, "Sportfunctie, matig verwarmd", 13, 40, 2200, 300, 2, 0.3, 1, 0.56, 0.015, 1.33, 0.037, 45},
    {4, "Sportfunctie, overige", 19, 40, 2200, 300, 2, 0.3, 1, 0.56, 0.015, 1.33, 0.037, 45},
    {5, "Bijeenkomstfunctie, met alcohol", 19, 40, 2200, 300, 2, 0.3, 3, 0.56, 0.015, 1.83, 0.012, 15},
    {6, "Bijeenkomstfunctie, overige", 19, 40, 2200, 300, 2, 0.3, 1, 0.56, 0.015, 1.33, 0.037, 10},
    {7, "Winkelfunctie", 19, 85, 2700, 200, 2, 0.3, 3, 0.81, 0.013, 1.83, 0.012, 5},
    {8, "Logiesgebouw", 19, 85, 4000, 1000, 2, 0.8, 2, 0.81, 0.013, 1.83, 0.012, 45},
    {9, "Celfunctie en cellengebouw", 19, 85, 4000, 1000, 2, 0.8, 2, 0.81, 0.013, 1.83, 0.012, 15},
    {10, "Gezondheidszorg, niet klinisch", 19, 40, 2200, 300, 5, 0.3, 3, 0.81, 0.013, 1.83, 0.012, 10},
    {11, "Gezondheidszorg, klinisch", 22, 85, 4000, 1000, 5, 0.8, 4, 1.46, 0.018, 1.83, 0.012, 55},
    {12, "Gemeenschappelijke ruimte", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

// The requirement figures of one building function, from which a new requirement table is filled. Record
// 0 is empty.
struct TEpuEisWaarden {
    double EpcEis;
    double Epc;
    std::array<double, 5> Klassen; // B1 to B5
    double UvMin;
};

inline constexpr std::array<TEpuEisWaarden, 13> kEpuEisWaarden = {{
    {0, 0, {0, 0, 0, 0, 0}, 0},
    {1.1, 0.96, {1.3, 1.3, 1.3, 1.3, 0}, 1.3},
    {1.3, 1.19, {15, 6, 2.4, 0, 0}, 3.5},
    {1.8, 0.99, {8, 3.2, 1.3, 0.5, 0.5}, 0.5},
    {1.8, 0.99, {4.8, 1.9, 0.8, 0.5, 0.5}, 0.5},
    {2, 1.17, {4.8, 4.8, 4.8, 0, 0}, 2.4},
    {2, 1.17, {4.8, 1.9, 0.8, 0, 0}, 0.95},
    {2.6, 1.1, {4.8, 1.9, 0.8, 0.5, 0.5}, 0.5},
    {1.8, 1, {15, 6, 2.4, 1, 0}, 1},
    {1.8, 1.06, {8, 3.2, 1.3, 0.5, 0}, 1},
    {1, 1.11, {4.8, 1.9, 1.3, 1.3, 0}, 1.3},
    {2.6, 0.87, {15, 6, 2.4, 1.3, 0}, 2.4},
    {0, 0, {0, 0, 0, 0, 0}, 0},
}};

// The requirement entry of one building function in a requirement table.
class TEpuEisFunctieData : public TEpBaseData {
    EP_CLASS(TEpuEisFunctieData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(uint8_t, Nummer, 0)          // building-function number 1..12
    EP_STORED(TLongname, Omschrijving, "") // the function's name
    EP_INPUT(double, EpcEis, 0)            // EPC requirement of the function
    EP_INPUT(double, Epc, 0)               // second requirement figure, read with EpcEis
    EP_INPUT(double, B1, 0)                // the figures of the occupancy classes "B1" to "B5"
    EP_INPUT(double, B2, 0)
    EP_INPUT(double, B3, 0)
    EP_INPUT(double, B4, 0)
    EP_INPUT(double, B5, 0)
    EP_INPUT(double, UvMin, 0) // minimum specific ventilation rate, copied into the building function

    // The name of occupancy class index (0..4): "B1".."B5"; empty for any other index.
    QString GetBOmschrijving(int index) const;
    // B1..B5 by index 0..4; 0 for any other index.
    double GetBgetal(int index) const;
    // Sets B1 to B5 through their setters.
    void SetKlassen(const std::array<double, 5> &klassen);
};

// The 12 function entries of a requirement table, in the order of the building-function table.
class TEpuEisenFunctiesData : public TEpList<TEpuEisFunctieData> {
    EP_CLASS(TEpuEisenFunctiesData, TEpList<TEpuEisFunctieData>)
public:
    // One entry per building function 1..12, numbered and named from the building-function table; each is
    // referenced by its number, not from the reference source.
    explicit TEpuEisenFunctiesData(TEpComponent *owner);

    // The number of entries.
    int GetSubCount() const;
    // The number of runs of equal consecutive Nummer values.
    int GetMainCount() const;
};

// One EPC requirement table: its building-wide coefficients and the entries of the functions.
class TEpuEisData : public TEpBaseData {
    EP_CLASS(TEpuEisData, TEpBaseData)
public:
    // Dated today, in the Dutch short form d-M-yyyy whatever the machine's locale; makes "Functies".
    explicit TEpuEisData(TEpComponent *owner);

    EP_STORED(TLongname, Omschrijving, "")
    // Without constant default, so always written.
    EP_STORED(TLongname, Datum, "", EpAlwaysWritten)
    EP_INPUT(double, EpcEisWoon, 0) // EPC requirement of the residential part
    EP_INPUT(double, CEpcWoon, 0)   // coefficient of the residential part
    EP_INPUT(double, Yverlies, 0)   // coefficient of the loss area
    EP_INPUT(double, Cvent, 0)      // ventilation coefficient
    EP_INPUT(double, Yvent, 0)      // ventilation factor
    EP_INPUT(double, Ckoel, 0)      // cooling coefficient
    EP_INPUT(double, Ykoel, 0)      // cooling factor
    EP_INPUT(double, Cgtoel, 0)     // coefficient of the permitted energy
    EP_INPUT(double, Cverlies, 0)   // loss coefficient
    EP_CHILD(TEpuEisenFunctiesData, Functies)
};

// The requirement tables of a project; the project data chooses one by its Reference.
class TEpuEisentabellenData : public TEpList<TEpuEisData> {
    EP_CLASS(TEpuEisentabellenData, TEpList<TEpuEisData>)
public:
    // Holds the table of the building decree of 1 January 2009, referenced from the tree's source.
    explicit TEpuEisentabellenData(TEpComponent *owner);
};

// Registers the classes of the requirement tables for streaming.
void RegisterUDEisenClasses();
