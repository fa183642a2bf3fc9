// VdEnPVWind.cpp
#include "energy/VdEnPVWind.h"

#include "core/VdReadWrite.h"

TEnPVWind::TEnPVWind(TDataNode *parent) : TEnAlgemeen(parent) {}

TEnGebrArray TEnPVWind::GetEWind() const
{
    TEnGebrArray post{};
    post[0] = -FWindGevuld;
    post[1] = -FWindGevuld;
    return post;
}

void TEnPVWind::FillProject(TEpBaseData *)
{
    FWindGevuld = FElektOpwWind;
}

void TEnPVWind::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnPVWind"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FOppPV, QStringLiteral("OppPV"));
    writer.WriteDouble(FElektOpwWind, QStringLiteral("ElektOpwWind"));
    writer.WriteInteger(FOrientatiePV, QStringLiteral("OrientatiePV"));
    writer.WriteInteger(FHellingPV, QStringLiteral("HellingPV"));
    writer.WriteInteger(FSystUitvoering, QStringLiteral("SystUitvoering"));
    writer.WriteInteger(FTypeCel, QStringLiteral("TypeCel"));
    writer.EndSection();
}

void TEnPVWind::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnPVWind"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadDouble(FOppPV, QStringLiteral("OppPV"));
    reader.ReadDouble(FElektOpwWind, QStringLiteral("ElektOpwWind"));
    reader.ReadInteger(FOrientatiePV, QStringLiteral("OrientatiePV"));
    reader.ReadInteger(FHellingPV, QStringLiteral("HellingPV"));
    reader.ReadInteger(FSystUitvoering, QStringLiteral("SystUitvoering"));
    reader.ReadInteger(FTypeCel, QStringLiteral("TypeCel"));
    reader.EndSection();
}

TEnPVWind_UI::TEnPVWind_UI(TDataNode *parent) : TEnPVWind(parent)
{
    SetHelpContext(1223);
    SetDescription(QStringLiteral("PV / Windmolens"));
    SetCanChangeDescription(false);
}
