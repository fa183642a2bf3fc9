// VdOwnedEvent.h
#pragma once

#include "core/VdNodeLinks.h"

#include <utility>

// A form's event that one node binds to a handler of its own. The application's forms outlive the nodes
// they show: a node that goes releases the event, which clears it only while the handler is still that
// node's, so that a form never calls into a freed node.
class TOwnedEvent {
public:
    void Bind(TNotifyEvent handler, const void *owner)
    {
        FHandler = std::move(handler);
        FOwner = owner;
    }
    void Release(const void *owner)
    {
        if (owner != FOwner)
            return;
        FHandler = nullptr;
        FOwner = nullptr;
    }
    const void *Owner() const { return FOwner; }
    explicit operator bool() const { return static_cast<bool>(FHandler); }
    // Runs the bound handler, if any; the handler may bind the event anew meanwhile.
    void operator()(QObject *sender) const
    {
        if (const TNotifyEvent handler = FHandler)
            handler(sender);
    }

private:
    TNotifyEvent FHandler;
    const void *FOwner = nullptr;
};
