// EpuDefaultTree.h
#pragma once

// The text form of a new utility-engine root, as the user gets it from "new project": every default of the
// tree stands in it, with the names and order of the children, the reference numbers 1 to 8 (the functions
// of the requirement table carry their function numbers) and the requirement table of 2009.
inline constexpr char kEpuDefaultTree[] = R"(object TEpuProjectData
  Version = 256
  Reference = Reference
  Dataversie = 'V1.8'
  Progversie = 'V2.1'
  ProjectGegevens = ProjectGegevens
  Klimatiseringssystemen = Klimatiseringssystemen
  AORs = AORs
  Woongebouw = Woongebouw
  InfiltratieGebouw = InfiltratieGebouw
  CapaciteitGebouw = CapaciteitGebouw
  Verwarmingssystemen = Verwarmingssystemen
  Koeling = Koeling
  Warmtapwatersysteem = Warmtapwatersysteem
  Ventilatoren = Ventilatoren
  Bevochtigingssystemen = Bevochtigingssystemen
  Pompen = Pompen
  CollectorenTapwater = CollectorenTapwater
  CollectorenVerwarming = CollectorenVerwarming
  PvCellen = PvCellen
  Resultaten = Resultaten
  CO2emissie = CO2emissie
  SchaduwBepaling = sbEpuNEN1068
  VerlichtingBepaling = vlbEpuForfaitair
  KoudebrugMethode = kmKoudebrugForfaitair
  BerekeningInfil = biLuchtvolumestroom
  object Reference: TReferenceData
    Version = 256
    Reference = 0
    LastReference = 8
  end
  object ProjectGegevens: TEpuProjectGegevensData
    Version = 256
    Reference = 0
    ProjectOmschrijving = '<Nieuw project>'
    SamenvattingsInfo = SamenvattingsInfo
    KeuzeEisentabel = 1
    Eisentabel = Eisentabel
    object SamenvattingsInfo: TEpuSamenvattingsInfo
      Version = 256
      Reference = 0
    end
    object Eisentabel: TEpuEisentabellenData
      Version = 256
      Reference = 0
      object TEpuEisData
        Version = 256
        Reference = 1
        Omschrijving = 'EPC-eisen Bouwbesluit 1 januari 2009'
        Datum = '1 januari 2009'
        EpcEisWoon = 0.8
        CEpcWoon = 1.12
        Yverlies = 1.2
        Cvent = 135.0
        Yvent = 1.25
        Ckoel = 4.0
        Ykoel = 3.0
        Cgtoel = 330.0
        Cverlies = 65.0
        Functies = Functies
        object Functies: TEpuEisenFunctiesData
          Version = 256
          Reference = 0
          object TEpuEisFunctieData
            Version = 256
            Reference = 1
            Nummer = 1
            Omschrijving = 'Kantoorfunctie'
            EpcEis = 1.1
            Epc = 0.96
            B1 = 1.3
            B2 = 1.3
            B3 = 1.3
            B4 = 1.3
            UvMin = 1.3
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 2
            Nummer = 2
            Omschrijving = 'Onderwijsfunctie'
            EpcEis = 1.3
            Epc = 1.19
            B1 = 15.0
            B2 = 6.0
            B3 = 2.4
            UvMin = 3.5
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 3
            Nummer = 3
            Omschrijving = 'Sportfunctie, matig verwarmd'
            EpcEis = 1.8
            Epc = 0.99
            B1 = 8.0
            B2 = 3.2
            B3 = 1.3
            B4 = 0.5
            B5 = 0.5
            UvMin = 0.5
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 4
            Nummer = 4
            Omschrijving = 'Sportfunctie, overige'
            EpcEis = 1.8
            Epc = 0.99
            B1 = 4.8
            B2 = 1.9
            B3 = 0.8
            B4 = 0.5
            B5 = 0.5
            UvMin = 0.5
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 5
            Nummer = 5
            Omschrijving = 'Bijeenkomstfunctie, met alcohol'
            EpcEis = 2.0
            Epc = 1.17
            B1 = 4.8
            B2 = 4.8
            B3 = 4.8
            UvMin = 2.4
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 6
            Nummer = 6
            Omschrijving = 'Bijeenkomstfunctie, overige'
            EpcEis = 2.0
            Epc = 1.17
            B1 = 4.8
            B2 = 1.9
            B3 = 0.8
            UvMin = 0.95
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 7
            Nummer = 7
            Omschrijving = 'Winkelfunctie'
            EpcEis = 2.6
            Epc = 1.1
            B1 = 4.8
            B2 = 1.9
            B3 = 0.8
            B4 = 0.5
            B5 = 0.5
            UvMin = 0.5
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 8
            Nummer = 8
            Omschrijving = 'Logiesgebouw'
            EpcEis = 1.8
            Epc = 1.0
            B1 = 15.0
            B2 = 6.0
            B3 = 2.4
            B4 = 1.0
            UvMin = 1.0
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 9
            Nummer = 9
            Omschrijving = 'Celfunctie en cellengebouw'
            EpcEis = 1.8
            Epc = 1.06
            B1 = 8.0
            B2 = 3.2
            B3 = 1.3
            B4 = 0.5
            UvMin = 1.0
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 10
            Nummer = 10
            Omschrijving = 'Gezondheidszorg, niet klinisch'
            EpcEis = 1.0
            Epc = 1.11
            B1 = 4.8
            B2 = 1.9
            B3 = 1.3
            B4 = 1.3
            UvMin = 1.3
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 11
            Nummer = 11
            Omschrijving = 'Gezondheidszorg, klinisch'
            EpcEis = 2.6
            Epc = 0.87
            B1 = 15.0
            B2 = 6.0
            B3 = 2.4
            B4 = 1.3
            UvMin = 2.4
          end
          object TEpuEisFunctieData
            Version = 256
            Reference = 12
            Nummer = 12
            Omschrijving = 'Gemeenschappelijke ruimte'
          end
        end
      end
    end
  end
  object Klimatiseringssystemen: TEpuKlimatiseringssystemenData
    Version = 256
    Reference = 0
    object TEpuKlimatiseringssysteemData
      Version = 256
      Reference = 7
      Code = 'A'
      Omschrijving = 'Klimatiseringssysteem A'
      KoelingAanwezig = False
      KeuzeLuchttoevoer = 0
      KeuzeLuchtafvoer = 0
      KeuzeWarmtetransport = 0
      KeuzeKoudetransport = 0
      IndividueleRegeling = False
      Functies = Functies
      Sectoren = Sectoren
      object Functies: TEpuGebouwfunctiesData
        Version = 256
        Reference = 0
        object TEpuGebouwfunctieData
          Version = 256
          Reference = 6
          Code = '1'
          Gebouwfunctie = 1
          Bezettingsgraad = 3
          RefSector = 5
          AangewezenFuncties = AangewezenFuncties
          object AangewezenFuncties: TEpuAangewezenfunctiesData
            Version = 256
            Reference = 0
          end
        end
      end
      object Sectoren: TEpuEnergiesectorenData
        Version = 256
        Reference = 0
        object TEpuEnergiesectorData
          Version = 256
          Reference = 5
          Code = '1'
          ScheidingsConstructies = ScheidingsConstructies
          RefVerwarming = 0
          RefKoeling = 0
          RefBevochtiging = 0
          TappuntWarmwater = True
          Infiltratie = Infiltratie
          Capaciteit = Capaciteit
          Ventilatie = Ventilatie
          Verlichting = Verlichting
          object ScheidingsConstructies: TEpuScheidingsconstructiesData
            Version = 256
            Reference = 0
            object TEpuScheidingsConstructieData
              Version = 256
              Reference = 2
              Omschrijving = 'Gevel 1'
              Orientatie = -1
              OrientatieExtra = 1
              KoudebruggenLD = KoudebruggenLD
              KoudebruggenLS = KoudebruggenLS
              DichteDelen = DichteDelen
              TranspDelen = TranspDelen
              object DichteDelen: TEpuDichteDelen
                Version = 256
                Reference = 0
              end
              object TranspDelen: TEpuTranspDelen
                Version = 256
                Reference = 0
              end
              object KoudebruggenLD: TEpuKoudebruggenLD
                Version = 256
                Reference = 0
              end
              object KoudebruggenLS: TEpuKoudebruggenLS
                Version = 256
                Reference = 0
              end
            end
            object TEpuScheidingsConstructieData
              Version = 256
              Reference = 3
              Omschrijving = 'Dak 1'
              Orientatie = 0
              OrientatieExtra = 0
              KoudebruggenLD = KoudebruggenLD
              KoudebruggenLS = KoudebruggenLS
              DichteDelen = DichteDelen
              TranspDelen = TranspDelen
              object DichteDelen: TEpuDichteDelen
                Version = 256
                Reference = 0
              end
              object TranspDelen: TEpuTranspDelen
                Version = 256
                Reference = 0
              end
              object KoudebruggenLD: TEpuKoudebruggenLD
                Version = 256
                Reference = 0
              end
              object KoudebruggenLS: TEpuKoudebruggenLS
                Version = 256
                Reference = 0
              end
            end
            object TEpuScheidingsConstructieData
              Version = 256
              Reference = 4
              Omschrijving = 'Vloer 1'
              Orientatie = -12
              OrientatieExtra = 0
              KoudebruggenLD = KoudebruggenLD
              KoudebruggenLS = KoudebruggenLS
              DichteDelen = DichteDelen
              TranspDelen = TranspDelen
              object DichteDelen: TEpuDichteDelen
                Version = 256
                Reference = 0
              end
              object TranspDelen: TEpuTranspDelen
                Version = 256
                Reference = 0
              end
              object KoudebruggenLD: TEpuKoudebruggenLD
                Version = 256
                Reference = 0
              end
              object KoudebruggenLS: TEpuKoudebruggenLS
                Version = 256
                Reference = 0
              end
            end
          end
          object Infiltratie: TEpuInfiltratieSectorData
            Version = 256
            Reference = 0
            Gebouwhoogte = 0
            Naadlengte = 0
            Lengteklasse = 0
            Kierklasse = 0
            DeurenMetTochtsluis = 0
            DeurenZonderTochtsluis = 0
          end
          object Capaciteit: TEpuCapaciteitSectorData
            Version = 256
            Reference = 0
            Vloer = 0
            Plafond = 0
            Materialen = Materialen
            object Materialen: TEpuCapaciteitMaterialenData
              Version = 256
              Reference = 0
            end
          end
          object Ventilatie: TEpuVentilatieData
            Version = 256
            Reference = 0
            Buitenlucht = 0
            KeuzeWtw = 0
            KoudeLaden = False
            KeuzeUvNKoel = 0
          end
          object Verlichting: TEpuVerlichtingsData
            Version = 256
            Reference = 0
            RegelingForfaitair = 0
            RegelingVerlichting = 3
            ArmatuurAfzuiging = False
            AanwezigheidsDetectie = False
            Verlichtingssectoren = Verlichtingssectoren
            object Verlichtingssectoren: TEpuVerlichtingsSectorenData
              Version = 256
              Reference = 0
            end
          end
        end
      end
    end
  end
  object AORs: TEpuAorsData
    Version = 256
    Reference = 0
  end
  object Woongebouw: TEpuWoongebouwData
    Version = 256
    Reference = 0
    EpwProject = False
  end
  object InfiltratieGebouw: TEpuInfiltratieGebouwData
    Version = 256
    Reference = 0
    Gebouwhoogte = 0
    Naadlengte = 0
    Lengteklasse = 0
    Kierklasse = 0
    DeurenMetTochtsluis = 0
    DeurenZonderTochtsluis = 0
    Methode = ibGebouw
  end
  object CapaciteitGebouw: TEpuCapaciteitGebouwData
    Version = 256
    Reference = 0
    Vloer = 0
    Plafond = 0
    Materialen = Materialen
    Niveau = cbGebouw
    Methode = cbEpuForfaitair
    object Materialen: TEpuCapaciteitMaterialenData
      Version = 256
      Reference = 0
    end
  end
  object Verwarmingssystemen: TEpuVerwarmingsSystemenData
    Version = 256
    Reference = 0
    object TEpuVerwarmingsSysteemData
      Version = 256
      Reference = 8
      LeveringOpAfstand = False
      Omschrijving = 'Verwarmingssysteem 1'
      Preferent = Preferent
      NietPreferent = NietPreferent
      AantalWaakvlammen = 0
      MeerdereToestellen = False
      MethodeNdistr = mnvForfaitair
      object Preferent: TEpuVerwarmingsToestelData
        Version = 256
        Reference = 0
        Toestel = 1
        WarmtepompType = 0
        WarmtepompTemp = 0
        WarmtepompBron = 0
        WkType = 0
        WkLeidingen = 0
        WkVermogen = 0
        DerdenType = 0
        HrKetelType = 0
        HrKetelTemp = 0
        BronCO2 = 0
      end
      object NietPreferent: TEpuVerwarmingsToestelData
        Version = 256
        Reference = 0
        Toestel = 0
        WarmtepompType = 0
        WarmtepompTemp = 0
        WarmtepompBron = 0
        WkType = 0
        WkLeidingen = 0
        WkVermogen = 0
        DerdenType = 0
        HrKetelType = 0
        HrKetelTemp = 0
        BronCO2 = 0
      end
    end
  end
  object Koeling: TEpuKoelingData
    Version = 256
    Reference = 0
    MachinesCompressie = MachinesCompressie
    MachinesAbsorptie = MachinesAbsorptie
    MachinesOpslag = MachinesOpslag
    MachinesWarmtepomp = MachinesWarmtepomp
    Koelmachines = Koelmachines
    object MachinesCompressie: TEpuMachinesCompressieData
      Version = 256
      Reference = 0
    end
    object MachinesAbsorptie: TEpuMachinesAbsorptieData
      Version = 256
      Reference = 0
    end
    object MachinesOpslag: TEpuMachinesOpslagData
      Version = 256
      Reference = 0
    end
    object MachinesWarmtepomp: TEpuMachinesWarmtepompData
      Version = 256
      Reference = 0
    end
    object Koelmachines: TEpuKoelsystemenData
      Version = 256
      Reference = 0
    end
  end
  object Warmtapwatersysteem: TEpuWarmtapwatersysteemData
    Version = 256
    Reference = 0
    OpwekkingsToestel = 0
    DetailleringToestel = 0
    SysteemDistributie = 0
    Afleverset = False
    BronCO2Opwekking = 0
    BronCO2Detaillering = 0
  end
  object Ventilatoren: TEpuVentilatorenData
    Version = 256
    Reference = 0
    VentilatorBepaling = vbEpuForfaitair
  end
  object Bevochtigingssystemen: TEpuBevochtigingsSystemenData
    Version = 256
    Reference = 0
  end
  object Pompen: TEpuPompenData
    Version = 256
    Reference = 0
    PompenWarmAanwezig = False
    WarmAutomatisch = False
    PompenKoelAanwezig = False
    KoelAutomatisch = False
  end
  object CollectorenTapwater: TEpuCollectorenTapwaterData
    Version = 256
    Reference = 0
  end
  object CollectorenVerwarming: TEpuCollectorenVerwarmingData
    Version = 256
    Reference = 0
  end
  object PvCellen: TEpuPvCellenData
    Version = 256
    Reference = 0
    PvCellenBepaling = pbEpuNEN2916
  end
  object Resultaten: TEpuResultatenData
    Version = 256
    Reference = 0
  end
  object CO2emissie: TEpuCO2emissie
    Version = 256
    Reference = 0
    BronExtLevering = 0
  end
end
)";
