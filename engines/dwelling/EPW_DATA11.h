// EPW_DATA11.h
// Mirrors Epw_Data.h for the existing-dwelling method; the two differ in the results (the energy index EI
// on the root), the data version and its update, and the children this method lacks.
#pragma once

#include "engines/dwelling/EPBase11.h"
#include "engines/dwelling/WDBevoch11.h"
#include "engines/dwelling/WDInfil11.h"
#include "engines/dwelling/WDKoel11.h"
#include "engines/dwelling/WDProj11.h"
#include "engines/dwelling/WDTapw11.h"
#include "engines/dwelling/WDVent11.h"
#include "engines/dwelling/WDVerw11.h"
#include "engines/dwelling/WDWkk11.h"
#include "engines/dwelling/WDZon11.h"
#include "engines/dwelling/WDZones11.h"

#include <cstdint>

class QIODevice;

// The root of the engine for existing dwellings after EPA-W: one tree per calculated dwelling, with its data
// version, its calculation entry that gives the energy index EI and the primary energy per post, and its
// component stream. A new root holds the default tree: the reference source, the project data, one heated
// zone "Verwarmde zone 1" with its three constructions, the infiltration data, one heating and one hot-water
// installation, and the empty lists.
class TEpwProjectData11 : public TEpBaseData11 {
    EP_CLASS(TEpwProjectData11, TEpBaseData11)
public:
    explicit TEpwProjectData11(TEpComponent *owner);

    // Written in every stream: it tells the stream's version.
    EP_STORED(TDataversie, Dataversie, "V1.1", EpAlwaysWritten)
    EP_CHILD(TEpwProjectGegevensData11, ProjectGegevens)
    EP_CHILD(TEpwZonesData11, GegevensZones)
    EP_CHILD(TEpwInfiltratieData11, InfiltratieData)
    EP_CHILD(TEpwVerwarmingData11, Verwarmingssystemen)
    EP_CHILD(TEpwWarmtapwaterData11, Warmtapwatersystemen)
    EP_CHILD(TEpwVentilatorenData11, Ventilatoren)
    EP_CHILD(TEpwZonnecollectorenData11, Zonnecollectoren)
    EP_CHILD(TEpwPvCellenData11, PvCellen)
    EP_CHILD(TEpwKoelingData11, Koeling)
    EP_CHILD(TEpwBevochtigingData11, Bevochtigingssystemen)
    EP_CHILD(TEpwBijdrageWkk11, BijdrageWkk)
    // The tree's reference source, last in the stream, in the place of the integer Reference of other
    // objects.
    EP_CHILD_REPLACING(TReferenceData11, Reference)

    EP_RESULT(double, AgVerw)        // heated floor area, m²
    EP_RESULT(double, Averlies)      // heat-loss area, m²
    EP_RESULT(double, QprimVerw)     // primary energy for space heating, MJ
    EP_RESULT(double, QprimHulpVerw) // for the auxiliary energy of heating
    EP_RESULT(double, QprimTap)      // for hot tap water
    EP_RESULT(double, QprimVent)     // for fans
    EP_RESULT(double, QprimVl)       // for lighting
    EP_RESULT(double, QprimPv)       // delivered by PV
    EP_RESULT(double, QpresTot)      // total characteristic primary energy
    EP_RESULT(double, EI)            // energy index
    EP_RESULT(double, QprimKoel)     // cooling, humidification, the PV cap, cogeneration and the EPC: the
    EP_RESULT(double, QprimBev)      // calculation leaves them 0
    EP_RESULT(double, QprimPvMax)
    EP_RESULT(double, QprimCompWkk)
    EP_RESULT(double, Epc)
    // Kept as stored: read without a calculation.
    EP_PROPERTY(double, Cepc, 0, NotStreamed, Plain, Store)
    EP_PROPERTY(double, Qklein, 0, NotStreamed, Plain, Store)
    // The allowed primary energy [MJ]: (AgVerw × 330 + Averlies × 65) × Epc_eis, computed when read.
    EP_DERIVED(double, QpresToel)

    // Runs the calculation when the tree does not count as calculated. Calculating is cleared on every way
    // out; when the calculation fails the tree stays not calculated and the exception reaches the reader of
    // the result.
    void Calculate() override;

    // Writes the tree as a binary component stream; every call counts as a revision.
    void SaveToStream(QIODevice &stream);
    // Writes the same in the text form of the component stream.
    void SaveToStreamAsText(QIODevice &stream);
    // Reads a binary component stream into this root, its children in the place of the root's own. A stream
    // with another object version raises EInvalidDataVersion, one naming a class or property the engine
    // does not have EReadError; the root then holds what was read so far.
    void LoadFromStream(QIODevice &stream);
    // The number of SaveToStream calls of this root.
    int32_t GetRevision() const { return FRevision; }

    // Brings a tree of data version "V1.1", or of none, to the current one: the EPC requirement 1.0. Any
    // other version stays as it is.
    void Update();

    // Turns the dwelling by steps of 45 degrees: every zone's constructions and, with inclCollectoren, the
    // solar collectors and PV fields. No steps change nothing; any other number marks the tree.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    // Mirrors the same in a mirror line 0..3 and marks the tree.
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);

protected:
    // The calculation that Calculate runs, with Calculating set.
    virtual void RunCalculation();

private:
    // Visits what turning and mirroring move, in their order: the zones, the solar collectors and the PV
    // fields.
    template <class Visit> void ForEachTurning(Visit visit)
    {
        EpForEachItem(visit, FGegevensZones, FZonnecollectoren, FPvCellen);
    }

    int32_t FRevision = 0;
};

// Registers the root's class for streaming.
void RegisterEPW_DATA11Classes();
