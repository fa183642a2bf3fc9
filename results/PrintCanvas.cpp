// PrintCanvas.cpp
#include "results/PrintCanvas.h"

#include "results/L_print.h"

// Forwards table output to the print job and keeps the free area in pixels as last read. Only
// StartPrint and NextPage read it again, so after PrintTablePart the stored height still includes
// the space that the part has just used.
TPrintCanvas::TPrintCanvas(TPrintJob &printJob) : FPrintJob(printJob) {}

void TPrintCanvas::ReadFreeArea()
{
    FPrintJob.GetFreeArea(FPrintWidth, FPrintHeight);
}

void TPrintCanvas::StartPrint()
{
    FPrintJob.EnsureLineStart();
    ReadFreeArea();
}

void TPrintCanvas::NextPage()
{
    FPrintJob.NewPage();
    ReadFreeArea();
}

void TPrintCanvas::PrintTablePart(const QPicture &image, double width, double height)
{
    int pixelWidth = 0;
    int pixelHeight = 0;
    TCanvas &canvas = FPrintJob.StartGraphics(width, height, paLeft, pixelWidth, pixelHeight);
    PlayPicture(canvas.Painter(), image);
    FPrintJob.EndGraphics();
}

bool TPrintCanvas::AtPageTop() const
{
    return FPrintJob.AtPageTop();
}

const TDeviceCaps &TPrintCanvas::Device() const
{
    return FPrintJob.Device();
}
