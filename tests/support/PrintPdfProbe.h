// PrintPdfProbe.h
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Reads PDF files the way a person's viewer would, through poppler's command-line tools, so print tests
// check the real file and not the layer's own idea of it.
struct PdfWord {
    int Page = 0;                                  // 1-based
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0; // points from the page's top-left
    QString Text;
};

struct PdfFacts {
    int Pages = 0;
    double WidthPt = 0;
    double HeightPt = 0;
    QString PageSizeLine;
};

PdfFacts PdfInfo(const QString &fileName);
// The text of every page (pdftotext -layout), one entry per page.
QStringList PdfPageTexts(const QString &fileName);
// Every word with its box.
std::vector<PdfWord> PdfWords(const QString &fileName);
// Renders one page to a PNG at the given resolution; returns the PNG's file name or an empty string.
QString PdfRenderPage(const QString &fileName, int page, int dpi, const QString &outputStem);
