// ManualViewer.cpp
#include "support/ManualViewer.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>

void ShowUntilClosed(QWidget &form, int width, int height, QTabWidget *pages)
{
    const QString shownWidth = qEnvironmentVariable("VD_SHOW_WIDTH");
    form.resize(shownWidth.isEmpty() ? width : shownWidth.toInt(), height);
    if (pages) {
        const QString tab = qEnvironmentVariable("VD_SHOW_TAB");
        // A value that is not a number becomes 0 through toInt, so the first page shows then too.
        pages->setCurrentIndex(tab.isEmpty() ? 0 : tab.toInt());
    }
    form.show();
    // Blocks in the event loop, which by Qt's default ends when the last visible window is closed.
    QApplication::exec();
}
