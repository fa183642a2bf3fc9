// VdEnBouwGegW.cpp
#include "energy/VdEnBouwGegW.h"

#include "core/VdReadWrite.h"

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
    FZonwerW[woN] = 1;
    FZonwerW[woNO] = 1;
    FZonwerW[woNW] = 1;
}

int TEnBouwGegWN::SchaduwVoorBegrenzing(int code) const
{
    return code == 0 ? 0 : ForBegrenzing(FSchaduwW, code, 1);
}

int TEnBouwGegWN::ZonweringVoorBegrenzing(int code) const
{
    return ForBegrenzing(FZonwerW, code, 1);
}

void TEnBouwGegWN::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnBouwGegW"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(GetPeriMeter(), QStringLiteral("PeriMeter"));
    for (const auto &[o, suffix] : kStreamOrder)
        writer.WriteInteger(FSchaduwW[o], QStringLiteral("SchaduwW_") + QLatin1String(suffix));
    for (const auto &[o, suffix] : kStreamOrder)
        writer.WriteInteger(FZonwerW[o], QStringLiteral("ZonwerW_") + QLatin1String(suffix));
    writer.EndSection();
}

void TEnBouwGegWN::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnBouwGegW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    const int version = GetCookieVersion(magicCookie);
    double periMeter = 0.0;
    reader.ReadDouble(periMeter, QStringLiteral("PeriMeter"));
    SetPeriMeter(periMeter);
    for (const auto &[o, suffix] : kStreamOrder)
        reader.ReadInteger(FSchaduwW[o], QStringLiteral("SchaduwW_") + QLatin1String(suffix));
    if (version < 120) {
        int32_t dropped = 0;
        reader.ReadInteger(dropped, QStringLiteral("Kierdichting"));
        reader.ReadInteger(dropped, QStringLiteral("WoningTypeKD"));
    }
    if (version >= 200)
        for (const auto &[o, suffix] : kStreamOrder)
            reader.ReadInteger(FZonwerW[o], QStringLiteral("ZonwerW_") + QLatin1String(suffix));
    reader.EndSection();
}

// ---- TBesparing -------------------------------------------------------------------------------------------

void TBesparing::Write(IWriter &writer) const
{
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
    FBesparing1->Write(writer);
    FBesparing2->Write(writer);
    writer.EndSection();
}

void TEnBouwGegWO::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnBouwGegW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    const int version = GetCookieVersion(magicCookie);
    if (version < 120) {
        // Older files kept the new-dwelling values here too.
        double periMeter = 0.0;
        reader.ReadDouble(periMeter, QStringLiteral("PeriMeter"));
        int32_t dropped = 0;
        for (const auto &[o, suffix] : kStreamOrder)
            reader.ReadInteger(dropped, QStringLiteral("SchaduwW_") + QLatin1String(suffix));
    }
    reader.ReadInteger(FKierdichting, QStringLiteral("Kierdichting"));
    reader.ReadInteger(FWoningTypeKD, QStringLiteral("WoningTypeKD"));
    if (version < 120) {
        if (FWoningTypeKD == 0) {
            FWoningTypeKD = 4;
            FDakTypeKD = 2;
        } else if (FWoningTypeKD == 1) {
            FWoningTypeKD = 4;
            FDakTypeKD = 1;
        }
    }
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
}

TEnBouwGegWO_UI::TEnBouwGegWO_UI(TDataNode *parent) : TEnBouwGegWO(parent)
{
    SetCanChangeDescription(false);
}
