// EPU_DATA.h
#pragma once

#include "engines/utility/EPBase.h"
#include "engines/utility/UDBev.h"
#include "engines/utility/UDCapaci.h"
#include "engines/utility/UDColl.h"
#include "engines/utility/UDEisen.h"
#include "engines/utility/UDGebouw.h"
#include "engines/utility/UDInfil.h"
#include "engines/utility/UDKlim.h"
#include "engines/utility/UDKoel.h"
#include "engines/utility/UDSector.h"
#include "engines/utility/UDVerw.h"

#include <QString>

#include <cstdint>
#include <memory>

class QBuffer;
class QIODevice;

// The root of the utility-building engine: one object per calculated building, holding the whole data
// tree, the choice of calculation methods and the data version, calculated through Calculate and written
// as the ".epu" component stream.

// How the shading of windows is determined.
EP_ENUM(TEpuSchaduwBepaling, sbEpuNEN1068, sbEpuNEN5128)
// How infiltration is determined: from the air volume flow or per separating construction.
EP_ENUM(TEpuBerekeningInfil, biLuchtvolumestroom, biScheidingsconstructie)

// A place for a summary of the project; it has no data of its own.
class TEpuSamenvattingsInfo : public TEpBaseData {
    EP_CLASS(TEpuSamenvattingsInfo, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;
};

// The project's descriptive data and its EPC requirement tables, one of which is chosen.
class TEpuProjectGegevensData : public TEpBaseData {
    EP_CLASS(TEpuProjectGegevensData, TEpBaseData)
public:
    // "<Nieuw project>", with "SamenvattingsInfo" and "Eisentabel" holding one table, which is chosen.
    explicit TEpuProjectGegevensData(TEpComponent *owner);

    EP_STORED(TLongname, ProjectOmschrijving, "")
    EP_STORED(TLongname, Bouwwerk, "")
    EP_STORED(TLongname, Adres, "")
    EP_STORED(TShortname, Postcode, "")
    EP_STORED(TLongname, Plaats, "")
    EP_STORED(TLongname, Dossiernummer, "")
    EP_STORED_LIST(GebouwGegevens) // free lines of building data
    EP_CHILD(TEpuSamenvattingsInfo, SamenvattingsInfo)
    EP_INPUT(int32_t, KeuzeEisentabel, 0) // Reference of the chosen requirement table
    EP_CHILD(TEpuEisentabellenData, Eisentabel)

    // The requirement table that KeuzeEisentabel names; nullptr when there is none such.
    TEpuEisData *GekozenEisentabel() const;
    // Frees the requirement tables and makes a new default set, whose first table is chosen.
    void VervangEisentabellen();
};

class TEpuProjectData : public TEpBaseData {
    EP_CLASS(TEpuProjectData, TEpBaseData)
public:
    // The default tree: one climatisation system "A" with one sector and one office function, one heating
    // system, the requirement table of 2009 and empty lists; references 1 to 8 drawn from its own source.
    explicit TEpuProjectData(TEpComponent *owner);

    // The tree's reference source, in the stream where the bases hold their Reference number.
    EP_CHILD(TReferenceData, Reference)
    EP_STORED(TDataversie, Dataversie, "")
    EP_STORED(TShortname, Progversie, "")
    EP_CHILD(TEpuProjectGegevensData, ProjectGegevens)
    EP_CHILD(TEpuKlimatiseringssystemenData, Klimatiseringssystemen)
    EP_CHILD(TEpuAorsData, AORs)
    EP_CHILD(TEpuWoongebouwData, Woongebouw)
    EP_CHILD(TEpuInfiltratieGebouwData, InfiltratieGebouw)
    EP_CHILD(TEpuCapaciteitGebouwData, CapaciteitGebouw)
    EP_CHILD(TEpuVerwarmingsSystemenData, Verwarmingssystemen)
    EP_CHILD(TEpuKoelingData, Koeling)
    EP_CHILD(TEpuWarmtapwatersysteemData, Warmtapwatersysteem)
    EP_CHILD(TEpuVentilatorenData, Ventilatoren)
    EP_CHILD(TEpuBevochtigingsSystemenData, Bevochtigingssystemen)
    EP_CHILD(TEpuPompenData, Pompen)
    EP_CHILD(TEpuCollectorenTapwaterData, CollectorenTapwater)
    EP_CHILD(TEpuCollectorenVerwarmingData, CollectorenVerwarming)
    EP_CHILD(TEpuPvCellenData, PvCellen)
    EP_CHILD(TEpuResultatenData, Resultaten)
    EP_OPTIONAL_CHILD(TEpuCO2emissie, CO2emissie) // the calculation makes a missing one
    EP_INPUT(TEpuSchaduwBepaling, SchaduwBepaling, sbEpuNEN1068)
    EP_INPUT(TEpuVerlichtingBepaling, VerlichtingBepaling, vlbEpuForfaitair)
    EP_INPUT(TKoudebrugMethode, KoudebrugMethode, kmKoudebrugForfaitair)
    EP_INPUT(TEpuBerekeningInfil, BerekeningInfil, biLuchtvolumestroom)

    // Sums of the climatisation systems' heated and cooled floor areas [m²]; neither calculates.
    EP_DERIVED(double, AgVerw)
    EP_DERIVED(double, AgKoel)
    // Heated and cooled usable floor area of the whole building, residential part included [m²].
    EP_RESULT(double, AgVerwTot)
    EP_RESULT(double, AgKoelTot)

    // Runs the calculation under the busy cursor when the tree is not calculated. When it raises, the tree
    // stays not calculated and the exception reaches the caller.
    void Calculate() override;

    // The binary component stream; writing sets Progversie "V2.1" and counts the write.
    void SaveToStream(QIODevice &stream);
    void SaveToStreamAsText(QIODevice &stream);
    // Reads a binary component stream, cleaned of old property values first, into this root. A stream of
    // another object version raises EInvalidDataVersion, one naming an unknown class or property the read
    // error; the root then holds what was read so far.
    void LoadFromStream(QIODevice &stream);
    // The cleaned binary form of a stream (from its current position), as a new memory stream, open for
    // reading at its start.
    static std::unique_ptr<QBuffer> DeleteOldProperties(QIODevice &stream);
    // How often the tree was written with SaveToStream since it was made.
    int32_t GetRevisionCounter() const { return FRevisionCounter; }

    // Migrates a tree of an older data version step by step to "V1.8"; a tree of another version stays.
    void Update();
    // One migration step, the one of the current Dataversie; false when there is none for it.
    bool UpdateOneVersion();

    // Turns the building by 45-degree steps: climatisation systems, adjacent unheated spaces, tap-water
    // collectors, heating collectors and PV fields, in this order. 0 steps changes nothing; any other
    // count marks the tree not calculated.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    // Mirrors the same objects in the same order, and marks the tree not calculated.
    void Mirror(int mirrorLine, bool inclCollectoren);

private:
    // Calls proc on every object that turns with the building, in the order turning takes.
    template <class Proc> void ForEachTurnable(Proc proc) const;

    int32_t FRevisionCounter = 0;
};

// Registers the root's classes for streaming.
void RegisterEPU_DATAClasses();
