// COutputWindow.
#include "ui/frame/COutputWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

// Keeps a read-only log that callers fill through AppendOutput, and turns a close request into a
// hide followed by closedByUser, so the object and its text stay available for the next show.
COutputWindow::COutputWindow(QWidget* parent) : QDialog(parent), m_edit(new QPlainTextEdit(this)) {
    setWindowTitle(QCoreApplication::translate("COutputWindow", "アウトプット"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_edit->setReadOnly(true);
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    resize(480, 320);
}

void COutputWindow::AppendOutput(const QString& line) {
    if (!isVisible()) return;
    m_edit->appendPlainText(line);
    // Jumps to the newest line even when the user has scrolled up to read earlier ones.
    m_edit->verticalScrollBar()->setValue(m_edit->verticalScrollBar()->maximum());
}

QString COutputWindow::Text() const {
    return m_edit->toPlainText();
}

void COutputWindow::closeEvent(QCloseEvent* event) {
    // An accepted close event would let Qt go on closing the window.
    event->ignore();
    hide();
    emit closedByUser();
}

void COutputWindow::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape would close a dialog; here they do nothing.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
