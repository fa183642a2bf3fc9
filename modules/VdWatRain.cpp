// VdWatRain.cpp
#include "modules/VdWatRain.h"

#include "core/VdReadWrite.h"
#include "modules/VdFWatRain.h"

TWatRain::TWatRain(TDataNode *parent) : TWatAlgemeen(parent)
{
    SetDescription(QStringLiteral("Regenwater"));
}

QString TWatRain::ClassName() const
{
    // Neither _UI class overrides this, so dwelling and utility nodes are both stored under the
    // same section name. Renaming it would make ReadFromStream expect a section that existing data
    // does not have.
    return QStringLiteral("TWatRain");
}

void TWatRain::WriteToStream(IWriter &writer) const
{
    writer.StartSection(ClassName(), QString());
    // The general node data goes inside the section, ahead of the rainwater fields; ReadFromStream
    // takes it back at the same place and uses the same names.
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FRegOpvBitum, QStringLiteral("RegOpvBitum"));
    writer.WriteDouble(FRegOpvDakPan, QStringLiteral("RegOpvDakPan"));
    writer.WriteDouble(FRegOpvVegitatie, QStringLiteral("RegOpvVegitatie"));
    writer.WriteBoolean(FGebrRegenWTuin, QStringLiteral("GebrRegenWTuin"));
    writer.WriteBoolean(FGebrRegenWater, QStringLiteral("GebrRegenWater"));
    writer.WriteBoolean(FGebrRegenWToilet, QStringLiteral("GebrRegenWToilet"));
    writer.WriteBoolean(FRegenWFilter, QStringLiteral("RegenWFilter"));
    writer.EndSection();
}

void TWatRain::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, ClassName());
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadDouble(FRegOpvBitum, QStringLiteral("RegOpvBitum"));
    reader.ReadDouble(FRegOpvDakPan, QStringLiteral("RegOpvDakPan"));
    reader.ReadDouble(FRegOpvVegitatie, QStringLiteral("RegOpvVegitatie"));
    reader.ReadBoolean(FGebrRegenWTuin, QStringLiteral("GebrRegenWTuin"));
    reader.ReadBoolean(FGebrRegenWater, QStringLiteral("GebrRegenWater"));
    reader.ReadBoolean(FGebrRegenWToilet, QStringLiteral("GebrRegenWToilet"));
    reader.ReadBoolean(FRegenWFilter, QStringLiteral("RegenWFilter"));
    reader.EndSection();
}

void TWatRain::FillRainForm()
{
    // The cast gives null when no form is set or it is of another class; filling is then skipped.
    auto *form = qobject_cast<Tfrm_WatRain *>(Form.data());
    if (!form)
        return;
    // Filling never recalculates, although some boxes of the utility form recalculate on a click.
    const TBaseForm::TNotifyEvent dataChanged = form->GetOnDataChanged();
    // The handler is put back at the end of this method. An early return added in between would
    // leave the form without it.
    form->SetOnDataChanged({});
    form->SetRegOpvDakPan(GetRegOpvDakPan());
    form->SetRegOpvBitum(GetRegOpvBitum());
    form->SetRegOpvVegitatie(GetRegOpvVegitatie());
    form->SetGebrRegenWTuin(GetGebrRegenWTuin());
    TWatAlgemeen::FillForm();
    form->SetGebrRegenWater(GetGebrRegenWater());
    form->SetGebrRegenWToilet(GetGebrRegenWToilet());
    form->SetRegenWFilter(GetRegenWFilter());
    form->SetOnDataChanged(dataChanged);
}

bool TWatRain::ReadRainForm()
{
    // Having no form counts as success, since there is nothing to refuse.
    auto *form = qobject_cast<Tfrm_WatRain *>(Form.data());
    if (!form)
        return true;
    // Validation comes before the first setter, so a refused form leaves the node wholly
    // unchanged.
    if (!form->Validate())
        return false;
    SetRegOpvDakPan(form->GetRegOpvDakPan());
    SetRegOpvBitum(form->GetRegOpvBitum());
    SetRegOpvVegitatie(form->GetRegOpvVegitatie());
    SetGebrRegenWTuin(form->GetGebrRegenWTuin());
    SetGebrRegenWater(form->GetGebrRegenWater());
    SetGebrRegenWToilet(form->GetGebrRegenWToilet());
    SetRegenWFilter(form->GetRegenWFilter());
    return true;
}

TWatRainW_UI::TWatRainW_UI(TDataNode *parent) : TWatRain(parent)
{
    SetHelpContext(1404);
    // The form is not created here: nodes of this class point at the same one. Its contents belong
    // to the node that filled it last, so ReadForm makes sense only after that node's own
    // FillForm.
    Form = frm_WatRainW;
    SetCanChangeDescription(false);
}

void TWatRainW_UI::FillForm()
{
    FillRainForm();
}

bool TWatRainW_UI::ReadForm()
{
    return ReadRainForm();
}

TWatRainU_UI::TWatRainU_UI(TDataNode *parent) : TWatRain(parent)
{
    SetHelpContext(1409);
    // The utility node differs from the dwelling one only in help context and form; filling and
    // reading are shared.
    Form = frm_WatRainU;
    SetCanChangeDescription(false);
}

void TWatRainU_UI::FillForm()
{
    FillRainForm();
}

bool TWatRainU_UI::ReadForm()
{
    return ReadRainForm();
}
