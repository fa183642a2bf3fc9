// PrintCanvas.h
#pragma once

#include "results/VdCanvas.h"

#include <QPicture>

class TPrintJob;

// The table printer's bridge to the page of a print job: the free area at the job's cursor, page breaks and
// placing a recorded table part at the cursor.
class TPrintCanvas final {
public:
    explicit TPrintCanvas(TPrintJob &printJob);

    // Starts printing if needed, moves to the start of a line and reads the free area.
    void StartPrint();
    // Begins a new page and reads its free area.
    void NextPage();
    // Places a picture of Width x Height cm left-aligned at the cursor; the cursor ends below it.
    void PrintTablePart(const QPicture &image, double width, double height);

    // True when nothing has been placed on the current page below its header yet.
    bool AtPageTop() const;

    const TDeviceCaps &Device() const;
    int PrintWidth() const { return FPrintWidth; }
    int PrintHeight() const { return FPrintHeight; }

private:
    void ReadFreeArea();

    int FPrintWidth = 0;
    int FPrintHeight = 0;
    TPrintJob &FPrintJob;
};
