// The status bar's content: the texts of panes 1 to 5, recomputed from the game state whenever
// the program is idle, and CStatusPanes, the widget that shows the icon and all six panes side
// by side without letting one draw over another at any width.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

class CGameController;
class CSettings;
class QLabel;
class QPixmap;

// Pane 1 side to move, 2 disc counts, 3 empty squares or move number, 4 clocks, 5 value.
std::array<QString, 5> StatusPaneTexts(CGameController& controller, const CSettings& settings);
// The texts that size panes 1 to 5.
std::array<QString, 5> StatusPaneSizingTexts();

// How a row of `room` pixels (after the icon) is shared: panes 1 to 5 want `wanted` pixels
// each (frame included) with `gap` pixels before each; pane 0 takes what they leave and gives
// way first; when even that is not enough the others are cut from the right. Element 0 is
// pane 0's width; no width is negative.
std::array<int, 6> StatusPaneWidths(int room, int gap, const std::array<int, 5>& wanted);

class CStatusPanes : public QWidget {
    Q_OBJECT
public:
    explicit CStatusPanes(QWidget* parent);

    void SetIcon(const QPixmap& icon);
    // The whole text of pane 0 to 5, shown as plain text: whole where it fits, else cut at the
    // pane's own edge with an ellipsis.
    void SetText(int pane, const QString& text);
    QString Text(int pane) const { return m_texts[pane]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Width pane 1 to 5 asks for: its sizing text or its text, whichever is wider, with
    // the frame and padding.
    int WantedWidth(int pane) const;
    void Arrange();
    // Pixels pane 0 to 5 has for its text.
    int TextRoom(int pane) const;
    void ShowFitted(int pane);

    QLabel* m_icon;
    std::array<QLabel*, 6> m_panes{};
    std::array<QString, 6> m_texts;
    std::array<QString, 5> m_sizing;
};
