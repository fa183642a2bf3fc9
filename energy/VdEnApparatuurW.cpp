// VdEnApparatuurW.cpp
#include "energy/VdEnApparatuurW.h"

#include "controls/C_Edit.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdFEnApparatuurW.h"

namespace {

// Writing and reading share this one description, so the key, the limits and the "not entered"
// value cannot drift apart. -1 lies below the positive minimum, which is why it is passed
// separately.
constexpr TStoredReal kStoredElOverigApp{"ElOverigApp", kMinPositiveValue,
                                         Tfrm_EnApparatuurW::kMaxElOverigApp, TEnApparatuurW::kNietIngevuld};

} // namespace

TEnApparatuurW::TEnApparatuurW(TDataNode *parent) : TEnAlgemeen(parent) {}

void TEnApparatuurW::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnApparatuurW"), QString());
    TDataNode::WriteToStream(writer);
    WriteStoredReal(writer, FElOverigApp, kStoredElOverigApp);
    writer.EndSection();
}

void TEnApparatuurW::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    // Leaves before the section is opened, so the reader still stands at whatever follows in an
    // old file. A fresh component then keeps -1; version 115 is the first that is read.
    if (GetCookieVersion(magicCookie) <= 114)
        return;
    StartExpectedSection(reader, QStringLiteral("TEnApparatuurW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    ReadStoredReal(reader, FElOverigApp, kStoredElOverigApp, *this);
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
    // A refused form leaves the stored value untouched.
    if (!form->Validate())
        return false;
    const double value = form->GetElOverigApp();
    // With -1 stored, a form at 2015 keeps -1 and one at 1800 stores 1800; with 1800 stored, 2015
    // is stored as 2015.
    if (!(GetElOverigApp() == kNietIngevuld && value == kStandaardElOverigApp))
        SetElOverigApp(value);
    return true;
}
