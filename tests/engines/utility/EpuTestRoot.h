// EpuTestRoot.h
#pragma once

#include "EpTestTree.h"

#include "engines/utility/EPBase.h"

#include <gtest/gtest.h>

#include <functional>

// A stand-in for the utility engine's root in tests of its data classes: a root with its reference source,
// the child "Reference", and a calculation that only counts its runs. Tests put the objects under test
// below it (CreateChild with the name the real root gives them), so the objects draw their reference
// numbers from the tree, find the root, and calculate through it.
class TEpuTestRoot : public TEpBaseData {
    EP_CLASS(TEpuTestRoot, TEpBaseData)
public:
    explicit TEpuTestRoot(TEpComponent *owner) : TEpBaseData(owner) { CreateReference(); }

    EP_CHILD(TReferenceData, Reference)

    void Calculate() override
    {
        CalculateTree([this] {
            ++FRuns;
            if (DuringCalculation)
                DuringCalculation(*this);
        });
    }

    // How often the calculation ran.
    int Runs() const { return FRuns; }
    // Runs inside the calculation, with the tree counting as calculated (results set here store without
    // marking).
    std::function<void(TEpuTestRoot &)> DuringCalculation;

    // The first child of class T, or nullptr (for a root read back from a stream).
    template <class T> T *Find() const
    {
        for (TEpComponent *child : Components()) {
            if (auto *typed = dynamic_cast<T *>(child))
                return typed;
        }
        return nullptr;
    }

private:
    int FRuns = 0;
};

inline void RegisterEpuTestRoot()
{
    RegisterEpClasses<TEpuTestRoot>();
}

// The fixture of tests on engine objects: the test root registered for streaming, and one to build under.
class EpuTreeTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEpuTestRoot(); }

    TEpuTestRoot root{nullptr};
};

// The text form of a tree, written as a binary stream first.
inline QString TextOf(TEpComponent &root)
{
    return TextOfBinary(BinaryOf(root));
}
