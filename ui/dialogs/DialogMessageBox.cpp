// The real message box of the dialogs and the plain-text rule of every box.
#include "ui/dialogs/DialogMessageBox.h"

#include <QLabel>
#include <QPushButton>

void UsePlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

void ShowMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                    const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    UsePlainText(box);
    // Set here rather than taken from a translation, which may not be installed.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}
