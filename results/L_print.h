// L_print.h
#pragma once

#include "results/L_GraphicsHelper.h"
#include "results/L_PrintTableData.h"
#include "results/VdCanvas.h"

#include <QPicture>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

enum THeadFootAdjust { hfaNone, hfaAscent };
enum TBlockMode { bmNormal, bmTabbed };
enum TPrinterOrientation { poPortrait, poLandscape };

// One block of header or footer lines, with its own font and an optional rule.
class TBlock final {
public:
    explicit TBlock(int lineSpace);

    QStringList &Text() { return FText; }
    const QStringList &Text() const { return FText; }
    bool Line() const { return FLine; }
    void SetLine(bool value) { FLine = value; }
    int LineSpace() const { return FLineSpace; }
    TPrintFont &Font() { return FFont; }
    const TPrintFont &Font() const { return FFont; }
    void SetFont(const TPrintFont &font) { FFont = font; }
    Qt::PenStyle LineStyle() const { return FLineStyle; }
    void SetLineStyle(Qt::PenStyle value) { FLineStyle = value; }
    TBlockMode BlockMode() const { return FBlockMode; }
    void SetBlockMode(TBlockMode value) { FBlockMode = value; }

    // Lines x text height in the block's font (+ its ascent for hfaAscent) + the rule's space.
    int GetHeight(TCanvas &canvas, THeadFootAdjust adjust) const;

private:
    QStringList FText;
    bool FLine = false;
    int FLineSpace = 0;
    TPrintFont FFont;
    Qt::PenStyle FLineStyle = Qt::SolidLine;
    TBlockMode FBlockMode = bmNormal;
};

using TBlockProc = std::function<void(TBlock &)>;

class TBlockList final {
public:
    TBlockList(int lineSpace, int blockCount);

    int Count() const { return static_cast<int>(FList.size()); }
    TBlock &NewBlock();
    TBlock *GetBlock(int index) const;
    void ClearAllBut(int keepCount);
    void ForallBlock(const TBlockProc &proc);
    void ForallBlockReverse(const TBlockProc &proc);
    int GetHeight(TCanvas &canvas, THeadFootAdjust adjust) const;

private:
    std::vector<std::unique_ptr<TBlock>> FList;
    int FLineSpace = 0;
};

// Header and footer of every page. The properties work on the first block of each list.
class THeaderFooter final {
public:
    THeaderFooter();

    QStringList &Header() { return FBlockList[0].GetBlock(0)->Text(); }
    QStringList &Footer() { return FBlockList[1].GetBlock(0)->Text(); }
    TPrintFont &HeaderFont() { return FBlockList[0].GetBlock(0)->Font(); }
    TPrintFont &FooterFont();
    bool HeaderLine() const { return FBlockList[0].GetBlock(0)->Line(); }
    void SetHeaderLine(bool value) { FBlockList[0].GetBlock(0)->SetLine(value); }
    bool FooterLine() const { return FBlockList[1].GetBlock(0)->Line(); }
    void SetFooterLine(bool value) { FBlockList[1].GetBlock(0)->SetLine(value); }
    bool SameFont() const { return FSameFont; }
    void SetSameFont(bool value);
    QString LogoFilename() const { return FLogoFile; }
    void SetLogoFilename(const QString &value) { FLogoFile = value; }

    int GetHeaderHeight(TCanvas &canvas, THeadFootAdjust adjust) const;
    int GetFooterHeight(TCanvas &canvas, THeadFootAdjust adjust);
    void ForallHeader(const TBlockProc &proc) { FBlockList[0].ForallBlock(proc); }
    void ForallFooter(const TBlockProc &proc);
    TBlock &NewHeaderBlock() { return FBlockList[0].NewBlock(); }
    TBlock &NewFooterBlock() { return FBlockList[1].NewBlock(); }
    void ClearExtraBlocks();
    TBlock &HeaderBlock(int index) { return *FBlockList[0].GetBlock(index); }

private:
    void SyncFooterFont();

    bool FSameFont = true;
    TBlockList FBlockList[2];
    QString FLogoFile;
};

class TPrintCanvas;

// Page-flow printing: a cursor that writes text line by line between the margins, wraps and breaks pages
// by itself, prints header and footer on every page ("##" becomes the page number, text after "$$" goes
// flush right), places graphics and tables at the cursor and calls OnNewPage at every page break.
// Margins are in millimetres, graphics and tables in centimetres, and everything inside in device pixels
// of the job's reference device. The kinds of job differ in where the pages go.
class TPrintJob {
public:
    virtual ~TPrintJob();
    TPrintJob(const TPrintJob &) = delete;
    TPrintJob &operator=(const TPrintJob &) = delete;

    // Text
    void Write(const QString &str);
    void WriteLn(const QString &str = QString());
    void NewLine();
    void NewPage();
    void NewPage(TPrinterOrientation orientation);

    int LinesLeft();
    int LinesPerPage();
    int LineWidth();
    double MarginWidth() const;
    QString BuildPrintLine(const std::vector<int> &widths, const QStringList &texts);

    // Graphics: reserves Width x Height cm at the cursor (0 = all free space) and returns the canvas with
    // its origin at the reserved rectangle's top-left and clipped to it. Call EndGraphics when done.
    TCanvas &StartGraphics(double width, double height, TPrintAlignment alignment, int &pixelWidth,
                           int &pixelHeight);
    void EndGraphics();
    // The canvas and the page's text area (between header and footer), for drawing of one's own.
    void GetCanvasAndRect(TCanvas *&canvas, QRect &rect);

    // Tables
    void PrintTable(TPrintTableData &table);
    bool TableFits(TPrintTableData &table);
    int TableRowsLeft(TPrintTableData &table);

    // Properties
    TPrintFont &Font() { return FCanvas->Font(); }
    void SetFont(const TPrintFont &font) { FCanvas->SetFont(font); }
    THeaderFooter &HeaderFooter() { return *FHeaderFooter; }
    int PageNumber() const { return FPageNumber; }
    QRect Margins() const { return FMargins; }
    void SetMargins(const QRect &value);
    std::function<void(TPrintJob &)> OnNewPage;
    TPrinterOrientation Orientation() const { return GetOrientation(); }
    QStringList Fonts() const; // fixed-pitch font families, a new list each call
    QRect WorldToScreen(const QRect &rect, TWorldUnits unit) const;
    const TDeviceCaps &Device() const { return FDevice; }
    bool Printing() const { return FPrinting; }

    // Where the layout stands, in device pixels: for callers that place things themselves.
    QPoint Cursor() const { return Cur; }
    QPoint FinishPoint() const { return Finish; }
    QRect MarginsPxl() const { return FMarginsPxl; }
    int PageWidthPx() const { return FPageWidthPx; }
    int PageHeightPx() const { return FPageHeightPx; }
    int CharHeight() const { return FCharHeight; }

protected:
    TPrintJob(TPrinterOrientation orientation, const QString &title, const TDeviceCaps &device);

    virtual void BeginPrinting() = 0;
    virtual void EndPrinting() = 0;
    virtual void PrintWrapped(const QString &text, int len);
    virtual void PrintRightAligned(const QString &text, int len);
    virtual void DoNewPage() = 0;
    virtual TPrinterOrientation GetOrientation() const = 0;
    virtual void SetOrientation(TPrinterOrientation value) = 0;

    // Replaces the canvas; the new one takes the old one's font.
    void SetCanvas(std::unique_ptr<TCanvas> canvas);
    std::unique_ptr<TCanvas> TakeCanvas() { return std::move(FCanvas); }
    TCanvas &Canvas() { return *FCanvas; }

    void StartPrinting();
    void EnsureLineStart();
    void GetFreeArea(int &width, int &height) const;
    // True when nothing has been placed below the header of the current page yet.
    bool AtPageTop() const;
    void MeasureFont();
    void PrintText(const QString &s) { PrintControlText(s, static_cast<int>(s.size())); }
    void PrintControlText(const QString &text, int len);
    void LineFeed();
    void BeginPage();
    void FinishPage() { PrintFooter(); }
    void PrintHeader();
    void PrintFooter();
    void PrintBlock(TBlock &block);
    void PrintHeadFootLine(const QString &s);
    void PrintTabbedBlock(TBlock &block);
    QString FitText(const QString &text, int maxWidth);
    void DrawRule(int y, int width, Qt::PenStyle style);
    int FooterSpace(THeadFootAdjust adjust) { return FHeaderFooter->GetFooterHeight(*FCanvas, adjust) + 15; }
    int HeaderSpace(THeadFootAdjust adjust) { return FHeaderFooter->GetHeaderHeight(*FCanvas, adjust); }
    void MoveToTopLeft() { Cur = QPoint(FMarginsPxl.left(), FMarginsPxl.top()); }

    TDeviceCaps FDevice;
    QDateTime FCreated;
    QRect FMargins;
    int FCharHeight = 0;
    int FCharAscent = 0;
    bool FDirectPrinting = false;
    bool FPrinting = false;
    int FPageNumber = 0;
    std::unique_ptr<THeaderFooter> FHeaderFooter;
    TPrinterOrientation FPageOrientation = poPortrait;
    QString FTitle;
    QPoint Cur;
    QPoint Finish;
    int FLogoWidth = 0;
    QRect FMarginsPxl;
    int FPageWidthPx = 0;
    int FPageHeightPx = 0;
    int FPageTopY = -1; // cursor Y right after the current page's header

private:
    friend class TPrintCanvas;
    std::unique_ptr<TCanvas> FCanvas;
    int FGraphicsDepth = 0;
};

// A job that records every page as a vector picture instead of printing it.
class TMetaFileJob : public TPrintJob {
public:
    TMetaFileJob(TPrinterOrientation orientation, bool swapXY,
                 const TDeviceCaps &device = TDeviceCaps::ReferenceA4());
    ~TMetaFileJob() override;

    struct TPage {
        QPicture Picture;
        QSize Size; // pixels; width and height exchanged for a landscape page
    };

    bool SwapXY() const { return FSwapXY; }
    void SetOrientationValue(TPrinterOrientation value) { FOrientation = value; }
    // Ends the document: the last page's footer is printed and its picture recorded.
    void FinishDocument();
    const std::vector<TPage> &Pages() const { return WmList; }

protected:
    // For jobs that fix the page size themselves.
    TMetaFileJob(TPrinterOrientation orientation, bool swapXY, const TDeviceCaps &device, QSize pageSize);

    void BeginPrinting() override {}
    void EndPrinting() override {}
    void DoNewPage() override;
    TPrinterOrientation GetOrientation() const override { return FOrientation; }
    void SetOrientation(TPrinterOrientation value) override { FOrientation = value; }

private:
    void InitJob();
    void NewMetafilePage();
    void ClosePage();

    TPrinterOrientation FOrientation = poPortrait;
    QSize FWmSize;
    bool FSwapXY = false;
    std::vector<TPage> WmList;
};
