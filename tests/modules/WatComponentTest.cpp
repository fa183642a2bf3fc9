// The water modules' kids as their constructors make them, the brother look-ups of the input nodes and
// the reference generators.
#include "modules/VdWatModuleU.h"
#include "modules/VdWatModuleW.h"

#include "WatTestSupport.h"
#include "modules/VdWatCorr.h"
#include "modules/VdWatRain.h"
#include "modules/VdWatSanitair.h"
#include "modules/VdWatVoorz.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// A scenario whose brother scenarios answer their modules by position.
class TBrotherScenario : public TTestNode {
public:
    using TTestNode::TTestNode;

    // The index is the position of the module within its scenario, so a look-up works when the
    // scenarios hold their modules in the same order.
    TDataNode *GetOntwBrooModule(int index) override { return ModuleOf(Ontwerp, index); }
    TDataNode *GetRefBrooModule(int index) override { return ModuleOf(Referentie, index); }
    TDataNode *GetResBrooModule(int index) override { return ModuleOf(Resultaat, index); }

    // Borrowed pointers to the other scenarios, null until a test sets them; a null one makes its
    // look-up answer null.
    TDataNode *Ontwerp = nullptr;
    TDataNode *Referentie = nullptr;
    TDataNode *Resultaat = nullptr;

private:
    static TDataNode *ModuleOf(TDataNode *scenario, int index)
    {
        // A missing scenario and a position past the last kid both give null. The index is
        // expected to be zero or higher, as the lower end is not checked.
        return scenario && index < scenario->GetKidList().Count() ? scenario->GetKidList().DataNodes(index)
                                                                  : nullptr;
    }
};

struct KidCase {
    // A pointer, because type_info objects cannot be copied. The object behind typeid lasts until
    // the program ends, so keeping its address in a table is fine.
    const std::type_info *Type;
    const char *Description;
    int HelpContext;
};

// Checks the kids in order against the table. It returns void because ASSERT_EQ leaves the
// function by a plain return; a wrong count ends this helper, while the calling test goes on.
void ExpectKids(const TDataNode &module, const std::vector<KidCase> &expected)
{
    ASSERT_EQ(module.GetKidList().Count(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const TDataNode *kid = module.GetKidList().DataNodes(static_cast<int>(i));
        // typeid of the dereferenced pointer gives the actual class of the kid. The match is
        // exact: a base or derived class fails, where a dynamic_cast would let a derived one
        // through.
        EXPECT_EQ(typeid(*kid), *expected[i].Type) << i;
        EXPECT_EQ(kid->GetDescription(), QString::fromUtf8(expected[i].Description)) << i;
        EXPECT_EQ(kid->GetHelpContext(), expected[i].HelpContext) << i;
        EXPECT_FALSE(kid->GetCanChangeDescription()) << i;
        EXPECT_FALSE(kid->GetVisible()) << i;
        EXPECT_NE(kid->GetResultData(), nullptr) << i;
    }
}

} // namespace

TEST(WatModuleKids, DwellingModuleMakesItsFourNodesHidden)
{
    TTestNode scenario(nullptr, QStringLiteral("S"));
    // The scenario is passed as parent but does not hold this module as a kid; being declared
    // first, it outlives the module.
    TWatModuleW_UI module(&scenario);
    EXPECT_FALSE(module.GetVisible());
    EXPECT_EQ(module.GetHelpContext(), 1401);
    EXPECT_EQ(module.GetImageId(), 25);
    EXPECT_EQ(module.GetDescription(), QStringLiteral("Water"));
    EXPECT_EQ(module.GetLevensDuur(), 0);
    EXPECT_DOUBLE_EQ(module.GetNpers(), 0.0);
    // The -1 stands for missing result data, so that case fails the comparison and does not end in
    // a null dereference.
    EXPECT_EQ(module.GetResultData() ? module.ResultDataAs<TResultDataWatGeb>()->GetHHCnt() : -1, 1);
    // The position in the table matters too: the getters below have to return the very kids at
    // positions 2 and 3.
    ExpectKids(module, {{&typeid(TWatVoorzieningW_UI), "Voorzieningen", 1402},
                        {&typeid(TWatSanitairW_UI), "Sanitair", 1403},
                        {&typeid(TWatRainW_UI), "Regenwater", 1404},
                        {&typeid(TWatCorrecties_UI), "Correcties", 1405}});
    EXPECT_EQ(module.GetWatRain(), module.GetKidList().DataNodes(2));
    EXPECT_EQ(module.GetWatCorrectie(), module.GetKidList().DataNodes(3));
}

TEST(WatModuleKids, UtilityModuleMakesItsFourNodesHidden)
{
    TTestNode scenario(nullptr, QStringLiteral("S"));
    TWatModuleU_UI module(&scenario);
    EXPECT_FALSE(module.GetVisible());
    EXPECT_EQ(module.GetHelpContext(), 1406);
    // The corrections node has the same class here as in the dwelling module, but help context
    // 1410 where that one has 1405, so the number depends on the module and not on the class.
    ExpectKids(module, {{&typeid(TWatVoorzieningU_UI), "Voorzieningen", 1407},
                        {&typeid(TWatSanitairU_UI), "Sanitair", 1408},
                        {&typeid(TWatRainU_UI), "Regenwater", 1409},
                        {&typeid(TWatCorrecties_UI), "Correcties", 1410}});
    EXPECT_EQ(module.GetWatVoorz(), module.GetKidList().DataNodes(0));
    EXPECT_EQ(module.GetWatSanitair(), module.GetKidList().DataNodes(1));
}

TEST(WatSanitairU, NineLitreShareIsTheRemainder)
{
    TWatSanitairU_UI node(nullptr);
    // With the other shares at zero, 9 litre toilets make up the full 100%.
    EXPECT_DOUBLE_EQ(node.GetPerc9liter(), 100.0);
    node.SetPerc6liter(30.0);
    node.SetPercUrinoir(12.5);
    // The share is worked out from the others: 100 - 30 - 12.5 = 57.5.
    EXPECT_DOUBLE_EQ(node.GetPerc9liter(), 57.5);
}

TEST(WatAlgemeen, InputNodesFindTheirCounterpartsThroughTheirModule)
{
    TBrotherScenario ontwerp(nullptr, QStringLiteral("O"));
    TBrotherScenario referentie(nullptr, QStringLiteral("R"));
    TBrotherScenario resultaat(nullptr, QStringLiteral("X"));
    for (TBrotherScenario *s : {&ontwerp, &referentie}) {
        // A kid in front of the water module puts that module at position 1, so a look-up that
        // simply took the first kid would find the wrong node.
        s->AddKid(QStringLiteral("Materialen"));
        s->InsertKid(new TWatModuleW_UI(s));
        // Both scenarios know all three, themselves included, so design and reference can look
        // each other up in either direction.
        s->Ontwerp = &ontwerp;
        s->Referentie = &referentie;
        s->Resultaat = &resultaat;
    }
    // The result scenario gets plain nodes in the same order; position 1 is the counterpart of the
    // water module.
    resultaat.AddKid(QStringLiteral("Materialen resultaat"));
    resultaat.AddKid(QStringLiteral("Water resultaat"));

    auto *refModule = dynamic_cast<TWatModuleW *>(referentie.GetKidList().DataNodes(1));
    auto *ontwModule = dynamic_cast<TWatModuleW *>(ontwerp.GetKidList().DataNodes(1));
    ASSERT_TRUE(refModule && ontwModule);
    TDataNode *refRain = refModule->GetWatRain();
    // The rain node has no position of its own in the scenario. The search goes by its module to
    // the module at the same place in the design, and from there to that module's rain node.
    EXPECT_EQ(refRain->GetOntwBrother(), ontwModule->GetWatRain());
    EXPECT_EQ(ontwModule->GetWatSanitair()->GetRefBrother(), refModule->GetWatSanitair());
    // For results the search stops one level higher: the brother is the node at the module's
    // position, not a kid below it.
    EXPECT_EQ(refRain->GetResBrother(), resultaat.GetKidList().DataNodes(1));

    // A brother module that is missing gives none.
    ontwerp.Referentie = nullptr;
    EXPECT_EQ(ontwModule->GetWatCorrectie()->GetRefBrother(), nullptr);
}

TEST(WatRefGenerators, DwellingReferencesAreTraditional)
{
    struct RefCase {
        // A pointer to a member function, which lets one loop run the four generators against the
        // same checks.
        void (TWatModuleW::*Generate)(const TRefInvoerFields &);
        bool GevelKraan;
        bool Bad;
        double Aanrecht;
        // The expected pipe length to the bath, where Bad above tells whether a bath is present.
        double Bad_;
    };
    TRefInvoerFields fields;
    // This gives 211.5. The last two cases scale their pipe lengths with it: 2115 / 174 = 12.16
    // and 1692 / 174 = 9.72, then 1692 / 176 = 9.61 and 3172.5 / 176 = 18.03.
    fields.SetBVO(141.0 * 1.5);
    const RefCase cases[] = {
        {&TWatModuleW::GenRefModuleAppart, false, false, 7.5, 6.0},
        {&TWatModuleW::GenRefModuleRijtjes, true, false, 15.0, 12.0},
        {&TWatModuleW::GenRefModuleTweeOnderEen, true, true, 211.5 * 10 / 174, 211.5 * 8 / 174},
        {&TWatModuleW::GenRefModuleVrijstaand, true, true, 211.5 * 8 / 176, 211.5 * 15 / 176}};
    for (const RefCase &c : cases) {
        TTestNode scenario(nullptr, QStringLiteral("R"));
        TWatModuleW_UI module(&scenario);
        auto &voorz = dynamic_cast<TWatVoorzieningW &>(*module.GetWatVoorz());
        auto &sanitair = dynamic_cast<TWatSanitairW &>(*module.GetWatSanitair());
        // These settings differ from the reference on purpose, so a generator that leaves one of
        // them untouched fails below.
        voorz.SetAfwasMach(true);
        voorz.SetTypeWasMach(0);
        sanitair.SetVolumeStroom(9.0);
        module.GetWatRain()->SetGebrRegenWater(true);
        module.GetWatRain()->SetRegenWFilter(true);
        module.GetWatRain()->SetRegOpvDakPan(40.0);
        module.GetWatCorrectie()->SetCorrDrinkWater(3.0);
        (module.*c.Generate)(fields);

        EXPECT_EQ(voorz.GetGevelKraan(), c.GevelKraan);
        EXPECT_FALSE(voorz.GetAfwasMach());
        EXPECT_EQ(voorz.GetTypeAfwasMach(), 1);
        EXPECT_EQ(voorz.GetTypeWasMach(), 1);
        EXPECT_EQ(sanitair.GetBadAanwezig(), c.Bad);
        EXPECT_FALSE(sanitair.GetDouchPanAanw());
        EXPECT_FALSE(sanitair.GetSpoelOndBreker());
        EXPECT_DOUBLE_EQ(sanitair.GetVolumeStroom(), 0.0);
        EXPECT_EQ(sanitair.GetTypeToilet(), 0);
        EXPECT_EQ(sanitair.GetTypeKraanWasT(), 0);
        EXPECT_EQ(sanitair.GetTypeKraanAanr(), 0);
        EXPECT_EQ(sanitair.GetTypeKraanDouc(), 0);
        EXPECT_NEAR(sanitair.GetLeidLengAanr(), c.Aanrecht, 1e-12);
        EXPECT_NEAR(sanitair.GetLeidLengBad(), c.Bad_, 1e-12);
        EXPECT_FALSE(module.GetWatRain()->GetGebrRegenWater());
        EXPECT_FALSE(module.GetWatRain()->GetRegenWFilter());
        // For dwellings the tile roof area is cleared together with the use and the filter.
        EXPECT_DOUBLE_EQ(module.GetWatRain()->GetRegOpvDakPan(), 0.0);
        EXPECT_DOUBLE_EQ(module.GetWatCorrectie()->GetCorrDrinkWater(), 0.0);
    }
}

TEST(WatRefGenerators, UtilityReferencesKeepCookingAndTheRoof)
{
    struct RefCase {
        void (TWatModuleU::*Generate)(const TRefInvoerFields &);
        // The expected urinal share in percent: 20 for the last two school types, 0 for the other
        // three buildings.
        double Urinoir;
    };
    TRefInvoerFields fields;
    // The cooking provision is taken over from the input fields, and the same code is expected
    // back from each generator.
    fields.SetKookvrzU(1);
    const RefCase cases[] = {{&TWatModuleU::GenRefModuleKantoor, 0.0},
                             {&TWatModuleU::GenRefModuleSchoolBasis, 0.0},
                             {&TWatModuleU::GenRefModuleGezondh, 0.0},
                             {&TWatModuleU::GenRefModuleSchoolMiddel, 20.0},
                             {&TWatModuleU::GenRefModuleSchoolHoger, 20.0}};
    for (const RefCase &c : cases) {
        TTestNode scenario(nullptr, QStringLiteral("R"));
        TWatModuleU_UI module(&scenario);
        auto &voorz = dynamic_cast<TWatVoorzieningU &>(*module.GetWatVoorz());
        auto &sanitair = dynamic_cast<TWatSanitairU &>(*module.GetWatSanitair());
        voorz.SetSportVoorz(true);
        voorz.SetBesproeiing(true);
        // Two shares of 10% that the generator has to clear. They would otherwise lower the
        // remainder checked below: a 20% urinal share would leave 60% and not 80%.
        sanitair.SetPerc4liter(10.0);
        sanitair.SetPercCompost(10.0);
        sanitair.SetXDouches(2);
        sanitair.SetXKraanToilet(3);
        module.GetWatRain()->SetGebrRegenWater(true);
        module.GetWatRain()->SetGebrRegenWToilet(true);
        module.GetWatRain()->SetRegOpvBitum(70.0);
        module.GetWatCorrectie()->SetCorrDrinkWater(-2.0);
        (module.*c.Generate)(fields);

        EXPECT_EQ(voorz.GetKookVoorz(), 1);
        EXPECT_FALSE(voorz.GetSportVoorz());
        EXPECT_FALSE(voorz.GetBesproeiing());
        EXPECT_DOUBLE_EQ(sanitair.GetPercUrinoir(), c.Urinoir);
        EXPECT_DOUBLE_EQ(sanitair.GetPerc9liter(), 100.0 - c.Urinoir);
        EXPECT_EQ(sanitair.GetXDouches(), 0);
        EXPECT_EQ(sanitair.GetXKraanToilet(), 0);
        EXPECT_FALSE(module.GetWatRain()->GetGebrRegenWater());
        // Only the use is switched off.
        EXPECT_TRUE(module.GetWatRain()->GetGebrRegenWToilet());
        // The bitumen roof area also survives, whereas the dwelling generators above reset their
        // tile area to zero.
        EXPECT_DOUBLE_EQ(module.GetWatRain()->GetRegOpvBitum(), 70.0);
        EXPECT_DOUBLE_EQ(module.GetWatCorrectie()->GetCorrDrinkWater(), 0.0);
    }
}
