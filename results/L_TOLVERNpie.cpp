// L_TOLVERNpie.cpp
#include "results/L_TOLVERNpie.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor kLabelColour(64, 64, 64);
const QColor kLineGrey(160, 160, 160);
// The pie's diameter as a part of the chart's height; the labels stand beside it.
constexpr double kPieSize = 0.8;

} // namespace

TTOLVERNPieGraph::TTOLVERNPieGraph()
{
    FLabelFont.setFamily(QStringLiteral("Liberation Sans"));
    FLabelFont.setPixelSize(11);
}

void TTOLVERNPieGraph::AddSlice(const QString &label, double value, const QColor &color)
{
    // Values are weights and need no fixed sum: Qt divides each by the total, so 1 and 3 become
    // slices of 90 and 270 degrees.
    FSlices.append({label, value, color});
}

QPicture TTOLVERNPieGraph::Render(const QSize &size) const
{
    // The scene and everything in it last for this call; the picture that is returned holds
    // recorded drawing commands and needs none of them.
    QGraphicsScene scene;
    auto *chart = new QChart; // the scene owns it
    scene.addItem(chart);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    chart->setGeometry(area);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setDropShadowEnabled(false);
    // The scene is rendered once, straight after it is built, so a running animation would be
    // caught at its start.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(QString());
    chart->legend()->hide();

    auto *series = new QPieSeries;
    for (const TTOLVERNPieSlice &item : FSlices) {
        QPieSlice *slice = series->append(item.Label, item.Value);
        slice->setColor(item.Color);
        slice->setBorderColor(Qt::white);
        slice->setBorderWidth(1);
        slice->setLabelVisible(false); // placed below, clear of each other
    }
    series->setPieSize(kPieSize);
    chart->addSeries(series);
    // A layout is normally worked out later by the event loop. Forcing it here gives both the
    // rendering and plotArea() the final geometry.
    chart->layout()->activate();

    QPicture picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source and target are the same rectangle, so scene coordinates equal picture coordinates and
    // DrawLabels can use the plot area unchanged.
    scene.render(&painter, area, area);
    DrawLabels(painter, *series, chart->plotArea(), area);
    // The recording is complete only after end(), so this must come before the picture is
    // returned.
    painter.end();
    return picture;
}

// Each label stands beside the pie on the side of its slice, level with the slice's middle where there is
// room; labels that would overlap move apart vertically. A grey line runs from the slice's rim through a
// short radial arm to its label.
void TTOLVERNPieGraph::DrawLabels(QPainter &painter, const QPieSeries &series, const QRectF &plotArea,
                                  const QRectF &area) const
{
    if (series.count() == 0)
        return;
    const QPointF centre = plotArea.center();
    // Repeats how Qt sizes the pie, as a part of the shorter side; both must use kPieSize or the
    // lines would miss the rim. A plot area 200 high and wider than that gives radius 80 and arm
    // 12.
    const double radius = std::min(plotArea.width(), plotArea.height()) * kPieSize / 2.0;
    const double arm = radius * 0.15;
    const QFontMetricsF metrics(FLabelFont);
    const double lineHeight = metrics.height() + 1.0;

    struct TLabel {
        QString Text;
        QPointF Rim;
        QPointF Elbow;
        double Y = 0.0;
    };
    std::vector<TLabel> sides[2]; // 0 right, 1 left
    for (const QPieSlice *slice : series.slices()) {
        // Qt measures angles clockwise from twelve o'clock.
        const double angle = qDegreesToRadians(slice->startAngle() + slice->angleSpan() / 2.0);
        // The y axis points down, hence the minus: 0 degrees gives (0, -1), the top, and 90
        // degrees gives (1, 0), the right.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        TLabel label{slice->label(), centre + radius * direction, centre + (radius + arm) * direction, 0.0};
        label.Y = label.Elbow.y();
        // A middle exactly at twelve o'clock has x = 0 and goes to the right.
        sides[direction.x() >= 0 ? 0 : 1].push_back(label);
    }
    painter.setFont(FLabelFont);
    for (int side = 0; side < 2; ++side) {
        std::vector<TLabel> &labels = sides[side];
        // The two passes below compare neighbours and so need the labels from top to bottom.
        std::sort(labels.begin(), labels.end(), [](const TLabel &a, const TLabel &b) { return a.Y < b.Y; });
        const double top = area.top() + lineHeight / 2.0;
        const double bottom = area.bottom() - lineHeight / 2.0;
        // Downward pass: each label keeps its height or moves below the one before. With a line
        // height of 14, 50, 55 and 90 become 50, 64 and 90.
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i].Y = std::max(labels[i].Y, i == 0 ? top : labels[i - 1].Y + lineHeight);
        // Upward pass: brings back what was pushed past the bottom and shifts the labels above it.
        // With bottom 93, 85 and 99 become 79 and 93.
        for (size_t i = labels.size(); i-- > 0;)
            labels[i].Y =
                std::min(labels[i].Y, i + 1 == labels.size() ? bottom : labels[i + 1].Y - lineHeight);
        // All lines of a side end at the same x, so the texts form a column. With radius 80 and
        // arm 12 that is 104 from the centre.
        const double lineEnd = side == 0 ? centre.x() + radius + 2 * arm : centre.x() - radius - 2 * arm;
        for (const TLabel &label : labels) {
            painter.setPen(QPen(kLineGrey, 1.0));
            const QPointF end(lineEnd, label.Y);
            const QPointF elbow(label.Elbow.x(), label.Y == label.Elbow.y() ? label.Y : label.Elbow.y());
            painter.drawPolyline(QPolygonF({label.Rim, elbow, end}));
            painter.setPen(kLabelColour);
            const double width = metrics.horizontalAdvance(label.Text);
            // On the left the text's own width is taken off, so that it ends 3 pixels before the
            // line.
            const double x = side == 0 ? lineEnd + 3.0 : lineEnd - 3.0 - width;
            painter.drawText(QRectF(x, label.Y - lineHeight / 2.0, width + 2.0, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, label.Text);
        }
    }
}
