// CEvalGraph: the evaluation graph — black's value after each move of the record as a line over
// the move numbers, the current position marked, the mistakes found marked; a click chooses a
// position, the context menu saves the picture as PNG. Painted with QPainter. UI thread only.
#pragma once

#include <QImage>
#include <QWidget>

#include "controller/IStudyViewPort.h"

class CRecentFolders;

class CEvalGraph : public QWidget {
    Q_OBJECT
public:
    explicit CEvalGraph(QWidget* parent = nullptr);

    void SetGraph(const CUiGraph& graph);
    const CUiGraph& Graph() const { return m_graph; }
    // The graph drawn at `size`, as it is shown and saved.
    QImage Render(const QSize& size) const;
    // Writes Render(size()) as a PNG file; the file is replaced only once the new one is
    // complete. false when it cannot be written.
    bool SavePng(const QString& path) const;
    // The number of moves of the position a client point chooses: the nearest move by x
    // (0, the start, left of the first move); -1 outside the plot.
    int MoveAt(const QPoint& point) const;

    // The folders the save dialog starts in, shared with the program's other file dialogs;
    // not owned, must outlive the graph. Without them the dialog starts in the working folder.
    void SetFolders(CRecentFolders* folders) { m_folders = folders; }
    // The context menu's command: asks for a PNG file (in the folder last used for one) and
    // saves the picture there; a file that cannot be written is reported in a box.
    void SaveAs();

    QSize sizeHint() const override { return {480, 160}; }

signals:
    void moveClicked(int move);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The plot area of a picture of `size` and the moves and discs its edges stand for.
    struct CFrame {
        QRect plot;
        int moves = 60;
        int range = 16;
        double X(double move) const;
        double Y(double value) const;
    };
    CFrame FrameFor(const QSize& size) const;
    void Paint(QPainter& painter, const QSize& size) const;

    CUiGraph m_graph;
    CRecentFolders* m_folders = nullptr;
};
