// Epw_Data.cpp
#include "engines/dwelling/Epw_Data.h"

#include "engines/dwelling/EpwReken.h"
#include "engines/utility/EPStream.h"

#include <QBuffer>

// Builds the default dwelling tree and starts its calculation, its saving and its turning. The
// constructor makes the reference source first, then each list, and draws a number for every
// default item as it goes. The text form is made from the binary form, so both pass through the
// same writer. Turning and mirroring first withdraw the calculated state, because results depend
// on orientation.
void TEpwCO2emissie::Clear()
{
    // Only 0 is replaced, so a source that was already given survives a recalculation.
    if (FBronExtLevering == 0)
        FBronExtLevering = 2;
    FVerwValid = true;
    FTapwValid = true;
    for (auto *post : {&FQprimVerw, &FQprimHulpVerw, &FQprimTap, &FQprimVent, &FQprimVl, &FQprimKoel,
                       &FQprimBev, &FQprimPV, &FQprimCompWkk, &FQpresTot})
        post->fill(0.0);
    FCO2.fill(0.0);
}

TEpwProjectData::TEpwProjectData(TEpComponent *owner) : TEpBaseData(owner)
{
    // The order of the children is the order of the stream, and the reference numbers are drawn in it.
    CreateReference();
    CreateProjectGegevens();
    CreateGegevensZones();
    auto *zone = FGegevensZones->CreateChild<TEpwZone>();
    zone->SetSoortZone(tzEpwVerwarmd);
    zone->SetOmschrijving(QStringLiteral("Verwarmde zone 1"));
    zone->SetReference(NextReference());
    CreateInfiltratieData();
    CreateCapaciteitData();
    CreateVerwarmingssystemen();
    auto *verwarming = FVerwarmingssystemen->CreateChild<TEpwVerwarmingsInstallatie>();
    verwarming->SetCode(QStringLiteral("1"));
    verwarming->SetOmschrijving(QStringLiteral("Verwarming 1"));
    verwarming->SetReference(NextReference());
    // The zone refers to its heating by number, so this has to follow the line that gives the
    // installation its reference.
    zone->SetGebruikVerwarmingsInstallatie(verwarming->GetReference());
    CreateWarmtapwatersystemen();
    auto *tapwater = FWarmtapwatersystemen->CreateChild<TEpwWarmtapwaterInstallatie>();
    tapwater->SetCode(QStringLiteral("1"));
    tapwater->SetOmschrijving(QStringLiteral("Tapwater 1"));
    tapwater->SetReference(NextReference());
    // The zone does not name the ventilation system: the calculation takes the first one then.
    CreateVentilatieSystemen();
    auto *ventilatie = FVentilatieSystemen->CreateChild<TEpwVentilatieSysteem>();
    ventilatie->SetCode(QStringLiteral("1"));
    ventilatie->SetOmschrijving(QStringLiteral("Ventilatie 1"));
    ventilatie->SetReference(NextReference());
    CreateVentilatoren();
    CreateZonnecollectoren();
    CreatePvCellen();
    CreateZonnecollectorenReg();
    CreateKoeling();
    CreateBevochtigingssystemen();
    CreateBijdrageWkk();
    CreateCO2emissie();
    CreateResultaten();
}

void TEpwProjectData::Calculate()
{
    // The lambda calls a virtual method, so a derived class can replace the calculation and keep
    // the state handling around it.
    CalculateTree([this] { RunCalculation(); });
}

void TEpwProjectData::RunCalculation()
{
    BerekenProject(*this);
}

void TEpwProjectData::SaveToStream(QIODevice &stream)
{
    SetProgversie(QStringLiteral("V2.10"));
    // Counted before writing, so a save that fails and a save as text count too.
    ++FRevision;
    TEpWriter(stream).WriteRootComponent(*this);
}

void TEpwProjectData::SaveToStreamAsText(QIODevice &stream)
{
    QBuffer binary;
    binary.open(QIODevice::ReadWrite);
    SaveToStream(binary);
    // Writing leaves the position at the end; the conversion has to read from the start.
    binary.seek(0);
    EpObjectBinaryToText(binary, stream);
}

void TEpwProjectData::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    // Returns before the mark is withdrawn, so existing results stay valid. Eight steps, a full
    // circle, still withdraw it.
    if (aantalStappen == 0)
        return;
    SetCalculated(false);
    ForEachTurning([&](auto &object) { object.Rotate(aantalStappen, inclCollectoren); });
}

void TEpwProjectData::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    SetCalculated(false);
    ForEachTurning([&](auto &object) { object.Mirror(mirrorLine, inclCollectoren); });
}

void RegisterEpwDataClasses()
{
    RegisterEpClasses<TEpwResultaten, TEpwCO2emissie, TEpwProjectData>();
}
