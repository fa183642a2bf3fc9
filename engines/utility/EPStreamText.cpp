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

namespace {

// The first position of the pattern in the line outside single quotes; -1 when there is none.
qsizetype FirstOutsideQuotes(const QString &line, const QString &pattern)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!quoted && QStringView(line).mid(i).startsWith(pattern))
            return i;
        if (line.at(i) == QLatin1Char('\''))
            quoted = !quoted;
    }
    return -1;
}

} // namespace

void EpBlankOldValueMarks(QStringList &lines)
{
    for (QString &line : lines) {
        const qsizetype position = std::max(FirstOutsideQuotes(line, QStringLiteral(" = .")),
                                            FirstOutsideQuotes(line, QStringLiteral(" = _")));
        if (position >= 0)
            line[position + 3] = QLatin1Char(' ');
    }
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
