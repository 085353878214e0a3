// CPlayRecordDialog: where a record playback starts and the pause before each move.
#pragma once

#include <QDialog>

class QButtonGroup;
class QShowEvent;
class QSpinBox;

class CPlayRecordDialog : public QDialog {
    Q_OBJECT
public:
    // startChoice: 0 from the first move, 1 from the current position; interval in
    // milliseconds.
    CPlayRecordDialog(int startChoice, int interval, QWidget* parent = nullptr);

    // Fills the controls from the members (a choice other than 1 is the first move, a negative
    // interval shows as 0); runs each time the dialog is shown.
    void OnInitDialog();
    // OK: copies the controls into the members, then closes.
    void accept() override;

    int m_startChoice;
    int m_interval;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QButtonGroup* m_start;
    QSpinBox* m_delay;
};

// Runs the dialog modally; true and both values updated on OK, untouched on cancel.
bool RunPlayRecordDialog(int& startChoice, int& interval, QWidget* parent = nullptr);
