// VdNodeFormHooks.h
#pragma once

#include <QPointer>
#include <QString>

#include <optional>

class QWidget;
class TBaseForm;
class TDataNode;

// What a data node does with its form that needs the form's own class. The forms stand on a floor above
// the nodes, so they fill this table at start-up (InstallNodeFormHooks) and a node reaches its form
// through it. Every hook is called with a form that is still there.
struct TNodeFormHooks {
    // The form as a widget: for hiding, showing and docking it, and for the marks a node leaves on it.
    QWidget *(*Widget)(const QPointer<TBaseForm> &form) = nullptr;
    // Binds the form's three events (data changed, read without recalculating, description changed) to
    // the node's handlers; a null node unbinds them.
    void (*BindEvents)(const QPointer<TBaseForm> &form, TDataNode *node) = nullptr;
    // Binds the data-changed event alone to the node's recalculation; a null node detaches it.
    void (*BindDataChanged)(const QPointer<TBaseForm> &form, TDataNode *node) = nullptr;
    // Shows the text in the form's description field; nothing when the form has none.
    void (*ShowDescription)(const QPointer<TBaseForm> &form, const QString &text) = nullptr;
    // The text typed into the form's description field; nothing when the form has none.
    std::optional<QString> (*TypedDescription)(const QPointer<TBaseForm> &form) = nullptr;
    void (*SetAlleenLezen)(const QPointer<TBaseForm> &form, bool value) = nullptr;
};

void SetNodeFormHooks(const TNodeFormHooks &hooks);
// The installed hooks; a node with a form before they are installed ends the program, as the mistake
// of a main that forgot them.
const TNodeFormHooks &NodeFormHooks();
