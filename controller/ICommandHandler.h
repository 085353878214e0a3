// ICommandHandler: one family of the board window's commands, handled on the controller's
// side. The family lists its commands, one binding each: when the command is enabled, what it
// does and, for a command with a check mark, whether the mark is on. Adding a command to a family
// is one binding here and the function it calls.
#pragma once

#include <functional>
#include <vector>

#include "controller/CommandId.h"

struct CCommandBinding {
    CommandId id;
    std::function<bool()> enabled;
    std::function<void()> execute;
    std::function<bool()> checked = {};  // empty for a command without a check mark
};

class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;
    // Asked once, when the controller is made; the bindings may keep `this`.
    virtual std::vector<CCommandBinding> Commands() = 0;
};
