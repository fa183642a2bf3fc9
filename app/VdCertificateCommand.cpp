// VdCertificateCommand.cpp
#include "app/VdCertificateCommand.h"

#include "app/VdMainForm.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "core/VdDialogs.h"
#include "core/VdException.h"
#include "core/VdTolerance.h"
#include "model/Lumo_Certificate.h"
#include "model/VdGebouw.h"
#include "model/VdProject.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Turns the active tree node into a PDF certificate of its building and shows it. PrintCertificate
// reads the open form, finds the building with BuildingScenarioOf, checks its floor area, asks for
// a file name, writes the file and hands it to Viewer(). BindCertificateCommand hangs this on the
// main window's print callback, and SetCertificateViewer swaps the viewer for later calls.
const QString kNoBuildingSelected = QStringLiteral("Selecteer eerst een gebouw links in de boom");
const QString kNoFloorArea =
    QStringLiteral("Het BVO van dit gebouw is 0 m2. Er kan geen certificaat gegenereerd worden");

// The one viewer, built on first use and returned by reference, so an assignment through
// SetCertificateViewer changes it for the whole program.
std::function<bool(const QString &)> &Viewer()
{
    static std::function<bool(const QString &)> viewer = [](const QString &fileName) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    };
    return viewer;
}

// The project file's name with ".pdf"; a project not saved yet proposes its description.
QString ProposedFileName(const TProject &project)
{
    // Only the last suffix goes: school.v2.lumo proposes school.v2.pdf. Without a file name, the
    // description "Blok A/B" proposes "Blok A_B.pdf", since characters that Windows refuses in a
    // file name become underscores.
    QString base = QFileInfo(project.GetFilename()).completeBaseName();
    if (base.isEmpty()) {
        static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|]"));
        base = project.GetDescription().trimmed().replace(unsafe, QStringLiteral("_"));
    }
    if (base.isEmpty())
        base = QStringLiteral("Certificaat");
    return base + QStringLiteral(".pdf");
}

QString StartFolder(const TProject &project)
{
    if (!project.GetFilename().isEmpty())
        return QFileInfo(project.GetFilename()).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

TGebouwScenario *BuildingScenarioOf(TDataNode *node)
{
    if (!node)
        return nullptr;
    if (auto *scenario = dynamic_cast<TGebouwScenario *>(node))
        return scenario;
    if (dynamic_cast<TMatModule *>(node))
        return dynamic_cast<TGebouwScenario *>(node->GetParent());
    // The parent is checked because it is followed once more; the cast itself takes a null pointer
    // and yields null.
    if (dynamic_cast<TBouwdeel *>(node) && node->GetParent())
        return dynamic_cast<TGebouwScenario *>(node->GetParent()->GetParent());
    return nullptr;
}

void PrintCertificate(TDataNode *active, TProject *project)
{
    if (!active || !project)
        return;
    active->ReadForm(); // what the form holds goes into the certificate; a refusal does not stop it
    TGebouwScenario *gebouw = BuildingScenarioOf(active);
    if (!gebouw) {
        MessageDialogInfo(QString(), kNoBuildingSelected, {QStringLiteral("OK")});
        return;
    }
    // Compared with a tolerance, so a rounding remainder such as 1e-12 also counts as no floor
    // area.
    if (SameWithin(gebouw->GetSurfaceBVO(), 0.0, 1e-10)) {
        MessageDialogInfo(QString(), kNoFloorArea, {QStringLiteral("OK")});
        return;
    }
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::SaveFile;
    request.Title = QStringLiteral("Certificaat opslaan");
    request.Filter = QStringLiteral("Ardeko materialen rapportage (*.pdf)|*.pdf");
    request.DefaultExtension = QStringLiteral("pdf");
    request.Directory = StartFolder(*project);
    request.FileName = ProposedFileName(*project);
    // An empty answer ends the command without a message.
    const QString fileName = AskSaveFileName(request);
    if (fileName.isEmpty())
        return;
    // Only EVdException is reported here; other exceptions pass on to the caller.
    try {
        PrintCertificateToPdf(fileName, project, gebouw);
    } catch (const EVdException &e) {
        MessageDialogError(QString(), e.Message(), {QStringLiteral("OK")});
        return;
    }
    // The certificate is written; when no viewer starts, the person must still learn where it went.
    if (!Viewer() || !Viewer()(fileName))
        MessageDialogInfo(
            QString(),
            QStringLiteral("Certificaat opgeslagen in %1.").arg(QDir::toNativeSeparators(fileName)) +
                QStringLiteral("$Er is geen programma gestart om het te tonen; open het bestand "
                               "met een PDF-lezer."),
            {QStringLiteral("OK")});
}

void BindCertificateCommand(TMainForm &mainForm)
{
    mainForm.OnPrintCertificate = [&mainForm] {
        // Node and project are looked up at each click, so the binding survives a change of
        // project. If the root is not a TProject the cast gives null and PrintCertificate does
        // nothing.
        PrintCertificate(mainForm.ActiveDataNode(), dynamic_cast<TProject *>(mainForm.Project()));
    };
}

void SetCertificateViewer(std::function<bool(const QString &fileName)> viewer)
{
    Viewer() = std::move(viewer);
}
