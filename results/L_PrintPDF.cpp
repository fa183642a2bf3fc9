// L_PrintPDF.cpp
#include "results/L_PrintPDF.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace {

// Turns the recorded pages of a print job into a PDF file. The constructor sizes the job as A4 at
// the device's resolution; SaveToFile ends the document and replays each recorded picture on a
// page of that picture's own size. A failure to open the file, start the painter or commit raises
// EPdfWriteError with the text built here.
QString WriteErrorText(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Het bestand \"%1\" kan niet worden geschreven.$%2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

} // namespace

QSize TPDFPrintJob::A4PageSize(const TDeviceCaps &device)
{
    // A4's 210 mm and 297 mm in inches; rounded half to even.
    return {static_cast<int>(std::nearbyint(device.LogPixelsX * 8.267716535433071)),
            static_cast<int>(std::nearbyint(device.LogPixelsY * 11.692913385826772))};
}

TPDFPrintJob::TPDFPrintJob(TPrinterOrientation orientation, bool swapXY, const TDeviceCaps &device)
    : TMetaFileJob(orientation, swapXY, device, A4PageSize(device))
{
}

void TPDFPrintJob::SaveToFile(const QString &fileName)
{
    const int xRes = FDevice.LogPixelsX;
    const int yRes = FDevice.LogPixelsY;
    FinishDocument();

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EPdfWriteError(WriteErrorText(fileName, file.errorString()));

    // Converts pixels back to inches: 4961 x 7016 at 600 gives about 8.27 x 11.69. A wide page is
    // handed over as its upright size plus Landscape, because QPageLayout does the turning itself.
    const auto layoutOf = [&](const QSize &pixels) {
        const QSizeF inches(double(pixels.width()) / xRes, double(pixels.height()) / yRes);
        const bool landscape = inches.width() > inches.height();
        const QPageSize size(landscape ? inches.transposed() : inches, QPageSize::Inch);
        return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    };

    {
        // The enclosing block destroys the writer before the commit, while the file it writes to
        // is still open.
        QPdfWriter writer(&file);
        writer.setResolution(xRes);
        writer.setTitle(FTitle);
        writer.setCreator(QStringLiteral("Ardeko Stofwijzer"));
        const auto &pages = Pages();
        // Must precede begin(), which opens the first page; that is why the loop calls newPage()
        // only from the second page on. Without recorded pages the result is one blank page of the
        // job's size.
        writer.setPageLayout(
            layoutOf(pages.empty() ? QSize(FPageWidthPx, FPageHeightPx) : pages.front().Size));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            throw EPdfWriteError(
                WriteErrorText(fileName, QStringLiteral("De PDF-uitvoer kon niet starten.")));
        }
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(layoutOf(pages[i].Size));
                writer.newPage();
            }
            // Keeps the scale below from piling up over the pages. With yRes 300 and xRes 600 it
            // is 2, so y = 300 lands on 600, still one inch.
            painter.save();
            // The writer works at the horizontal resolution; a page recorded at another vertical one is
            // brought to the same inches.
            if (yRes != xRes)
                painter.scale(1.0, double(xRes) / yRes);
            PlayPicture(painter, pages[i].Picture);
            painter.restore();
        }
        painter.end();
    }
    if (!file.commit())
        throw EPdfWriteError(WriteErrorText(fileName, file.errorString()));
}
