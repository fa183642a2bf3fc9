// VdEnClimU.cpp
#include "energy/VdEnClimU.h"

#include "core/VdReadWrite.h"

TEnGroupClimateU::TEnGroupClimateU(TDataNode *parent) : TEnGroupClimate(parent) {}

void TEnGroupClimateU::SetWarmteOpwekking(int value)
{
    if (value == FWarmteOpwekking)
        return;
    FWarmteOpwekking = value;
    WarmteOpwChanged();
}

bool TEnGroupClimateU::GetWarmteKracht() const
{
    return (FWarmteOpwekking >= 7 && FWarmteOpwekking <= 10) || FWarmteOpwekking == 21;
}

bool TEnGroupClimateU::GetWarmptePomp() const
{
    return (FWarmteOpwekking >= 4 && FWarmteOpwekking <= 6) || FWarmteOpwekking == 15 ||
           (FWarmteOpwekking >= 22 && FWarmteOpwekking <= 25);
}

bool TEnGroupClimateU::GetWarmteLevering() const
{
    return FWarmteOpwekking == 11;
}

void TEnGroupClimateU::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnGroupClimateU"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FNWtw, QStringLiteral("NWtw"));
    writer.WriteDouble(FToevoerCap, QStringLiteral("ToevoerCap"));
    writer.WriteDouble(FOppZonnColl, QStringLiteral("OppZonnColl"));
    writer.WriteInteger(FWtw, QStringLiteral("Wtw"));
    writer.WriteInteger(FTransKoude, QStringLiteral("TransKoude"));
    writer.WriteInteger(FTerugReg, QStringLiteral("TerugReg"));
    writer.WriteInteger(FVentVoorz, QStringLiteral("VentVoorz"));
    writer.WriteInteger(FWarmteOpwekking, QStringLiteral("WarmteOpwekking"));
    writer.WriteInteger(FAanvoerTemp, QStringLiteral("AanvoerTemp"));
    writer.WriteInteger(FTransWarmte, QStringLiteral("TransWarmte"));
    writer.WriteInteger(FKoeling, QStringLiteral("Koeling"));
    writer.WriteInteger(FWaakVlamCnt, QStringLiteral("WaakVlamCnt"));
    writer.WriteDouble(FNOpwWarmte, QStringLiteral("NOpwWarmte"));
    writer.WriteDouble(FNOpwKoeling, QStringLiteral("NOpwKoeling"));
    writer.WriteDouble(FMaxVentN, QStringLiteral("MaxVentN"));
    writer.WriteDouble(FGemVentNBuiten, QStringLiteral("GemVentNBuiten"));
    writer.WriteDouble(FGemVentNTijdens, QStringLiteral("GemVentNTijdens"));
    writer.WriteInteger(FNatVentBuiten, QStringLiteral("NatVentBuiten"));
    writer.WriteInteger(FNatVentTijdens, QStringLiteral("NatVentTijdens"));
    writer.WriteBoolean(FVentForfait, QStringLiteral("VentForfait"));
    writer.WriteDouble(FVentAsVermogen, QStringLiteral("VentAsVermogen"));
    writer.WriteInteger(FVentRegeling, QStringLiteral("VentRegeling"));
    writer.WriteBoolean(FLeveringOpAfst, QStringLiteral("LeveringOpAfst"));
    writer.WriteDouble(FNsys, QStringLiteral("Nsys"));
    writer.WriteBoolean(FNsysMethodForfaitair, QStringLiteral("NsysMethodForfaitair"));
    FNsysLeidingen.Write(writer);
    writer.EndSection();
}

void TEnGroupClimateU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnGroupClimateU"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadDouble(FNWtw, QStringLiteral("NWtw"));
    reader.ReadDouble(FToevoerCap, QStringLiteral("ToevoerCap"));
    reader.ReadDouble(FOppZonnColl, QStringLiteral("OppZonnColl"));
    reader.ReadInteger(FWtw, QStringLiteral("Wtw"));
    reader.ReadInteger(FTransKoude, QStringLiteral("TransKoude"));
    reader.ReadInteger(FTerugReg, QStringLiteral("TerugReg"));
    reader.ReadInteger(FVentVoorz, QStringLiteral("VentVoorz"));
    reader.ReadInteger(FWarmteOpwekking, QStringLiteral("WarmteOpwekking"));
    reader.ReadInteger(FAanvoerTemp, QStringLiteral("AanvoerTemp"));
    reader.ReadInteger(FTransWarmte, QStringLiteral("TransWarmte"));
    reader.ReadInteger(FKoeling, QStringLiteral("Koeling"));
    reader.ReadInteger(FWaakVlamCnt, QStringLiteral("WaakVlamCnt"));
    reader.ReadDouble(FNOpwWarmte, QStringLiteral("NOpwWarmte"));
    reader.ReadDouble(FNOpwKoeling, QStringLiteral("NOpwKoeling"));
    reader.ReadDouble(FMaxVentN, QStringLiteral("MaxVentN"));
    reader.ReadDouble(FGemVentNBuiten, QStringLiteral("GemVentNBuiten"));
    reader.ReadDouble(FGemVentNTijdens, QStringLiteral("GemVentNTijdens"));
    reader.ReadInteger(FNatVentBuiten, QStringLiteral("NatVentBuiten"));
    reader.ReadInteger(FNatVentTijdens, QStringLiteral("NatVentTijdens"));
    if (GetCookieVersion(magicCookie) >= 200) {
        reader.ReadBoolean(FVentForfait, QStringLiteral("VentForfait"));
        reader.ReadDouble(FVentAsVermogen, QStringLiteral("VentAsVermogen"));
        reader.ReadInteger(FVentRegeling, QStringLiteral("VentRegeling"));
        reader.ReadBoolean(FLeveringOpAfst, QStringLiteral("LeveringOpAfst"));
        reader.ReadDouble(FNsys, QStringLiteral("Nsys"));
        reader.ReadBoolean(FNsysMethodForfaitair, QStringLiteral("NsysMethodForfaitair"));
        FNsysLeidingen.Read(reader);
    }
    reader.EndSection();
}

TEnGroupClimateU_UI::TEnGroupClimateU_UI(TDataNode *parent) : TEnGroupClimateU(parent)
{
    SetDescription(QStringLiteral("Klimaatsysteem"));
    SetCanChangeDescription(false);
}

TEnGroupClimateUN_UI::TEnGroupClimateUN_UI(TDataNode *parent) : TEnGroupClimateU_UI(parent)
{
    SetHelpContext(1221);
}

TEnGroupClimateUO_UI::TEnGroupClimateUO_UI(TDataNode *parent) : TEnGroupClimateU_UI(parent)
{
    SetHelpContext(1231);
}
