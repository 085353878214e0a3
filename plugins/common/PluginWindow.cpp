// The window-owner check of the plug-ins.
#include "plugins/common/PluginWindow.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

bool PluginHasWidgets() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QWidget* PluginWindowOwner(OrvalisWindow window) {
    // The handle is not looked at before widgets are known to exist: without them it may be
    // anything a command-line host passes.
    if (window == nullptr || !PluginHasWidgets()) return nullptr;
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) return nullptr;
    return static_cast<QWidget*>(window);
}
