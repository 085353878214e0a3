// AccountUserName: the name of the account the program runs under, as the About box shows it.
#pragma once

#include <QString>

// The first name that is set and not empty: on POSIX systems the variables USER and LOGNAME,
// then the account's entry in the system's user database (a session started without a login
// shell may set neither variable); on Windows the variable USERNAME. Empty when none is known.
QString AccountUserName();
