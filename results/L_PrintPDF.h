// L_PrintPDF.h
#pragma once

#include "results/L_print.h"

#include "core/VdException.h"

#include <QString>

VD_DECLARE_EXCEPTION(EPdfWriteError, EVdException);

// A recording print job on A4 pages that writes its pages as a PDF file. The page size in pixels follows
// from the reference device's pixels per inch (600 gives 4961 x 7016).
class TPDFPrintJob final : public TMetaFileJob {
public:
    explicit TPDFPrintJob(TPrinterOrientation orientation = poPortrait, bool swapXY = false,
                          const TDeviceCaps &device = TDeviceCaps::ReferenceA4());

    // JPEG quality of pictures inside the PDF: 10, 25, 50, 75 or 100; any other value means none.
    int JPGQuality() const { return FJPGQuality; }
    void SetJPGQuality(int value) { FJPGQuality = value; }

    // Ends the document and writes every recorded page to FileName. The file is written under a temporary
    // name beside it and renamed when complete, so a failure leaves any earlier file as it was and no
    // half-written one. Raises EPdfWriteError with a Dutch message when the file cannot be written.
    void SaveToFile(const QString &fileName);

    static QSize A4PageSize(const TDeviceCaps &device);

private:
    int FJPGQuality = 0;
};
