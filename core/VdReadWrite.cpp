// VdReadWrite.cpp
#include "core/VdReadWrite.h"

#include "core/VdBinStream.h"
#include "core/VdTextXml.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

ERWBlockSizeMismatch::ERWBlockSizeMismatch() : EVdException(QStringLiteral("Block size mismatch")) {}

ERWBlobSizeMismatch::ERWBlobSizeMismatch() : EVdException(QStringLiteral("Blob size mismatch")) {}

ERWFileTruncated::ERWFileTruncated() : EVdException(QStringLiteral("File truncated")) {}

ERWWrongSection::ERWWrongSection(const QString &sectionName)
    : EVdException(QStringLiteral("Wrong section: ") + sectionName)
{
}

// The name follows the text without a colon, unlike in the section and header errors: "Width"
// gives "Wrong item read Width". Callers that compare messages depend on this exact form.
ERWWrongItem::ERWWrongItem(const QString &itemName)
    : EVdException(QStringLiteral("Wrong item read ") + itemName)
{
}

ERWToMuchElements::ERWToMuchElements() : EVdException(QStringLiteral("Trying to read to much elements")) {}

ERWInvalidHeader::ERWInvalidHeader(const QString &expectedHead)
    : EVdException(QStringLiteral("Invalid header: ") + expectedHead)
{
}

// The section is already open when its head is compared, so after a mismatch the reader stands
// inside the foreign section and the exception leaves it there.
void StartExpectedSection(IReader &reader, const QString &expectedHead)
{
    QString head;
    reader.StartSection(head, QString());
    if (head != expectedHead)
        throw ERWInvalidHeader(expectedHead);
}

void TruncateStream(QIODevice &stream)
{
    if (auto *buffer = qobject_cast<QBuffer *>(&stream)) {
        // A QBuffer's data may not be replaced while it is open, so the mode is remembered, the
        // buffer closed and emptied, and then reopened the same way. A buffer that was closed on
        // entry stays closed.
        const QIODevice::OpenMode mode = buffer->openMode();
        buffer->close();
        buffer->setData(QByteArray());
        if (mode != QIODevice::NotOpen)
            buffer->open(mode);
    } else if (auto *file = qobject_cast<QFileDevice *>(&stream)) {
        if (!file->resize(0))
            throw EStreamError(QStringLiteral("Cannot empty the stream: %1").arg(file->errorString()));
    } else {
        // Other devices, such as sockets, have no size that could be set to zero, so they are
        // refused before anything changes.
        throw EInvalidOperation(QStringLiteral("This stream cannot be emptied"));
    }
    stream.seek(0);
}

namespace {

// Gives back an open file or throws, so callers never need to test the result. The exception type
// follows the mode, and both types can be caught as EStreamError.
std::unique_ptr<QFile> OpenFile(const QString &fileName, QIODevice::OpenMode mode)
{
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(mode)) {
        // ReadWrite contains the WriteOnly bit, so the writers' mode ends here with EFCreateError,
        // while plain ReadOnly falls through to EFOpenError.
        if (mode & QIODevice::WriteOnly)
            throw EFCreateError(
                QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file->errorString()));
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file->errorString()));
    }
    return file;
}

enum class TFileForm { Binary, Text, XML };

// Only the text after the last dot counts: "plan.v2.Txt" is text, but "plan.txt.bak" and a name
// without an extension are binary.
TFileForm FormOf(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == QLatin1String("TXT"))
        return TFileForm::Text;
    if (extension == QLatin1String("XML"))
        return TFileForm::XML;
    return TFileForm::Binary;
}

} // namespace

std::unique_ptr<IWriter> TWriterFactory::CreateFromTextStream(std::unique_ptr<QIODevice> stream)
{
    return std::make_unique<TTextWriter>(std::move(stream));
}

std::unique_ptr<IWriter> TWriterFactory::CreateFromFile(const QString &fileName)
{
    switch (FormOf(fileName)) {
    case TFileForm::Text:
        return CreateFromTextFile(fileName);
    case TFileForm::XML:
        return CreateFromXMLFile(fileName);
    case TFileForm::Binary:
        break;
    }
    return CreateFromBinFile(fileName);
}

std::unique_ptr<IWriter> TWriterFactory::CreateFromTextFile(const QString &fileName)
{
    // Truncate empties an existing file at this moment, so its old content is gone even if nothing
    // is written afterwards.
    return CreateFromTextStream(OpenFile(fileName, QIODevice::ReadWrite | QIODevice::Truncate));
}

std::unique_ptr<IWriter> TWriterFactory::CreateFromXMLFile(const QString &fileName)
{
    // The XML writer gets the name instead of an open file, so OpenFile and its exceptions play no
    // part here.
    return std::make_unique<TXMLWriter>(fileName);
}

std::unique_ptr<IReader> TReaderFactory::CreateFromTextStream(std::unique_ptr<QIODevice> stream)
{
    return std::make_unique<TTextReader>(std::move(stream));
}

// The form is chosen from the name alone, without looking at the content. It uses the same FormOf
// as the writers, so a file written under a name is read back in the same form as long as its
// extension is kept.
std::unique_ptr<IReader> TReaderFactory::CreateFromFile(const QString &fileName)
{
    switch (FormOf(fileName)) {
    case TFileForm::Text:
        return CreateFromTextFile(fileName);
    case TFileForm::XML:
        return CreateFromXMLFile(fileName);
    case TFileForm::Binary:
        break;
    }
    return CreateFromBinFile(fileName);
}

std::unique_ptr<IReader> TReaderFactory::CreateFromTextFile(const QString &fileName)
{
    // ReadOnly does not create a file, so a missing one raises EFOpenError before a reader exists.
    return CreateFromTextStream(OpenFile(fileName, QIODevice::ReadOnly));
}

std::unique_ptr<IReader> TReaderFactory::CreateFromXMLFile(const QString &fileName)
{
    return std::make_unique<TXMLReader>(fileName);
}

// A stream has no file name to choose a form by, so the general stream calls mean binary; text
// must be asked for explicitly.
std::unique_ptr<IWriter> TWriterFactory::CreateFromStream(QIODevice &stream)
{
    return CreateFromBinStream(stream);
}

std::unique_ptr<IWriter> TWriterFactory::CreateFromStream(std::unique_ptr<QIODevice> stream)
{
    return CreateFromBinStream(std::move(stream));
}

// The writer works on the caller's stream without owning it, so the stream must outlive the
// writer. CopyThroughBinStream relies on this to fill its own buffer.
std::unique_ptr<IWriter> TWriterFactory::CreateFromBinStream(QIODevice &stream)
{
    return std::make_unique<TBinWriter>(stream);
}

std::unique_ptr<IWriter> TWriterFactory::CreateFromBinStream(std::unique_ptr<QIODevice> stream)
{
    return std::make_unique<TBinWriter>(std::move(stream));
}

std::unique_ptr<IWriter> TWriterFactory::CreateFromBinFile(const QString &fileName)
{
    // Ownership of the opened file passes through the stream overload to the writer, so the file
    // is closed when the writer is destroyed.
    return CreateFromBinStream(OpenFile(fileName, QIODevice::ReadWrite | QIODevice::Truncate));
}

std::unique_ptr<IReader> TReaderFactory::CreateFromStream(QIODevice &stream)
{
    return CreateFromBinStream(stream);
}

std::unique_ptr<IReader> TReaderFactory::CreateFromStream(std::unique_ptr<QIODevice> stream)
{
    return CreateFromBinStream(std::move(stream));
}

// As with the writer, the caller's stream must outlive the reader; the overload below takes
// ownership instead.
std::unique_ptr<IReader> TReaderFactory::CreateFromBinStream(QIODevice &stream)
{
    return std::make_unique<TBinReader>(stream);
}

std::unique_ptr<IReader> TReaderFactory::CreateFromBinStream(std::unique_ptr<QIODevice> stream)
{
    return std::make_unique<TBinReader>(std::move(stream));
}

std::unique_ptr<IReader> TReaderFactory::CreateFromBinFile(const QString &fileName)
{
    return CreateFromBinStream(OpenFile(fileName, QIODevice::ReadOnly));
}
