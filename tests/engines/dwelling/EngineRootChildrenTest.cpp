// Reading the stream of each engine root: a child that its class requires and the stream lacks, or holds
// under another name, is refused with the read error naming it, since the engine and its callers would
// read it as if it were there. A child that the engine makes itself when missing may be absent.
#include "core/VdReadWrite.h"
#include "engines/dwelling/EPW_DATA11.h"
#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EPStreamText.h"
#include "engines/utility/EPU_DATA.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

// The text form of a new root of each engine (its default tree), and loading edited lines into a new root.
struct RootKind {
    QStringList (*NewText)();
    void (*Load)(const QStringList &lines);
};

template <class TRoot> QStringList NewRootText()
{
    TRoot root(nullptr);
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    root.SaveToStreamAsText(text);
    return QString::fromUtf8(text.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

template <class TRoot> void LoadIntoNewRoot(const QStringList &lines)
{
    QBuffer binary;
    binary.open(QIODevice::ReadWrite);
    EpStreamLinesToBinary(lines, binary);
    binary.seek(0);
    TRoot root(nullptr);
    root.LoadFromStream(binary);
}

const RootKind kUtiliteit{&NewRootText<TEpuProjectData>, &LoadIntoNewRoot<TEpuProjectData>};
const RootKind kNieuwbouw{&NewRootText<TEpwProjectData>, &LoadIntoNewRoot<TEpwProjectData>};
const RootKind kEpaW{&NewRootText<TEpwProjectData11>, &LoadIntoNewRoot<TEpwProjectData11>};

enum class Edit { Removed, Renamed };

void PrintTo(Edit edit, std::ostream *os)
{
    *os << (edit == Edit::Removed ? "removed" : "renamed");
}

struct ChildCase {
    const char *name;
    const RootKind *root;
    const char *owner; // the class that declares the child
    const char *child;
    const char *childClass;
    bool required;
};

void PrintTo(const ChildCase &c, std::ostream *os)
{
    *os << c.name;
}

// The lines with every block of that child taken out, or with the first one under another name.
QStringList Edited(QStringList lines, const ChildCase &c, Edit edit)
{
    const QString header =
        QStringLiteral("object %1: %2").arg(QString::fromUtf8(c.child), QString::fromUtf8(c.childClass));
    if (edit == Edit::Removed) {
        const qsizetype before = lines.size();
        EpRemoveObjectBlocks(lines, {header});
        EXPECT_LT(lines.size(), before) << "no block " << header.toStdString();
        return lines;
    }
    for (QString &line : lines) {
        if (line.trimmed() == header) {
            line.replace(QStringLiteral("object %1:").arg(QString::fromUtf8(c.child)),
                         QStringLiteral("object %1Oud:").arg(QString::fromUtf8(c.child)));
            return lines;
        }
    }
    ADD_FAILURE() << "no block " << header.toStdString();
    return lines;
}

class EngineRootChildren : public ::testing::TestWithParam<std::tuple<ChildCase, Edit>> {};

TEST_P(EngineRootChildren, ARequiredChildMustBeThereUnderItsName)
{
    const auto &[c, edit] = GetParam();
    const QStringList lines = Edited(c.root->NewText(), c, edit);
    if (!c.required) {
        EXPECT_NO_THROW(c.root->Load(lines));
        return;
    }
    try {
        c.root->Load(lines);
        FAIL() << "no read error";
    } catch (const EReadError &e) {
        const QString naam =
            QStringLiteral("%1.%2").arg(QString::fromUtf8(c.owner), QString::fromUtf8(c.child));
        EXPECT_TRUE(e.Message().contains(naam)) << e.Message().toStdString();
    }
}

TEST(EngineRootChildrenWhole, TheDefaultTreeOfEachRootReadsBack)
{
    for (const RootKind *root : {&kUtiliteit, &kNieuwbouw, &kEpaW})
        EXPECT_NO_THROW(root->Load(root->NewText()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineRootChildren,
    ::testing::Combine(
        ::testing::Values(
            ChildCase{"EpuResultaten", &kUtiliteit, "TEpuProjectData", "Resultaten", "TEpuResultatenData",
                      true},
            ChildCase{"EpuSectoren", &kUtiliteit, "TEpuKlimatiseringssysteemData", "Sectoren",
                      "TEpuEnergiesectorenData", true},
            ChildCase{"EpuPreferent", &kUtiliteit, "TEpuVerwarmingsSysteemData", "Preferent",
                      "TEpuVerwarmingsToestelData", true},
            // The calculation makes a missing one.
            ChildCase{"EpuCO2emissie", &kUtiliteit, "TEpuProjectData", "CO2emissie", "TEpuCO2emissie", false},
            // The update of older data makes the thermal-bridge lists; none counts as empty.
            ChildCase{"EpuKoudebruggenLD", &kUtiliteit, "TEpuScheidingsConstructieData", "KoudebruggenLD",
                      "TEpuKoudebruggenLD", false},
            ChildCase{"EpwResultaten", &kNieuwbouw, "TEpwProjectData", "Resultaten", "TEpwResultaten", true},
            ChildCase{"EpwGegevensZones", &kNieuwbouw, "TEpwProjectData", "GegevensZones", "TEpwZonesData",
                      true},
            ChildCase{"EpwPreferent", &kNieuwbouw, "TEpwVerwarmingsInstallatie", "Preferent",
                      "TPreferentType", true},
            ChildCase{"EpwVentilatieSystemen", &kNieuwbouw, "TEpwProjectData", "VentilatieSystemen",
                      "TEpwVentilatieData", false},
            ChildCase{"EpaWGegevensZones", &kEpaW, "TEpwProjectData11", "GegevensZones", "TEpwZonesData11",
                      true},
            ChildCase{"EpaWVentilatie", &kEpaW, "TEpwZone11", "Ventilatie", "TEpwVentilatie11", true},
            ChildCase{"EpaWInfiltratieData", &kEpaW, "TEpwProjectData11", "InfiltratieData",
                      "TEpwInfiltratieData11", true},
            ChildCase{"EpaWInfiltratieWoning", &kEpaW, "TEpwInfiltratieData11", "InfiltratieWoning",
                      "TEpwInfiltratieZone11", true},
            ChildCase{"EpaWVerwarmingssystemen", &kEpaW, "TEpwProjectData11", "Verwarmingssystemen",
                      "TEpwVerwarmingData11", true},
            ChildCase{"EpaWPreferent", &kEpaW, "TEpwVerwarmingsInstallatie11", "Preferent",
                      "TPreferentType11", true},
            ChildCase{"EpaWWarmtapwatersystemen", &kEpaW, "TEpwProjectData11", "Warmtapwatersystemen",
                      "TEpwWarmtapwaterData11", true},
            ChildCase{"EpaWVentilatoren", &kEpaW, "TEpwProjectData11", "Ventilatoren",
                      "TEpwVentilatorenData11", true}),
        ::testing::Values(Edit::Removed, Edit::Renamed)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Edit::Removed ? "Removed" : "Renamed");
    });

} // namespace
