// AccountUserName, from the environment and, on POSIX systems, the user database.
#include "ui/frame/AccountName.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>
#endif

namespace {

#ifndef Q_OS_WIN
// The login name of the real user id, empty when the database has no entry for it.
QString DatabaseUserName() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    // The suggestion is only a hint: a longer entry asks for more room.
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr || found->pw_name == nullptr) return {};
        return QString::fromLocal8Bit(found->pw_name);
    }
}
#endif

}  // namespace

QString AccountUserName() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    for (const char* variable : {"USER", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) return name;
    }
    return DatabaseUserName();
#endif
}
