// The maker of the delivered plug-ins, named by their settings store and their about boxes.
#pragma once

#include <QString>

inline constexpr char kPluginMaker[] = "Tindwell";

// The maker's notice the about boxes show, copied out of the module's literals (a string Qt
// keeps may outlive the module).
inline QString PluginCopyright() {
    return QString::fromUtf8("Copyright (C) ") + QString::fromUtf8(kPluginMaker);
}
