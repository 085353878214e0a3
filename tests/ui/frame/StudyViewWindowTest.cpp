// The study view in the real window: the values drawn over the board and gone without a trace
// when the command is turned off, the graph's dock with its click and its PNG file.
#include <gtest/gtest.h>

#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "controller/CStudyViewCommands.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "tests/ui/frame/MainFrameFixture.h"
#include "ui/frame/CEvalGraph.h"

namespace {

class StudyViewWindow : public MainFrame {
protected:
    // Plays the first legal move in a1, b1, ..., h8 order until `empties` squares are left.
    void PlayDownTo(int empties) {
        CGameRecord& r = Board().Controller().Record();
        while (64 - r.Count(BLACK) - r.Count(WHITE) > empties && !r.IsGameOver()) {
            const int side = SideToMove(r, BLACK);
            bool played = false;
            for (int y = 1; y <= 8 && !played; ++y)
                for (int x = 1; x <= 8 && !played; ++x)
                    if (r.CanPut(x, y, side)) {
                        r.Play(x, y, side);
                        played = true;
                    }
        }
        Board().Controller().UpdateTurn();
        Board().Redraw();
    }
    QImage Picture() { return Board().grab().toImage(); }
};

// With the command off the board is drawn exactly as without the study view; turned on, the
// legal squares get their values; turned off again, the picture is the first one to the pixel.
TEST_F(StudyViewWindow, TurningTheValuesOffRestoresTheBoardExactly) {
    m_settings.StudyThreads = 2;
    PlayDownTo(12);
    const QImage before = Picture();
    m_frame->Execute(CommandId::ShowMoveValues);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Picture() != before; }, 30000));
    const QImage with = Picture();
    // Only the cells of legal moves changed.
    const CGameRecord& r = Board().Controller().Record();
    const int side = SideToMove(r, BLACK);
    const int s = Board().SquareSize();
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            bool changed = false;
            for (int py = 20 + (y - 1) * s + 2; py < 20 + y * s - 1 && !changed; ++py)
                for (int px = 20 + (x - 1) * s + 2; px < 20 + x * s - 1 && !changed; ++px)
                    changed = with.pixel(px, py) != before.pixel(px, py);
            EXPECT_EQ(changed, r.CanPut(x, y, side) != 0) << x << "," << y;
        }
    m_frame->Execute(CommandId::ShowMoveValues);
    EXPECT_FALSE(m_frame->Action(CommandId::ShowMoveValues)->isChecked());
    EXPECT_EQ(Picture(), before);
}

// The graph's dock toggles from its command, fills in, goes to a clicked move and saves its
// picture as a PNG file.
TEST_F(StudyViewWindow, TheGraphShowsTheRecordAndGoesToAClickedMove) {
    m_settings.StudyThreads = 2;
    PlayDownTo(55);
    QDockWidget* dock = m_frame->GraphDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->isVisible());
    m_frame->Execute(CommandId::ViewGraph);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    EXPECT_TRUE(m_frame->Action(CommandId::ViewGraph)->isChecked());
    CEvalGraph& graph = m_frame->Graph();
    const auto complete = [&] {
        if (graph.Graph().points.size() != 5u) return false;
        for (const CUiGraphPoint& p : graph.Graph().points)
            if (!p.known) return false;
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(complete, 60000));
    EXPECT_EQ(graph.Graph().current, 5);

    // A click near move 2's place on the axis goes there.
    QPoint at;
    for (int x = 0; x < graph.width() && at.isNull(); ++x)
        if (graph.MoveAt(QPoint(x, graph.height() / 2)) == 2)
            at = QPoint(x + 2, graph.height() / 2);
    ASSERT_FALSE(at.isNull());
    QTest::mouseClick(&graph, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(Board().Controller().Record().Current(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return graph.Graph().current == 2; }, 5000));

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("graph.png");
    ASSERT_TRUE(graph.SavePng(path));
    const QImage saved(path);
    EXPECT_EQ(saved.size(), graph.size());
    EXPECT_FALSE(graph.SavePng(QDir(dir.path()).filePath("no/such/folder/graph.png")));

    m_frame->Execute(CommandId::ViewGraph);
    EXPECT_FALSE(dock->isVisible());
}

// The graph's save dialog starts where the last picture went, and it is the program's own
// dialog for PNG files, apart from the records' folder.
TEST_F(StudyViewWindow, TheGraphsSaveDialogRemembersItsFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("pictures"));
    const QString saved = QDir(dir.path()).filePath("pictures/first.png");
    QString firstFolder, secondFolder, filter;
    for (QString* folder : {&firstFolder, &secondFolder}) {
        WhenModal([&, folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            *folder = dialog->directory().absolutePath();
            filter = dialog->nameFilters().join(';');
            if (folder == &firstFolder) {
                dialog->selectFile(saved);
                static_cast<QDialog*>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        m_frame->Graph().SaveAs();
    }
    EXPECT_EQ(firstFolder, QDir::currentPath());
    EXPECT_TRUE(QFileInfo(saved).isFile());
    EXPECT_EQ(secondFolder, QFileInfo(saved).absolutePath());
    EXPECT_EQ(filter, QStringLiteral("PNG ファイル(*.png)"));
    EXPECT_TRUE(Board().RecentFolders().Folder(CFileKind::Record).isEmpty());
}

}  // namespace
