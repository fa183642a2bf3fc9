// VdBinStream.cpp
#include "core/VdBinStream.h"

#include "core/VdFiles.h"

#include <QtEndian>

#include <array>
#include <cstring>
#include <limits>

namespace {

// WriteStream and ReadStream copy in pieces of this size, so a large payload is not held in memory
// whole: 150000 bytes go as 65536, 65536 and 18928.
constexpr qint64 kCopyChunk = 64 * 1024;

// Strings of the ANSI mode are one byte per character. Latin-1 is the code page whose characters are
// exactly the code units up to 255 that the writer stores, so what was written reads back unchanged.
QString FromAnsi(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TBinWriter

TBinWriter::TBinWriter(QIODevice &stream) : FStream(&stream)
{
    Prepare();
}

// FStream is declared before FOwnedStream, so stream.get() runs before the move empties the
// parameter; with the members in the other order FStream would be null.
TBinWriter::TBinWriter(std::unique_ptr<QIODevice> stream)
    : FStream(stream.get()), FOwnedStream(std::move(stream))
{
    // The device has to be open before the seek, because a closed QIODevice refuses to seek.
    Prepare();
    if (!FStream->seek(0))
        throw EStreamError(QStringLiteral("Stream seek error"));
}

// No section is closed here: one still open keeps the zero length that StartSection wrote.
TBinWriter::~TBinWriter() = default;

// Opens only a closed device; one that is already open keeps its mode and position.
void TBinWriter::Prepare()
{
    if (!FStream->isOpen() && !FStream->open(QIODevice::ReadWrite))
        throw EFCreateError(QStringLiteral("Cannot open stream for writing: %1").arg(FStream->errorString()));
    if (FStream->isSequential())
        throw EInvalidOperation(QStringLiteral("The binary writer needs a seekable stream"));
}

void TBinWriter::WriteBytes(const char *data, qint64 size)
{
    if (size <= 0)
        return;
    // A partial write counts as a failure, since the counts and lengths already written would no
    // longer fit the data.
    if (FStream->write(data, size) != size)
        RaiseStreamFailure(*FStream, QStringLiteral("Stream write error"));
}

// Four bytes, lowest first: 258 is stored as 02 01 00 00. Counts, section lengths and plain
// integers share this layout.
void TBinWriter::WriteCount(int32_t value)
{
    std::array<char, 4> bytes{};
    qToLittleEndian(value, bytes.data());
    WriteBytes(bytes.data(), 4);
}

void TBinWriter::WriteFileHeader(const QString &header)
{
    WriteString(header, QString());
}

// Writes the head, a zero placeholder for the length, and remembers where the body starts. With
// two-byte strings and the head "AB" at position 0, the head takes 8 bytes, the placeholder 8 to
// 11, and 12 is pushed.
void TBinWriter::StartSection(const QString &sectionHead, const QString & /*sectionName*/)
{
    WriteString(sectionHead, QString());
    WriteCount(0);
    FSectionStack.push_back(FStream->pos());
}

// Closes the innermost section. With a body start of 12 and the stream now at 22, the length is
// 10; it is written at 8, over the placeholder, and the stream returns to 22.
void TBinWriter::EndSection()
{
    if (FSectionStack.empty())
        throw EInvalidOperation(QStringLiteral("EndSection without an open section"));
    const qint64 start = FSectionStack.back();
    FSectionStack.pop_back();
    const qint64 here = FStream->pos();
    // The length covers the body only, without its own four bytes, but includes complete inner
    // sections with their heads.
    const qint64 length = here - start;
    if (length > std::numeric_limits<int32_t>::max())
        throw EStreamError(QStringLiteral("Section too large for the binary format"));
    // Seeking writes out what the stream holds back: a full disk shows here first.
    if (!FStream->seek(start - 4))
        RaiseStreamFailure(*FStream, QStringLiteral("Stream seek error"));
    WriteCount(static_cast<int32_t>(length));
    // Without the way back, the next value would overwrite the start of the body.
    if (!FStream->seek(here))
        RaiseStreamFailure(*FStream, QStringLiteral("Stream seek error"));
}

// The count is in UTF-16 code units, not bytes: "AB" stores 2, then four bytes, or two bytes in
// ANSI mode. A character outside the basic plane counts as two.
void TBinWriter::WriteString(const QString &value, const QString & /*name*/)
{
    const auto count = static_cast<int32_t>(value.size());
    WriteCount(count);
    if (FANSIstrings) {
        QByteArray bytes(count, '\0');
        for (int32_t i = 0; i < count; ++i) {
            const char16_t unit = value.at(i).unicode();
            // A unit above 255 becomes one question mark, so the number of bytes still equals the
            // count already written.
            bytes[i] = unit <= 0xFF ? static_cast<char>(unit) : '?';
        }
        WriteBytes(bytes.constData(), bytes.size());
    } else {
        QByteArray bytes(static_cast<qsizetype>(count) * 2, '\0');
        qToLittleEndian<char16_t>(value.utf16(), count, bytes.data());
        WriteBytes(bytes.constData(), bytes.size());
    }
}

void TBinWriter::WriteInteger(int32_t value, const QString & /*name*/)
{
    WriteCount(value);
}

void TBinWriter::WriteInt64(int64_t value, const QString & /*name*/)
{
    std::array<char, 8> bytes{};
    qToLittleEndian(value, bytes.data());
    WriteBytes(bytes.data(), 8);
}

void TBinWriter::WriteDouble(double value, const QString & /*name*/)
{
    std::array<char, 8> bytes{};
    qToLittleEndian(value, bytes.data());
    WriteBytes(bytes.data(), 8);
}

void TBinWriter::WriteBoolean(bool value, const QString & /*name*/)
{
    const char byte = value ? 1 : 0;
    WriteBytes(&byte, 1);
}

// The number of lines, then each line as a string with its own count; an empty list is just four
// zero bytes.
void TBinWriter::WriteStringList(const QStringList &value, const QString &name)
{
    WriteCount(static_cast<int32_t>(value.size()));
    for (const QString &line : value)
        WriteString(line, name);
}

// Copies the whole device from its start, whatever its position was, and leaves it at its end.
void TBinWriter::WriteStream(QIODevice &value, const QString & /*name*/)
{
    if (!value.seek(0))
        throw EStreamError(QStringLiteral("Stream seek error"));
    const qint64 size = value.size();
    if (size > std::numeric_limits<int32_t>::max())
        throw EStreamError(QStringLiteral("Stream too large for the binary format"));
    WriteCount(static_cast<int32_t>(size));
    qint64 left = size;
    while (left > 0) {
        // A read may give less than asked for, so the loop subtracts what really came.
        const QByteArray chunk = value.read(std::min(left, kCopyChunk));
        if (chunk.isEmpty())
            throw EReadError(QStringLiteral("Stream read error"));
        WriteBytes(chunk.constData(), chunk.size());
        left -= chunk.size();
    }
}

// Raw memory with its size in front, in the byte order and layout of the machine; ReadBlob accepts
// it only for the same size.
void TBinWriter::WriteBlob(const void *value, int size, const QString & /*name*/)
{
    WriteCount(size);
    if (size > 0)
        WriteBytes(static_cast<const char *>(value), size);
}

// ---------------------------------------------------------------------------------------------------------
// TBinReader

TBinReader::TBinReader(QIODevice &stream) : FStream(&stream)
{
    Prepare();
}

TBinReader::TBinReader(std::unique_ptr<QIODevice> stream)
    : FStream(stream.get()), FOwnedStream(std::move(stream))
{
    Prepare();
    Seek(0);
}

TBinReader::~TBinReader() = default;

void TBinReader::Prepare()
{
    if (!FStream->isOpen() && !FStream->open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open stream for reading: %1").arg(FStream->errorString()));
    // The bottom entry of the stack is an absolute position, the stream's size at construction;
    // bytes added later lie outside it.
    FSectionStack.push_back(FStream->size());
}

void TBinReader::Seek(qint64 position)
{
    if (!FStream->seek(position))
        throw EStreamError(QStringLiteral("Stream seek error"));
}

// A fixed-size value needs only one byte of its section left; one that straddles the end shows at the
// EndSection that follows.
void TBinReader::CheckValueStart() const
{
    // With a section end of 20, a four-byte integer may start at 18; the reader then stands at 22
    // and EndSection refuses.
    if (FStream->pos() >= SectionEnd())
        throw ERWBlockSizeMismatch();
}

void TBinReader::CheckPayload(qint64 size) const
{
    // A payload may end exactly at the section's end, but not one byte beyond.
    if (size < 0 || FStream->pos() + size > SectionEnd())
        throw ERWBlockSizeMismatch();
}

// Reads what the stream has, up to size bytes; a short read leaves the rest of the value as it was.
void TBinReader::ReadBytes(char *data, qint64 size)
{
    if (size <= 0)
        return;
    if (FStream->read(data, size) < 0)
        throw EReadError(QStringLiteral("Stream read error: %1").arg(FStream->errorString()));
}

int32_t TBinReader::ReadCount()
{
    int32_t value = 0;
    ReadInteger(value, QString());
    return value;
}

// A zero or negative count gives an empty string and reads nothing more.
QString TBinReader::ReadStringIn(bool ansi)
{
    const int32_t count = ReadCount();
    if (count <= 0)
        return {};
    if (ansi) {
        // Checked before the buffer is made, so a damaged count of 2000000000 in a short section
        // throws instead of allocating that much.
        CheckPayload(count);
        QByteArray bytes(count, '\0');
        ReadBytes(bytes.data(), count);
        return FromAnsi(bytes);
    }
    // Widened before doubling: 1500000000 units are 3000000000 bytes, more than 32 bits with a
    // sign can hold.
    const qint64 byteCount = static_cast<qint64>(count) * 2;
    CheckPayload(byteCount);
    QByteArray bytes(byteCount, '\0');
    ReadBytes(bytes.data(), byteCount);
    QString result(count, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.constData(), count, result.data());
    return result;
}

void TBinReader::PushSection()
{
    int32_t length = 0;
    std::array<char, 4> bytes{};
    ReadBytes(bytes.data(), 4);
    length = qFromLittleEndian<int32_t>(bytes.data());
    const qint64 end = FStream->pos() + static_cast<qint64>(length);
    // Tested first, so an end beyond the stream is reported as truncation and not as a mismatch.
    // From position 12, a length of 10 ends at 22: in a stream of 18 bytes it is truncated, in one
    // of 40 inside a section ending at 20 it is a mismatch.
    if (end > FStream->size())
        throw ERWFileTruncated();
    // A negative length would make the reader go back over what it read; a section that reaches past
    // the one that holds it cannot have been written so. Both are damage.
    if (length < 0 || end > SectionEnd())
        throw ERWBlockSizeMismatch();
    FSectionStack.push_back(end);
}

// Tries one-byte strings first. A two-byte "AB" read that way gives "A" and a zero character,
// which shows the mode; a one-byte "AB" has no zero.
void TBinReader::ReadFileHeader(QString &header)
{
    const qint64 start = FStream->pos();
    header = ReadStringIn(true);
    // An empty header tells nothing about the string mode: a node copied without a tree name writes
    // an empty second header, and switching to one-byte strings there would misread the rest.
    if (header.isEmpty())
        return;
    FANSIStrings = true;
    if (header.contains(QChar(0))) {
        FANSIStrings = false;
        // The trial read took only half of the two-byte payload, so the string is read again from
        // its count.
        Seek(start);
        header = ReadStringIn(false);
    }
}

void TBinReader::StartSection(QString &sectionHead, const QString & /*sectionName*/)
{
    sectionHead.clear();
    sectionHead = ReadStringIn(FANSIStrings);
    PushSection();
}

// On true the reader stands inside the section, to be closed with EndSection; on false it is back
// where it started. The head is compared without regard to case.
bool TBinReader::StartSectionANSISafe(const QString &expectedHeader, const QString & /*sectionName*/)
{
    const qint64 start = FStream->pos();
    bool found = false;
    try {
        found = ReadStringIn(FANSIStrings).compare(expectedHeader, Qt::CaseInsensitive) == 0;
    } catch (const ERWBlockSizeMismatch &) {
        // In two-byte mode a mismatch may only mean that one-byte text was measured at double
        // size, so the second attempt follows. In ANSI mode that attempt would repeat the same
        // read.
        if (FANSIStrings) {
            Seek(start);
            throw;
        }
    } catch (...) {
        Seek(start);
        throw;
    }
    if (!found) {
        Seek(start);
        try {
            found = ReadStringIn(true).compare(expectedHeader, Qt::CaseInsensitive) == 0;
        } catch (const ERWBlockSizeMismatch &) {
            found = false;
        }
        // The mode follows the second attempt: one-byte strings on a match, two-byte strings
        // otherwise.
        FANSIStrings = found;
    }
    if (found)
        PushSection();
    else
        Seek(start);
    return found;
}

// The body must have been read to its last byte, no more and no less; to leave a section early,
// use SkipSection.
void TBinReader::EndSection()
{
    // The outermost entry bounds the stream itself; closing it would leave nothing to check reads against.
    if (FSectionStack.size() <= 1 || FStream->pos() != SectionEnd())
        throw ERWBlockSizeMismatch();
    FSectionStack.pop_back();
}

void TBinReader::SkipSection()
{
    Seek(SectionEnd());
    EndSection();
}

// The position is restored on success and on failure. The name comes back empty because the binary
// form stores none.
void TBinReader::PeekSection(QString &sectionHead, QString &sectionName)
{
    const qint64 start = FStream->pos();
    try {
        sectionHead = ReadStringIn(FANSIStrings);
    } catch (...) {
        Seek(start);
        throw;
    }
    sectionName.clear();
    Seek(start);
}

bool TBinReader::ReachedEndOfSection()
{
    return FStream->pos() == SectionEnd();
}

void TBinReader::ReadString(QString &value, const QString & /*name*/)
{
    value = ReadStringIn(FANSIStrings);
}

void TBinReader::ReadInteger(int32_t &value, const QString & /*name*/)
{
    CheckValueStart();
    std::array<char, 4> bytes{};
    // The buffer starts with the old value, so bytes that a short read does not deliver keep their
    // old content.
    qToLittleEndian(value, bytes.data());
    ReadBytes(bytes.data(), 4);
    value = qFromLittleEndian<int32_t>(bytes.data());
}

void TBinReader::ReadInt64(int64_t &value, const QString & /*name*/)
{
    CheckValueStart();
    std::array<char, 8> bytes{};
    qToLittleEndian(value, bytes.data());
    ReadBytes(bytes.data(), 8);
    value = qFromLittleEndian<int64_t>(bytes.data());
}

void TBinReader::ReadDouble(double &value, const QString & /*name*/)
{
    CheckValueStart();
    std::array<char, 8> bytes{};
    qToLittleEndian(value, bytes.data());
    ReadBytes(bytes.data(), 8);
    value = qFromLittleEndian<double>(bytes.data());
}

void TBinReader::ReadBoolean(bool &value, const QString & /*name*/)
{
    CheckValueStart();
    char byte = value ? 1 : 0;
    ReadBytes(&byte, 1);
    value = byte != 0;
}

void TBinReader::ReadStringList(QStringList &value, const QString &name)
{
    value.clear();
    const int32_t count = ReadCount();
    // The count needs no check of its own: a negative one runs no round, and one too large ends in
    // the exception that ReadCount raises at the section's end.
    for (int32_t i = 0; i < count; ++i) {
        QString line;
        ReadString(line, name);
        value.append(line);
    }
}

void TBinReader::ReadStream(QIODevice &value, const QString & /*name*/)
{
    const int32_t count = ReadCount();
    // Checked before the target is truncated, so a count that is refused leaves the target as it
    // was.
    CheckPayload(count);
    TruncateStream(value);
    qint64 left = count;
    while (left > 0) {
        const QByteArray chunk = FStream->read(std::min(left, kCopyChunk));
        if (chunk.isEmpty())
            throw EReadError(QStringLiteral("Stream read error"));
        if (value.write(chunk) != chunk.size())
            throw EStreamError(QStringLiteral("Stream write error: %1").arg(value.errorString()));
        left -= chunk.size();
    }
    // Leaves the target at its start, ready to be read.
    if (!value.seek(0))
        throw EStreamError(QStringLiteral("Stream seek error"));
}

void TBinReader::ReadBlob(void *value, int size, const QString & /*name*/)
{
    if (ReadCount() != size)
        throw ERWBlobSizeMismatch();
    CheckPayload(size);
    ReadBytes(static_cast<char *>(value), size);
}
