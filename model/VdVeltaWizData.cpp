// VdVeltaWizData.cpp
#include "model/VdVeltaWizData.h"

#include "core/VdException.h"
#include "core/VdReadWrite.h"

#include <QtEndian>

namespace {

// Writes the answers of a dwelling wizard to a project stream and reads them back, as one section
// named TVeltaWizData. Both directions take the fields in the same order and under the same tags,
// so a field added to one has to be added at the same place in the other. The surface lists go
// through shared helpers that put the number of entries before the entries. Nothing here
// calculates with the values, and the field Fag stays outside the section.
const QString kArrayLength = QStringLiteral("ArrayLength");
const QString kProductNr = QStringLiteral("ProductNr");

// An empty list becomes the length 0 with nothing after it. The sides go out as front, left, back,
// right, which is not the order in which TGlasData declares them; ReadGlas follows the order
// written here.
void WriteGlas(IWriter &writer, const TGlasDataArray &items)
{
    // The stream takes 32-bit integers, hence the cast from the vector's size. A list of two
    // products gives the length 2 and then twice five values.
    writer.WriteInteger(static_cast<int32_t>(items.size()), kArrayLength);
    for (const auto &item : items) {
        writer.WriteInteger(item.ProductNr, kProductNr);
        writer.WriteDouble(item.OppVoor, QStringLiteral("OppVoor"));
        writer.WriteDouble(item.OppLinks, QStringLiteral("OppLinks"));
        writer.WriteDouble(item.OppAchter, QStringLiteral("OppAchter"));
        writer.WriteDouble(item.OppRechts, QStringLiteral("OppRechts"));
    }
}

// The tags for the length and the product number are the same as in WriteGlas, so they do not tell
// one list from another; the place in the section does.
void WriteDicht(IWriter &writer, const TDichtDataArray &items)
{
    writer.WriteInteger(static_cast<int32_t>(items.size()), kArrayLength);
    for (const auto &item : items) {
        writer.WriteInteger(item.ProductNr, kProductNr);
        writer.WriteDouble(item.Opp, QStringLiteral("Opp"));
    }
}

// Reads the count that WriteGlas or WriteDicht put before the entries; the result is 0 or more.
int32_t ReadLength(IReader &reader)
{
    int32_t length = 0;
    reader.ReadInteger(length, kArrayLength);
    // The callers turn the length into an unsigned size. There -1 would become the largest value
    // the type can hold, and the list would be asked to grow to that.
    if (length < 0)
        throw ERangeError(QStringLiteral("Ongeldige lengte %1 in wizardgegevens").arg(length));
    return length;
}

void ReadGlas(IReader &reader, TGlasDataArray &items)
{
    // Replaces the whole list by zeroed entries and then fills these in place. Entries from an
    // earlier reading are gone, also when the length is 0.
    items.assign(static_cast<std::size_t>(ReadLength(reader)), TGlasData{});
    for (auto &item : items) {
        reader.ReadInteger(item.ProductNr, kProductNr);
        reader.ReadDouble(item.OppVoor, QStringLiteral("OppVoor"));
        reader.ReadDouble(item.OppLinks, QStringLiteral("OppLinks"));
        reader.ReadDouble(item.OppAchter, QStringLiteral("OppAchter"));
        reader.ReadDouble(item.OppRechts, QStringLiteral("OppRechts"));
    }
}

// Mirrors WriteDicht: after a length of 2 come number, area, number, area.
void ReadDicht(IReader &reader, TDichtDataArray &items)
{
    items.assign(static_cast<std::size_t>(ReadLength(reader)), TDichtData{});
    for (auto &item : items) {
        reader.ReadInteger(item.ProductNr, kProductNr);
        reader.ReadDouble(item.Opp, QStringLiteral("Opp"));
    }
}

} // namespace

// Writes each list and text also when it is empty, so the section has the same build for every
// dwelling and ReadFromStream needs no test for absent fields.
void TVeltaWizData::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TVeltaWizData"), QString());
    writer.WriteString(ProjNaam, QStringLiteral("ProjNaam"));
    writer.WriteString(Opdrachtgever, QStringLiteral("Opdrachtgever"));
    writer.WriteString(EPAadviseur, QStringLiteral("EPAadviseur"));
    writer.WriteString(AdviseursNr, QStringLiteral("AdviseursNr"));
    // The date is a double that goes out as eight raw bytes, lowest byte first on every platform.
    // The value 1.5, noon on 31 December 1899, becomes 00 00 00 00 00 00 F8 3F.
    unsigned char date[8];
    qToLittleEndian(Datum, date);
    writer.WriteBlob(date, 8, QStringLiteral("Datum"));
    writer.WriteString(Adres, QStringLiteral("Adres"));
    writer.WriteString(HuisNr, QStringLiteral("HuisNr"));
    writer.WriteString(PostCode, QStringLiteral("PostCode"));
    writer.WriteString(Plaats, QStringLiteral("Plaats"));
    writer.WriteString(BlokNr, QStringLiteral("BlokNr"));
    writer.WriteString(Complexnaam, QStringLiteral("Complexnaam"));
    writer.WriteString(Wijknaam, QStringLiteral("Wijknaam"));
    writer.WriteStringList(Omschrijving, QStringLiteral("Omschrijving"));
    writer.WriteDouble(AgWiz, QStringLiteral("AgWiz"));
    writer.WriteInteger(Dakkapel, QStringLiteral("Dakkapel"));
    writer.WriteInteger(Nokrichting, QStringLiteral("Nokrichting"));
    writer.WriteInteger(TypeDak, QStringLiteral("TypeDak"));
    writer.WriteInteger(Helling, QStringLiteral("Helling"));
    writer.WriteInteger(Aanbouw, QStringLiteral("Aanbouw"));
    writer.WriteInteger(BgVloer, QStringLiteral("BgVloer"));
    writer.WriteInteger(OrieVoorgevel, QStringLiteral("OrieVoorgevel"));
    writer.WriteInteger(OrieAanb, QStringLiteral("OrieAanb"));
    writer.WriteInteger(TypeWoning, QStringLiteral("TypeWoning"));
    writer.WriteInteger(AantBouwlgn, QStringLiteral("AantBouwlgn"));
    writer.WriteDouble(BreedteAanb, QStringLiteral("BreedteAanb"));
    writer.WriteDouble(DiepteAanb, QStringLiteral("DiepteAanb"));
    writer.WriteDouble(DiepteWon, QStringLiteral("DiepteWon"));
    writer.WriteDouble(BreedteWon, QStringLiteral("BreedteWon"));
    writer.WriteDouble(Goothoogte, QStringLiteral("Goothoogte"));
    writer.WriteDouble(GoothoogteAchter, QStringLiteral("GoothoogteAchter"));
    // Three glazed lists and then three closed ones. As they share their tags, swapping two calls
    // here without doing so in ReadFromStream would put surfaces into the wrong list.
    WriteGlas(writer, GlasGevelGrdArray);
    WriteGlas(writer, GlasDakkapelGrdArray);
    WriteGlas(writer, GlasDakvlakGrdArray);
    WriteDicht(writer, DichtGevelGrdArray);
    WriteDicht(writer, DichtVloerGrdArray);
    WriteDicht(writer, DichtDakGrdArray);
    writer.WriteInteger(VentilatieSysteem, QStringLiteral("VentilatieSysteem"));
    writer.WriteInteger(Verwarming, QStringLiteral("Verwarming"));
    writer.WriteInteger(TapwaterSysteem, QStringLiteral("TapwaterSysteem"));
    writer.WriteInteger(Sanitair, QStringLiteral("Sanitair"));
    writer.WriteInteger(Regenwater, QStringLiteral("Regenwater"));
    writer.WriteDouble(RegenWatOppBitumen, QStringLiteral("RegenWatOppBitumen"));
    writer.WriteDouble(RegenWatOppDakpannen, QStringLiteral("RegenWatOppDakpannen"));
    writer.WriteDouble(RegenWatOppVegetatie, QStringLiteral("RegenWatOppVegetatie"));
    writer.WriteBoolean(GroeneStroom, QStringLiteral("GroeneStroom"));
    writer.WriteInteger(Provincie, QStringLiteral("Provincie"));
    writer.WriteInteger(Verstedelijking, QStringLiteral("Verstedelijking"));
    // These last three tags start with Voorbeeld, unlike the names of the fields; ReadFromStream
    // uses the same tags.
    writer.WriteString(VBGebouw_Descr, QStringLiteral("Voorbeeld_Description"));
    writer.WriteInteger(VBGebouw_ID, QStringLiteral("Voorbeeld_ID"));
    writer.WriteInteger(VBGebouw_Origin, QStringLiteral("Voorbeeld_Origin"));
    writer.EndSection();
}

// Fills the fields in place as it goes. When a list length is refused halfway, the exception
// leaves the fields before it with their new values and those after it with their old ones.
void TVeltaWizData::ReadFromStream(IReader &reader, const TCookie & /*magicCookie*/)
{
    StartExpectedSection(reader, QStringLiteral("TVeltaWizData"));
    reader.ReadString(ProjNaam, QStringLiteral("ProjNaam"));
    reader.ReadString(Opdrachtgever, QStringLiteral("Opdrachtgever"));
    reader.ReadString(EPAadviseur, QStringLiteral("EPAadviseur"));
    reader.ReadString(AdviseursNr, QStringLiteral("AdviseursNr"));
    unsigned char date[8];
    reader.ReadBlob(date, 8, QStringLiteral("Datum"));
    // Turns the stored low-byte-first order back into the machine's own, the reverse of the
    // conversion made when writing.
    Datum = qFromLittleEndian<double>(date);
    reader.ReadString(Adres, QStringLiteral("Adres"));
    reader.ReadString(HuisNr, QStringLiteral("HuisNr"));
    reader.ReadString(PostCode, QStringLiteral("PostCode"));
    reader.ReadString(Plaats, QStringLiteral("Plaats"));
    reader.ReadString(BlokNr, QStringLiteral("BlokNr"));
    reader.ReadString(Complexnaam, QStringLiteral("Complexnaam"));
    reader.ReadString(Wijknaam, QStringLiteral("Wijknaam"));
    // Emptied first, so that no line of an earlier reading can remain, whether the reader appends
    // or replaces.
    Omschrijving.clear();
    reader.ReadStringList(Omschrijving, QStringLiteral("Omschrijving"));
    reader.ReadDouble(AgWiz, QStringLiteral("AgWiz"));
    reader.ReadInteger(Dakkapel, QStringLiteral("Dakkapel"));
    reader.ReadInteger(Nokrichting, QStringLiteral("Nokrichting"));
    reader.ReadInteger(TypeDak, QStringLiteral("TypeDak"));
    reader.ReadInteger(Helling, QStringLiteral("Helling"));
    reader.ReadInteger(Aanbouw, QStringLiteral("Aanbouw"));
    reader.ReadInteger(BgVloer, QStringLiteral("BgVloer"));
    reader.ReadInteger(OrieVoorgevel, QStringLiteral("OrieVoorgevel"));
    reader.ReadInteger(OrieAanb, QStringLiteral("OrieAanb"));
    reader.ReadInteger(TypeWoning, QStringLiteral("TypeWoning"));
    reader.ReadInteger(AantBouwlgn, QStringLiteral("AantBouwlgn"));
    reader.ReadDouble(BreedteAanb, QStringLiteral("BreedteAanb"));
    reader.ReadDouble(DiepteAanb, QStringLiteral("DiepteAanb"));
    reader.ReadDouble(DiepteWon, QStringLiteral("DiepteWon"));
    reader.ReadDouble(BreedteWon, QStringLiteral("BreedteWon"));
    reader.ReadDouble(Goothoogte, QStringLiteral("Goothoogte"));
    reader.ReadDouble(GoothoogteAchter, QStringLiteral("GoothoogteAchter"));
    ReadGlas(reader, GlasGevelGrdArray);
    ReadGlas(reader, GlasDakkapelGrdArray);
    ReadGlas(reader, GlasDakvlakGrdArray);
    ReadDicht(reader, DichtGevelGrdArray);
    ReadDicht(reader, DichtVloerGrdArray);
    ReadDicht(reader, DichtDakGrdArray);
    reader.ReadInteger(VentilatieSysteem, QStringLiteral("VentilatieSysteem"));
    reader.ReadInteger(Verwarming, QStringLiteral("Verwarming"));
    reader.ReadInteger(TapwaterSysteem, QStringLiteral("TapwaterSysteem"));
    reader.ReadInteger(Sanitair, QStringLiteral("Sanitair"));
    reader.ReadInteger(Regenwater, QStringLiteral("Regenwater"));
    reader.ReadDouble(RegenWatOppBitumen, QStringLiteral("RegenWatOppBitumen"));
    reader.ReadDouble(RegenWatOppDakpannen, QStringLiteral("RegenWatOppDakpannen"));
    reader.ReadDouble(RegenWatOppVegetatie, QStringLiteral("RegenWatOppVegetatie"));
    reader.ReadBoolean(GroeneStroom, QStringLiteral("GroeneStroom"));
    reader.ReadInteger(Provincie, QStringLiteral("Provincie"));
    reader.ReadInteger(Verstedelijking, QStringLiteral("Verstedelijking"));
    reader.ReadString(VBGebouw_Descr, QStringLiteral("Voorbeeld_Description"));
    reader.ReadInteger(VBGebouw_ID, QStringLiteral("Voorbeeld_ID"));
    // The reader delivers 32 bits while the field is one byte, so the value passes through a
    // local. The cast keeps the lowest eight bits: 2 stays 2, and 258 would become 2 as well.
    int32_t origin = 0;
    reader.ReadInteger(origin, QStringLiteral("Voorbeeld_Origin"));
    VBGebouw_Origin = static_cast<uint8_t>(origin);
    reader.EndSection();
}
