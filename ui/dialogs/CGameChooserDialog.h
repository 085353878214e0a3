// CGameChooserDialog: "棋譜の選択", the games of a file that holds several (players, result,
// date and length of each), and the choice of the one to open.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

// One game as the list shows it; every text comes from the file and is shown as plain text.
struct CGameChoiceRow {
    QString black;
    QString white;
    QString result;
    QString date;
    int moves = 0;
};

class CGameChooserDialog : public QDialog {
    Q_OBJECT
public:
    // Besides the games listed, `refused` could not be read and `notRead` were past the most
    // that are read; the heading says so.
    CGameChooserDialog(const QList<CGameChoiceRow>& games, int refused, int notRead,
                       QWidget* parent = nullptr);

    QTreeWidget* List() const { return m_list; }
    QLabel* Heading() const { return m_heading; }
    QPushButton* OpenButton() const { return m_open; }
    // The row of the selected game, -1 when none is.
    int Chosen() const;

private:
    QTreeWidget* m_list;
    QLabel* m_heading;
    QPushButton* m_open;
};

// Runs the dialog modally, the first game selected; true with the chosen row on 開く, false
// on cancel.
bool RunGameChooserDialog(const QList<CGameChoiceRow>& games, int refused, int notRead,
                          int& chosen, QWidget* parent = nullptr);
