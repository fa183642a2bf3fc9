// VdBlokken.cpp
#include "model/VdBlokken.h"

#include "core/VdException.h"
#include "core/VdNumbers.h"
#include "core/VdReadWrite.h"
#include "core/VdTolerance.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

// Margin for the sector tests in SetOppervlaktes: an angle has to clear a bound such as 22.5 by
// more than this to count as past it.
constexpr double kEps = 1e-10;

QString NieuwGebouwdeel()
{
    return QStringLiteral("<Nieuw gebouwdeel>");
}

// Area text of the facade report: two decimals and the user's decimal separator.
QString AreaText(double value)
{
    return QStringLiteral("%1 m²").arg(FormatFixed(value, 2));
}

} // namespace

// A new block starts from the same defaults as a cleared one: one storey, 20 percent glass, the
// placeholder name and zero areas.
TBlok::TBlok()
{
    Clear();
}

// Resets only the fields set here and the areas. Dimensions, orientation, building type, ID and
// the Voorbeeld fields keep their values, so a cleared block still yields areas at the next
// CalculateOppervlaktes.
void TBlok::Clear()
{
    AantalBouwLagen = 1;
    PercentageGlas = 20;
    Omschrijving = NieuwGebouwdeel();
    // With the flag down, CalculateOppervlaktes may derive this block's areas again.
    OppGewijzigd = false;
    ClearOpp();
}

// Zeroes the areas but leaves OppGewijzigd alone, so it can run in the middle of a recalculation
// without changing who owns the figures.
void TBlok::ClearOpp()
{
    M2_BVO = M2_Dak = M2_N = M2_NO = M2_NW = M2_O = M2_Vloer = M2_W = M2_Z = M2_ZO = M2_ZW = 0;
}

// Copies by writing the source and reading it back, so exactly the fields in WriteToStream and
// ReadFromStream are carried over, ID included. A new field has to be added to both or copies will
// lose it.
void TBlok::Assign(const TBlok &aBlok)
{
    if (&aBlok == this)
        return;
    CopyThroughBinStream(aBlok, *this);
}

// Field order and names must stay equal to those in ReadFromStream. Dimensions and areas are
// written unconditionally, which is the layout the reader expects for versions above 399.
void TBlok::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TBlok"), QString());
    writer.WriteString(Omschrijving, QStringLiteral("Omschrijving"));
    writer.WriteInteger(AantalBouwLagen, QStringLiteral("AantalBouwlagen"));
    writer.WriteInteger(PercentageGlas, QStringLiteral("PercentageGlas"));
    writer.WriteInteger(static_cast<int32_t>(GebouwType), QStringLiteral("GebouwType"));
    writer.WriteInteger(ID, QStringLiteral("ID"));
    writer.WriteString(Voorbeeld_Description, QStringLiteral("Voorbeeld_Description"));
    writer.WriteInteger(Voorbeeld_ID, QStringLiteral("Voorbeeld_ID"));
    writer.WriteInteger(static_cast<int32_t>(Voorbeeld_Origin), QStringLiteral("Voorbeeld_Origin"));
    writer.WriteDouble(Breedte, QStringLiteral("Breedte"));
    writer.WriteDouble(Lengte, QStringLiteral("Lengte"));
    writer.WriteDouble(Hoogte, QStringLiteral("Hoogte"));
    writer.WriteInteger(OrientatieHoek, QStringLiteral("OrientatieHoek"));
    writer.WriteDouble(M2_BVO, QStringLiteral("M2_BVO"));
    writer.WriteDouble(M2_Dak, QStringLiteral("M2_Dak"));
    writer.WriteDouble(M2_N, QStringLiteral("M2_N"));
    writer.WriteDouble(M2_NO, QStringLiteral("M2_NO"));
    writer.WriteDouble(M2_NW, QStringLiteral("M2_NW"));
    writer.WriteDouble(M2_O, QStringLiteral("M2_O"));
    writer.WriteDouble(M2_Vloer, QStringLiteral("M2_Vloer"));
    writer.WriteDouble(M2_W, QStringLiteral("M2_W"));
    writer.WriteDouble(M2_Z, QStringLiteral("M2_Z"));
    writer.WriteDouble(M2_ZO, QStringLiteral("M2_ZO"));
    writer.WriteDouble(M2_ZW, QStringLiteral("M2_ZW"));
    // Stored so that areas entered by hand survive a reload: CalculateOppervlaktes leaves a block
    // with this flag alone.
    writer.WriteBoolean(OppGewijzigd, QStringLiteral("OppGewijzigd"));
    writer.EndSection();
}

// Reads a block in the layout of the version in the cookie. Above 399 it holds dimensions and
// areas, from 200 to 399 a TGeoInfo section and areas, and below 200 the TGeoInfo section without
// areas. Fields that a version lacks keep the value they had before the call.
void TBlok::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    const int version = GetCookieVersion(magicCookie);
    StartExpectedSection(reader, QStringLiteral("TBlok"));
    int32_t value = 0;
    reader.ReadString(Omschrijving, QStringLiteral("Omschrijving"));
    reader.ReadInteger(value, QStringLiteral("AantalBouwlagen"));
    AantalBouwLagen = value;
    reader.ReadInteger(value, QStringLiteral("PercentageGlas"));
    PercentageGlas = value;
    reader.ReadInteger(value, QStringLiteral("GebouwType"));
    if (value < static_cast<int>(TGebouwType::WN) || value > static_cast<int>(TGebouwType::None))
        throw ERangeError(QStringLiteral("Ongeldig gebouwtype %1 in gebouwdeel").arg(value));
    // The cast comes after the range check, so GebouwType never receives a number outside WN to
    // None from a stream.
    GebouwType = static_cast<TGebouwType>(value);
    reader.ReadInteger(value, QStringLiteral("ID"));
    ID = value;
    reader.ReadString(Voorbeeld_Description, QStringLiteral("Voorbeeld_Description"));
    reader.ReadInteger(value, QStringLiteral("Voorbeeld_ID"));
    Voorbeeld_ID = value;
    reader.ReadInteger(value, QStringLiteral("Voorbeeld_Origin"));
    Voorbeeld_Origin = static_cast<TProductOrigin>(value);
    if (version > 399) {
        reader.ReadDouble(Breedte, QStringLiteral("Breedte"));
        reader.ReadDouble(Lengte, QStringLiteral("Lengte"));
        reader.ReadDouble(Hoogte, QStringLiteral("Hoogte"));
        reader.ReadInteger(value, QStringLiteral("OrientatieHoek"));
        OrientatieHoek = value;
    } else {
        // Older blocks carry a point list where the dimensions now stand. It is read in full and
        // thrown away, because the reader must be past that section before the next field can be
        // read.
        TGeoInfo dropped;
        dropped.ReadFromStream(reader);
    }
    if (version > 199) {
        reader.ReadDouble(M2_BVO, QStringLiteral("M2_BVO"));
        reader.ReadDouble(M2_Dak, QStringLiteral("M2_Dak"));
        reader.ReadDouble(M2_N, QStringLiteral("M2_N"));
        reader.ReadDouble(M2_NO, QStringLiteral("M2_NO"));
        reader.ReadDouble(M2_NW, QStringLiteral("M2_NW"));
        reader.ReadDouble(M2_O, QStringLiteral("M2_O"));
        reader.ReadDouble(M2_Vloer, QStringLiteral("M2_Vloer"));
        reader.ReadDouble(M2_W, QStringLiteral("M2_W"));
        reader.ReadDouble(M2_Z, QStringLiteral("M2_Z"));
        reader.ReadDouble(M2_ZO, QStringLiteral("M2_ZO"));
        reader.ReadDouble(M2_ZW, QStringLiteral("M2_ZW"));
        reader.ReadBoolean(OppGewijzigd, QStringLiteral("OppGewijzigd"));
    }
    reader.EndSection();
}

// ---- TBlokkenLijst -----------------------------------------------------------------------------------

TBlok *TBlokkenLijst::GetBlok(int index) const
{
    if (index < 0 || index >= Count())
        throw ERangeError(QStringLiteral("Gebouwdeel %1 bestaat niet").arg(index));
    // The list keeps ownership. The pointer stays good while blocks are added, but not after the
    // list is cleared, read or assigned to.
    return FBlokken[static_cast<std::size_t>(index)].get();
}

// Each block is allocated on its own and the list holds only pointers to them, so growing the list
// does not move blocks handed out earlier.
TBlok *TBlokkenLijst::Add()
{
    FBlokken.push_back(std::make_unique<TBlok>());
    return FBlokken.back().get();
}

// Destroys the blocks only; list-wide values such as Koeling, FPerimeter and FBouwLagen stay as
// they are.
void TBlokkenLijst::ClearBlokkenLijst()
{
    FBlokken.clear();
}

// A nonzero FBouwLagen wins over the blocks. At 0 the tallest block counts: blocks of 3 and 5
// storeys give 5, not 8, and an empty list gives 0.
int TBlokkenLijst::GetAantalBouwlagen() const
{
    if (FBouwLagen != 0)
        return FBouwLagen;
    int most = 0;
    for (const auto &blok : FBlokken)
        most = std::max(most, blok->AantalBouwLagen);
    return most;
}

// FPerimeter takes precedence unless it is 0. The fallback is only as recent as the last
// CalculateOppervlaktes call, so run that first after changing dimensions.
double TBlokkenLijst::GetPerimeter() const
{
    return FPerimeter != 0 ? FPerimeter : FPerimeterCalculated;
}

// Derives perimeter and areas from the block dimensions. A block 10 wide, 20 long and 3 high adds
// 60 to the perimeter and gives faces of 200, 200, 60, 30, 60 and 30. Perimeters are simply
// summed, with no deduction where blocks touch.
void TBlokkenLijst::CalculateOppervlaktes()
{
    // Starts from zero so that repeated calls do not add up.
    FPerimeterCalculated = 0;
    for (const auto &blok : FBlokken) {
        // The order is a contract with SetOppervlaktes: floor, roof, then the four facades going
        // round, alternating length and width.
        std::array<double, 6> faces{blok->Breedte * blok->Lengte, blok->Breedte * blok->Lengte,
                                    blok->Hoogte * blok->Lengte,  blok->Hoogte * blok->Breedte,
                                    blok->Hoogte * blok->Lengte,  blok->Hoogte * blok->Breedte};
        // Stands outside the test below, so blocks with hand-entered areas count towards the
        // perimeter too.
        FPerimeterCalculated += 2 * blok->Breedte + 2 * blok->Lengte;
        if (!blok->OppGewijzigd) {
            // SetOppervlaktes writes only the facades of the current orientation. Without this
            // reset, a block turned from 90 to 45 degrees would keep its old N, O, Z and W areas
            // beside the new ones.
            blok->ClearOpp();
            // The negated comparison also catches NaN, which a plain "less than zero" test would
            // let through. A width of -5 with a length of 20 gives -100, which becomes 0.
            for (double &face : faces)
                if (!(face >= 0))
                    face = 0;
            SetOppervlaktes(*blok, faces);
        }
    }
}

// Expects the six faces in the order CalculateOppervlaktes builds them, and areas already cleared.
// Gross floor area is the floor times the storeys: 200 with 3 storeys gives 600.
void TBlokkenLijst::SetOppervlaktes(TBlok &aBlok, const std::array<double, 6> &opp)
{
    aBlok.M2_BVO = opp[0] * aBlok.AantalBouwLagen;
    aBlok.M2_Vloer = opp[0];
    aBlok.M2_Dak = opp[1];
    const double h = aBlok.OrientatieHoek;
    // Bounds are strict: an orientation exactly on a bound falls in no sector and gets no facades.
    const auto between = [h](double low, double high) {
        return GreaterWithin(h, low, kEps) && GreaterWithin(high, h, kEps);
    };
    // Slots 0 to 3 point at the fields that receive opp[2] to opp[5]. Slots 0 and 2 are opposite
    // facades of height times length, slots 1 and 3 opposite facades of height times width; each
    // branch must keep those pairs.
    double *faces[4] = {nullptr, nullptr, nullptr, nullptr};
    // Sector around 45 degrees. For the 10 by 20 by 3 block, ZW and NO get 60 each, ZO and NW 30
    // each.
    if (between(22.5, 67.5)) {
        faces[0] = &aBlok.M2_ZW, faces[1] = &aBlok.M2_ZO, faces[2] = &aBlok.M2_NO, faces[3] = &aBlok.M2_NW;
    } else if (between(67.5, 112.5)) {
        // Sector around 90 degrees: the long facades now face Z and N, the short ones O and W.
        faces[0] = &aBlok.M2_Z, faces[1] = &aBlok.M2_O, faces[2] = &aBlok.M2_N, faces[3] = &aBlok.M2_W;
    } else if (GreaterWithin(h, 157.5, kEps)) {
        faces[0] = &aBlok.M2_W, faces[1] = &aBlok.M2_N, faces[2] = &aBlok.M2_O, faces[3] = &aBlok.M2_Z;
    } else if (between(-157.5, -112.5)) {
        faces[0] = &aBlok.M2_NW, faces[1] = &aBlok.M2_NO, faces[2] = &aBlok.M2_ZO, faces[3] = &aBlok.M2_ZW;
    }
    // The offset of 2 skips floor and roof. Slots still null are passed over, so their fields keep
    // the 0 from ClearOpp.
    for (int i = 0; i < 4; ++i)
        if (faces[i])
            *faces[i] = opp[static_cast<std::size_t>(i + 2)];
}

// Recalculates first, so asking for the report also updates the perimeter and the areas of blocks
// without hand-entered figures.
QStringList TBlokkenLijst::GetGevelStrings()
{
    CalculateOppervlaktes();
    QStringList lines;
    for (const auto &blok : FBlokken) {
        lines << blok->Omschrijving << QStringLiteral("--------------------")
              << QStringLiteral("BVO  : ") + AreaText(blok->M2_BVO)
              << QStringLiteral("Vloer: ") + AreaText(blok->M2_Vloer)
              << QStringLiteral("Dak  : ") + AreaText(blok->M2_Dak);
        const std::pair<const char *, double> facades[] = {
            {"NoordWest : ", blok->M2_NW}, {"Noord: ", blok->M2_N},      {"NoordOost: ", blok->M2_NO},
            {"Oost : ", blok->M2_O},       {"ZuidOost : ", blok->M2_ZO}, {"Zuid : ", blok->M2_Z},
            {"ZuidWest : ", blok->M2_ZW},  {"West : ", blok->M2_W}};
        // Facades without area are left out, while BVO, floor and roof are listed even when 0.
        for (const auto &[label, area] : facades)
            if (area > 0)
                lines << QString::fromLatin1(label) + AreaText(area);
    }
    return lines;
}

QByteArray TBlokkenLijst::ToBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = TWriterFactory::CreateFromBinStream(buffer);
    writer->WriteFileHeader(QStringLiteral("TBlokkenLijst"));
    WriteToStream(*writer);
    // Ends the writer while its buffer still exists, so anything it writes on destruction is in
    // the bytes before they are returned.
    writer.reset();
    return bytes;
}

void TBlokkenLijst::FromBytes(const QByteArray &bytes)
{
    // QBuffer wants a pointer to a modifiable array, which the const parameter cannot give. The
    // copy shares its data, so it costs little.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    QString header;
    reader->ReadFileHeader(header); // its text is not checked
    // The cookie is fixed, so the bytes must hold the layout that WriteToStream produces, as those
    // from ToBytes do.
    ReadFromStream(*reader, kCookieVDFL400);
}

void TBlokkenLijst::CopyToClipBoard() const
{
    auto *mime = new QMimeData;
    mime->setData(kBlokClipboardFormat, ToBytes());
    // The clipboard takes ownership of the mime object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

// Replaces the whole list, including list-wide values such as Koeling, rather than appending to
// it. Without the block format on the clipboard the list stays unchanged.
void TBlokkenLijst::PasteFromClipBoard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *mime = clipboard->mimeData();
    if (!mime || !mime->hasFormat(kBlokClipboardFormat))
        return;
    FromBytes(mime->data(kBlokClipboardFormat));
    // The prefix is added at each paste, so copying and pasting a pasted block gives "Kopie van
    // Kopie van ...".
    for (const auto &blok : FBlokken)
        blok->Omschrijving.prepend(QStringLiteral("Kopie van "));
    // One copy serves one paste. The mime data belongs to the clipboard and may not be used after
    // this.
    clipboard->clear();
}

// Travels over the system clipboard, so whatever was there is replaced and then emptied. Unlike a
// paste, descriptions get no prefix.
void TBlokkenLijst::Assign(const TBlokkenLijst &aList)
{
    // Needed because clearing the target would otherwise empty the source as well.
    if (&aList == this)
        return;
    ClearBlokkenLijst();
    aList.CopyToClipBoard();
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    // Where the clipboard cannot carry the format, the copy goes straight through the stream.
    FromBytes(mime && mime->hasFormat(kBlokClipboardFormat) ? mime->data(kBlokClipboardFormat)
                                                            : aList.ToBytes());
    QGuiApplication::clipboard()->clear();
}

void TBlokkenLijst::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TBlokkenLijst"), QString());
    writer.WriteInteger(Koeling, QStringLiteral("Koeling"));
    // Writes the effective perimeter, entered or calculated. On reading it lands in FPerimeter,
    // where a nonzero value takes precedence over later calculations.
    writer.WriteDouble(GetPerimeter(), QStringLiteral("Perimeter"));
    writer.WriteDouble(PVSysteemOpp, QStringLiteral("PVSysteemOpp"));
    writer.WriteInteger(Regenwater, QStringLiteral("Regenwater"));
    writer.WriteDouble(RegenWatOppBitumen, QStringLiteral("RegenWatOppBitumen"));
    writer.WriteDouble(RegenWatOppDakpannen, QStringLiteral("RegenWatOppDakpannen"));
    writer.WriteDouble(RegenWatOppVegetatie, QStringLiteral("RegenWatOppVegetatie"));
    writer.WriteInteger(Sanitair, QStringLiteral("Sanitair"));
    writer.WriteInteger(VentilatieSysteem, QStringLiteral("VentilatieSysteem"));
    writer.WriteInteger(VerlichtingApparatuur, QStringLiteral("VerlichtingApparatuur"));
    writer.WriteInteger(Verwarming, QStringLiteral("Verwarming"));
    // Works like the perimeter: a storey count derived from the blocks comes back as FBouwLagen
    // and then outranks them unless it is 0.
    writer.WriteInteger(GetAantalBouwlagen(), QStringLiteral("AantalBouwlagen"));
    writer.WriteBoolean(GroeneStroom, QStringLiteral("GroeneStroom"));
    // Must precede the blocks, since the reader uses it to know how many follow.
    writer.WriteInteger(Count(), QStringLiteral("Count"));
    for (const auto &blok : FBlokken)
        blok->WriteToStream(writer);
    writer.EndSection();
}

// Replaces the blocks and list-wide values. The list's own fields have one layout for all
// versions; the cookie matters only to the blocks. The old blocks go first, so a read that fails
// halfway leaves the list with just the blocks completed so far.
void TBlokkenLijst::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    ClearBlokkenLijst();
    StartExpectedSection(reader, QStringLiteral("TBlokkenLijst"));
    int32_t value = 0;
    reader.ReadInteger(value, QStringLiteral("Koeling"));
    Koeling = value;
    reader.ReadDouble(FPerimeter, QStringLiteral("Perimeter"));
    reader.ReadDouble(PVSysteemOpp, QStringLiteral("PVSysteemOpp"));
    reader.ReadInteger(value, QStringLiteral("Regenwater"));
    Regenwater = value;
    reader.ReadDouble(RegenWatOppBitumen, QStringLiteral("RegenWatOppBitumen"));
    reader.ReadDouble(RegenWatOppDakpannen, QStringLiteral("RegenWatOppDakpannen"));
    reader.ReadDouble(RegenWatOppVegetatie, QStringLiteral("RegenWatOppVegetatie"));
    reader.ReadInteger(value, QStringLiteral("Sanitair"));
    Sanitair = value;
    reader.ReadInteger(value, QStringLiteral("VentilatieSysteem"));
    VentilatieSysteem = value;
    reader.ReadInteger(value, QStringLiteral("VerlichtingApparatuur"));
    VerlichtingApparatuur = value;
    reader.ReadInteger(value, QStringLiteral("Verwarming"));
    Verwarming = value;
    reader.ReadInteger(value, QStringLiteral("AantalBouwlagen"));
    FBouwLagen = value;
    reader.ReadBoolean(GroeneStroom, QStringLiteral("GroeneStroom"));
    int32_t count = 0;
    reader.ReadInteger(count, QStringLiteral("Count"));
    if (count < 0)
        throw ERangeError(QStringLiteral("Ongeldig aantal gebouwdelen: %1").arg(count));
    for (int i = 0; i < count; ++i) {
        // Joins the list only once fully read; if reading throws, the partial block is destroyed.
        auto blok = std::make_unique<TBlok>();
        blok->ReadFromStream(reader, magicCookie);
        FBlokken.push_back(std::move(blok));
    }
    reader.EndSection();
}

// ---- TGeoInfo ----------------------------------------------------------------------------------------

void TGeoInfo::ReadFromStream(IReader &reader)
{
    // Consumes one complete section, from ID through the points, so that the caller can go on with
    // the field behind it.
    StartExpectedSection(reader, QStringLiteral("TGeoInfo"));
    int32_t value = 0;
    reader.ReadInteger(value, QStringLiteral("ID"));
    FID = value;
    int32_t count = 0;
    reader.ReadInteger(count, QStringLiteral("Count"));
    if (count < 0)
        throw ERangeError(QStringLiteral("Ongeldig aantal punten: %1").arg(count));
    // Drops points from an earlier read, so the array holds exactly the count from this section.
    FGeoLPointArray.clear();
    for (int i = 0; i < count; ++i) {
        TGeoLPoint point;
        // The reader fills an int32_t, so each coordinate passes through this variable before it
        // is stored in the point.
        int32_t v = 0;
        reader.ReadInteger(v, QStringLiteral("x1"));
        point.x = v;
        reader.ReadInteger(v, QStringLiteral("y1"));
        point.y = v;
        reader.ReadInteger(v, QStringLiteral("m"));
        point.m = v;
        reader.ReadInteger(v, QStringLiteral("h"));
        point.h = v;
        FGeoLPointArray.push_back(point);
    }
    reader.EndSection();
}
