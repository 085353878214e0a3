// IUiPort: everything the game controller needs of the screen, the keyboard, the clock and the
// desktop, as one object made of the role interfaces. The desktop program implements it with
// Qt; tests and command-line tools with fakes. CGameController takes the whole port and hands
// each command handler only the roles it uses. All calls come from the user-interface thread
// except ILongWorkPort's WakeWaiter and PostToUi.
#pragma once

#include "controller/IBoardPort.h"
#include "controller/IDialogPort.h"
#include "controller/IFilePort.h"
#include "controller/IHostPort.h"
#include "controller/ILongWorkPort.h"
#include "controller/IMessagePort.h"
#include "controller/IStatusPort.h"
#include "controller/IStudyViewPort.h"

class IUiPort : public IMessagePort,
                public IStatusPort,
                public IBoardPort,
                public ILongWorkPort,
                public IFilePort,
                public IDialogPort,
                public IHostPort,
                public IStudyViewPort {};
