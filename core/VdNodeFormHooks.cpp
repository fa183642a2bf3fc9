// VdNodeFormHooks.cpp
#include "core/VdNodeFormHooks.h"

#include <QtGlobal>

namespace {
// Holds one program-wide copy of the hook table and takes a null Widget as the sign of no
// installation.
TNodeFormHooks gHooks;
} // namespace

void SetNodeFormHooks(const TNodeFormHooks &hooks)
{
    gHooks = hooks;
}

const TNodeFormHooks &NodeFormHooks()
{
    if (!gHooks.Widget)
        qFatal("A data node reached its form before InstallNodeFormHooks was called");
    return gHooks;
}
