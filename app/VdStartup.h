// VdStartup.h
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

// The application's singleton forms, made once after the main window in the program's fixed order and
// freed at the end. Nodes dock them into the main window's content pane while they are selected.
class TApplicationForms final {
public:
    TApplicationForms();
    ~TApplicationForms();
    TApplicationForms(const TApplicationForms &) = delete;
    TApplicationForms &operator=(const TApplicationForms &) = delete;

    int Count() const { return static_cast<int>(FForms.size()); }

private:
    template <class T, class Global> void Make(Global &global);

    // Docked forms become children of the content pane; a form the window already freed is not freed
    // twice.
    std::vector<QPointer<QWidget>> FForms;
};
