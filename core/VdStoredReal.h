// VdStoredReal.h
#pragma once

#include <optional>

class IReader;
class IWriter;
class TDataNode;

// A real that a file keeps for one field of a node: the name it stands under and the values the program
// can hold in it. Those are 0, the empty value of every number edit ("nothing filled in"), the range
// [Min, Max] of the edit that shows the field, and the field's own marker where it has one (a value that
// stands for "not entered"). A field that the program also computes has the range of what it computes.
// Each field is declared once, from its form's bounds, so that what the form takes and what a file may
// bring cannot drift apart.
struct TStoredReal {
    const char *Name;
    double Min;
    double Max;
    std::optional<double> Marker{};
};

// The bound of a field the program computes itself as well (a reference building's areas and perimeter,
// the posts that a calculation hands to an imported result, the efficiencies an engine writes back):
// far above any figure a building gives, far below the figures at which the calculation's sums and
// products would overflow into infinity.
inline constexpr double kMaxComputedReal = 1e20;

// Is the value finite and one that the field can hold?
bool IsStoredRealValid(const TStoredReal &field, double value);

// Refuses a value read from a file that the field cannot hold (infinite, not a number, or beyond the
// field's bounds): raises ERangeError naming the owner, the field and the value, so that the file is
// refused as a whole and nothing of it is calculated or saved again.
void CheckStoredReal(const TStoredReal &field, double value, const TDataNode &owner);

// Reads the field under its name and checks it; `value` is only set when the check passes.
void ReadStoredReal(IReader &reader, double &value, const TStoredReal &field, const TDataNode &owner);
void WriteStoredReal(IWriter &writer, double value, const TStoredReal &field);
