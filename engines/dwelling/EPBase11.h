// EPBase11.h
// Mirrors EPBase.h's TEpBaseData and TReferenceData for the existing-dwelling method; the two differ in
// where a tree keeps its calculated, calculating and open-version flags (below).
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TStringList;

// The base of the engine for existing dwellings after EPA-W, a family of its own beside the other two
// engines: its classes carry the suffix 11 and its trees never mix with theirs. It shares with them what
// every engine object does (children, lists, reference numbers, streaming, Clone, EInvalidDataVersion),
// and keeps its state otherwise:
// - the calculated flag is kept on every object; a stale mark climbs from the object to the root, and
//   only the root's flag decides whether the tree counts as calculated;
// - the calculating flag lives on the topmost object, and Calculate climbs to the root;
// - the open-version flag is each object's own: a new object takes its owner's, and setting it on an
//   object sets it on everything below without marking the tree.
class TEpBaseData11 : public TEpEngineObject {
    EP_CLASS(TEpBaseData11, TEpEngineObject)
public:
    // Takes the owner's open-version flag when the owner is an object of this engine.
    explicit TEpBaseData11(TEpComponent *owner);

    // True while the tree is calculating; otherwise the root's flag.
    bool GetCalculated() const override;
    // Nothing while the object is streamed or the tree is calculating; otherwise stores the value on the
    // object, and a false value climbs to the owner.
    void SetCalculated(bool value) override;
    bool GetCalculating() const override;
    void SetCalculating(bool value) override;
    bool GetOpenVersion() const override { return FOpenVersion; }
    void SetOpenVersion(bool value) override;
    // Outside any component state and when the tree does not count as calculated: the owner's Calculate,
    // up to the root, whose override runs the calculation.
    void Calculate() override;
    // A copy of the object and its children, without owner and its own root; the caller owns it.
    virtual std::unique_ptr<TEpBaseData11> Clone();

    // The topmost object of this engine above this one (the object itself without such an owner).
    TEpBaseData11 *GetRoot() const;
    // A new list of the owned children in their order.
    std::vector<TEpBaseData11 *> List() const;

    // The next reference number of the tree: from the child "Reference" of the root; for an object outside
    // any tree, from this engine's source made last that still exists (ENoReferenceSource without one).
    int32_t NextReference();

private:
    // The owner when it is an object of this engine.
    TEpBaseData11 *EngineOwner() const;

    bool FCalculated = false;
    bool FCalculating = false;
    bool FOpenVersion = false;
};

// The source of the reference numbers of a tree: the root owns one, named "Reference".
class TReferenceData11 : public TEpBaseData11 {
    EP_CLASS(TReferenceData11, TEpBaseData11)
public:
    // The new source becomes this engine's current source (for objects outside any tree); the other
    // engines' source stays as it is.
    explicit TReferenceData11(TEpComponent *owner);
    ~TReferenceData11() override;

    // Written only while the object is loaded or read; at any other time the value is ignored.
    EP_PROPERTY(int32_t, LastReference, 0, Streamed, Plain, Own)

    // LastReference + 1, stored and answered; EIntOverflow at the 32-bit maximum.
    int32_t GetNextReference();

    // The source made last that still exists; nullptr when there is none.
    static TReferenceData11 *CurrentSource();
};

// The engine's name lists, built once: the kinds of shading for a form ("Minimale belemmering" ...) and in
// short, and the orientations by name and by code, each orientation with its code 0..8 as object. The
// codes' order ("Z" at 1) is that of the boundary texts, not that of the calculation's tables.
const TStringList &BelemmeringSoortList();
const TStringList &BelemmeringSoortKortList();
const TStringList &OrientatieNaamList();
const TStringList &OrientatieCodeList();

// The name of an orientation code 0..8 in OrientatieCodeList; empty for any other code.
QString OrientatieCode11(int code);

// Registers the base classes of this engine for streaming.
void RegisterEpBase11Classes();
