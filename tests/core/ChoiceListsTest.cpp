/*
 * Checks the program's fixed choice lists, reached both as global objects and through the registry
 * AllChoiceLists. An item is a text at a position and may carry an object: an integer code, or a
 * TMobData, TCFactor or TApparatuur record. The tests keep position and code apart, since a list
 * may start its codes at another number, skip some or order them freely. They only read the shared
 * lists, so the tests do not depend on each other's order.
 */
#include "core/VdChoiceLists.h"

#include "core/VdVersionInfo.h"
#include "core/VdMobData.h"

#include <QLocale>
#include <QSet>

#include <gtest/gtest.h>

// A set drops duplicates, so 149 names out of 149 entries means that no two are equal. The first
// and last names pin the order of the registry at both ends.
TEST(ChoiceLists, ThereAre149WithDistinctNames)
{
    const auto &lists = AllChoiceLists();
    EXPECT_EQ(lists.size(), 149u);
    QSet<QString> names;
    for (const TChoiceListEntry &entry : lists) {
        names.insert(QString::fromLatin1(entry.Name));
        EXPECT_GT(entry.List->Count(), 0) << entry.Name;
    }
    EXPECT_EQ(names.size(), 149);
    EXPECT_STREQ(lists.front().Name, "VervoerswijzeList");
    EXPECT_STREQ(lists.back().Name, "CorrectieTekenList");
}

TEST(ChoiceLists, ProvincesInProvinceOrderEachWithItsMobilityData)
{
    ASSERT_EQ(ProvincieList.Count(), 12);
    EXPECT_EQ(ProvincieList.Strings(ptGe), QStringLiteral("Gelderland ")) << "keeps its trailing blank";
    EXPECT_EQ(ProvincieList.Strings(ptDr), QStringLiteral("Drenthe"));
    EXPECT_EQ(ProvincieList.Strings(ptZe), QStringLiteral("Zeeland"));
    // The grades each province offers: its urbanisation list and the grade codes in it.
    const std::array<const TStringList *, kProvCount> grades = {
        &StedelijkheidVanaf2List,  &StedelijkheidMatigWeinigList,
        &StedelijkheidVanaf1List,  &StedelijkheidVanaf1List,
        &StedelijkheidZonder1List, &StedelijkheidVanaf1List,
        &StedelijkheidVanaf1List,  &StedelijkheidList,
        &StedelijkheidVanaf1List,  &StedelijkheidList,
        &StedelijkheidList,        &StedelijkheidVanaf1List};
    for (int province = 0; province < kProvCount; ++province) {
        const TMobData *data = ProvincieList.Object<TMobData>(province);
        ASSERT_NE(data, nullptr) << province;
        EXPECT_EQ(data->GetProvIndex(), province);
        EXPECT_EQ(data->GetVerstedStrList(), grades[static_cast<size_t>(province)]);
        // A grade a province offers has a household size; the tables agree with the lists.
        for (int i = 0; i < data->GetVerstedStrList()->Count(); ++i) {
            // A separate object, so that trying out grades leaves the list's own data as it was.
            // SetVerstedIndex gets the code, not the position: in StedelijkheidZonder1List
            // position 1 means grade 2.
            TMobData probe(nullptr, static_cast<TProv>(province));
            probe.SetVerstedIndex(data->GetVerstedStrList()->Code(i));
            EXPECT_GT(probe.GetGemHHGrootte(), 0.0) << province << " grade " << probe.GetVerstedIndex();
        }
    }
    EXPECT_EQ(StedelijkheidZonder1List.Code(1), 2);
    EXPECT_EQ(StedelijkheidVanaf2List.Code(0), 2);
}

TEST(ChoiceLists, EPCRequirementTextsUseAPointWhateverTheLocale)
{
    // Without a decimal comma in the locale the test could not tell a fixed point from a localised
    // one.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(",")) << "the tests run with a Dutch locale";
    EXPECT_EQ(EPCEisList.Count(), 10);
    // Looked up by code, so the test does not rely on the function's position in this list.
    EXPECT_EQ(EPCEisList.Strings(EPCEisList.IndexOfCode(gfWinkel)), QStringLiteral("2.6"));
    EXPECT_EQ(EPCEisList.Strings(EPCEisList.IndexOfCode(gfGezondheid)), QStringLiteral("1"));
    const std::array<double, kGebouwFunctieCount> expected = {0.8, 0.8, 0.8, 0.8, 1.1,
                                                              1.3, 1.0, 2.6, 1.3, 1.3};
    for (int functie = 0; functie < kGebouwFunctieCount; ++functie)
        EXPECT_DOUBLE_EQ(EPCEisForFunctie(static_cast<TGebouwFunctie>(functie)),
                         expected[static_cast<size_t>(functie)])
            << functie;
    // 10 is no function of the list; the lookup raises instead of returning a default requirement.
    EXPECT_THROW(EPCEisForFunctie(static_cast<TGebouwFunctie>(10)), EStringListError);
}

// Each of the three lists ends with the item anders, whose record has id and factor 0. An id is
// therefore not a position: the first item of WarmteOpwekkingList has id 1.
TEST(ChoiceLists, EnergySupplyListsOwnTheirFactors)
{
    ASSERT_EQ(WarmteOpwekkingList.Count(), 11);
    const TCFactor *steg = WarmteOpwekkingList.Object<TCFactor>(0);
    ASSERT_NE(steg, nullptr);
    EXPECT_EQ(WarmteOpwekkingList.Strings(0), QStringLiteral("WK-Steg 250 MWe"));
    EXPECT_EQ(steg->GetId(), 1);
    EXPECT_EQ(steg->GetCFactor(), 6);
    EXPECT_EQ(steg->GetDesc(), QStringLiteral("WK-Steg 250 MWe"));
    for (const TStringList *list : {&ElektriciteitOpwekkingList, &GasOpwekkingList, &WarmteOpwekkingList}) {
        const int last = list->Count() - 1;
        EXPECT_EQ(list->Strings(last), QStringLiteral("anders"));
        EXPECT_EQ(list->Object<TCFactor>(last)->GetId(), 0);
        EXPECT_EQ(list->Object<TCFactor>(last)->GetCFactor(), 0);
    }
    EXPECT_EQ(ElektriciteitOpwekkingList.Object<TCFactor>(0)->GetCFactor(), 30);
    EXPECT_EQ(GasOpwekkingList.Object<TCFactor>(0)->GetCFactor(), 15);
}

// Each row names an item by its position and gives the record expected there. Ids are not
// positions: in ApparatuurKantoorList item 1 has id 2 and item 3 has id 0.
TEST(ChoiceLists, ApplianceListsCarryTheirClasses)
{
    struct Expected {
        const TStringList *list;
        int index;
        int id;
        int qi;
        double fGelijk;
    };
    for (const Expected &e :
         {Expected{&ApparatuurKantoorList, 1, 2, 20, 0.65}, Expected{&ApparatuurKantoorList, 3, 0, 0, 0.65},
          Expected{&ApparatuurWinkelList, 2, 6, 80, 0.85}, Expected{&ApparatuurWinkelList, 3, 10, 0, 0.85},
          Expected{&ApparatuurZorgList, 2, 11, 0, 0.5}, Expected{&ApparatuurOnderwijsList, 0, 13, 5, 0.5}}) {
        const TApparatuur *a = e.list->Object<TApparatuur>(e.index);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetID(), e.id);
        EXPECT_EQ(a->GetQiAppWerkTijd(), e.qi);
        EXPECT_DOUBLE_EQ(a->GetFGelijk(), e.fGelijk);
        EXPECT_EQ(a->GetFApp(), 0);
        EXPECT_EQ(a->GetDesc(), e.list->Strings(e.index));
    }
    EXPECT_EQ(ApparatuurZorgList.Count(), 3);
}

// Texts and codes of lists whose objects are not their positions, and texts with telling details.
struct ListCase {
    // Only the address is taken when the cases are built, so the list need not be constructed by
    // then.
    const TStringList *list;
    const char *name;
    int count;
    int index;
    const char *text;
    int code;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListCase. A failing case then shows as, say, BouwlagenList[1] instead of raw bytes.
void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.name << "[" << c.index << "]";
}

class ListItems : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListItems, HoldTheirTextAndCode)
{
    const ListCase &c = GetParam();
    EXPECT_EQ(c.list->Count(), c.count);
    // The texts are decoded as UTF-8; Latin-1 would break characters such as ² and °.
    EXPECT_EQ(c.list->Strings(c.index), QString::fromUtf8(c.text));
    EXPECT_EQ(c.list->Code(c.index), c.code);
}

// Position and code can differ: BouwlagenList has code 2 at position 1, TapwaterToestelList 33 at
// position 4, and NokOrientatieList even a negative one, -135 at position 3. VervoerswijzeList
// carries no objects, and its Code answers 0 at position 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListItems,
    ::testing::Values(
        ListCase{&VervoerswijzeList, "VervoerswijzeList", 4, 1, "O.V.", 0},
        ListCase{&StedelijkheidList, "StedelijkheidList", 5, 3,
                 "weinig stedelijk  [500-1000 adressen per km²]", 3},
        ListCase{&StedelijkheidVanaf1List, "StedelijkheidVanaf1List", 4, 0,
                 "stedelijk [1500-2500 adressen per km²]", 1},
        ListCase{&WoningTypeEPAList, "WoningTypeEPAList", 5, 0, "vrijstaand", 6},
        ListCase{&BouwlagenList, "BouwlagenList", 2, 1, "2 laags", 2},
        ListCase{&EenheidList, "EenheidList", 9, 8, "m²BVO", 8},
        ListCase{&EenheidInvoerList, "EenheidInvoerList", 6, 5, "m²BVO", 8},
        ListCase{&GebouwFunctieUList, "GebouwFunctieUList", 6, 2, "onderwijs - middelbaar", 8},
        ListCase{&WoningPositieList, "WoningPositieList", 9, 5, "hoekwoning links (rijtjes woning)", 1},
        ListCase{&RekenMethodeList, "RekenMethodeList", 8, 7, "Werkelijke energiegebruik", 7},
        ListCase{&RekenMethodeUNList, "RekenMethodeUNList", 2, 1,
                 "Importeren gegevens NPR 2917:2005 versie 2.10", 5},
        ListCase{&TapwaterOpwekkingUList, "TapwaterOpwekkingUList", 12, 7, "warmtepomp", 8},
        ListCase{&TapwaterToestelList, "TapwaterToestelList", 13, 4, "gasgestookt combi-toestel HRww", 33},
        ListCase{&HellingFijnList, "HellingFijnList", 12, 3, "40", 7},
        ListCase{&OrientatieAORList, "OrientatieAORList", 13, 11, "AOR", 12},
        ListCase{&OrientatieKortList, "OrientatieKortList", 13, 12, "n.v.t.", 13},
        ListCase{&VerwarmingOpwekkingUList, "VerwarmingOpwekkingUList", 21, 16,
                 "warmtekracht (warmtekrachtinstallatie < 25 MW)", 21},
        ListCase{&VerwarmingOpwekkingEPAList, "VerwarmingOpwekkingEPAList", 22, 21, "overig collectief", 121},
        ListCase{&TempBovenList, "TempBovenList", 2, 0, "<= 55°", 4},
        ListCase{&KoelOpwekkingUList, "KoelOpwekkingUList", 7, 3,
                 "warmtepomp in zomerbedrijf i.c.m. koudeopslag ", 5},
        ListCase{&NokOrientatieList, "NokOrientatieList", 4, 3, "NO-ZW", -135},
        ListCase{&Zone30List, "Zone30List", 6, 0, "gemiddeld", 5},
        ListCase{&SanitairKlasseList3, "SanitairKlasseList3", 3, 2, "waterbesparend (klasse Z: 6.9 dm³/min)",
                 4},
        ListCase{&VerlichtingSchakelingList, "VerlichtingSchakelingList", 6, 1, "dubbele vertrekschakeling",
                 7},
        ListCase{&MaatregelList, "MaatregelList", 15, 14, "* waterbesparende douchekop", 14},
        ListCase{&PercentageList, "PercentageList", 7, 6, "80%", 80},
        ListCase{&GeenList, "GeenList", 1, 0, "geen", 0},
        ListCase{&StroomSoortList, "StroomSoortList", 2, 1, "gelijkstroom", 2},
        ListCase{&BouwTypeList, "BouwTypeList", 2, 1, "utiliteitsbouw", 2}));

// HasObject is what tells an item without an object from one with code 0, because Code returns 0
// for both.
TEST(ChoiceLists, ListsWithoutObjectsCarryNone)
{
    for (const TStringList *list : {&VervoerswijzeList, &ModuleList, &GevelTabelKoppenList, &ArmatuurList,
                                    &CorrectieTekenList, &OppervlakteKlasseList, &NieuwGebouwTypeList})
        for (int i = 0; i < list->Count(); ++i)
            EXPECT_FALSE(list->HasObject(i));
    EXPECT_EQ(GevelTabelKoppenList.Count(), 12);
    EXPECT_EQ(ModuleZonderMobList.Strings(3), QStringLiteral("totaal"));
}

TEST(ChoiceLists, PositionalListsCarryTheirPositions)
{
    for (const TStringList *list :
         {&ProjectFaseList, &DagenList, &ZonneboilerTypeList, &OrientatieWaterGrondList,
          &WarmteterugwinningWList, &ReistijdOVAutoList, &EenheidList}) {
        for (int i = 0; i < list->Count(); ++i) {
            // Needed beside the comparison: at position 0 an item without a code would answer 0 as
            // well and pass.
            EXPECT_TRUE(list->IsCode(i));
            EXPECT_EQ(list->Code(i), i);
        }
    }
}

// One text serves both lists; in RekenMethodeUOList the method stands at position 0 and is known
// by its code 6.
TEST(ChoiceLists, TheExistingUtilityMethodIsNamedAfterItsMethod)
{
    const QString text = RekenMethodeList.Strings(rmVDEPAU);
    EXPECT_EQ(text, QStringLiteral("Verdamo+ methodiek gebaseerd op EPA-U"));
    EXPECT_EQ(RekenMethodeUOList.Strings(0), text);
    EXPECT_EQ(RekenMethodeUOList.Code(0), 6);
}

// Expected texts are built from TVersionInfo, so a new version number needs no change here. The
// registry key is the same for all versions; the value name starts with the version, so each
// version has its own value.
TEST(ChoiceLists, VersionTextsComeFromTheProgramsOwnVersion)
{
    const TVersionInfo info;
    EXPECT_EQ(ProductVersionText, QLatin1Char(' ') + info.ProductVersion());
    EXPECT_EQ(LegalCopyrightText, info.LegalCopyright());
    EXPECT_EQ(ArdekoRegistryKey, QStringLiteral("Software\\Ardeko\\Ardeko stofwijzer"));
    EXPECT_EQ(CatalogLocationRegistryValue, info.ProductVersion() + QStringLiteral("\\Catalog location"));
}
