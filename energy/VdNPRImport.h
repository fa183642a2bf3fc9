// VdNPRImport.h
#pragma once

#include <QString>

#include <array>

// Reading the CSV exports of the NPR 5129 (dwellings) and NPR 2917 (utility buildings) programs: a header
// line, twelve post lines of primary energy in MJ and a few lines of EPC texts, semicolon-separated. Only
// files that keep the exports' structure exactly are taken; the forms show what went wrong.

enum class TNPRImportStatus {
    Ok,
    NoHeader,    // line 3 is not the export's header: no export, or one of an old version
    Structure,   // a line is missing or has the wrong label or number of fields
    Combination, // a utility building with a residential part, or an export of another kind
    Value,       // a post or the loss area that the form cannot hold
};

// The values the forms hold, and so the values an export may bring: a post in whole MJ of either sign,
// the loss area in m² from 0.
inline constexpr int kNPRMaxMJ = 999999999;
inline constexpr double kNPRMaxAverlies = 99999999.0;

// What the data of both exports share: for a refused value, the message that names its line and text.
struct TNPRExportData {
    QString ValueRefusal;
};

// The posts of an NPR 5129 export in file order, whole MJ.
enum TNPR5129Post : int {
    n5129Verw,
    n5129HulpVerw,
    n5129Tap,
    n5129Vent,
    n5129Vl,
    n5129ZomComf,
    n5129Koel,
    n5129Bev,
    n5129Pv,
    n5129CompWk,
    n5129PresTot,
    n5129PresToel,
};

struct TNPR5129Data : TNPRExportData {
    std::array<int, 12> Posts{};
    double Averlies = 0.0; // m²
    // The texts as the form shows them: the requirement and the EPC with one leading blank.
    QString EpcEis;
    QString Epc;
    QString EpcVoldoet;
};

// The posts of an NPR 2917 export in file order, whole MJ.
enum TNPR2917Post : int {
    n2917Verw,
    n2917Vent,
    n2917Tap,
    n2917Pomp,
    n2917Koel,
    n2917Bev,
    n2917Vl,
    n2917Pv,
    n2917CompWk,
    n2917PresWoon,
    n2917PresTot,
    n2917PresToel,
};

struct TNPR2917Data : TNPRExportData {
    std::array<int, 12> Posts{};
    QString GebruiksFunctie;
    QString EpcEis;
    QString Epc;
    QString EpcVoldoet;
};

// Read the export; data is complete only for Ok. A file that cannot be read counts as an empty one
// (NoHeader). A post that is no whole number or a value beyond the form's bounds refuses the whole export
// (Value), so that nothing is taken as another number than the file says. The file is closed on return.
TNPRImportStatus ReadNPR5129Export(const QString &fileName, TNPR5129Data &data);
TNPRImportStatus ReadNPR2917Export(const QString &fileName, TNPR2917Data &data);

// An EPC requirement as a form or an export writes it ("1,50", " 1.5"): its first "," and then its first
// "." read as the decimal point, blanks around ignored. Raises EConvertError for a text that is no number.
double NPRRequirementValue(const QString &text);

// The user's message for a refused export; empty for Ok. NoHeader is a plain message, the others errors.
QString NPRImportMessage(TNPRImportStatus status, const TNPRExportData &data);
