// The heat-capacity input: a material line's capacity per m² worked out from its figures, and its capacity
// from the stored figure; the sector and building objects with their material list.
#include "EpuTestRoot.h"

#include "engines/utility/UDCapaci.h"
#include "engines/utility/UDInfil.h"

#include <gtest/gtest.h>

namespace {

// The inherited root owns each object made here, so the references stay valid until the fixture
// goes. A new material line has none of its figures set, and each test fills in what it needs.
class UdCapaci : public EpuTreeTest {
protected:
    TEpuCapaciteitMateriaalData &NewMateriaal()
    {
        auto *capaciteit = root.CreateChild<TEpuCapaciteitSectorData>(QStringLiteral("Capaciteit"));
        return *capaciteit->GetMaterialen()->CreateChild<TEpuCapaciteitMateriaalData>();
    }
};

TEST_F(UdCapaci, AMaterialLineReadsItsCapacityFromItsFigures)
{
    TEpuCapaciteitMateriaalData &materiaal = NewMateriaal();
    materiaal.SetOppervlak(10);
    materiaal.SetSoortelijkeWarmte(840);
    materiaal.SetWerkzameDikte(0.1);
    materiaal.SetDichtheid(2400);
    // 840 J/kgK × 0.1 m × 2400 kg/m³ = 201.6 kJ/m²K.
    EXPECT_DOUBLE_EQ(materiaal.GetCapaciteitPerM2(), 201.6);
    // The capacity takes the stored figure, 0 until the worked-out one is written back.
    EXPECT_EQ(materiaal.GetCapaciteit(), 0.0);
    // Reading and writing back moves the worked-out 201.6 into the stored figure; only then does
    // the capacity become 201.6 × 10 m² = 2016.
    materiaal.SetCapaciteitPerM2(materiaal.GetCapaciteitPerM2());
    EXPECT_DOUBLE_EQ(materiaal.GetCapaciteit(), 2016.0);
    // None of these getters starts the root's calculation, although the setters ran before them.
    EXPECT_EQ(root.Runs(), 0);
}

// Without figures the stored capacity per m² is read; the capacity is rounded to a whole number.
struct StoredCase {
    double perM2;
    double oppervlak;
    double capaciteit;
};

class UdCapaciStored : public UdCapaci, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(UdCapaciStored, WithoutFiguresTheStoredCapacityCounts)
{
    TEpuCapaciteitMateriaalData &materiaal = NewMateriaal();
    materiaal.SetCapaciteitPerM2(GetParam().perM2);
    materiaal.SetOppervlak(GetParam().oppervlak);
    EXPECT_DOUBLE_EQ(materiaal.GetCapaciteitPerM2(), GetParam().perM2);
    EXPECT_DOUBLE_EQ(materiaal.GetCapaciteit(), GetParam().capaciteit);
}

INSTANTIATE_TEST_SUITE_P(Cases, UdCapaciStored,
                         ::testing::Values(StoredCase{150, 2.5, 375}, StoredCase{33.3, 3, 100},
                                           StoredCase{33.1, 3, 99}, StoredCase{0, 40, 0},
                                           StoredCase{-20, 3.3, -66}));

TEST_F(UdCapaci, TheFiguresCountOnlyWhenTheirSumIsPositive)
{
    TEpuCapaciteitMateriaalData &materiaal = NewMateriaal();
    materiaal.SetCapaciteitPerM2(55);
    materiaal.SetSoortelijkeWarmte(-840);
    materiaal.SetDichtheid(2400);
    // The sum -840 + 0 + 2400 = 1560 is positive, so the product is taken although the missing
    // thickness makes it zero; the stored 55 is ignored.
    EXPECT_DOUBLE_EQ(materiaal.GetCapaciteitPerM2(), -840 * 0.001 * 0 * 2400);
    // Now the sum is -840 + 0 + 840 = 0, which is not positive, so the stored 55 is read again.
    materiaal.SetDichtheid(840);
    EXPECT_DOUBLE_EQ(materiaal.GetCapaciteitPerM2(), 55);
}

TEST_F(UdCapaci, SectorAndBuildingHaveAMaterialListAndTheBuildingItsChoices)
{
    auto *sector = root.CreateChild<TEpuCapaciteitSectorData>(QStringLiteral("Capaciteit"));
    auto *gebouw = root.CreateChild<TEpuCapaciteitGebouwData>(QStringLiteral("CapaciteitGebouw"));
    // The cast gives both list entries one pointer type, which the braced list needs.
    for (TEpuCapaciteitSectorData *object : {sector, static_cast<TEpuCapaciteitSectorData *>(gebouw)}) {
        ASSERT_NE(object->GetMaterialen(), nullptr);
        EXPECT_EQ(object->GetMaterialen()->GetName(), QStringLiteral("Materialen"));
        EXPECT_EQ(object->GetMaterialen()->Count(), 0);
    }
    EXPECT_EQ(gebouw->GetNiveau(), cbGebouw);
    EXPECT_EQ(gebouw->GetMethode(), cbEpuForfaitair);

    auto *infiltratie = root.CreateChild<TEpuInfiltratieGebouwData>(QStringLiteral("InfiltratieGebouw"));
    EXPECT_EQ(infiltratie->GetMethode(), ibGebouw);
    // The tree must be calculated first, otherwise the check after the setter would hold without
    // the setter marking anything.
    root.Calculate();
    gebouw->SetMethode(cbEpuWerkelijk);
    EXPECT_FALSE(root.GetCalculated());
    root.Calculate();
    infiltratie->SetMethode(ibSector);
    EXPECT_FALSE(root.GetCalculated());
}

} // namespace
