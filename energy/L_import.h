// L_import.h
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

// A delimited text file read line by line, each line split into fields: tab-separated without quoting,
// or comma- or semicolon-separated with double-quote quoting. The result imports read the exports of the
// NPR programs with it.
//
// Nothing here raises: a missing or unreadable file shows in FileStatus, a malformed line in ParseOK and
// FileStatus. Only a regular file is opened (a FIFO would wait for a writer), and a line longer than
// kMaxImportLineLength is an input error, as an unreadable file is. Lines end at LF (a CR before it
// belongs to the line break), a UTF-8 byte-order mark at the start is dropped and the bytes are read as
// Latin-1. Numbers read the same whatever the user's locale.

enum TImportfileType { itTab, itCsv, itSsv };
enum TFileStatus { fsOpen, fsWrongFormat, fsEof, fsNoFile };
enum TDataType { dtString, dtFloat, dtInteger };

// The longest line read, in characters without its line break: far above any line of the exports read
// here, so that a file that is no export is not read whole into one line.
inline constexpr qsizetype kMaxImportLineLength = 1024 * 1024;

// One field's text with typed views of it.
class TImportField {
public:
    const QString &AsString() const { return FText; }
    void SetAsString(const QString &value) { FText = value; }
    // The first character, a blank for an empty text.
    QChar AsChar() const;
    // The text as a whole number: an optional sign and digits, within 32 bits; false when it is none
    // ("12.5", "1.234").
    bool TryAsInteger(int &value) const;
    // The whole number, 0 when the text is none.
    int AsInteger() const;
    // The first "." (or, without one, the first ",") is the decimal point; false when the text is then no
    // number ("1.234,5", "inf" and hexadecimal).
    bool TryAsFloat(double &value) const;
    // The number, 0 when the text is none.
    double AsFloat() const;
    // dtFloat: an optional minus, digits, one "." or ",", at least one digit and an optional exponent;
    // dtInteger: an optional minus and digits; dtString otherwise (so "12." and "+3" are strings).
    TDataType DataType() const;

private:
    QString FText;
};

// One line split into fields. Every field access fills the one shared field object, so a field read
// earlier is overwritten by the next access.
class TImportLine {
public:
    explicit TImportLine(TImportfileType importfileType);

    const QString &Line() const { return FLine; }
    // Splits the line anew; afterwards no field is current (FieldNr -1) and the shared field is empty.
    void SetLine(const QString &value);

    int FieldNr() const { return FFieldNr; }
    // Makes field `value` current; beyond the last field the shared field is empty and FieldNr is the
    // number of fields.
    void SetFieldNr(int value);
    TImportField &CurrentField() { return FCurrentField; }
    bool ParseOK() const { return FParseOK; }
    int FieldCount() const { return FFieldCount; }
    // Field i in the shared field object (see SetFieldNr).
    TImportField &Fields(int i);
    // Moves to the next field and tells whether there is one.
    bool GetField();

private:
    bool NextTabField(QString &field);
    bool NextQuotedField(QString &field);

    TImportfileType FType;
    QChar FDelimiter;
    QChar FQuote;
    QString FLine;
    QStringList FFields;
    TImportField FCurrentField;
    int FFieldNr = -1;
    int FFieldCount = 0;
    bool FParseOK = true;
    int FPos = 0; // the parse position, counted from 1
};

// A delimited text file with its line cursor.
class TImportFile {
public:
    // Opens the file and skips `skipLines` lines; a file that cannot be opened gives fsNoFile.
    TImportFile(const QString &fileName, int skipLines, TImportfileType importfileType);
    ~TImportFile();
    TImportFile(const TImportFile &) = delete;
    TImportFile &operator=(const TImportFile &) = delete;

    // Back to the start of the file, the skipped lines skipped again. Nothing for fsNoFile.
    void SetBOF();
    // Reads and splits the next line: true when a line was read (also a malformed one, which sets
    // fsWrongFormat); false at the end of the file (fsEof) or for fsNoFile.
    bool GetLine();

    TFileStatus FileStatus() const { return FFileStatus; }
    bool Eof() const { return FFileStatus == fsEof; }
    // The text of the line read last; empty after GetLine found no line.
    const QString &Line() const { return FLine; }
    // Lines read after the skipped ones.
    int LineNr() const { return FLineNr; }
    int SkipLines() const { return FSkipLines; }

    // The fields of the line read last (after GetLine found no line, still those of the last one).
    int FieldNr() const { return FImportLine->FieldNr(); }
    void SetFieldNr(int value) { FImportLine->SetFieldNr(value); }
    TImportField &CurrentField() { return FImportLine->CurrentField(); }
    int FieldCount() const { return FImportLine->FieldCount(); }
    TImportField &Fields(int i) { return FImportLine->Fields(i); }
    bool GetField() { return FImportLine->GetField(); }

private:
    // The next physical line without its line break; false on an input error or a line beyond
    // kMaxImportLineLength.
    bool ReadTextLine(QString &line);

    QFile FFile;
    QString FLine;
    int FSkipLines = 0;
    int FLineNr = 0;
    bool FAtStart = true; // a byte-order mark is looked for in the first line only
    TFileStatus FFileStatus = fsOpen;
    std::unique_ptr<TImportLine> FImportLine;
};
