// For the test main: the run's configuration, home and runtime directories live in a fresh
// temporary directory, never in the user's own. Set up before anything reads a setting, a
// loaded plug-in included.
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>

// Points XDG_CONFIG_HOME, HOME and XDG_RUNTIME_DIR at folders below root; false when they
// could not be made.
inline bool UseTemporaryConfig(const QTemporaryDir& root) {
    if (!root.isValid()) return false;
    const QString config = root.filePath(QStringLiteral("config"));
    const QString home = root.filePath(QStringLiteral("home"));
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    if (!QDir().mkpath(config) || !QDir().mkpath(home) || !QDir().mkpath(runtime)) return false;
    // Qt ignores a runtime directory that others may read.
    if (!QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    return true;
}

// True when a settings store, whoever's, would land inside root's configuration folder; says
// where it would land otherwise. Call it once the application exists.
inline bool StoreIsTemporary(const QTemporaryDir& root) {
    const QString config = root.filePath(QStringLiteral("config"));
    const QString store = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                    QStringLiteral("Orvalis"), QStringLiteral("Tests"))
                              .fileName();
    if (store.startsWith(config + '/')) return true;
    std::fprintf(stderr, "the settings store would be %s, not below %s\n", qPrintable(store),
                 qPrintable(config));
    return false;
}
