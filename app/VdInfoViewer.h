// VdInfoViewer.h
#pragma once

#include "core/VdNodeLinks.h"

#include <QString>

class TDataNode;

// Puts the credit figure of the building the user works in into the main window's status bar: the
// shadow cost per m² gross floor area per year of the building's materials, or "--" outside a building.
class TInfoViewer final : public IInfoViewer {
public:
    // The one instance; registered as the program's info viewer when first asked for.
    static TInfoViewer &GetInstance();

    void SetViewInfoOnMainForm() override;

    // The figure and label for a node, as the status bar shows them.
    void Compute(TDataNode *activeNode);
    double IndexValue() const { return FIndexValue; }
    QString IndexDescription() const { return FIndexDescription; }
    QString FigureText() const;

private:
    TInfoViewer() = default;

    double FIndexValue = 0.0;
    QString FIndexDescription = QStringLiteral("--");
};
