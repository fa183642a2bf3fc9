// VdEnApparatuurW.cpp
#include "energy/VdEnApparatuurW.h"

#include "core/VdReadWrite.h"

TEnApparatuurW::TEnApparatuurW(TDataNode *parent) : TEnAlgemeen(parent) {}

void TEnApparatuurW::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnApparatuurW"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FElOverigApp, QStringLiteral("ElOverigApp"));
    writer.EndSection();
}

void TEnApparatuurW::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    if (GetCookieVersion(magicCookie) <= 114)
        return;
    StartExpectedSection(reader, QStringLiteral("TEnApparatuurW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadDouble(FElOverigApp, QStringLiteral("ElOverigApp"));
    reader.EndSection();
}

TEnApparatuurW_UI::TEnApparatuurW_UI(TDataNode *parent) : TEnApparatuurW(parent)
{
    SetHelpContext(1204);
    SetDescription(QStringLiteral("Apparatuur"));
    SetCanChangeDescription(false);
}
