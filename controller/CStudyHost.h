// CStudyHost: the study tools' host on the port — their status to the first pane, their lines
// to the output window, and their long work run by CLongWork with Escape setting the tool's
// abort flag. The study commands and the study view's review both run through it.
// User-interface thread only.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "analysis/StudyAnalysis.h"
#include "controller/CLongWork.h"
#include "controller/IStatusPort.h"
#include "players/IPlayerMessages.h"

class CStudyHost : public IStudyHost {
public:
    // Without an abort flag the work cannot be interrupted (Escape is not watched).
    CStudyHost(IStatusPort& status, IPlayerMessages& messages, ILongWorkPort& work,
               std::atomic<bool>* abort)
        : m_status(status), m_messages(messages), m_work(work, abort) {}

    void Status(const std::string& text) override { m_status.SetStatusText(text); }
    void Output(const std::string& text) override { m_messages.AppendOutput(text); }
    void Run(const std::function<void()>& work) override { m_work.Run(work); }

private:
    IStatusPort& m_status;
    IPlayerMessages& m_messages;
    CLongWork m_work;
};
