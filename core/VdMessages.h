// VdMessages.h
#pragma once

#include <QString>

// The Dutch lead lines of the program's error messages, in one place. A message first tells the person
// in a line of their own what went wrong; the technical detail (the failure's own text, often the
// database's) follows after an empty line. Texts with %1 take the file name.

// Opening and saving project files.
inline const QString kLeadProjectNotRead = QStringLiteral("Project %1 is niet correct ingelezen.");
inline const QString kLeadFileInvalid = QStringLiteral("Bestand %1 is ongeldig.");
inline const QString kLeadFileDamaged = QStringLiteral("Bestand %1 is beschadigd.");
inline const QString kLeadFileNotRegular =
    QStringLiteral("Bestand %1 is geen gewoon bestand en kan niet worden geopend.");
inline const QString kLeadFileNotReadable =
    QStringLiteral("Bestand %1 kan niet worden gelezen: geen leesrechten.");
inline const QString kLeadFileNotSaved = QStringLiteral("Bestand %1 is niet correct opgeslagen.");
inline const QString kLeadFileReadOnly = QStringLiteral("Bestand %1 is een Alleen-lezen bestand.");
inline const QString kLeadSavedNotCalculated =
    QStringLiteral("Bestand %1 is opgeslagen, maar het project is niet berekend.");

// Why a file could not be written, under the lead line of a save or an export (%1 the folder).
inline const QString kReasonDiskFull = QStringLiteral("De schijf is vol: in de map %1 is geen ruimte meer.");
inline const QString kReasonFolderNotWritable = QStringLiteral("De map %1 kan niet worden beschreven.");
inline const QString kReasonFolderMissing = QStringLiteral("De map %1 bestaat niet.");

// The product catalogue and the shadow prices beside it.
inline const QString kLeadCatalogueUnusable =
    QStringLiteral("De productcatalogus %1 kan niet worden gebruikt.");
inline const QString kLeadPricesUnusable =
    QStringLiteral("Het bestand met schaduwprijzen %1 kan niet worden gebruikt.");

// Failures that reach the event barrier: a command, a form's change, a paste.
inline const QString kLeadCommandFailed = QStringLiteral("De opdracht is door een fout afgebroken.");
inline const QString kLeadCalculationFailed = QStringLiteral("De berekening is mislukt.");
inline const QString kLeadOutOfMemory =
    QStringLiteral("Er is niet genoeg geheugen om de opdracht uit te voeren.");
inline const QString kLeadPasteFailed = QStringLiteral(
    "Plakken is mislukt: de gegevens op het klembord zijn onvolledig of komen niet uit dit programma.");
inline const QString kLeadPasteNotCalculated = QStringLiteral(
    "Plakken is mislukt: met het geplakte onderdeel kan niet worden gerekend. Er is niets veranderd.");

// A lead line and its detail as the message dialog shows them; either alone when the other is empty.
QString LeadAndDetail(const QString &lead, const QString &detail);
