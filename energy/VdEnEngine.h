// VdEnEngine.h
#pragma once

#include "core/VdException.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>

class TEpEngineObject;
class TEpwProjectData;
class TEpwProjectData11;

// What every component fill shares, whichever engine tree it is handed: the check that a value fits the
// engine property's type, the orientation codes and the emptying of an engine list.

// The engine tree a component is handed when it is a new dwelling's (NEN 5128) / an existing dwelling's
// (EPA-W); null for a tree of any other kind.
TEpwProjectData *EpwRoot(TEpEngineObject *project);
TEpwProjectData11 *EpwRoot11(TEpEngineObject *project);

// The engine's orientation code 0..8 of an item of the orientation choice list (0 horizontal, 1 north ..
// 8 north-east): 0 horizontal, 1 south .. 8 south-east. The utility and the new-dwelling engine share it.
uint8_t EngineOrientatie(int orientatieItem);

// Frees the items of an engine list from the last to the first.
template <class TList> void LeegLijst(TList &lijst)
{
    for (int i = lijst.Count() - 1; i >= 0; --i)
        lijst.Delete(i);
}

// A component value for an engine property of the integral type T (a byte, a 16-bit count, ...). The
// engine's setters take T itself, and C++ would cut a value that does not fit without a word, so a value
// outside T's range raises the range error before anything is stored for it.
template <class T> T EngineWaarde(long long value)
{
    static_assert(std::is_integral_v<T>);
    if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
        value > static_cast<long long>(std::numeric_limits<T>::max()))
        RangeCheckError();
    return static_cast<T>(value);
}

// The first item of an engine list, made with the tree's next reference number when the list is empty.
template <class TList, class TRoot> auto &EersteOfNieuw(TList &lijst, TRoot &root)
{
    using TItem = std::remove_pointer_t<decltype(lijst.GetItems(0))>;
    if (lijst.Count() == 0)
        lijst.AddRef(std::make_unique<TItem>(nullptr), root.NextReference());
    return *lijst.GetItems(0);
}

// Frees the first item of an engine list, when there is one.
template <class TList> void VerwijderEerste(TList &lijst)
{
    if (lijst.Count() > 0)
        lijst.Delete(0);
}

// A dwelling's solar collector or PV field as the components fill it: the user gives no shading, so every
// obstruction angle is 17° and every overhang angle 90°.
template <class TZonneObject> void VulStandaardBeschaduwing(TZonneObject &object)
{
    object.SetBelemmering1(17);
    object.SetBelemmering2(17);
    object.SetBelemmering3(17);
    object.SetBelemmering4(17);
    object.SetOverstek1(90);
    object.SetOverstek2(90);
    object.SetOverstek3(90);
    object.SetOverstek4(90);
}
