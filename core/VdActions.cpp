// VdActions.cpp
#include "core/VdActions.h"

#include "core/VdErrorBarrier.h"
#include "core/VdException.h"
#include "core/VdImages.h"

#include <QActionEvent>
#include <QKeySequence>

// Holds the commands of a tree node as actions with a handler, image, tag and shortcut. A
// triggered action passes itself to its handler inside an error guard. The wanted shortcut is
// stored apart from the one that Qt sees, and an event filter on a menu brings the two in line as
// actions come and go. The list owns its actions and finds them by index or text.
TLogAbleAction::TLogAbleAction(QObject *owner) : QAction(owner)
{
    connect(this, &QAction::triggered, this, [this]() { LogExecute(this); });
}

void TLogAbleAction::LogExecute(QObject *sender)
{
    // A node's action is where a person's command enters the program: its failure stops here.
    if (FOnLogExecute)
        RunGuarded([&] { FOnLogExecute(sender); });
}

void TLogAbleAction::SetImageIndex(int index)
{
    FImageIndex = index;
    setIcon(ActionImage(index));
}

void TLogAbleAction::SetShortCut(const QKeySequence &shortCut)
{
    FShortCut = shortCut;
    ShowShortCut();
}

void TLogAbleAction::ShowShortCut()
{
    // The shortcut is active only while the action belongs to some menu or widget; otherwise Qt
    // gets an empty one and FShortCut remembers the real one.
    const QKeySequence shown = associatedObjects().isEmpty() ? QKeySequence() : FShortCut;
    if (shortcut() != shown)
        setShortcut(shown);
}

namespace {

// Follows the actions a menu is given and loses.
class TShortCutShower final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved)
            if (auto *action = qobject_cast<TLogAbleAction *>(static_cast<QActionEvent *>(event)->action()))
                action->ShowShortCut();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ShowShortCutsIn(QObject *menu)
{
    // The menu is the filter's parent and deletes it. Actions added before this call are not
    // visited here.
    menu->installEventFilter(new TShortCutShower(menu));
}

TTreeActionList::TTreeActionList(TDataNode *aOwner) : FOwner(aOwner) {}

TTreeActionList::~TTreeActionList() = default;

int TTreeActionList::AddNewAction(const QString &descr, TNotifyEvent executeFunc, int indentifier,
                                  const QString &aShortCut, int aImageIndex)
{
    auto action = std::make_unique<TLogAbleAction>();
    action->setText(descr);
    action->SetOnLogExecute(std::move(executeFunc));
    action->SetTag(indentifier);
    action->SetImageIndex(aImageIndex);
    if (!aShortCut.isEmpty())
        action->SetShortCut(QKeySequence::fromString(aShortCut, QKeySequence::PortableText));
    FActions.push_back(std::move(action));
    // The new action is last, so its index is the count minus one: the third action gets 2.
    return ActionCount() - 1;
}

TLogAbleAction *TTreeActionList::LogActions(int index) const
{
    if (index < 0 || index >= ActionCount())
        throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FActions[static_cast<size_t>(index)].get();
}

int TTreeActionList::GetActionIndexByName(const QString &name) const
{
    for (int i = 0; i < ActionCount(); ++i) {
        // Compares the whole text, including case and any ampersand; of equal texts the first
        // wins.
        if (FActions[static_cast<size_t>(i)]->text() == name)
            return i;
    }
    return -1;
}

TNotifyEvent TTreeActionList::GetActionFunctionByName(const QString &name) const
{
    const int index = GetActionIndexByName(name);
    // An unknown name gives an empty handler, not an exception as in LogActions, so test the
    // handler before calling it.
    return index < 0 ? TNotifyEvent() : FActions[static_cast<size_t>(index)]->GetOnLogExecute();
}
