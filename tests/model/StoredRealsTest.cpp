// The reals of a project file are numbers the program could hold: a file with an infinite, undefined or
// out-of-range figure in an energy component, a scenario's areas or an NPR result is refused whole, with
// the field named, and the program goes on with a new project; what the program itself saves (new
// buildings with areas 0, references it computed, the example projects) opens as it was, without a word.
#include "model/VdProject.h"

#include "../support/NmdTestCatalogue.h"
#include "../support/ProjectFileValues.h"
#include "../support/ScriptedDialogs.h"
#include "core/VdMessages.h"
#include "core/VdSqlite.h"
#include "energy/VdEnModule.h"
#include "energy/VdEnWerkelijkGebruik.h"
#include "model/Factory.h"
#include "model/VdFWizardNMD.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdGebouwU.h"
#include "model/VdWijk.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TWijk *FirstWijk(TProject &project)
{
    return dynamic_cast<TWijk *>(project.GetKidList().DataNodes(0));
}

class StoredReals : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseShippedCatalogue(); }
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        qputenv("XDG_DATA_HOME", FDir.filePath(QStringLiteral("data")).toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        TFactory::Register();
    }

    QString Path(const QString &name) const { return FDir.filePath(name); }

    // A project with one new building of each kind, as the new-building dialog makes them: every area 0.
    QString NewBuildingsProject(const QString &name)
    {
        const QString file = Path(name);
        TProject project;
        TWijk *wijk = FirstWijk(project);
        wijk->InsertWN()->GetOntwerp()->SetDescription(QStringLiteral("Rijwoning"));
        wijk->InsertWO();
        wijk->InsertUN();
        wijk->InsertUO();
        TScriptedDialogs quiet;
        EXPECT_TRUE(project.SaveToFile(file));
        return file;
    }

    // Opens the file in a project of its own without any message, saves it again and finds every stored
    // value as it was.
    void ExpectOpensUnchanged(const QString &file)
    {
        const QString again = Path(QStringLiteral("opnieuw.lumo"));
        QFile::remove(again);
        {
            TScriptedDialogs dialogs;
            TProject project;
            ASSERT_TRUE(project.LoadFromFile(file)) << file.toStdString();
            EXPECT_TRUE(dialogs.AskedMessages().isEmpty())
                << dialogs.AskedMessages().constFirst().Body.toStdString();
            ASSERT_TRUE(project.SaveToFile(again));
        }
        const QStringList before = StoredValueRows(file);
        const QStringList after = StoredValueRows(again);
        EXPECT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
            if (after[i] != before[i]) {
                ADD_FAILURE() << file.toStdString() << ": " << before[i].toStdString() << " became "
                              << after[i].toStdString();
            }
    }

    QTemporaryDir FDir;
};

// ---- What the program saves opens as it was ------------------------------------------------------------

TEST_F(StoredReals, NewBuildingsWithAreasZeroOpenUnchanged)
{
    const QString file = NewBuildingsProject(QStringLiteral("nieuw.lumo"));
    TSQLiteDatabase db(file, TSQLiteDatabase::TOpenMode::ReadOnly);
    ASSERT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Section_Property WHERE property_name = "
                                           "'SurfaceBVO' AND property_value = 0"))
                  .toInt(),
              8);
    ExpectOpensUnchanged(file);
}

TEST_F(StoredReals, ComputedReferencesBeyondTheFormsOpenUnchanged)
{
    const QString file = Path(QStringLiteral("referenties.lumo"));
    {
        TProject project;
        TWijk *wijk = FirstWijk(project);
        // An office whose design has far more usable than gross area: its reference's usable area,
        // computed from that ratio, is beyond any form; so are the perimeter and the supply capacity
        // that follow from it.
        TGebouw *kantoor = wijk->InsertUN();
        auto *ontwerp = dynamic_cast<TGebouwScenarioU *>(kantoor->GetOntwerp());
        ontwerp->SetSurfaceBVO(100.0);
        ontwerp->SetSurfaceUsed(9999999.0);
        ontwerp->SetWorkerCount(50000);
        kantoor->GenerateRef();
        EXPECT_GT(kantoor->GetReferentie()->GetSurfaceUsed(), 9999999.0);
        // Dwellings of the wizard's largest floor area, beyond the dwelling form's 99999 m²: the new
        // dwelling's reference perimeter and the existing one's reference gas and electricity follow.
        TGebouw *bestaand = nullptr;
        for (TGebouw *woning : {wijk->InsertWN(), bestaand = wijk->InsertWO()}) {
            woning->GetOntwerp()->SetSurfaceBVO(kMaxWizardBVO);
            woning->GenerateRef();
        }
        EXPECT_GT(bestaand->GetReferentie()->GetEnModule()->GetWerkGebr()->GetGasGebruik(), 99999999.0);
        TScriptedDialogs quiet;
        ASSERT_TRUE(project.SaveToFile(file));
    }
    ExpectOpensUnchanged(file);
}

TEST_F(StoredReals, TheExampleProjectsOpenUnchanged)
{
    const TVoorbeeldArchief archief(VoorbeeldArchiefFile());
    ASSERT_FALSE(archief.Voorbeelden().isEmpty());
    for (int i = 0; i < archief.Voorbeelden().size(); ++i) {
        const QString file = Path(QStringLiteral("voorbeeld%1.lumo").arg(i));
        archief.Extract(i, file);
        ExpectOpensUnchanged(file);
    }
}

// ---- What no form could hold is refused ----------------------------------------------------------------

struct TRefusedCase {
    const char *Name;
    const char *Head;  // the section of the first component (or scenario) of that kind
    const char *Field; // its property
    const char *Value; // as SQL puts it into the file
    const char *Owner; // the component as the message names it; empty: the scenario's own name
    const char *Shown; // the value as the message shows it
};

void PrintTo(const TRefusedCase &c, std::ostream *os)
{
    *os << c.Name;
}

class StoredRealsRefused : public StoredReals, public ::testing::WithParamInterface<TRefusedCase> {};

TEST_P(StoredRealsRefused, WithTheFieldNamedAndTheProgramGoesOn)
{
    const TRefusedCase &c = GetParam();
    const QString file = NewBuildingsProject(QStringLiteral("schade.lumo"));
    QString owner = QString::fromUtf8(c.Owner);
    {
        TSQLiteDatabase db(file);
        const QString section =
            QStringLiteral("(SELECT min(section_id) FROM Section WHERE section_head = '%1')").arg(c.Head);
        if (owner.isEmpty())
            owner = db.QueryValue(QStringLiteral("SELECT property_value FROM Section_Property WHERE "
                                                 "section_id = %1 AND property_name = 'Description'")
                                      .arg(section))
                        .toString();
        db.ExecSQL(
            QStringLiteral("UPDATE Section_Property SET property_value = %1 WHERE property_name = '%2' "
                           "AND section_id = %3")
                .arg(QString::fromLatin1(c.Value), QString::fromLatin1(c.Field), section));
        ASSERT_EQ(db.Changes(), 1);
    }

    TProject project;
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("OK"));
    EXPECT_FALSE(project.LoadFromFile(file));

    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body,
              LeadAndDetail(kLeadProjectNotRead.arg(file),
                            QStringLiteral("Een opgeslagen getal is ongeldig: %1, %2 = %3")
                                .arg(owner, QString::fromLatin1(c.Field), QString::fromLatin1(c.Shown))));
    // Nothing of the file stays: a new project, which takes new work and saves it.
    EXPECT_TRUE(project.GetFilename().isEmpty());
    ASSERT_EQ(project.GetWijkCount(), 1);
    EXPECT_EQ(FirstWijk(project)->GetGebouwList().Count(), 0);
    FirstWijk(project)->InsertWN();
    EXPECT_TRUE(project.SaveToFile(Path(QStringLiteral("verder.lumo"))));
}

// SQLite keeps no NaN as a number (it makes it NULL); the operating times stand as the eight bytes of
// their doubles, so there one can stand.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredRealsRefused,
    ::testing::Values(
        TRefusedCase{"CorrectionInfinite", "TEnCorrecties", "CorrElektr", "9e999", "Correcties", "inf"},
        TRefusedCase{"CorrectionMinusInfinite", "TEnCorrecties", "CorrAardGas", "-9e999", "Correcties",
                     "-inf"},
        TRefusedCase{"CorrectionHuge", "TEnCorrecties", "CorrWarmte", "1e308", "Correcties", "1e+308"},
        TRefusedCase{"CorrectionJustBeyond", "TEnCorrecties", "CorrElektr", "-99999999.1", "Correcties",
                     "-99999999.1"},
        TRefusedCase{"PVAreaInfinite", "TEnPVWind", "OppPV", "9e999", "PV / Windmolens", "inf"},
        TRefusedCase{"PVAreaJustBeyond", "TEnPVWind", "OppPV", "100000.1", "PV / Windmolens", "100000.1"},
        TRefusedCase{"WindHuge", "TEnPVWind", "ElektOpwWind", "1e308", "PV / Windmolens", "1e+308"},
        TRefusedCase{"TapWaterCollectorsHuge", "TEnGroupTapWaterU", "OppZonnColl", "1e308", "Warmtapwater",
                     "1e+308"},
        TRefusedCase{"TapWaterEfficiencyJustBeyond", "TEnGroupTapWaterU", "NTapToestel", "10.001",
                     "Warmtapwater", "10.001"},
        TRefusedCase{"DwellingPipeNegative", "TEnGroupClimateW", "Nsys_TwdExt", "-1", "Klimaatsysteem", "-1"},
        TRefusedCase{"HeatRecoveryJustBeyond", "TEnGroupClimateU", "NWtw", "1.01", "Klimaatsysteem", "1.01"},
        TRefusedCase{"OperatingTimeNotANumber", "TEnGebouwGebruik", "BedrijfTijdVan", "X'000000000000F87F'",
                     "Gebouw gebruik", "nan"},
        TRefusedCase{"DwellingAreaInfinite", "TGebouwScenarioW", "SurfaceBVO", "9e999", "", "inf"},
        TRefusedCase{"DwellingAreaNegative", "TGebouwScenarioW", "SurfaceUsed", "-0.5", "", "-0.5"},
        TRefusedCase{"UtilityAreaBeyondTheWizard", "TGebouwScenarioU", "SurfaceBVO", "100000000000.1", "",
                     "100000000000.1"},
        TRefusedCase{"UtilityUsableAreaHuge", "TGebouwScenarioU", "SurfaceUsed", "1e308", "", "1e+308"},
        TRefusedCase{"NPR5129PostJustBeyond", "TEnNPR5129", "QprimVerw", "999999999.5", "Gegevens NPR 5129",
                     "999999999.5"},
        TRefusedCase{"NPR5129TotalMinusInfinite", "TEnNPR5129", "QpresTot", "-9e999", "Gegevens NPR 5129",
                     "-inf"},
        TRefusedCase{"NPR5129LossAreaNegative", "TEnNPR5129", "Averlies", "-1", "Gegevens NPR 5129", "-1"},
        TRefusedCase{"NPR2917PostInfinite", "TEnNPR2917", "QprimPomp", "9e999", "Gegevens NPR 2917", "inf"},
        TRefusedCase{"NPR2917EPCHuge", "TEnNPR2917", "EPC", "1e308", "Gegevens NPR 2917", "1e+308"}),
    [](const ::testing::TestParamInfo<TRefusedCase> &info) { return std::string(info.param.Name); });

} // namespace
