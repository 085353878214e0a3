// IFrameView: what the board window needs of the main frame around it.
#pragma once

#include <QString>

class QMenu;
struct CUiGraph;

class IFrameView {
public:
    virtual ~IFrameView() = default;
    virtual void SetStatusText(const QString& text) = 0;
    virtual void SetBusyIcon(bool busy) = 0;
    // The main window's caption.
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;
    virtual void ShowSetupToolbar(bool shown) = 0;
    virtual void AppendOutput(const QString& line) = 0;
    // Shows the output window where the output-window command would, if it is hidden.
    virtual void ShowOutput() = 0;
    // Command states and status panes, as the idle update does.
    virtual void RefreshCommandStates() = 0;
    // The board's right-click menu, built from the frame's actions.
    virtual QMenu* BoardContextMenu() = 0;
    // The evaluation graph's window: its contents, and whether it is shown.
    virtual void ShowGraph(const CUiGraph& graph) = 0;
    virtual bool GraphShown() const = 0;
    // The status bar's progress bar; a total of 0 hides it.
    virtual void SetProgress(int done, int total) = 0;
};
