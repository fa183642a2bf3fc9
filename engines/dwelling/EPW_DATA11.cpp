// EPW_DATA11.cpp
#include "engines/dwelling/EPW_DATA11.h"

#include "engines/dwelling/EpwReken11.h"
#include "engines/utility/EPStream.h"

#include <QBuffer>

namespace {

// Builds the default tree of an existing dwelling, moves it to and from a stream, and starts its
// calculation. The constructor creates the children in a fixed order and draws a reference number
// for the zone and for both installations as it goes. Calculate hands RunCalculation to
// CalculateTree, and RunCalculation passes the whole tree to BerekenProject11. The text form is
// made from the binary form, and turning or mirroring first clears the calculated state and then
// visits the zones, solar collectors and PV fields.
const QString kDataversie11 = QStringLiteral("V1.1");

} // namespace

TEpwProjectData11::TEpwProjectData11(TEpComponent *owner) : TEpBaseData11(owner)
{
    // The order of the children is the order of the stream, and the reference numbers are drawn in it.
    CreateReference();
    CreateProjectGegevens();
    CreateGegevensZones();
    auto *zone = FGegevensZones->CreateChild<TEpwZone11>();
    zone->SetSoortZone(tzEpwVerwarmd);
    zone->SetOmschrijving(QStringLiteral("Verwarmde zone 1"));
    zone->SetReference(NextReference());
    CreateInfiltratieData();
    CreateVerwarmingssystemen();
    auto *verwarming = FVerwarmingssystemen->CreateChild<TEpwVerwarmingsInstallatie11>();
    verwarming->SetCode(QStringLiteral("1"));
    verwarming->SetOmschrijving(QStringLiteral("Verwarmingssysteem 1"));
    verwarming->SetReference(NextReference());
    // The zone exists before the heating installation, so this link has to wait until the
    // installation has drawn its number.
    zone->SetGebruikVerwarmingsInstallatie(verwarming->GetReference());
    CreateWarmtapwatersystemen();
    auto *tapwater = FWarmtapwatersystemen->CreateChild<TEpwWarmtapwaterInstallatie11>();
    tapwater->SetCode(QStringLiteral("1"));
    tapwater->SetOmschrijving(QStringLiteral("Warmtapwatersysteem 1"));
    tapwater->SetReference(NextReference());
    CreateVentilatoren();
    CreateZonnecollectoren();
    CreatePvCellen();
    CreateKoeling();
    CreateBevochtigingssystemen();
    CreateBijdrageWkk();
}

double TEpwProjectData11::GetQpresToel() const
{
    const double epcEis = FProjectGegevens != nullptr ? FProjectGegevens->GetEpc_eis() : 0.0;
    return (GetAgVerw() * 330.0 + GetAverlies() * 65.0) * epcEis;
}

void TEpwProjectData11::Calculate()
{
    CalculateTree([this] { RunCalculation(); });
}

void TEpwProjectData11::RunCalculation()
{
    BerekenProject11(*this);
}

void TEpwProjectData11::SaveToStream(QIODevice &stream)
{
    ++FRevision;
    TEpWriter(stream).WriteRootComponent(*this);
}

void TEpwProjectData11::SaveToStreamAsText(QIODevice &stream)
{
    QBuffer binary;
    binary.open(QIODevice::ReadWrite);
    SaveToStream(binary);
    // Writing leaves the buffer at its end. Without the seek the conversion to text would start
    // there and find nothing to read.
    binary.seek(0);
    EpObjectBinaryToText(binary, stream);
}

void TEpwProjectData11::LoadFromStream(QIODevice &stream)
{
    try {
        TEpReader(stream).ReadRootComponent(*this);
    } catch (...) {
        // The tree may be read halfway here, so it is relinked before the exception goes on to the
        // caller.
        RelinkTree(*this);
        throw;
    }
}

void TEpwProjectData11::Update()
{
    if (!FDataversie.isEmpty() && FDataversie != kDataversie11)
        return;
    if (FProjectGegevens != nullptr)
        FProjectGegevens->SetEpc_eis(1.0);
    SetDataversie(kDataversie11);
}

void TEpwProjectData11::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    if (aantalStappen == 0)
        return;
    SetCalculated(false);
    ForEachTurning([&](auto &object) { object.Rotate(aantalStappen, inclCollectoren); });
}

void TEpwProjectData11::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    SetCalculated(false);
    ForEachTurning([&](auto &object) { object.Mirror(mirrorLine, inclCollectoren); });
}

void RegisterEPW_DATA11Classes()
{
    RegisterEpClasses<TEpwProjectData11>();
}
