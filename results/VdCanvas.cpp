// VdCanvas.cpp
#include "results/VdCanvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>

#include <cmath>

namespace {

// The fonts the reports ask for by their classic names, and the free fonts of the same metrics that stand
// in for them. A name not listed is used as it is.
struct FontStandIn {
    const char *name;
    const char *family;
};

// The names are in lower case because PrintFontFamily lowers the asked name before it compares; an
// entry with a capital letter would not be found.
constexpr FontStandIn kFontStandIns[] = {
    {"arial", "Liberation Sans"},       {"arial narrow", "Liberation Sans Narrow"},
    {"courier new", "Liberation Mono"}, {"times new roman", "Liberation Serif"},
    {"calvert mt", "DejaVu Serif"},
};

QString FirstInstalled(const QString &preferred, const QString &fallback)
{
    // The family list is read once, on the first call, and kept for the life of the program, so a
    // font must be installed before that call to be seen here.
    static QStringList installed = QFontDatabase::families();
    return installed.contains(preferred, Qt::CaseInsensitive) ? preferred : fallback;
}

} // namespace

QString PrintFontFamily(const QString &name)
{
    // Spaces around the name and its case do not count, so " Arial " is looked up as "arial" and
    // gives "Liberation Sans".
    const QString key = name.trimmed().toLower();
    for (const auto &standIn : kFontStandIns) {
        if (key == QLatin1String(standIn.name)) {
            const QString family = QString::fromLatin1(standIn.family);
            // Without the narrow cut the ordinary sans keeps the text readable, only wider.
            if (family == QLatin1String("Liberation Sans Narrow"))
                return FirstInstalled(family, QStringLiteral("Liberation Sans"));
            return family;
        }
    }
    return name;
}

// At 600 pixels per inch a size of 11 points gives 11 * 600 / 72 = 91.67, so 92 pixels.
int TPrintFont::PixelHeight(int pixelsPerInch) const
{
    // Points to pixels rounded half away from zero, as a font height is derived on a printer.
    return static_cast<int>(std::lround(double(Size) * pixelsPerInch / 72.0));
}

QFont TPrintFont::ToQFont(int pixelsPerInch) const
{
    QFont font(PrintFontFamily(Name));
    // Qt refuses a pixel size of zero or less, so a size that rounds to 0 becomes 1 pixel.
    font.setPixelSize(std::max(1, PixelHeight(pixelsPerInch)));
    font.setBold(Style.testFlag(fsBold));
    font.setItalic(Style.testFlag(fsItalic));
    font.setUnderline(Style.testFlag(fsUnderline));
    font.setStrikeOut(Style.testFlag(fsStrikeOut));
    if (Pitch == TFontPitch::fpFixed)
        font.setFixedPitch(true);
    // Layout is measured in device pixels and must not move with hinting on any one machine.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// At 600 by 600 the products are 4960.63 and 7015.75, which give the 4961 by 7016 that the struct
// has as its defaults.
TDeviceCaps TDeviceCaps::ReferenceA4(int logPixelsX, int logPixelsY)
{
    TDeviceCaps caps;
    caps.LogPixelsX = logPixelsX;
    caps.LogPixelsY = logPixelsY;
    // A4 is 210 x 297 mm; in inches these are the factors below. Rounded half to even.
    caps.HorzRes = static_cast<int>(std::nearbyint(logPixelsX * 8.267716535433071));
    caps.VertRes = static_cast<int>(std::nearbyint(logPixelsY * 11.692913385826772));
    caps.HorzSize = 210;
    caps.VertSize = 297;
    return caps;
}

// The painter starts recording at once. FPicture is declared before FPainter, so it exists when
// the painter opens it and outlives the painter on destruction; keep that order.
TCanvas::TCanvas(const TDeviceCaps &device) : FDevice(device), FPainter(std::make_unique<QPainter>(&FPicture))
{
    FPainter->setRenderHint(QPainter::TextAntialiasing);
}

TCanvas::~TCanvas()
{
    if (FPainter)
        FPainter->end();
}

void TCanvas::ApplyFont()
{
    // Font() hands out a writable reference, so a change cannot be noticed when it is made; the
    // whole font is compared with the last applied one instead.
    if (FFontApplied && FApplied == FFont)
        return;
    // A QFont has no colour, which is why the text methods set the pen from FFont.Color
    // themselves.
    FPainter->setFont(FFont.ToQFont(FDevice.LogPixelsY));
    FApplied = FFont;
    FFontApplied = true;
}

// Must not be called after Close, which destroys the painter; a reference kept from earlier is
// dead then too.
QPainter &TCanvas::Painter()
{
    ApplyFont();
    return *FPainter;
}

int TCanvas::TextHeight()
{
    ApplyFont();
    const QFontMetrics metrics = FPainter->fontMetrics();
    return metrics.ascent() + metrics.descent();
}

int TCanvas::TextAscent()
{
    ApplyFont();
    return FPainter->fontMetrics().ascent();
}

int TCanvas::AverageCharWidth()
{
    ApplyFont();
    // At least 1, so the result can be used as a divisor.
    return std::max(1, FPainter->fontMetrics().averageCharWidth());
}

int TCanvas::TextWidth(const QString &text)
{
    ApplyFont();
    return FPainter->fontMetrics().horizontalAdvance(text);
}

QSize TCanvas::TextExtent(const QString &text)
{
    return {TextWidth(text), TextHeight()};
}

void TCanvas::TextOutBaseline(int x, int y, const QString &text)
{
    ApplyFont();
    FPainter->save();
    FPainter->setPen(FFont.Color);
    // The point overload of drawText takes the baseline; to put the top of a line at T, pass T +
    // TextAscent().
    FPainter->drawText(QPoint(x, y), text);
    FPainter->restore();
}

void TCanvas::TextRect(const QRect &rect, int flags, const QString &text)
{
    ApplyFont();
    FPainter->save();
    FPainter->setPen(FFont.Color);
    // Intersecting keeps a clip that is already set; the restore below takes this narrower one
    // away again.
    FPainter->setClipRect(rect, Qt::IntersectClip);
    FPainter->drawText(rect, flags, text);
    FPainter->restore();
}

int TCanvas::MeasureTextHeight(int width, int flags, const QString &text)
{
    ApplyFont();
    // The rectangle is about 16.7 million pixels high, so only the width limits the text. An empty
    // text is measured as one space and so has the height of a line. Use the flags that TextRect
    // will get, or the measured and drawn heights can differ.
    const QRect bounds = FPainter->fontMetrics().boundingRect(QRect(0, 0, std::max(1, width), 1 << 24), flags,
                                                              text.isEmpty() ? QStringLiteral(" ") : text);
    return bounds.height();
}

void TCanvas::Save()
{
    FPainter->save();
    // The painter saves its own QFont, but FFont may hold a change that has not been applied yet,
    // so it is kept separately.
    FSavedFonts.push_back(FFont);
}

void TCanvas::Restore()
{
    FPainter->restore();
    FFontApplied = false; // the painter's font came back with its state
    if (!FSavedFonts.empty()) {
        FFont = FSavedFonts.back();
        FSavedFonts.pop_back();
    }
}

// Calling it again does no harm: the painter is gone by then and the same picture is returned.
const QPicture &TCanvas::Close()
{
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
    return FPicture;
}

void PlayPicture(QPainter &painter, const QPicture &picture)
{
    const QPaintDevice *target = painter.device();
    // For a picture of 96 dots per inch on a target of 600 the factor is 96 / 600 = 0.16, which
    // cancels Qt's own 6.25.
    const qreal sx = target ? qreal(picture.logicalDpiX()) / target->logicalDpiX() : 1.0;
    const qreal sy = target ? qreal(picture.logicalDpiY()) / target->logicalDpiY() : 1.0;
    painter.save();
    painter.scale(sx, sy);
    const_cast<QPicture &>(picture).play(&painter);
    painter.restore();
}

void StretchPicture(QPainter &painter, const QRectF &target, const QPicture &picture, const QRectF &source)
{
    if (source.width() <= 0 || source.height() <= 0)
        return;
    painter.save();
    // The steps act on a point from last to first: Source's corner goes to the origin, the scale
    // follows, then the move to Target. With Source at (10, 10) sized 100 x 50 and Target at (0,
    // 0) sized 400 x 100, the point (60, 35) lands on (200, 50). No clip is set here.
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    painter.translate(-source.topLeft());
    PlayPicture(painter, picture);
    painter.restore();
}
