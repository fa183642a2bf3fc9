// Which writes mark a calculated dwelling tree not calculated: inputs that change, and nothing else.
#include "EpwTestTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The default tree with an opaque part, a window and one thermal bridge of each kind on its facade.
struct TFullTree {
    // Members are built in declaration order, so root already holds its default tree when this
    // body runs. The default tree must have a first zone with at least one construction, because
    // GetItems(0) is read without a check. The created parts are reached through plain pointers
    // that this struct never deletes.
    TFullTree()
    {
        TEpwScheidingsconstructieData *gevel = FirstZone(root)->GetScheidingsconstructies()->GetItems(0);
        dicht = gevel->GetDichteDelen()->CreateChild<TEpwDichtDeel>();
        raam = gevel->GetTranspDelen()->CreateChild<TEpwTransparantDeel>();
        ld = gevel->GetKoudebruggenLD()->CreateChild<TEpwKoudebrugLD>();
        ls = gevel->GetKoudebruggenLS()->CreateChild<TEpwKoudebrugLS>();
    }

    // Held by value, while the four pointers below point into it. A copy of the struct would still
    // point into the old tree, so the helpers and the writes take it by reference.
    TEpwTestRoot root;
    TEpwDichtDeel *dicht;
    TEpwTransparantDeel *raam;
    TEpwKoudebrugLD *ld;
    TEpwKoudebrugLS *ls;
};

TEpwZone *Zone(TFullTree &t)
{
    return FirstZone(t.root);
}

// This is the same construction the constructor filled, so a write through it touches the parent
// of dicht, raam, ld and ls. It is looked up again on each call and not stored.
TEpwScheidingsconstructieData *Gevel(TFullTree &t)
{
    return Zone(t)->GetScheidingsconstructies()->GetItems(0);
}

// One row is one write on a freshly calculated tree. The writes capture nothing and each test
// builds its own tree, so the rows can run in any order or alone.
struct MarkingCase {
    const char *name;
    std::function<void(TFullTree &)> write;
    // True means the write must leave the calculated flag standing, false means it must clear it.
    bool calculatedAfter;
};

// GoogleTest finds this overload through the namespace of MarkingCase. Without it a failing row
// would be printed as raw bytes instead of by its name.
void PrintTo(const MarkingCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpwMarking : public ::testing::TestWithParam<MarkingCase> {};

TEST_P(EpwMarking, MarksTheTreeOnlyForAChangedInput)
{
    const MarkingCase &c = GetParam();
    TFullTree tree;
    // The value is thrown away: asking for the result is what makes the tree calculate. Without
    // this read the flag would not be set and there would be nothing for the write to clear.
    tree.root.GetResultaten()->GetEpc();
    // A fatal assertion, because on a tree that was not calculated every row expecting false would
    // pass without its write having done anything.
    ASSERT_TRUE(tree.root.GetCalculated());
    c.write(tree);
    EXPECT_EQ(tree.root.GetCalculated(), c.calculatedAfter);
}

const QString kLang = QStringLiteral("Nieuwbouw van tien rijwoningen aan de Dorpstraat 1"); // 50 characters

// Several rows lean on the defaults of the tree. EqualEpcEis writes 0.8, EqualFloorArea writes 0
// and LsEqualEpsilon writes 0.0012 because those values are already there, while LsPsiE writes 0
// and counts as a change because its default differs. Changing a default therefore turns the
// expected outcome of such a row. The names become part of the test names, so they must be unique
// and hold letters, digits and underscores at most.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpwMarking,
    ::testing::Values(
        // project data
        MarkingCase{"EqualEpcEis", [](TFullTree &t) { t.root.GetProjectGegevens()->SetEpc_eis(0.8); }, true},
        MarkingCase{"OtherEpcEis", [](TFullTree &t) { t.root.GetProjectGegevens()->SetEpc_eis(0.7); }, false},
        MarkingCase{"OtherKindOfBuilding",
                    [](TFullTree &t) { t.root.GetProjectGegevens()->SetSoortBouwwerk(tbWoongebouw); }, false},
        MarkingCase{"LongDescription",
                    [](TFullTree &t) { t.root.GetProjectGegevens()->SetProjectOmschrijving(kLang); }, true},
        MarkingCase{
            "LongPostcode",
            [](TFullTree &t) { t.root.GetProjectGegevens()->SetPostcode(QStringLiteral("1234 AB 567")); },
            true},
        MarkingCase{
            "BuildingDataLines",
            [](TFullTree &t) { t.root.GetProjectGegevens()->SetGebouwGegevens({QStringLiteral("x")}); },
            true},
        MarkingCase{"LastPrintMode", [](TFullTree &t) { t.root.SetLastPrintMode(2); }, true},
        MarkingCase{"ProgramVersion", [](TFullTree &t) { t.root.SetProgversie(QStringLiteral("V9")); }, true},
        // infiltration and heat capacity
        MarkingCase{
            "InfiltrationChoiceCode",
            [](TFullTree &t) { t.root.GetInfiltratieData()->GetInfiltratieWoning()->SetBinnenspouwblad(2); },
            false},
        MarkingCase{"ZoneInfiltrationChoiceCode",
                    [](TFullTree &t) { Zone(t)->GetInfiltratieZone()->SetWoningType(1); }, false},
        MarkingCase{
            "InfiltrationMethod",
            [](TFullTree &t) { t.root.GetInfiltratieData()->SetMethodeInfiltratieBepaling(ibEpwZone); },
            false},
        MarkingCase{"HeatCapacityClass",
                    [](TFullTree &t) { Zone(t)->GetCapaciteitZone()->SetBouwKwaliteit(1); }, false},
        MarkingCase{"HeatCapacityMethod",
                    [](TFullTree &t) { t.root.GetCapaciteitData()->SetMethodeCapaciteitBepaling(cbEpwZone); },
                    false},
        MarkingCase{"HeatCapacitySetByTheCalculation",
                    [](TFullTree &t) { Zone(t)->GetCapaciteitZone()->SetC(1000); }, true},
        // zones
        MarkingCase{
            "ThermalBridgeMethod",
            [](TFullTree &t) { t.root.GetGegevensZones()->SetKoudebrugMethode(kmKoudebrugUitgebreid); },
            false},
        MarkingCase{"EqualFloorArea", [](TFullTree &t) { Zone(t)->SetAg(0); }, true},
        MarkingCase{"OtherFloorArea", [](TFullTree &t) { Zone(t)->SetAg(40); }, false},
        MarkingCase{"Cooled", [](TFullTree &t) { Zone(t)->SetGebruikKoeling(true); }, false},
        MarkingCase{"HeatingInstallation", [](TFullTree &t) { Zone(t)->SetGebruikVerwarmingsInstallatie(6); },
                    false},
        MarkingCase{"ZoneName",
                    [](TFullTree &t) { Zone(t)->SetOmschrijving(QStringLiteral("Begane grond")); }, true},
        MarkingCase{"ZoneChildSetAgain",
                    [](TFullTree &t) { Zone(t)->SetVentilatie(Zone(t)->GetVentilatie()); }, true},
        MarkingCase{"ZoneResult", [](TFullTree &t) { Zone(t)->SetQbehVerw(3, 120); }, true},
        MarkingCase{"VentilationRecordByte",
                    [](TFullTree &t) { Zone(t)->GetVentilatie()->SetWarmteterugwinning(2); }, true},
        MarkingCase{"VentilationRecordReal", [](TFullTree &t) { Zone(t)->GetVentilatie()->SetQvik(35); },
                    true},
        // constructions and their parts
        MarkingCase{"Boundary", [](TFullTree &t) { Gevel(t)->SetBegrenzing(-3); }, false},
        MarkingCase{"Position", [](TFullTree &t) { Gevel(t)->SetOrientatie(1); }, false},
        MarkingCase{"ConstructionArea", [](TFullTree &t) { Gevel(t)->SetOppervlak(20); }, false},
        MarkingCase{"OpaqueRc", [](TFullTree &t) { t.dicht->SetRc(2.5); }, false},
        MarkingCase{"OpaqueU", [](TFullTree &t) { t.dicht->SetU(0.4); }, true},
        MarkingCase{"AverageRc", [](TFullTree &t) { t.dicht->GetRcGemiddeld()->SetRcMidden(3); }, true},
        MarkingCase{"WindowZta", [](TFullTree &t) { t.raam->SetZTA(0.5); }, false},
        MarkingCase{"WindowTilt", [](TFullTree &t) { t.raam->SetHelling(45); }, false},
        MarkingCase{"WindowObstruction", [](TFullTree &t) { t.raam->SetBelemmering3(20); }, false},
        MarkingCase{"WindowRecordOwnFrameShare",
                    [](TFullTree &t) {
                        // Both writes are done before the flag is read, so neither may clear it. A
                        // failure of this row does not tell which of the two did; run them apart
                        // to find out.
                        t.raam->GetURaam()->SetHulpKeuzeEigenFKozijn(true);
                        t.raam->GetURaam()->SetHulpEigenFkozijn(0.3);
                    },
                    true},
        MarkingCase{"WindowRecordGlass", [](TFullTree &t) { t.raam->GetURaam()->SetUGlas(1.1); }, true},
        MarkingCase{"WindowRecordCode", [](TFullTree &t) { t.raam->GetURaam()->SetHulpSpouwVulling(2); },
                    true},
        MarkingCase{"ZtaRecord", [](TFullTree &t) { t.raam->GetZTApas()->SetZTAe(0.4); }, true},
        MarkingCase{"LdLength", [](TFullTree &t) { t.ld->SetLengte(4); }, false},
        MarkingCase{"LdPsi", [](TFullTree &t) { t.ld->SetPsi(0.1); }, false},
        MarkingCase{"LdName", [](TFullTree &t) { t.ld->SetOmschrijving(QStringLiteral("Kozijn")); }, true},
        MarkingCase{"LsPsiE", [](TFullTree &t) { t.ls->SetPsiE(0); }, false},
        MarkingCase{"LsEqualEpsilon", [](TFullTree &t) { t.ls->SetEpsilon(0.0012); }, true},
        // root-level results
        MarkingCase{"DeliverySource", [](TFullTree &t) { t.root.GetCO2emissie()->SetBronExtLevering(3); },
                    false},
        MarkingCase{"CO2Cleared", [](TFullTree &t) { t.root.GetCO2emissie()->Clear(); }, true},
        MarkingCase{"ResultStoredValue", [](TFullTree &t) { t.root.GetResultaten()->SetCepc(1.2); }, true}),
    [](const ::testing::TestParamInfo<MarkingCase> &info) { return std::string(info.param.name); });

} // namespace
