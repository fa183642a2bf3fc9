// ManualViewer.h
// Viewers: tests that put a filled form on the screen for a person to look at (under the screenshot tool,
// say) and wait until it is closed. They run only when VD_SHOW_FORMS is set, so the suite never waits on
// a window nobody closes, e.g.
//   VD_SHOW_FORMS=1 ./test_results --gtest_filter=ResGebouwShow.*
#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

// The first statement of a viewer: skips it unless a person asked for it.
#define VD_VIEWER_ONLY_WHEN_ASKED()                                                                          \
    if (!qEnvironmentVariableIsSet("VD_SHOW_FORMS"))                                                         \
    GTEST_SKIP() << "a viewer for a person: set VD_SHOW_FORMS=1 to look at it"
