// CEvalDialog: "評価値算出", the evaluation value of every legal move, best first, and the
// choice of the move to play.
#pragma once

#include <QDialog>
#include <vector>

#include "ui/dialogs/DialogMessageBox.h"

class QPushButton;
class QTreeWidget;

class CEvalDialog : public QDialog {
    Q_OBJECT
public:
    // squares: square numbers (column + 9 * row); values: in hundredths, at the same index.
    CEvalDialog(std::vector<int> squares, std::vector<int> values, QWidget* parent = nullptr);

    // 着手: with a row selected, keeps its square and closes with OK; without one, the
    // reminder box, and the dialog stays open.
    void accept() override;

    QTreeWidget* List() const { return m_list; }
    QPushButton* PlayButton() const { return m_play; }

    std::vector<int> m_squares;
    std::vector<int> m_values;
    int m_chosen = 0;  // the square played, set on OK
    CMessageBoxFunction m_messageBox = ShowMessageBox;

private:
    // 着手 is enabled exactly when a row is selected.
    void UpdatePlayButton();

    QTreeWidget* m_list;
    QPushButton* m_play;
};

// Runs the dialog modally; true with the chosen square on 着手, false on cancel.
bool RunEvalDialog(const std::vector<int>& squares, const std::vector<int>& values, int& chosen,
                   QWidget* parent = nullptr);
