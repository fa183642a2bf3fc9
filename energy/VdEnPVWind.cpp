// VdEnPVWind.cpp
#include "energy/VdEnPVWind.h"

#include "core/VdReadWrite.h"

TEnPVWind::TEnPVWind(TDataNode *parent) : TEnAlgemeen(parent) {}

void TEnPVWind::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnPVWind"), QString());
    TDataNode::WriteToStream(writer);
    writer.EndSection();
}

void TEnPVWind::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnPVWind"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.EndSection();
}

TEnPVWindW_UI::TEnPVWindW_UI(TDataNode *parent) : TEnPVWind(parent)
{
    SetDescription(QStringLiteral("PV / Windmolens"));
    SetCanChangeDescription(false);
}

TEnPVWindU_UI::TEnPVWindU_UI(TDataNode *parent) : TEnPVWind(parent)
{
    SetHelpContext(1223);
    SetDescription(QStringLiteral("PV / Windmolens"));
    SetCanChangeDescription(false);
}
