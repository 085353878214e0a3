// ICommandHandler: one family of the board window's commands, handled on the controller's
// side: which ids it owns, when each is enabled or checked, and what it does.
#pragma once

#include "controller/CommandId.h"

class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;
    virtual bool Owns(CommandId id) const = 0;
    // Asked only for ids the handler owns.
    virtual bool IsEnabled(CommandId id) const = 0;
    virtual bool IsChecked(CommandId) const { return false; }
    virtual void Execute(CommandId id) = 0;
};
