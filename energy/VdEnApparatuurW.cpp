// VdEnApparatuurW.cpp
#include "energy/VdEnApparatuurW.h"

#include "core/VdReadWrite.h"
#include "energy/VdFEnApparatuurW.h"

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
    Form = frm_EnApparatuurW;
    SetHelpContext(1204);
    SetDescription(QStringLiteral("Apparatuur"));
    SetCanChangeDescription(false);
}

void TEnApparatuurW_UI::FillForm()
{
    if (auto *form = qobject_cast<Tfrm_EnApparatuurW *>(Form.data()))
        form->SetElOverigApp(GetElOverigApp() == kNietIngevuld ? kStandaardElOverigApp : GetElOverigApp());
    TEnApparatuurW::FillForm();
}

bool TEnApparatuurW_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_EnApparatuurW *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    const double value = form->GetElOverigApp();
    if (!(GetElOverigApp() == kNietIngevuld && value == kStandaardElOverigApp))
        SetElOverigApp(value);
    return true;
}
