// VdActions.h
#pragma once

#include "core/VdNodeLinks.h"

#include <QAction>
#include <QKeySequence>
#include <QString>

#include <memory>
#include <vector>

class TDataNode;

// An action of a data node. Its caption, tag, image index, enabled and visible state are those of the
// QAction; triggering it runs OnLogExecute with the action as sender. The tag places it:
// 0 a named event never shown in a menu, 1 Edit menu and pop-up menu, 2 cut, 3 copy, 4 paste, 5 delete,
// 6 wizard, 7 Edit-menu item enabled while the node is read-only, 8 separator, 12 pop-up item only.
// Its shortcut is kept beside the QAction and stands on it only while a menu watched by ShowShortCutsIn
// holds the action: Qt keeps every action's shortcut in one map for the whole application and searches
// that map whenever an action is made, enabled or shown, so a project of many nodes would otherwise pay
// for all their actions at every insert and every selection.
class TLogAbleAction : public QAction {
    Q_OBJECT
public:
    explicit TLogAbleAction(QObject *owner = nullptr);

    const TNotifyEvent &GetOnLogExecute() const { return FOnLogExecute; }
    void SetOnLogExecute(TNotifyEvent handler) { FOnLogExecute = std::move(handler); }

    // Runs the handler when there is one. A failure of the handler is shown in the message dialog and
    // goes no further (the error barrier).
    void LogExecute(QObject *sender);

    // The menu tag (see above).
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    // Image index in the main window's image list, -1 for none; the action shows the index's picture.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    // The key sequence that runs the action, empty for none.
    const QKeySequence &ShortCut() const { return FShortCut; }
    void SetShortCut(const QKeySequence &shortCut);
    // Puts the shortcut on the QAction while a widget holds the action, and takes it off when none does.
    void ShowShortCut();

private:
    TNotifyEvent FOnLogExecute;
    QKeySequence FShortCut;
    int FTag = 0;
    int FImageIndex = -1;
};

// Menus that hold node actions show (and so answer to) their shortcuts while they hold them.
void ShowShortCutsIn(QObject *menu);

// The named actions of one data node, owned by the node. Lookups go by exact caption (case and
// ampersand included) and answer with the first match.
class TTreeActionList {
public:
    // aOwner: the data node the list was made for (not owned).
    explicit TTreeActionList(TDataNode *aOwner);
    ~TTreeActionList();
    TTreeActionList(const TTreeActionList &) = delete;
    TTreeActionList &operator=(const TTreeActionList &) = delete;

    TDataNode *Owner() const { return FOwner; }

    // Adds an action and answers its index. aShortCut is a key text such as "Ctrl+V" (empty for none);
    // aImageIndex -1 for no image.
    int AddNewAction(const QString &descr, TNotifyEvent executeFunc, int indentifier,
                     const QString &aShortCut = QString(), int aImageIndex = -1);

    int ActionCount() const { return static_cast<int>(FActions.size()); }
    // The action at index; an index out of range raises "List index out of bounds (%d)".
    TLogAbleAction *LogActions(int index) const;

    // Index of the first action captioned exactly name; -1 when none.
    int GetActionIndexByName(const QString &name) const;
    // The handler of that first action; an empty handler when none.
    TNotifyEvent GetActionFunctionByName(const QString &name) const;

private:
    TDataNode *FOwner;
    std::vector<std::unique_ptr<TLogAbleAction>> FActions;
};
