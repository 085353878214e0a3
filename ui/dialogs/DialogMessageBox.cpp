// The real message box of the dialogs.
#include "DialogMessageBox.h"

#include <QPushButton>

void ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                    const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    // Set here rather than taken from a translation, which may not be installed.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}
