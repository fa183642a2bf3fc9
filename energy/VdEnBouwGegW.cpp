// VdEnBouwGegW.cpp
#include "energy/VdEnBouwGegW.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdMatModule.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnEngine.h"
#include "energy/VdEnModule.h"
#include "energy/VdFEnBouwGegWN.h"
#include "energy/VdFEnBouwGegWO.h"
#include "engines/dwelling/Epw_Data.h"

#include <algorithm>

namespace {

// The stream order of the orientations, and their key suffixes.
const std::array<std::pair<TWindOrientatie, const char *>, kWindOrientatieCount> kStreamOrder = {{
    {woZW, "ZW"},
    {woZ, "Z"},
    {woZO, "ZO"},
    {woNO, "NO"},
    {woNW, "NW"},
    {woW, "W"},
    {woO, "O"},
    {woN, "N"},
}};

// Looks up the value of the facade that a boundary code stands for: -1 is south and each further
// code turns an eighth clockwise, up to -8 for south-east. Any other code gives the caller's
// fallback. With values[woN] at 2, code -5 gives 2, while code -9 gives otherwise.
int ForBegrenzing(const std::array<int, kWindOrientatieCount> &values, int code, int otherwise)
{
    switch (code) {
    case -1:
        return values[woZ];
    case -2:
        return values[woZW];
    case -3:
        return values[woW];
    case -4:
        return values[woNW];
    case -5:
        return values[woN];
    case -6:
        return values[woNO];
    case -7:
        return values[woO];
    case -8:
        return values[woZO];
    default:
        return otherwise;
    }
}

} // namespace

// ---- TEnBouwGegWN -----------------------------------------------------------------------------------------

TEnBouwGegWN::TEnBouwGegWN(TDataNode *parent) : TEnBouwGeg(parent)
{
    SetHelpContext(1205);
    // The three northern orientations start at 1. These starting values also remain after reading
    // a file older than version 200, which brings no sun shading numbers.
    FZonwerW[woN] = 1;
    FZonwerW[woNO] = 1;
    FZonwerW[woNW] = 1;
}

// Code 0 is tested separately because the lookup would give it the fallback 1. The 0 matters in
// FillProject, where it leads to overhangs of 90 instead of 20. Other codes outside -1 to -8 do
// get 1.
int TEnBouwGegWN::SchaduwVoorBegrenzing(int code) const
{
    return code == 0 ? 0 : ForBegrenzing(FSchaduwW, code, 1);
}

// Unlike the shadow lookup, code 0 has no exception here: it gets 1, as does every code that names
// no facade.
int TEnBouwGegWN::ZonweringVoorBegrenzing(int code) const
{
    return ForBegrenzing(FZonwerW, code, 1);
}

// Goes through all zones and their constructions, derives the values once per construction from
// its boundary code, and gives them to each of its transparent parts. Earlier values in those
// fields are overwritten. If the engine object yields no dwelling project, nothing is changed.
void TEnBouwGegWN::FillProject(TEpEngineObject *anEpProject)
{
    TEpwProjectData *root = EpwRoot(anEpProject);
    if (!root)
        return;
    constexpr double kBelemmering = 20.0;
    const TEpwZonesData &zones = *root->GetGegevensZones();
    for (int z = 0; z < zones.Count(); ++z) {
        const TEpwScheidingsconstructiesData &constructies = *zones.GetItems(z)->GetScheidingsconstructies();
        for (int c = 0; c < constructies.Count(); ++c) {
            TEpwScheidingsconstructieData &constructie = *constructies.GetItems(c);
            const int32_t code = constructie.GetBegrenzing();
            // Kept as a plain number next to the converted one, since it also decides the
            // overhang. A west wall (-3) with shadow 0 gives its windows four overhangs of 90;
            // with shadow 2 they are 20.
            const int schaduw = SchaduwVoorBegrenzing(code);
            const auto zonwering = EngineWaarde<uint8_t>(ZonweringVoorBegrenzing(code));
            const auto beschaduwing = EngineWaarde<uint8_t>(schaduw);
            // Windows of an orientation without shading take overhang angles of 90°.
            const double overstek = schaduw == 0 ? 90.0 : 20.0;
            const TEpwTranspDelen &delen = *constructie.GetTranspDelen();
            for (int d = 0; d < delen.Count(); ++d) {
                TEpwTransparantDeel &deel = *delen.GetItems(d);
                // All windows in one construction share its orientation, so they receive identical
                // values, with the same obstruction on all four sides.
                deel.SetZonwering(zonwering);
                deel.SetBeschaduwing(beschaduwing);
                deel.SetBelemmering1(kBelemmering);
                deel.SetBelemmering2(kBelemmering);
                deel.SetBelemmering3(kBelemmering);
                deel.SetBelemmering4(kBelemmering);
                deel.SetOverstek1(overstek);
                deel.SetOverstek2(overstek);
                deel.SetOverstek3(overstek);
                deel.SetOverstek4(overstek);
            }
            // The edge of the ground floor runs along the perimeter.
            const TEpwKoudebruggenLS &bruggen = *constructie.GetKoudebruggenLS();
            // A construction without thermal bridges is skipped, as there is no first item to
            // fetch.
            if (bruggen.Count() > 0)
                bruggen.GetItems(0)->SetLengte(GetPeriMeter());
        }
    }
}

void TEnBouwGegWN::WriteToStream(IWriter &writer) const
{
    // The section is named TEnBouwGegW, not after this class; TEnBouwGegWO uses the same name.
    // Both readers expect it, so a renamed class must keep writing it.
    writer.StartSection(QStringLiteral("TEnBouwGegW"), QString());
    TDataNode::WriteToStream(writer);
    WriteStoredReal(writer, GetPeriMeter(), kStoredPeriMeter);
    for (const auto &[o, suffix] : kStreamOrder)
        writer.WriteInteger(FSchaduwW[o], QStringLiteral("SchaduwW_") + QLatin1String(suffix));
    // A second pass over the orientations: all shadow numbers stand before all sun shading
    // numbers, and reading relies on that grouping.
    for (const auto &[o, suffix] : kStreamOrder)
        writer.WriteInteger(FZonwerW[o], QStringLiteral("ZonwerW_") + QLatin1String(suffix));
    writer.EndSection();
}

// Follows the order of WriteToStream, with two steps that depend on the file's version. A file of
// version 119 has two extra numbers and no sun shading, one of 150 has neither, and one of 200 has
// the sun shading only.
void TEnBouwGegWN::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnBouwGegW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    const int version = GetCookieVersion(magicCookie);
    double periMeter = 0.0;
    ReadStoredReal(reader, periMeter, kStoredPeriMeter, *this);
    SetPeriMeter(periMeter);
    for (const auto &[o, suffix] : kStreamOrder)
        reader.ReadInteger(FSchaduwW[o], QStringLiteral("SchaduwW_") + QLatin1String(suffix));
    if (version < 120) {
        // These two belong to existing dwellings. They are read to get past them in the stream and
        // their values are not kept.
        int32_t dropped = 0;
        reader.ReadInteger(dropped, QStringLiteral("Kierdichting"));
        reader.ReadInteger(dropped, QStringLiteral("WoningTypeKD"));
    }
    // Before version 200 the keys are not asked for, so FZonwerW keeps what it had: on a fresh
    // object, the constructor's values.
    if (version >= 200)
        for (const auto &[o, suffix] : kStreamOrder)
            reader.ReadInteger(FZonwerW[o], QStringLiteral("ZonwerW_") + QLatin1String(suffix));
    reader.EndSection();
}

// ---- TBesparing -------------------------------------------------------------------------------------------

void TBesparing::Write(IWriter &writer) const
{
    // A measure writes a section of its own, which ends up nested in the section of the building
    // data that calls it.
    writer.StartSection(QStringLiteral("TBesparing"), QString());
    writer.WriteInteger(FBesparingsType, QStringLiteral("BesparingsType"));
    writer.WriteInteger(FBsOrientatie, QStringLiteral("BsOrientatie"));
    writer.WriteBoolean(FVoorverwVentLucht, QStringLiteral("VoorverwVentLucht"));
    writer.WriteInteger(FAantalBouwlagen, QStringLiteral("AantalBouwlagen"));
    writer.WriteInteger(FBespBreedte, QStringLiteral("BespBreedte"));
    writer.WriteInteger(FGlasInGevel, QStringLiteral("GlasInGevel"));
    writer.EndSection();
}

void TBesparing::Read(IReader &reader)
{
    StartExpectedSection(reader, QStringLiteral("TBesparing"));
    // The type goes through a plain integer so that the number can be compared with the first and
    // last measure before it is cast to the enum. The comparison relies on btGeen being the lowest
    // and btBalkonAfdichting the highest; a measure added after the latter would read as none
    // until the test is widened.
    int32_t type = 0;
    reader.ReadInteger(type, QStringLiteral("BesparingsType"));
    // A number that names no measure (a damaged file) reads as none.
    FBesparingsType = type >= btGeen && type <= btBalkonAfdichting ? static_cast<TBsType>(type) : btGeen;
    reader.ReadInteger(FBsOrientatie, QStringLiteral("BsOrientatie"));
    reader.ReadBoolean(FVoorverwVentLucht, QStringLiteral("VoorverwVentLucht"));
    reader.ReadInteger(FAantalBouwlagen, QStringLiteral("AantalBouwlagen"));
    reader.ReadInteger(FBespBreedte, QStringLiteral("BespBreedte"));
    reader.ReadInteger(FGlasInGevel, QStringLiteral("GlasInGevel"));
    reader.EndSection();
}

// ---- TEnBouwGegWO -----------------------------------------------------------------------------------------

TEnBouwGegWO::TEnBouwGegWO(TDataNode *parent) : TEnBouwGeg(parent) {}

void TEnBouwGegWO::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnBouwGegW"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteInteger(FKierdichting, QStringLiteral("Kierdichting"));
    writer.WriteInteger(FWoningTypeKD, QStringLiteral("WoningTypeKD"));
    writer.WriteInteger(FDakTypeKD, QStringLiteral("DakTypeKD"));
    // Both measures write a section with the same name, so only their order tells the first from
    // the second. Reading must keep it.
    FBesparing1->Write(writer);
    FBesparing2->Write(writer);
    writer.EndSection();
}

// Reads three generations of the section. Below version 120 there are new-dwelling values in front
// and the dwelling type uses an older numbering; from 117 on the roof type and the two measures
// follow. Versions 117 to 119 therefore pass through both branches.
void TEnBouwGegWO::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnBouwGegW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    const int version = GetCookieVersion(magicCookie);
    if (version < 120) {
        // Older files kept the new-dwelling values here too.
        double periMeter = 0.0;
        // The perimeter and the eight shadow numbers come before the fields that are kept, so they
        // are read in their stored order and dropped.
        reader.ReadDouble(periMeter, QStringLiteral("PeriMeter"));
        int32_t dropped = 0;
        for (const auto &[o, suffix] : kStreamOrder)
            reader.ReadInteger(dropped, QStringLiteral("SchaduwW_") + QLatin1String(suffix));
    }
    reader.ReadInteger(FKierdichting, QStringLiteral("Kierdichting"));
    reader.ReadInteger(FWoningTypeKD, QStringLiteral("WoningTypeKD"));
    // The older dwelling types 0 and 1 both become type 4 and differ by roof type: 0 gives roof 2
    // and 1 gives roof 1. Other types stay as read. This must run before the roof type is read
    // below, so that a roof type stored in the file has the last word.
    if (version < 120) {
        if (FWoningTypeKD == 0) {
            FWoningTypeKD = 4;
            FDakTypeKD = 2;
        } else if (FWoningTypeKD == 1) {
            FWoningTypeKD = 4;
            FDakTypeKD = 1;
        }
    }
    // Below version 117 the roof type stays as converted above, or at its earlier value if nothing
    // was converted, and both measures keep the values they had.
    if (version >= 117) {
        reader.ReadInteger(FDakTypeKD, QStringLiteral("DakTypeKD"));
        FBesparing1->Read(reader);
        FBesparing2->Read(reader);
    }
    reader.EndSection();
}

TEnBouwGegWN_UI::TEnBouwGegWN_UI(TDataNode *parent) : TEnBouwGegWN(parent)
{
    SetCanChangeDescription(false);
    Form = frm_BouwkGegWN.data();
}

void TEnBouwGegWN_UI::FillForm()
{
    // Without its form the method ends before the inherited fill as well.
    auto *form = qobject_cast<Tfrm_BouwkGegWN *>(Form.data());
    if (!form)
        return;
    // The inherited fill runs before the values are set, the reverse of the utility variant's
    // order.
    TEnBouwGegWN::FillForm();
    form->SetPeriMeter(GetPeriMeter());
    for (int o = 0; o < kWindOrientatieCount; ++o) {
        const auto orientatie = static_cast<TWindOrientatie>(o);
        form->SetSchaduwW(orientatie, GetSchaduwW(orientatie));
        form->SetZonwerW(orientatie, GetZonwerW(orientatie));
    }
}

bool TEnBouwGegWN_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_BouwkGegWN *>(Form.data());
    if (!form)
        return true;
    // Nothing is stored until the whole form is accepted, so the perimeter and the orientations
    // change together or not at all.
    if (!form->Validate())
        return false;
    SetPeriMeter(form->GetPeriMeter());
    for (int o = 0; o < kWindOrientatieCount; ++o) {
        const auto orientatie = static_cast<TWindOrientatie>(o);
        SetSchaduwW(orientatie, form->GetSchaduwW(orientatie, GetSchaduwW(orientatie)));
        SetZonwerW(orientatie, form->GetZonwerW(orientatie, GetZonwerW(orientatie)));
    }
    return true;
}

TEnBouwGegWO_UI::TEnBouwGegWO_UI(TDataNode *parent) : TEnBouwGegWO(parent)
{
    SetCanChangeDescription(false);
    Form = frm_BouwkGegWO.data();
}

namespace {

// The building parts of the materials module of the scenario that holds the energy module; null without.
TBouwdeelList *BouwdeelListOf(const TEnAlgemeen &component)
{
    // Follows the chain from component to energy module to materials module and stops at the first
    // one that is absent. Callers must therefore test the result before using it.
    const TEnModule *module = component.GetEnModule();
    TMatModule *materials = module ? module->GetMatModule() : nullptr;
    return materials ? &materials->GetBouwDeelList() : nullptr;
}

// A glass line of the envelope: a U value and a product that lets light through.
bool IsGlasRegel(const TBouwDeelMat &line)
{
    // The product is tested for null before its ZTA is read, so the order of the conditions
    // matters. The limit is exclusive: a ZTA of exactly 0.01 does not count as glass, 0.6 does.
    const TnmdProduct *product = line.GetProduct();
    return line.GetUVal() != 0.0 && line.GetSchil() && product && product->GetZTA() > 0.01;
}

// The part's glass lines as rows; answers their number.
int AddGlasRegels(const TBouwdeel *part, TBouwdeelMatGridDataArray &rows)
{
    // Appends to the rows already present and counts only its own additions. That lets FillForm
    // call it for facades and roofs in turn and remember where one group ends.
    if (!part)
        return 0;
    int count = 0;
    for (const auto &line : part->GetBouwDeelmatList()) {
        if (!IsGlasRegel(*line))
            continue;
        TBouwdeelMatGridData row;
        // The row is a copy; the id is the only way back to the line when the form is read. Lines
        // that pass IsGlasRegel have a product, so it can be used below without another test.
        row.ID = line->GetID();
        row.Code = line->GetProduct()->GetProductCodeAsString();
        row.Name = line->GetProduct()->GetNaam();
        row.Hoeveelheid = line->GetHoeveelheid();
        row.Begrenzing = line->GetBegrenzing();
        row.GlasGrenzendAan = line->GetGlasGrenzendAan();
        rows.push_back(std::move(row));
        ++count;
    }
    return count;
}

// Each row's "bordering on" to the part's line with the row's id.
void WriteGlasGrenzendAan(TBouwdeel *part, const TBouwdeelMatGridData *rows, int count)
{
    // Matches by id rather than by position, because the part's list also holds lines that are not
    // glass and have no row. A row whose id is not found in this part changes nothing, and a count
    // of zero leaves the part as it is.
    if (!part)
        return;
    for (const TBouwdeelMatGridData *row = rows; row != rows + count; ++row)
        for (const auto &line : part->GetBouwDeelmatList())
            if (line->GetID() == row->ID)
                line->SetGlasGrenzendAan(row->GlasGrenzendAan);
}

} // namespace

void TEnBouwGegWO_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_BouwkGegWO *>(Form.data());
    if (!form)
        return;
    // The read-only state first: the measures' rules then decide what stays editable.
    TEnBouwGegWO::FillForm();
    form->SetKierdichting(GetKierdichting());
    form->SetTypeWoningKD(GetWoningTypeKD());
    form->SetDakTypeKD(GetDakTypeKD());
    const TBesparing &b1 = GetBesparing1();
    form->SetBesp1Type(b1.GetBesparingsType());
    form->SetBesp1Orientatie(b1.GetBsOrientatie());
    form->SetBesp1Voorverw(b1.GetVoorverwVentLucht());
    form->SetBesp1Bouwlagen(b1.GetAantalBouwlagen());
    form->SetBesp1Breedte(b1.GetBespBreedte());
    form->SetBesp1Glas(b1.GetGlasInGevel());
    const TBesparing &b2 = GetBesparing2();
    form->SetBesp2Type(b2.GetBesparingsType());
    form->SetBesp2Orientatie(b2.GetBsOrientatie());
    form->SetBesp2Voorverw(b2.GetVoorverwVentLucht());
    form->SetBesp2Bouwlagen(b2.GetAantalBouwlagen());
    form->SetBesp2Breedte(b2.GetBespBreedte());
    form->SetBesp2Glas(b2.GetGlasInGevel());

    TBouwdeelMatGridDataArray rows;
    // Reset first, so that a dwelling without a materials module does not keep the numbers of an
    // earlier fill.
    FGevMats = FDakMats = 0;
    if (const TBouwdeelList *parts = BouwdeelListOf(*this)) {
        // Facades go in before roofs, and ReadForm depends on that order to split the rows again.
        // Three glass lines in the facades and two in the roofs give FGevMats 3 and FDakMats 2,
        // with the roof rows starting at index 3.
        FGevMats = AddGlasRegels(parts->GetGevels(), rows);
        FDakMats = AddGlasRegels(parts->GetDaken(), rows);
    }
    // The grid is set even when there are no rows, which clears the rows of a dwelling shown
    // earlier in the same form.
    form->SetGridData(std::move(rows));
}

// Takes the form's values back in two parts: the component's own fields and measures, then the
// glass column, which is stored in the materials module's lines and not in this component. A
// refused form changes neither.
bool TEnBouwGegWO_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_BouwkGegWO *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    SetKierdichting(form->GetKierdichting(GetKierdichting()));
    SetWoningTypeKD(form->GetTypeWoningKD(GetWoningTypeKD()));
    SetDakTypeKD(form->GetDakTypeKD(GetDakTypeKD()));
    TBesparing &b1 = GetBesparing1();
    // The form works with plain numbers for the measure, so the answer is cast back to the enum;
    // the other fields of the measure need no conversion.
    b1.SetBesparingsType(static_cast<TBsType>(form->GetBesp1Type(b1.GetBesparingsType())));
    b1.SetBsOrientatie(form->GetBesp1Orientatie(b1.GetBsOrientatie()));
    b1.SetVoorverwVentLucht(form->GetBesp1Voorverw(b1.GetVoorverwVentLucht()));
    b1.SetAantalBouwlagen(form->GetBesp1Bouwlagen(b1.GetAantalBouwlagen()));
    b1.SetBespBreedte(form->GetBesp1Breedte(b1.GetBespBreedte()));
    b1.SetGlasInGevel(form->GetBesp1Glas(b1.GetGlasInGevel()));
    TBesparing &b2 = GetBesparing2();
    b2.SetBesparingsType(static_cast<TBsType>(form->GetBesp2Type(b2.GetBesparingsType())));
    b2.SetBsOrientatie(form->GetBesp2Orientatie(b2.GetBsOrientatie()));
    b2.SetVoorverwVentLucht(form->GetBesp2Voorverw(b2.GetVoorverwVentLucht()));
    b2.SetAantalBouwlagen(form->GetBesp2Bouwlagen(b2.GetAantalBouwlagen()));
    b2.SetBespBreedte(form->GetBesp2Breedte(b2.GetBespBreedte()));
    b2.SetGlasInGevel(form->GetBesp2Glas(b2.GetGlasInGevel()));

    // The building parts are looked up anew instead of being remembered from FillForm; without
    // them the glass rows are passed over and reading still succeeds.
    if (const TBouwdeelList *parts = BouwdeelListOf(*this)) {
        const TBouwdeelMatGridDataArray &rows = form->GetGridData();
        // The number of facade rows is limited to the rows the form returns, so neither call runs
        // past the end. With FGevMats 3 and five rows the split is 3 and 2; with only two rows it
        // is 2 and 0.
        const int gevels = std::min(FGevMats, static_cast<int>(rows.size()));
        WriteGlasGrenzendAan(parts->GetGevels(), rows.data(), gevels);
        // The remaining rows belong to the roofs. They are searched for in the roof part alone, so
        // the form has to return the rows in the order in which FillForm supplied them.
        WriteGlasGrenzendAan(parts->GetDaken(), rows.data() + gevels, static_cast<int>(rows.size()) - gevels);
    }
    return true;
}
