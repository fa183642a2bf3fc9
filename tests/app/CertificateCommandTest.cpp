// CertificateCommandTest.cpp
// The print command: which building it finds from the active node, the refusals, the save dialog it asks
// and what it does with the answer.
#include "app/VdCertificateCommand.h"

#include "../support/ScriptedDialogs.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "model/Factory.h"
#include "model/VdGebouw.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The refusal is compared with this text as a whole, so a changed word or an added full stop fails
// the test.
const QString kNoBuilding = QStringLiteral("Selecteer eerst een gebouw links in de boom");

// Each test gets a project of its own with one building in it, so a test may change the building
// freely. FWijk is a plain pointer to a node of the tree that FProject holds and must not be used
// after FProject is gone.
class CertificateCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The calculation cache goes to a folder of the test's own.
        FSavedDataHome = qgetenv("XDG_DATA_HOME");
        // Set before the project is made, so that whatever looks up the data folder from here on
        // finds the temporary one.
        qputenv("XDG_DATA_HOME", FDir.filePath("data").toUtf8());
        FProject = TFactory::CreateProject();
        // A first kid of another type gives null here, and the assertion below then stops the test
        // before FWijk is used.
        FWijk = dynamic_cast<TWijk_UI *>(FProject->GetKidList().DataNodes(0));
        ASSERT_NE(FWijk, nullptr);
        FBuilding = FWijk->InsertWN()->GetOntwerp();
        // Any area other than 0 will do: it keeps the refusal for a building without floor area
        // out of the way of the other tests.
        FBuilding->SetSurfaceBVO(140.0);
        FBuilding->SetLevensduurGebouw(75);
        // Takes the place of the real viewer, so no program is started and the tests can see which
        // files would have been shown.
        SetCertificateViewer([this](const QString &file) { FViewed << file; });
    }
    void TearDown() override
    {
        // The viewer function holds a pointer to this fixture. Left in place, it would write to a
        // destroyed FViewed at the next certificate.
        SetCertificateViewer({});
        RestoreDataHome();
    }

    TBouwdeel *Gevels() const { return FBuilding->GetMatModule()->GetBouwDeelList().GetGevels(); }

    // Declared first and so destroyed last: the folder is still there while the project is being
    // taken down.
    QTemporaryDir FDir;
    QByteArray FSavedDataHome;

    void RestoreDataHome() const
    {
        // qgetenv gives an empty array both for a variable that is not set and for one set to
        // nothing, so either comes back as not set.
        if (FSavedDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", FSavedDataHome);
    }
    std::unique_ptr<TProject_UI> FProject;
    TWijk_UI *FWijk = nullptr;
    TGebouwScenario *FBuilding = nullptr;
    // The files handed to the viewer, in order. Empty means that nothing was shown.
    QStringList FViewed;
};

// The search goes upward from the node: the scenario itself, its materials and a part below those
// give the same building. The neighbourhood and the project lie above it and give null, although
// they contain a building.
TEST_F(CertificateCommand, FindsTheBuildingOfAScenarioItsMaterialsAndItsParts)
{
    EXPECT_EQ(BuildingScenarioOf(FBuilding), FBuilding);
    EXPECT_EQ(BuildingScenarioOf(FBuilding->GetMatModule()), FBuilding);
    EXPECT_EQ(BuildingScenarioOf(Gevels()), FBuilding);
    EXPECT_EQ(BuildingScenarioOf(FWijk), nullptr);
    EXPECT_EQ(BuildingScenarioOf(FProject.get()), nullptr);
    EXPECT_EQ(BuildingScenarioOf(nullptr), nullptr);
    // A building part outside a building scenario is no building.
    TBouwdeel loose(nullptr, TBouwdeelSoort::Gevels);
    // Gevels() is of the same class and did give a building, so the place in the tree decides and
    // not the type of the node.
    EXPECT_EQ(BuildingScenarioOf(&loose), nullptr);
}

TEST_F(CertificateCommand, ANodeOutsideABuildingAsksForABuilding)
{
    TScriptedDialogs dialogs;
    // Answers are scripted before the command runs, because the command asks its question and
    // waits for the answer within the call.
    dialogs.PressEnter();
    PrintCertificate(FWijk, FProject.get());
    // An assertion and not an expectation, since the next line reads element 0 and an empty list
    // would be indexed out of range.
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body, kNoBuilding);
    EXPECT_TRUE(dialogs.AskedFiles().isEmpty());
}

TEST_F(CertificateCommand, ABuildingWithoutFloorAreaIsRefusedAndNoFileIsAsked)
{
    FBuilding->SetSurfaceBVO(0.0);
    TScriptedDialogs dialogs;
    dialogs.PressEnter();
    // The node lies inside a building, so the refusal can come from the area alone and not from a
    // failed search.
    PrintCertificate(Gevels(), FProject.get());
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body,
              QStringLiteral("Het BVO van dit gebouw is 0 m2. Er kan geen certificaat gegenereerd worden"));
    EXPECT_TRUE(dialogs.AskedFiles().isEmpty());
    EXPECT_TRUE(QDir(FDir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
    EXPECT_TRUE(FViewed.isEmpty());
}

TEST_F(CertificateCommand, ProposesTheProjectNameAndWritesAndShowsTheChosenFile)
{
    FProject->SetFilename(FDir.filePath(QStringLiteral("Kantoor.lumo")));
    // Differs from the proposed Kantoor.pdf on purpose: it shows that the answer of the dialog is
    // written and not the proposal.
    const QString chosen = FDir.filePath(QStringLiteral("Certificaat kantoor.pdf"));
    TScriptedDialogs dialogs;
    dialogs.ChooseFile(chosen);
    PrintCertificate(FBuilding->GetMatModule(), FProject.get());
    ASSERT_EQ(dialogs.AskedFiles().size(), 1);
    const TFileDialogRequest &request = dialogs.AskedFiles()[0];
    EXPECT_EQ(request.Kind, TFileDialogKind::SaveFile);
    EXPECT_EQ(request.Title, QStringLiteral("Certificaat opslaan"));
    EXPECT_EQ(request.Filter, QStringLiteral("Ardeko materialen rapportage (*.pdf)|*.pdf"));
    EXPECT_EQ(request.DefaultExtension, QStringLiteral("pdf"));
    // The proposal is the project file with its extension replaced, Kantoor.lumo becoming
    // Kantoor.pdf, in the folder of the project file.
    EXPECT_EQ(request.FileName, QStringLiteral("Kantoor.pdf"));
    // Compared as folders and not as text, so that a trailing slash makes no difference.
    EXPECT_EQ(QDir(request.Directory), QDir(FDir.path()));
    EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
    QFile pdf(chosen);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, which tells a real document from an empty or
    // half-made file.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_EQ(FViewed, QStringList{chosen});
}

TEST_F(CertificateCommand, AProjectWithoutFileProposesItsDescription)
{
    // The slash and the colon cannot stand in a file name on every platform. Each becomes an
    // underscore and the spaces stay, which gives "School_gym_ fase 2.pdf".
    FProject->SetDescription(QStringLiteral("School/gym: fase 2"));
    TScriptedDialogs dialogs;
    // The proposal can be read from the request even though the dialog is cancelled; the
    // cancelling also shows that nothing reaches the viewer.
    dialogs.CancelFile();
    PrintCertificate(FBuilding, FProject.get());
    ASSERT_EQ(dialogs.AskedFiles().size(), 1);
    EXPECT_EQ(dialogs.AskedFiles()[0].FileName, QStringLiteral("School_gym_ fase 2.pdf"));
    EXPECT_TRUE(FViewed.isEmpty());
}

TEST_F(CertificateCommand, AFailedWriteIsReportedAndLeavesNoFile)
{
    // The folder "ontbreekt" is not made, so the file cannot be created there.
    const QString target = FDir.filePath(QStringLiteral("ontbreekt/certificaat.pdf"));
    TScriptedDialogs dialogs;
    // Two answers for two questions: the file first, then Enter for the error message that follows
    // the failed write.
    dialogs.ChooseFile(target).PressEnter();
    PrintCertificate(Gevels(), FProject.get());
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].MessageType, TMessageType::MtError);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(FViewed.isEmpty());
}

} // namespace
