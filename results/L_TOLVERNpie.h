// L_TOLVERNpie.h
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPicture>
#include <QSize>
#include <QString>

class QPainter;
class QPieSeries;
class QRectF;

// A pie chart described as a list of slices and drawn with Qt Charts, for reports: white, without title,
// legend or shadow, flat, with every slice labelled beside the pie (no frame, transparent background)
// and a grey connector line from the slice to its label. Nothing else in the program draws a pie.
struct TTOLVERNPieSlice {
    QString Label;
    double Value = 0.0;
    QColor Color;
};

class TTOLVERNPieGraph {
public:
    TTOLVERNPieGraph();

    void AddSlice(const QString &label, double value, const QColor &color);
    const QList<TTOLVERNPieSlice> &Slices() const { return FSlices; }
    void Clear() { FSlices.clear(); }

    // The font of the slice labels, with its size in pixels of the picture Render draws.
    const QFont &LabelFont() const { return FLabelFont; }
    void SetLabelFont(const QFont &value) { FLabelFont = value; }

    // Draws the chart into a picture of Size pixels (top-left at 0, 0). A chart without slices is an empty
    // white area.
    QPicture Render(const QSize &size) const;

private:
    void DrawLabels(QPainter &painter, const QPieSeries &series, const QRectF &plotArea,
                    const QRectF &area) const;

    QList<TTOLVERNPieSlice> FSlices;
    QFont FLabelFont;
};
