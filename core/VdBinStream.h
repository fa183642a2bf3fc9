// VdBinStream.h
#pragma once

#include "core/VdReadWrite.h"

#include <QIODevice>

#include <memory>
#include <vector>

// The binary form: the medium of every in-memory copy, of the clipboard payloads and of the snapshot
// behind the modified check. Little-endian numbers, UTF-16LE strings with a 4-byte count, no value names.
// A section is its head, a 4-byte body length and the body; the writer patches the length in when the
// section is closed, so it needs a seekable stream. Nothing is buffered.
class TBinWriter final : public IWriter {
public:
    // Writes from the stream's current position; the stream stays the caller's.
    explicit TBinWriter(QIODevice &stream);
    // Owns the stream and writes from its start.
    explicit TBinWriter(std::unique_ptr<QIODevice> stream);
    ~TBinWriter() override;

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
    void SetANSI(bool bANSI) override { FANSIstrings = bANSI; }

private:
    void Prepare();
    void WriteBytes(const char *data, qint64 size);
    void WriteCount(int32_t value);

    std::vector<qint64> FSectionStack; // per open section: the position just after its length field
    QIODevice *FStream = nullptr;
    std::unique_ptr<QIODevice> FOwnedStream;
    bool FANSIstrings = false;
};

// Reads the binary form. Every read is checked against the end of the innermost open section; the stored
// lengths and counts are outside input and are checked in 64 bits before anything is read or sought.
class TBinReader final : public IReader {
public:
    // Reads from the stream's current position; the stream stays the caller's.
    explicit TBinReader(QIODevice &stream);
    // Owns the stream and reads from its start.
    explicit TBinReader(std::unique_ptr<QIODevice> stream);
    ~TBinReader() override;

    // Also detects whether the data holds ANSI or UTF-16 strings.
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

    bool IsANSI() const { return FANSIStrings; }

private:
    void Prepare();
    qint64 SectionEnd() const { return FSectionStack.back(); }
    void CheckValueStart() const;
    void CheckPayload(qint64 size) const;
    void ReadBytes(char *data, qint64 size);
    int32_t ReadCount();
    QString ReadStringIn(bool ansi);
    void PushSection();
    void Seek(qint64 position);

    std::vector<qint64> FSectionStack; // end positions; the outermost entry is the stream's size
    QIODevice *FStream = nullptr;
    std::unique_ptr<QIODevice> FOwnedStream;
    bool FANSIStrings = false;
};
