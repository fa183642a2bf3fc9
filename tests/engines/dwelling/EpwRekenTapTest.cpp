// The hot tap-water steps of the dwelling calculation: the demand and its split, the pipe, conversion,
// circulation and distribution efficiencies, the solar share, the generation efficiency with its
// correction factors, shower heat recovery and the primary energy.
#include "EpwRekenTree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Extends the tree fixture with shortcuts into the tap-water, heating and collector lists of root.
// The tree already holds one tap-water and one heating installation, so Tap() and Verwarming()
// work at index 0 without an Add call; a higher index needs the matching Add first. All helpers
// return references into root, so what a test sets is what the calculation step reads.
class EpwTap : public EpwReken {
protected:
    TEpwWarmtapwaterData &Lijst() const { return *root.GetWarmtapwatersystemen(); }
    TEpwWarmtapwaterInstallatie &Tap(int index = 0) const { return *Lijst().GetItems(index); }
    TEpwVerwarmingsInstallatie &Verwarming(int index = 0) const
    {
        return *root.GetVerwarmingssystemen()->GetItems(index);
    }

    // The new installation is appended behind the existing one and gets its reference number at
    // once, because collectors and zones point to other objects by that number and not by
    // position.
    TEpwWarmtapwaterInstallatie &AddTap()
    {
        auto *tap = Lijst().CreateChild<TEpwWarmtapwaterInstallatie>();
        tap->SetReference(root.NextReference());
        return *tap;
    }

    // Gives the new heating its reference and its preferred appliance code in one go. The code is
    // passed as int and narrowed to int16_t, so it has to fit that type.
    TEpwVerwarmingsInstallatie &AddVerwarming(int toestel)
    {
        auto *v = root.GetVerwarmingssystemen()->CreateChild<TEpwVerwarmingsInstallatie>();
        v->SetReference(root.NextReference());
        v->GetPreferent()->SetToestel(static_cast<int16_t>(toestel));
        return *v;
    }

    TEpwZonnecollector &AddCollector()
    {
        auto *c = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
        c->SetReference(root.NextReference());
        return *c;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Demand and system efficiency

TEST_F(EpwTap, AHundredSquareMetresNeed6800MegajouleSplitOverKitchenAndBathroom)
{
    zone->SetAg(100);
    // The two unheated zones are there to prove that they add nothing: the list total stays at the
    // 6800 of the heated zone, although 50 m² has been added.
    AddZone(tzEpwAOR, 30);
    AddZone(tzEpwAOS, 20);
    BerekenQbehTap(root);
    EXPECT_DOUBLE_EQ(zone->GetQbehTap(), 6800);
    EXPECT_DOUBLE_EQ(root.GetGegevensZones()->GetItems(1)->GetQbehTap(), 0);
    EXPECT_DOUBLE_EQ(Lijst().GetQbehTap(), 6800);

    Tap().SetOpwekkingstoestel(101);
    BerekenTapRendementen(root);
    // The split is one fifth for the kitchen and four fifths for the bathroom: 0.2 × 6800 = 1360
    // and 0.8 × 6800 = 5440.
    EXPECT_DOUBLE_EQ(Tap().GetQwbTapAanr(), 1360);
    EXPECT_DOUBLE_EQ(Tap().GetQwbTapBadr(), 5440);
    EXPECT_DOUBLE_EQ(Tap().GetQwbTap(), 6800);
    // Lump-sum pipes: 0.86 to the bathroom and, for diameter class 1, 0.48 to the kitchen.
    const double nleid = 6800 / (5440 / 0.86 + 1360 / 0.48);
    // The pipe efficiency is weighted by gross heat, not averaged: 5440 / 0.86 = 6325.6 and 1360 /
    // 0.48 = 2833.3 together make 9158.9, and 6800 / 9158.9 = 0.742.
    EXPECT_DOUBLE_EQ(Tap().GetNleidTap(), nleid);
    EXPECT_DOUBLE_EQ(Tap().GetNsysTap(), nleid); // individual: conversion, circulation, distribution 1

    // Must follow BerekenTapRendementen, since the gross demand is the net demand divided by the
    // system efficiency that step stored: about 9159 MJ here.
    BerekenQwbBrutoTap(root);
    EXPECT_DOUBLE_EQ(Tap().GetQwbBrutoTap(), 6800 / nleid);
}

// One row holds the entered distances and diameter class, then the two expected efficiencies and
// the diameter class as it stands after the calculation, which may differ from the entered one.
struct LeidingCase {
    double afstandBadr, afstandAanr;
    int diameter;
    double badr, aanr;
    int diameterNa;
};

class EpwLeiding : public EpwTap, public ::testing::WithParamInterface<LeidingCase> {};

TEST_P(EpwLeiding, GivenPipeLengthsReadTheTableOfTheirDistanceClass)
{
    const LeidingCase &k = GetParam();
    // The demand is put straight into the list, so the step can be tested without running
    // BerekenQbehTap first.
    Lijst().SetQbehTap(6800);
    // Only with the lump-sum switch off do the two distances count; the tests that leave it alone
    // get fixed values, such as 0.86 for the bathroom.
    Tap().SetLeidinglengtenForfaitair(false);
    Tap().SetAfstandBadr(k.afstandBadr);
    Tap().SetAfstandAanr(k.afstandAanr);
    Tap().SetAanrechtInwDiameter(k.diameter);
    BerekenTapRendementen(root);
    EXPECT_DOUBLE_EQ(Tap().GetNleidBadr(), k.badr);
    EXPECT_DOUBLE_EQ(Tap().GetNleidAanr(), k.aanr);
    // The step writes the corrected class back into the installation, so a later reader sees 1
    // where 3 or -1 was entered.
    EXPECT_EQ(Tap().GetAanrechtInwDiameter(), k.diameterNa);
}

INSTANTIATE_TEST_SUITE_P(
    Afstanden, EpwLeiding,
    ::testing::Values(LeidingCase{5, 9, 1, 0.9, 0.48, 1}, LeidingCase{0, 1.99, 0, 1.0, 1.0, 0},
                      LeidingCase{2, 2, 0, 0.95, 0.86, 0}, LeidingCase{13.9, 13.9, 2, 0.75, 0.27, 2},
                      LeidingCase{14, 30, 2, 0.72, 0.24, 2},
                      // a class above 2, or below 0, is read as class 1
                      LeidingCase{7, 7, 3, 0.86, 0.55, 1}, LeidingCase{7, 7, -1, 0.86, 0.55, 1}));

TEST_F(EpwTap, LumpSumPipesOfTheNarrowestClassGiveTheKitchen036)
{
    Lijst().SetQbehTap(1000);
    Tap().SetAanrechtInwDiameter(2);
    BerekenTapRendementen(root);
    EXPECT_DOUBLE_EQ(Tap().GetNleidBadr(), 0.86);
    EXPECT_DOUBLE_EQ(Tap().GetNleidAanr(), 0.36);
}

TEST_F(EpwTap, SeveralInstallationsShareTheDemandByAreaOrConnectionPoints)
{
    Lijst().SetQbehTap(1000);
    TEpwWarmtapwaterInstallatie &tweede = AddTap();
    Tap().SetOppervlakAanr(6);
    Tap().SetOppervlakBadr(3);
    tweede.SetOppervlakAanr(2);
    tweede.SetOppervlakBadr(9);
    Tap().SetAantalAansluitpuntenAanr(1);
    Tap().SetAantalAansluitpuntenBadr(0);
    tweede.SetAantalAansluitpuntenAanr(1);

    // The method is a setting of the list, so it holds for both installations. The areas and the
    // connection points are both filled in beforehand, and switching the method decides which of
    // them is read.
    Lijst().SetMethodeWarmwaterBepaling(wbEpwOppervlak);
    BerekenTapRendementen(root);
    EXPECT_DOUBLE_EQ(Tap().GetQwbTapAanr(), 200 * 0.75);
    EXPECT_DOUBLE_EQ(Tap().GetQwbTapBadr(), 800 * 0.25);
    EXPECT_DOUBLE_EQ(tweede.GetQwbTapBadr(), 800 * 0.75);

    // No connection point at any bathroom: no installation has a bathroom share.
    Lijst().SetMethodeWarmwaterBepaling(wbEpwAansluitpunten);
    BerekenTapRendementen(root);
    // One of two kitchen points gives half of 200. The bathroom points add up to zero, and that
    // sum would be the divisor, so the expected share is a plain 0 and not a NaN.
    EXPECT_DOUBLE_EQ(Tap().GetQwbTapAanr(), 100);
    EXPECT_DOUBLE_EQ(Tap().GetQwbTapBadr(), 0);
    EXPECT_DOUBLE_EQ(tweede.GetQwbTapBadr(), 0);
}

// The entered generator and additional code for a type, followed by the codes expected after the
// calculation.
struct CodeCase {
    TEpwToestelType type;
    int32_t toestel, additioneel, toestelNa, additioneelNa;
};

class EpwTapCodes : public EpwTap, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(EpwTapCodes, CodesOutsideTheRangeOfTheTypeFallBackToItsFirst)
{
    const CodeCase &k = GetParam();
    Tap().SetToesteltype(k.type);
    Tap().SetOpwekkingstoestel(k.toestel);
    Tap().SetAdditioneeltoestel(k.additioneel);
    // The efficiency step also checks the codes and stores the corrected ones in the installation,
    // so steps that run after it read valid codes.
    BerekenTapRendementen(root);
    EXPECT_EQ(Tap().GetOpwekkingstoestel(), k.toestelNa);
    EXPECT_EQ(Tap().GetAdditioneeltoestel(), k.additioneelNa);
}

// A code out of range goes to the first code of its type and not to the nearest one: 200 for an
// individual generator becomes 101, not 199. The generator and the additional code are checked
// apart, as in the last row, where 503 stays and 0 becomes 600. Codes that suit one type can be
// wrong for another: 112 with 211 turns into 301 with 400 for a collective installation.
INSTANTIATE_TEST_SUITE_P(
    Bereik, EpwTapCodes,
    ::testing::Values(CodeCase{ttIndividueel, 107, 202, 107, 202},
                      CodeCase{ttIndividueel, 100, 199, 101, 200},
                      CodeCase{ttIndividueel, 200, 300, 101, 200},
                      CodeCase{ttIndividueel, 199, 299, 199, 299}, CodeCase{ttCollectief, 300, 500, 301, 400},
                      CodeCase{ttCollectief, 309, 408, 309, 408}, CodeCase{ttCollectief, 112, 211, 301, 400},
                      CodeCase{ttAfleverset, 502, 600, 502, 600}, CodeCase{ttAfleverset, 600, 601, 501, 600},
                      CodeCase{ttAfleverset, 503, 0, 503, 600}));

TEST_F(EpwTap, ACirculationPipeCountsOnlyForACollectiveInstallationWithoutADeliverySet)
{
    Lijst().SetQbehTap(1000);
    Tap().SetToesteltype(ttCollectief);
    Tap().SetOpwekkingstoestel(301);
    Tap().SetLcirc(2);
    BerekenTapRendementen(root);
    EXPECT_DOUBLE_EQ(Tap().GetLcirc(), 2);
    const double d = 1000 / Tap().GetNleidTap(); // conversion 1: no heating has a delivery set
    // The circulation loss is set against the heat entering the pipes. With the lump-sum pipes d
    // is 1000 / 0.742 = 1347, so the efficiency is 1347 / 1947 = 0.69; a larger demand brings it
    // closer to 1.
    EXPECT_DOUBLE_EQ(Tap().GetNcircTap(), d / (d + 600));
    // No heating installation of 5 or 8..13: the distribution is whole.
    EXPECT_DOUBLE_EQ(Tap().GetNdistrTap(), 1.0);

    // Naming a heating installation makes the step clear the circulation length in the
    // installation itself. The entered 2 is then gone, and the efficiency becomes 1.
    Tap().SetReferenceVerwarming(ReferenceOf(Verwarming()));
    BerekenTapRendementen(root);
    EXPECT_DOUBLE_EQ(Tap().GetLcirc(), 0);
    EXPECT_DOUBLE_EQ(Tap().GetNcircTap(), 1.0);
}

TEST_F(EpwTap, ADeliverySetOfACogenerationPlantAtADistanceGivesConversionAndDistributionLosses)
{
    Lijst().SetQbehTap(1000);
    // Appliance 1 keeps the first heating out of play, so the losses below come from the second
    // one. The tap-water installation names neither of them: the step searches the heating list
    // itself.
    Verwarming().GetPreferent()->SetToestel(1);
    TEpwVerwarmingsInstallatie &wkk = AddVerwarming(9);
    wkk.SetAfleverset(true);
    wkk.SetLeveringOpAfstand(true);
    Tap().SetToesteltype(ttAfleverset);
    Tap().SetOpwekkingstoestel(501);
    Tap().SetBerekeningsMethode(bmUitgebreid); // without pipe data the detailed method gives 1
    BerekenTapRendementen(root);
    EXPECT_DOUBLE_EQ(Tap().GetNconvTap(), 0.75);
    EXPECT_EQ(Tap().GetBerekeningsMethode(), bmUitgebreid);
    EXPECT_DOUBLE_EQ(Tap().GetNdistrTap(), 1.0);

    Tap().SetBerekeningsMethode(bmForfaitair);
    BerekenTapRendementen(root);
    EXPECT_DOUBLE_EQ(Tap().GetNdistrTap(), 0.8);
    // The system efficiency is the plain product of the pipe, conversion, circulation and
    // distribution efficiencies, so a change in one of the four goes straight through to the gross
    // demand.
    EXPECT_DOUBLE_EQ(Tap().GetNsysTap(), Tap().GetNleidTap() * 0.75 * Tap().GetNcircTap() * 0.8);

    // A collective boiler of a low supply temperature: 0.85 and 0.9.
    wkk.GetPreferent()->SetToestel(5);
    wkk.GetPreferent()->SetAanvoerTemp(1);
    BerekenTapRendementen(root);
    EXPECT_DOUBLE_EQ(Tap().GetNconvTap(), 0.85);
    EXPECT_DOUBLE_EQ(Tap().GetNdistrTap(), 0.9);

    // An individual generator always takes the lump-sum distribution.
    Tap().SetToesteltype(ttIndividueel);
    // The detailed method is entered on purpose, to show that the step overwrites it for an
    // individual generator. The conversion is 1.0 as well, although the heating with the delivery
    // set is still in the list.
    Tap().SetBerekeningsMethode(bmUitgebreid);
    BerekenTapRendementen(root);
    EXPECT_EQ(Tap().GetBerekeningsMethode(), bmForfaitair);
    EXPECT_DOUBLE_EQ(Tap().GetNconvTap(), 1.0);
}

TEST_F(EpwTap, ACollectiveInstallationOnACollectiveHeatingWithoutDeliverySetLoses25Percent)
{
    Lijst().SetQbehTap(1000);
    // Appliance 5 is what brings in the distribution loss. In the circulation test above, a
    // collective installation without such a heating keeps a distribution of 1.0.
    Verwarming().GetPreferent()->SetToestel(5);
    Tap().SetToesteltype(ttCollectief);
    Tap().SetOpwekkingstoestel(302);
    BerekenTapRendementen(root);
    EXPECT_DOUBLE_EQ(Tap().GetNdistrTap(), 0.75);
}

TEST_F(EpwTap, ExternalDeliveryServingTheInstallationFixesConversionAndCirculation)
{
    Lijst().SetQbehTap(1000);
    // Appliance 11 with a delivery set gives 0.8 where appliance 9 gave 0.75, so the conversion
    // depends on the kind of heating and not just on the presence of a delivery set.
    Verwarming().GetPreferent()->SetToestel(11);
    Verwarming().SetAfleverset(true);
    Tap().SetToesteltype(ttAfleverset);
    Tap().SetOpwekkingstoestel(502);
    Tap().SetReferenceVerwarming(ReferenceOf(Verwarming()));
    BerekenTapRendementen(root);
    EXPECT_DOUBLE_EQ(Tap().GetNconvTap(), 0.8);
    EXPECT_DOUBLE_EQ(Tap().GetNcircTap(), 1.0);
}

// ---------------------------------------------------------------------------------------------------------
// Solar share

struct ZonTapCase {
    double verhouding, nze;
};

// Each row is a ratio of gross demand to collected solar heat with the efficiency expected for it.
class EpwZonTap : public EpwTap, public ::testing::WithParamInterface<ZonTapCase> {};

TEST_P(EpwZonTap, TheEfficiencyFollowsTheRatioRoundedDownInThePreferredSeries)
{
    TEpwZonnecollector &c = AddCollector();
    // The link runs from collector to installation. The step follows this reference to find the
    // demand and to add the solar heat to the right installation.
    c.SetWarmtapwatersysteem(ReferenceOf(Tap()));
    c.SetQzeTapOpv(1000);
    Tap().SetQzeTapOpv(1000);
    // With 1000 collected, the ratio times 1000 is the gross demand that gives exactly the wanted
    // ratio. The row with ratio 0 covers an installation without demand, which gets no solar
    // share.
    Tap().SetQwbBrutoTap(GetParam().verhouding * 1000);
    // A leftover from an earlier run: the step has to replace it and not add to it, or every
    // expected sum would be 77 too high.
    Tap().SetQzeTap(77);
    BerekenQzeTap(root);
    EXPECT_NEAR(c.GetNzeTap(), GetParam().nze, 1e-12);
    EXPECT_NEAR(c.GetQzeTap(), 1000 * GetParam().nze, 1e-9);
    EXPECT_NEAR(Tap().GetQzeTap(), 1000 * GetParam().nze, 1e-9);
}

// 0.5: 0.24 + 0.06 × 0.12 / 0.42 = 0.2571, down to 0.24; 0.2: 0.126 down to 0.12; 1.0: 0.33 down to 0.32.
INSTANTIATE_TEST_SUITE_P(Verhoudingen, EpwZonTap,
                         ::testing::Values(ZonTapCase{0.5, 0.24}, ZonTapCase{0.2, 0.12},
                                           ZonTapCase{1.0, 0.32}, ZonTapCase{1.4, 0.38}, ZonTapCase{2.0, 0.4},
                                           ZonTapCase{0, 0}));

TEST_F(EpwTap, AnEnteredSolarEfficiencyIsRoundedDownAndUsed)
{
    TEpwZonnecollector &c = AddCollector();
    c.SetWarmtapwatersysteem(ReferenceOf(Tap()));
    c.SetQzeTapOpv(1000);
    // An entered efficiency takes the place of the one from the ratio, so no demand is set here.
    // It is rounded down to the same kind of series, 0.47 to 0.44, and the rounded value is stored
    // back in the input field.
    c.SetNzetapUser(0.47);
    BerekenQzeTap(root);
    EXPECT_DOUBLE_EQ(c.GetNzetapUser(), 0.44);
    EXPECT_DOUBLE_EQ(c.GetNzeTap(), 0.44);
    EXPECT_DOUBLE_EQ(Tap().GetQzeTap(), 440);
}

TEST_F(EpwTap, ACollectorNamingAMissingInstallationCalculatesAsOneNamingNone)
{
    TEpwZonnecollector &c = AddCollector();
    // The reference belongs to an existing object of another kind. The lookup therefore has to
    // stay within the tap-water installations, and a miss must end in zeros although there is a
    // demand of 500.
    c.SetWarmtapwatersysteem(ReferenceOf(Verwarming())); // not a tap-water installation
    Tap().SetQzeTapOpv(1000);
    Tap().SetQwbBrutoTap(500);
    BerekenQzeTap(root);
    EXPECT_DOUBLE_EQ(c.GetNzeTap(), 0);
    EXPECT_DOUBLE_EQ(c.GetQzeTap(), 0);
    EXPECT_DOUBLE_EQ(Tap().GetQzeTap(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Generation efficiency

struct RendementTapCase {
    int32_t code;
    double n;
};

class EpwOpwekkingTap : public ::testing::TestWithParam<RendementTapCase> {};

// With vcoll 0.8, vwkk 0.5, an entered 0.93, source factor 1.04 and correction 0.9.
TEST_P(EpwOpwekkingTap, EveryCodeHasItsEfficiency)
{
    // The five numbers after the code are all doubles, so two swapped arguments would compile
    // without a warning; their distinct values make most swaps show up in the results.
    EXPECT_NEAR(OpwekkingsrendementTap(GetParam().code, 0.8, 0.5, 0.93, 1.04, 0.9), GetParam().n, 1e-12)
        << GetParam().code;
}

// Efficiencies are rounded down to steps of 0.025 before a correction or source factor is applied,
// and the product is not rounded again: 0.858 becomes 0.85, and 108 then gives 0.765. Code 101
// stays 0.3 without the correction, while 102 gives 0.4 × 0.9 = 0.36. The last four codes have no
// efficiency and give 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, EpwOpwekkingTap,
    ::testing::Values(
        RendementTapCase{101, 0.3}, RendementTapCase{201, 0.3}, RendementTapCase{102, 0.36},
        RendementTapCase{202, 0.36}, RendementTapCase{103, 0.5625}, RendementTapCase{203, 0.5625},
        RendementTapCase{104, 0.45}, RendementTapCase{204, 0.45}, RendementTapCase{105, 0.54},
        RendementTapCase{205, 0.54}, RendementTapCase{106, 0.6075}, RendementTapCase{206, 0.6075},
        // heat pumps: 0.546 down to 0.525, 109 then times the source factor
        RendementTapCase{107, 0.525}, RendementTapCase{109, 0.525 * 1.04}, RendementTapCase{303, 0.525},
        // 0.858 down to 0.85, 108 times the correction, 304 times the source factor
        RendementTapCase{108, 0.85 * 0.9}, RendementTapCase{304, 0.85 * 1.04},
        // 0.2925 down to 0.275, 110 and 210 times the correction
        RendementTapCase{110, 0.275 * 0.9}, RendementTapCase{210, 0.275 * 0.9}, RendementTapCase{307, 0.275},
        RendementTapCase{407, 0.275}, RendementTapCase{111, 0.5 * 0.8 * 0.9},
        // the entered 0.93 down to 0.925
        RendementTapCase{112, 0.925}, RendementTapCase{211, 0.925}, RendementTapCase{309, 0.925},
        RendementTapCase{408, 0.925}, RendementTapCase{503, 0.925}, RendementTapCase{301, 0.5},
        RendementTapCase{401, 0.5}, RendementTapCase{302, 0.72}, RendementTapCase{402, 0.72},
        RendementTapCase{306, 0.775 * 1.04}, RendementTapCase{308, 0.45}, RendementTapCase{501, 0.5},
        RendementTapCase{502, 1.0}, RendementTapCase{200, 0}, RendementTapCase{305, 0},
        RendementTapCase{0, 0}, RendementTapCase{600, 0}));

// A demand with the expected correction from two rows of values, one for gas heaters and one for
// code 108, read at the same demand points.
struct CtapCase {
    double a, gas, wp108;
};

class EpwCtap : public ::testing::TestWithParam<CtapCase> {};

// Class 3: first value below the first point, last above the last, interpolated in between.
TEST_P(EpwCtap, TheCorrectionIsInterpolatedBetweenItsPoints)
{
    const std::array<double, 4> punten{6500, 9000, 11500, 14000};
    EXPECT_NEAR(Ctap(punten, {0.8, 0.867, 0.933, 1.0}, GetParam().a), GetParam().gas, 1e-12);
    EXPECT_NEAR(Ctap(punten, {0.45, 0.75, 0.92, 1.0}, GetParam().a), GetParam().wp108, 1e-12);
}

// 7750 lies halfway between 6500 and 9000, so the gas value is (0.8 + 0.867) / 2 = 0.8335 and the
// other (0.45 + 0.75) / 2 = 0.6. A demand exactly on a point, such as 11500, returns the value of
// that point, and 0 and 20000 show that nothing is extrapolated.
INSTANTIATE_TEST_SUITE_P(Vraag, EpwCtap,
                         ::testing::Values(CtapCase{0, 0.8, 0.45}, CtapCase{6500, 0.8, 0.45},
                                           CtapCase{7750, 0.8335, 0.6}, CtapCase{11500, 0.933, 0.92},
                                           CtapCase{12750, 0.9665, 0.96}, CtapCase{20000, 1.0, 1.0}));

// Starts each test from neutral figures: one bathroom and one kitchen, so that corrections apply,
// a gross demand of 6500, which is the first point of the correction table, and a source factor of
// 1.0, which leaves efficiencies as they are.
class EpwNopwTap : public EpwTap {
protected:
    EpwNopwTap()
    {
        Tap().SetAantalAansluitpuntenBadr(1);
        Tap().SetAantalAansluitpuntenAanr(1);
        Tap().SetQwbBrutoTap(6500);
        Tap().SetCbron(1.0);
    }
};

TEST_F(EpwNopwTap, AHeatPumpBoilerWithoutAdditionalGeneratorIsRoundedDown)
{
    Tap().SetOpwekkingstoestel(107);
    Tap().SetAdditioneeltoestel(200);
    BerekenNopwTap(root);
    EXPECT_DOUBLE_EQ(Tap().GetNopwTap(), 0.525);
    // Code 107 has no demand correction, so its factor is 1. The factor for the additional
    // generator is 0, because code 200 means that there is none.
    EXPECT_DOUBLE_EQ(Tap().GetCtapPref(), 1.0);
    EXPECT_DOUBLE_EQ(Tap().GetCtapNPref(), 0);
}

TEST_F(EpwNopwTap, AnAdditionalGasHeaterTakesAFifthWithItsCorrection)
{
    Tap().SetOpwekkingstoestel(107);
    Tap().SetAdditioneeltoestel(202);
    Tap().SetToepassingsKlasse(7); // clamped to 3
    BerekenNopwTap(root);
    EXPECT_EQ(Tap().GetToepassingsKlasse(), 3);
    EXPECT_DOUBLE_EQ(Tap().GetCtapNPref(), 0.68);
    EXPECT_DOUBLE_EQ(Tap().GetNopwTapNPref(), 0.4 * 0.68);
    // The preferred generator covers 0.8 of the demand and the additional one 0.2: 0.42 + 0.0544 =
    // 0.4744. The sum is not rounded down, only the 0.525 was.
    EXPECT_DOUBLE_EQ(Tap().GetNopwTap(), 0.8 * 0.525 + 0.2 * 0.4 * 0.68);
}

TEST_F(EpwNopwTap, AHeatPumpBoiler108IsRoundedDownThenCorrected)
{
    Tap().SetOpwekkingstoestel(108);
    Tap().SetAdditioneeltoestel(200);
    Tap().SetToepassingsKlasse(2);
    Tap().SetQwbBrutoTap(7750); // between 6500 and 9000: 0.49 + 0.32 / 2
    BerekenNopwTap(root);
    EXPECT_NEAR(Tap().GetCtapPref(), 0.65, 1e-12);
    // The correction comes after the rounding. Rounding the product 0.5525 would give 0.55 and
    // fail here.
    EXPECT_NEAR(Tap().GetNopwTap(), 0.85 * 0.65, 1e-12);

    // With an additional gas heater the code-108 row is read at 0.8 of the demand: 6200, the first value.
    Tap().SetAdditioneeltoestel(202);
    BerekenNopwTap(root);
    EXPECT_NEAR(Tap().GetCtapPref(), 0.49, 1e-12);
}

TEST_F(EpwNopwTap, AGasHeaterIsCorrectedByTheDemandPerKitchenUnlessThereIsNoBathroom)
{
    Tap().SetOpwekkingstoestel(102);
    Tap().SetAdditioneeltoestel(200);
    Tap().SetToepassingsKlasse(1);
    // The table is read at the demand per kitchen, 13000 / 2 = 6500, and not at the total.
    Tap().SetAantalAansluitpuntenAanr(2); // 13000 over two kitchens
    Tap().SetQwbBrutoTap(13000);
    BerekenNopwTap(root);
    EXPECT_DOUBLE_EQ(Tap().GetCtapPref(), 0.9);
    EXPECT_DOUBLE_EQ(Tap().GetNopwTap(), 0.36);

    Lijst().SetMethodeWarmwaterBepaling(wbEpwOppervlak);
    Tap().SetOppervlakBadr(6);
    Tap().SetOppervlakAanr(10);
    // Under the area method the heated floor area in the results is the divisor, so it has to be
    // filled before the step runs; in this test no earlier step does that.
    Resultaten().SetAgVerw(100); // 13000 × 10 / 100 = 1300 per kitchen
    BerekenNopwTap(root);
    EXPECT_DOUBLE_EQ(Tap().GetCtapPref(), 0.9);

    // Which bathroom figure counts depends on the method. The connection point of the fixture is
    // still 1, but by area there is no bathroom any more, so the correction drops out and the bare
    // 0.4 remains.
    Tap().SetOppervlakBadr(0);
    BerekenNopwTap(root);
    EXPECT_DOUBLE_EQ(Tap().GetCtapPref(), 1.0);
    EXPECT_DOUBLE_EQ(Tap().GetNopwTap(), 0.4);
}

TEST_F(EpwNopwTap, AnEnteredEfficiencyIsClampedThenRoundedDown)
{
    Tap().SetOpwekkingstoestel(112);
    Tap().SetAdditioneeltoestel(200);
    Tap().SetNopwTapKwal(12);
    Tap().SetNopwTapKwalAdd(-1);
    BerekenNopwTap(root);
    // The clamped value is stored in the input field, the rounded one only in the result: 12
    // becomes 9.999 there, and 9.975 is the highest step of 0.025 below it.
    EXPECT_DOUBLE_EQ(Tap().GetNopwTapKwal(), 9.999);
    EXPECT_DOUBLE_EQ(Tap().GetNopwTapKwalAdd(), 0);
    EXPECT_NEAR(Tap().GetNopwTap(), 9.975, 1e-12);
}

TEST_F(EpwNopwTap, CollectiveAndCogenerationCodesReadTheHeatingEfficiencies)
{
    Verwarming().GetPreferent()->SetToestel(5);
    Verwarming().SetNOpwVerw(0.9);
    TEpwVerwarmingsInstallatie &wkk = AddVerwarming(10);
    // The two heatings get clearly different efficiencies, so a code that reads the wrong one is
    // noticed: 302 takes the boiler, 0.9 × 0.9 = 0.81, and 308 the cogeneration plant, 0.5 × 0.9 =
    // 0.45. Code 304 reads neither and uses the source factor.
    wkk.SetNOpwVerw(0.5);
    Tap().SetToesteltype(ttCollectief);
    Tap().SetOpwekkingstoestel(302);
    Tap().SetAdditioneeltoestel(400);
    BerekenNopwTap(root);
    EXPECT_DOUBLE_EQ(Tap().GetNopwTap(), 0.81);

    Tap().SetOpwekkingstoestel(308);
    BerekenNopwTap(root);
    EXPECT_DOUBLE_EQ(Tap().GetNopwTap(), 0.45);

    Tap().SetOpwekkingstoestel(304);
    Tap().SetCbron(1.02);
    BerekenNopwTap(root);
    EXPECT_DOUBLE_EQ(Tap().GetNopwTap(), 0.85 * 1.02);
}

// ---------------------------------------------------------------------------------------------------------
// Shower heat recovery and primary energy

TEST_F(EpwTap, ShowerHeatRecoveryIsRoundedAndSwitchedOffWithoutABathroom)
{
    Tap().SetQwbTap(5000);
    Tap().SetDwtwAanwezig(true);
    Tap().SetDwtwTypeAanlsuiting(1);
    Tap().SetNdwtwTap(0.52);
    Tap().SetAantalAansluitpuntenBadr(1);
    BerekenDouchewtw(root);
    EXPECT_DOUBLE_EQ(Tap().GetNdwtwTap(), 0.5);
    EXPECT_DOUBLE_EQ(Tap().GetCdwtwRTapConf(), 0.85);
    // The rounded 0.5 is used here, not the entered 0.52. Worked out: 5000 × 0.6 = 3000, × 0.5 =
    // 1500, × 0.9 = 1350, × 0.85 = 1147.5.
    EXPECT_DOUBLE_EQ(Tap().GetQDWTWtap(), 5000 * 0.6 * 0.5 * 0.9 * 0.85);

    // An unknown connection type is set to 0, which has the factor 1.0, and is stored that way.
    Tap().SetDwtwTypeAanlsuiting(7);
    BerekenDouchewtw(root);
    EXPECT_EQ(Tap().GetDwtwTypeAanlsuiting(), 0);
    EXPECT_DOUBLE_EQ(Tap().GetCdwtwRTapConf(), 1.0);

    Tap().SetAantalAansluitpuntenBadr(0);
    BerekenDouchewtw(root);
    // The step clears the stored flag as well as the result, so adding a bathroom afterwards would
    // not bring the heat recovery back by itself.
    EXPECT_FALSE(Tap().GetDwtwAanwezig());
    EXPECT_DOUBLE_EQ(Tap().GetQDWTWtap(), 0);
}

TEST_F(EpwTap, ThePrimaryEnergyIsTheNetDemandOverTheEfficiencyInWholeMegajoules)
{
    Tap().SetQwbBrutoTap(8000);
    Tap().SetQzeTap(1000);
    Tap().SetQDWTWtap(500);
    Tap().SetNopwTap(0.7);
    TEpwWarmtapwaterInstallatie &tweede = AddTap();
    tweede.SetQwbBrutoTap(100);
    tweede.SetQzeTap(100); // nothing left: 0
    tweede.SetNopwTap(0.5);
    BerekenQprimTap(root);
    // Solar heat and shower recovery are both taken off before the division, and the result is
    // rounded to the nearest whole number, not down.
    EXPECT_DOUBLE_EQ(Tap().GetQprimTap(), 9286); // 6500 / 0.7 = 9285.7
    EXPECT_DOUBLE_EQ(tweede.GetQprimTap(), 0);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimTap(), 9286);

    // An efficiency of zero is replaced by the floor, which avoids a division by zero: 6500 /
    // 0.001 = 6500000.
    Tap().SetNopwTap(0); // the floor of 0.001
    BerekenQprimTap(root);
    EXPECT_DOUBLE_EQ(Tap().GetQprimTap(), 6500000);
}

} // namespace
