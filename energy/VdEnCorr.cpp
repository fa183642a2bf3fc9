// VdEnCorr.cpp
#include "energy/VdEnCorr.h"

#include "core/VdReadWrite.h"
#include "energy/VdFEnCorr.h"

TEnCorrecties::TEnCorrecties(TDataNode *parent) : TEnAlgemeen(parent)
{
    SetHelpContext(1209);
}

void TEnCorrecties::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnCorrecties"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FCorrElektr, QStringLiteral("CorrElektr"));
    writer.WriteDouble(FCorrWarmte, QStringLiteral("CorrWarmte"));
    writer.WriteDouble(FCorrAardGas, QStringLiteral("CorrAardGas"));
    writer.EndSection();
}

void TEnCorrecties::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnCorrecties"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadDouble(FCorrElektr, QStringLiteral("CorrElektr"));
    reader.ReadDouble(FCorrWarmte, QStringLiteral("CorrWarmte"));
    reader.ReadDouble(FCorrAardGas, QStringLiteral("CorrAardGas"));
    reader.EndSection();
}

TEnCorrecties_UI::TEnCorrecties_UI(TDataNode *parent) : TEnCorrecties(parent)
{
    Form = frm_EnCorrecties;
    SetDescription(QStringLiteral("Correcties"));
    SetCanChangeDescription(false);
}

bool TEnCorrecties_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_EnCorrecties *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    SetCorrElektr(form->GetCorrElektr());
    SetCorrWarmte(form->GetCorrWarmte());
    SetCorrAardGas(form->GetCorrAardGas());
    return true;
}

void TEnCorrecties_UI::FillForm()
{
    TEnCorrecties::FillForm();
    auto *form = qobject_cast<Tfrm_EnCorrecties *>(Form.data());
    if (!form)
        return;
    form->SetCorrElektr(GetCorrElektr());
    form->SetCorrWarmte(GetCorrWarmte());
    form->SetCorrAardGas(GetCorrAardGas());
}

void TEnCorrecties_UI::ShowForm(QWidget *parent)
{
    TEnCorrecties::ShowForm(parent);
    FillForm();
}
