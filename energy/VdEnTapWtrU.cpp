// VdEnTapWtrU.cpp
#include "energy/VdEnTapWtrU.h"

#include "core/VdReadWrite.h"

TEnGroupTapWaterU::TEnGroupTapWaterU(TDataNode *parent) : TEnGroupTapWater(parent) {}

void TEnGroupTapWaterU::SetTapWtrStringsTGVWarmteOpw(int warmteOpwekking)
{
    const bool warmteKracht = (warmteOpwekking >= 7 && warmteOpwekking <= 10) || warmteOpwekking == 21;
    if (!warmteKracht && FTapWaterOpw == 7)
        FTapWaterOpw = 0;
}

void TEnGroupTapWaterU::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnGroupTapWaterU"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FOppZonnColl, QStringLiteral("OppZonnColl"));
    writer.WriteDouble(FNTapToestel, QStringLiteral("NTapToestel"));
    writer.WriteInteger(FHellingZonnColl, QStringLiteral("HellingZonnColl"));
    writer.WriteInteger(FTapWaterOpw, QStringLiteral("TapWaterOpw"));
    writer.WriteInteger(FOrientatie, QStringLiteral("Orientatie"));
    writer.WriteInteger(FDistrSystem, QStringLiteral("DistrSystem"));
    writer.WriteInteger(FPercTapwZonnColl, QStringLiteral("PercTapwZonnColl"));
    writer.WriteInteger(FPercVerwZonnColl, QStringLiteral("PercVerwZonnColl"));
    writer.WriteBoolean(FAfleverset, QStringLiteral("Afleverset"));
    writer.EndSection();
}

void TEnGroupTapWaterU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnGroupTapWaterU"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadDouble(FOppZonnColl, QStringLiteral("OppZonnColl"));
    reader.ReadDouble(FNTapToestel, QStringLiteral("NTapToestel"));
    reader.ReadInteger(FHellingZonnColl, QStringLiteral("HellingZonnColl"));
    reader.ReadInteger(FTapWaterOpw, QStringLiteral("TapWaterOpw"));
    reader.ReadInteger(FOrientatie, QStringLiteral("Orientatie"));
    reader.ReadInteger(FDistrSystem, QStringLiteral("DistrSystem"));
    reader.ReadInteger(FPercTapwZonnColl, QStringLiteral("PercTapwZonnColl"));
    reader.ReadInteger(FPercVerwZonnColl, QStringLiteral("PercVerwZonnColl"));
    if (GetCookieVersion(magicCookie) >= 200)
        reader.ReadBoolean(FAfleverset, QStringLiteral("Afleverset"));
    reader.EndSection();
}

TEnGroupTapWaterU_UI::TEnGroupTapWaterU_UI(TDataNode *parent) : TEnGroupTapWaterU(parent)
{
    SetDescription(QStringLiteral("Warmtapwater"));
    SetCanChangeDescription(false);
}

TEnGroupTapWaterUN_UI::TEnGroupTapWaterUN_UI(TDataNode *parent) : TEnGroupTapWaterU_UI(parent)
{
    SetHelpContext(1222);
}

TEnGroupTapWaterUO_UI::TEnGroupTapWaterUO_UI(TDataNode *parent) : TEnGroupTapWaterU_UI(parent)
{
    SetHelpContext(1232);
}
