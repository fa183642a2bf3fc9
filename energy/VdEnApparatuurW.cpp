// VdEnApparatuurW.cpp
#include "energy/VdEnApparatuurW.h"

#include "core/VdReadWrite.h"

TEnApparatuurW::TEnApparatuurW(TDataNode *parent) : TEnAlgemeen(parent) {}

void TEnApparatuurW::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnApparatuurW"), QString());
    TDataNode::WriteToStream(writer);
    writer.EndSection();
}

void TEnApparatuurW::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnApparatuurW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.EndSection();
}

TEnApparatuurW_UI::TEnApparatuurW_UI(TDataNode *parent) : TEnApparatuurW(parent)
{
    SetHelpContext(1204);
    SetDescription(QStringLiteral("Apparatuur"));
    SetCanChangeDescription(false);
}
