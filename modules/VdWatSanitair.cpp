// VdWatSanitair.cpp
#include "modules/VdWatSanitair.h"

#include "core/VdReadWrite.h"
#include "modules/VdFWatSanitair.h"

TWatSanitair::TWatSanitair(TDataNode *parent) : TWatAlgemeen(parent)
{
    SetDescription(QStringLiteral("Sanitair"));
}

QString TWatSanitair::ClassName() const
{
    // Both variants override this with their own name, so dwelling and utility sections stay
    // distinct in storage. The _UI classes add no name of their own and are stored under that of
    // their variant.
    return QStringLiteral("TWatSanitair");
}

// ---- Dwellings ---------------------------------------------------------------------------------------

QString TWatSanitairW::ClassName() const
{
    return QStringLiteral("TWatSanitairW");
}

void TWatSanitairW::WriteToStream(IWriter &writer) const
{
    // The section name comes from the virtual ClassName, and ReadFromStream checks for the same
    // one. A field added here needs its counterpart there, under the same name and at the same
    // place.
    writer.StartSection(ClassName(), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteBoolean(FDouchPanAanw, QStringLiteral("DouchPanAanw"));
    writer.WriteBoolean(FBadAanwezig, QStringLiteral("BadAanwezig"));
    writer.WriteBoolean(FSpoelOndBreker, QStringLiteral("SpoelOndBreker"));
    writer.WriteDouble(FLeidLengAanr, QStringLiteral("LeidLengAanr"));
    writer.WriteDouble(FLeidLengBad, QStringLiteral("LeidLengBad"));
    // The flow is stored even when there is no shower panel, so the entered value survives
    // switching the panel off and on.
    writer.WriteDouble(FVolumeStroom, QStringLiteral("VolumeStroom"));
    writer.WriteInteger(FTypeKraanWasT, QStringLiteral("TypeKraanWasT"));
    writer.WriteInteger(FTypeKraanDouc, QStringLiteral("TypeKraanDouc"));
    writer.WriteInteger(FTypeToilet, QStringLiteral("TypeToilet"));
    writer.WriteInteger(FTypeKraanAanr, QStringLiteral("TypeKraanAanr"));
    writer.EndSection();
}

void TWatSanitairW::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    // The section has to be opened before the node data is read, and closed after the last field,
    // or the reader would not be positioned for what follows.
    StartExpectedSection(reader, ClassName());
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadBoolean(FDouchPanAanw, QStringLiteral("DouchPanAanw"));
    reader.ReadBoolean(FBadAanwezig, QStringLiteral("BadAanwezig"));
    reader.ReadBoolean(FSpoelOndBreker, QStringLiteral("SpoelOndBreker"));
    reader.ReadDouble(FLeidLengAanr, QStringLiteral("LeidLengAanr"));
    reader.ReadDouble(FLeidLengBad, QStringLiteral("LeidLengBad"));
    reader.ReadDouble(FVolumeStroom, QStringLiteral("VolumeStroom"));
    reader.ReadInteger(FTypeKraanWasT, QStringLiteral("TypeKraanWasT"));
    reader.ReadInteger(FTypeKraanDouc, QStringLiteral("TypeKraanDouc"));
    reader.ReadInteger(FTypeToilet, QStringLiteral("TypeToilet"));
    reader.ReadInteger(FTypeKraanAanr, QStringLiteral("TypeKraanAanr"));
    reader.EndSection();
}

TWatSanitairW_UI::TWatSanitairW_UI(TDataNode *parent) : TWatSanitairW(parent)
{
    SetHelpContext(1403);
    // The form is shared by the nodes of this class, which is why FillForm has to write each
    // input: whatever it left out would still show another node's value.
    Form = frm_WatSanitairW;
    SetCanChangeDescription(false);
}

void TWatSanitairW_UI::FillForm()
{
    // Null when there is no form or one of another class, in which case there is nothing to fill.
    auto *form = qobject_cast<Tfrm_WatSanitairW *>(Form.data());
    if (!form)
        return;
    form->SetTypeToilet(GetTypeToilet());
    form->SetSpoelOndBreker(GetSpoelOndBreker());
    form->SetTypeKraanWasT(GetTypeKraanWasT());
    form->SetTypeKraanAanr(GetTypeKraanAanr());
    form->SetTypeKraanDouc(GetTypeKraanDouc());
    form->SetLeidLengAanr(GetLeidLengAanr());
    form->SetLeidLengBad(GetLeidLengBad());
    form->SetBadAanwezig(GetBadAanwezig());
    form->SetVolumeStroom(GetVolumeStroom());
    TWatSanitairW::FillForm();
    // After the read-only state, which would unlock the flow whatever the box says.
    form->SetDouchPanAanw(GetDouchPanAanw());
}

bool TWatSanitairW_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_WatSanitairW *>(Form.data());
    if (!form)
        return true;
    // A refused form returns before any setter runs, so the node never holds a mix of old and new
    // inputs.
    if (!form->Validate())
        return false;
    SetTypeToilet(form->GetTypeToilet());
    SetSpoelOndBreker(form->GetSpoelOndBreker());
    SetTypeKraanWasT(form->GetTypeKraanWasT());
    SetTypeKraanAanr(form->GetTypeKraanAanr());
    SetTypeKraanDouc(form->GetTypeKraanDouc());
    SetLeidLengAanr(form->GetLeidLengAanr());
    SetLeidLengBad(form->GetLeidLengBad());
    SetBadAanwezig(form->GetBadAanwezig());
    SetDouchPanAanw(form->GetDouchPanAanw());
    // The flow is taken over whatever the shower panel box says. It does no harm without a panel,
    // because CalcWater looks at DouchPanAanw before using it.
    SetVolumeStroom(form->GetVolumeStroom());
    return true;
}

// ---- Utility buildings -------------------------------------------------------------------------------

QString TWatSanitairU::ClassName() const
{
    return QStringLiteral("TWatSanitairU");
}

double TWatSanitairU::GetPerc9liter() const
{
    // The remainder is derived, never stored, so it cannot drift from the other five. With 30 %
    // six litre toilets and 20 % urinals it is 50. Shares that add up to more than 100 make it
    // negative; nothing here clamps it.
    return 100.0 - FPerc6liter - FPercSpOndbreking - FPercUrinoir - FPerc4liter - FPercCompost;
}

void TWatSanitairU::WriteToStream(IWriter &writer) const
{
    writer.StartSection(ClassName(), QString());
    TDataNode::WriteToStream(writer);
    // Only the five entered shares are written. The nine litre share follows from them after
    // reading, so it needs no field of its own.
    writer.WriteDouble(FPerc4liter, QStringLiteral("Perc4liter"));
    writer.WriteDouble(FPercUrinoir, QStringLiteral("PercUrinoir"));
    writer.WriteDouble(FPerc6liter, QStringLiteral("Perc6liter"));
    writer.WriteDouble(FPercSpOndbreking, QStringLiteral("PercSpOndbreking"));
    writer.WriteDouble(FPercCompost, QStringLiteral("PercCompost"));
    writer.WriteInteger(FXKraanToilet, QStringLiteral("XKraanToilet"));
    writer.WriteInteger(FXKraanSportvoorz, QStringLiteral("XKraanSportvoorz"));
    writer.WriteInteger(FXDouches, QStringLiteral("XDouches"));
    writer.WriteInteger(FXKraanKookvoorz, QStringLiteral("XKraanKookvoorz"));
    writer.EndSection();
}

void TWatSanitairU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, ClassName());
    TDataNode::ReadFromStream(reader, magicCookie);
    // The values are taken as they come, without checking their sum; that check is left to the
    // form's Validate when the user edits them.
    reader.ReadDouble(FPerc4liter, QStringLiteral("Perc4liter"));
    reader.ReadDouble(FPercUrinoir, QStringLiteral("PercUrinoir"));
    reader.ReadDouble(FPerc6liter, QStringLiteral("Perc6liter"));
    reader.ReadDouble(FPercSpOndbreking, QStringLiteral("PercSpOndbreking"));
    reader.ReadDouble(FPercCompost, QStringLiteral("PercCompost"));
    reader.ReadInteger(FXKraanToilet, QStringLiteral("XKraanToilet"));
    reader.ReadInteger(FXKraanSportvoorz, QStringLiteral("XKraanSportvoorz"));
    reader.ReadInteger(FXDouches, QStringLiteral("XDouches"));
    reader.ReadInteger(FXKraanKookvoorz, QStringLiteral("XKraanKookvoorz"));
    reader.EndSection();
}

TWatSanitairU_UI::TWatSanitairU_UI(TDataNode *parent) : TWatSanitairU(parent)
{
    SetHelpContext(1408);
    // As with the dwelling form, one form serves the nodes of this class. It also carries the
    // percentage handler, which SetActions binds and the destructor releases.
    Form = frm_WatSanitairU;
    SetCanChangeDescription(false);
}

void TWatSanitairU_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_WatSanitairU *>(Form.data());
    if (!form)
        return;
    // The remainder goes to the form for display only: ReadForm does not read it back, since
    // GetPerc9liter works it out from the five shares.
    form->SetPerc9liter(GetPerc9liter());
    form->SetPerc6liter(GetPerc6liter());
    form->SetPercSpOndbreking(GetPercSpOndbreking());
    form->SetPercUrinoir(GetPercUrinoir());
    form->SetPerc4liter(GetPerc4liter());
    form->SetPercCompost(GetPercCompost());
    form->SetXKraanToilet(GetXKraanToilet());
    form->SetXKraanKookvoorz(GetXKraanKookvoorz());
    form->SetXKraanSportvoorz(GetXKraanSportvoorz());
    form->SetXDouches(GetXDouches());
    // This has to come before ResetInput, because it sets the read-only state that ResetInput then
    // corrects for the remainder.
    TWatSanitairU::FillForm();
    // A form left invalid by another building's shares must not refuse this node's values; this also
    // locks the remainder again, which the read-only state just unlocked.
    form->ResetInput();
}

bool TWatSanitairU_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_WatSanitairU *>(Form.data());
    if (!form)
        return true;
    // As in the dwelling node, validation precedes the setters, and false tells the caller that
    // the input was refused and nothing changed.
    if (!form->Validate())
        return false;
    SetPerc6liter(form->GetPerc6liter());
    SetPercSpOndbreking(form->GetPercSpOndbreking());
    SetPercUrinoir(form->GetPercUrinoir());
    SetPerc4liter(form->GetPerc4liter());
    SetPercCompost(form->GetPercCompost());
    // The tap codes go unchanged to CalcWater, where 1 and 2 give the lower saving, 3 the higher
    // one and other values none. The shower code has a scale of its own, with savings at 1 and 2.
    SetXKraanToilet(form->GetXKraanToilet());
    SetXKraanKookvoorz(form->GetXKraanKookvoorz());
    SetXKraanSportvoorz(form->GetXKraanSportvoorz());
    SetXDouches(form->GetXDouches());
    return true;
}

// The form outlives its nodes: a node that goes takes its own handler with it.
TWatSanitairU_UI::~TWatSanitairU_UI()
{
    // The handler captures this, so leaving it bound would let a later change of percentage call
    // into a destroyed node. The cast also covers a form that is absent.
    auto *form = qobject_cast<Tfrm_WatSanitairU *>(Form.data());
    if (form)
        form->OnPercentageChanged.Release(this);
}

void TWatSanitairU_UI::SetActions()
{
    TWatSanitairU::SetActions();
    // The handler refills the whole form from this node, so the remainder shown follows the shares
    // the node holds at that moment. Passing this as the owner is what lets the destructor release
    // exactly this binding.
    if (auto *form = qobject_cast<Tfrm_WatSanitairU *>(Form.data()))
        form->OnPercentageChanged.Bind([this](QObject *) { FillForm(); }, this);
}
