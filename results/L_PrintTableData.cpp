// L_PrintTableData.cpp
#include "results/L_PrintTableData.h"

#include "core/VdException.h"

// Holds the columns and the header and body rows of a table and keeps them rectangular. The column
// settings sit in four parallel vectors, and EnsureColumns is where the column count grows,
// widening those vectors and all rows together. Methods that store columns or rows call it first
// and can then index directly, while the getters answer an index outside the table with a default.
// Since clearing keeps the column count, rows added afterwards are still padded to the old width.
void TPrintTableData::Clear()
{
    FHeaderRows.clear();
    FRows.clear();
    FHeadColLines.clear();
    FHeadRowLines.clear();
    FBodyColLines.clear();
    FBodyRowLines.clear();
}

void TPrintTableData::EnsureColumns(int n)
{
    // A smaller count is ignored, so no cell or setting is ever cut off.
    if (FNrCols >= n)
        return;
    FNrCols = n;
    const auto size = static_cast<std::size_t>(n);
    for (auto &row : FHeaderRows)
        row.resize(size);
    for (auto &row : FRows)
        row.resize(size);
    FColumnWidth.resize(size, 0.0);
    FAlignment.resize(size, paRight);
    FFontStyles.resize(size, TFontStyles());
    FMultiline.resize(size, false);
}

void TPrintTableData::SetColumn(int colIndex, const QString &header, double width, TPrintAlignment alignment,
                                bool multiline, TFontStyles fontStyles)
{
    // Expects colIndex to be 0 or more. An index beyond the last column also creates the columns
    // in between, with default settings.
    EnsureColumns(colIndex + 1);
    const auto col = static_cast<std::size_t>(colIndex);
    FColumnWidth[col] = width;
    FAlignment[col] = alignment;
    FFontStyles[col] = fontStyles;
    FMultiline[col] = multiline;
    // The first header text creates the header row: for colIndex 2 the values are two empty texts
    // and the header. An empty header creates no row, so a table without headings stays that way.
    if (FHeaderRows.empty() && !header.isEmpty()) {
        QStringList values;
        for (int i = 0; i < colIndex; ++i)
            values << QString();
        values << header;
        AddHeaderRow(values);
    }
    // Only the first header row is touched; an empty header blanks the cell there.
    if (!FHeaderRows.empty())
        FHeaderRows[0][col] = header;
}

int TPrintTableData::AddColumn(const QString &header, double width, TPrintAlignment alignment, bool multiline,
                               TFontStyles fontStyles)
{
    // Taken before SetColumn raises FNrCols, so it is the index of the new last column.
    const int index = FNrCols;
    SetColumn(index, header, width, alignment, multiline, fontStyles);
    return index;
}

void TPrintTableData::SetColumnWidth(const std::vector<double> &widths)
{
    EnsureColumns(static_cast<int>(widths.size()));
    // Columns beyond the given widths keep their own; the other three list setters work the same
    // way.
    std::copy(widths.begin(), widths.end(), FColumnWidth.begin());
}

void TPrintTableData::SetAlignment(const std::vector<TPrintAlignment> &alignments)
{
    EnsureColumns(static_cast<int>(alignments.size()));
    std::copy(alignments.begin(), alignments.end(), FAlignment.begin());
}

void TPrintTableData::SetFontStyles(const std::vector<TFontStyles> &styles)
{
    EnsureColumns(static_cast<int>(styles.size()));
    std::copy(styles.begin(), styles.end(), FFontStyles.begin());
}

void TPrintTableData::SetMultiline(const std::vector<bool> &multiline)
{
    EnsureColumns(static_cast<int>(multiline.size()));
    std::copy(multiline.begin(), multiline.end(), FMultiline.begin());
}

double TPrintTableData::GetColWidth(int col) const
{
    return col >= 0 && col < FNrCols ? FColumnWidth[static_cast<std::size_t>(col)] : 0.0;
}

void TPrintTableData::SetColWidth(int col, double value)
{
    EnsureColumns(col + 1);
    FColumnWidth[static_cast<std::size_t>(col)] = value;
}

TPrintAlignment TPrintTableData::GetAlignment(int col) const
{
    // Outside the table the answer is paLeft, whereas a column newly made by EnsureColumns gets
    // paRight.
    return col >= 0 && col < FNrCols ? FAlignment[static_cast<std::size_t>(col)] : paLeft;
}

TFontStyles TPrintTableData::GetFontStyles(int col) const
{
    return col >= 0 && col < FNrCols ? FFontStyles[static_cast<std::size_t>(col)] : TFontStyles();
}

bool TPrintTableData::GetMultiline(int col) const
{
    return col >= 0 && col < FNrCols && FMultiline[static_cast<std::size_t>(col)];
}

void TPrintTableData::AppendRow(std::vector<Row> &rows, const QStringList &values)
{
    // A row longer than the table widens every header and body row; a shorter one is padded, so
    // two values in a table of four columns leave two empty cells.
    EnsureColumns(static_cast<int>(values.size()));
    Row row(static_cast<std::size_t>(FNrCols));
    std::copy(values.begin(), values.end(), row.begin());
    rows.push_back(std::move(row));
}

void TPrintTableData::AddHeaderRow(const QStringList &values)
{
    AppendRow(FHeaderRows, values);
}

void TPrintTableData::AddRow(const QStringList &values)
{
    AppendRow(FRows, values);
}

QString TPrintTableData::GetHead(int row, int col) const
{
    if (row < 0 || row >= NrHeaderRows() || col < 0 || col >= FNrCols)
        return {};
    return FHeaderRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

QString TPrintTableData::GetCell(int row, int col) const
{
    if (row < 0 || row >= NrRows() || col < 0 || col >= FNrCols)
        return {};
    return FRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TPrintTableData::SetHeaderFont(const TPrintFont *font)
{
    if (font)
        FHeaderFont = *font;
    else
        FHeaderFont.reset();
}

void TPrintTableData::SetBodyFont(const TPrintFont *font)
{
    if (font)
        FBodyFont = *font;
    else
        FBodyFont.reset();
}

bool TPrintTableData::ShowLine(TShowLine headBody, TShowLine rowCol, int index) const
{
    const std::vector<int> *lines = nullptr;
    int count = 0;
    if (rowCol == slCol) {
        lines = headBody == slHead ? &FHeadColLines : &FBodyColLines;
        count = FNrCols;
    } else {
        lines = headBody == slHead ? &FHeadRowLines : &FBodyRowLines;
        count = headBody == slHead ? NrHeaderRows() : NrRows();
    }
    // A list that is not empty decides alone: its lines are drawn even when FShowGrid is off.
    if (lines->empty())
        return FShowGrid;
    // There are count + 1 lines, numbered from 0. With 4 columns, entry -1 matches index 4 + (-1)
    // + 1 = 4, the last line, and -5 matches index 0.
    return std::any_of(lines->begin(), lines->end(),
                       [&](int line) { return index == line || index == count + line + 1; });
}

void TPrintTableData::MergeTableRight(const TPrintTableData &other, double separationWidth, int startAtCol)
{
    // Both counts are fixed here because FNrCols grows below, while n must remain the position of
    // the separating column.
    const int n = FNrCols;
    const int m = other.FNrCols;
    // A start equal to m is allowed and adds just the separating column.
    if (startAtCol < 0 || startAtCol > m)
        throw ERangeError(QStringLiteral("Kolomindex %1 buiten bereik (0..%2)").arg(startAtCol).arg(m));
    // With n = 3, m = 5 and startAtCol = 2 this makes 7 columns: 0 to 2 are this table's own, 3
    // separates, and 4 to 6 take the other's 2 to 4.
    EnsureColumns(n + m + 1 - startAtCol);
    SetColumn(n, QString(), separationWidth, paRight);
    for (int i = 0; i < m - startAtCol; ++i) {
        const int source = startAtCol + i;
        const auto target = static_cast<std::size_t>(n + 1 + i);
        FColumnWidth[target] = other.GetColWidth(source);
        FAlignment[target] = other.GetAlignment(source);
        FMultiline[target] = other.GetMultiline(source);
        FFontStyles[target] = other.GetFontStyles(source);
    }
    // Rows are added before copying because copyCells writes to the row with the same index. Where
    // this table has more rows than the other, their new cells stay empty.
    while (NrHeaderRows() < other.NrHeaderRows())
        AddHeaderRow({});
    while (NrRows() < other.NrRows())
        AddRow({});
    const auto copyCells = [&](const std::vector<Row> &from, std::vector<Row> &to) {
        for (std::size_t r = 0; r < from.size(); ++r) {
            const int last = std::min(m - 1, static_cast<int>(from[r].size()) - 1);
            for (int k = startAtCol; k <= last; ++k)
                to[r][static_cast<std::size_t>(n + 1 + k - startAtCol)] =
                    from[r][static_cast<std::size_t>(k)];
        }
    };
    copyCells(other.FHeaderRows, FHeaderRows);
    copyCells(other.FRows, FRows);
}
