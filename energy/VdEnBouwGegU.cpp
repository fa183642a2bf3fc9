// VdEnBouwGegU.cpp
#include "energy/VdEnBouwGegU.h"

#include "core/VdReadWrite.h"

namespace {

const std::array<std::pair<TWindOrientatie, const char *>, kWindOrientatieCount> kStreamOrder = {{
    {woZW, "ZonW_ZW"},
    {woZ, "ZonW_Z"},
    {woZO, "ZonW_ZO"},
    {woNO, "ZonW_NO"},
    {woNW, "ZonW_NW"},
    {woW, "ZonW_W"},
    {woO, "ZonW_O"},
    {woN, "ZonW_N"},
}};

// The key keeps the blanks it was first stored with.
const QString kTypeSchilKey = QStringLiteral("TypeSchil   ");

} // namespace

TEnBouwGegU::TEnBouwGegU(TDataNode *parent) : TEnBouwGeg(parent) {}

void TEnBouwGegU::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnBouwGegU"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(GetPeriMeter(), QStringLiteral("PeriMeter"));
    for (const auto &[o, key] : kStreamOrder)
        writer.WriteInteger(FZonW[o], QLatin1String(key));
    writer.WriteInteger(FToegangsDeur, QStringLiteral("ToegangsDeur"));
    writer.WriteInteger(FTypeSchil, kTypeSchilKey);
    writer.WriteDouble(FOppToegangsDeur, QStringLiteral("OppToegangsDeur"));
    writer.EndSection();
}

void TEnBouwGegU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnBouwGegU"));
    TDataNode::ReadFromStream(reader, magicCookie);
    double periMeter = 0.0;
    reader.ReadDouble(periMeter, QStringLiteral("PeriMeter"));
    SetPeriMeter(periMeter);
    for (const auto &[o, key] : kStreamOrder)
        reader.ReadInteger(FZonW[o], QLatin1String(key));
    reader.ReadInteger(FToegangsDeur, QStringLiteral("ToegangsDeur"));
    reader.ReadInteger(FTypeSchil, kTypeSchilKey);
    reader.ReadDouble(FOppToegangsDeur, QStringLiteral("OppToegangsDeur"));
    reader.EndSection();
}

TEnBouwGegU_UI::TEnBouwGegU_UI(TDataNode *parent) : TEnBouwGegU(parent)
{
    SetCanChangeDescription(false);
}

TEnBouwGegUN_UI::TEnBouwGegUN_UI(TDataNode *parent) : TEnBouwGegU_UI(parent)
{
    SetHelpContext(1220);
}

TEnBouwGegUO_UI::TEnBouwGegUO_UI(TDataNode *parent) : TEnBouwGegU_UI(parent)
{
    SetHelpContext(1230);
}
