// EPStream.cpp
#include "engines/utility/EPStream.h"

#include <QIODevice>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Engine trees are a handful of levels deep; a stream nested deeper than this is damaged (or made to
// exhaust the stack) and is refused.
constexpr int kMaxNesting = 256;

// A count rather than a flag: when one read starts inside another, the end of the inner one takes
// it from 2 to 1 and EpStreamReadInProgress still reports true.
int GReadDepth = 0;

// Keeps the count of running reads for its lifetime.
class TReadInProgress {
public:
    // Constructor and destructor form a pair, so the count also drops when an exception leaves the
    // read. Copying is deleted because a copy would be destroyed without having counted itself,
    // taking the count down once too often.
    TReadInProgress() { ++GReadDepth; }
    ~TReadInProgress() { --GReadDepth; }
    TReadInProgress(const TReadInProgress &) = delete;
    TReadInProgress &operator=(const TReadInProgress &) = delete;
};

// Marked noreturn so that functions with a result, such as ValueText and NextProperty, can end in
// this call without a return statement after it.
[[noreturn]] void InvalidStream()
{
    throw EReadError(QStringLiteral("Invalid stream format"));
}

// The limit itself still passes: depth 256 is accepted and 257 throws. ObjectToText and
// ParseObject start at 0 for the root, so they allow 256 levels below it.
void CheckNesting(int depth)
{
    if (depth > kMaxNesting)
        throw EReadError(QStringLiteral("Stream objects nested too deeply"));
}

// After loading every object property is bound to the child of its name; a required one that is still
// empty names a child that the stream lacks (or holds under another name or of another class), which the
// engine would read as if it were there.
void CheckRequiredChildren(const TEpComponent &component)
{
    for (const TEpPropInfo &property : component.ClassInfo().Properties()) {
        if (property.Kind == TEpPropKind::Object && property.Required &&
            property.GetObject(component) == nullptr)
            throw EReadError(QStringLiteral("Error reading %1.%2: child %2 is missing")
                                 .arg(component.ClassName(), property.Name));
    }
}

bool IsIdentStart(QChar c)
{
    return c == QLatin1Char('_') || c.isLetter();
}

// The dot counts as part of an identifier, so a qualified name such as A.B is one token. A digit
// or dot cannot start one, which lets the tokenizer tell identifiers from numbers by the first
// character.
bool IsIdentPart(QChar c)
{
    return IsIdentStart(c) || c.isDigit() || c == QLatin1Char('.');
}

bool IsIdentifier(const QString &text)
{
    // The empty test has to come first, since at(0) needs a character.
    if (text.isEmpty() || !IsIdentStart(text.at(0)))
        return false;
    return std::all_of(text.begin(), text.end(), IsIdentPart);
}

// ---------------------------------------------------------------------------------------------------------
// The text form of values

QString RealText(double value)
{
    // NaN and the infinities get fixed words, which the parser matches in exactly this spelling;
    // -INF is recognised in Next and the other two in ParseValue.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // The shortest form that still reads back as the same double, so a trip through text does not
    // change the value.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Keeps a whole number recognisable as a real: 3.0 is formatted as "3" and becomes "3.0",
    // while a bare "3" would come back as an integer token. A form with an exponent, such as
    // 1e+20, is already read as a real.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

// Quoted runs, with a quote doubled; control characters and unpaired surrogates (which UTF-8 cannot carry)
// as #nn between them.
QString StringText(const QString &value)
{
    // The loop below writes nothing for an empty value, and the parser needs a token to see a
    // string at all.
    if (value.isEmpty())
        return QStringLiteral("''");
    QString text;
    bool quoted = false;
    // Writes an apostrophe only when the state changes, so neighbouring plain characters share one
    // quoted run. For a'b followed by a line feed the result is 'a''b'#10.
    auto quote = [&](bool on) {
        if (quoted != on) {
            text += QLatin1Char('\'');
            quoted = on;
        }
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A high surrogate directly followed by a low one is a single character outside the basic
        // plane and stays inside the quotes; the second half is then taken along by the extra ++i
        // below.
        const bool pair = c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate();
        if (c.unicode() < 32 || c.unicode() == 127 || (c.isSurrogate() && !pair)) {
            quote(false);
            // A digit that follows in the value cannot be mistaken for part of the code, because
            // it is written after a new opening quote.
            text += QLatin1Char('#') + QString::number(c.unicode());
            continue;
        }
        quote(true);
        if (c == QLatin1Char('\''))
            text += QStringLiteral("''");
        else
            text += c;
        if (pair)
            text += value.at(++i);
    }
    // Closes the last run; it adds nothing when the value ended in a #nn code.
    quote(false);
    return text;
}

// The indent is that of the property line and matters only for lists, whose items go on lines of
// their own two spaces further in. An empty list becomes "()".
QString ValueText(const TEpValue &value, const QString &indent)
{
    switch (value.Type) {
    case TEpValueType::Integer:
        return QString::number(value.Integer);
    case TEpValueType::Real:
        return RealText(value.Real);
    case TEpValueType::String:
        return StringText(value.Text);
    case TEpValueType::Ident:
        // Identifiers are written without quotes, so one with a space or another foreign character
        // would not parse back as a single token. It is refused here instead.
        if (!IsIdentifier(value.Text))
            InvalidStream();
        return value.Text;
    case TEpValueType::False:
        return QStringLiteral("False");
    case TEpValueType::True:
        return QStringLiteral("True");
    case TEpValueType::List: {
        QString text = QStringLiteral("(");
        for (const QString &item : value.List)
            text += QLatin1Char('\n') + indent + QStringLiteral("  ") + StringText(item);
        return text + QLatin1Char(')');
    }
    }
    // Reached when the type is none of the listed enumerators.
    InvalidStream();
}

// Converts one object and, by recursion, its children, appending to the shared text. The scanner
// calls follow the stored order: header, properties up to the end mark, children, end of section.
void ObjectToText(TEpBinaryScanner &scanner, QString &text, int depth)
{
    CheckNesting(depth);
    QString className;
    QString objectName;
    scanner.BeginObject(className, objectName);
    // An object may be unnamed, but a class name is required. Both end up unquoted in the header
    // line, so they must be identifiers.
    if (!IsIdentifier(className) || (!objectName.isEmpty() && !IsIdentifier(objectName)))
        InvalidStream();
    const QString indent(2 * depth, QLatin1Char(' '));
    const QString inner = indent + QStringLiteral("  ");
    // The header reads "object Name: Class", or "object Class" without a name; ParseObject tells
    // the two apart by the colon.
    text += indent + QStringLiteral("object ") +
            (objectName.isEmpty() ? className : objectName + QStringLiteral(": ") + className) +
            QLatin1Char('\n');
    QString name;
    TEpValue value;
    while (scanner.NextProperty(name, value)) {
        if (!IsIdentifier(name))
            InvalidStream();
        text += inner + name + QStringLiteral(" = ") + ValueText(value, inner) + QLatin1Char('\n');
    }
    // NextProperty has to have returned false before this, because HasChild only looks at whether
    // the section holds more data.
    while (scanner.HasChild())
        ObjectToText(scanner, text, depth + 1);
    scanner.EndObject();
    text += indent + QStringLiteral("end\n");
}

// ---------------------------------------------------------------------------------------------------------
// Reading the text form

struct TToken {
    enum TKind { tkEnd, tkIdent, tkInteger, tkReal, tkString, tkSymbol } Kind = tkEnd;
    QString Text; // identifier, string or symbol
    int32_t Integer = 0;
    double Real = 0.0;
    int Line = 1;
};

// A recursive descent parser with one token of lookahead. FToken is the token not yet consumed,
// and the parse methods leave it on the first token after what they have read. Objects and
// properties go to the emitter as they are recognised, without an intermediate tree.
class TTextParser {
public:
    TTextParser(const QString &text, TEpBinaryEmitter &emitter) : FText(text), FEmitter(emitter) { Next(); }

    void ParseRoot()
    {
        ParseObject(0);
        // Exactly one root object is allowed; whatever follows its "end", other than blanks, is an
        // error.
        if (FToken.Kind != TToken::tkEnd)
            Error(QStringLiteral("end of text expected"));
    }

private:
    [[noreturn]] void Error(const QString &what) const
    {
        throw EReadError(QStringLiteral("Invalid text stream, line %1: %2").arg(FToken.Line).arg(what));
    }

    // Keywords match without regard to case, so OBJECT and End are accepted too.
    bool IsKeyword(const char *keyword) const
    {
        return FToken.Kind == TToken::tkIdent &&
               FToken.Text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }

    bool IsSymbol(char symbol) const
    {
        return FToken.Kind == TToken::tkSymbol && FToken.Text == QLatin1Char(symbol);
    }

    QString ExpectIdent(const char *what)
    {
        if (FToken.Kind != TToken::tkIdent)
            Error(QStringLiteral("%1 expected").arg(QLatin1String(what)));
        QString text = FToken.Text;
        Next();
        return text;
    }

    void ExpectSymbol(char symbol)
    {
        if (!IsSymbol(symbol))
            Error(QStringLiteral("'%1' expected").arg(QLatin1Char(symbol)));
        Next();
    }

    void ParseObject(int depth)
    {
        CheckNesting(depth);
        if (!IsKeyword("object"))
            Error(QStringLiteral("'object' expected"));
        Next();
        QString objectName;
        // Whether the first identifier is the object name or the class name is known only at the
        // next token. For "object A: B" it is first taken as the class, then moved to the object
        // name when the colon appears.
        QString className = ExpectIdent("class name");
        if (IsSymbol(':')) {
            Next();
            objectName = className;
            className = ExpectIdent("class name");
        }
        FEmitter.BeginObject(className, objectName);
        // Properties must precede the children: the first "object" ends this loop, and after that
        // only further objects or "end" are accepted, which matches the layout of the binary form.
        while (!IsKeyword("object") && !IsKeyword("end")) {
            const QString name = ExpectIdent("property name");
            ExpectSymbol('=');
            FEmitter.Property(name, ParseValue());
        }
        // Emitted even for an object without properties, because the binary reader looks for the
        // end mark before it looks for children.
        FEmitter.EndProperties();
        while (IsKeyword("object"))
            ParseObject(depth + 1);
        if (!IsKeyword("end"))
            Error(QStringLiteral("'end' expected"));
        Next();
        FEmitter.EndObject();
    }

    // A string, with the parts that '+' joins across lines.
    QString ParseString()
    {
        QString text = FToken.Text;
        Next();
        // The plus sign makes the difference inside a list: 'a' + 'b' is one item, 'a' 'b' are
        // two.
        while (IsSymbol('+')) {
            Next();
            if (FToken.Kind != TToken::tkString)
                Error(QStringLiteral("string expected"));
            text += FToken.Text;
            Next();
        }
        return text;
    }

    // Turns the current token, or for strings and lists a run of tokens, into a value. The token's
    // content is copied before Next replaces it.
    TEpValue ParseValue()
    {
        switch (FToken.Kind) {
        case TToken::tkInteger: {
            const TEpValue value = TEpValue::FromInteger(FToken.Integer);
            Next();
            return value;
        }
        case TToken::tkReal: {
            const TEpValue value = TEpValue::FromReal(FToken.Real);
            Next();
            return value;
        }
        case TToken::tkString:
            return TEpValue::FromString(ParseString());
        case TToken::tkIdent: {
            const QString ident = FToken.Text;
            Next();
            // True and False are matched without regard to case, NAN and INF only in the capitals
            // that RealText writes. Another identifier becomes an Ident value.
            if (ident.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return TEpValue::FromBoolean(true);
            if (ident.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return TEpValue::FromBoolean(false);
            if (ident == QLatin1String("NAN"))
                return TEpValue::FromReal(std::numeric_limits<double>::quiet_NaN());
            if (ident == QLatin1String("INF"))
                return TEpValue::FromReal(std::numeric_limits<double>::infinity());
            return TEpValue::FromIdent(ident);
        }
        case TToken::tkSymbol:
            if (IsSymbol('(')) {
                Next();
                QStringList items;
                // Items follow each other without a separator, and "()" gives an empty list. A
                // token that is not a string ends the loop and must then be the closing bracket.
                while (FToken.Kind == TToken::tkString)
                    items.append(ParseString());
                ExpectSymbol(')');
                return TEpValue::FromList(items);
            }
            break;
        case TToken::tkEnd:
            break;
        }
        Error(QStringLiteral("value expected"));
    }

    // Gives a null character past the end, which is neither a digit nor a quote, so the lookahead
    // and digit loops stop there without a bounds check of their own.
    QChar At(qsizetype position) const { return position < FText.size() ? FText.at(position) : QChar(); }

    void SkipBlanks()
    {
        while (FPos < FText.size()) {
            const QChar c = FText.at(FPos);
            // Lines are counted here alone. That suffices because no token can contain a line
            // feed: a string that meets one is refused as unterminated.
            if (c == QLatin1Char('\n'))
                ++FLine;
            else if (!c.isSpace())
                return;
            ++FPos;
        }
    }

    // Replaces FToken by the next token. The order of the tests matters: a sign directly before a
    // digit belongs to the number, so +5 is a number while a plus before a quote is the joining
    // symbol.
    void Next()
    {
        SkipBlanks();
        // The fresh token has kind tkEnd, so returning at the end of the text leaves the right
        // kind. The line is stored after the blanks are skipped, so errors report where the token
        // starts.
        FToken = TToken();
        FToken.Line = FLine;
        if (FPos >= FText.size())
            return;
        const QChar c = FText.at(FPos);
        if (IsIdentStart(c)) {
            const qsizetype start = FPos;
            while (FPos < FText.size() && IsIdentPart(FText.at(FPos)))
                ++FPos;
            FToken.Kind = TToken::tkIdent;
            FToken.Text = FText.mid(start, FPos - start);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
            ReadStringToken();
        } else if (c.isDigit() ||
                   ((c == QLatin1Char('-') || c == QLatin1Char('+')) && At(FPos + 1).isDigit())) {
            ReadNumberToken();
        } else if (c == QLatin1Char('-') && FText.mid(FPos + 1, 3) == QLatin1String("INF") &&
                   !IsIdentPart(At(FPos + 4))) {
            // Steps over the minus and the three letters. The test on the character after them
            // keeps something like -INFx from being split into an infinity and an identifier.
            FPos += 4;
            FToken.Kind = TToken::tkReal;
            FToken.Real = -std::numeric_limits<double>::infinity();
        } else if (QStringLiteral("=:()+").contains(c)) {
            ++FPos;
            FToken.Kind = TToken::tkSymbol;
            FToken.Text = c;
        } else {
            Error(QStringLiteral("unexpected character '%1'").arg(c));
        }
    }

    // Quoted runs and #nn codes that touch form one token, so 'a'#10'b' is three characters. A
    // blank between them ends the token.
    void ReadStringToken()
    {
        QString text;
        for (;;) {
            const QChar c = At(FPos);
            if (c == QLatin1Char('\'')) {
                ++FPos;
                for (;;) {
                    if (FPos >= FText.size() || FText.at(FPos) == QLatin1Char('\n'))
                        Error(QStringLiteral("unterminated string"));
                    const QChar d = FText.at(FPos++);
                    // A quote followed directly by a second one stands for a quote in the text; a
                    // lone quote closes the run, after which the outer loop looks for another run
                    // or code.
                    if (d != QLatin1Char('\'')) {
                        text += d;
                    } else if (At(FPos) == QLatin1Char('\'')) {
                        text += d;
                        ++FPos;
                    } else {
                        break;
                    }
                }
            } else if (c == QLatin1Char('#')) {
                const qsizetype start = ++FPos;
                while (At(FPos).isDigit())
                    ++FPos;
                bool ok = false;
                const uint code = FText.mid(start, FPos - start).toUInt(&ok);
                // A # without digits fails in the conversion. The upper bound is what a single
                // UTF-16 unit can hold; a surrogate written by StringText fits and is restored as
                // such.
                if (!ok || code > 0xFFFF)
                    Error(QStringLiteral("invalid character code"));
                text += QChar(static_cast<char16_t>(code));
            } else {
                break;
            }
        }
        FToken.Kind = TToken::tkString;
        FToken.Text = text;
    }

    void ReadNumberToken()
    {
        const qsizetype start = FPos;
        bool real = false;
        // Next has made sure that this character is a digit, or a sign with a digit after it.
        ++FPos; // a sign or the first digit
        while (At(FPos).isDigit())
            ++FPos;
        if (At(FPos) == QLatin1Char('.')) {
            real = true;
            ++FPos;
            while (At(FPos).isDigit())
                ++FPos;
        }
        if (At(FPos) == QLatin1Char('e') || At(FPos) == QLatin1Char('E')) {
            // An exponent alone makes the number real, so 1e3 is the real 1000. When digits are
            // lacking, as in 1e, the conversion below fails and the number is reported as invalid.
            real = true;
            ++FPos;
            if (At(FPos) == QLatin1Char('+') || At(FPos) == QLatin1Char('-'))
                ++FPos;
            while (At(FPos).isDigit())
                ++FPos;
        }
        const QString number = FText.mid(start, FPos - start);
        bool ok = false;
        if (real) {
            FToken.Kind = TToken::tkReal;
            FToken.Real = number.toDouble(&ok);
        } else {
            FToken.Kind = TToken::tkInteger;
            // Converted in 64 bits first, so that a number outside the 32-bit range can be
            // recognised: 2147483647 is accepted and 2147483648 is an error instead of wrapping.
            const qlonglong value = number.toLongLong(&ok);
            ok = ok && value >= std::numeric_limits<int32_t>::min() &&
                 value <= std::numeric_limits<int32_t>::max();
            FToken.Integer = static_cast<int32_t>(value);
        }
        if (!ok)
            Error(QStringLiteral("invalid number %1").arg(number));
    }

    // A reference, not a copy: the text passed to the constructor must outlive the parser.
    const QString &FText;
    TEpBinaryEmitter &FEmitter;
    TToken FToken;
    qsizetype FPos = 0;
    int FLine = 1;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEpBinaryEmitter

TEpBinaryEmitter::TEpBinaryEmitter(QIODevice &stream) : FWriter(stream)
{
    // Constructing the emitter already writes the signature, ahead of the first object; the
    // scanner's constructor checks for the same one.
    FWriter.WriteFileHeader(QString::fromLatin1(kEpStreamSignature));
}

// The class name serves as the name of the section and the object name is the first string in it,
// possibly empty. Calls must go BeginObject, Property as often as needed, EndProperties, the
// children, EndObject.
void TEpBinaryEmitter::BeginObject(const QString &className, const QString &objectName)
{
    FWriter.StartSection(className, QString());
    FWriter.WriteString(objectName, QString());
}

void TEpBinaryEmitter::Property(const QString &name, const TEpValue &value)
{
    FWriter.WriteString(name, QString());
    // The enumerator's number is part of the stored format, so renumbering TEpValueType would
    // change how existing streams are read.
    FWriter.WriteInteger(static_cast<int32_t>(value.Type), QString());
    switch (value.Type) {
    case TEpValueType::Integer:
        FWriter.WriteInteger(value.Integer, name);
        break;
    case TEpValueType::Real:
        FWriter.WriteDouble(value.Real, name);
        break;
    case TEpValueType::String:
    case TEpValueType::Ident:
        FWriter.WriteString(value.Text, name);
        break;
    case TEpValueType::List:
        FWriter.WriteStringList(value.List, name);
        break;
    // The type number says everything for a boolean; no data follows it, and NextProperty reads
    // none.
    case TEpValueType::False:
    case TEpValueType::True:
        break;
    }
}

void TEpBinaryEmitter::EndProperties()
{
    // An empty string where a property name would stand marks the end of the properties. Property
    // must therefore not be given an empty name.
    FWriter.WriteString(QString(), QString());
}

void TEpBinaryEmitter::EndObject()
{
    FWriter.EndSection();
}

// ---------------------------------------------------------------------------------------------------------
// TEpBinaryScanner

TEpBinaryScanner::TEpBinaryScanner(QIODevice &stream) : FReader(stream)
{
    QString signature;
    FReader.ReadFileHeader(signature);
    if (signature != QLatin1String(kEpStreamSignature))
        InvalidStream();
}

void TEpBinaryScanner::BeginObject(QString &className, QString &objectName)
{
    FReader.StartSection(className, QString());
    FReader.ReadString(objectName, QString());
}

// Mirror image of TEpBinaryEmitter::Property: name, type number, then the data that the type calls
// for. On false the end mark has been consumed and value is left as it was.
bool TEpBinaryScanner::NextProperty(QString &name, TEpValue &value)
{
    FReader.ReadString(name, QString());
    if (name.isEmpty())
        return false;
    int32_t type = 0;
    FReader.ReadInteger(type, name);
    // The callers reuse one value for successive properties, so it is reset to keep text or list
    // items of the previous one from staying behind.
    value = TEpValue();
    switch (static_cast<TEpValueType>(type)) {
    case TEpValueType::Integer:
        value.Type = TEpValueType::Integer;
        FReader.ReadInteger(value.Integer, name);
        return true;
    case TEpValueType::Real:
        value.Type = TEpValueType::Real;
        FReader.ReadDouble(value.Real, name);
        return true;
    case TEpValueType::String:
    case TEpValueType::Ident:
        value.Type = static_cast<TEpValueType>(type);
        FReader.ReadString(value.Text, name);
        return true;
    case TEpValueType::False:
    case TEpValueType::True:
        value.Type = static_cast<TEpValueType>(type);
        return true;
    case TEpValueType::List:
        value.Type = TEpValueType::List;
        FReader.ReadStringList(value.List, name);
        return true;
    }
    // A type number outside the enumeration gets here; without knowing the type, the length of its
    // data is unknown and reading cannot go on.
    InvalidStream();
}

// Valid only after the end mark of the properties has been read; from there on, what is left in
// the section is child objects.
bool TEpBinaryScanner::HasChild()
{
    return !FReader.ReachedEndOfSection();
}

void TEpBinaryScanner::EndObject()
{
    FReader.EndSection();
}

// ---------------------------------------------------------------------------------------------------------
// TEpWriter

TEpWriter::TEpWriter(QIODevice &stream) : FEmitter(stream) {}

void TEpWriter::WriteRootComponent(TEpComponent &root)
{
    std::vector<TEpComponent *> writing;
    // The whole tree is marked before the first byte of an object is written, so a component is in
    // the csWriting state even while others are being written.
    MarkWriting(root, writing);
    try {
        WriteComponent(root);
    } catch (...) {
        // The state is taken back on failure as well, then the exception goes on to the caller.
        for (TEpComponent *component : writing)
            component->ClearComponentState(csWriting);
        throw;
    }
    for (TEpComponent *component : writing)
        component->ClearComponentState(csWriting);
}

void TEpWriter::MarkWriting(TEpComponent &component, std::vector<TEpComponent *> &marked)
{
    // Records only the components whose state was changed here, so one that was already writing
    // keeps its csWriting afterwards. The children are visited either way.
    if (!component.InState(csWriting)) {
        component.SetComponentState(csWriting);
        marked.push_back(&component);
    }
    component.GetChildren([&marked](TEpComponent *child) { MarkWriting(*child, marked); });
}

void TEpWriter::WriteComponent(TEpComponent &component)
{
    FEmitter.BeginObject(component.ClassName(), component.GetName());
    WriteProperties(component);
    component.GetChildren([this](TEpComponent *child) { WriteComponent(*child); });
    FEmitter.EndObject();
}

void TEpWriter::WriteProperties(const TEpComponent &component)
{
    for (const TEpPropInfo &property : component.ClassInfo().Properties()) {
        if (property.Kind == TEpPropKind::Object) {
            const TEpComponent *child = property.GetObject(component);
            // A reference goes into the stream only when the child is owned by this component and
            // has a name. Others are left out, since loading binds by name to a child.
            if (child == nullptr || child->GetOwner() != &component || child->GetName().isEmpty())
                continue;
        }
        const TEpValue value = property.Get(component);
        // A value equal to its stored default is omitted, and ReadProperties puts the default
        // back. Changing a StoredDefault therefore changes what existing streams without that
        // property mean.
        if (property.StoredDefault && value == *property.StoredDefault)
            continue;
        FEmitter.Property(property.Name, value);
    }
    FEmitter.EndProperties();
}

// ---------------------------------------------------------------------------------------------------------
// TEpReader

TEpReader::TEpReader(QIODevice &stream) : FScanner(stream) {}

bool EpStreamReadInProgress()
{
    return GReadDepth > 0;
}

void TEpReader::ReadRootComponent(TEpComponent &root)
{
    // Declared first and so destroyed last: the count covers the complete read, including its
    // failure.
    const TReadInProgress reading;
    QString className;
    QString objectName;
    FScanner.BeginObject(className, objectName);
    // Checked before the root is touched, so a stream of another class leaves the caller's object
    // unchanged. Case is ignored in the comparison.
    if (className.compare(root.ClassName(), Qt::CaseInsensitive) != 0)
        throw EReadError(
            QStringLiteral("Error reading %1: the stream holds a %2").arg(root.ClassName(), className));
    root.SetName(objectName);
    ReadRoot(root);
}

std::unique_ptr<TEpComponent> TEpReader::ReadRootComponent()
{
    const TReadInProgress reading;
    QString className;
    QString objectName;
    FScanner.BeginObject(className, objectName);
    const TEpClassInfo *info = FindEpClass(className);
    if (info == nullptr || !info->CanCreate())
        throw EReadError(QStringLiteral("Class %1 not found").arg(className));
    // Created without an owner, so the unique_ptr holds it alone. If reading fails, it is
    // destroyed while the read still counts as in progress, because the guard was declared
    // earlier.
    std::unique_ptr<TEpComponent> root(info->Create(nullptr));
    root->SetName(objectName);
    ReadRoot(*root);
    return root;
}

// Shared end of both ReadRootComponent variants; the root's header must already have been read.
// Children created on the way get the root as owner, and FLoaded collects the components in stream
// order, parents before their children.
void TEpReader::ReadRoot(TEpComponent &root)
{
    FOwner = &root;
    FParent = &root;
    FLoaded.push_back(&root);
    root.SetComponentState(csLoading);
    try {
        root.SetComponentState(csReading);
        root.ReadState(*this);
        root.ClearComponentState(csReading);
        FScanner.EndObject();
        // Loaded runs once the complete tree has been read, so a component can rely on the others
        // being present. The required children are checked in a second loop, after the last Loaded
        // call.
        for (TEpComponent *component : FLoaded)
            component->Loaded();
        for (const TEpComponent *component : FLoaded)
            CheckRequiredChildren(*component);
    } catch (...) {
        // Covers failures in reading, in Loaded and in the check. The components collected so far
        // are reset before the exception continues, so the caller's root is not left in a loading
        // state.
        for (TEpComponent *component : FLoaded)
            component->ClearComponentState(csLoading | csReading);
        throw;
    }
}

// Reads the contents of one object after its header: the properties, then the children with the
// instance as their parent.
void TEpReader::ReadData(TEpComponent *instance)
{
    ReadProperties(instance);
    // Saved because FParent is replaced for the children of this instance; after them the siblings
    // of the instance need the old parent again.
    TEpComponent *const savedParent = FParent;
    FParent = instance;
    ++FDepth;
    CheckNesting(FDepth);
    while (FScanner.HasChild())
        ReadComponent();
    --FDepth;
    FParent = savedParent;
}

void TEpReader::ReadComponent()
{
    QString className;
    QString objectName;
    FScanner.BeginObject(className, objectName);
    const TEpClassInfo *info = FindEpClass(className);
    if (info == nullptr || !info->CanCreate())
        throw EReadError(QStringLiteral("Class %1 not found").arg(className));
    // Refused before anything is created. The parent decides by class, so a stream cannot hang a
    // component under one that does not take it.
    if (!FParent->AcceptsChildClass(*info))
        throw EReadError(QStringLiteral("Error reading %1: a %2 cannot be a child of it")
                             .arg(FParent->ClassName(), className));
    TEpComponent *component = info->Create(FOwner); // owned by the reader's owner from here on
    // Entered in the list before its state changes, so that a failure in the steps below also
    // resets this component.
    FLoaded.push_back(component);
    component->SetComponentState(csLoading);
    component->SetName(objectName);
    // Name and parent are in place before the properties are read, so property setters can already
    // use them.
    component->SetParentComponent(FParent);
    component->SetComponentState(csReading);
    component->ReadState(*this);
    component->ClearComponentState(csReading);
    FScanner.EndObject();
}

void TEpReader::ReadProperties(TEpComponent *instance)
{
    const TEpClassInfo &info = instance->ClassInfo();
    const TEpPropTable &properties = info.Properties();
    // One flag per entry of the class's property table, to find out afterwards which ones the
    // stream did not hold.
    std::vector<bool> present(properties.size(), false);
    QString name;
    TEpValue value;
    while (FScanner.NextProperty(name, value)) {
        const TEpPropInfo *property = info.FindProperty(name);
        // Unknown properties are an error, not skipped, so removing or renaming one makes older
        // streams that hold it unreadable.
        if (property == nullptr)
            throw EReadError(QStringLiteral("Error reading %1.%2: property %2 does not exist")
                                 .arg(info.ClassName(), name));
        if (!property->Set(*instance, value))
            throw EReadError(QStringLiteral("Error reading %1.%2: invalid property value")
                                 .arg(info.ClassName(), property->Name));
        // The index follows from the pointer's distance to the start of the table, which requires
        // FindProperty to return an entry of this same table. A property that occurs twice is set
        // twice, and the last value stays.
        present[static_cast<std::size_t>(property - properties.data())] = true;
    }
    for (std::size_t i = 0; i < properties.size(); ++i) {
        // Defaults are set explicitly because the instance may hold other values, for example a
        // root that the caller passes in. An absent property without a stored default keeps its
        // current value.
        if (!present[i] && properties[i].StoredDefault)
            properties[i].Set(*instance, *properties[i].StoredDefault);
    }
}

// ---------------------------------------------------------------------------------------------------------

void EpObjectBinaryToText(QIODevice &input, QIODevice &output)
{
    TEpBinaryScanner scanner(input);
    QString text;
    ObjectToText(scanner, text, 0);
    // The text is complete before anything is written, so a damaged input throws without touching
    // the output.
    const QByteArray bytes = text.toUtf8();
    if (output.write(bytes) != bytes.size())
        throw EStreamError(QStringLiteral("Stream write error: %1").arg(output.errorString()));
}

void EpObjectTextToBinary(QIODevice &input, QIODevice &output)
{
    const QString text = QString::fromUtf8(input.readAll());
    // The signature goes out before the text is parsed, and objects follow during parsing. After a
    // syntax error the output can therefore hold an incomplete stream, which the caller has to
    // discard.
    TEpBinaryEmitter emitter(output);
    TTextParser(text, emitter).ParseRoot();
}
