// ManualViewer.h
// Viewers: tests that put a filled form on the screen for a person to look at (under the screenshot tool,
// say) and wait until it is closed. They run only when VD_SHOW_FORMS is set, so the suite never waits on
// a window nobody closes, e.g.
//   VD_SHOW_FORMS=1 ./test_results --gtest_filter=ResGebouwShow.*
#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

class QTabWidget;
class QWidget;

// The first statement of a viewer: skips it unless a person asked for it.
#define VD_VIEWER_ONLY_WHEN_ASKED()                                                                          \
    if (!qEnvironmentVariableIsSet("VD_SHOW_FORMS"))                                                         \
    GTEST_SKIP() << "a viewer for a person: set VD_SHOW_FORMS=1 to look at it"

// The last statement of a viewer: shows the form `width` wide (VD_SHOW_WIDTH when set) and `height` high,
// on the page VD_SHOW_TAB of `pages` when the form has pages (else the first), and runs until the person
// closes it.
void ShowUntilClosed(QWidget &form, int width, int height, QTabWidget *pages = nullptr);
