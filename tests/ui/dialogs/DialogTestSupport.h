// Shared helpers of the dialog tests: driving a modal dialog from inside its event loop,
// recording message boxes, reading list rows and the raw settings store.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "settings/CSettings.h"

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Runs `action` on the modal dialog that is open once the event loop runs next (the one an
// exec() call is about to show). The action must close it: a dialog still open afterwards, or
// none to act on, fails the test (and the dialog is closed, so the test cannot hang).
inline void WhenModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal dialog is open";
            return;
        }
        // As on a desktop, the new dialog is the active window: shortcuts and focus need it.
        modal->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        action(modal);
        if (modal == QApplication::activeModalWidget() && modal->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(-1);
        }
    });
}

// Shows a dialog without running it and waits until its lists are laid out, so that mouse
// events land on the rows they aim at.
inline void ShowLaidOut(QWidget* dialog) {
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QApplication::processEvents();
}

// A child of `parent` by object name; fails the test when it is missing.
template <class T>
T* Child(const QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A user's double-click on a row: Qt Test's double-click event alone lacks the first click
// that a real one brings.
inline void DoubleClickRow(QListWidget* list, int row) {
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

inline std::vector<QString> Rows(const QListWidget* list) {
    std::vector<QString> rows;
    for (int row = 0; row < list->count(); ++row) rows.push_back(list->item(row)->text());
    return rows;
}

// The row that is selected, -1 for none.
inline int Selected(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// One message box as shown: owner, icon, caption and text.
struct CShownBox {
    QWidget* owner;
    QMessageBox::Icon icon;
    QString caption;
    QString text;
    bool operator==(const CShownBox&) const = default;
};

inline void PrintTo(const CShownBox& box, std::ostream* os) {
    *os << "{owner " << box.owner << ", icon " << static_cast<int>(box.icon) << ", \""
        << box.caption.toStdString() << "\", \"" << box.text.toStdString() << "\"}";
}

// The store as any other program sees it, bypassing the code under test.
class CRawStore : public QSettings {
public:
    CRawStore()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganisation,
                    kSettingsApplication) {}
};

inline std::map<QString, QString> StoreContents() {
    const CRawStore store;
    std::map<QString, QString> contents;
    for (const QString& key : store.allKeys()) contents[key] = store.value(key).toString();
    return contents;
}
