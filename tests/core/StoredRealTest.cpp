// A real read from a file is a number its field could hold: finite, 0 (nothing filled in), within the
// field's range or its own marker; anything else refuses the file with the owner and the field named.
#include "core/VdStoredReal.h"

#include "ExceptionMessage.h"
#include "support/NodeStreamBytes.h"
#include "support/NodeTestTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr TStoredReal kOpp{"OppPV", 0.00001, 100000.0};
constexpr TStoredReal kCorrectie{"CorrElektr", -99999999.0, 99999999.0};
constexpr TStoredReal kNietIngevuld{"ElOverigApp", 0.00001, 999999.0, -1.0};

struct TValidCase {
    const TStoredReal *Field;
    double Value;
    bool Valid;
};

class StoredRealValues : public ::testing::TestWithParam<TValidCase> {};

TEST_P(StoredRealValues, AreThoseTheFieldCanHold)
{
    const TValidCase &c = GetParam();
    EXPECT_EQ(IsStoredRealValid(*c.Field, c.Value), c.Valid) << c.Field->Name << " " << c.Value;
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredRealValues,
                         ::testing::Values(
                             // The empty value of every edit, below a positive field's minimum.
                             TValidCase{&kOpp, 0.0, true}, TValidCase{&kOpp, -0.0, true},
                             // The bounds themselves and a value between them.
                             TValidCase{&kOpp, 0.00001, true}, TValidCase{&kOpp, 100000.0, true},
                             TValidCase{&kOpp, 12.5, true}, TValidCase{&kCorrectie, -99999999.0, true},
                             // Just beyond a bound, and between 0 and a positive minimum.
                             TValidCase{&kOpp, 100000.1, false}, TValidCase{&kOpp, 0.000005, false},
                             TValidCase{&kOpp, -0.1, false}, TValidCase{&kCorrectie, -99999999.1, false},
                             // What no form holds.
                             TValidCase{&kOpp, kInf, false}, TValidCase{&kCorrectie, -kInf, false},
                             TValidCase{&kCorrectie, kNaN, false}, TValidCase{&kCorrectie, 1e308, false},
                             // A marker is taken for its own field only.
                             TValidCase{&kNietIngevuld, -1.0, true}, TValidCase{&kNietIngevuld, -0.5, false},
                             TValidCase{&kCorrectie, -1.0, true}, TValidCase{&kOpp, -1.0, false}));

// A node that keeps one stored real, as a component does.
class TRealNode final : public TTestNode {
public:
    using TTestNode::TTestNode;
    void WriteToStream(IWriter &writer) const override
    {
        writer.StartSection(ClassName(), QString());
        TDataNode::WriteToStream(writer);
        WriteStoredReal(writer, Value, kOpp);
        writer.EndSection();
    }
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override
    {
        StartExpectedSection(reader, ClassName());
        TDataNode::ReadFromStream(reader, magicCookie);
        ReadStoredReal(reader, Value, kOpp, *this);
        reader.EndSection();
    }

    double Value = 0.0;
};

struct TRefusalCase {
    double Value;
    const char *Shown;
};

class StoredRealRefusal : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(StoredRealRefusal, NamesTheOwnerTheFieldAndTheValueAndKeepsTheOldValue)
{
    TRealNode source(nullptr, QStringLiteral("PV / Windmolens"));
    source.Value = GetParam().Value;
    const QByteArray bytes = WriteNodeBytes(source);

    TRealNode target(nullptr, QStringLiteral("Doel"));
    target.Value = 7.0;
    EXPECT_EQ(MessageOf([&] { ReadNodeBytes(target, bytes); }),
              QStringLiteral("Een opgeslagen getal is ongeldig: PV / Windmolens, OppPV = ") +
                  QString::fromLatin1(GetParam().Shown));
    EXPECT_EQ(target.Value, 7.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredRealRefusal,
                         ::testing::Values(TRefusalCase{kInf, "inf"}, TRefusalCase{-kInf, "-inf"},
                                           TRefusalCase{kNaN, "nan"}, TRefusalCase{1e308, "1e+308"},
                                           TRefusalCase{100000.1, "100000.1"}));

TEST(StoredReal, AValueTheFieldHoldsReadsBackAsItWasWritten)
{
    for (const double value : {0.0, 0.00001, 4321.5, 100000.0}) {
        TRealNode source(nullptr, QStringLiteral("Bron"));
        source.Value = value;
        TRealNode target(nullptr, QStringLiteral("Doel"));
        ReadNodeBytes(target, WriteNodeBytes(source));
        EXPECT_EQ(target.Value, value);
    }
}

} // namespace
