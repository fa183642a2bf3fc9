// VdVeltaWizData.h
#pragma once

#include "core/VdTypes.h"
#include "model/VdVeltaWizDataClasses.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class IReader;
class IWriter;

// The answers an energy company's dwelling wizard gathered for an existing dwelling. Nothing here fills
// or reads them; they are kept so that a project file that holds them writes them back unchanged.
class TVeltaWizData final {
public:
    TVeltaWizData() = default;

    void WriteToStream(IWriter &writer) const;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie);

    bool GroeneStroom = false;
    double RegenWatOppVegetatie = 0, BreedteWon = 0, RegenWatOppBitumen = 0, RegenWatOppDakpannen = 0,
           BreedteAanb = 0, Goothoogte = 0, DiepteWon = 0, AgWiz = 0, DiepteAanb = 0, GoothoogteAchter = 0;
    int32_t TypeDak = 0, Dakkapel = 0, Nokrichting = 0, OrieVoorgevel = 0, Verwarming = 0,
            Verstedelijking = 0, Aanbouw = 0, BgVloer = 0, AantBouwlgn = 0, Regenwater = 0, TypeWoning = 0,
            Helling = 0, OrieAanb = 0, Sanitair = 0, VentilatieSysteem = 0, TapwaterSysteem = 0,
            Provincie = 0;
    QString Wijknaam, PostCode, Plaats, EPAadviseur, AdviseursNr, Complexnaam, ProjNaam, Adres, HuisNr,
        BlokNr, Opdrachtgever;
    double Datum = 0; // days since 30 December 1899
    QStringList Omschrijving;
    QString VBGebouw_Descr;
    int32_t VBGebouw_ID = 0;
    uint8_t VBGebouw_Origin = 0; // a TProductOrigin, kept in one byte
    TDichtDataArray DichtDakGrdArray, DichtVloerGrdArray, DichtGevelGrdArray;
    TGlasDataArray GlasGevelGrdArray, GlasDakvlakGrdArray, GlasDakkapelGrdArray;
    double Fag = 0.9; // never stored
};
