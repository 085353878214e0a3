// ICommandTarget: what answers and carries out the controller-owned commands for the frame: the
// game controller in the program, a recorder in the tests that check every command is routed.
#pragma once

#include "controller/CommandId.h"

class ICommandTarget {
public:
    virtual ~ICommandTarget() = default;
    virtual bool IsEnabled(CommandId id) = 0;
    virtual bool IsChecked(CommandId id) = 0;
    virtual void Execute(CommandId id) = 0;
};
