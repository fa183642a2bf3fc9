// L_import.cpp
#include "energy/L_import.h"

#include "core/VdFiles.h"
#include "core/VdNumbers.h"

#include <QRegularExpression>

namespace {

// Blanks and control characters off both ends, as the exports pad their fields.
QString TrimControls(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= ' ')
        ++first;
    while (last > first && text[last - 1].unicode() <= ' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

// ---- TImportField ---------------------------------------------------------------------------------------

QChar TImportField::AsChar() const
{
    return FText.isEmpty() ? QLatin1Char(' ') : FText[0];
}

bool TImportField::TryAsInteger(int &value) const
{
    // Digits without grouping: a file's "1.234" is no whole number, whatever the user's separators.
    static const TNumberFormat plainDigits{QLatin1Char('.'), QChar()};
    return TryStrToInt(FText, value, plainDigits);
}

int TImportField::AsInteger() const
{
    int value = 0;
    return TryAsInteger(value) ? value : 0;
}

bool TImportField::TryAsFloat(double &value) const
{
    QString text = FText;
    if (!text.contains(QLatin1Char('.'))) {
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0)
            text[comma] = QLatin1Char('.');
    }
    return TryStrToFloat(text, value, InvariantNumberFormat());
}

double TImportField::AsFloat() const
{
    double value = 0.0;
    return TryAsFloat(value) ? value : 0.0;
}

TDataType TImportField::DataType() const
{
    static const QRegularExpression floatPattern(QStringLiteral("^-?[0-9]*[.,][0-9]+([eE][+-]?[0-9]+)?$"));
    static const QRegularExpression integerPattern(QStringLiteral("^-?[0-9]+$"));
    if (floatPattern.match(FText).hasMatch())
        return dtFloat;
    if (integerPattern.match(FText).hasMatch())
        return dtInteger;
    return dtString;
}

// ---- TImportLine ----------------------------------------------------------------------------------------

TImportLine::TImportLine(TImportfileType importfileType) : FType(importfileType)
{
    switch (importfileType) {
    case itTab:
        FDelimiter = QLatin1Char('\t');
        break;
    case itCsv:
        FDelimiter = QLatin1Char(',');
        FQuote = QLatin1Char('"');
        break;
    case itSsv:
        FDelimiter = QLatin1Char(';');
        FQuote = QLatin1Char('"');
        break;
    }
}

void TImportLine::SetLine(const QString &value)
{
    FLine = value;
    FFields.clear();
    FParseOK = true;
    FPos = 0;
    FFieldCount = 0;
    QString field;
    while (FType == itTab ? NextTabField(field) : NextQuotedField(field))
        FFields.append(field);
    FFieldNr = -1;
    FCurrentField.SetAsString(QString());
}

// Positions count from 1, so FLine[p - 1] is the character at p.
bool TImportLine::NextTabField(QString &field)
{
    const int length = static_cast<int>(FLine.size());
    if (length < FPos || !FParseOK)
        return false;
    ++FPos;
    const int start = FPos;
    while (FPos <= length && FLine[FPos - 1] != FDelimiter)
        ++FPos;
    // An empty line gives one empty field, and a line that ends in a tab an empty last field.
    field = TrimControls(FLine.mid(start - 1, FPos - start));
    ++FFieldCount;
    return true;
}

bool TImportLine::NextQuotedField(QString &field)
{
    const int length = static_cast<int>(FLine.size());
    if (FPos >= length || !FParseOK)
        return false;
    ++FPos;
    const int start = FPos;
    bool quoted = false;
    while (FPos <= length && (FLine[FPos - 1] != FDelimiter || quoted)) {
        if (FLine[FPos - 1] == FQuote)
            quoted = !quoted;
        ++FPos;
    }
    if (quoted) { // a quote that is never closed: the rest of the line is no field
        FParseOK = false;
        return false;
    }
    // A field in quotes loses its first and last character; a doubled quote inside it stays doubled.
    // A delimiter at the very end of the line starts no further field.
    if (start <= length && FLine[start - 1] == FQuote)
        field = TrimControls(FLine.mid(start, FPos - start - 2));
    else
        field = TrimControls(FLine.mid(start - 1, FPos - start));
    ++FFieldCount;
    return true;
}

void TImportLine::SetFieldNr(int value)
{
    if (value >= 0 && value < FFields.size()) {
        FCurrentField.SetAsString(FFields[value]);
        FFieldNr = value;
    } else {
        FCurrentField.SetAsString(QString());
        FFieldNr = static_cast<int>(FFields.size());
    }
}

TImportField &TImportLine::Fields(int i)
{
    SetFieldNr(i);
    return FCurrentField;
}

bool TImportLine::GetField()
{
    SetFieldNr(FFieldNr + 1);
    return FFieldNr < FFields.size();
}

// ---- TImportFile ----------------------------------------------------------------------------------------

TImportFile::TImportFile(const QString &fileName, int skipLines, TImportfileType importfileType)
    : FFile(fileName), FSkipLines(skipLines), FImportLine(std::make_unique<TImportLine>(importfileType))
{
    SetBOF();
}

TImportFile::~TImportFile() = default; // QFile closes itself

void TImportFile::SetBOF()
{
    if (FFileStatus == fsNoFile)
        return;
    FFileStatus = fsOpen;
    FFile.close();
    if (FileReadability(FFile.fileName()) != TFileReadability::Readable || !FFile.open(QIODevice::ReadOnly)) {
        FFileStatus = fsNoFile;
        return;
    }
    FAtStart = true;
    FLineNr = 0;
    QString skipped;
    for (int i = 0; i < FSkipLines && !FFile.atEnd(); ++i)
        if (!ReadTextLine(skipped)) {
            FFileStatus = fsNoFile;
            return;
        }
}

bool TImportFile::ReadTextLine(QString &line)
{
    // Room for a byte-order mark, the longest line and its CR LF, and the byte that readLine keeps for a
    // terminating zero: a read that ends elsewhere than at a line break or the end of the file stopped
    // inside a longer line.
    QByteArray bytes = FFile.readLine(kMaxImportLineLength + 6);
    if (FFile.error() != QFileDevice::NoError)
        return false;
    const bool whole = bytes.endsWith('\n') || FFile.atEnd();
    if (FAtStart && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    FAtStart = false;
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    if (!whole || bytes.size() > kMaxImportLineLength)
        return false;
    line = QString::fromLatin1(bytes);
    return true;
}

bool TImportFile::GetLine()
{
    FLine.clear();
    if (FFileStatus == fsNoFile)
        return false;
    FFileStatus = fsEof;
    if (FFile.atEnd())
        return false;
    if (!ReadTextLine(FLine)) {
        FLine.clear();
        FFileStatus = fsNoFile;
        return false;
    }
    FImportLine->SetLine(FLine);
    FFileStatus = FImportLine->ParseOK() ? fsOpen : fsWrongFormat;
    ++FLineNr;
    return true;
}
