// VdFEnKeuze.cpp
#include "energy/VdFEnKeuze.h"

#include "controls/C_RadioGroup.h"
#include "energy/VdEnModule.h"

#include <QVBoxLayout>

// Offers the calculation methods as radio buttons and carries the choice to and from an energy
// module. The items hold the method as their object, so the free functions below work with methods
// and not with positions in the list. They find the form through the module and do nothing to it
// when the module has no form of this type. The global pointer is a QPointer, which becomes null
// by itself when the form is destroyed.
QPointer<Tfrm_EnNPRKeuze> frm_EnNPRKeuze;

Tfrm_EnNPRKeuze::Tfrm_EnNPRKeuze(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_EnNPRKeuze"));
    setWindowTitle(QStringLiteral("Energie"));
    pnlNPRKeuze = new QWidget(this);
    pnlNPRKeuze->setObjectName(QStringLiteral("pnlNPRKeuze"));
    rzRgbxNPRKeuze = new TtolvernRadioGroup(QStringLiteral("Berekening energiegebruik conform"), pnlNPRKeuze);
    rzRgbxNPRKeuze->setObjectName(QStringLiteral("rzRgbxNPRKeuze"));
    rzRgbxNPRKeuze->OnClick = [this] { rzRgbxNPRKeuzeClick(); };
    auto *panelLayout = new QVBoxLayout(pnlNPRKeuze);
    panelLayout->addWidget(rzRgbxNPRKeuze);
    panelLayout->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlNPRKeuze);

    SetControls(this);
    frm_EnNPRKeuze = this;
}

int Tfrm_EnNPRKeuze::GetKeuze() const
{
    return rzRgbxNPRKeuze->GetItemIndex();
}

void Tfrm_EnNPRKeuze::SetKeuze(int value)
{
    rzRgbxNPRKeuze->SetItemIndex(value);
}

void Tfrm_EnNPRKeuze::ShowMethods(const TStringList &methods, int current)
{
    // The items come first, because the current method is looked up among their objects.
    rzRgbxNPRKeuze->SetItems(methods);
    rzRgbxNPRKeuze->SetItemIndexByObject(current);
}

int Tfrm_EnNPRKeuze::ChosenMethod() const
{
    return rzRgbxNPRKeuze->ItemObject(GetKeuze());
}

void Tfrm_EnNPRKeuze::rzRgbxNPRKeuzeClick()
{
    OnRekenMethChanged(this);
    DataChanged();
}

namespace {

// Null when the module has no form or shows one of another type; the callers below rely on this
// test.
Tfrm_EnNPRKeuze *KeuzeForm(const TEnModule &module)
{
    return qobject_cast<Tfrm_EnNPRKeuze *>(module.Form.data());
}

} // namespace

void FillNPRKeuze(TEnModule &module, const TStringList &methods)
{
    if (Tfrm_EnNPRKeuze *form = KeuzeForm(module))
        form->ShowMethods(methods, static_cast<int>(module.GetRekenMethode()));
}

bool ReadNPRKeuze(TEnModule &module)
{
    Tfrm_EnNPRKeuze *form = KeuzeForm(module);
    // Without a form there is nothing to validate or read, which counts as success.
    if (!form)
        return true;
    // A failed validation returns before the module is touched, so it keeps its method.
    if (!form->Validate())
        return false;
    RekenMethFromNPRKeuze(module);
    return true;
}

void RekenMethFromNPRKeuze(TEnModule &module)
{
    const Tfrm_EnNPRKeuze *form = KeuzeForm(module);
    const int method = form ? form->ChosenMethod() : -1;
    // Keeps out -1, for no choice, and numbers outside the range of methods, which must not be
    // cast to the enumeration; the module then keeps its method.
    if (method >= rmVDNEN5128 && method <= rmWerkGebrU)
        module.SetRekenMethode(static_cast<TEnRekenMethode>(method));
}

void BindNPRKeuze(TEnModule &module)
{
    // The handler refers to the module itself, so the binding must be released before the module
    // goes. The module's address identifies the binding here and in ReleaseNPRKeuze.
    if (Tfrm_EnNPRKeuze *form = KeuzeForm(module))
        form->OnRekenMethChanged.Bind([&module](QObject *sender) { module.RekenMethChanged(sender); },
                                      &module);
}

void ReleaseNPRKeuze(TEnModule &module)
{
    if (Tfrm_EnNPRKeuze *form = KeuzeForm(module))
        form->OnRekenMethChanged.Release(&module);
}
