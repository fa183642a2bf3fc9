// VdCanvas.h
#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QPainter>
#include <QPicture>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

// The drawing surface of the printing layer. Pages and table parts are recorded as vector pictures
// (QPicture) whose coordinates are device pixels of a fixed reference device, so every position the layout
// computes is the same on screen, in the recorded page and in the PDF.

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

enum class TFontPitch { fpDefault, fpVariable, fpFixed };

// A font as the report code thinks of it: a family name, a size in points, a style and a colour. It is
// turned into pixels only when it is put on a canvas, at the canvas's pixels per inch.
struct TPrintFont {
    QString Name = QStringLiteral("Courier New");
    int Size = 11; // points
    TFontStyles Style;
    QColor Color = Qt::black;
    TFontPitch Pitch = TFontPitch::fpDefault;

    bool operator==(const TPrintFont &other) const = default;

    // Character height in pixels of a device with PixelsPerInch pixels per inch.
    int PixelHeight(int pixelsPerInch) const;
    QFont ToQFont(int pixelsPerInch) const;
};

// The family actually used for a font name: the classic desktop fonts the reports name are replaced by the
// metric-compatible free fonts installed with the program, so line breaks and widths stay the same.
QString PrintFontFamily(const QString &name);

// The capabilities of the device the layout measures in: printable size in pixels and millimetres and the
// logical resolution. The reference device is an A4 page at 600 pixels per inch, so no printer is needed.
struct TDeviceCaps {
    int HorzRes = 4961; // pixels
    int VertRes = 7016; // pixels
    int HorzSize = 210; // millimetres
    int VertSize = 297; // millimetres
    int LogPixelsX = 600;
    int LogPixelsY = 600;

    static TDeviceCaps ReferenceA4(int logPixelsX = 600, int logPixelsY = 600);
};

// A canvas records drawing into a picture of its own, in pixels of its reference device. Its font is a
// TPrintFont, applied to the painter before each operation that draws or measures text.
class TCanvas final {
public:
    explicit TCanvas(const TDeviceCaps &device);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    const TDeviceCaps &Device() const { return FDevice; }

    const TPrintFont &Font() const { return FFont; }
    TPrintFont &Font() { return FFont; }
    void SetFont(const TPrintFont &font) { FFont = font; }

    // The painter with the current font applied; for pens, brushes, shapes and pictures.
    QPainter &Painter();

    // Text metrics of the current font, in pixels.
    int TextHeight(); // ascent + descent
    int TextAscent();
    int AverageCharWidth();
    int TextWidth(const QString &text);
    QSize TextExtent(const QString &text);

    // Draws text whose baseline lies at Y.
    void TextOutBaseline(int x, int y, const QString &text);
    // Draws text into a rectangle with Qt's alignment and wrapping flags, clipped to it.
    void TextRect(const QRect &rect, int flags, const QString &text);
    // Height the text takes when drawn into a rectangle of the given width with the given flags.
    int MeasureTextHeight(int width, int flags, const QString &text);

    // Saves and restores painter state and font together.
    void Save();
    void Restore();

    // Ends the recording; the picture is complete afterwards and the canvas draws no more.
    const QPicture &Close();
    bool IsClosed() const { return !FPainter; }
    const QPicture &Picture() const { return FPicture; }

private:
    void ApplyFont();

    TDeviceCaps FDevice;
    QPicture FPicture;
    std::unique_ptr<QPainter> FPainter;
    TPrintFont FFont;
    TPrintFont FApplied;
    bool FFontApplied = false;
    std::vector<TPrintFont> FSavedFonts;
};

// Replays a picture recorded in device pixels onto a painter whose unit is the same device pixel. Qt scales
// pictures by the target's resolution; this undoes that, so one recorded pixel is one target pixel.
void PlayPicture(QPainter &painter, const QPicture &picture);

// Replays a picture, scaling its Source rectangle into Target (pixels of the painter). For pictures
// recorded at another scale, such as a chart drawn at screen size.
void StretchPicture(QPainter &painter, const QRectF &target, const QPicture &picture, const QRectF &source);
