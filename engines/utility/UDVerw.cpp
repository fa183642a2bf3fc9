// UDVerw.cpp
#include "engines/utility/UDVerw.h"

namespace {

// The appliance codes the constructors and the look-up name.
constexpr uint8_t kToestelStandaard = 1;
constexpr uint8_t kToestelWarmteDerden = 6;

} // namespace

TEpuVerwarmingsSysteemData::TEpuVerwarmingsSysteemData(TEpComponent *owner) : TEpBaseData(owner)
{
    // The preferent appliance starts at code 1; the other keeps its declared default of 0, which
    // stands for no appliance.
    CreatePreferent()->SetToestel(kToestelStandaard);
    CreateNietPreferent();
}

TEpuVerwarmingsSystemenData::TEpuVerwarmingsSystemenData(TEpComponent *owner) : TEpList(owner)
{
    auto *systeem = CreateChild<TEpuVerwarmingsSysteemData>();
    systeem->SetOmschrijving(QStringLiteral("Verwarmingssysteem 1"));
    // Energy sectors name their heating system by this number, so it is drawn from the tree's own
    // counter.
    systeem->SetReference(NextReference());
}

TEpuVerwarmingsSysteemData *TEpuVerwarmingsSystemenData::GetExterneLevering() const
{
    // Goes in list order and looks at the preferent appliance only: a system with code 6 on just
    // its non-preferent one is passed over.
    for (int i = 0; i < ComponentCount(); ++i) {
        TEpuVerwarmingsSysteemData *systeem = GetItems(i);
        const TEpuVerwarmingsToestelData *preferent = systeem->GetPreferent();
        if (preferent != nullptr && preferent->GetToestel() == kToestelWarmteDerden)
            return systeem;
    }
    return nullptr;
}

void RegisterUDVerwClasses()
{
    RegisterEpClasses<TEpuVerwarmingsToestelData, TEpuVerwarmingsSysteemData, TEpuVerwarmingsSystemenData>();
}
