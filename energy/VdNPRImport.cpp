// VdNPRImport.cpp
#include "energy/VdNPRImport.h"

#include "core/VdNumbers.h"
#include "energy/L_import.h"

#include <QStringList>

namespace {

const QString kHeader = QStringLiteral("\"Energiepost\";\"[MJ]\";\"Qprim/Qtoel\";");

const std::array<QString, 12> k5129Labels = {
    QStringLiteral("Qprim;verw"),    QStringLiteral("Qprim;hulp;verw"), QStringLiteral("Qprim;tap"),
    QStringLiteral("Qprim;vent"),    QStringLiteral("Qprim;vl"),        QStringLiteral("Qzom;comf"),
    QStringLiteral("Qprim;koel"),    QStringLiteral("Qprim;bev"),       QStringLiteral("Qprim;pv"),
    QStringLiteral("Qprim;comp;WK"), QStringLiteral("Qpres;tot"),       QStringLiteral("Qpres;toel")};

const std::array<QString, 12> k2917Labels = {
    QStringLiteral("Qprim;verw"), QStringLiteral("Qprim;vent"), QStringLiteral("Qprim;tap"),
    QStringLiteral("Qprim;pomp"), QStringLiteral("Qprim;koel"), QStringLiteral("Qprim;bev"),
    QStringLiteral("Qprim;vl"),   QStringLiteral("Qprim;pv"),   QStringLiteral("Qprim;comp;wk"),
    QStringLiteral("Qpres;woon"), QStringLiteral("Qpres;tot"),  QStringLiteral("Qpres;toel")};

const QString kVoldoet = QStringLiteral("EPC voldoet");
const QString kVoldoetNiet = QStringLiteral("EPC voldoet niet");

// Lines 1 and 2 are the export's title; line 3 its header, character for character.
bool ReadHeader(TImportFile &file)
{
    for (int i = 0; i < 3; ++i)
        if (!file.GetLine())
            return false;
    return file.Line() == kHeader;
}

// The refusal of the value in field 1 of the line read last, naming the line, the label and the text.
TNPRImportStatus RefuseValue(TImportFile &file, const QString &reason, TNPRExportData &data)
{
    const QString label = file.Fields(0).AsString();
    const QString text = file.Fields(1).AsString();
    data.ValueRefusal = QStringLiteral("De waarde '%1' op regel %2 (%3) %4. Importeren is mislukt.")
                            .arg(text, QString::number(file.LineNr()), label, reason);
    return TNPRImportStatus::Value;
}

QString OutsideReason(double low, double high)
{
    return QStringLiteral("ligt niet tussen %1 en %2").arg(FormatNumber(low, 0), FormatNumber(high, 0));
}

// One post line: its label and a whole number of MJ within the MJ edits' bounds, in exactly three fields.
// An empty value is 0, as the form shows an empty post.
TNPRImportStatus ReadPost(TImportFile &file, const QString &label, int &value, TNPRExportData &data)
{
    if (!file.GetLine() || file.FieldCount() != 3 || file.Fields(0).AsString() != label)
        return TNPRImportStatus::Structure;
    const TImportField &field = file.Fields(1);
    if (field.AsString().isEmpty()) {
        value = 0;
        return TNPRImportStatus::Ok;
    }
    int mj = 0;
    if (!field.TryAsInteger(mj) || mj < -kNPRMaxMJ || mj > kNPRMaxMJ) {
        // Digits beyond 32 bits are a number out of range as well.
        const bool digits = field.DataType() == dtInteger;
        return RefuseValue(
            file, digits ? OutsideReason(-kNPRMaxMJ, kNPRMaxMJ) : QStringLiteral("is geen geheel getal"),
            data);
    }
    value = mj;
    return TNPRImportStatus::Ok;
}

// The loss area of the line read last: a number within the loss-area edit's bounds; an empty value is 0.
TNPRImportStatus ReadAverlies(TImportFile &file, double &value, TNPRExportData &data)
{
    const TImportField &field = file.Fields(1);
    if (field.AsString().isEmpty()) {
        value = 0.0;
        return TNPRImportStatus::Ok;
    }
    double area = 0.0;
    if (!field.TryAsFloat(area))
        return RefuseValue(file, QStringLiteral("is geen getal"), data);
    if (area < 0.0 || area > kNPRMaxAverlies)
        return RefuseValue(file, OutsideReason(0.0, kNPRMaxAverlies), data);
    value = area;
    return TNPRImportStatus::Ok;
}

// The fields after the label as the form shows them: each after " - ", less the first two characters,
// so one blank leads.
QString ValueText(TImportFile &file)
{
    QString text;
    for (int i = 1; i < file.FieldCount(); ++i)
        text += QStringLiteral(" - ") + file.Fields(i).AsString();
    return text.mid(2);
}

// A compliance line, when the export has one, says whether the EPC complies.
bool VoldoetLineOk(TImportFile &file)
{
    if (!file.GetLine())
        return true;
    const QString first = file.Fields(0).AsString();
    return first == kVoldoet || first == kVoldoetNiet;
}

} // namespace

TNPRImportStatus ReadNPR5129Export(const QString &fileName, TNPR5129Data &data)
{
    TImportFile file(fileName, 0, itSsv);
    if (!ReadHeader(file))
        return TNPRImportStatus::NoHeader;
    for (size_t i = 0; i < k5129Labels.size(); ++i)
        if (const TNPRImportStatus status = ReadPost(file, k5129Labels[i], data.Posts[i], data);
            status != TNPRImportStatus::Ok)
            return status;
    if (!file.GetLine()) // line 16
        return TNPRImportStatus::Structure;
    if (!file.GetLine() || file.Fields(0).AsString() != QStringLiteral("Ag;verlies [m2]"))
        return TNPRImportStatus::Structure;
    if (const TNPRImportStatus status = ReadAverlies(file, data.Averlies, data);
        status != TNPRImportStatus::Ok)
        return status;
    file.GetLine(); // lines 18 and 19
    file.GetLine();
    const auto readValue = [&file](const QString &label, QString &value) {
        if (!file.GetLine() || file.FieldCount() != 2 || file.Fields(0).AsString() != label)
            return false;
        value = ValueText(file);
        return true;
    };
    if (!readValue(QStringLiteral("EPC-eis [-]"), data.EpcEis) ||
        !readValue(QStringLiteral("EPC [-]"), data.Epc))
        return TNPRImportStatus::Structure;
    if (!VoldoetLineOk(file))
        return TNPRImportStatus::Structure;
    // Without a compliance line this is the first field of the EPC line, as the line read last.
    data.EpcVoldoet = file.Fields(0).AsString();
    return TNPRImportStatus::Ok;
}

TNPRImportStatus ReadNPR2917Export(const QString &fileName, TNPR2917Data &data)
{
    TImportFile file(fileName, 0, itSsv);
    if (!ReadHeader(file))
        return TNPRImportStatus::NoHeader;
    for (size_t i = 0; i < k2917Labels.size(); ++i) {
        if (const TNPRImportStatus status = ReadPost(file, k2917Labels[i], data.Posts[i], data);
            status != TNPRImportStatus::Ok)
            return status;
        // A building with a residential part is imported with the dwellings' method.
        if (i == n2917PresWoon && data.Posts[i] != 0)
            return TNPRImportStatus::Combination;
    }
    file.GetLine(); // line 16
    const auto readValue = [&file](const QString &label, QString &value) {
        if (!file.GetLine() || file.FieldCount() < 2)
            return TNPRImportStatus::Structure;
        if (file.Fields(0).AsString() != label)
            return TNPRImportStatus::Combination;
        value = ValueText(file);
        return TNPRImportStatus::Ok;
    };
    for (const auto &[label, value] :
         {std::pair<QString, QString *>{QStringLiteral("Gebouwfunctie"), &data.GebruiksFunctie},
          {QStringLiteral("EPC-eis [-]"), &data.EpcEis},
          {QStringLiteral("EPC [-]"), &data.Epc}})
        if (const TNPRImportStatus status = readValue(label, *value); status != TNPRImportStatus::Ok)
            return status;
    if (!VoldoetLineOk(file))
        return TNPRImportStatus::Structure;
    // Without a compliance line these are the first two fields of the EPC line, as the line read last.
    // Each field is copied before the next access overwrites the shared field object.
    const QString first = file.Fields(0).AsString();
    const QString second = file.Fields(1).AsString();
    data.EpcVoldoet = first + QLatin1Char(' ') + second;
    return TNPRImportStatus::Ok;
}

double NPRRequirementValue(const QString &text)
{
    QString number = text.trimmed();
    const qsizetype comma = number.indexOf(QLatin1Char(','));
    if (comma >= 0)
        number[comma] = QLatin1Char('.');
    // The first "." is the decimal point already in the invariant format.
    return StrToFloat(number, InvariantNumberFormat());
}

QString NPRImportMessage(TNPRImportStatus status, const TNPRExportData &data)
{
    switch (status) {
    case TNPRImportStatus::Ok:
        return {};
    case TNPRImportStatus::NoHeader:
        return QStringLiteral(
            "Geen geldig *.csv bestand. Misschien aangemaakt met een oude versie van de NPR");
    case TNPRImportStatus::Structure:
        return QStringLiteral("Ongeldige bestandsstructuur. Importeren is mislukt.");
    case TNPRImportStatus::Combination:
        return QStringLiteral("Importeren combinatiegebouw is niet mogelijk. Importeren is mislukt.");
    case TNPRImportStatus::Value:
        return data.ValueRefusal;
    }
    return {};
}
