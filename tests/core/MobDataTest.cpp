/*
 * Checks the tables and the curve of TMobData against figures written out here: household sizes,
 * reference trips and distances, car energy per distance and the correction rows per answer. At
 * builds an object for one province and grade, and ExpectVector compares a returned row of four
 * values. Two kinds of gap are kept apart throughout: an index outside a table raises ERangeError,
 * while a grade that a province lacks, or an unknown building kind, gives zeros. The parameterised
 * suites carry their figures in small case structs, and a PrintTo beside each struct names the
 * failing case. No test depends on another having run.
 */
#include "core/VdMobData.h"

#include "core/VdException.h"

#include <gtest/gtest.h>

namespace {

// Compares value by value with an absolute margin of 1e-12, because some figures are computed and
// need not be bit-equal to the literal. The margin is far below the four decimals of the tables,
// so a wrong digit still fails.
void ExpectVector(const TVervoersData &actual, const TVervoersData &expected)
{
    // EXPECT rather than ASSERT lets the loop run on after a mismatch, so one failing row reports
    // all its wrong columns at once, each with its index.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "mode " << i;
}

// Gives an object set to one province and grade, for use within a single expression. The
// constructor takes the province but not the grade, so the grade is set afterwards and replaces
// the starting value 2.
TMobData At(TProv province, int grade)
{
    // The list argument is null here: the figures read through this object come from the province
    // and grade indexes alone.
    TMobData data(nullptr, province);
    data.SetVerstedIndex(grade);
    return data;
}

// The answer for "no figures here". A test that expects this row also proves that the call did not
// raise.
constexpr TVervoersData kZeros = {0, 0, 0, 0};

} // namespace

// Pins the state right after construction, before a setter has run. Tests that never call
// SetVerstedIndex therefore work at grade 2.
TEST(MobData, StartsAtGradeTwoWithItsProvinceAndList)
{
    const TMobData data(nullptr, ptFl);
    // The province goes in as a TProv and comes out as its number, so this also fixes the place of
    // ptFl in the enumeration. Table rows are found by that number, so reordering the enumerators
    // would shift them.
    EXPECT_EQ(data.GetProvIndex(), 1);
    EXPECT_EQ(data.GetVerstedIndex(), 2);
    // The null list handed to the constructor comes back as null; no default list is put in its
    // place.
    EXPECT_EQ(data.GetVerstedStrList(), nullptr);
}

// One household size to look up. A size of 0.0 stands for a grade that the province does not have,
// not for an outcome to be rounded.
struct HouseholdCase {
    TProv province;
    int grade;
    double size;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HouseholdCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const HouseholdCase &c, std::ostream *os)
{
    *os << "province " << c.province << " grade " << c.grade;
}

// Empty on purpose: it only ties the case type to the suite name that TEST_P and the instantiation
// below share.
class HouseholdSizes : public ::testing::TestWithParam<HouseholdCase> {};

// The sizes are literals from a table, so the near-exact comparison of EXPECT_DOUBLE_EQ is enough
// and no margin has to be chosen.
TEST_P(HouseholdSizes, ComeFromTheProvinceAndGrade)
{
    const HouseholdCase &c = GetParam();
    EXPECT_DOUBLE_EQ(At(c.province, c.grade).GetGemHHGrootte(), c.size);
}

// Mixes filled cells with gaps. Groningen shows both: grade 0 gives 1.87 and grade 1 gives 0.0, so
// a gap can lie between filled grades and a province's grades need not be one unbroken range.
INSTANTIATE_TEST_SUITE_P(Cases, HouseholdSizes,
                         ::testing::Values(HouseholdCase{ptFl, 4, 0.0}, HouseholdCase{ptZH, 0, 2.02},
                                           HouseholdCase{ptDr, 2, 2.56}, HouseholdCase{ptGr, 0, 1.87},
                                           HouseholdCase{ptGr, 1, 0.0}, HouseholdCase{ptNH, 4, 2.58},
                                           HouseholdCase{ptZe, 3, 2.33}, HouseholdCase{ptOv, 4, 2.75}));

// Both indexes are checked when a figure is read, not when they are set. The setters stand outside
// the EXPECT_THROW lines, so an exception from one of them would fail the test.
TEST(MobData, ProvinceOrGradeOutsideTheTablesRaises)
{
    // One step past either end for each index, with the other index kept valid: grades run from 0
    // to 4, so 5 and -1 must raise, and so must provinces 12 and -1. A check on just one of the
    // two indexes would let two of these pairs through.
    for (auto [province, grade] : {std::pair{0, 5}, std::pair{0, -1}, std::pair{12, 2}, std::pair{-1, 2}}) {
        TMobData data(nullptr, ptDr);
        // Takes a plain number, which is how a province outside the enumeration can get in. It
        // replaces the ptDr given to the constructor, which plays no part in the outcome.
        data.SetProvIndex(province);
        data.SetVerstedIndex(grade);
        // The three getters are tried separately because each has to guard its own lookup. The
        // arguments 0 and 1 are valid building kinds, so the exception can come only from the
        // province or the grade.
        EXPECT_THROW(data.GetGemHHGrootte(), ERangeError);
        EXPECT_THROW(data.GetGemRefRit(0), ERangeError);
        EXPECT_THROW(data.GetGemRefAfst(1), ERangeError);
    }
}

// Rows are indexed by grade and columns by mode, in the same column order for trips and distances.
// The argument of the getters chooses the building kind: 0 for dwellings, 1 for utility buildings.
TEST(MobData, SurveyedReferenceRowsHoldTheirFigures)
{
    // Noord-Holland, all grades: dwellings and utility buildings, trips and distances.
    const std::array<TVervoersData, 5> nhDwellingTrips = {{{1.336, 0.6563, 1.3108, 1.3154},
                                                           {2.1418, 0.3572, 1.764, 1.3092},
                                                           {2.5659, 0.314, 2.016, 1.2638},
                                                           {2.6499, 0.3186, 2.1009, 1.3333},
                                                           {2.7696, 0.1888, 2.1336, 1.114}}};
    // The first figure hardly moves over the grades, from 22.2 to 23.5, while the second climbs
    // from 20.6 to 42.4. Two swapped rows would therefore show up mainly in the second column.
    const std::array<TVervoersData, 5> nhUtilityDistances = {{{23.1, 20.6, 4, 0.8},
                                                              {23.4, 29.3, 3.4, 0.6},
                                                              {23.5, 36.2, 3.3, 0.5},
                                                              {22.2, 36.6, 4.2, 0.5},
                                                              {22.8, 42.4, 4, 0.4}}};
    // Runs over the full range of grades, so a row that is missing or shifted by one in the table
    // is caught. At grade 3, for example, trips must start with 2.6499 and distances with 22.2.
    for (int grade = 0; grade < 5; ++grade) {
        ExpectVector(At(ptNH, grade).GetGemRefRit(0), nhDwellingTrips[static_cast<size_t>(grade)]);
        ExpectVector(At(ptNH, grade).GetGemRefAfst(1), nhUtilityDistances[static_cast<size_t>(grade)]);
    }
    // The loop covers dwelling trips and utility distances. These two lines sample the other two
    // combinations, so that a mix-up of kind, or of trips and distances, cannot pass.
    ExpectVector(At(ptNH, 4).GetGemRefAfst(0), {37, 69.3, 7.1, 1.4});
    ExpectVector(At(ptNH, 0).GetGemRefRit(1), {0.213, 0.1577, 0.1929, 0.0824});

    // Drenthe, grades 2 to 4; grades 0 and 1 are not in the province.
    ExpectVector(At(ptDr, 2).GetGemRefRit(0), {2.543, 0.1451, 2.2724, 1.1523});
    ExpectVector(At(ptDr, 3).GetGemRefAfst(0), {36.6, 72.7, 7, 1.4});
    ExpectVector(At(ptDr, 4).GetGemRefRit(1), {0.3135, 0.0353, 0.2296, 0.0456});
    ExpectVector(At(ptDr, 2).GetGemRefAfst(1), {21.8, 70.4, 2.9, 0.5});
    // A grade inside 0 to 4 that the province lacks gives zeros and does not raise, unlike the
    // indexes outside the tables.
    ExpectVector(At(ptDr, 0).GetGemRefRit(0), kZeros);
    ExpectVector(At(ptDr, 1).GetGemRefAfst(1), kZeros);
    // Asked of the class with just a province: whether the figures are an estimate does not depend
    // on the grade or on an object's state.
    EXPECT_FALSE(TMobData::ReferenceIsEstimate(ptNH));
    EXPECT_FALSE(TMobData::ReferenceIsEstimate(ptDr));
}

// Provinces without surveyed rows of their own borrow them. The expected values are read from the
// lending province instead of being written out, so a corrected figure there needs no change here.
TEST(MobData, EstimatedProvincesFollowTheirLikeAndKeepTheirZeroCells)
{
    // This group borrows from Noord-Holland. One dwelling row and one utility row are compared at
    // different grades, which shows that the grade goes along in the borrowing.
    for (TProv west : {ptUt, ptZH, ptNB, ptFl}) {
        EXPECT_TRUE(TMobData::ReferenceIsEstimate(west));
        ExpectVector(At(west, 2).GetGemRefRit(0), At(ptNH, 2).GetGemRefRit(0));
        ExpectVector(At(west, 3).GetGemRefAfst(1), At(ptNH, 3).GetGemRefAfst(1));
    }
    // This group borrows from Drenthe, but just for the grades 2 to 4 that Drenthe has; the loop
    // therefore stays within those grades.
    for (TProv rural : {ptGr, ptFr, ptOv, ptGe, ptZe, ptLi}) {
        EXPECT_TRUE(TMobData::ReferenceIsEstimate(rural));
        ExpectVector(At(rural, 4).GetGemRefRit(0), At(ptDr, 4).GetGemRefRit(0));
        ExpectVector(At(rural, 2).GetGemRefAfst(1), At(ptDr, 2).GetGemRefAfst(1));
    }
    // Grades Drenthe does not have come from Noord-Holland.
    ExpectVector(At(ptFr, 1).GetGemRefRit(0), At(ptNH, 1).GetGemRefRit(0));
    // Copying Drenthe here would give zeros, as Drenthe has no grade 0. The row must be that of
    // Noord-Holland, whose dwelling distances at grade 0 are filled.
    ExpectVector(At(ptGr, 0).GetGemRefAfst(0), At(ptNH, 0).GetGemRefAfst(0));
    // Grades a province lacks stay empty.
    ExpectVector(At(ptFl, 4).GetGemRefRit(0), kZeros);
    // The province's own gaps come before the borrowing. Noord-Holland does have figures at grade
    // 0, the first being 23.1, yet Flevoland must give zeros there.
    ExpectVector(At(ptFl, 0).GetGemRefAfst(1), kZeros);
    // The same grade that Friesland takes from Noord-Holland above is empty for Groningen, so the
    // gaps are kept per province and not per group. It agrees with the household size 0.0 for this
    // pair.
    ExpectVector(At(ptGr, 1).GetGemRefRit(1), kZeros);
    ExpectVector(At(ptZe, 0).GetGemRefRit(0), kZeros);
    ExpectVector(At(ptNB, 0).GetGemRefAfst(0), kZeros);
}

// An unknown kind is answered with zeros where an unknown province or grade raises. Callers can
// thus pass a kind without figures and add the result.
TEST(MobData, AKindOtherThanDwellingOrUtilityGivesZeros)
{
    // Grade 2 is filled for all three provinces, so the zeros can come only from the kind. Both
    // sides of the valid range are tried, with 2 and -1, for a surveyed and an estimated province
    // alike.
    for (TProv province : {ptDr, ptNH, ptZe}) {
        ExpectVector(At(province, 2).GetGemRefRit(2), kZeros);
        ExpectVector(At(province, 2).GetGemRefAfst(-1), kZeros);
    }
}

// A distance in kilometres and the value the curve must give there.
struct EaCase {
    double km;
    double ea;
};

// Shows the distance alone, which is enough to find the case since no distance occurs twice in the
// list.
void PrintTo(const EaCase &c, std::ostream *os)
{
    *os << c.km << " km";
}

class CarEnergy : public ::testing::TestWithParam<EaCase> {};

// Province and grade are fixed at ptDr and 2 because the curve is tested on distance alone. The
// margin is needed because values between the points of the curve are interpolated.
TEST_P(CarEnergy, FollowsTheCurve)
{
    EXPECT_NEAR(At(ptDr, 2).GetEa(GetParam().km), GetParam().ea, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, CarEnergy,
                         ::testing::Values(EaCase{0, 0}, EaCase{1.2, 0}, EaCase{1.25, 2.68},
                                           EaCase{2.5, 2.535}, EaCase{3.75, 2.39}, EaCase{6.25, 2.33},
                                           EaCase{8.75, 2.26}, EaCase{10, 2.26 + 1.25 * 0.01 / 3.75},
                                           EaCase{12.5, 2.27}, EaCase{20, 2.33}, EaCase{37.5, 2.45},
                                           EaCase{49, 2.496}, EaCase{50, 2.5}, EaCase{400, 2.5}));

// Index 5 is accepted although it gives the same zeros as index 0. It must not raise, which is why
// this table is tested here and not with the plain answer tables.
TEST(MobData, ThirtyKmZoneAverageReadsRowZero)
{
    const TMobData data(nullptr, ptNH);
    ExpectVector(data.GetCoeffRit30KMZone(5), kZeros);
    ExpectVector(data.GetCoeffRit30KMZone(0), kZeros);
    ExpectVector(data.GetCoeffAfst30KMZone(5), kZeros);
    // Rows 3 and 4 hold real figures next to the special index 5, so a lookup that turned too many
    // indexes into row 0 would fail here.
    ExpectVector(data.GetCoeffRit30KMZone(3), {-0.0075, 0.0257, -0.0005, 0.0181});
    ExpectVector(data.GetCoeffAfst30KMZone(4), {-0.5113, 0.8038, -0.0653, 0.0136});
    // The first index past the special one raises, so the leniency towards 5 does not extend to
    // larger values.
    EXPECT_THROW(data.GetCoeffRit30KMZone(6), ERangeError);
}

// The argument is a number of employees, not a row. The counts lie on both sides of each border: 9
// and 10 divide row 0 from row 1, 99 and 100 divide row 1 from row 2.
TEST(MobData, EmployeeCountChoosesTheWerknemrRow)
{
    const TMobData data(nullptr, ptNH);
    const TVervoersData row0 = {-0.0415, 0.0109, -0.0133, 0.0126};
    const TVervoersData row1 = {-0.0159, -0.0093, 0.0149, 0.0034};
    const TVervoersData row2 = {0.0364, 0.0016, -0.0048, -0.0099};
    ExpectVector(data.GetCoeffRitWerknemr(0), row0);
    ExpectVector(data.GetCoeffRitWerknemr(9), row0);
    ExpectVector(data.GetCoeffRitWerknemr(10), row1);
    ExpectVector(data.GetCoeffRitWerknemr(99), row1);
    ExpectVector(data.GetCoeffRitWerknemr(100), row2);
    // A negative count does not raise: it falls through to the last row, the same as 100 or more.
    ExpectVector(data.GetCoeffRitWerknemr(-1), row2);
    // Distances take a count as well. Read as a row number, 50 would lie far outside a table of
    // three rows.
    ExpectVector(data.GetCoeffAfstWerknemr(50), {-0.7391, -0.261, 0.1199, 0.0199});
}

// The argument is a distance and not a row number: 10 gives figures here, where the answer tables
// further down, with six rows at most, would raise.
TEST(MobData, SecondarySchoolCorrectionGrowsWithDistance)
{
    const TMobData data(nullptr, ptNH);
    // At distance 0 the correction vanishes altogether, so there is no fixed part that applies
    // regardless of distance.
    ExpectVector(data.GetCoeffAfstMiddSchool(0), kZeros);
    ExpectVector(data.GetCoeffAfstMiddSchool(10), {-0.079, 2.429, -0.057, 0.007});
    ExpectVector(data.GetCoeffRitMiddSchool(2), {0.0028, 0.0072, -0.0014, 0.0014});
}

// Each answer table: its row count, and one row checked against the figures, trips then distances.
struct AnswerCase {
    const char *name;
    // Pointers to member functions let one test body serve all tables. The getters must keep this
    // exact signature, one int in and const, or the cases below no longer compile.
    TVervoersData (TMobData::*rit)(int) const;
    TVervoersData (TMobData::*afst)(int) const;
    // The number of rows, so the last valid index is one less. It is also the first index that has
    // to raise.
    int rows;
    // The row compared with trips and distances; it must be below rows. One row per table is
    // compared in full.
    int row;
    TVervoersData trips;
    TVervoersData distances;
    // True where row 0 stands for "no correction" and must be zeros; false for a table whose row 0
    // already holds figures.
    bool zeroFirstRow;
};

// Prints the name instead of the struct, whose member pointers would be unreadable in a failure
// message.
void PrintTo(const AnswerCase &c, std::ostream *os)
{
    *os << c.name;
}

// Shared by two instantiations, dwellings and utility buildings, which differ in their figures but
// go through the same checks.
class AnswerTables : public ::testing::TestWithParam<AnswerCase> {};

// Checks a pair of getters for one known row, the zero row and the borders. For FietsSit, with
// three rows, row 2 is compared, row 0 is zeros, 2 is accepted, and 3 and -1 raise.
TEST_P(AnswerTables, HoldTheirRowsAndRejectOthers)
{
    const AnswerCase &c = GetParam();
    const TMobData data(nullptr, ptUt);
    // The inner parentheses are required: a call binds tighter than the .* operator, so without
    // them the expression does not compile.
    ExpectVector((data.*c.rit)(c.row), c.trips);
    ExpectVector((data.*c.afst)(c.row), c.distances);
    if (c.zeroFirstRow) {
        ExpectVector((data.*c.rit)(0), kZeros);
        ExpectVector((data.*c.afst)(0), kZeros);
    }
    // Accepting the last row and refusing the next one fixes the table's size exactly. A table
    // that lost or gained a row fails one of these two lines.
    EXPECT_NO_THROW((data.*c.rit)(c.rows - 1));
    EXPECT_THROW((data.*c.rit)(c.rows), ERangeError);
    // The lower border is tried on the distances and the upper one on the trips, so both getters
    // are shown to check their index.
    EXPECT_THROW((data.*c.afst)(-1), ERangeError);
}

// WonCoeff closes the list as the exception: its row 0 holds 0.04 and 1.1708, so it passes false
// and has that very row compared.
INSTANTIATE_TEST_SUITE_P(Dwellings, AnswerTables,
                         ::testing::Values(AnswerCase{"FietsSit",
                                                      &TMobData::GetCoeffRitFietsSit,
                                                      &TMobData::GetCoeffAfstFietsSit,
                                                      3,
                                                      2,
                                                      {0.0057, 0.0036, -0.0286, 0.0107},
                                                      {-0.7171, -0.095, 0.0107, 0.0179},
                                                      true},
                                           AnswerCase{"Halte",
                                                      &TMobData::GetCoeffRitHalte,
                                                      &TMobData::GetCoeffAfstHalte,
                                                      4,
                                                      1,
                                                      {-0.0114, 0.0093, -0.0336, 0.0179},
                                                      {0.2364, -0.0457, -0.0093, -0.0207},
                                                      true},
                                           AnswerCase{"NS",
                                                      &TMobData::GetCoeffRitNS,
                                                      &TMobData::GetCoeffAfstNS,
                                                      4,
                                                      3,
                                                      {0.0093, -0.0014, -0.0221, 0.0221},
                                                      {-0.1893, -0.1614, 0.0364, 0.0057},
                                                      true},
                                           AnswerCase{"DgBood",
                                                      &TMobData::GetCoeffRitDgBood,
                                                      &TMobData::GetCoeffAfstDgBood,
                                                      4,
                                                      1,
                                                      {-0.0229, 0, 0.0043, 0.0171},
                                                      {0.2014, -0.1279, -0.0336, 0.0007},
                                                      true},
                                           AnswerCase{"WkBood",
                                                      &TMobData::GetCoeffRitWkBood,
                                                      &TMobData::GetCoeffAfstWkBood,
                                                      4,
                                                      3,
                                                      {0.0843, -0.035, -0.0057, -0.0236},
                                                      {1.0964, -0.9136, 0.1107, -0.0093},
                                                      true},
                                           AnswerCase{"NonFood",
                                                      &TMobData::GetCoeffRitNonFood,
                                                      &TMobData::GetCoeffAfstNonFood,
                                                      4,
                                                      2,
                                                      {-0.0107, -0.0114, -0.015, 0.0057},
                                                      {0.9793, -0.0686, -0.0143, -0.0121},
                                                      true},
                                           AnswerCase{"Basis",
                                                      &TMobData::GetCoeffRitBasis,
                                                      &TMobData::GetCoeffAfstBasis,
                                                      3,
                                                      2,
                                                      {0.0036, 0.0032, -0.0176, -0.0117},
                                                      {-0.0015, 0.0513, -0.0054, -0.0071},
                                                      true},
                                           AnswerCase{"PercGroen",
                                                      &TMobData::GetCoeffRitPercGroen,
                                                      &TMobData::GetCoeffAfstPercGroen,
                                                      4,
                                                      3,
                                                      {-0.0086, -0.0014, 0.0236, 0.0029},
                                                      {0.3593, 0.0364, -0.0429, -0.0107},
                                                      true},
                                           AnswerCase{"WonCoeff",
                                                      &TMobData::GetWonCoeffRit,
                                                      &TMobData::GetWonCoeffAfst,
                                                      4,
                                                      0,
                                                      {0.04, 0.0158, -0.0857, 0.0257},
                                                      {1.1708, 0.688, -0.0285, 0.045},
                                                      false}));

// OmgvGeb has six rows and its row 5 is compared, so there the figures of the last valid row are
// checked too. The employee, school and 30 km tables are absent because their arguments are not
// plain row numbers.
INSTANTIATE_TEST_SUITE_P(Utility, AnswerTables,
                         ::testing::Values(AnswerCase{"OmgvGeb",
                                                      &TMobData::GetCoeffRitOmgvGeb,
                                                      &TMobData::GetCoeffAfstOmgvGeb,
                                                      6,
                                                      5,
                                                      {-0.0161, -0.0236, 0.0057, -0.0091},
                                                      {0.0095, -0.8123, -0.081, -0.0136},
                                                      true},
                                           AnswerCase{"EigenPP",
                                                      &TMobData::GetCoeffRitEigenPP,
                                                      &TMobData::GetCoeffAfstEigenPP,
                                                      3,
                                                      2,
                                                      {0.0069, -0.0087, -0.0257, -0.0128},
                                                      {0.76, -0.4123, 0.0279, -0.0234},
                                                      true},
                                           AnswerCase{"PPAantal",
                                                      &TMobData::GetCoeffRitPPAantal,
                                                      &TMobData::GetCoeffAfstPPAantal,
                                                      3,
                                                      1,
                                                      {0.0079, 0.001, -0.0013, -0.0002},
                                                      {0.1304, -0.0791, 0.0107, 0.0045},
                                                      true},
                                           AnswerCase{"EigFiets",
                                                      &TMobData::GetCoeffRitEigFiets,
                                                      &TMobData::GetCoeffAfstEigFiets,
                                                      3,
                                                      2,
                                                      {0.0022, -0.0134, 0.014, -0.0057},
                                                      {-0.1465, -0.2148, 0.0842, -0.0215},
                                                      true},
                                           AnswerCase{"GebrAuto",
                                                      &TMobData::GetCoeffRitGebrAuto,
                                                      &TMobData::GetCoeffAfstGebrAuto,
                                                      3,
                                                      1,
                                                      {0.0412, -0.0255, -0.0275, 0.0054},
                                                      {1.0056, -0.5378, -0.1955, 0.0249},
                                                      true},
                                           AnswerCase{"BerFiets",
                                                      &TMobData::GetCoeffRitBerFiets,
                                                      &TMobData::GetCoeffAfstBerFiets,
                                                      3,
                                                      2,
                                                      {0.0132, -0.0056, 0.0389, -0.0082},
                                                      {0.6882, -0.1761, -0.0298, 0.0063},
                                                      true},
                                           AnswerCase{"BereikOV",
                                                      &TMobData::GetCoeffRitBereikOV,
                                                      &TMobData::GetCoeffAfstBereikOV,
                                                      4,
                                                      3,
                                                      {0.0605, -0.0221, -0.0222, -0.0049},
                                                      {2.0976, -0.5662, -0.1565, -0.0209},
                                                      true},
                                           AnswerCase{"HalteOV",
                                                      &TMobData::GetCoeffRitHalteOV,
                                                      &TMobData::GetCoeffAfstHalteOV,
                                                      3,
                                                      1,
                                                      {-0.0119, 0.0004, 0.0153, 0.0002},
                                                      {-0.1213, 0.1099, 0.0192, 0.011},
                                                      true},
                                           AnswerCase{"FreqOV",
                                                      &TMobData::GetCoeffRitFreqOV,
                                                      &TMobData::GetCoeffAfstFreqOV,
                                                      3,
                                                      2,
                                                      {0.0173, -0.01, -0.0169, -0.0024},
                                                      {0.2287, -0.264, -0.0384, 0.0088},
                                                      true},
                                           AnswerCase{"NStation",
                                                      &TMobData::GetCoeffRitNStation,
                                                      &TMobData::GetCoeffAfstNStation,
                                                      3,
                                                      1,
                                                      {-0.0004, 0.0078, 0.027, 0.0151},
                                                      {0.4001, -0.2347, -0.1096, 0.0072},
                                                      true}));
