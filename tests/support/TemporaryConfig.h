// For test mains: the run's settings live in a fresh temporary directory (XDG_CONFIG_HOME and
// HOME point there), never in the user's configuration. Call it before anything reads a
// setting, a loaded plug-in included.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdlib>

// Points the configuration at `dir`; false when the directory could not be made.
inline bool UseTemporaryConfig(const QTemporaryDir& dir) {
    if (!dir.isValid()) return false;
    const QByteArray path = dir.path().toLocal8Bit();
    setenv("XDG_CONFIG_HOME", path.constData(), 1);
    setenv("HOME", path.constData(), 1);
    return true;
}
