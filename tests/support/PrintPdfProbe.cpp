// PrintPdfProbe.cpp
#include "support/PrintPdfProbe.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Runs a command-line tool and answers its standard output. A tool that cannot be started, takes
// over 60 seconds or ends with a non-zero code gives an empty result, which callers cannot tell
// from a tool that printed nothing.
QByteArray Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

PdfFacts PdfInfo(const QString &fileName)
{
    PdfFacts facts;
    const QString out = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {fileName}));
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        // The colon keeps this apart from "Page size:". The 6 and the 10 below are the lengths of
        // the two labels.
        if (line.startsWith(QLatin1String("Pages:")))
            facts.Pages = line.mid(6).trimmed().toInt();
        if (line.startsWith(QLatin1String("Page size:"))) {
            facts.PageSizeLine = line.mid(10).trimmed();
            static const QRegularExpression size(QStringLiteral("([0-9.]+) x ([0-9.]+) pts"));
            // A line with "595.276 x 841.89 pts" gives a width of 595.276 and a height of 841.89.
            // Without a match both keep their initial values, though PageSizeLine is set.
            const auto match = size.match(line);
            if (match.hasMatch()) {
                facts.WidthPt = match.captured(1).toDouble();
                facts.HeightPt = match.captured(2).toDouble();
            }
        }
    }
    return facts;
}

QStringList PdfPageTexts(const QString &fileName)
{
    const QString out = QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")}));
    // pdftotext ends each page with a form feed, so two pages split into three pieces, the last
    // one empty. Only that one piece is dropped, so a blank last page still counts. A failed run
    // gives one empty piece and thus an empty list.
    QStringList pages = out.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

std::vector<PdfWord> PdfWords(const QString &fileName)
{
    std::vector<PdfWord> words;
    const QByteArray out =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
    QXmlStreamReader xml(out);
    int page = 0;
    // atEnd is also true after a parse error, so empty or broken output ends the loop with the
    // words found so far.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Counted before the words inside the element are reached, so the first page is 1.
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord word;
            word.Page = page;
            const auto attributes = xml.attributes();
            word.XMin = attributes.value(QLatin1String("xMin")).toDouble();
            word.YMin = attributes.value(QLatin1String("yMin")).toDouble();
            word.XMax = attributes.value(QLatin1String("xMax")).toDouble();
            word.YMax = attributes.value(QLatin1String("yMax")).toDouble();
            // Moves the reader on to the word's end tag, from where the loop continues.
            word.Text = xml.readElementText();
            words.push_back(word);
        }
    }
    return words;
}

QString PdfRenderPage(const QString &fileName, int page, int dpi, const QString &outputStem)
{
    const QString number = QString::number(page);
    QProcess process;
    // The same number for -f and -l renders just that page, counted from 1. With -singlefile the
    // name gets no page number, so the stem "out" gives "out.png", the name built below.
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                   QString::number(dpi), QStringLiteral("-f"), number, QStringLiteral("-l"), number, fileName,
                   outputStem});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    const QString png = outputStem + QStringLiteral(".png");
    // An empty answer means failure, here or above; otherwise it is the path of the image.
    return QFile::exists(png) ? png : QString();
}
