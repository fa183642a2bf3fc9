// VdEnBouwGegW.cpp
#include "energy/VdEnBouwGegW.h"

#include "core/VdReadWrite.h"

TEnBouwGegW::TEnBouwGegW(TDataNode *parent) : TEnBouwGeg(parent) {}

void TEnBouwGegW::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnBouwGegW"), QString());
    TDataNode::WriteToStream(writer);
    writer.EndSection();
}

void TEnBouwGegW::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnBouwGegW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.EndSection();
}

TEnBouwGegWN_UI::TEnBouwGegWN_UI(TDataNode *parent) : TEnBouwGegW(parent)
{
    SetHelpContext(1205);
    SetCanChangeDescription(false);
}

TEnBouwGegWO_UI::TEnBouwGegWO_UI(TDataNode *parent) : TEnBouwGegW(parent)
{
    SetHelpContext(1212);
    SetCanChangeDescription(false);
}
