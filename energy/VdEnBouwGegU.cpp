// VdEnBouwGegU.cpp
#include "energy/VdEnBouwGegU.h"

#include "core/VdReadWrite.h"

TEnBouwGegU::TEnBouwGegU(TDataNode *parent) : TEnBouwGeg(parent) {}

void TEnBouwGegU::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnBouwGegU"), QString());
    TDataNode::WriteToStream(writer);
    writer.EndSection();
}

void TEnBouwGegU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnBouwGegU"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.EndSection();
}

TEnBouwGegUN_UI::TEnBouwGegUN_UI(TDataNode *parent) : TEnBouwGegU(parent)
{
    SetHelpContext(1220);
    SetCanChangeDescription(false);
}

TEnBouwGegUO_UI::TEnBouwGegUO_UI(TDataNode *parent) : TEnBouwGegU(parent)
{
    SetHelpContext(1230);
    SetCanChangeDescription(false);
}
