// VdReadWrite.h
#pragma once

#include "core/VdException.h"
#include "core/VdTypes.h"

#include <QBuffer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QIODevice;

// Failures of the persistence framework. Their messages are English on purpose: they are meant for the
// developer and for the log, and stored files and callers compare them.
class ERWBlockSizeMismatch : public EVdException {
public:
    ERWBlockSizeMismatch();
};

class ERWBlobSizeMismatch : public EVdException {
public:
    ERWBlobSizeMismatch();
};

class ERWFileTruncated : public EVdException {
public:
    ERWFileTruncated();
};

// The next section carries another section name than the one asked for.
class ERWWrongSection : public EVdException {
public:
    explicit ERWWrongSection(const QString &sectionName);
};

// The next value carries another name than the one asked for.
class ERWWrongItem : public EVdException {
public:
    explicit ERWWrongItem(const QString &itemName);
};

class ERWToMuchElements : public EVdException {
public:
    ERWToMuchElements();
};

// A persistent class found another head than its own at the start of its section.
class ERWInvalidHeader : public EVdException {
public:
    explicit ERWInvalidHeader(const QString &expectedHead);
};

// An operation the medium does not support (ANSI strings in the text and XML forms).
VD_DECLARE_EXCEPTION(EInvalidOperation, EVdException);

// Errors of the stream under a reader or writer: a file that cannot be made or opened, a read that
// delivers fewer bytes than asked.
VD_DECLARE_EXCEPTION(EStreamError, EVdException);
VD_DECLARE_EXCEPTION(EFCreateError, EStreamError);
VD_DECLARE_EXCEPTION(EFOpenError, EStreamError);
VD_DECLARE_EXCEPTION(EReadError, EStreamError);

// What every persistent object reads itself back from, whatever the medium. Values and sections are read
// in exactly the order in which they were written; names label the values (how far a medium checks them
// differs). One object serves one pass.
class IReader {
public:
    virtual ~IReader() = default;

    virtual void ReadFileHeader(QString &header) = 0;
    // Opens the next section at the current level and gives its head; the caller checks the head.
    virtual void StartSection(QString &sectionHead, const QString &sectionName) = 0;
    virtual bool StartSectionANSISafe(const QString &expectedHeader, const QString &sectionName) = 0;
    virtual void EndSection() = 0;
    // Closes the innermost open section, passing over whatever of it was not read.
    virtual void SkipSection() = 0;
    // Gives the next section's head without opening it.
    virtual void PeekSection(QString &sectionHead, QString &sectionName) = 0;
    virtual bool ReachedEndOfSection() = 0;

    virtual void ReadString(QString &value, const QString &name) = 0;
    virtual void ReadInteger(int32_t &value, const QString &name) = 0;
    virtual void ReadInt64(int64_t &value, const QString &name) = 0;
    virtual void ReadDouble(double &value, const QString &name) = 0;
    virtual void ReadBoolean(bool &value, const QString &name) = 0;
    // Fills the caller's list.
    virtual void ReadStringList(QStringList &value, const QString &name) = 0;
    // Fills the caller's stream, which must be open for writing.
    virtual void ReadStream(QIODevice &value, const QString &name) = 0;
    // Fills size bytes at the caller's address (fixed-size records: a date and time, an enumeration).
    virtual void ReadBlob(void *value, int size, const QString &name) = 0;

protected:
    IReader() = default;
    IReader(const IReader &) = delete;
    IReader &operator=(const IReader &) = delete;
};

// What every persistent object writes itself to, whatever the medium.
class IWriter {
public:
    virtual ~IWriter() = default;

    virtual void WriteFileHeader(const QString &header) = 0;
    // Opens a section inside the innermost open one (or at the top level).
    virtual void StartSection(const QString &sectionHead, const QString &sectionName) = 0;
    virtual void EndSection() = 0;

    virtual void WriteString(const QString &value, const QString &name) = 0;
    virtual void WriteInteger(int32_t value, const QString &name) = 0;
    virtual void WriteInt64(int64_t value, const QString &name) = 0;
    virtual void WriteDouble(double value, const QString &name) = 0;
    virtual void WriteBoolean(bool value, const QString &name) = 0;
    virtual void WriteStringList(const QStringList &value, const QString &name) = 0;
    // Stores the stream's whole content, from position 0.
    virtual void WriteStream(QIODevice &value, const QString &name) = 0;
    // Stores size bytes from the caller's address.
    virtual void WriteBlob(const void *value, int size, const QString &name) = 0;
    // Strings that follow are stored one byte per character (where the medium has such a mode).
    virtual void SetANSI(bool bANSI) = 0;
    // Completes the output and reports a failure to store it. The XML form builds its document in memory
    // and writes it only here; the forms that write as they go have nothing left to do.
    virtual void Save() {}

protected:
    IWriter() = default;
    IWriter(const IWriter &) = delete;
    IWriter &operator=(const IWriter &) = delete;
};

// The convention of every persistent class: open the next section and raise "Invalid header: " with the
// expected head when the section found carries another one (exact, case-sensitive comparison).
void StartExpectedSection(IReader &reader, const QString &expectedHead);

// Empties a stream: position 0, size 0. Works on buffers and files.
void TruncateStream(QIODevice &stream);

// Makes writers. A writer on a caller's stream starts at its current position and leaves the stream to
// the caller; one on a stream it owns starts at position 0 and frees the stream when destroyed.
class TWriterFactory {
public:
    TWriterFactory() = delete;

    static std::unique_ptr<IWriter> CreateFromStream(QIODevice &stream);
    static std::unique_ptr<IWriter> CreateFromStream(std::unique_ptr<QIODevice> stream);
    static std::unique_ptr<IWriter> CreateFromBinStream(QIODevice &stream);
    static std::unique_ptr<IWriter> CreateFromBinStream(std::unique_ptr<QIODevice> stream);
    // Binary on a file the writer owns; an existing file is replaced.
    static std::unique_ptr<IWriter> CreateFromBinFile(const QString &fileName);
    // The text form on a stream that the writer takes over.
    static std::unique_ptr<IWriter> CreateFromTextStream(std::unique_ptr<QIODevice> stream);
    // By the extension, in any case: ".txt" the text form, ".xml" the XML form, anything else binary.
    // The text and XML writers must be completed with Save.
    static std::unique_ptr<IWriter> CreateFromFile(const QString &fileName);
    static std::unique_ptr<IWriter> CreateFromTextFile(const QString &fileName);
    static std::unique_ptr<IWriter> CreateFromXMLFile(const QString &fileName);
};

// Makes readers, with the same rules of position and ownership as the writers.
class TReaderFactory {
public:
    TReaderFactory() = delete;

    static std::unique_ptr<IReader> CreateFromStream(QIODevice &stream);
    static std::unique_ptr<IReader> CreateFromStream(std::unique_ptr<QIODevice> stream);
    static std::unique_ptr<IReader> CreateFromBinStream(QIODevice &stream);
    static std::unique_ptr<IReader> CreateFromBinStream(std::unique_ptr<QIODevice> stream);
    static std::unique_ptr<IReader> CreateFromBinFile(const QString &fileName);
    static std::unique_ptr<IReader> CreateFromTextStream(std::unique_ptr<QIODevice> stream);
    static std::unique_ptr<IReader> CreateFromFile(const QString &fileName);
    static std::unique_ptr<IReader> CreateFromTextFile(const QString &fileName);
    static std::unique_ptr<IReader> CreateFromXMLFile(const QString &fileName);
};

// Copies an object into another of its kind through the binary stream: the one way the program copies a
// node, a scenario or a block, so a copy holds exactly what a saved file would.
template <class Source, class Target> void CopyThroughBinStream(const Source &source, Target &target)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        source.WriteToStream(*TWriterFactory::CreateFromBinStream(buffer));
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    target.ReadFromStream(*TReaderFactory::CreateFromBinStream(buffer), kCookieVDFL400);
}
