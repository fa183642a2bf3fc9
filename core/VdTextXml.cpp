// VdTextXml.cpp
#include "core/VdTextXml.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// Writes and reads named values in nested sections, in two formats: UTF-16 lines of name=value,
// and an XML tree under one root element. The readers move forward and compare the names they
// meet, so values must be asked for in the order in which they were written. An empty name becomes
// Item1, Item2 and so on, counted per section on both sides. The text writer sends its lines
// straight to the stream and fills in a section's end line when the section closes; the XML writer
// builds the tree in memory until Save. Both formats share the number and hex conversions.
const QString kStartSection = QStringLiteral("StartSection");
const QString kSectionId = QStringLiteral("SectionId");
const QString kEndSectionLine = QStringLiteral("EndSectionLine");
const QString kEndSection = QStringLiteral("EndSection");
const QString kFileId = QStringLiteral("FileId");
const QString kDescription = QStringLiteral("Description");
const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");
const QString kCrLf = QStringLiteral("\r\n");

// Reals in the general format with up to 15 significant digits and "." whatever the user's locale; an
// exponent is written as "E" with its sign only when negative ("1E20", "1.5E-7").
QString FloatText(double value)
{
    // Handled before the general format, which would spell these in lower case; FloatValue knows
    // the same three words.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    // Qt writes the exponent with a sign and at least two digits. Going through an integer drops
    // the plus and the leading zeros: "1e+20" becomes "1E20" and "1.5e-07" becomes "1.5E-7".
    if (e >= 0)
        text = text.left(e) + QLatin1Char('E') + QString::number(text.mid(e + 1).toInt());
    return text;
}

// A real that does not parse reads as 0.
double FloatValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("NAN"), Qt::CaseInsensitive) == 0)
        return std::nan("");
    if (trimmed.compare(QLatin1String("INF"), Qt::CaseInsensitive) == 0)
        return HUGE_VAL;
    if (trimmed.compare(QLatin1String("-INF"), Qt::CaseInsensitive) == 0)
        return -HUGE_VAL;
    bool ok = false;
    // The C locale expects the "." that FloatText writes, whatever the user's settings.
    const double value = QLocale::c().toDouble(trimmed, &ok);
    return ok ? value : 0.0;
}

// Parses in 64 bits and then tests the bounds, so that a caller's cast to 32 bits cannot wrap:
// 2147483648 raises EConvertError instead of turning into -2147483648. Empty text raises as well,
// where FloatValue would answer 0.
int64_t IntegerValue(const QString &text, int64_t low, int64_t high)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < low || value > high)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'1' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    // Reached by "0" and by characters that are not hex digits, so damaged hex text reads as zero
    // digits and raises nothing.
    return 0;
}

// Element names must be XML names; the document would otherwise be written and not read back.
void CheckElementName(const QString &name)
{
    bool valid = !name.isEmpty();
    for (qsizetype i = 0; valid && i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool start = c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':');
        // Digits, hyphens, dots and combining marks are allowed from the second character on:
        // "Item1" passes, "1Item" raises.
        valid = start || (i > 0 && (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.') ||
                                    c.category() == QChar::Mark_NonSpacing));
    }
    // XML reserves names that begin with "xml" in any mix of case.
    if (!valid || name.startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
        throw EXMLError(QStringLiteral("Invalid XML element name: \"%1\"").arg(name));
}

// Converts explicitly, so the bytes are little-endian on any machine. Each UTF-16 unit takes two
// bytes, and no byte order mark is added.
QByteArray Utf16Le(const QString &text)
{
    QByteArray bytes(text.size() * 2, '\0');
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TStringBinConverter

QString TStringBinConverter::BlobToString(const void *value, int size)
{
    // The pointer is not touched for a size of zero or less.
    if (size <= 0)
        return {};
    return QString::fromLatin1(QByteArray(static_cast<const char *>(value), size).toHex().toUpper());
}

QString TStringBinConverter::StreamToString(QIODevice &stream)
{
    // The whole device is converted, wherever it stood, so it must be seekable; afterwards it
    // stands at its start again.
    if (!stream.seek(0))
        throw EStreamError(QStringLiteral("Stream seek error"));
    const QByteArray bytes = stream.readAll();
    stream.seek(0);
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// Takes two digits per byte, the high one first: "1F" gives 1 * 16 + 15 = 31. Halving the length
// drops an odd last digit, which keeps the second index within the text.
QByteArray TStringBinConverter::StringToBytes(const QString &text)
{
    QByteArray bytes(text.size() / 2, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(HexDigit(text.at(2 * i)) * 16 + HexDigit(text.at(2 * i + 1)));
    return bytes;
}

int TStringBinConverter::StringToBlob(const QString &text, void *value, int size)
{
    const QByteArray bytes = StringToBytes(text);
    // Copies no more than the buffer holds. Shorter text leaves the rest of the buffer as it was,
    // and the result tells how many bytes were set.
    const int count = size <= 0 ? 0 : int(std::min<qsizetype>(bytes.size(), size));
    if (count > 0)
        std::memcpy(value, bytes.constData(), size_t(count));
    return count;
}

void TStringBinConverter::StringToStream(const QString &text, QIODevice &stream)
{
    const QByteArray bytes = StringToBytes(text);
    // The device must be open for writing and seekable. The bytes go in from its start, and it is
    // left at its start for whoever reads it next.
    if (!stream.seek(0))
        throw EStreamError(QStringLiteral("Stream seek error"));
    if (stream.write(bytes) != bytes.size())
        throw EStreamError(QStringLiteral("Stream write error: %1").arg(stream.errorString()));
    stream.seek(0);
}

// ---------------------------------------------------------------------------------------------------------
// TTextWriter

TTextWriter::TTextWriter(std::unique_ptr<QIODevice> stream) : FStream(std::move(stream))
{
    // A stream that is already open is used as it is. It must be able to seek, because EndSection
    // goes back to fill in a line number.
    if (!FStream->isOpen() && !FStream->open(QIODevice::ReadWrite))
        throw EFCreateError(QStringLiteral("Cannot open stream for writing: %1").arg(FStream->errorString()));
    // The bottom entry stands for the file itself: it counts unnamed items outside a section,
    // gives an indentation of zero, and is the one EndSection refuses to close.
    FSections.emplace_back();
}

QString TTextWriter::ItemName(const QString &name)
{
    if (!name.isEmpty())
        return name;
    // The counter belongs to the innermost section and moves for unnamed items alone: unnamed,
    // "X", unnamed gives Item1, X, Item2.
    return QStringLiteral("Item%1").arg(++FSections.back().FLastCount);
}

QString TTextWriter::Line(const QString &name, const QString &value) const
{
    // Two spaces per open section; the reader trims them off the name again.
    return QString(2 * qsizetype(FSections.size() - 1), QLatin1Char(' ')) + name + QLatin1Char('=') + value +
           kCrLf;
}

void TTextWriter::WriteText(const QString &text)
{
    const QByteArray bytes = Utf16Le(text);
    if (FStream->write(bytes) != bytes.size())
        throw EStreamError(QStringLiteral("Stream write error: %1").arg(FStream->errorString()));
}

void TTextWriter::WriteLine(const QString &name, const QString &value)
{
    // Lines are counted here and not in WriteText, because EndSection uses WriteText to overwrite
    // a line that has been counted before.
    WriteText(Line(name, value));
    ++FCurrentLine;
}

void TTextWriter::WriteFileHeader(const QString &header)
{
    WriteLine(kFileId, header);
}

void TTextWriter::StartSection(const QString &sectionHead, const QString &sectionName)
{
    // Written before the new level is pushed, so this line has the outer indentation while the two
    // that follow are indented one step further.
    WriteLine(kStartSection, sectionName);
    FSections.emplace_back();
    WriteLine(kSectionId, sectionHead);
    // The position has to be taken before the placeholder goes out, as EndSection returns to it.
    // Eight zeros reserve the width of the final number.
    FSections.back().FPosition = FStream->pos();
    WriteLine(kEndSectionLine, QStringLiteral("00000000"));
}

void TTextWriter::EndSection()
{
    if (FSections.size() <= 1)
        throw EInvalidOperation(QStringLiteral("EndSection without an open section"));
    // The section ends on the line about to be written, counted from one. With five lines written
    // so far the number is 6: the placeholder becomes 00000006 and the closing line reads
    // EndSection=6.
    const int endLine = FCurrentLine + 1;
    const QString number = QStringLiteral("%1").arg(endLine, 8, 10, QLatin1Char('0'));
    const qint64 here = FStream->pos();
    if (!FStream->seek(FSections.back().FPosition))
        throw EStreamError(QStringLiteral("Stream seek error"));
    WriteText(Line(kEndSectionLine, number)); // same length as the placeholder: the line is overwritten
    // Back to the end of the output, or the closing line would overwrite the section's contents.
    if (!FStream->seek(here))
        throw EStreamError(QStringLiteral("Stream seek error"));
    // Popped after the placeholder is rewritten, which needs the inner indentation to keep its
    // length, and before the closing line, which has the outer one.
    FSections.pop_back();
    WriteLine(kEndSection, QString::number(endLine));
}

void TTextWriter::WriteString(const QString &value, const QString &name)
{
    WriteLine(ItemName(name), value);
}

void TTextWriter::WriteInteger(int32_t value, const QString &name)
{
    WriteLine(ItemName(name), QString::number(value));
}

void TTextWriter::WriteInt64(int64_t value, const QString &name)
{
    WriteLine(ItemName(name), QString::number(value));
}

void TTextWriter::WriteDouble(double value, const QString &name)
{
    WriteLine(ItemName(name), FloatText(value));
}

void TTextWriter::WriteBoolean(bool value, const QString &name)
{
    WriteLine(ItemName(name), value ? kTrue : kFalse);
}

void TTextWriter::WriteStringList(const QStringList &value, const QString &name)
{
    // The name is settled once, so an unnamed list uses one number for all its lines: a list of
    // two gives Item1_Count, Item1_0 and Item1_1.
    const QString item = ItemName(name);
    WriteLine(item + QStringLiteral("_Count"), QString::number(value.size()));
    for (qsizetype i = 0; i < value.size(); ++i)
        WriteLine(item + QLatin1Char('_') + QString::number(i), value.at(i));
}

void TTextWriter::WriteStream(QIODevice &value, const QString &name)
{
    const QString item = ItemName(name);
    // The size is in bytes; the hex text on the next line has twice as many characters.
    WriteLine(item + QStringLiteral("_Size"), QString::number(value.size()));
    WriteLine(item + QStringLiteral("_Data"), TStringBinConverter::StreamToString(value));
}

void TTextWriter::WriteBlob(const void *value, int size, const QString &name)
{
    const QString item = ItemName(name);
    WriteLine(item + QStringLiteral("_Size"), QString::number(size));
    WriteLine(item + QStringLiteral("_Data"), TStringBinConverter::BlobToString(value, size));
}

void TTextWriter::SetANSI(bool /*bANSI*/)
{
    throw EInvalidOperation(QStringLiteral("TTextWriter.SetANSI - not supported"));
}

void TTextWriter::Save()
{
    // The lines are already with the stream, so only a file device has something to flush.
    // Sections should be closed first, since an open one still has zeros for its end line.
    if (auto *file = qobject_cast<QFileDevice *>(FStream.get())) {
        if (!file->flush())
            throw EStreamError(
                QStringLiteral("Cannot write file \"%1\". %2").arg(file->fileName(), file->errorString()));
    }
}

// ---------------------------------------------------------------------------------------------------------
// TTextReader

TTextReader::TTextReader(std::unique_ptr<QIODevice> stream) : FStream(std::move(stream))
{
    if (!FStream->isOpen() && !FStream->open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open stream for reading: %1").arg(FStream->errorString()));
    const QByteArray bytes = FStream->readAll();
    // Two bytes make one character; an odd last byte is dropped.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.constData(), text.size(), text.data());
    qsizetype start = 0;
    while (start < text.size()) {
        // Lines end at CR LF only, so a lone line feed stays part of a value.
        const qsizetype end = text.indexOf(kCrLf, start);
        if (end < 0) {
            FLines.append(text.mid(start)); // an unfinished last line is read, not counted
            break;
        }
        FLines.append(text.mid(start, end - start));
        ++FCompleteLines;
        start = end + 2;
    }
    // The file itself counts as a section that ends one past its last complete line. With ten
    // complete lines the end is 11, and ReachedEndOfSection answers true once ten have been read.
    FSections.push_back({FCompleteLines + 1, 0});
}

QString TTextReader::ItemName(const QString &name)
{
    if (!name.isEmpty())
        return name;
    // Numbers unnamed items as the writer does, so reads must leave out the name in the same
    // places as the writes did.
    return QStringLiteral("Item%1").arg(++FSections.back().Lastcount);
}

QString TTextReader::ReadValue(const QString &name)
{
    // Past the end the name is not checked and the value is empty: a string reads as empty, a real
    // as 0, and an integer raises because empty text does not parse.
    if (FCurrentLine >= FLines.size())
        return {};
    const QString &line = FLines.at(FCurrentLine);
    // The first "=" separates, so a value may contain more of them: "A=b=c" gives the name A and
    // the value "b=c". Spaces are trimmed from the name but kept in the value.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    const QString found = (equals < 0 ? line : line.left(equals)).trimmed();
    // Raised before the position moves, so a caller that catches this can try another name on the
    // same line.
    if (found != name)
        throw ERWWrongItem(name);
    ++FCurrentLine;
    return equals < 0 ? QString() : line.mid(equals + 1);
}

int64_t TTextReader::ReadNumber(const QString &name)
{
    return IntegerValue(ReadValue(name), INT32_MIN, INT32_MAX);
}

void TTextReader::ReadFileHeader(QString &header)
{
    header = ReadValue(kFileId);
}

void TTextReader::StartSection(QString &sectionHead, const QString &sectionName)
{
    const QString storedName = ReadValue(kStartSection);
    // The section name is checked here; the head is handed back for the caller to judge. On a
    // mismatch the StartSection line has been consumed and no section is open.
    if (storedName != sectionName)
        throw ERWWrongSection(storedName);
    sectionHead = ReadValue(kSectionId);
    const int64_t sectionEnd = ReadNumber(kEndSectionLine);
    FSections.push_back({sectionEnd, 0});
}

bool TTextReader::StartSectionANSISafe(const QString & /*expectedHeader*/, const QString & /*sectionName*/)
{
    throw EInvalidOperation(
        QStringLiteral("TTextReader.StartSection - this version not implemented for TTextReader"));
}

void TTextReader::EndSection()
{
    if (FSections.size() <= 1)
        throw ERWBlockSizeMismatch();
    const TTextSectionRead section = FSections.back();
    FSections.pop_back();
    // The number on this line has to parse but is not compared. What counts is the position after
    // it: with a stored end of 6, exactly six lines must have been read. Values left unread raise
    // ERWWrongItem here, because another name stands on the line.
    ReadNumber(kEndSection);
    if (FCurrentLine != section.SectionEnd)
        throw ERWBlockSizeMismatch();
}

void TTextReader::SkipSection()
{
    // Stops with the EndSection line next, passing nested sections as plain lines. The second
    // condition ends the loop when the stored end lies behind the position or beyond the text;
    // EndSection then raises.
    while (FCurrentLine + 1 != FSections.back().SectionEnd && FCurrentLine < FLines.size())
        ++FCurrentLine;
    EndSection();
}

bool TTextReader::ReachedEndOfSection()
{
    // The line at index FCurrentLine has number FCurrentLine + 1, so this is true when the
    // section's closing line is next.
    return FCurrentLine + 1 == FSections.back().SectionEnd;
}

void TTextReader::PeekSection(QString &sectionHead, QString &sectionName)
{
    const int64_t line = FCurrentLine;
    try {
        sectionName = ReadValue(kStartSection);
        sectionHead = ReadValue(kSectionId);
    } catch (...) {
        // The position is put back on failure too, so a peek never moves the reader.
        FCurrentLine = line;
        throw;
    }
    FCurrentLine = line;
}

void TTextReader::ReadString(QString &value, const QString &name)
{
    value = ReadValue(ItemName(name));
}

void TTextReader::ReadInteger(int32_t &value, const QString &name)
{
    value = static_cast<int32_t>(IntegerValue(ReadValue(ItemName(name)), INT32_MIN, INT32_MAX));
}

void TTextReader::ReadInt64(int64_t &value, const QString &name)
{
    value = IntegerValue(ReadValue(ItemName(name)), INT64_MIN, INT64_MAX);
}

void TTextReader::ReadDouble(double &value, const QString &name)
{
    value = FloatValue(ReadValue(ItemName(name)));
}

void TTextReader::ReadBoolean(bool &value, const QString &name)
{
    // Exactly "TRUE" is true; other text, "true" and "1" included, reads as false.
    value = ReadValue(ItemName(name)) == kTrue;
}

void TTextReader::ReadStringList(QStringList &value, const QString &name)
{
    const QString item = ItemName(name);
    value.clear();
    const int64_t count = ReadNumber(item + QStringLiteral("_Count"));
    // A damaged count cannot make the reader run on past the end of the text.
    for (int64_t i = 0; i < count && FCurrentLine < FLines.size(); ++i)
        value.append(ReadValue(item + QLatin1Char('_') + QString::number(i)));
}

void TTextReader::ReadStream(QIODevice &value, const QString &name)
{
    const QString item = ItemName(name);
    // Read to check the name and to move on; the length of the data follows from its hex text.
    ReadNumber(item + QStringLiteral("_Size"));
    TStringBinConverter::StringToStream(ReadValue(item + QStringLiteral("_Data")), value);
}

void TTextReader::ReadBlob(void *value, int size, const QString &name)
{
    const QString item = ItemName(name);
    // Refused before the buffer is touched. The hex text itself may still be shorter than the
    // size, and then the rest of the buffer keeps its contents.
    if (ReadNumber(item + QStringLiteral("_Size")) != size)
        throw ERWBlobSizeMismatch();
    TStringBinConverter::StringToBlob(ReadValue(item + QStringLiteral("_Data")), value, size);
}

// ---------------------------------------------------------------------------------------------------------
// TXMLWriter

TXMLWriter::TXMLWriter(const QString &fileName) : FFilename(fileName)
{
    // The declared encoding matches the UTF-8 that QDomDocument delivers in Save.
    FDocument.appendChild(FDocument.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    FCurrentNode = FDocument.createElement(QStringLiteral("Model"));
    FDocument.appendChild(FCurrentNode);
}

QString TXMLWriter::ItemName(const QString &name)
{
    if (!name.isEmpty())
        return name;
    // One counter serves the current section; StartSection puts the outer one on the stack.
    return QStringLiteral("Item%1").arg(++FItemNameCounter);
}

QDomElement TXMLWriter::NewElement(const QString &name)
{
    // Names of values and sections both pass here, so a bad one raises before an element enters
    // the tree.
    CheckElementName(name);
    return FDocument.createElement(name);
}

void TXMLWriter::WriteValue(const QString &name, const QString &value)
{
    QDomElement element = NewElement(name);
    // An empty value becomes an element without content, which reads back as empty text.
    if (!value.isEmpty())
        element.appendChild(FDocument.createTextNode(value));
    FCurrentNode.appendChild(element);
}

void TXMLWriter::WriteFileHeader(const QString &header)
{
    WriteValue(kFileId, header);
}

void TXMLWriter::StartSection(const QString &sectionHead, const QString &sectionName)
{
    // The head becomes the element's name, so it must be a valid XML name; the section name goes
    // into an attribute and may be free text. Creating the element first means a bad head raises
    // before the stack and counter change.
    QDomElement element = NewElement(sectionHead);
    element.setAttribute(kDescription, sectionName);
    FSectionStack.push_back(FItemNameCounter);
    FItemNameCounter = 0;
    FCurrentNode.appendChild(element);
    // A QDomElement is a handle to a shared node, so what is added to it from here on lands in the
    // document.
    FCurrentNode = element;
}

void TXMLWriter::EndSection()
{
    if (FSectionStack.empty())
        throw EInvalidOperation(QStringLiteral("EndSection without an open section"));
    // Numbering goes on where the outer section left off: after Item2 and a nested section the
    // next unnamed item is Item3.
    FItemNameCounter = FSectionStack.back();
    FSectionStack.pop_back();
    FCurrentNode = FCurrentNode.parentNode().toElement();
}

void TXMLWriter::WriteString(const QString &value, const QString &name)
{
    WriteValue(ItemName(name), value);
}

void TXMLWriter::WriteInteger(int32_t value, const QString &name)
{
    WriteValue(ItemName(name), QString::number(value));
}

void TXMLWriter::WriteInt64(int64_t value, const QString &name)
{
    WriteValue(ItemName(name), QString::number(value));
}

void TXMLWriter::WriteDouble(double value, const QString &name)
{
    WriteValue(ItemName(name), FloatText(value));
}

void TXMLWriter::WriteBoolean(bool value, const QString &name)
{
    WriteValue(ItemName(name), value ? kTrue : kFalse);
}

void TXMLWriter::WriteStringList(const QStringList &value, const QString &name)
{
    const QString item = ItemName(name);
    WriteValue(item + QStringLiteral("_Count"), QString::number(value.size()));
    for (qsizetype i = 0; i < value.size(); ++i)
        WriteValue(item + QLatin1Char('_') + QString::number(i), value.at(i));
}

void TXMLWriter::WriteStream(QIODevice &value, const QString &name)
{
    const QString item = ItemName(name);
    WriteValue(item + QStringLiteral("_Size"), QString::number(value.size()));
    WriteValue(item + QStringLiteral("_Data"), TStringBinConverter::StreamToString(value));
}

void TXMLWriter::WriteBlob(const void *value, int size, const QString &name)
{
    const QString item = ItemName(name);
    WriteValue(item + QStringLiteral("_Size"), QString::number(size));
    WriteValue(item + QStringLiteral("_Data"), TStringBinConverter::BlobToString(value, size));
}

void TXMLWriter::SetANSI(bool /*bANSI*/)
{
    throw EInvalidOperation(QStringLiteral("TXMLWriter.SetANSI - ot supported"));
}

void TXMLWriter::Save()
{
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed save
    // leaves an earlier file as it was. The tree stays in memory and can be saved again.
    QSaveFile file(FFilename);
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(FFilename, file.errorString()));
    const QByteArray bytes = FDocument.toByteArray(2);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EStreamError(QStringLiteral("Cannot write file \"%1\". %2").arg(FFilename, file.errorString()));
}

// ---------------------------------------------------------------------------------------------------------
// TXMLReader

TXMLReader::TXMLReader(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    QString message;
    int line = 0;
    int column = 0;
    // The whole document is parsed here, so malformed XML is refused before a value is read and
    // the file need not stay open.
    if (!FDocument.setContent(&file, &message, &line, &column))
        throw EXMLError(QStringLiteral("Invalid XML in \"%1\" (line %2, column %3): %4")
                            .arg(fileName)
                            .arg(line)
                            .arg(column)
                            .arg(message));
    FCurrentElement = FDocument.documentElement();
}

QString TXMLReader::ItemName(const QString &name)
{
    if (!name.isEmpty())
        return name;
    return QStringLiteral("Item%1").arg(++FItemNameCounter);
}

// Passes over comments and other nodes that are not elements, and stops at the next element
// without consuming it: asking twice gives the same one. Callers step past it themselves; a null
// element means the section has no more.
QDomElement TXMLReader::NextElement()
{
    const QDomNodeList children = FCurrentElement.childNodes();
    while (FCurrentSubelementIndex < children.size() && !children.at(FCurrentSubelementIndex).isElement())
        ++FCurrentSubelementIndex;
    if (FCurrentSubelementIndex >= children.size())
        return {};
    return children.at(FCurrentSubelementIndex).toElement();
}

QString TXMLReader::ReadValue(const QString &name)
{
    const QDomElement element = NextElement();
    // Unlike the text reader, running out of elements raises for any kind of value.
    if (element.isNull())
        throw ERWToMuchElements();
    if (element.tagName() != name)
        throw ERWWrongItem(name);
    // Moves on only after the name has matched, so a mismatch leaves the element to be read under
    // another name.
    ++FCurrentSubelementIndex;
    return element.text();
}

int64_t TXMLReader::ReadNumber(const QString &name)
{
    return IntegerValue(ReadValue(name), INT32_MIN, INT32_MAX);
}

void TXMLReader::ReadFileHeader(QString &header)
{
    header = ReadValue(kFileId);
}

void TXMLReader::StartSection(QString &sectionHead, const QString &sectionName)
{
    const QDomElement element = NextElement();
    if (element.isNull())
        throw ERWToMuchElements();
    // Stepped before it is saved, so that EndSection resumes behind this section and does not
    // enter it again.
    ++FCurrentSubelementIndex;
    FSectionStack.push_back({FItemNameCounter, FCurrentSubelementIndex});
    FItemNameCounter = 0;
    FCurrentSubelementIndex = 0;
    FCurrentElement = element;
    sectionHead = element.tagName();
    // Checked last, when the section is already open: a caller that catches this can still leave
    // it with EndSection.
    if (element.attribute(kDescription) != sectionName)
        throw ERWWrongSection(sectionName);
}

bool TXMLReader::StartSectionANSISafe(const QString &expectedHeader, const QString &sectionName)
{
    QString head;
    StartSection(head, sectionName);
    // The section is open whether or not the head matches, so EndSection is due after false as
    // well.
    return head == expectedHeader;
}

void TXMLReader::EndSection()
{
    if (FSectionStack.empty())
        throw EInvalidOperation(QStringLiteral("EndSection without an open section"));
    // The saved counter and index take over whatever was read inside, so unread elements are
    // passed over without an error.
    FItemNameCounter = FSectionStack.back().Counter;
    FCurrentSubelementIndex = FSectionStack.back().Index;
    FSectionStack.pop_back();
    FCurrentElement = FCurrentElement.parentNode().toElement();
}

void TXMLReader::SkipSection()
{
    // Closing is enough here, as the saved index already points behind the section. The section
    // must have been started.
    EndSection();
}

bool TXMLReader::ReachedEndOfSection()
{
    return NextElement().isNull();
}

void TXMLReader::PeekSection(QString &sectionHead, QString &sectionName)
{
    // NextElement does not consume the element, so StartSection can follow a peek and open the
    // same section.
    const QDomElement element = NextElement();
    if (element.isNull())
        throw ERWToMuchElements();
    sectionHead = element.tagName();
    sectionName = element.attribute(kDescription);
}

void TXMLReader::ReadString(QString &value, const QString &name)
{
    value = ReadValue(ItemName(name));
}

void TXMLReader::ReadInteger(int32_t &value, const QString &name)
{
    value = static_cast<int32_t>(IntegerValue(ReadValue(ItemName(name)), INT32_MIN, INT32_MAX));
}

void TXMLReader::ReadInt64(int64_t &value, const QString &name)
{
    value = IntegerValue(ReadValue(ItemName(name)), INT64_MIN, INT64_MAX);
}

void TXMLReader::ReadDouble(double &value, const QString &name)
{
    value = FloatValue(ReadValue(ItemName(name)));
}

void TXMLReader::ReadBoolean(bool &value, const QString &name)
{
    value = ReadValue(ItemName(name)) == kTrue;
}

void TXMLReader::ReadStringList(QStringList &value, const QString &name)
{
    const QString item = ItemName(name);
    value.clear();
    const int64_t count = ReadNumber(item + QStringLiteral("_Count"));
    // A count larger than the list ends in ReadValue, which raises at the first missing or
    // differently named element; a negative one gives an empty list.
    for (int64_t i = 0; i < count; ++i)
        value.append(ReadValue(item + QLatin1Char('_') + QString::number(i)));
}

void TXMLReader::ReadStream(QIODevice &value, const QString &name)
{
    const QString item = ItemName(name);
    // The number must parse but is not compared with the data, as in the text reader.
    ReadNumber(item + QStringLiteral("_Size"));
    TStringBinConverter::StringToStream(ReadValue(item + QStringLiteral("_Data")), value);
}

void TXMLReader::ReadBlob(void *value, int size, const QString &name)
{
    const QString item = ItemName(name);
    // A stored size other than the buffer's raises before the data element is read or the buffer
    // written.
    if (ReadNumber(item + QStringLiteral("_Size")) != size)
        throw ERWBlobSizeMismatch();
    TStringBinConverter::StringToBlob(ReadValue(item + QStringLiteral("_Data")), value, size);
}
