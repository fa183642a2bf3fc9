// VdCertificateCommand.h
#pragma once

#include <QString>

#include <functional>

class TDataNode;
class TGebouwScenario;
class TMainForm;
class TProject;

// The building a command acts on: the node itself when it is a building scenario, the scenario of a
// materials module, or the scenario two levels above a building part. Null for any other node.
TGebouwScenario *BuildingScenarioOf(TDataNode *node);

// The print command of the main window: asks where to write the certificate of the building that holds
// the active node and writes it. A node outside a building and a building without floor area get a
// message instead; a failure to write is reported and leaves no file; a certificate that no viewer shows
// is reported with the place it was saved.
void PrintCertificate(TDataNode *active, TProject *project);

// Binds the command to the main window's print action.
void BindCertificateCommand(TMainForm &mainForm);

// Opens a written certificate with the desktop's viewer for PDF files and answers whether one started;
// when none does, the command says where the file was saved. Tests put their own in its place; an empty
// function opens nothing.
void SetCertificateViewer(std::function<bool(const QString &fileName)> viewer);
