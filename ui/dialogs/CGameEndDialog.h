// CGameEndDialog: the result of a finished game, with the choice of a new game.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QLabel;
class QShowEvent;

class CGameEndDialog : public QDialog {
    Q_OBJECT
public:
    // What exec() returns for "新規対局" (QDialog::Accepted); "閉じる", Escape and any other
    // way out give QDialog::Rejected.
    static constexpr int kNewGame = 1;

    // caption: "終局 - b 対 w"; text: the result sentence.
    CGameEndDialog(const QString& caption, const QString& text, QWidget* parent = nullptr);

    // Shows the caption and the text; runs each time the dialog is shown.
    void OnInitDialog();

    QString m_caption;
    QString m_text;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_result;
};

// Runs the dialog modally; true when the user asks for a new game.
bool RunGameEndDialog(const std::string& caption, const std::string& text,
                      QWidget* parent = nullptr);
