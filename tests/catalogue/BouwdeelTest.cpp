/*
 * Checks a material line, the list that owns such lines and the building part that owns the list,
 * from setting a product through costs and change tracking to reading and writing. A test
 * catalogue is in place while lines are made, because a line turns a code into a product by
 * looking it up there, and products are then compared by pointer. Stream tests either write an
 * object and read it back into another one, or put a section together by hand to show how the
 * reader treats odd input. The last group builds a small tree of scenario, module and parts, since
 * a part finds its counterparts by its place in that tree.
 */
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdResData.h"
#include "core/VdBinStream.h"
#include "core/VdReadWrite.h"
#include "core/VdStringList.h"

#include "support/MaterialTestCatalogue.h"

#include <QBuffer>

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Collects the load messages for the life of a test.
class LoadMessagesScope {
public:
    // The address of the member is handed out, so the scope has to outlive each read it listens
    // to. The destructor body runs before the members are destroyed, so the pointer is taken back
    // while the list still exists.
    LoadMessagesScope() { SetLoadMessages(&Messages); }
    ~LoadMessagesScope() { SetLoadMessages(nullptr); }
    TStringList Messages;
};

// GoogleTest makes a new fixture object for each test, so the catalogue scope is set up and torn
// down around every one of them. Lines declared inside a test body are gone before the catalogue
// goes, which matters because they point at its products.
class MaterialLine : public ::testing::Test {
protected:
    TnmdProduct *Product(const char *code) const { return FCatalogue.Product(QString::fromLatin1(code)); }

    TMaterialCatalogueScope FCatalogue;
};

// Writes with one writer made by the factory and reads back with a reader on the same bytes.
template <class Write, class Read> void RoundTrip(Write write, Read read)
{
    // One buffer serves both directions and has a single position. The inner block destroys the
    // writer first, so that nothing it still holds is missing from the bytes, and the seek then
    // brings the position back from the end to the start for the reader.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        auto writer = TWriterFactory::CreateFromStream(buffer);
        write(*writer);
    }
    buffer.seek(0);
    auto reader = TReaderFactory::CreateFromStream(buffer);
    read(*reader);
}

// A line section written by hand, for files this program would not write itself.
void WriteLineSection(IWriter &writer, int id, const QString &code, const QString &productCode,
                      int64_t variantId, const TDimValues &dims = {1.0, 0.0, 0.0})
{
    // The fixed values for Begrenzing (5), Schilfunctie (true) and GlasGrenzendAan (2) all differ
    // from those of a new line (13, false and 0). A test can therefore tell a value that was read
    // from one that was reset or never touched.
    writer.StartSection(QStringLiteral("BouwdeelMat"), QString());
    writer.WriteInteger(id, QStringLiteral("ID"));
    writer.WriteInteger(5, QStringLiteral("Begrenzing"));
    writer.WriteString(code, QStringLiteral("Code"));
    writer.WriteDouble(dims[0], QStringLiteral("Dim0"));
    writer.WriteDouble(dims[1], QStringLiteral("Dim1"));
    writer.WriteDouble(dims[2], QStringLiteral("Dim2"));
    writer.WriteString(QStringLiteral("opm"), QStringLiteral("Opmerkingen"));
    writer.WriteString(productCode, QStringLiteral("toegewezen Product Code"));
    writer.WriteBoolean(true, QStringLiteral("Schilfunctie"));
    writer.WriteInteger(2, QStringLiteral("GlasGrenzendAan"));
    writer.WriteInt64(variantId, QStringLiteral("ProductvariantID"));
    writer.EndSection();
}

// With step 0 each category gets the same value: Filled(10.0, 0.0) gives 10 fifteen times, so a
// sum over the categories is simply 15 times the product of effect and price.
TEnvCosts Filled(double first, double step)
{
    TEnvCosts result{};
    for (size_t c = 0; c < result.size(); ++c)
        result[c] = first + step * static_cast<double>(c);
    return result;
}

} // namespace

// ---- The line --------------------------------------------------------------------------------------------

TEST_F(MaterialLine, NewLineHasNoProductAndDrawsIdsFromItsOwnGroup)
{
    // Only the difference between the two ids is checked, not their absolute value, so no other
    // line may be made between these two declarations. A line without a product has the code "0",
    // not an empty string, and the values it would take from a product read as 0 or empty instead
    // of failing.
    TBouwDeelMat first;
    TBouwDeelMat second;
    EXPECT_EQ(second.GetID(), first.GetID() + 1);
    EXPECT_EQ(first.GetProductCode(), QStringLiteral("0"));
    EXPECT_EQ(first.GetProduct(), nullptr);
    EXPECT_EQ(first.GetProductVariant(), nullptr);
    EXPECT_EQ(first.GetBegrenzing(), 13);
    EXPECT_EQ(first.GetGlasGrenzendAan(), 0);
    EXPECT_FALSE(first.GetSchil());
    EXPECT_EQ(first.GetEenheid(), QString());
    EXPECT_EQ(first.GetMaat(), QString());
    EXPECT_EQ(first.GetUVal(), 0.0);
    EXPECT_EQ(first.GetRcVal(), 0.0);
    EXPECT_EQ(first.GetZTAterm(), 0.0);
    EXPECT_EQ(first.GetHoeveelheden().GetCount(), 0);
    EXPECT_EQ(first.EnvCost(50), 0.0);
}

TEST_F(MaterialLine, SettingAProductTakesItsCodeDefaultsAndResetsBoundaryAndShell)
{
    // All values are set away from their defaults first, so that each reset shows. Of the three
    // dimensions only index 0, the quantity 7, survives; indexes 1 and 2 go from 1 to the
    // product's 50 and 100, the boundary from 5 back to 13 and the shell flag from true to false.
    TBouwDeelMat line;
    line.SetDimValues({7.0, 1.0, 1.0});
    line.SetBegrenzing(5);
    line.SetSchil(true);
    line.SetProduct(Product("TWEE2"));
    EXPECT_EQ(line.GetProductCode(), QStringLiteral("TWEE2"));
    EXPECT_EQ(line.GetDimValues(), (TDimValues{7.0, 50.0, 100.0})); // the quantity stays
    EXPECT_EQ(line.GetBegrenzing(), 13);
    EXPECT_FALSE(line.GetSchil());
    EXPECT_EQ(line.GetEenheid(), QStringLiteral("m"));
}

// The expected variant is given by its ID in the test catalogue, not by its position in the
// product's list, so these numbers have to change along with that catalogue.
struct VariantCase {
    const char *product;
    int64_t expectedVariant;
};

class NearestVariant : public MaterialLine, public ::testing::WithParamInterface<VariantCase> {};

// The variant is chosen from the product's default dimensions, which the setter has just put in.
TEST_P(NearestVariant, ChoosesTheVariantNearestToTheDimensions)
{
    // The variant pointer is checked with ASSERT, which leaves the test at once, because the next
    // line dereferences it. The line is given no dimensions of its own here, so the defaults of
    // the product alone decide the choice.
    const VariantCase &c = GetParam();
    TBouwDeelMat line;
    line.SetProduct(Product(c.product));
    ASSERT_NE(line.GetProductVariant(), nullptr);
    EXPECT_EQ(line.GetProductVariant()->GetID(), c.expectedVariant);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearestVariant,
    ::testing::Values(
        // 12,5 lies 2,5 from both 10 and 15: the earlier variant wins the tie.
        VariantCase{"EEN1", 11},
        // 50×100: variant 22 matches dimension 1 exactly, so its distance is 0 despite 900 for dimension 2.
        VariantCase{"TWEE2", 22},
        // Without dimensions the first variant is taken.
        VariantCase{"NUL0", 31}));

TEST_F(MaterialLine, SwitchingToAProductWithoutVariantsClearsTheVariant)
{
    // A variant belongs to one product, so changing the product must not leave the old variant
    // behind. GEEN has no variants and yields null; a null product is accepted as well and brings
    // back the code "0".
    TBouwDeelMat line;
    line.SetProduct(Product("EEN1"));
    ASSERT_NE(line.GetProductVariant(), nullptr);
    line.SetProduct(Product("GEEN"));
    EXPECT_EQ(line.GetProductVariant(), nullptr);
    line.SetProduct(nullptr);
    EXPECT_EQ(line.GetProductCode(), QStringLiteral("0"));
    EXPECT_EQ(line.GetProductVariant(), nullptr);
}

TEST_F(MaterialLine, SettingTheCodeLooksTheProductUpOnlyWhenItChanges)
{
    // The second dimension value, 20, differs from the default 12.5 of EEN1 and boundary 4 differs
    // from 13. If the same code led to a new lookup, both would jump back to those defaults and
    // the checks after it would fail.
    TBouwDeelMat line;
    line.SetProductCode(QStringLiteral("EEN1"));
    ASSERT_EQ(line.GetProduct(), Product("EEN1"));
    line.SetDimValue(1, 20.0);
    line.SetBegrenzing(4);
    line.SetProductCode(QStringLiteral("EEN1")); // unchanged: nothing is reset
    EXPECT_EQ(line.GetDimValue(1), 20.0);
    EXPECT_EQ(line.GetBegrenzing(), 4);

    // An unknown code is not kept for later: the line falls back to "0" and loses product and
    // variant together, so the three never disagree.
    line.SetProductCode(QStringLiteral("BESTAATNIET"));
    EXPECT_EQ(line.GetProduct(), nullptr);
    EXPECT_EQ(line.GetProductCode(), QStringLiteral("0"));
    EXPECT_EQ(line.GetProductVariant(), nullptr);
}

TEST_F(MaterialLine, ProductValuesComeFromTheProduct)
{
    // These getters follow the product set at that moment, so switching from GLAS to VLR1 changes
    // the answers without any further call.
    TBouwDeelMat line;
    line.SetProduct(Product("GLAS"));
    EXPECT_DOUBLE_EQ(line.GetUVal(), 3.2);
    EXPECT_DOUBLE_EQ(line.GetZTAterm(), 0.6);
    line.SetProduct(Product("VLR1"));
    EXPECT_DOUBLE_EQ(line.GetRcVal(), 1.0);
    EXPECT_EQ(line.GetEenheid(), QStringLiteral("m²"));
}

// The dimensions here are put in after the product, as setting the product would write its
// defaults over them. The expected text is read as UTF-8 because of the multiplication sign.
struct MaatCase {
    const char *product;
    double dim1;
    double dim2;
    const char *expected;
};

class DimensionText : public MaterialLine, public ::testing::WithParamInterface<MaatCase> {};

// The unit is written once at the end when both dimensions share it, as in 60×120 mm, and after
// each number when they differ, as in 50 mm×2 m. A product with one dimension gets no
// multiplication sign, and one without dimensions gives an empty text.
TEST_P(DimensionText, NamesEqualUnitsOnceAndMixedUnitsEach)
{
    const MaatCase &c = GetParam();
    TBouwDeelMat line;
    line.SetProduct(Product(c.product));
    line.SetDimValue(1, c.dim1);
    line.SetDimValue(2, c.dim2);
    EXPECT_EQ(line.GetMaat(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DimensionText,
                         ::testing::Values(MaatCase{"EEN1", 12.5, 0.0, "12,5 mm"},
                                           MaatCase{"TWEE2", 60.0, 120.0, "60×120 mm"},
                                           // A dimension of 0 shows the product's default.
                                           MaatCase{"TWEE2", 0.0, 120.0, "50×120 mm"},
                                           MaatCase{"MIX", 50.0, 2.0, "50 mm×2 m"},
                                           MaatCase{"NUL0", 0.0, 0.0, ""}));

TEST_F(MaterialLine, DimensionTextsShowZeroForValuesNotAboveZero)
{
    // A negative value is shown as 0, and so is 1e-12, although that is slightly above zero.
    // Ordinary values use a decimal comma and no thousands separator, which makes 1234.5 read as
    // 1234,5.
    TBouwDeelMat line;
    line.SetDimValues({1234.5, -2.0, 1e-12});
    EXPECT_EQ(line.GetAllDimValuesAsString(),
              (QStringList{QStringLiteral("1234,5"), QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(MaterialLine, EnvironmentalCostIsEffectTimesPriceOverTheCategories)
{
    // The effects run upwards from 1, so each effect tells which category it came from: global
    // warming has 4 and land use 15. Prices are zero elsewhere, so the total is 4 × 0.5 + 15 × 2 =
    // 32, and a mix-up of two categories would change it.
    TBouwDeelMat line;
    const TEnvCosts effects = Filled(1.0, 1.0); // 1..15
    TEnvCosts prices{};
    prices[maGlobalWarming] = 0.5;
    prices[maLanduse] = 2.0;
    line.SetEnvCostDetails(effects, prices);
    EXPECT_DOUBLE_EQ(line.EnvCost(50), 4.0 * 0.5 + 15.0 * 2.0);
    EXPECT_EQ(line.EnvCostDetails(50), effects);
}

TEST_F(MaterialLine, AssignCopiesTheLineButKeepsIdAndEffects)
{
    // Assign is not an exact copy. The dimensions 49 and 101 are chosen just off the defaults 50
    // and 100 of TWEE2, so the test sees that the defaults return while the quantity 3 stays. The
    // source has a cost of 15 × 1 × 1 = 15, yet the copy starts at 0 because effects are not taken
    // over.
    TBouwDeelMat source;
    source.SetProduct(Product("TWEE2"));
    source.SetDimValues({3.0, 49.0, 101.0});
    source.SetBegrenzing(7);
    source.SetSchil(true);
    source.SetOpmerkingen(QStringLiteral("oost"));
    source.SetGlasGrenzendAan(2);
    source.SetEnvCostDetails(Filled(1.0, 0.0), Filled(1.0, 0.0));

    TBouwDeelMat copy;
    copy.Assign(source);
    EXPECT_NE(copy.GetID(), source.GetID());
    EXPECT_EQ(copy.GetProduct(), source.GetProduct());
    EXPECT_EQ(copy.GetOpmerkingen(), QStringLiteral("oost"));
    EXPECT_EQ(copy.GetGlasGrenzendAan(), 2);
    // The product is set anew: defaults for the dimensions, boundary and shell reset, variant chosen again.
    EXPECT_EQ(copy.GetDimValues(), (TDimValues{3.0, 50.0, 100.0}));
    EXPECT_EQ(copy.GetBegrenzing(), 13);
    EXPECT_FALSE(copy.GetSchil());
    ASSERT_NE(copy.GetProductVariant(), nullptr);
    EXPECT_EQ(copy.GetProductVariant()->GetID(), 22);
    EXPECT_EQ(copy.EnvCost(), 0.0);
}

// ---- The line list
// -----------------------------------------------------------------------------------------

TEST_F(MaterialLine, ListChecksIndexesAndOwnsItsLines)
{
    // Add takes over ownership and returns a plain pointer that is valid as long as the line is in
    // the list. Extract gives ownership back to the caller and the later lines move up one place,
    // so the former second line is found at index 0. Bad indexes on either side, and Last on an
    // empty list, raise ERangeError instead of returning null.
    TBouwdeelMatList list;
    TBouwDeelMat *first = list.Add(std::make_unique<TBouwDeelMat>());
    TBouwDeelMat *second = list.Add(std::make_unique<TBouwDeelMat>());
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetBouwdeelMat(0), first);
    EXPECT_EQ(list.Last(), second);
    EXPECT_EQ(list.IndexOf(second), 1);
    EXPECT_THROW(list.GetBouwdeelMat(2), ERangeError);
    EXPECT_THROW(list.GetBouwdeelMat(-1), ERangeError);
    std::unique_ptr<TBouwDeelMat> taken = list.Extract(0);
    EXPECT_EQ(taken.get(), first);
    EXPECT_EQ(list.GetBouwdeelMat(0), second);
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_THROW(list.Last(), ERangeError);
}

// Every way to change a list or a line in it gives the list a revision it never had; what the calculation
// gives a line, and a line that left the list, leave it as it is.
TEST_F(MaterialLine, EveryChangeToAListOrItsLinesGivesTheListANewRevision)
{
    // The changes run in the order of the table and rely on it. Inserting puts a new line at 0,
    // replacing swaps that one, and deleting removes it, so the watched line is back at index 0
    // and still alive when it is moved away. Clearing comes last, when that line already lives in
    // the other list. Just calling GetHoeveelheden on a line that is not const counts as a change
    // too.
    TBouwdeelMatList list;
    TBouwdeelMatList other;
    TBouwDeelMat *line = list.Add(std::make_unique<TBouwDeelMat>());
    list.Add(std::make_unique<TBouwDeelMat>());
    TBouwDeelMat source;
    source.SetProduct(Product("TWEE2"));
    const struct {
        const char *What;
        std::function<void()> Change;
    } changes[] = {
        {"code", [&] { line->SetProductCode(QStringLiteral("GLAS")); }},
        {"product", [&] { line->SetProduct(Product("EEN1")); }},
        {"quantity", [&] { line->SetHoeveelheid(12.5); }},
        {"dimension", [&] { line->SetDimValue(1, 300.0); }},
        {"dimensions", [&] { line->SetDimValues({1.0, 2.0, 3.0}); }},
        {"variant", [&] { line->SetProductVariant(nullptr); }},
        {"remark", [&] { line->SetOpmerkingen(QStringLiteral("nieuw")); }},
        {"boundary", [&] { line->SetBegrenzing(3); }},
        {"shell", [&] { line->SetSchil(true); }},
        {"glazing", [&] { line->SetGlasGrenzendAan(2); }},
        {"part quantities", [&] { line->GetHoeveelheden(); }},
        {"assigned", [&] { line->Assign(source); }},
        {"added", [&] { list.Add(std::make_unique<TBouwDeelMat>()); }},
        {"inserted", [&] { list.Insert(0, std::make_unique<TBouwDeelMat>()); }},
        {"replaced", [&] { list.SetBouwdeelMat(0, std::make_unique<TBouwDeelMat>()); }},
        {"deleted", [&] { list.Delete(0); }},
        {"moved away", [&] { other.Add(list.Extract(list.IndexOf(line))); }},
        {"cleared", [&] { list.Clear(); }},
    };
    // The collection starts with the revisions of both lists and grows after each step. A new
    // revision must therefore differ from every earlier one of this list, not merely from the
    // last, and may not equal the one the other list began with.
    std::vector<uint64_t> seen{list.GetRevision(), other.GetRevision()};
    for (const auto &change : changes) {
        // The trace adds the name of the change to a failure message, which otherwise would only
        // point into the loop.
        SCOPED_TRACE(change.What);
        change.Change();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), list.GetRevision()), 0);
        seen.push_back(list.GetRevision());
    }
    // The moved line belongs to the other list now; results belong to no revision.
    const uint64_t before = list.GetRevision();
    // The line reports to the list that holds it now: changing its quantity alters the revision of
    // the new owner and leaves the old one alone. Storing costs changes neither, so a calculation
    // can write its results without making the list look edited.
    const uint64_t otherBefore = other.GetRevision();
    line->SetHoeveelheid(99.0);
    EXPECT_EQ(list.GetRevision(), before);
    EXPECT_NE(other.GetRevision(), otherBefore);
    const uint64_t otherNow = other.GetRevision();
    line->SetEnvCostDetails(TEnvCosts{1.0}, TEnvCosts{2.0});
    EXPECT_EQ(other.GetRevision(), otherNow);
}

// ---- Streams
// -----------------------------------------------------------------------------------------------

TEST_F(MaterialLine, PartRoundTripKeepsLinesWithFreshIds)
{
    // The message scope is opened before the read, because the check at the end expects that
    // reading a file of the same catalogue reports nothing.
    LoadMessagesScope messages;
    TBouwdeel part(nullptr, TBouwdeelSoort::Gevels);
    TBouwDeelMat *glass = part.GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
    // The order of these calls matters, as setting the product resets dimensions and variant.
    // Variant 23 is set by hand since 22 is the one chosen for this product's defaults; finding 23
    // after the read proves that the stored id was used and not a new choice.
    glass->SetProduct(Product("TWEE2"));
    glass->SetDimValues({12.0, 49.0, 101.0});
    glass->SetProductVariant(glass->GetProduct()->GetVarianten().FindByID(23));
    glass->SetOpmerkingen(QStringLiteral("zuidgevel"));
    glass->SetGlasGrenzendAan(3);
    TBouwDeelMat *empty = part.GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
    empty->SetHoeveelheid(4.0);

    TBouwdeel copy(nullptr, TBouwdeelSoort::Gevels);
    copy.GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>()); // emptied by the read
    RoundTrip([&](IWriter &w) { part.WriteToStream(w); },
              [&](IReader &r) { copy.ReadFromStream(r, kCookieVDFL400); });

    // The part takes its id from the stream, while its lines draw new ones. The line that was in
    // the copy before the read must be gone, so exactly two lines are expected, in the order in
    // which they were written.
    EXPECT_EQ(copy.GetID(), part.GetID());
    EXPECT_EQ(copy.GetDescription(), QStringLiteral("Gevels"));
    const TBouwdeelMatList &lines = copy.GetBouwDeelmatList();
    ASSERT_EQ(lines.Count(), 2);
    const TBouwDeelMat &readGlass = *lines.GetBouwdeelMat(0);
    EXPECT_NE(readGlass.GetID(), glass->GetID());
    EXPECT_NE(readGlass.GetID(), empty->GetID());
    EXPECT_EQ(readGlass.GetProduct(), Product("TWEE2"));
    EXPECT_EQ(readGlass.GetDimValues(), (TDimValues{12.0, 49.0, 101.0}));
    ASSERT_NE(readGlass.GetProductVariant(), nullptr);
    EXPECT_EQ(readGlass.GetProductVariant()->GetID(), 23);
    EXPECT_EQ(readGlass.GetOpmerkingen(), QStringLiteral("zuidgevel"));
    EXPECT_EQ(readGlass.GetGlasGrenzendAan(), 3);
    const TBouwDeelMat &readEmpty = *lines.GetBouwdeelMat(1);
    EXPECT_EQ(readEmpty.GetProduct(), nullptr);
    EXPECT_EQ(readEmpty.GetProductCode(), QStringLiteral("0"));
    EXPECT_EQ(readEmpty.GetHoeveelheid(), 4.0);
    // The same catalogue version: nothing to tell the user.
    EXPECT_EQ(messages.Messages.Count(), 0);
}

TEST_F(MaterialLine, TextFormRoundTripReadsTheWrittenKeys)
{
    // The writer owns the buffer it is given, but the bytes live in the separate byte array, so
    // they can still be looked at when writer and buffer are gone. Save is called before the block
    // ends, and a second buffer on the same bytes serves the reader.
    TBouwdeel part(nullptr, TBouwdeelSoort::Daken);
    part.GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>())->SetProduct(Product("EEN1"));
    QByteArray text;
    {
        auto buffer = std::make_unique<QBuffer>(&text);
        buffer->open(QIODevice::WriteOnly);
        auto writer = TWriterFactory::CreateFromTextStream(std::move(buffer));
        part.WriteToStream(*writer);
        writer->Save();
    }
    // The text form is UTF-16.
    const QString written =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(text.constData()), text.size() / 2);
    EXPECT_TRUE(written.contains(QStringLiteral("toegewezen Product Code=EEN1")));
    EXPECT_TRUE(written.contains(QStringLiteral("aantal bouwdeelmaterialen=1")));
    auto buffer = std::make_unique<QBuffer>(&text);
    buffer->open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromTextStream(std::move(buffer));
    TBouwdeel copy(nullptr, TBouwdeelSoort::Daken);
    copy.ReadFromStream(*reader, kCookieVDFL400);
    ASSERT_EQ(copy.GetBouwDeelmatList().Count(), 1);
    EXPECT_EQ(copy.GetBouwDeelmatList().GetBouwdeelMat(0)->GetProductCode(), QStringLiteral("EEN1"));
}

TEST_F(MaterialLine, ReadingALineResetsBoundaryAndShellOfAKnownProduct)
{
    // Because the product is known, setting it during the read undoes the stored boundary 5 and
    // shell flag true. The stored variant 13 does win over variant 11, which EEN1 would get from
    // its defaults. The stored id 999 is ignored and the line keeps one of its own.
    TBouwDeelMat line;
    RoundTrip(
        [&](IWriter &w) { WriteLineSection(w, 999, QStringLiteral("EEN1"), QStringLiteral("EEN1"), 13); },
        [&](IReader &r) { line.ReadFromStream(r, kCookieVDFL400); });
    EXPECT_NE(line.GetID(), 999);
    EXPECT_EQ(line.GetProduct(), Product("EEN1"));
    EXPECT_EQ(line.GetBegrenzing(), 13);
    EXPECT_FALSE(line.GetSchil());
    EXPECT_EQ(line.GetOpmerkingen(), QStringLiteral("opm"));
    EXPECT_EQ(line.GetGlasGrenzendAan(), 2);
    ASSERT_NE(line.GetProductVariant(), nullptr);
    EXPECT_EQ(line.GetProductVariant()->GetID(), 13);
    // The stored dimensions come last and win over the product's defaults.
    EXPECT_EQ(line.GetDimValues(), (TDimValues{1.0, 0.0, 0.0}));
}

TEST_F(MaterialLine, ReadingALineWithoutStoredProductKeepsItsCodeAndFlags)
{
    // With code "0" and an empty product code no product is set, so nothing resets the boundary
    // and the shell flag and both keep their stored values. Variant id 31 exists in the catalogue,
    // but a line without a product has no variants to find it in.
    TBouwDeelMat line;
    RoundTrip([&](IWriter &w) { WriteLineSection(w, 1, QStringLiteral("0"), QString(), 31); },
              [&](IReader &r) { line.ReadFromStream(r, kCookieVDFL400); });
    EXPECT_EQ(line.GetProduct(), nullptr);
    EXPECT_EQ(line.GetProductVariant(), nullptr);
    EXPECT_EQ(line.GetProductCode(), QStringLiteral("0"));
    EXPECT_EQ(line.GetBegrenzing(), 5);
    EXPECT_TRUE(line.GetSchil());
}

TEST_F(MaterialLine, AVariantIdOfAnotherProductIsNotTaken)
{
    // Variant 22 is one of TWEE2, so it is not found among the variants of EEN1. The line is then
    // left without a variant; it does not fall back on 11, the nearest one.
    TBouwDeelMat line;
    RoundTrip([&](IWriter &w) { WriteLineSection(w, 1, QStringLiteral("EEN1"), QStringLiteral("EEN1"), 22); },
              [&](IReader &r) { line.ReadFromStream(r, kCookieVDFL400); });
    EXPECT_EQ(line.GetProduct(), Product("EEN1"));
    EXPECT_EQ(line.GetProductVariant(), nullptr);
}

TEST_F(MaterialLine, UnknownProductsAndAnotherCatalogueVersionAreReportedOnce)
{
    // Three lines are read with two causes for a message: the other catalogue version and the
    // product WEG1, which occurs twice but is named once. Lines with an unknown product stay in
    // the list with code "0", so the count and the places of the other lines do not shift.
    LoadMessagesScope messages;
    TBouwdeelMatList list;
    RoundTrip(
        [&](IWriter &w) {
            // The list section holds the catalogue version first, then the number of lines, then
            // the line sections. The number has to match the sections that follow it.
            w.StartSection(QStringLiteral("BouwdeelMatList"), QString());
            w.WriteString(QStringLiteral("NMD oud"), QStringLiteral("Standaard Catalogus versie"));
            w.WriteInteger(3, QStringLiteral("aantal bouwdeelmaterialen"));
            WriteLineSection(w, 1, QStringLiteral("WEG1"), QStringLiteral("WEG1"), 0);
            WriteLineSection(w, 2, QStringLiteral("WEG1"), QStringLiteral("WEG1"), 0);
            WriteLineSection(w, 3, QStringLiteral("NUL0"), QStringLiteral("NUL0"), 32);
            w.EndSection();
        },
        [&](IReader &r) { list.ReadFromStream(r, kCookieVDFL400); });

    ASSERT_EQ(list.Count(), 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(list.GetBouwdeelMat(i)->GetProduct(), nullptr);
        EXPECT_EQ(list.GetBouwdeelMat(i)->GetProductCode(), QStringLiteral("0"));
    }
    EXPECT_EQ(list.GetBouwdeelMat(2)->GetProductVariant()->GetID(), 32);
    ASSERT_EQ(messages.Messages.Count(), 2);
    EXPECT_EQ(messages.Messages.Strings(0),
              QStringLiteral("De producten komen uit een andere versie van de catalogus (NMD oud).\r\n"));
    EXPECT_EQ(messages.Messages.Strings(1), QStringLiteral("Product WEG1 staat niet in de catalogus."));

    // A second part of the same file adds nothing new.
    TBouwdeelMatList second;
    // The second list is read while the same message scope is active, so repeats are suppressed
    // across lists and not just within one.
    RoundTrip(
        [&](IWriter &w) {
            w.StartSection(QStringLiteral("BouwdeelMatList"), QString());
            w.WriteString(QStringLiteral("NMD oud"), QStringLiteral("Standaard Catalogus versie"));
            w.WriteInteger(1, QStringLiteral("aantal bouwdeelmaterialen"));
            WriteLineSection(w, 1, QStringLiteral("WEG1"), QStringLiteral("WEG1"), 0);
            w.EndSection();
        },
        [&](IReader &r) { second.ReadFromStream(r, kCookieVDFL400); });
    EXPECT_EQ(messages.Messages.Count(), 2);
}

struct HeaderCase {
    const char *written;
    const char *expectedMessage;
    int level; // 0 part, 1 line list, 2 line
};

class WrongHeader : public MaterialLine, public ::testing::WithParamInterface<HeaderCase> {};

// Each level expects its own section name and puts that name, not the one found, in the message.
// The cases show that a shorter name with the same beginning does not pass for the list, and that
// upper and lower case count.
TEST_P(WrongHeader, RaisesInvalidHeaderWithTheExpectedHead)
{
    const HeaderCase &c = GetParam();
    TBouwdeel part(nullptr, TBouwdeelSoort::Fundering);
    TBouwdeelMatList list;
    TBouwDeelMat line;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        auto writer = TWriterFactory::CreateFromStream(buffer);
        writer->StartSection(QString::fromLatin1(c.written), QString());
        writer->WriteInteger(1, QStringLiteral("ID"));
        writer->EndSection();
    }
    buffer.seek(0);
    auto reader = TReaderFactory::CreateFromStream(buffer);
    // The exception is caught by hand because its text is checked as well. FAIL is reached only if
    // the read returns normally.
    try {
        if (c.level == 0)
            part.ReadFromStream(*reader, kCookieVDFL400);
        else if (c.level == 1)
            list.ReadFromStream(*reader, kCookieVDFL400);
        else
            line.ReadFromStream(*reader, kCookieVDFL400);
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        EXPECT_EQ(e.Message(), QString::fromLatin1(c.expectedMessage));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WrongHeader,
                         ::testing::Values(HeaderCase{"TGevels", "Invalid header: TBouwdeel", 0},
                                           HeaderCase{"BouwdeelMat", "Invalid header: BouwdeelMatList", 1},
                                           HeaderCase{"bouwdeelmat", "Invalid header: BouwdeelMat", 2}));

// ---- The part
// ----------------------------------------------------------------------------------------------

namespace {

// A module under a scenario whose counterpart scenarios are given.
class FakeScenario : public TDataNode {
public:
    // Each of the three pointers may be left null, which stands for a scenario without that
    // counterpart and gives a null module. The index is the place of the module under its
    // scenario, so counterparts are matched by position.
    FakeScenario() : TDataNode(nullptr) {}
    TDataNode *GetOntwBrooModule(int index) override { return Module(Ontwerp, index); }
    TDataNode *GetRefBrooModule(int index) override { return Module(Referentie, index); }
    TDataNode *GetResBrooModule(int index) override { return Module(Resultaat, index); }

    TDataNode *Ontwerp = nullptr;
    TDataNode *Referentie = nullptr;
    TDataNode *Resultaat = nullptr;

private:
    static TDataNode *Module(TDataNode *scenario, int index)
    {
        return scenario ? scenario->GetKidList().DataNodes(index) : nullptr;
    }
};

// A scenario with one module holding a foundation and a facade part.
struct ScenarioWithParts {
    // The module is made with the address of the scenario member, so an object of this type must
    // not be copied or moved. The foundation goes in first and gets place 0 and the facades get
    // place 1; the tests on counterparts and on the part list depend on that order.
    ScenarioWithParts()
    {
        module = new TModule(&scenario);
        scenario.InsertKid(module);
        module->SetLevensDuur(75);
        fundering = new TBouwdeel(module, TBouwdeelSoort::Fundering);
        module->InsertKid(fundering);
        gevels = new TBouwdeel(module, TBouwdeelSoort::Gevels);
        module->InsertKid(gevels);
    }
    FakeScenario scenario;
    TModule *module;
    TBouwdeel *fundering;
    TBouwdeel *gevels;
};

} // namespace

TEST(BuildingPart, KindGivesDescriptionHelpAndShellColumn)
{
    // In this table only the foundation and the roofs show the shell column. The description
    // follows from the kind and cannot be changed for any kind listed, and each part has its
    // result data from the start.
    const struct {
        TBouwdeelSoort soort;
        const char *description;
        int help;
        bool showSchil;
    } cases[] = {{TBouwdeelSoort::Fundering, "Fundering", 1103, true},
                 {TBouwdeelSoort::Daken, "Daken", 1107, true},
                 {TBouwdeelSoort::Installaties, "Installaties", 1108, false},
                 {TBouwdeelSoort::Inrichting, "Inrichting", 1109, false},
                 {TBouwdeelSoort::WijkInstallaties, "Wijkinstallaties", 1101, false},
                 {TBouwdeelSoort::WijkVerharding, "Wijkverharding", 1102, false}};
    for (const auto &c : cases) {
        TBouwdeel part(nullptr, c.soort);
        EXPECT_EQ(part.GetDescription(), QString::fromLatin1(c.description));
        EXPECT_EQ(part.GetHelpContext(), c.help);
        EXPECT_EQ(part.GetShowSchil(), c.showSchil);
        EXPECT_FALSE(part.GetCanChangeDescription());
        EXPECT_NE(part.ResultDataAs<TResultData>(), nullptr);
    }
}

TEST(BuildingPart, CostsSumTheLinesAndFactorsOnlyLinesWithAProduct)
{
    // The catalogue is declared before the part, so it is destroyed after it and the product
    // pointer in the line stays valid. This group uses plain TEST and has no fixture to provide a
    // catalogue.
    TMaterialCatalogueScope catalogue;
    TBouwdeel part(nullptr, TBouwdeelSoort::Gevels);
    EXPECT_EQ(part.EnvCost(), 0.0);
    TEnvCosts prices{};
    prices.fill(2.0);
    TBouwDeelMat *withProduct = part.GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
    withProduct->SetProduct(catalogue.Product(QStringLiteral("EEN1")));
    withProduct->SetEnvCostDetails(Filled(1.0, 0.0), prices);
    TBouwDeelMat *without = part.GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
    without->SetEnvCostDetails(Filled(10.0, 0.0), prices);

    // The line with a product costs 15 × 1 × 2 = 30 and the one without 15 × 10 × 2 = 300, and the
    // cost of the part takes both. The acidification detail is likewise 1 + 10 = 11, whereas the
    // factor leaves out the line without a product and stays at 1.
    EXPECT_DOUBLE_EQ(part.EnvCost(), 15 * 2.0 + 15 * 20.0);
    EXPECT_DOUBLE_EQ(part.EnvCostDetails()[maAcidification], 11.0);
    EXPECT_DOUBLE_EQ(part.GetEnvFactors(maAcidification), 1.0);
}

TEST(BuildingPart, BrothersAreThePartsAtTheSamePlaceInTheCounterpartModule)
{
    ScenarioWithParts design;
    ScenarioWithParts reference;
    ScenarioWithParts result;
    // The design scenario is its own design counterpart, so a facade part there finds itself as
    // design brother. The other two lead to separate trees of the same shape.
    design.scenario.Ontwerp = &design.scenario;
    design.scenario.Referentie = &reference.scenario;
    design.scenario.Resultaat = &result.scenario;

    EXPECT_EQ(design.gevels->GetLevensDuurGebouw(), 75);
    EXPECT_EQ(design.gevels->GetRefBrother(), reference.gevels);
    EXPECT_EQ(design.fundering->GetRefBrother(), reference.fundering);
    EXPECT_EQ(design.gevels->GetOntwBrother(), design.gevels);
    // The result brother is the module itself.
    EXPECT_EQ(design.gevels->GetResBrother(), result.module);
    // A counterpart module with fewer parts has no brother.
    delete reference.module->GetKidList().Last();
    // The facade part is the second of two children, hence index 1. Once it is gone, the reference
    // module has nothing at the place the design part asks for, and the answer is null; the
    // foundation at place 0 is not given instead.
    reference.module->GetKidList().Delete(1);
    EXPECT_EQ(design.gevels->GetRefBrother(), nullptr);

    TBouwdeel loose(nullptr, TBouwdeelSoort::Gevels);
    EXPECT_EQ(loose.GetRefBrother(), nullptr);
    EXPECT_EQ(loose.GetLevensDuurGebouw(), 0);
}

TEST(BuildingPart, PartListFindsPartsByKind)
{
    // A kind that the module lacks gives null, but an index beyond the end raises ERangeError, so
    // callers have to check the result of the lookups by kind.
    ScenarioWithParts tree;
    TBouwdeelList parts(*tree.module);
    EXPECT_EQ(parts.Count(), 2);
    EXPECT_EQ(parts.GetBouwdeel(1), tree.gevels);
    EXPECT_EQ(parts.Fundering(), tree.fundering);
    EXPECT_EQ(parts.GetGevels(), tree.gevels);
    EXPECT_EQ(parts.GetDaken(), nullptr);
    EXPECT_THROW(parts.GetBouwdeel(2), ERangeError);
}

TEST(BuildingPart, MakerSeamMakesThePartsAndFallsBackToPlainParts)
{
    // The derived class adds nothing; only its type matters, so that dynamic_cast can tell which
    // route made the part.
    class MarkedPart : public TBouwdeel {
    public:
        using TBouwdeel::TBouwdeel;
    };
    // The maker is shared by the whole program, so it must be set back to null before the test
    // ends or later tests would get marked parts. A maker may return null for kinds it does not
    // handle, and CreateBouwdeel then makes a plain part.
    SetBouwdeelMaker([](TBouwdeelSoort soort, TDataNode *parent) -> std::unique_ptr<TBouwdeel> {
        if (soort == TBouwdeelSoort::Daken)
            return std::make_unique<MarkedPart>(parent, soort);
        return nullptr;
    });
    EXPECT_NE(dynamic_cast<MarkedPart *>(CreateBouwdeel(TBouwdeelSoort::Daken, nullptr).get()), nullptr);
    EXPECT_EQ(dynamic_cast<MarkedPart *>(CreateBouwdeel(TBouwdeelSoort::Gevels, nullptr).get()), nullptr);
    SetBouwdeelMaker(nullptr);
    auto plain = CreateBouwdeel(TBouwdeelSoort::Daken, nullptr);
    EXPECT_EQ(dynamic_cast<MarkedPart *>(plain.get()), nullptr);
    EXPECT_EQ(plain->GetSoort(), TBouwdeelSoort::Daken);
}
