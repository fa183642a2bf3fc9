// VdNodeCast.h
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// dynamic_cast<T *>(object) at the cost of a look-up, for the casts that run for every node of a large
// tree on every calculation. A cast to an interface or a sibling class searches the object's whole class
// hierarchy and compares class names on the way. Its outcome follows from the object's own class alone,
// so it is worked out once per class and remembered. The program's classes have no virtual base class,
// which would sit at another place in a part of a larger object than in a whole one.
template <class T, class From> T *NodeCast(From *object)
{
    static_assert(std::is_polymorphic_v<From>);
    if (!object)
        return nullptr;
    constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
    // The classes met so far, each with where the cast's result lies from the object (or no result).
    thread_local std::vector<std::pair<const std::type_info *, std::ptrdiff_t>> known;
    const std::type_info *type = &typeid(*object);
    const char *bytes = reinterpret_cast<const char *>(object);
    for (const auto &[seen, offset] : known)
        if (seen == type)
            return offset == kNoCast ? nullptr : const_cast<T *>(reinterpret_cast<const T *>(bytes + offset));
    T *cast = dynamic_cast<T *>(object);
    known.emplace_back(type, cast ? reinterpret_cast<const char *>(cast) - bytes : kNoCast);
    return cast;
}
