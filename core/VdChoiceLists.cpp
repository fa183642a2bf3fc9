// VdChoiceLists.cpp
#include "core/VdChoiceLists.h"

#include "core/VdVersionInfo.h"
#include "core/VdMobData.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// Passes no code with the texts, so these lists are meant for use by position or text; a list
// looked up by code is built with one of the helpers below.
TStringList Texts(std::initializer_list<QString> texts)
{
    TStringList list;
    for (const QString &text : texts)
        list.Add(text);
    return list;
}

// Each item carries its position as its code.
TStringList Positions(std::initializer_list<QString> texts)
{
    TStringList list;
    // Count() is taken before the item goes in, so the first text gets code 0, the second 1 and so
    // on. Inserting or moving a text in such a list therefore changes the codes of the items after
    // it, and with them the meaning of codes kept elsewhere.
    for (const QString &text : texts)
        list.AddObject(text, list.Count());
    return list;
}

// Takes the codes as given, so the order on screen is free of them: items can be moved without
// changing what a code means. Position and code must not be exchanged for lists made this way.
TStringList Coded(std::initializer_list<std::pair<QString, int>> items)
{
    TStringList list;
    for (const auto &[text, code] : items)
        list.AddObject(text, code);
    return list;
}

// Items of a list made before, by position, with their codes: a list that offers part of another's choices.
TStringList Pick(const TStringList &source, std::initializer_list<int> positions)
{
    // The numbers are positions in the source, not its codes, and each must exist there. Picking 1
    // and 2 from a list with codes 1, 4, 5 gives a list with codes 4 and 5 at positions 0 and 1.
    // The source must already be built, so at namespace scope it has to be defined higher up in
    // this unit.
    TStringList list;
    for (const int position : positions)
        list.AddObject(source.Strings(position), source.Code(position));
    return list;
}

// Every item of a list made before, with its code, and then more.
TStringList Extended(const TStringList &source, std::initializer_list<std::pair<QString, int>> more)
{
    // The result is a copy, so the source stays as it is. The added codes are not compared with
    // the copied ones; the caller has to choose codes that the source does not use. As with Pick,
    // the source must be defined higher up.
    TStringList list;
    for (int i = 0; i < source.Count(); ++i)
        list.AddObject(source.Strings(i), source.Code(i));
    for (const auto &[text, code] : more)
        list.AddObject(text, code);
    return list;
}

// Numbers written with "." as decimal separator whatever the locale, in the platform's shortest form
// ("1.1", "1", "2.6").
TStringList NumberTexts(std::initializer_list<std::pair<double, int>> items)
{
    // Fifteen significant digits hide the rounding of binary fractions: 1.1 gives "1.1", where
    // seventeen digits would give "1.1000000000000001". Two items may have the same text with
    // different codes.
    TStringList list;
    for (const auto &[number, code] : items)
        list.AddObject(QString::number(number, 'g', 15), code);
    return list;
}

// The item carries an object instead of a plain code, and the list receives its ownership. The
// text is stored twice, as the item's text and in the object, so both come from the one argument.
void AddCFactor(TStringList &list, const QString &text, int id, int factor)
{
    list.AddObject(text, std::make_unique<TCFactor>(id, text, factor));
}

// Note the order of the constructor's arguments: text before id here, id before text for TCFactor.
// The last argument is 0 for all items made through this helper.
void AddApparatuur(TStringList &list, const QString &text, int id, int qiAppWerkTijd, double fGelijk)
{
    list.AddObject(text, std::make_unique<TApparatuur>(text, id, qiAppWerkTijd, fGelijk, 0));
}

// The existing-utility method is named after the method it follows; the program does not name its
// publisher.
const QString kEpaUMethodText = QStringLiteral("Verdamo+ methodiek gebaseerd op EPA-U");

// Made at the first call and kept, so the constants below that need it find it ready during
// start-up, and the version information is set up once for all of them.
const TVersionInfo &OwnVersionInfo()
{
    static const TVersionInfo info;
    return info;
}

} // namespace

// Starts with a space. CatalogLocationRegistryValue trims it off again, so a prefix other than
// white space would end up in that registry name.
const QString ProductVersionText = QLatin1Char(' ') + OwnVersionInfo().Item(TVersionInfo::viProductVersion);
const QString LegalCopyrightText = OwnVersionInfo().Item(TVersionInfo::viLegalCopyright);
// Each doubled backslash is a single one in the key. The text names no root key and has no
// backslash at either end, so code that adds a subkey has to supply the separator.
const QString ArdekoRegistryKey = QStringLiteral("Software\\Ardeko\\") + QStringLiteral("Ardeko stofwijzer");
// Depends on the program's version: with version text "1.2" it is "1.2\Catalog location", so a
// program with another version text looks under another name. It must stay below
// ProductVersionText, which has to be built first.
const QString CatalogLocationRegistryValue =
    ProductVersionText.trimmed() + QStringLiteral("\\Catalog location");

// Positions run from 0 for "Auto" to 3 for "Lopen"; no codes are stored, so the order is what
// identifies a choice.
const TStringList VervoerswijzeList =
    Texts({QStringLiteral("Auto"), QStringLiteral("O.V."), QStringLiteral("Fiets"), QStringLiteral("Lopen")});
// "totaal" closes the list at position 4, after the four modules at 0 to 3.
const TStringList ModuleList =
    Texts({QStringLiteral("materialen"), QStringLiteral("energie"), QStringLiteral("water"),
           QStringLiteral("mobiliteit"), QStringLiteral("totaal")});
// Without "mobiliteit" the total moves from position 4 to 3. A position in ModuleList therefore
// cannot be used here without conversion, though the first three agree.
const TStringList ModuleZonderMobList = Texts({QStringLiteral("materialen"), QStringLiteral("energie"),
                                               QStringLiteral("water"), QStringLiteral("totaal")});
// Four headings, known by position only. The last one ends in an abbreviation for "as a result
// of", so it reads as the start of a phrase.
const TStringList MilieuEffectGroepList =
    Texts({QStringLiteral("Emissies"), QStringLiteral("Uitputting"), QStringLiteral("Landgebruik"),
           QStringLiteral("Hinder t.g.v.")});
// The codes agree with NeeJaList, 0 for no and 1 for yes, but the texts are in lower case; an
// exact text from one list does not match the other.
const TStringList NeeJaKleinList =
    Positions({QStringLiteral("nee"), QStringLiteral("ja")}); // read by nothing outside this unit
// Code 0 takes in both kinds of example building; 1 and 2 narrow the choice to the standard ones
// and the users' own.
const TStringList VoorbeeldgebouwenList =
    Positions({QStringLiteral("alle voorbeeldgebouwen"), QStringLiteral("standaard voorbeeldgebouwen"),
               QStringLiteral("gebruikers voorbeeldgebouwen")}); // read by nothing outside this unit
// Position 0 is the dwelling and 1 the utility building; both are new buildings.
const TStringList NieuwGebouwTypeList =
    Texts({QStringLiteral("Woning / Nieuw"), QStringLiteral("Utiliteit / Nieuw")});
// The codes rise with the progress of the project, from 0 for "SO" to 4 for "Uitvoering", so a
// phase added in between would renumber the later ones.
const TStringList ProjectFaseList =
    Positions({QStringLiteral("SO"), QStringLiteral("VO"), QStringLiteral("DO"), QStringLiteral("Bestek"),
               QStringLiteral("Uitvoering")});
// Code 0 is the indicative calculation and 1 the definitive one.
const TStringList StatusBerekeningList =
    Positions({QStringLiteral("Indicatief"), QStringLiteral("Definitief")});
// Codes run from 0, the most urban, to 4, the least. The shortened lists below pick from this one
// by position, so a grade inserted or moved here changes what they offer.
const TStringList StedelijkheidList =
    Positions({QStringLiteral("sterk stedelijk [> 2500 adressen per km²]"),
               QStringLiteral("stedelijk [1500-2500 adressen per km²]"),
               QStringLiteral("matig stedelijk [1000-1500 adressen per km²]"),
               QStringLiteral("weinig stedelijk  [500-1000 adressen per km²]"),
               QStringLiteral("niet stedelijk [< 500 adressen per km²]")});
// The grades a province has, each with its code in the full list.
const TStringList StedelijkheidVanaf1List =
    Pick(StedelijkheidList, {1, 2, 3, 4}); // read by nothing outside this unit
// Leaves out "stedelijk", so position and code part after the first item: the choice at position 1
// has code 2.
const TStringList StedelijkheidZonder1List =
    Pick(StedelijkheidList, {0, 2, 3, 4}); // read by nothing outside this unit
// Starts at the third grade: position 0 has code 2, and position plus 2 gives the code.
const TStringList StedelijkheidVanaf2List =
    Pick(StedelijkheidList, {2, 3, 4}); // read by nothing outside this unit
// Just the codes 2 and 3, at positions 0 and 1.
const TStringList StedelijkheidMatigWeinigList =
    Pick(StedelijkheidList, {2, 3}); // read by nothing outside this unit
// Each province carries an object that points to the list of grades it offers. The lists are
// pointed to, not copied, and are defined above, so at program end they are destroyed after this
// list.
const TStringList ProvincieList = [] {
    TStringList list;
    // Offers the grades from code 2 on, without the two most urban ones.
    list.AddObject(QStringLiteral("Drenthe"), std::make_unique<TMobData>(&StedelijkheidVanaf2List, ptDr));
    // The narrowest choice of all provinces: only the grades with codes 2 and 3.
    list.AddObject(QStringLiteral("Flevoland"),
                   std::make_unique<TMobData>(&StedelijkheidMatigWeinigList, ptFl));
    list.AddObject(QStringLiteral("Friesland"), std::make_unique<TMobData>(&StedelijkheidVanaf1List, ptFr));
    list.AddObject(QStringLiteral("Gelderland "), std::make_unique<TMobData>(&StedelijkheidVanaf1List, ptGe));
    // Offers the most urban grade but not the one after it, so the grades with codes 0, 2, 3 and 4
    // remain.
    list.AddObject(QStringLiteral("Groningen"), std::make_unique<TMobData>(&StedelijkheidZonder1List, ptGr));
    list.AddObject(QStringLiteral("Limburg"), std::make_unique<TMobData>(&StedelijkheidVanaf1List, ptLi));
    list.AddObject(QStringLiteral("Noord-Brabant"),
                   std::make_unique<TMobData>(&StedelijkheidVanaf1List, ptNB));
    // All five grades apply; Utrecht and Zuid-Holland point to the same full list.
    list.AddObject(QStringLiteral("Noord-Holland"), std::make_unique<TMobData>(&StedelijkheidList, ptNH));
    list.AddObject(QStringLiteral("Overijssel"), std::make_unique<TMobData>(&StedelijkheidVanaf1List, ptOv));
    list.AddObject(QStringLiteral("Utrecht"), std::make_unique<TMobData>(&StedelijkheidList, ptUt));
    list.AddObject(QStringLiteral("Zuid-Holland"), std::make_unique<TMobData>(&StedelijkheidList, ptZH));
    // Stands after Zuid-Holland, at position 11, so the list is not in strict alphabetical order
    // and cannot be searched as if it were.
    list.AddObject(QStringLiteral("Zeeland"), std::make_unique<TMobData>(&StedelijkheidVanaf1List, ptZe));
    return list;
}();
// Code 0 is none and 1 is full; there is no item for a partial state.
const TStringList GeenVolledigList = Positions({QStringLiteral("geen"), QStringLiteral("volledig")});
// The codes rise from no operation (0) through manual (1) to automatic (2).
const TStringList BedieningList =
    Positions({QStringLiteral("geen"), QStringLiteral("handbediend"), QStringLiteral("automatisch")});
// Here 0 means present and 1 absent, the reverse of AfwezigAanwezigList. A code from one list read
// with the other says the opposite.
const TStringList AanwezigNietList = Positions({QStringLiteral("aanwezig"), QStringLiteral("niet aanwezig")});
// Code 0 is heated; 1 covers both moderately heated and unheated.
const TStringList VerwarmdList = Positions(
    {QStringLiteral("verwarmd"), QStringLiteral("matig/niet verwarmd")}); // read by nothing outside this unit
// Code 0 means that there is draught sealing and 1 that there is none, so the code cannot be read
// as a yes/no value in the sense of NeeJaList.
const TStringList KierdichtingList =
    Positions({QStringLiteral("kierdichting"), QStringLiteral("geen kierdichting")});
// The codes fall while the positions rise: 6 at position 0 down to 2 at position 4, so position
// and code add up to 6. Codes 0 and 1 belong to no item.
const TStringList WoningTypeEPAList = Coded({{QStringLiteral("vrijstaand"), 6},
                                             {QStringLiteral("hoekwoning"), 5},
                                             {QStringLiteral("tussenwoning"), 4},
                                             {QStringLiteral("galerij/hoogbouw"), 3},
                                             {QStringLiteral("portiek/etage"), 2}});
// Codes 0, 1 and 2 for none, flat and sloping. DakVormList has the same first two codes but
// divides the sloping roof over 2, 3 and 4.
const TStringList DakTypeList =
    Positions({QStringLiteral("geen dak"), QStringLiteral("plat dak"), QStringLiteral("hellend dak")});
// Code 0 is none; 1 is the conservatory and 2 the balcony enclosure, and the two cannot be chosen
// together.
const TStringList BsTypeList =
    Positions({QStringLiteral("geen"), QStringLiteral("serre"), QStringLiteral("balkonafdichting")});
// Nee is 0 and Ja is 1, so the code can serve directly as a truth value; swapping the texts would
// turn every such use round.
const TStringList NeeJaList = Positions({QStringLiteral("Nee"), QStringLiteral("Ja")});
// The code is the number of storeys itself, one more than the position: the item at position 0 has
// code 1.
const TStringList BouwlagenList = Coded({{QStringLiteral("1 laag"), 1}, {QStringLiteral("2 laags"), 2}});
// Code 0 is the full width and 1 the half width, so the larger size has the lower code.
const TStringList BreedteList = Positions({QStringLiteral("hele breedte"), QStringLiteral("halve breedte")});
// The code is one less than the number of panes: 0 for single and 1 for double glazing.
const TStringList BeglazingList = Positions({QStringLiteral("enkel glas"), QStringLiteral("dubbel glas")});
// The codes rise with the openness of the shell, from 0 for closed to 2 for very open.
const TStringList SchilList = Positions(
    {QStringLiteral("gesloten schil"), QStringLiteral("open schil"), QStringLiteral("zeer open schil")});
// The combinations have codes of their own and are not sums of the single provisions: air curtain
// is 2 and draught lobby 3, but both together are 4, and 5 adds the automatic door.
const TStringList BuitendeurList =
    Positions({QStringLiteral("normale buitendeur"), QStringLiteral("automatisch deur"),
               QStringLiteral("voorzien van luchtgordijn"), QStringLiteral("voorzien van tochtsluis"),
               QStringLiteral("luchtgordijn en tochtsluis"),
               QStringLiteral("automatisch deur, luchtgordijn en tochtsluis")});
// The class number in the text is one more than the code: B1 has code 0 and B5 code 4.
const TStringList OppervlakteBKlasseList = Positions(
    {QStringLiteral("0.5 - 2 m² (B1)"), QStringLiteral("2 - 5 m² (B2)"), QStringLiteral("5 - 12 m² (B3)"),
     QStringLiteral("12 - 30 m² (B4)"), QStringLiteral("> 30 m² (B5)")});
// The code equals the number of days, 0 to 7, because the texts start at zero days and skip none.
// Dropping the first item would put each code one day off.
const TStringList DagenList =
    Positions({QStringLiteral("0 dagen"), QStringLiteral("1 dag"), QStringLiteral("2 dagen"),
               QStringLiteral("3 dagen"), QStringLiteral("4 dagen"), QStringLiteral("5 dagen"),
               QStringLiteral("6 dagen"), QStringLiteral("7 dagen")});
// The texts are written with "." whatever the locale: use functions read them back with the
// invariant number format.
const TStringList EPCEisList = NumberTexts(
    {{1.1, 4}, {1.3, 5}, {1.3, 8}, {1.3, 9}, {1, 6}, {2.6, 7}, {0.8, 0}, {0.8, 1}, {0.8, 2}, {0.8, 3}});
// The codes are those by which EPCEisList is searched: the office has 4 and so the requirement
// 1.1, the shop has 7 and so 2.6. The items stand in the same order as the first six there.
const TStringList GebouwFunctieUList = Coded({{QStringLiteral("kantoor"), 4},
                                              {QStringLiteral("onderwijs - basisschool"), 5},
                                              {QStringLiteral("onderwijs - middelbaar"), 8},
                                              {QStringLiteral("onderwijs - hogescholen en universiteit"), 9},
                                              {QStringLiteral("gezondheidszorg, niet klinisch"), 6},
                                              {QStringLiteral("winkel"), 7}});
// The positions 0, 1 and 4 give office, primary school and non-clinical health care, with codes 4,
// 5 and 6. The last is at position 2 here but keeps the code 6 it has in the full list.
const TStringList GebouwFunctieU3List = Pick(GebouwFunctieUList, {0, 1, 4});
// The dwelling kinds take codes 0 to 3 and the utility functions 4 to 9, so the two lists do not
// overlap. EPCEisList has 0.8 for all four dwelling codes.
const TStringList GebouwFunctieWList =
    Positions({QStringLiteral("appartementengebouw"), QStringLiteral("rijtjeswoning"),
               QStringLiteral("2 onder 1 kap"), QStringLiteral("vrijstaand")});
// The order is for display only; the codes jump. The items at positions 1 to 4 have codes 3 to 6,
// and those at 5 and 6 have codes 1 and 2. Each code from 0 to 8 occurs once.
const TStringList WoningPositieList =
    Coded({{QStringLiteral("vrijstaand"), 0},
           {QStringLiteral("tussenwoning"), 3},
           {QStringLiteral("hoekappartement links"), 4},
           {QStringLiteral("hoekappartement rechts"), 5},
           {QStringLiteral("tussenappartement"), 6},
           {QStringLiteral("hoekwoning links (rijtjes woning)"), 1},
           {QStringLiteral("hoekwoning rechts (rijtjes woning)"), 2},
           {QStringLiteral("hoekwoning links (2 onder 1 kap)"), 7},
           {QStringLiteral("hoekwoning rechts (2 onder 1 kap)"), 8}}); // read by nothing outside this unit
// Codes 2, 3 and 4 are all sloping roofs, so a test for a sloping roof is a code of 2 or more,
// while DakTypeList has the single code 2 for it.
const TStringList DakVormList =
    Positions({QStringLiteral("geen"), QStringLiteral("plat dak"), QStringLiteral("hellend: zadeldak"),
               QStringLiteral("hellend: puntdak"),
               QStringLiteral("hellend: asymmetrisch zadeldak")}); // read by nothing outside this unit
// Code 0 is a ridge at right angles to the front, 1 a ridge parallel to it.
const TStringList NokRichtingList =
    Positions({QStringLiteral("haaks op voorgevel"),
               QStringLiteral("evenwijdig aan voorgevel")}); // read by nothing outside this unit
// Right is 1, left is 2 and both is 3, so the code for both is the sum of the two sides and 0 is
// neither. An item put in between would break that.
const TStringList DakdeelLinksRechtsList = Positions(
    {QStringLiteral("geen"), QStringLiteral("op rechter dakdeel"), QStringLiteral("op linker dakdeel"),
     QStringLiteral("op beide dakdelen")}); // read by nothing outside this unit
// Built like the list for left and right: front is 1, back is 2, and both is 3, their sum.
const TStringList DakdeelVoorAchterList = Positions(
    {QStringLiteral("geen"), QStringLiteral("op dakdeel voorzijde"), QStringLiteral("op dakdeel achterzijde"),
     QStringLiteral("op beide dakdelen")}); // read by nothing outside this unit
// Floor areas in rising order, by position only; "anders" closes the list at position 5 and has no
// range.
const TStringList OppervlakteKlasseList =
    Texts({QStringLiteral("7-9 m²"), QStringLiteral("9-12 m²"), QStringLiteral("12-16 m²"),
           QStringLiteral("16-26 m²"), QStringLiteral("> 26 m²"),
           QStringLiteral("anders")}); // read by nothing outside this unit
// The loads in the texts rise with the codes 0 to 2; code 3 stands for a value outside these
// classes and names none.
const TStringList KantoorApparatuurKlasseList = Positions(
    {QStringLiteral("1 PC per p (130 Wpp)"), QStringLiteral("1 PC + 1 laserprinter per 2p (200 Wpp)"),
     QStringLiteral("1 PC + 1 laserprinter per p (270 Wpp)"),
     QStringLiteral("anders")}); // read by nothing outside this unit
// "geen" comes last with code 2, so 0 means heavy here and not the absence of a choice.
const TStringList ZwaarLichtGeenList =
    Positions({QStringLiteral("zwaar"), QStringLiteral("licht"),
               QStringLiteral("geen")});                             // read by nothing outside this unit
// Drops "geen" and keeps heavy as 0 and light as 1, so a code from this list is also right in the
// longer one.
const TStringList ZwaarLichtList = Pick(ZwaarLichtGeenList, {0, 1}); // read by nothing outside this unit
// Open is 0 and closed is 1, so read as a truth value the code answers whether it is closed.
const TStringList OpenGeslotenList =
    Positions({QStringLiteral("open"), QStringLiteral("gesloten")}); // read by nothing outside this unit
// Nine units with codes 0 to 8, equal to their positions. EenheidInvoerList picks from it by
// position, so a new unit belongs at the end.
const TStringList EenheidList =
    Positions({QStringLiteral("stk"), QStringLiteral("%"), QStringLiteral("kg"), QStringLiteral("m"),
               QStringLiteral("m²"), QStringLiteral("m³"), QStringLiteral("mm"), QStringLiteral("mm²"),
               QStringLiteral("m²BVO")});
// Leaves out the percentage, the cubic metre and the square millimetre. From position 1 on,
// position and code differ: kg is at position 1 with code 2, and the last item is at position 5
// with code 8.
const TStringList EenheidInvoerList = Pick(EenheidList, {0, 2, 3, 4, 6, 8});
// Four origins of a value with codes 0 to 3, in the order entered, standard, fixed and calculated.
const TStringList WaardeHerkomstList =
    Positions({QStringLiteral("in"), QStringLiteral("std"), QStringLiteral("fixed"),
               QStringLiteral("calc")}); // read by nothing outside this unit
// Each text is a quantity with its unit in brackets; [-] marks one without a unit. The first and
// the last are of that kind.
const TStringList BouwfysicaGrootheidList = Positions(
    {QStringLiteral("ZTA [-]"), QStringLiteral("Lambda [W/mK]"), QStringLiteral("U [W/m²K]"),
     QStringLiteral("Rc [m²K/W]"), QStringLiteral("Kierterm [-]")}); // read by nothing outside this unit
// The methods stand in pairs, one pair for each building kind: 0 and 1, 2 and 3, 4 and 5, 6 and 7.
// The text at positions 3 and 7 is the same, so only the code tells these two apart; a choice must
// not be kept or looked up by its text.
const TStringList RekenMethodeList = Positions(
    {QStringLiteral("Verdamo+ methodiek gebaseerd op NEN 5128:2004"),
     QStringLiteral("Importeren gegevens NPR 5129:2005 versie 2.10"),
     QStringLiteral("Verdamo+ methodiek gebaseerd op EPA-W"), QStringLiteral("Werkelijke energiegebruik"),
     QStringLiteral("Verdamo+ methodiek gebaseerd op NEN 2916:2004"),
     QStringLiteral("Importeren gegevens NPR 2917:2005 versie 2.10"), kEpaUMethodText,
     QStringLiteral("Werkelijke energiegebruik")});
// Each building kind's two methods, with their codes in the list of all methods.
const TStringList RekenMethodeWNList = Pick(RekenMethodeList, {0, 1});
// Positions 0 and 1 here are codes 2 and 3, so the code has to be kept and not the position in the
// pair.
const TStringList RekenMethodeWOList = Pick(RekenMethodeList, {2, 3}); // read by nothing outside this unit
// Codes 4 and 5, at positions 0 and 1.
const TStringList RekenMethodeUNList = Pick(RekenMethodeList, {4, 5});
// Codes 6 and 7; the second shares its text with code 3 of RekenMethodeWOList.
const TStringList RekenMethodeUOList = Pick(RekenMethodeList, {6, 7}); // read by nothing outside this unit
// The ids do not repeat within the four equipment lists that start here, so an id also tells which
// list it came from; 9 is not used in them. The items carry objects, so id and figures are taken
// from the object.
const TStringList ApparatuurKantoorList = [] {
    TStringList list;
    AddApparatuur(list, QStringLiteral("kantoor lage automatiseringsgraad"), 1, 5, 0.65);
    AddApparatuur(list, QStringLiteral("kantoor gemiddelde automatiseringsgraad"), 2, 20, 0.65);
    AddApparatuur(list, QStringLiteral("kantoor hoge automatiseringsgraad"), 3, 35, 0.65);
    // "eigen waarde" closes each of the four lists with an id of its own, here 0, and a working
    // time of 0. The text is the same in all four, so only the id tells them apart.
    AddApparatuur(list, QStringLiteral("eigen waarde"), 0, 0, 0.65);
    return list;
}();
// Ids 4 to 6, and 10 for the own value. All items have the factor 0.85, against 0.65 in the office
// list.
const TStringList ApparatuurWinkelList = [] {
    TStringList list;
    AddApparatuur(list, QStringLiteral("winkel goederen en diensten"), 4, 2, 0.85);
    AddApparatuur(list, QStringLiteral("winkel bruin- en witgoed"), 5, 52, 0.85);
    AddApparatuur(list, QStringLiteral("winkel food"), 6, 80, 0.85);
    AddApparatuur(list, QStringLiteral("eigen waarde"), 10, 0, 0.85);
    return list;
}();
// Ids 7 and 8, and 11 for the own value; there is no item for a high degree of automation, as the
// office list has.
const TStringList ApparatuurZorgList = [] {
    TStringList list;
    AddApparatuur(list, QStringLiteral("gezondheidszorg lage automatiseringsgraad"), 7, 5, 0.65);
    AddApparatuur(list, QStringLiteral("gezondheidszorg gemiddelde automatiseringsgraad"), 8, 20, 0.65);
    AddApparatuur(list, QStringLiteral("eigen waarde"), 11, 0, 0.5);
    return list;
}();
// Ids 13 to 15, and 12 for the own value, so the last item has the lowest id. The working times
// rise in steps of five: 5, 10, 15.
const TStringList ApparatuurOnderwijsList = [] {
    TStringList list;
    AddApparatuur(list, QStringLiteral("automatiseringsgraad basis onderwijs"), 13, 5, 0.5);
    AddApparatuur(list, QStringLiteral("automatiseringsgraad middelbaar onderwijs"), 14, 10, 0.5);
    AddApparatuur(list, QStringLiteral("automatiseringsgraad hoger onderwijs"), 15, 15, 0.5);
    AddApparatuur(list, QStringLiteral("eigen waarde"), 12, 0, 0.5);
    return list;
}();
// Has the codes of TapwaterOpwekkingList but leaves out 7, the combined heat and power plant. From
// there on the position is one behind the code: the heat pump is at position 7 with code 8.
const TStringList TapwaterOpwekkingUList = Coded({{QStringLiteral("elektrisch"), 0},
                                                  {QStringLiteral("VR-ketel met CV-boiler"), 1},
                                                  {QStringLiteral("VR-combi"), 2},
                                                  {QStringLiteral("gasboiler"), 3},
                                                  {QStringLiteral("geiser"), 4},
                                                  {QStringLiteral("HR-ketel met CV-boiler"), 5},
                                                  {QStringLiteral("HR-combi"), 6},
                                                  {QStringLiteral("warmtepomp"), 8},
                                                  {QStringLiteral("externe warmtelevering"), 9},
                                                  {QStringLiteral("anders, elektrisch"), 10},
                                                  {QStringLiteral("anders, gas"), 11},
                                                  {QStringLiteral("anders, warmte"), 12}});
// Thirteen items whose code is their position, 0 to 12. The list for utility buildings repeats
// these codes by hand, so an item inserted here would make the two disagree.
const TStringList TapwaterOpwekkingList = Positions(
    {QStringLiteral("elektrisch"), QStringLiteral("VR-ketel met CV-boiler"), QStringLiteral("VR-combi"),
     QStringLiteral("gasboiler"), QStringLiteral("geiser"), QStringLiteral("HR-ketel met CV-boiler"),
     QStringLiteral("HR-combi"), QStringLiteral("warmtekracht"), QStringLiteral("warmtepomp"),
     QStringLiteral("externe warmtelevering"), QStringLiteral("anders, elektrisch"),
     QStringLiteral("anders, gas"), QStringLiteral("anders, warmte")});
// Codes 9 to 12, external heat and the three "anders" items, mean the same as in
// TapwaterOpwekkingList. The appliances have higher codes that follow no order: the list opens
// with 21 and has 33 in the middle, while 16 is absent.
const TStringList TapwaterToestelList =
    Coded({{QStringLiteral("gasgestookt warmwater- of combitoestel"), 21},
           {QStringLiteral("gasgestookt warmwatertoestel CW"), 13},
           {QStringLiteral("gasgestookt combi-toestel CW"), 14},
           {QStringLiteral("gasgestookt combi-toestel HR/CW"), 15},
           {QStringLiteral("gasgestookt combi-toestel HRww"), 33},
           {QStringLiteral("warmtepomp ventilatieretourlucht als bron CW"), 17},
           {QStringLiteral("combi-warmtepomp, bron geen ventilatie-retourlucht"), 18},
           {QStringLiteral("elektro-boiler"), 19},
           {QStringLiteral("warmtekrachtinstallatie"), 20},
           {QStringLiteral("externe warmtelevering"), 9},
           {QStringLiteral("anders, elektrisch"), 10},
           {QStringLiteral("anders, gas"), 11},
           {QStringLiteral("anders, warmte"), 12}});
// Codes 21 to 32 in the order of the items, so position plus 21 gives the code. Code 21 is also
// used in TapwaterToestelList for another appliance, so a code can be read only together with the
// list it came from.
const TStringList TapwaterToestelEPAList = Coded({{QStringLiteral("collectief"), 21},
                                                  {QStringLiteral("combitap CR"), 22},
                                                  {QStringLiteral("combitap VR"), 23},
                                                  {QStringLiteral("combitap HR"), 24},
                                                  {QStringLiteral("combivat CR"), 25},
                                                  {QStringLiteral("combivat VR"), 26},
                                                  {QStringLiteral("combivat HR"), 27},
                                                  {QStringLiteral("keukengeiser"), 28},
                                                  {QStringLiteral("badgeiser"), 29},
                                                  {QStringLiteral("gasboiler"), 30},
                                                  {QStringLiteral("elektro-boiler"), 31},
                                                  {QStringLiteral("warmtepompboiler"), 32}});
// Code 0 is all taps near the appliance, 1 at least one farther away, and 2 a circulation pipe,
// for which the text gives no distance.
const TStringList TappuntAfstandList =
    Positions({QStringLiteral("alle tappunten binnen 3 m van opwekkingstoestel"),
               QStringLiteral("een of meer tappunten > 3m van opwekkingstoestel"),
               QStringLiteral("circulatieleiding")});
// The code is one less than the number of taps: "1" has code 0. Code 3 means four or more, so the
// exact number is not known from it.
const TStringList TappuntAantalList =
    Positions({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral(">= 4")});
// Code 0 is hot water only; 1 adds heating to it.
const TStringList ZonneboilerFunctieList =
    Positions({QStringLiteral("tapwater"), QStringLiteral("tapwater + verwarming")});
// The area is found only in the text; the codes 0 to 10 just count the items. The same area occurs
// in several types, for instance 2.7 at codes 1, 5 and 7, so it does not identify one.
const TStringList ZonneboilerTypeList =
    Positions({QStringLiteral("standaard [1.8 m²]"), QStringLiteral("standaard [2.7 m²]"),
               QStringLiteral("standaard [4.0 m²]"), QStringLiteral("compacte zonneboiler [2.2 m²]"),
               QStringLiteral("CV zonneboiler [1.8 m²]"), QStringLiteral("CV zonneboiler [2.7 m²]"),
               QStringLiteral("CV zonneboiler [4.0 m²]"), QStringLiteral("zonneboilercombi [2.7 m²]"),
               QStringLiteral("zonneboilercombi [4.0 m²]"), QStringLiteral("zonneboilercombi [5.5 m²]"),
               QStringLiteral("collectieve zonneboiler")});
// The slope in degrees is fifteen times the code: code 3 is 45 and code 6 is 90. HellingFijnList
// uses the same codes for these slopes, so neither list can be renumbered alone.
const TStringList HellingList =
    Positions({QStringLiteral("0"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45"),
               QStringLiteral("60"), QStringLiteral("75"), QStringLiteral("90")});
// The seven slopes of HellingList keep their codes 0 to 6, and the added ones have 7 to 11, placed
// by size. So 40 is at position 3 with code 7 and 45 after it with code 3; multiplying the code by
// fifteen works only up to code 6.
const TStringList HellingFijnList = Coded({{QStringLiteral("0"), 0},
                                           {QStringLiteral("15"), 1},
                                           {QStringLiteral("30"), 2},
                                           {QStringLiteral("40"), 7},
                                           {QStringLiteral("45"), 3},
                                           {QStringLiteral("50"), 8},
                                           {QStringLiteral("55"), 9},
                                           {QStringLiteral("60"), 4},
                                           {QStringLiteral("65"), 10},
                                           {QStringLiteral("70"), 11},
                                           {QStringLiteral("75"), 5},
                                           {QStringLiteral("90"), 6}}); // read by nothing outside this unit
// Code 0 is horizontal. From 1, north, the directions go round against the clock in steps of 45
// degrees: west is 3, south 5, east 7. This is the reverse of compass degrees, so a conversion has
// to turn the direction round.
const TStringList OrientatieList =
    Positions({QStringLiteral("horizontaal"), QStringLiteral("noord"), QStringLiteral("noordwest"),
               QStringLiteral("west"), QStringLiteral("zuidwest"), QStringLiteral("zuid"),
               QStringLiteral("zuidoost"), QStringLiteral("oost"), QStringLiteral("noordoost")});
// Adds the two boundaries that have no direction. Position and code are still equal up to 10,
// which is no longer so in the lists built on this one.
const TStringList OrientatieWaterGrondList =
    Extended(OrientatieList, {{QStringLiteral("water"), 9}, {QStringLiteral("grond"), 10}});
// Shared by the two lists below, so the text is the same in both; it must be defined before them.
const QString kNietVanToepassing = QStringLiteral("n.v.t.");
// The added item is at position 11 but has code 13, so it has the same code here as in
// OrientatieAORList.
const TStringList OrientatieNvtList = Extended(OrientatieWaterGrondList, {{kNietVanToepassing, 13}});
// The same start, with code 12 before 13. "n.v.t." is now at position 12 instead of 11, but its
// code is the same, so a code can go from one list to the other where a position cannot. Code 11
// is not used in either.
const TStringList OrientatieAORList =
    Extended(OrientatieWaterGrondList, {{QStringLiteral("AOR"), 12}, {kNietVanToepassing, 13}});
// The short texts for OrientatieAORList, item by item in the same order with the same codes. A
// change to one list has to be made in the other, or a code would show a different direction in
// its short form.
const TStringList OrientatieKortList =
    Coded({{QStringLiteral("horiz."), 0},
           {QStringLiteral("N"), 1},
           {QStringLiteral("NW"), 2},
           {QStringLiteral("W"), 3},
           {QStringLiteral("ZW"), 4},
           {QStringLiteral("Z"), 5},
           {QStringLiteral("ZO"), 6},
           {QStringLiteral("O"), 7},
           {QStringLiteral("NO"), 8},
           {QStringLiteral("water"), 9},
           {QStringLiteral("grond"), 10},
           {QStringLiteral("AOR"), 12},
           {QStringLiteral("n.v.t."), 13}}); // read by nothing outside this unit
// Goes round the building: front 0, left 1, back 2, right 3. Opposite sides differ by 2, so the
// side facing left (1) is right (3).
const TStringList GevelList =
    Positions({QStringLiteral("voorgevel"), QStringLiteral("linker zijgevel"), QStringLiteral("achtergevel"),
               QStringLiteral("rechter zijgevel")}); // read by nothing outside this unit
// Codes 0 to 3. VentilatieSysteemVraagList takes the first three and puts another system at code
// 3.
const TStringList VentilatieSysteemList =
    Positions({QStringLiteral("natuurlijke toe- en afvoer"),
               QStringLiteral("natuurlijke toevoer en mechanische afvoer"),
               QStringLiteral("mechanische toe- en afvoer"), QStringLiteral("zelfregelende roosters")});
// Code 3 means demand-controlled ventilation here, but self-regulating grilles in
// VentilatieSysteemList. Codes 0 to 2 can be used with both lists; for 3 it has to be known which
// list it came from.
const TStringList VentilatieSysteemVraagList =
    Extended(Pick(VentilatieSysteemList, {0, 1, 2}), {{QStringLiteral("vraaggestuurd"), 3}});
// Code 0 is no provision; 1 to 5 are kinds, not grades, so a higher code is not a better provision
// by itself.
const TStringList VentilatieVoorzieningList = Positions(
    {QStringLiteral("geen"), QStringLiteral("ventilatieroosters"), QStringLiteral("valramen/klepramen"),
     QStringLiteral("draairamen/draaivalramen"), QStringLiteral("drukgeregelde ventilatieroosters"),
     QStringLiteral("zelfregelende ventilatieroosters op GBS")});
// Bands of twenty per cent: twenty times the code is the lower limit, so code 2 starts at 40. The
// last band is open and takes in everything above 60.
const TStringList TerugregelingList =
    Positions({QStringLiteral("0-20% terugregeling"), QStringLiteral("20-40% terugregeling"),
               QStringLiteral("40-60% terugregeling"), QStringLiteral(">60% terugregeling")});
// A list with a single choice, code 0, for places where there is nothing else to pick.
const TStringList GeenList = Positions({QStringLiteral("geen")});
// The codes start at 1, so 0 belongs to neither kind of current, and the code is one more than the
// position.
const TStringList StroomSoortList =
    Coded({{QStringLiteral("wisselstroom"), 1}, {QStringLiteral("gelijkstroom"), 2}});
// Codes 0 to 2; the last takes in whatever is not floor or wall heating, alone or combined with
// radiators.
const TStringList AfgifteSysteemList = Positions({QStringLiteral("vloer- en/of wandverwarming"),
                                                  QStringLiteral("combi radiatoren met vloerverwarming"),
                                                  QStringLiteral("overig (radiatoren)")});
// Related devices stand together while the codes jump: the third boiler has code 16 and the heat
// pump on return air 15. Gas-fired heat pumps have 22 to 25. Codes 17 to 20 do not occur; 17 to 19
// are heat pumps in VerwarmingOpwekkingWList. A new device needs a code that is free in both
// lists.
const TStringList VerwarmingOpwekkingUList =
    Coded({{QStringLiteral("CR-ketel"), 1},
           {QStringLiteral("VR-ketel"), 2},
           {QStringLiteral("HR-107-ketel"), 16},
           {QStringLiteral("elektrische verwarming"), 3},
           {QStringLiteral("elektrische warmtepomp bron bodem/buitenlucht"), 4},
           {QStringLiteral("elektrische warmtepomp bron grondwater / aquifer"), 5},
           {QStringLiteral("elektrische warmtepomp bron retourlucht"), 15},
           {QStringLiteral("elektrische warmtepomp bron oppervlaktewater"), 6},
           {QStringLiteral("gasgestookte warmtepomp bron bodem/buitenlucht"), 22},
           {QStringLiteral("gasgestookte warmtepomp bron grondwater / aquifer"), 23},
           {QStringLiteral("gasgestookte warmtepomp bron retourlucht"), 24},
           {QStringLiteral("gasgestookte warmtepomp bron oppervlaktewater"), 25},
           {QStringLiteral("warmtekracht (5kW < mini wkk < 20kW)"), 7},
           {QStringLiteral("warmtekracht (20kW < gasmotor < 200kW)"), 8},
           {QStringLiteral("warmtekracht (200kW < gasmotor < 500kW)"), 9},
           {QStringLiteral("warmtekracht (500kW < gasmotor < 1000kW)"), 10},
           {QStringLiteral("warmtekracht (warmtekrachtinstallatie < 25 MW)"), 21},
           {QStringLiteral("externe warmtelevering"), 11},
           {QStringLiteral("anders, gasgestookt"), 12},
           {QStringLiteral("anders, elektrisch"), 13},
           {QStringLiteral("anders, warmte"), 14}});
// Shares its codes with the list for utility buildings, except for the heat pumps, which are 17 to
// 19 here and have other texts. A heat pump code from one list is therefore not found in the
// other, while boilers, heat and power plants and the "anders" items can be exchanged.
const TStringList VerwarmingOpwekkingWList =
    Coded({{QStringLiteral("CR-ketel"), 1},
           {QStringLiteral("VR-ketel"), 2},
           {QStringLiteral("HR-107-ketel"), 16},
           {QStringLiteral("elektrische verwarming"), 3},
           {QStringLiteral("elektrische warmtepomp bron bodem (tabel B2)"), 17},
           {QStringLiteral("elektrische warmtepomp bron grondwater (tabel B2)"), 18},
           {QStringLiteral("elektrische warmtepomp bron buitenlucht (tabel B2)"), 19},
           {QStringLiteral("warmtekracht (5kW < mini wkk < 20kW)"), 7},
           {QStringLiteral("warmtekracht (20kW < gasmotor < 200kW)"), 8},
           {QStringLiteral("warmtekracht (200kW < gasmotor < 500kW)"), 9},
           {QStringLiteral("warmtekracht (500kW < gasmotor < 1000kW)"), 10},
           {QStringLiteral("warmtekracht (warmtekrachtinstallatie < 25 MW)"), 21},
           {QStringLiteral("externe warmtelevering"), 11},
           {QStringLiteral("anders, gasgestookt"), 12},
           {QStringLiteral("anders, elektrisch"), 13},
           {QStringLiteral("anders, warmte"), 14}});
// The code is the position plus 100, from 100 to 121, which keeps it clear of the codes in the
// other two heating lists. The single and the shared boilers run parallel: 102 to 106 and 111 to
// 115, nine apart.
const TStringList VerwarmingOpwekkingEPAList =
    Coded({{QStringLiteral("lokaal gas"), 100},
           {QStringLiteral("lokaal elektrisch"), 101},
           {QStringLiteral("individueel CR ketel"), 102},
           {QStringLiteral("individueel VR ketel"), 103},
           {QStringLiteral("individueel HR-100 ketel"), 104},
           {QStringLiteral("individueel HR-104 ketel"), 105},
           {QStringLiteral("individueel HR-107 ketel"), 106},
           {QStringLiteral("individueel warmtepomp bodem"), 107},
           {QStringLiteral("individueel warmtepomp lucht"), 108},
           {QStringLiteral("individueel warmtepomp grondwater"), 109},
           {QStringLiteral("externe warmtelevering"), 110},
           {QStringLiteral("collectief CR ketel"), 111},
           {QStringLiteral("collectief VR ketel"), 112},
           {QStringLiteral("collectief HR-100 ketel"), 113},
           {QStringLiteral("collectief HR-104 ketel"), 114},
           {QStringLiteral("collectief HR-107 ketel"), 115},
           {QStringLiteral("collectief warmtepomp bodem"), 116},
           {QStringLiteral("collectief warmtepomp lucht"), 117},
           {QStringLiteral("collectief warmtepomp grondwater"), 118},
           {QStringLiteral("warmtekrachtinstallatie"), 119},
           {QStringLiteral("overig individueel"), 120},
           {QStringLiteral("overig collectief"), 121}});
// Codes 0 to 6. Code 5 is the counterflow exchanger and 6 is "anders"; in the list for utility
// buildings 5 is already "anders".
const TStringList WarmteterugwinningWList =
    Positions({QStringLiteral("geen"), QStringLiteral("kruisstroomwarmtewisselaar"),
               QStringLiteral("twee elementensysteem"), QStringLiteral("warmtebuisapparaten (heat pipes)"),
               QStringLiteral("langzaam roterende warmtewisselaar"),
               QStringLiteral("tegenstroom-warmtewisselaar"), QStringLiteral("anders")});
// One item shorter than the list for dwellings, so "anders" has code 5 here and 6 there. The text
// at code 1 differs as well; codes 0, 2, 3 and 4 are the same in both.
const TStringList WarmteterugwinningUList =
    Positions({QStringLiteral("geen"), QStringLiteral("platen- of buizenwarmtewisselaar"),
               QStringLiteral("twee elementensysteem"), QStringLiteral("warmtebuisapparaten (heat pipes)"),
               QStringLiteral("langzaam roterende warmtewisselaar"), QStringLiteral("anders")});
// The codes 1, 4 and 5 leave room for 2, which TempOnderList uses for a class between the first
// two. Position and code never agree in this list.
const TStringList TempDrieKlassenList =
    Coded({{QStringLiteral("<= 35°"), 1}, {QStringLiteral("<= 55°"), 4}, {QStringLiteral("> 55°"), 5}});
// The two higher classes, codes 4 and 5, at positions 0 and 1.
const TStringList TempBovenList = Pick(TempDrieKlassenList, {1, 2});
// Takes the lowest class with code 1 and adds the next band with code 2. The code 2 does not exist
// in TempDrieKlassenList, so a choice made here cannot always be shown with that list.
const TStringList TempOnderList = Extended(Pick(TempDrieKlassenList, {0}), {{QStringLiteral("35°-45°"), 2}});
// Codes 1 and 4, the two lowest of the three classes.
const TStringList TempTweeKlassenList = Pick(TempDrieKlassenList, {0, 1});
// The same three media stand one code higher in KoelAfgifteList, which starts with "geen": water
// is 0 here and 1 there.
const TStringList KoelMediumList =
    Positions({QStringLiteral("water"), QStringLiteral("water+lucht"), QStringLiteral("lucht")});
// Codes 0 to 9, equal to the positions. KoelOpwekkingUList picks by position, so an item inserted
// here would shift its choices.
const TStringList KoelOpwekkingList = Positions(
    {QStringLiteral("geen"), QStringLiteral("compressiekoelmachine"),
     QStringLiteral("absorptiekoeling op warmtelevering"), QStringLiteral("absorptiekoeling op warmtekracht"),
     QStringLiteral("koude-opslag"), QStringLiteral("warmtepomp in zomerbedrijf i.c.m. koudeopslag "),
     QStringLiteral("vrije koeling"), QStringLiteral("anders, gasgestookt"),
     QStringLiteral("anders, elektrisch"), QStringLiteral("anders, warmte")});
// Leaves out both kinds of absorption cooling and free cooling, codes 2, 3 and 6. The cold store
// is at position 2 but keeps code 4, and the three "anders" items keep 7 to 9.
const TStringList KoelOpwekkingUList = Pick(KoelOpwekkingList, {0, 1, 4, 5, 7, 8, 9});
// Starts with "geen" at code 0, which puts each medium one code above its code in KoelMediumList.
const TStringList KoelAfgifteList = Positions({QStringLiteral("geen"), QStringLiteral("water"),
                                               QStringLiteral("water+lucht"), QStringLiteral("lucht")});
// The code is the percentage itself, so it can be used in a calculation without reading the text;
// position 0 has code 20.
const TStringList PercentageList = Coded({{QStringLiteral("20%"), 20},
                                          {QStringLiteral("30%"), 30},
                                          {QStringLiteral("40%"), 40},
                                          {QStringLiteral("50%"), 50},
                                          {QStringLiteral("60%"), 60},
                                          {QStringLiteral("70%"), 70},
                                          {QStringLiteral("80%"), 80}}); // read by nothing outside this unit
// The codes follow neither the position nor a steady order, and the last one is negative. A test
// that takes a negative code for no choice would lose "NO-ZW".
const TStringList NokOrientatieList =
    Coded({{QStringLiteral("N-Z"), 180},
           {QStringLiteral("O-W"), 90},
           {QStringLiteral("NW-ZO"), 45},
           {QStringLiteral("NO-ZW"), -135}}); // read by nothing outside this unit
// Column headings by position. The facades from position 4 to 11 are in the order of the
// directions in OrientatieList, so the column of a direction is its code plus 3: south has code 5
// and column 8.
const TStringList GevelTabelKoppenList = Texts(
    {QStringLiteral("Omschrijving"), QStringLiteral("BVO"), QStringLiteral("Dak"), QStringLiteral("Vloer"),
     QStringLiteral("Gevel Noord"), QStringLiteral("Gevel Noord-West"), QStringLiteral("Gevel West"),
     QStringLiteral("Gevel Zuid-West"), QStringLiteral("Gevel Zuid"), QStringLiteral("Gevel Zuid-Oost"),
     QStringLiteral("Gevel Oost"), QStringLiteral("Gevel Noord-Oost")}); // read by nothing outside this unit
// The codes are 0 and 2, so the second item is not found by using its position 1 as a code.
const TStringList BouwTypeList =
    Coded({{QStringLiteral("woningbouw"), 0},
           {QStringLiteral("utiliteitsbouw"), 2}}); // read by nothing outside this unit
// The codes rise with the saving: 0 traditional, 1 standard, 2 water-saving.
const TStringList WaterbesparingList =
    Positions({QStringLiteral("traditioneel"), QStringLiteral("standaard"),
               QStringLiteral("waterbesparend")}); // read by nothing outside this unit
// Toilet is 1 and garden is 2, and 3, their sum, is both; 0 is no use of rain water.
const TStringList RegenwaterGebruikList = Positions(
    {QStringLiteral("afwezig"), QStringLiteral("voor toiletspoeling"),
     QStringLiteral("voor besproeiing groen"),
     QStringLiteral("voor toiletspoeling en besproeiing groen")}); // read by nothing outside this unit
// Keeps only no use and toilet use, with their codes 0 and 1.
const TStringList RegenwaterToiletList =
    Pick(RegenwaterGebruikList, {0, 1}); // read by nothing outside this unit
// Codes 0 and 1 differ only in the cooling; 2 is natural supply with mechanical extraction and
// says nothing about cooling.
const TStringList VentilatieKoelingList = Positions(
    {QStringLiteral("mechanische toe- en afvoer zonder koeling"),
     QStringLiteral("mechanische toe- en afvoer met koeling"),
     QStringLiteral("natuurlijke toevoer, mechanische afzuiging")}); // read by nothing outside this unit
// The codes start at 1. The first system, natural supply with mechanical extraction, has code 2 in
// VentilatieKoelingList, so the codes of the two lists cannot be mixed.
const TStringList VentilatieWTWList =
    Coded({{QStringLiteral("natuurlijke toevoer, mechanische afzuiging"), 1},
           {QStringLiteral("mechanische toe- en afvoer met warmteterugwinning"),
            2}}); // read by nothing outside this unit
// All four items of VentilatieSysteemVraagList with their codes. It is a copy by position, so an
// item added there does not appear here by itself.
const TStringList VentilatieSysteem2List =
    Pick(VentilatieSysteemVraagList, {0, 1, 2, 3}); // read by nothing outside this unit
// The numbers are positions, not codes: position 10 is external heat with code 110, and the nine
// items have codes 100, 102 to 106, 110, 112 and 113.
const TStringList VerwarmingOpwekkingEPA2List =
    Pick(VerwarmingOpwekkingEPAList, {0, 2, 3, 4, 5, 6, 10, 12, 13}); // read by nothing outside this unit
// The codes 0 to 4 are its own and do not match TapwaterToestelEPAList: the kitchen geyser is 2
// here and 28 there.
const TStringList TapwaterToestelKortList = Positions(
    {QStringLiteral("combitap (*)"), QStringLiteral("combivat"), QStringLiteral("keukengeiser"),
     QStringLiteral("gasboiler"), QStringLiteral("elektrische boiler")}); // read by nothing outside this unit
// Codes 0 to 5; the last two are the items of code 0 and code 2 with a solar boiler added.
const TStringList InstallatieConceptWList =
    Positions({QStringLiteral("combiketel"), QStringLiteral("warmtelevering door derden"),
               QStringLiteral("combiwarmtepomp"), QStringLiteral("warmtepomp + warmtepompboiler"),
               QStringLiteral("combiketel met zonneboiler"),
               QStringLiteral("combiwarmtepomp met zonneboiler")}); // read by nothing outside this unit
// External heat has code 1 here as in InstallatieConceptWList; the other codes stand for different
// concepts in the two lists.
const TStringList InstallatieConceptUList = Positions(
    {QStringLiteral("HR-ketel"), QStringLiteral("warmtelevering door derden"), QStringLiteral("warmtepomp"),
     QStringLiteral("gebouwgebonden warmtekracht")}); // read by nothing outside this unit
// Both items also occur in KoelOpwekkingList but with other codes: the compression machine is 0
// here and 1 there, the cold store 1 here and 4 there.
const TStringList KoelConceptList =
    Positions({QStringLiteral("compressiekoelmachine"),
               QStringLiteral("koude-opslag")}); // read by nothing outside this unit
// The load is found only in the text. It falls by 2 W/m² with each code, from 12 at code 0 to 8 at
// code 2.
const TStringList VerlichtingVermogenList =
    Positions({QStringLiteral("traditioneel (12 W/m²)"), QStringLiteral("energiezuinig (10 W/m²)"),
               QStringLiteral("zeer energiezuinig (8 W/m²)")}); // read by nothing outside this unit
// The same four areas as in GebiedTypeList, but with other codes: the office district is 0 here
// and 3 there, the residential area 3 here and 4 there. A code has to be translated by text.
const TStringList GebiedTypeKortList = Positions(
    {QStringLiteral("kantoorwijk"), QStringLiteral("bedrijventerrein"), QStringLiteral("winkelgebied"),
     QStringLiteral("woonwijk")}); // read by nothing outside this unit
// Code 0 means that there are no cells; 1 to 3 are the cell types.
const TStringList PVCelTypeList = Positions({QStringLiteral("geen"), QStringLiteral("monokristallijn"),
                                             QStringLiteral("multikristallijn"), QStringLiteral("amorf")});
// Codes 0 and 1 have a central inverter, 2 and 3 have AC modules. Within each pair the even code
// is integrated in the roof and the odd one free-standing.
const TStringList PVOmvormerList = Positions({QStringLiteral("centrale omvormer (inverter)dak geintegreerd"),
                                              QStringLiteral("centrale omvormer (inverter) vrijstaand"),
                                              QStringLiteral("wisselspanning (AC) modulen dak geintegreerd"),
                                              QStringLiteral("wisselspanning (AC) modulen vrijstaand")});
// The codes are in no order: 2, 7, 1, 3, 5, 4. Neither 0 nor 6 occurs, so an unset value of 0
// matches no item.
const TStringList VerlichtingSchakelingList = Coded({{QStringLiteral("vertrekschakeling"), 2},
                                                     {QStringLiteral("dubbele vertrekschakeling"), 7},
                                                     {QStringLiteral("centraal aan/uit"), 1},
                                                     {QStringLiteral("veegschakeling"), 3},
                                                     {QStringLiteral("veeg + daglichtschakeling"), 5},
                                                     {QStringLiteral("daglichtschakeling"), 4}});
// "geen" has code 2 and stands last, so code 0 is a restaurant kitchen and not the absence of one.
const TStringList KeukenTypeList =
    Positions({QStringLiteral("restaurant"), QStringLiteral("pantry"), QStringLiteral("geen")});
// Codes 0 to 3 are kinds of tap; 0 is the ordinary one.
const TStringList KraanTypeList =
    Positions({QStringLiteral("normale kranen"), QStringLiteral("zelfsluitende kranen"),
               QStringLiteral("eengreepsmengkraan"), QStringLiteral("kranen met volumestroombegrenzers")});
// The cistern volume falls with the code, 9, 7 and 4 litres for 0 to 2; code 3 is a composting
// toilet, for which no volume is given.
const TStringList ToiletTypeList = Positions(
    {QStringLiteral("traditioneel 9 liter reservoir"), QStringLiteral("standaard 7 liter reservoir"),
     QStringLiteral("Gustavsberg 4 liter reservoir"), QStringLiteral("composttoilet")});
// Code 0 is the standard head; 1 and 2 are two different ways of saving and cannot be chosen
// together.
const TStringList DouchekopList =
    Positions({QStringLiteral("standaard douchekoppen"), QStringLiteral("douche met zelfsluitende kraan"),
               QStringLiteral("waterbesparende douchekop")});
// The mirror image of AanwezigNietList: absent is 0 and present is 1, so here the code can be read
// as a truth value.
const TStringList AfwezigAanwezigList =
    Positions({QStringLiteral("afwezig"), QStringLiteral("aanwezig")}); // read by nothing outside this unit
// The flow falls from class to class: 11.5, 8.7 and 5.2 for codes 0 to 2. The two lists below take
// their first two items from here and give the saving class another code.
const TStringList SanitairKlasseList1 = Positions({QStringLiteral("traditioneel (klasse S: 11.5 dm³/min)"),
                                                   QStringLiteral("standaard (klasse A: 8.7 dm³/min)"),
                                                   QStringLiteral("waterbesparend (klasse Z: 5.2 dm³/min)")});
// Kitchen and shower taps share the first two classes; each has its own water-saving class.
const TStringList SanitairKlasseList2 =
    Extended(Pick(SanitairKlasseList1, {0, 1}), {{SanitairKlasseList1.Strings(2), 3}});
// The third item has code 4 at position 2. Over the three lists the saving class is 2, 3 or 4, so
// its code also tells which list it came from, while 0 and 1 are common to all three.
const TStringList SanitairKlasseList3 = Extended(
    Pick(SanitairKlasseList1, {0, 1}), {{QStringLiteral("waterbesparend (klasse Z: 6.9 dm³/min)"), 4}});
// The economical choice is 0 and the standard one 1, so the standard is not the zero value here.
const TStringList ZuinigStandaardList = Positions({QStringLiteral("zuinig"), QStringLiteral("standaard")});
// "gemiddeld" stands first but has code 5; code 0 is the smallest share. In the mobility lists
// below the average has code 0, so a zero must not be taken for the average here.
const TStringList Zone30List = Coded({{QStringLiteral("gemiddeld"), 5},
                                      {QStringLiteral("< 30% of niet aanwezig"), 0},
                                      {QStringLiteral("30%-70% van wijk + verkeersremmende obstakels"), 1},
                                      {QStringLiteral("30%-70% van wijk"), 2},
                                      {QStringLiteral("> 70% van wijk + verkeersremmende obstakels"), 3},
                                      {QStringLiteral("> 70% van wijk"), 4}});
// Code 0 is the average, 1 the favourable and 2 the unfavourable situation; the lists for parking
// places and bus and train frequency follow the same order.
const TStringList FietsSituatieList =
    Positions({QStringLiteral("gemiddeld"), QStringLiteral("fietsvriendelijk"),
               QStringLiteral("niet fietsvriendelijk")});
// Code 0 is the average and gives no distance; 1 to 3 go from near to far. The limits differ from
// list to list: code 1 is under 100 m here and under 300 m in the next one.
const TStringList Afstand100m300mList = Positions({QStringLiteral("gemiddeld"), QStringLiteral("< 100 m"),
                                                   QStringLiteral("100-300 m"), QStringLiteral("> 300 m")});
// One limit only, so code 2 takes in all distances above 300 m, which the list before divides
// differently.
const TStringList Afstand300mList =
    Positions({QStringLiteral("gemiddeld"), QStringLiteral("< 300 m"), QStringLiteral("> 300 m")});
// Average, under 1 km and over 1 km, with codes 0 to 2. Afstand1kmWijkList is copied from it.
const TStringList Afstand1kmUList =
    Positions({QStringLiteral("gemiddeld"), QStringLiteral("< 1 km"), QStringLiteral("> 1 km")});
// Shares the limit of 1 km with the list above, but code 2 ends at 5 km here and 3 takes the rest.
const TStringList Afstand1km5kmList = Positions({QStringLiteral("gemiddeld"), QStringLiteral("< 1 km"),
                                                 QStringLiteral("1-5 km"), QStringLiteral("> 5 km")});
// Like the list before with 2 km as the outer limit: a distance of 3 km is code 3 here and code 2
// there.
const TStringList Afstand1km2kmList = Positions({QStringLiteral("gemiddeld"), QStringLiteral("< 1 km"),
                                                 QStringLiteral("1-2 km"), QStringLiteral("> 2 km")});
// The same division with limits of 5 and 10 km; code 1 already covers what the two lists before
// spread over several codes.
const TStringList Afstand5km10kmList = Positions({QStringLiteral("gemiddeld"), QStringLiteral("< 5 km"),
                                                  QStringLiteral("5-10 km"), QStringLiteral("> 10 km")});
// A full copy of Afstand1kmUList under a name of its own, texts and codes alike. The three
// positions are fixed, so a fourth distance added there would not show up here.
const TStringList Afstand1kmWijkList = Pick(Afstand1kmUList, {0, 1, 2});
// Code 0 is the average; 1 to 3 are the bands in rising order, the last one open at the top.
const TStringList Percentage10_20List = Positions({QStringLiteral("gemiddeld"), QStringLiteral("0-10%"),
                                                   QStringLiteral("10-20%"), QStringLiteral("> 20%")});
// Code 0 is the average and 5 takes in the areas not named. GebiedTypeKortList has four of these
// areas with other codes.
const TStringList GebiedTypeList = Positions(
    {QStringLiteral("gemiddeld"), QStringLiteral("winkelgebied"), QStringLiteral("bedrijventerrein"),
     QStringLiteral("kantoorwijk"), QStringLiteral("woonwijk"), QStringLiteral("overig gebied")});
// Present is 1 and absent is 2, with 0 for the average. In AfwezigAanwezigList 0 means absent, so
// only code 1 has the same meaning in both.
const TStringList GemAanwezigAfwezigList =
    Positions({QStringLiteral("gemiddeld"), QStringLiteral("aanwezig"), QStringLiteral("afwezig")});
// Sufficient is 1 and insufficient 2; the figure of 0.7 places for each employee is found only in
// the texts.
const TStringList ParkeerplaatsenList = Positions(
    {QStringLiteral("gemiddeld"), QStringLiteral("voldoende (aantal parkeerplaatsen/medewerker > 0.7)"),
     QStringLiteral("onvoldoende (aantal parkeerplaatsen/medewerker < 0.7)")});
// Code 1 means that the car is needed for the work, 2 that it is not, and 0 takes the average.
const TStringList AutoNoodzakelijkList =
    Positions({QStringLiteral("gemiddeld"), QStringLiteral("noodzakelijk voor beroepsuitoefening"),
               QStringLiteral("niet noodzakelijk voor beroepsuitoefening")});
// Exactly two connections an hour count as good, code 1; fewer are code 2.
const TStringList OVFrequentieList =
    Positions({QStringLiteral("gemiddeld"), QStringLiteral("goed (>= 2 verbindingen per uur in spits)"),
               QStringLiteral("slecht (< 2 verbindingen per uur in spits)")});
// Possible is 1, not possible is 2 and 0 is the average, so a test for non-zero does not mean
// possible.
const TStringList MogelijkList =
    Positions({QStringLiteral("gemiddeld"), QStringLiteral("mogelijk"), QStringLiteral("niet mogelijk")});
// The bands join without a gap: a ratio of exactly 1.5 is still good (1), 1.8 is moderate (2), and
// exactly 2.0 is already poor (3).
const TStringList ReistijdOVAutoList =
    Positions({QStringLiteral("gemiddeld"), QStringLiteral("goed (reistijd OV/auto <= 1.5)"),
               QStringLiteral("matig (1.5 < reistijd OV/auto < 2.0)"),
               QStringLiteral("slecht (reistijd OV/auto >= 2.0)")});
// The items carry objects with an id and a factor, and the factor does not identify the choice:
// sustainable sources and "anders" both have 0. Use the id, which is 2 for the one and 0 for the
// other.
const TStringList ElektriciteitOpwekkingList = [] {
    TStringList list;
    AddCFactor(list, QStringLiteral("best beschikbare techniek"), 1, 30);
    AddCFactor(list, QStringLiteral("duurzame bronnen"), 2, 0);
    AddCFactor(list, QStringLiteral("anders"), 0, 0);
    return list;
}();
// Ids as in the list for electricity: 1 and 2 for the named sources and 0 for "anders" at the end.
// Only natural gas has a factor other than 0.
const TStringList GasOpwekkingList = [] {
    TStringList list;
    AddCFactor(list, QStringLiteral("aardgas"), 1, 15);
    AddCFactor(list, QStringLiteral("ecogas uit duurzame bronnen"), 2, 0);
    AddCFactor(list, QStringLiteral("anders"), 0, 0);
    return list;
}();
// The id is one more than the position, except for "anders", which has id 0 at position 10. The
// factors repeat, with 0 for several sources and 1 for two of them, so a source cannot be found
// back from its factor.
const TStringList WarmteOpwekkingList = [] {
    TStringList list;
    AddCFactor(list, QStringLiteral("WK-Steg 250 MWe"), 1, 6);
    AddCFactor(list, QStringLiteral("WK-Steg 50 MWe"), 2, 11);
    AddCFactor(list, QStringLiteral("AVI"), 3, 9);
    AddCFactor(list, QStringLiteral("kolenwarmte met restwarmte-benutting"), 4, 14);
    AddCFactor(list, QStringLiteral("gasmotor"), 5, 13);
    // The same device on sustainable electricity has an item of its own below, id 7 with factor 0
    // instead of 1.
    AddCFactor(list, QStringLiteral("elektrische warmtepomp"), 6, 1);
    AddCFactor(list, QStringLiteral("elektrische warmtepomp op duurzaam opgewekte elektriciteit"), 7, 0);
    AddCFactor(list, QStringLiteral("biomassa WK-installatie"), 8, 0);
    AddCFactor(list, QStringLiteral("grootschalige zonneboilers"), 9, 1);
    AddCFactor(list, QStringLiteral("grootschalige zonneboilers met duurzaam opgewekte elektriciteit"), 10,
               0);
    // Id 0 in all three lists of sources, so one test recognises it whichever list is in use.
    AddCFactor(list, QStringLiteral("anders"), 0, 0);
    return list;
}();
// The asterisk and the space belong to the text, so a comparison or search has to include them.
// Codes 0 to 14 follow the position, so a new measure belongs at the end.
const TStringList MaatregelList = Positions(
    {QStringLiteral("* vloerisolatie (of verbetering daarvan)"),
     QStringLiteral("* dakisolatie (of verbetering daarvan)"),
     QStringLiteral("* gevelisolatie (of verbetering daarvan)"), QStringLiteral("* HR beglazing"),
     QStringLiteral("* deurisolatie"), QStringLiteral("* HR ketel"), QStringLiteral("* combiketel HR"),
     QStringLiteral("* warmtepomp"), QStringLiteral("* warmtepompboiler"),
     QStringLiteral("* isolatie circulatieleiding tapwater"), QStringLiteral("* zonneboiler"),
     QStringLiteral("* gelijkstroomventilatoren"), QStringLiteral("* kierdichting"),
     QStringLiteral("* leidingisolatie ruimteverwarming"), QStringLiteral("* waterbesparende douchekop")});
// "geen" is the last item with code 4; code 0 is a real kind of control, inlet vane adjustment.
const TStringList VentilatorRegelingList =
    Positions({QStringLiteral("inlaatschoepverstelling"), QStringLiteral("waaierschoepverstelling"),
               QStringLiteral("toerenregeling"), QStringLiteral("smoorregeling"), QStringLiteral("geen")});
// The same four bands as TerugregelingList in the same order, but with shorter texts written
// differently and without codes; only the position connects the two lists.
const TStringList TerugregelingPercList =
    Texts({QStringLiteral("0-20%"), QStringLiteral("20%-40%"), QStringLiteral("40%-60%"),
           QStringLiteral("> 60%")}); // read by nothing outside this unit
// Conventional and HF lighting alternate: up to position 7 the even ones are conventional and the
// odd ones HF. "anders" at position 8 belongs to neither.
const TStringList ArmatuurList =
    Texts({QStringLiteral("plafondarmaturen, conventioneel"), QStringLiteral("plafondarmaturen, HF"),
           QStringLiteral("plafondarmaturen, gezoneerd, conventioneel"),
           QStringLiteral("plafondarmaturen, gezoneerd, HF"),
           QStringLiteral("plafondarmaturen met werkplekverl., conv."),
           QStringLiteral("plafondarmaturen met werkplekverl., HF"),
           QStringLiteral("alleen werkplekverl., conventioneel"), QStringLiteral("alleen werkplekverl., HF"),
           QStringLiteral("anders")}); // read by nothing outside this unit
// The use decreases from position 0 to 2; "anders" at 3 stands outside that order.
const TStringList GebruiksIntensiteitList =
    Texts({QStringLiteral("intensief gebruik"), QStringLiteral("normaal gebruik"),
           QStringLiteral("gering gebruik"), QStringLiteral("anders")}); // read by nothing outside this unit
// Position 0 subtracts the corrections from the calculation and position 1 adds them, so
// exchanging the two texts would reverse the sign that the user reads.
const TStringList CorrectieTekenList =
    Texts({QStringLiteral("Correcties worden op berekening in mindering gebracht"),
           QStringLiteral("Correcties worden bij berekening opgeteld")}); // read by nothing outside this unit

// Takes the function's enum value as the code, finds its position and turns the text there into a
// number. Value 7 is at position 5, whose text "2.6" gives 2.6. The enum values therefore have to
// stay equal to the codes in EPCEisList, and a new function needs an item there first.
double EPCEisForFunctie(TGebouwFunctie functie)
{
    // The search goes by code because the position differs from it: code 8 is at position 2 and
    // code 0 at position 6. A search by text would not do, since 1.3 and 0.8 occur several times.
    const int index = EPCEisList.IndexOfCode(static_cast<int>(functie));
    return EPCEisList.Strings(index).toDouble(); // the C locale: "." as decimal separator
}

// Connects each list with its name as text, so that a list can be found by name or all of them can
// be walked through. The entries point to the lists themselves and hold no copies. A new list has
// to be entered here by hand, with the name spelled like the variable.
const std::vector<TChoiceListEntry> &AllChoiceLists()
{
    // Made at the first call and then shared by later ones. It only takes addresses, so it can be
    // made before the lists are filled; reading a list through it has to wait until this unit's
    // constants are built.
    static const std::vector<TChoiceListEntry> lists = {
        {"VervoerswijzeList", &VervoerswijzeList},
        {"ModuleList", &ModuleList},
        {"ModuleZonderMobList", &ModuleZonderMobList},
        {"MilieuEffectGroepList", &MilieuEffectGroepList},
        {"NeeJaKleinList", &NeeJaKleinList},
        {"VoorbeeldgebouwenList", &VoorbeeldgebouwenList},
        {"NieuwGebouwTypeList", &NieuwGebouwTypeList},
        {"ProjectFaseList", &ProjectFaseList},
        {"StatusBerekeningList", &StatusBerekeningList},
        {"StedelijkheidList", &StedelijkheidList},
        {"StedelijkheidVanaf1List", &StedelijkheidVanaf1List},
        {"StedelijkheidZonder1List", &StedelijkheidZonder1List},
        {"StedelijkheidVanaf2List", &StedelijkheidVanaf2List},
        {"StedelijkheidMatigWeinigList", &StedelijkheidMatigWeinigList},
        {"ProvincieList", &ProvincieList},
        {"GeenVolledigList", &GeenVolledigList},
        {"BedieningList", &BedieningList},
        {"AanwezigNietList", &AanwezigNietList},
        {"VerwarmdList", &VerwarmdList},
        {"KierdichtingList", &KierdichtingList},
        {"WoningTypeEPAList", &WoningTypeEPAList},
        {"DakTypeList", &DakTypeList},
        {"BsTypeList", &BsTypeList},
        {"NeeJaList", &NeeJaList},
        {"BouwlagenList", &BouwlagenList},
        {"BreedteList", &BreedteList},
        {"BeglazingList", &BeglazingList},
        {"SchilList", &SchilList},
        {"BuitendeurList", &BuitendeurList},
        {"OppervlakteBKlasseList", &OppervlakteBKlasseList},
        {"DagenList", &DagenList},
        {"EPCEisList", &EPCEisList},
        {"GebouwFunctieUList", &GebouwFunctieUList},
        {"GebouwFunctieU3List", &GebouwFunctieU3List},
        {"GebouwFunctieWList", &GebouwFunctieWList},
        {"WoningPositieList", &WoningPositieList},
        {"DakVormList", &DakVormList},
        {"NokRichtingList", &NokRichtingList},
        {"DakdeelLinksRechtsList", &DakdeelLinksRechtsList},
        {"DakdeelVoorAchterList", &DakdeelVoorAchterList},
        {"OppervlakteKlasseList", &OppervlakteKlasseList},
        {"KantoorApparatuurKlasseList", &KantoorApparatuurKlasseList},
        {"ZwaarLichtGeenList", &ZwaarLichtGeenList},
        {"ZwaarLichtList", &ZwaarLichtList},
        {"OpenGeslotenList", &OpenGeslotenList},
        {"EenheidList", &EenheidList},
        {"EenheidInvoerList", &EenheidInvoerList},
        {"WaardeHerkomstList", &WaardeHerkomstList},
        {"BouwfysicaGrootheidList", &BouwfysicaGrootheidList},
        {"RekenMethodeList", &RekenMethodeList},
        {"RekenMethodeWNList", &RekenMethodeWNList},
        {"RekenMethodeWOList", &RekenMethodeWOList},
        {"RekenMethodeUNList", &RekenMethodeUNList},
        {"RekenMethodeUOList", &RekenMethodeUOList},
        {"ApparatuurKantoorList", &ApparatuurKantoorList},
        {"ApparatuurWinkelList", &ApparatuurWinkelList},
        {"ApparatuurZorgList", &ApparatuurZorgList},
        {"ApparatuurOnderwijsList", &ApparatuurOnderwijsList},
        {"TapwaterOpwekkingUList", &TapwaterOpwekkingUList},
        {"TapwaterOpwekkingList", &TapwaterOpwekkingList},
        {"TapwaterToestelList", &TapwaterToestelList},
        {"TapwaterToestelEPAList", &TapwaterToestelEPAList},
        {"TappuntAfstandList", &TappuntAfstandList},
        {"TappuntAantalList", &TappuntAantalList},
        {"ZonneboilerFunctieList", &ZonneboilerFunctieList},
        {"ZonneboilerTypeList", &ZonneboilerTypeList},
        {"HellingList", &HellingList},
        {"HellingFijnList", &HellingFijnList},
        {"OrientatieList", &OrientatieList},
        {"OrientatieWaterGrondList", &OrientatieWaterGrondList},
        {"OrientatieNvtList", &OrientatieNvtList},
        {"OrientatieAORList", &OrientatieAORList},
        {"OrientatieKortList", &OrientatieKortList},
        {"GevelList", &GevelList},
        {"VentilatieSysteemList", &VentilatieSysteemList},
        {"VentilatieSysteemVraagList", &VentilatieSysteemVraagList},
        {"VentilatieVoorzieningList", &VentilatieVoorzieningList},
        {"TerugregelingList", &TerugregelingList},
        {"GeenList", &GeenList},
        {"StroomSoortList", &StroomSoortList},
        {"AfgifteSysteemList", &AfgifteSysteemList},
        {"VerwarmingOpwekkingUList", &VerwarmingOpwekkingUList},
        {"VerwarmingOpwekkingWList", &VerwarmingOpwekkingWList},
        {"VerwarmingOpwekkingEPAList", &VerwarmingOpwekkingEPAList},
        {"WarmteterugwinningWList", &WarmteterugwinningWList},
        {"WarmteterugwinningUList", &WarmteterugwinningUList},
        {"TempBovenList", &TempBovenList},
        {"TempOnderList", &TempOnderList},
        {"TempDrieKlassenList", &TempDrieKlassenList},
        {"TempTweeKlassenList", &TempTweeKlassenList},
        {"KoelMediumList", &KoelMediumList},
        {"KoelOpwekkingUList", &KoelOpwekkingUList},
        {"KoelOpwekkingList", &KoelOpwekkingList},
        {"KoelAfgifteList", &KoelAfgifteList},
        {"PercentageList", &PercentageList},
        {"NokOrientatieList", &NokOrientatieList},
        {"GevelTabelKoppenList", &GevelTabelKoppenList},
        {"BouwTypeList", &BouwTypeList},
        {"WaterbesparingList", &WaterbesparingList},
        {"RegenwaterToiletList", &RegenwaterToiletList},
        {"RegenwaterGebruikList", &RegenwaterGebruikList},
        {"VentilatieKoelingList", &VentilatieKoelingList},
        {"VentilatieWTWList", &VentilatieWTWList},
        {"VentilatieSysteem2List", &VentilatieSysteem2List},
        {"VerwarmingOpwekkingEPA2List", &VerwarmingOpwekkingEPA2List},
        {"TapwaterToestelKortList", &TapwaterToestelKortList},
        {"InstallatieConceptWList", &InstallatieConceptWList},
        {"InstallatieConceptUList", &InstallatieConceptUList},
        {"KoelConceptList", &KoelConceptList},
        {"VerlichtingVermogenList", &VerlichtingVermogenList},
        {"GebiedTypeKortList", &GebiedTypeKortList},
        {"PVCelTypeList", &PVCelTypeList},
        {"PVOmvormerList", &PVOmvormerList},
        {"VerlichtingSchakelingList", &VerlichtingSchakelingList},
        {"KeukenTypeList", &KeukenTypeList},
        {"KraanTypeList", &KraanTypeList},
        {"ToiletTypeList", &ToiletTypeList},
        {"DouchekopList", &DouchekopList},
        {"AfwezigAanwezigList", &AfwezigAanwezigList},
        {"SanitairKlasseList1", &SanitairKlasseList1},
        {"SanitairKlasseList2", &SanitairKlasseList2},
        {"SanitairKlasseList3", &SanitairKlasseList3},
        {"ZuinigStandaardList", &ZuinigStandaardList},
        {"Zone30List", &Zone30List},
        {"FietsSituatieList", &FietsSituatieList},
        {"Afstand100m300mList", &Afstand100m300mList},
        {"Afstand300mList", &Afstand300mList},
        {"Afstand1kmUList", &Afstand1kmUList},
        {"Afstand1km5kmList", &Afstand1km5kmList},
        {"Afstand1km2kmList", &Afstand1km2kmList},
        {"Afstand5km10kmList", &Afstand5km10kmList},
        {"Afstand1kmWijkList", &Afstand1kmWijkList},
        {"Percentage10_20List", &Percentage10_20List},
        {"GebiedTypeList", &GebiedTypeList},
        {"GemAanwezigAfwezigList", &GemAanwezigAfwezigList},
        {"ParkeerplaatsenList", &ParkeerplaatsenList},
        {"AutoNoodzakelijkList", &AutoNoodzakelijkList},
        {"OVFrequentieList", &OVFrequentieList},
        {"MogelijkList", &MogelijkList},
        {"ReistijdOVAutoList", &ReistijdOVAutoList},
        {"ElektriciteitOpwekkingList", &ElektriciteitOpwekkingList},
        {"GasOpwekkingList", &GasOpwekkingList},
        {"WarmteOpwekkingList", &WarmteOpwekkingList},
        {"MaatregelList", &MaatregelList},
        {"VentilatorRegelingList", &VentilatorRegelingList},
        {"TerugregelingPercList", &TerugregelingPercList},
        {"ArmatuurList", &ArmatuurList},
        {"GebruiksIntensiteitList", &GebruiksIntensiteitList},
        {"CorrectieTekenList", &CorrectieTekenList},
    };
    return lists;
}
