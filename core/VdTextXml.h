// VdTextXml.h
#pragma once

#include "core/VdReadWrite.h"

#include <QDomDocument>
#include <QDomElement>
#include <QIODevice>

#include <memory>
#include <vector>

// A failure of the XML document: a file that does not parse, a name that is no XML element name.
VD_DECLARE_EXCEPTION(EXMLError, EVdException);

// Bytes as text: two upper-case hexadecimal digits per byte. Decoding takes the characters in pairs;
// "1" to "9", "A" to "F" and "a" to "f" count as their values, anything else as 0, and an odd last
// character is ignored.
class TStringBinConverter {
public:
    TStringBinConverter() = delete;

    static QString BlobToString(const void *value, int size);
    // Encodes the whole stream and sets its position back to 0.
    static QString StreamToString(QIODevice &stream);
    // Fills at most size bytes; returns how many were filled.
    static int StringToBlob(const QString &text, void *value, int size);
    // Writes the bytes from position 0 (the stream is not shortened) and sets the position back to 0.
    static void StringToStream(const QString &text, QIODevice &stream);
    static QByteArray StringToBytes(const QString &text);
};

// The readable text form: one value a line, "name=value", UTF-16LE with CR LF, indented two blanks per
// open section. A section is the line "StartSection" (its name), one level deeper "SectionId" (its head)
// and "EndSectionLine" (the number of its closing line, patched in when it is closed), its contents, and
// "EndSection" with that number. Values without a name get "Item1", "Item2" ... per section.
class TTextWriter final : public IWriter {
public:
    explicit TTextWriter(std::unique_ptr<QIODevice> stream);

    void WriteFileHeader(const QString &header) override;
    void StartSection(const QString &sectionHead, const QString &sectionName) override;
    void EndSection() override;
    void WriteString(const QString &value, const QString &name) override;
    void WriteInteger(int32_t value, const QString &name) override;
    void WriteInt64(int64_t value, const QString &name) override;
    void WriteDouble(double value, const QString &name) override;
    void WriteBoolean(bool value, const QString &name) override;
    void WriteStringList(const QStringList &value, const QString &name) override;
    void WriteStream(QIODevice &value, const QString &name) override;
    void WriteBlob(const void *value, int size, const QString &name) override;
    // The text form has no ANSI mode: raises.
    void SetANSI(bool bANSI) override;
    // Flushes the stream and reports a failure to write it.
    void Save() override;

private:
    struct TTextSectionWrite {
        qint64 FPosition = 0; // byte offset of the section's "EndSectionLine" line
        int FLastCount = 0;   // the name counter
    };

    QString ItemName(const QString &name);
    QString Line(const QString &name, const QString &value) const;
    void WriteLine(const QString &name, const QString &value);
    void WriteText(const QString &text);

    std::vector<TTextSectionWrite> FSections; // the outermost entry is the top level
    std::unique_ptr<QIODevice> FStream;
    int FCurrentLine = 0;
};

class TTextReader final : public IReader {
public:
    explicit TTextReader(std::unique_ptr<QIODevice> stream);

    void ReadFileHeader(QString &header) override;
    void StartSection(QString &sectionHead, const QString &sectionName) override;
    // Not available in the text form: raises.
    bool StartSectionANSISafe(const QString &expectedHeader, const QString &sectionName) override;
    void EndSection() override;
    void SkipSection() override;
    void PeekSection(QString &sectionHead, QString &sectionName) override;
    bool ReachedEndOfSection() override;
    void ReadString(QString &value, const QString &name) override;
    void ReadInteger(int32_t &value, const QString &name) override;
    void ReadInt64(int64_t &value, const QString &name) override;
    void ReadDouble(double &value, const QString &name) override;
    void ReadBoolean(bool &value, const QString &name) override;
    void ReadStringList(QStringList &value, const QString &name) override;
    void ReadStream(QIODevice &value, const QString &name) override;
    void ReadBlob(void *value, int size, const QString &name) override;

private:
    struct TTextSectionRead {
        int64_t SectionEnd = 0; // the number of the section's "EndSection" line
        int Lastcount = 0;      // the name counter
    };

    QString ItemName(const QString &name);
    QString ReadValue(const QString &name);
    int64_t ReadNumber(const QString &name);

    std::vector<TTextSectionRead> FSections;
    std::unique_ptr<QIODevice> FStream;
    QStringList FLines;
    int64_t FCompleteLines = 0;
    int64_t FCurrentLine = 0; // lines consumed
};

// The XML form: a document with the root "Model"; every section an element named by its head with the
// attribute "Description" (its name), every value an element named by its name holding the value as text.
// The document is built in memory and written by Save.
class TXMLWriter final : public IWriter {
public:
    explicit TXMLWriter(const QString &fileName);

    void WriteFileHeader(const QString &header) override;
    void StartSection(const QString &sectionHead, const QString &sectionName) override;
    void EndSection() override;
    void WriteString(const QString &value, const QString &name) override;
    void WriteInteger(int32_t value, const QString &name) override;
    void WriteInt64(int64_t value, const QString &name) override;
    void WriteDouble(double value, const QString &name) override;
    void WriteBoolean(bool value, const QString &name) override;
    void WriteStringList(const QStringList &value, const QString &name) override;
    void WriteStream(QIODevice &value, const QString &name) override;
    void WriteBlob(const void *value, int size, const QString &name) override;
    // The XML form has no ANSI mode: raises.
    void SetANSI(bool bANSI) override;
    // Writes the document to the file; a writer that is not saved leaves no file behind.
    void Save() override;

    const QDomDocument &Document() const { return FDocument; }

private:
    QString ItemName(const QString &name);
    QDomElement NewElement(const QString &name);
    void WriteValue(const QString &name, const QString &value);

    std::vector<int> FSectionStack; // saved name counters
    QString FFilename;
    int FItemNameCounter = 0;
    QDomDocument FDocument;
    QDomElement FCurrentNode;
};

class TXMLReader final : public IReader {
public:
    // Loads the whole document; a file that cannot be read or parsed raises.
    explicit TXMLReader(const QString &fileName);

    void ReadFileHeader(QString &header) override;
    void StartSection(QString &sectionHead, const QString &sectionName) override;
    bool StartSectionANSISafe(const QString &expectedHeader, const QString &sectionName) override;
    void EndSection() override;
    void SkipSection() override;
    void PeekSection(QString &sectionHead, QString &sectionName) override;
    bool ReachedEndOfSection() override;
    void ReadString(QString &value, const QString &name) override;
    void ReadInteger(int32_t &value, const QString &name) override;
    void ReadInt64(int64_t &value, const QString &name) override;
    void ReadDouble(double &value, const QString &name) override;
    void ReadBoolean(bool &value, const QString &name) override;
    void ReadStringList(QStringList &value, const QString &name) override;
    void ReadStream(QIODevice &value, const QString &name) override;
    void ReadBlob(void *value, int size, const QString &name) override;

private:
    struct TSavedPlace {
        int Counter = 0;
        int Index = 0;
    };

    QString ItemName(const QString &name);
    QDomElement NextElement();
    QString ReadValue(const QString &name);
    int64_t ReadNumber(const QString &name);

    std::vector<TSavedPlace> FSectionStack; // saved name counters and child positions
    QDomDocument FDocument;
    QDomElement FCurrentElement;
    int FItemNameCounter = 0;
    int FCurrentSubelementIndex = 0; // among all child nodes of the current element
};
