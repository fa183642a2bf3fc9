// VdEnCorr.cpp
#include "energy/VdEnCorr.h"

#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdFEnCorr.h"

namespace {

// Keeps three yearly correction amounts, for electricity, heat and natural gas, and moves them
// between the project stream and an edit form. The base class writes and reads them in one fixed
// order inside a section of its own. The _UI class copies them to the form whenever it is shown
// and takes them back once the form validates. The limit comes from the form class and holds in
// both directions, so form and stream share one constant.
constexpr double kMax = Tfrm_EnCorrecties::kMaxCorrectie;
constexpr TStoredReal kStoredCorrElektr{"CorrElektr", -kMax, kMax};
constexpr TStoredReal kStoredCorrWarmte{"CorrWarmte", -kMax, kMax};
constexpr TStoredReal kStoredCorrAardGas{"CorrAardGas", -kMax, kMax};

} // namespace

TEnCorrecties::TEnCorrecties(TDataNode *parent) : TEnAlgemeen(parent)
{
    SetHelpContext(1209);
}

void TEnCorrecties::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnCorrecties"), QString());
    // The node data goes through TDataNode directly, past TEnAlgemeen; ReadFromStream does the
    // same, and the two must keep the same order.
    TDataNode::WriteToStream(writer);
    WriteStoredReal(writer, FCorrElektr, kStoredCorrElektr);
    WriteStoredReal(writer, FCorrWarmte, kStoredCorrWarmte);
    WriteStoredReal(writer, FCorrAardGas, kStoredCorrAardGas);
    writer.EndSection();
}

void TEnCorrecties::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnCorrecties"));
    TDataNode::ReadFromStream(reader, magicCookie);
    ReadStoredReal(reader, FCorrElektr, kStoredCorrElektr, *this);
    ReadStoredReal(reader, FCorrWarmte, kStoredCorrWarmte, *this);
    ReadStoredReal(reader, FCorrAardGas, kStoredCorrAardGas, *this);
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
    // Without a form of this class there is nothing to take over, which counts as success.
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    // Nothing is copied before Validate agrees, so a refused form leaves all three amounts as they
    // were.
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
