// VdReadWrite.cpp
#include "core/VdReadWrite.h"

ERWBlockSizeMismatch::ERWBlockSizeMismatch() : EVdException(QStringLiteral("Block size mismatch")) {}

ERWBlobSizeMismatch::ERWBlobSizeMismatch() : EVdException(QStringLiteral("Blob size mismatch")) {}

ERWFileTruncated::ERWFileTruncated() : EVdException(QStringLiteral("File truncated")) {}

ERWWrongSection::ERWWrongSection(const QString &sectionName)
    : EVdException(QStringLiteral("Wrong section: ") + sectionName)
{
}

ERWWrongItem::ERWWrongItem(const QString &itemName)
    : EVdException(QStringLiteral("Wrong item read ") + itemName)
{
}

ERWToMuchElements::ERWToMuchElements() : EVdException(QStringLiteral("Trying to read to much elements")) {}

ERWInvalidHeader::ERWInvalidHeader(const QString &expectedHead)
    : EVdException(QStringLiteral("Invalid header: ") + expectedHead)
{
}

void StartExpectedSection(IReader &reader, const QString &expectedHead)
{
    QString head;
    reader.StartSection(head, QString());
    if (head != expectedHead)
        throw ERWInvalidHeader(expectedHead);
}
