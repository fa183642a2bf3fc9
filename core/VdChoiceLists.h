// VdChoiceLists.h
#pragma once

#include "core/VdStringList.h"
#include "core/VdTypes.h"

#include <QString>

#include <vector>

// The input choices of the forms: string lists built once before the program starts and never changed,
// each in the order of its items. An item's object is the integer code the model stores for that choice
// (Code), or an instance the list owns: a TCFactor (the energy-supply lists), a TApparatuur (the appliance
// lists) or the province's TMobData (ProvincieList). A form fills its combo box from a list and maps the
// chosen item back through its object.
//
// The lists are built during static initialisation of this unit; read them from code that runs after
// main has started, not from other units' static initialisers.

// The program's version texts: a blank and the product version, and the legal copyright text, from the
// program's own version information.
extern const QString ProductVersionText;
extern const QString LegalCopyrightText;
// Two registry texts kept with the version texts; nothing reads them.
extern const QString ArdekoRegistryKey;
extern const QString CatalogLocationRegistryValue;

extern const TStringList VervoerswijzeList;
extern const TStringList ModuleList;
extern const TStringList ModuleZonderMobList;
extern const TStringList MilieuEffectGroepList;
extern const TStringList NeeJaKleinList;
extern const TStringList VoorbeeldgebouwenList;
extern const TStringList NieuwGebouwTypeList;
extern const TStringList ProjectFaseList;
extern const TStringList StatusBerekeningList;
extern const TStringList StedelijkheidList;
extern const TStringList StedelijkheidVanaf1List;
extern const TStringList StedelijkheidZonder1List;
extern const TStringList StedelijkheidVanaf2List;
extern const TStringList StedelijkheidMatigWeinigList;
extern const TStringList ProvincieList;
extern const TStringList GeenVolledigList;
extern const TStringList BedieningList;
extern const TStringList AanwezigNietList;
extern const TStringList VerwarmdList;
extern const TStringList KierdichtingList;
extern const TStringList WoningTypeEPAList;
extern const TStringList DakTypeList;
extern const TStringList BsTypeList;
extern const TStringList NeeJaList;
extern const TStringList BouwlagenList;
extern const TStringList BreedteList;
extern const TStringList BeglazingList;
extern const TStringList SchilList;
extern const TStringList BuitendeurList;
extern const TStringList OppervlakteBKlasseList;
extern const TStringList DagenList;
extern const TStringList EPCEisList;
extern const TStringList GebouwFunctieUList;
extern const TStringList GebouwFunctieU3List;
extern const TStringList GebouwFunctieWList;
extern const TStringList WoningPositieList;
extern const TStringList DakVormList;
extern const TStringList NokRichtingList;
extern const TStringList DakdeelLinksRechtsList;
extern const TStringList DakdeelVoorAchterList;
extern const TStringList OppervlakteKlasseList;
extern const TStringList KantoorApparatuurKlasseList;
extern const TStringList ZwaarLichtGeenList;
extern const TStringList ZwaarLichtList;
extern const TStringList OpenGeslotenList;
extern const TStringList EenheidList;
extern const TStringList EenheidInvoerList;
extern const TStringList WaardeHerkomstList;
extern const TStringList BouwfysicaGrootheidList;
extern const TStringList RekenMethodeList;
extern const TStringList RekenMethodeWNList;
extern const TStringList RekenMethodeWOList;
extern const TStringList RekenMethodeUNList;
extern const TStringList RekenMethodeUOList;
extern const TStringList ApparatuurKantoorList;
extern const TStringList ApparatuurWinkelList;
extern const TStringList ApparatuurZorgList;
extern const TStringList ApparatuurOnderwijsList;
extern const TStringList TapwaterOpwekkingUList;
extern const TStringList TapwaterOpwekkingList;
extern const TStringList TapwaterToestelList;
extern const TStringList TapwaterToestelEPAList;
extern const TStringList TappuntAfstandList;
extern const TStringList TappuntAantalList;
extern const TStringList ZonneboilerFunctieList;
extern const TStringList ZonneboilerTypeList;
extern const TStringList HellingList;
extern const TStringList HellingFijnList;
extern const TStringList OrientatieList;
extern const TStringList OrientatieWaterGrondList;
extern const TStringList OrientatieNvtList;
extern const TStringList OrientatieAORList;
extern const TStringList OrientatieKortList;
extern const TStringList GevelList;
extern const TStringList VentilatieSysteemList;
extern const TStringList VentilatieSysteemVraagList;
extern const TStringList VentilatieVoorzieningList;
extern const TStringList TerugregelingList;
extern const TStringList GeenList;
extern const TStringList StroomSoortList;
extern const TStringList AfgifteSysteemList;
extern const TStringList VerwarmingOpwekkingUList;
extern const TStringList VerwarmingOpwekkingWList;
extern const TStringList VerwarmingOpwekkingEPAList;
extern const TStringList WarmteterugwinningWList;
extern const TStringList WarmteterugwinningUList;
extern const TStringList TempBovenList;
extern const TStringList TempOnderList;
extern const TStringList TempDrieKlassenList;
extern const TStringList TempTweeKlassenList;
extern const TStringList KoelMediumList;
extern const TStringList KoelOpwekkingUList;
extern const TStringList KoelOpwekkingList;
extern const TStringList KoelAfgifteList;
extern const TStringList PercentageList;
extern const TStringList NokOrientatieList;
extern const TStringList GevelTabelKoppenList;
extern const TStringList BouwTypeList;
extern const TStringList WaterbesparingList;
extern const TStringList RegenwaterToiletList;
extern const TStringList RegenwaterGebruikList;
extern const TStringList VentilatieKoelingList;
extern const TStringList VentilatieWTWList;
extern const TStringList VentilatieSysteem2List;
extern const TStringList VerwarmingOpwekkingEPA2List;
extern const TStringList TapwaterToestelKortList;
extern const TStringList InstallatieConceptWList;
extern const TStringList InstallatieConceptUList;
extern const TStringList KoelConceptList;
extern const TStringList VerlichtingVermogenList;
extern const TStringList GebiedTypeKortList;
extern const TStringList PVCelTypeList;
extern const TStringList PVOmvormerList;
extern const TStringList VerlichtingSchakelingList;
extern const TStringList KeukenTypeList;
extern const TStringList KraanTypeList;
extern const TStringList ToiletTypeList;
extern const TStringList DouchekopList;
extern const TStringList AfwezigAanwezigList;
extern const TStringList SanitairKlasseList1;
extern const TStringList SanitairKlasseList2;
extern const TStringList SanitairKlasseList3;
extern const TStringList ZuinigStandaardList;
extern const TStringList Zone30List;
extern const TStringList FietsSituatieList;
extern const TStringList Afstand100m300mList;
extern const TStringList Afstand300mList;
extern const TStringList Afstand1kmUList;
extern const TStringList Afstand1km5kmList;
extern const TStringList Afstand1km2kmList;
extern const TStringList Afstand5km10kmList;
extern const TStringList Afstand1kmWijkList;
extern const TStringList Percentage10_20List;
extern const TStringList GebiedTypeList;
extern const TStringList GemAanwezigAfwezigList;
extern const TStringList ParkeerplaatsenList;
extern const TStringList AutoNoodzakelijkList;
extern const TStringList OVFrequentieList;
extern const TStringList MogelijkList;
extern const TStringList ReistijdOVAutoList;
extern const TStringList ElektriciteitOpwekkingList;
extern const TStringList GasOpwekkingList;
extern const TStringList WarmteOpwekkingList;
extern const TStringList MaatregelList;
extern const TStringList VentilatorRegelingList;
extern const TStringList TerugregelingPercList;
extern const TStringList ArmatuurList;
extern const TStringList GebruiksIntensiteitList;
extern const TStringList CorrectieTekenList;

// The EPC requirement of a building function: the number of the EPCEisList item whose code is the
// function's ordinal, read with "." as decimal separator. A function the list does not hold raises
// EStringListError.
double EPCEisForFunctie(TGebouwFunctie functie);

// Every choice list with its name, in the order they are filled.
struct TChoiceListEntry {
    const char *Name;
    const TStringList *List;
};
const std::vector<TChoiceListEntry> &AllChoiceLists();
