// L_PrintTableData.h
#pragma once

#include "results/VdCanvas.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

enum TPrintAlignment { paRight, paCenter, paLeft };

// Names a part of a table (slHead, slBody) or a kind of grid line (slRow, slCol).
enum TShowLine { slHead, slBody, slRow, slCol };

// One table to be printed: columns, header and body rows of plain texts, fonts, padding, fixed row
// heights and which grid lines to draw. It holds no drawing logic; the table printer lays it out.
// Measures are in centimetres. Every row has exactly NrCols cells; the column count never shrinks.
class TPrintTableData final {
public:
    TPrintTableData() = default;

    // Empties header rows, body rows and the line lists; columns and their settings stay.
    void Clear();

    // Widens the table to at least N columns, padding every row with empty cells.
    void EnsureColumns(int n);

    void SetColumn(int colIndex, const QString &header, double width, TPrintAlignment alignment,
                   bool multiline = false, TFontStyles fontStyles = {});
    int AddColumn(const QString &header, double width, TPrintAlignment alignment, bool multiline = false,
                  TFontStyles fontStyles = {});

    void SetColumnWidth(const std::vector<double> &widths);
    void SetAlignment(const std::vector<TPrintAlignment> &alignments);
    void SetFontStyles(const std::vector<TFontStyles> &styles);
    void SetMultiline(const std::vector<bool> &multiline);

    double GetColWidth(int col) const;
    void SetColWidth(int col, double value);
    TPrintAlignment GetAlignment(int col) const;
    TFontStyles GetFontStyles(int col) const;
    bool GetMultiline(int col) const;

    void AddHeaderRow(const QStringList &values);
    void AddRow(const QStringList &values);
    QString GetHead(int row, int col) const;
    QString GetCell(int row, int col) const;

    int NrHeaderRows() const { return static_cast<int>(FHeaderRows.size()); }
    int NrRows() const { return static_cast<int>(FRows.size()); }
    int NrCols() const { return FNrCols; }

    // A font copies its attributes into the table's own font; none removes it.
    const TPrintFont *HeaderFont() const { return FHeaderFont ? &*FHeaderFont : nullptr; }
    const TPrintFont *BodyFont() const { return FBodyFont ? &*FBodyFont : nullptr; }
    void SetHeaderFont(const TPrintFont *font);
    void SetBodyFont(const TPrintFont *font);

    bool ShowGrid() const { return FShowGrid; }
    void SetShowGrid(bool value) { FShowGrid = value; }
    double CellPadHorz() const { return FCellPadHorz; }
    void SetCellPadHorz(double value) { FCellPadHorz = value; }
    double CellPadVert() const { return FCellPadVert; }
    void SetCellPadVert(double value) { FCellPadVert = value; }
    double HeaderRowHeight() const { return FHeaderRowHeight; }
    void SetHeaderRowHeight(double value) { FHeaderRowHeight = value; }
    double BodyRowHeight() const { return FBodyRowHeight; }
    void SetBodyRowHeight(double value) { FBodyRowHeight = value; }

    // Grid line lists. Horizontal lines of a part are numbered 0 (above the first row) to its row count,
    // vertical lines 0 to NrCols; a negative entry counts from the end (-1 is the last line). An empty list
    // means every line of that kind when ShowGrid is set.
    void SetHeadColLines(const std::vector<int> &lines) { FHeadColLines = lines; }
    void SetHeadRowLines(const std::vector<int> &lines) { FHeadRowLines = lines; }
    void SetBodyColLines(const std::vector<int> &lines) { FBodyColLines = lines; }
    void SetBodyRowLines(const std::vector<int> &lines) { FBodyRowLines = lines; }
    bool ShowLine(TShowLine headBody, TShowLine rowCol, int index) const;

    // Places Other's columns from StartAtCol on to the right of this table after one separating column
    // of SeparationWidth. Fonts, padding, heights and line lists of Other are not taken.
    void MergeTableRight(const TPrintTableData &other, double separationWidth, int startAtCol);

private:
    using Row = std::vector<QString>;
    void AppendRow(std::vector<Row> &rows, const QStringList &values);

    std::vector<Row> FRows;
    std::vector<Row> FHeaderRows;
    std::vector<double> FColumnWidth;
    std::vector<TPrintAlignment> FAlignment;
    std::vector<TFontStyles> FFontStyles;
    std::vector<bool> FMultiline;
    std::optional<TPrintFont> FHeaderFont;
    std::optional<TPrintFont> FBodyFont;
    bool FShowGrid = true;
    double FCellPadHorz = 0.0;
    double FCellPadVert = 0.0;
    std::vector<int> FHeadColLines;
    std::vector<int> FHeadRowLines;
    std::vector<int> FBodyColLines;
    std::vector<int> FBodyRowLines;
    double FHeaderRowHeight = 0.0;
    double FBodyRowHeight = 0.0;
    int FNrCols = 0;
};
