// Epw_Data.cpp
#include "engines/dwelling/Epw_Data.h"

#include "engines/dwelling/EpwReken.h"
#include "engines/utility/EPStream.h"

#include <QBuffer>

void TEpwCO2emissie::Clear()
{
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
    CreateCO2emissie();
    CreateResultaten();
}

void TEpwProjectData::Calculate()
{
    CalculateTree([this] { RunCalculation(); });
}

void TEpwProjectData::RunCalculation()
{
    BerekenProject(*this);
}

void TEpwProjectData::SaveToStream(QIODevice &stream)
{
    SetProgversie(QStringLiteral("V2.10"));
    ++FRevision;
    TEpWriter(stream).WriteRootComponent(*this);
}

void TEpwProjectData::SaveToStreamAsText(QIODevice &stream)
{
    QBuffer binary;
    binary.open(QIODevice::ReadWrite);
    SaveToStream(binary);
    binary.seek(0);
    EpObjectBinaryToText(binary, stream);
}

void RegisterEpwDataClasses()
{
    RegisterEpClasses<TEpwResultaten, TEpwCO2emissie, TEpwProjectData>();
}
