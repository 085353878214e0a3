// COutputWindow: the modeless "アウトプット" log window. Lines written while it is hidden
// are lost; closing it only hides it.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class COutputWindow : public QDialog {
    Q_OBJECT
public:
    explicit COutputWindow(QWidget* parent);
    // Adds the line at the end, only while the window is visible.
    void AppendOutput(const QString& line);
    QString Text() const;

signals:
    // The window was closed with its close box.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* m_edit;
};
