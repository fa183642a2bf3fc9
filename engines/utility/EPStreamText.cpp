// EPStreamText.cpp
#include "engines/utility/EPStreamText.h"

#include "core/VdReadWrite.h"
#include "engines/utility/EPStream.h"

#include <QBuffer>

#include <algorithm>

QStringList EpStreamTextLines(QIODevice &binary)
{
    QBuffer text;
    text.open(QIODevice::ReadWrite);
    try {
        EpObjectBinaryToText(binary, text);
    } catch (const EReadError &) {
        throw;
    } catch (const EVdException &e) {
        // A truncated or damaged stream is a stream that cannot be read, like one of foreign content.
        throw EReadError(e.Message());
    }
    QStringList lines = QString::fromUtf8(text.data()).split(QLatin1Char('\n'));
    // The text ends with a line break: no line follows it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void EpStreamLinesToBinary(const QStringList &lines, QIODevice &binary)
{
    QBuffer text;
    text.setData(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    text.open(QIODevice::ReadOnly);
    EpObjectTextToBinary(text, binary);
}

QString EpCleanOldPropertyLine(const QString &line)
{
    // Old streams held values that the reader no longer takes; a blank lets the value read as what follows.
    static const QString kIs = QStringLiteral(" = ");
    qsizetype punt = -1;
    qsizetype streep = -1;
    bool quoted = false;
    for (qsizetype i = 0; i + kIs.size() < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('\'')) {
            quoted = !quoted; // a doubled quote inside a text turns it off and on again
            continue;
        }
        if (quoted || QStringView(line).mid(i, kIs.size()) != kIs)
            continue;
        const QChar waarde = line.at(i + kIs.size());
        if (waarde == QLatin1Char('.') && punt < 0)
            punt = i;
        else if (waarde == QLatin1Char('_') && streep < 0)
            streep = i;
    }
    const qsizetype positie = std::max(punt, streep);
    if (positie < 0)
        return line;
    QString cleaned = line;
    cleaned[positie + kIs.size()] = QLatin1Char(' ');
    return cleaned;
}

void EpBlankOldValueMarks(QStringList &lines)
{
    for (QString &line : lines)
        line = EpCleanOldPropertyLine(line);
}

void EpRemoveObjectBlocks(QStringList &lines, const QStringList &headers)
{
    for (const QString &header : headers) {
        for (qsizetype i = lines.size() - 1; i >= 1; --i) {
            if (i >= lines.size() || !lines.at(i).trimmed().startsWith(header))
                continue;
            // The block ends at the "end" of its own depth, so the blocks of its children go with it.
            qsizetype last = i;
            int depth = 0;
            for (qsizetype j = i + 1; j < lines.size(); ++j) {
                const QString trimmed = lines.at(j).trimmed();
                if (trimmed.startsWith(QLatin1String("object "))) {
                    ++depth;
                } else if (trimmed == QLatin1String("end")) {
                    last = j;
                    if (depth-- == 0)
                        break;
                }
                last = j;
            }
            lines.remove(i, last - i + 1);
        }
    }
}

void EpRemovePropertyLines(QStringList &lines, const QStringList &prefixes)
{
    for (const QString &prefix : prefixes)
        for (qsizetype i = lines.size() - 1; i >= 1; --i)
            if (lines.at(i).trimmed().startsWith(prefix))
                lines.removeAt(i);
}
