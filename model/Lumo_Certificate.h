// Lumo_Certificate.h
#pragma once

#include "results/VdCanvas.h"

#include <QString>

#include <memory>

class TBouwdeel;
class TGebouwScenario;
class TPDFPrintJob;
class TPrintJob;
class TPrintTableData;
class TProject;
class TResultDataMatGeb;
class TStringList;

// The certificate report of the materials credit of one building: its general data and design input,
// the environmental performance with the shadow cost per m² gross floor area per year, a pie chart of the
// costs per building part, the costs per part, the effects per category, the materials per part and a
// closing paragraph, written as an A4 PDF. Every page carries the header, the footer with its page
// number and an orange trademark band above the footer.
class TCertavoCertificatePrinter {
public:
    // Neither is owned; both must outlive the printer.
    TCertavoCertificatePrinter(TProject *project, TGebouwScenario *gebouw);
    virtual ~TCertavoCertificatePrinter();
    TCertavoCertificatePrinter(const TCertavoCertificatePrinter &) = delete;
    TCertavoCertificatePrinter &operator=(const TCertavoCertificatePrinter &) = delete;

    // Builds the certificate and writes it to FileName. The PDF is written under a temporary name and
    // renamed when complete, so a failure (raised as the print layer's exception) leaves no half-written
    // file. Answers true when written.
    bool PrintToPDF(const QString &fileName);

protected:
    // The whole document on the current job: set-up of margins, header and footer, then the sections.
    virtual void BuildCertificate();

private:
    void DrawTrademarkBand(TPrintJob &job);
    void ReserveTrademarkBand();
    void PrintSectionHeading(const QString &text);
    void PrintGeneralData();
    void PrintDesignInput();
    void PrintEnvironmentalPerformance();
    void PrintCostChart();
    void PrintResults();
    void PrintPartCosts();
    void PrintEffects(const QString &suffix);
    void PrintMaterials();
    void PrintAdditionalInfo();
    void PrintLabelTable(TPrintTableData &table);
    void PrintCertificateTable(int size, TPrintTableData &table, TPrintTableData *titleTable = nullptr);
    std::unique_ptr<TPrintTableData> MaterialsTable(const TBouwdeel &part) const;
    bool PageHasContent();
    void WriteLnStyled(const QString &text, TFontStyles style);
    TResultDataMatGeb *ResultData() const;

    TProject *Project = nullptr;
    TGebouwScenario *FGebouw = nullptr;
    std::unique_ptr<TPDFPrintJob> Job;
    TPrintFont FDefaultFont;
};

// Writes the certificate of the building scenario to FileName; raises the print layer's exception when
// the file cannot be written.
bool PrintCertificateToPdf(const QString &fileName, TProject *project, TGebouwScenario *gebouw);

// Money and number texts of the certificate. FormatEuroAmount: "€ " and the number with thousand
// separators; a whole amount with decimals shows dashes in place of its zero decimals ("€ 12,--"), an
// amount without decimals ends in ",-". FormatNumberOrZero: "0" for exactly 0, else the number.
QString FormatEuroAmount(int precision, int decimals, double value);
QString FormatNumberOrZero(int precision, int decimals, double value);
// An amount per unit (per m², per year): 0 when the divisor is 0 within 1e-10, so a building without
// floor area or life span never shows an infinite or undefined figure.
double AmountPer(double amount, double divisor);
// The text of the choice-list item whose code is Code; empty when none has it.
QString ChoiceTextOf(const TStringList &list, int code);
