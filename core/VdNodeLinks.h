// VdNodeLinks.h
#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;
class TDataNode;

// A handler that is told who fired it: the form whose control changed, the action that was triggered.
// The sender may be null when a node calls a handler itself.
using TNotifyEvent = std::function<void(QObject *sender)>;

// What a data node needs of the singleton form that shows it. The base of every input and result form
// implements it; the node docks the form into the content pane, hooks the form's three events to itself,
// fills the form and reads it back. The form never knows its node.
class INodeForm {
public:
    virtual ~INodeForm() = default;

    // The widget that is docked into the main window's content pane.
    virtual QWidget *FormWidget() = 0;

    // Fired when the user changed a value; the node recalculates the whole project.
    virtual void SetOnDataChanged(TNotifyEvent handler) = 0;
    // Fired when the node must read the form back without recalculating.
    virtual void SetOnOnlyReadForm(TNotifyEvent handler) = 0;
    // Fired when the user edited the description field.
    virtual void SetOnDescriptionChanged(TNotifyEvent handler) = 0;

    // The edit that shows the node's description; a form without one answers false, gives an empty
    // text and ignores what it is given.
    virtual bool HasDescriptionField() const = 0;
    virtual QString GetDescriptionFieldText() const = 0;
    virtual void SetDescriptionFieldText(const QString &text) = 0;

    // Shows the form read-only (or editable again).
    virtual void SetAlleenLezen(bool value) = 0;
    // Checks every validated control; false when the user must correct something first.
    virtual bool Validate() = 0;

    // The node whose handlers the three events hold at the moment. A node that is freed unhooks the
    // events only when they are still its own, so a form never calls into a freed node.
    TDataNode *EventNode() const { return FEventNode; }
    void SetEventNode(TDataNode *node) { FEventNode = node; }

private:
    TDataNode *FEventNode = nullptr;
};

// What a data node needs of the result data it owns: the environmental effects and costs that the
// calculation fills. The result data classes implement it.
class IResultData {
public:
    virtual ~IResultData() = default;

    // Sets every effect, cost and total back to zero before a node calculates anew.
    virtual void Clear() = 0;
    // Whether the neighbourhood's energy mix holds its built-in defaults; the result forms warn when not.
    virtual bool GetIsEnergieMixDefault() const = 0;
    virtual void SetIsEnergieMixDefault(bool value) = 0;
};

// The status bar's credit figure: refreshed whenever a node shows its form and after the project's
// calculation. The main window's info viewer implements it and registers itself.
class IInfoViewer {
public:
    virtual ~IInfoViewer() = default;
    virtual void SetViewInfoOnMainForm() = 0;
};

// The one info viewer of the program, or null while none is registered (tests, start-up).
void SetInfoViewer(IInfoViewer *viewer);
IInfoViewer *GetInfoViewer();
