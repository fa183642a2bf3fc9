// WDVerw11.cpp
#include "engines/dwelling/WDVerw11.h"

namespace {

constexpr int16_t kWkkForfaitair = 9;
constexpr int16_t kWkkUitgebreid = 10;

} // namespace

TEpwVerwarmingsInstallatie11::TEpwVerwarmingsInstallatie11(TEpComponent *owner) : TEpBaseData11(owner)
{
    CreatePreferent();
    CreateNietPreferent();
    CreateHulpenergie();
}

// Searches in list order and looks at preferred generators only. With preferred codes 100, 10 and
// 9 the result is 10, so IsWkkAanwezig gives true and IsWkkForfaitair false, although a later
// installation has 9.
int16_t TEpwVerwarmingData11::EersteWkkToestel() const
{
    for (int i = 0; i < Count(); ++i) {
        const TPreferentType11 *preferent = GetItems(i)->GetPreferent();
        // An installation without a preferred generator is passed over; the search goes on with
        // the next.
        if (preferent == nullptr)
            continue;
        const int16_t toestel = preferent->GetToestel();
        if (toestel == kWkkForfaitair || toestel == kWkkUitgebreid)
            return toestel;
    }
    // 0 can stand for "none" because it is neither of the two cogeneration codes.
    return 0;
}

bool TEpwVerwarmingData11::IsWkkAanwezig() const
{
    return EersteWkkToestel() != 0;
}

bool TEpwVerwarmingData11::IsWkkForfaitair() const
{
    return EersteWkkToestel() == kWkkForfaitair;
}

void RegisterWDVerw11Classes()
{
    RegisterEpClasses<TPreferentType11, TEpwHulpenergieData11, TEpwVerwarmingsInstallatie11,
                      TEpwVerwarmingData11>();
}
