// Epw_Data.h
#pragma once

#include "engines/dwelling/WDZones.h"
#include "engines/dwelling/WdBevoch.h"
#include "engines/dwelling/WdInfil.h"
#include "engines/dwelling/WdKoel.h"
#include "engines/dwelling/WdThermCap.h"
#include "engines/dwelling/WdVerw.h"
#include "engines/dwelling/Wdproj.h"
#include "engines/dwelling/Wdtapw.h"
#include "engines/dwelling/Wdvent.h"
#include "engines/dwelling/Wdwkk.h"
#include "engines/dwelling/Wdzon.h"
#include "engines/utility/EPBase.h"

#include <QStringList>

#include <cstdint>
#include <functional>

class QIODevice;

// The root of the engine for new dwellings after NEN 5128:2004: one tree per calculated dwelling, with its
// data version, its calculation entry, its results and CO2 figures, and the ".epw" component stream.

// The results of the calculation, MJ primary energy per year unless said otherwise.
class TEpwResultaten : public TEpBaseData {
    EP_CLASS(TEpwResultaten, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_RESULT(double, Epc)           // energy performance coefficient
    EP_RESULT(double, AgVerw)        // usable floor area of the heated zones, m²
    EP_RESULT(double, Averlies)      // heat-loss area, m²
    EP_RESULT(double, QprimVerw)     // space heating
    EP_RESULT(double, QprimHulpVerw) // auxiliary energy of heating
    EP_RESULT(double, QprimTap)      // hot tap water
    EP_RESULT(double, QprimVent)     // fans
    EP_RESULT(double, QprimVl)       // lighting
    EP_RESULT(double, QprimBev)      // humidification
    EP_RESULT(double, QzomComf)      // summer-comfort term
    EP_RESULT(double, QprimKoel)     // cooling
    EP_RESULT(double, QprimPv)       // delivered by PV, counted off
    EP_RESULT(double, QprimPvMax)    // upper limit of the PV contribution
    EP_RESULT(double, QprimCompWkk)  // compensated by cogeneration
    EP_RESULT(double, QpresTot)      // total characteristic primary energy
    EP_RESULT(double, QpresToel)     // permitted characteristic primary energy
    EP_STORED(double, Cepc, 0)       // kept as stored; the calculation leaves it 0
    // The envelope figures for heat and for cold, area-weighted over the heated zones.
    EP_RESULT(double, EPschilWarmte)
    EP_RESULT(double, EPschilKoude)
};

// The primary energy of each post and the CO2 emission per CO2 source 1..4 (CO2 also with the whole at 0).
class TEpwCO2emissie : public TEpBaseData {
    EP_CLASS(TEpwCO2emissie, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(int32_t, BronExtLevering, 0) // CO2 source of external heat delivery
    EP_RESULT(bool, VerwValid)            // the heating posts could be assigned to CO2 sources
    EP_RESULT(bool, TapwValid)            // the tap-water posts could
    EP_RESULT_ARRAY(QprimVerw, 1, 4)
    EP_RESULT_ARRAY(QprimHulpVerw, 1, 4)
    EP_RESULT_ARRAY(QprimTap, 1, 4)
    EP_RESULT_ARRAY(QprimVent, 1, 4)
    EP_RESULT_ARRAY(QprimVl, 1, 4)
    EP_RESULT_ARRAY(QprimKoel, 1, 4)
    EP_RESULT_ARRAY(QprimBev, 1, 4)
    EP_RESULT_ARRAY(QprimPV, 1, 4)
    EP_RESULT_ARRAY(QprimCompWkk, 1, 4)
    EP_RESULT_ARRAY(QpresTot, 1, 4)
    EP_RESULT_ARRAY(CO2, 0, 4)

    // Prepares the CO2 step of the calculation, without marking the tree: external heat delivery counts as
    // source 2 when no source is given, both post groups count as valid, and every array is 0.
    void Clear();
};

// The root of a dwelling tree. A new root holds the default tree: the reference source, the project data,
// one heated zone "Verwarmde zone 1" with its three constructions, the infiltration and heat-capacity data,
// the CO2 figures and the results.
class TEpwProjectData : public TEpBaseData {
    EP_CLASS(TEpwProjectData, TEpBaseData)
public:
    explicit TEpwProjectData(TEpComponent *owner);

    // The tree's reference source, in the place of the integer Reference of other objects.
    EP_CHILD(TReferenceData, Reference)
    // Written in every stream: reading tells a stream's version by them.
    EP_STORED(TDataversie, Dataversie, "V2.0", EpAlwaysWritten)
    EP_STORED(TShortname, Progversie, "V2.10", EpAlwaysWritten)
    EP_CHILD(TEpwProjectGegevensData, ProjectGegevens)
    EP_CHILD(TEpwZonesData, GegevensZones)
    EP_CHILD(TEpwInfiltratieData, InfiltratieData)
    EP_OPTIONAL_CHILD(TEpwCapaciteitData, CapaciteitData) // the calculation makes a missing one
    EP_CHILD(TEpwVerwarmingData, Verwarmingssystemen)
    EP_CHILD(TEpwWarmtapwaterData, Warmtapwatersystemen)
    // Older data lack the ventilation systems and the regeneration collectors; the update makes them, and
    // none counts as empty.
    EP_OPTIONAL_CHILD(TEpwVentilatieData, VentilatieSystemen)
    EP_CHILD(TEpwVentilatorenData, Ventilatoren)
    EP_CHILD(TEpwZonnecollectorenData, Zonnecollectoren)
    EP_CHILD(TEpwPvCellenData, PvCellen)
    EP_OPTIONAL_CHILD(TEpwZonnecollectorenRegData, ZonnecollectorenReg)
    EP_CHILD(TEpwKoelingData, Koeling)
    EP_CHILD(TEpwBevochtigingData, Bevochtigingssystemen)
    EP_CHILD(TEpwBijdrageWkk, BijdrageWkk)
    EP_CHILD(TEpwCO2emissie, CO2emissie)
    EP_CHILD(TEpwResultaten, Resultaten)
    EP_STORED(int32_t, LastPrintMode, 0) // kept for the stream; nothing reads it

    // Runs the calculation when the tree does not count as calculated. When it fails, the tree stays not
    // calculated and not calculating, and the exception reaches the caller.
    void Calculate() override;

    // Writes the tree as a binary component stream (the ".epw" form), as program version "V2.10"; every
    // call counts as a revision.
    void SaveToStream(QIODevice &stream);
    // Writes the same in the text form of the component stream.
    void SaveToStreamAsText(QIODevice &stream);
    // The number of SaveToStream calls of this root.
    int32_t GetRevision() const { return FRevision; }

    // Reads a binary ".epw" stream into this root, its children in the place of the root's own. Old data is
    // taken out first: values that older writers began with "." or "_", and the window objects and
    // properties that older versions had. A stream with another object version raises
    // EInvalidDataVersion, one naming a class or property the engine does not have EReadError; the root
    // then holds what was read so far.
    void LoadFromStream(QIODevice &stream);
    // Brings a tree just read from the stream up to data version "V2.0", step by step from the version
    // the stream has ("V1.0" for a stream without one), without marking the tree.
    void Update(QIODevice &stream);

    // Turns the dwelling by steps of 45 degrees from south towards east: every zone's constructions and,
    // with inclCollectoren, the solar collectors and PV fields. No steps change nothing; any other number
    // marks the tree.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    // Mirrors the same in a mirror line 0..3 and marks the tree.
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);

protected:
    // The calculation that Calculate runs, with Calculating set.
    virtual void RunCalculation();

private:
    // Visits what turning and mirroring move, in their order: the zones, the solar collectors, the PV
    // fields and the regeneration collectors.
    template <class Visit> void ForEachTurning(Visit visit)
    {
        EpForEachItem(visit, FGegevensZones, FZonnecollectoren, FPvCellen, FZonnecollectorenReg);
    }

    // The steps of Update from one data version to the next.
    void UpdateV12();
    void UpdateV13();
    void UpdateV14();
    void UpdateV15();
    void UpdateV18();

    int32_t FRevision = 0;
};

// What bringing an old tree up to date tells the person (a caption, a text and the buttons); the program
// shows it with its message dialog. Without a handler nothing is shown.
using TEpwMeldingHandler =
    std::function<void(const QString &caption, const QString &body, const QStringList &buttons)>;
void SetEpwMeldingHandler(TEpwMeldingHandler handler);

// Registers the root's classes for streaming.
void RegisterEpwDataClasses();
