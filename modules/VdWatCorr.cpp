// VdWatCorr.cpp
#include "modules/VdWatCorr.h"

#include "core/VdReadWrite.h"
#include "modules/VdFWatCorr.h"

// Keeps one yearly correction, stores it in a section of its own and shows it in a form with the
// sign turned. Filling the form and reading it both negate, so a round trip leaves the figure
// unchanged. Writing and reading must keep the same order and field name.
TWatCorrecties::TWatCorrecties(TDataNode *parent) : TWatAlgemeen(parent)
{
    SetDescription(QStringLiteral("Correcties"));
}

QString TWatCorrecties::ClassName() const
{
    return QStringLiteral("TWatCorrecties");
}

void TWatCorrecties::WriteToStream(IWriter &writer) const
{
    writer.StartSection(ClassName(), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FCorrDrinkWater, QStringLiteral("CorrDrinkWater"));
    writer.EndSection();
}

void TWatCorrecties::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, ClassName());
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadDouble(FCorrDrinkWater, QStringLiteral("CorrDrinkWater"));
    reader.EndSection();
}

TWatCorrecties_UI::TWatCorrecties_UI(TDataNode *parent) : TWatCorrecties(parent)
{
    SetHelpContext(1405);
    Form = frm_WatCorrecties;
    SetCanChangeDescription(false);
}

void TWatCorrecties_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_WatCorrecties *>(Form.data());
    if (!form)
        return;
    // A stored -5 appears in the form as 5.
    form->SetCorrDrinkWater(-GetCorrDrinkWater());
    TWatCorrecties::FillForm();
}

bool TWatCorrecties_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_WatCorrecties *>(Form.data());
    if (!form)
        return true;
    // A form that fails validation leaves the stored correction as it was.
    if (!form->Validate())
        return false;
    SetCorrDrinkWater(-form->GetCorrDrinkWater());
    return true;
}
