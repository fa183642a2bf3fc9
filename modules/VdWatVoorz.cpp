// VdWatVoorz.cpp
#include "modules/VdWatVoorz.h"

#include "core/VdReadWrite.h"
#include "modules/VdFWatVoorz.h"

// Keeps the water provisions of a dwelling or a utility building, stores them in a stream and
// shows them in a form. The W and U classes write their fields as one named section, with the
// TDataNode part first, and read them back in the same order. The _UI classes derived from them
// carry the same fields to the form in FillForm and back in ReadForm, which stores nothing until
// the form validates. A new field therefore needs a line in both stream methods and in both form
// methods.
TWatVoorziening::TWatVoorziening(TDataNode *parent) : TWatAlgemeen(parent)
{
    SetDescription(QStringLiteral("Voorzieningen"));
}

QString TWatVoorziening::ClassName() const
{
    return QStringLiteral("TWatVoorziening");
}

// ---- Dwellings ---------------------------------------------------------------------------------------

QString TWatVoorzieningW::ClassName() const
{
    return QStringLiteral("TWatVoorzieningW");
}

void TWatVoorzieningW::WriteToStream(IWriter &writer) const
{
    // ClassName() is virtual but TWatVoorzieningW_UI does not override it, so a node with a form
    // is stored under the same section name as a plain one.
    writer.StartSection(ClassName(), QString());
    // The qualified call goes straight to TDataNode, past any override in the classes between.
    TDataNode::WriteToStream(writer);
    writer.WriteBoolean(FGevelKraan, QStringLiteral("GevelKraan"));
    writer.WriteBoolean(FAfwasMach, QStringLiteral("AfwasMach"));
    // Written even when FAfwasMach is false, so the chosen type survives while the machine is
    // switched off.
    writer.WriteInteger(FTypeAfwasMach, QStringLiteral("TypeAfwasMach"));
    writer.WriteInteger(FTypeWasMach, QStringLiteral("TypeWasMach"));
    writer.EndSection();
}

void TWatVoorzieningW::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, ClassName());
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadBoolean(FGevelKraan, QStringLiteral("GevelKraan"));
    reader.ReadBoolean(FAfwasMach, QStringLiteral("AfwasMach"));
    reader.ReadInteger(FTypeAfwasMach, QStringLiteral("TypeAfwasMach"));
    reader.ReadInteger(FTypeWasMach, QStringLiteral("TypeWasMach"));
    reader.EndSection();
}

TWatVoorzieningW_UI::TWatVoorzieningW_UI(TDataNode *parent) : TWatVoorzieningW(parent)
{
    SetHelpContext(1402);
    // FillForm and ReadForm cast this to Tfrm_WatVoorzW; with a form of another class they would
    // do nothing.
    Form = frm_WatVoorzW;
    SetCanChangeDescription(false);
}

void TWatVoorzieningW_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_WatVoorzW *>(Form.data());
    if (!form)
        return;
    form->SetGevelKraan(GetGevelKraan());
    form->SetTypeAfwasMach(GetTypeAfwasMach());
    form->SetTypeWasMach(GetTypeWasMach());
    TWatVoorzieningW::FillForm();
    // After the read-only state, which would enable the dishwasher type whatever the box says.
    form->SetAfwasMach(GetAfwasMach());
}

bool TWatVoorzieningW_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_WatVoorzW *>(Form.data());
    if (!form)
        return true;
    // Validation comes before the first setter, so rejected input leaves all four fields as they
    // were.
    if (!form->Validate())
        return false;
    SetGevelKraan(form->GetGevelKraan());
    SetAfwasMach(form->GetAfwasMach());
    SetTypeAfwasMach(form->GetTypeAfwasMach());
    SetTypeWasMach(form->GetTypeWasMach());
    return true;
}

// ---- Utility buildings -------------------------------------------------------------------------------

QString TWatVoorzieningU::ClassName() const
{
    return QStringLiteral("TWatVoorzieningU");
}

void TWatVoorzieningU::WriteToStream(IWriter &writer) const
{
    writer.StartSection(ClassName(), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteBoolean(FBesproeiing, QStringLiteral("Besproeiing"));
    // The bare list code is stored, so reordering KeukenTypeList would change the meaning of
    // stored data.
    writer.WriteInteger(FKookVoorz, QStringLiteral("KookVoorz"));
    writer.WriteBoolean(FSportVoorz, QStringLiteral("SportVoorz"));
    writer.EndSection();
}

void TWatVoorzieningU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, ClassName());
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadBoolean(FBesproeiing, QStringLiteral("Besproeiing"));
    reader.ReadInteger(FKookVoorz, QStringLiteral("KookVoorz"));
    reader.ReadBoolean(FSportVoorz, QStringLiteral("SportVoorz"));
    reader.EndSection();
}

TWatVoorzieningU_UI::TWatVoorzieningU_UI(TDataNode *parent) : TWatVoorzieningU(parent)
{
    SetHelpContext(1407);
    Form = frm_WatVoorzU;
    SetCanChangeDescription(false);
}

void TWatVoorzieningU_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_WatVoorzU *>(Form.data());
    if (!form)
        return;
    form->SetKookVoorz(GetKookVoorz());
    form->SetSportVoorz(GetSportVoorz());
    form->SetBesproeiing(GetBesproeiing());
    // Comes after the values are set, as for dwellings, but no control has to be set again
    // afterwards.
    TWatVoorzieningU::FillForm();
}

bool TWatVoorzieningU_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_WatVoorzU *>(Form.data());
    // Without a matching form there is nothing to read: the fields stay as they are and the result
    // is still true.
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    SetKookVoorz(form->GetKookVoorz());
    SetSportVoorz(form->GetSportVoorz());
    SetBesproeiing(form->GetBesproeiing());
    return true;
}
