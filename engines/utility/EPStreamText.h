// EPStreamText.h
#pragma once

#include <QStringList>

class QIODevice;

// Cleaning a component stream before an engine root reads it: the stream is turned into the lines of its
// text form, old data that the engine no longer has is taken out, and the lines are turned back into the
// binary form. Both engine roots read their streams this way.

// The lines of the text form of a binary component stream (from the stream's current position); EReadError
// when the stream is damaged or truncated.
QStringList EpStreamTextLines(QIODevice &binary);
// Writes the lines as a binary component stream; the core's read errors when they are not a valid text
// form.
void EpStreamLinesToBinary(const QStringList &lines, QIODevice &binary);

// Old writers could begin a value with "." or "_"; such a value is blanked at that character: of the
// first " = ." and the first " = _" outside a quoted text in the line, the later one gets a blank in place
// of its "." or "_". Text inside single quotes never changes, so a stream of this program stays as it is.
QString EpCleanOldPropertyLine(const QString &line);
// The same for every line.
void EpBlankOldValueMarks(QStringList &lines);

// Takes out the object blocks whose header line (trimmed) begins with one of the headers, header by
// header, scanning from the last line back to the second: each from its header up to and including the
// "end" that closes it.
void EpRemoveObjectBlocks(QStringList &lines, const QStringList &headers);
// Takes out the lines whose trimmed text begins with one of the prefixes, prefix by prefix, from the last
// line back to the second.
void EpRemovePropertyLines(QStringList &lines, const QStringList &prefixes);
