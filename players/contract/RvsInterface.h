/* The reversi routine contract (.rvs): the entry points a routine exports and their rules.
 *
 * Texts: zero-terminated bytes in code page 932 (Shift-JIS). Every text a routine returns is
 * owned by the routine and must stay valid until the next call into it; the host copies it and
 * never frees it. Calls never overlap; RvsThink may run on a worker thread of the host, every
 * other entry on its user-interface thread. No C++ exception may leave an entry point.
 *
 * Acceptance: RvsThink and RvsVersion are exported, RvsVersion() <= 103, and RvsInfo is
 * exported when the version is above 100. The others are optional.
 */
#ifndef ORVALIS_RVS_INTERFACE_H
#define ORVALIS_RVS_INTERFACE_H

#include "players/contract/PluginExport.h"

/* The version this contract describes. */
#define RVS_INTERFACE_VERSION 103

/* Position string: 66 characters and a NUL.
 *   [0]      side to move, always the routine's own color: '*' black, '0' white
 *   [1]      '|'
 *   [2..65]  the squares a1, b1, ..., h1, a2, ..., h8 (row by row): '*' black, '0' white, '-'
 * The host asks only when the side to move has a legal move.
 *
 * Reply string, as "%c%d|%s|%f": the column letter ('A'-'H', either case), the row digit, a
 * separator character, then a comment (at most 255 bytes, without '|'), '|' and the routine's
 * value of the position after its move (at most 31 characters, positive is good for the
 * routine). A NULL reply refuses the request; the host reports it as an illegal move. */

ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int RvsVersion(void);
/* Display name; the host shows the part before the first '|'. At most 255 bytes. */
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT const char* RvsInfo(void);
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT const char* RvsThink(OrvalisWindow window,
                                                            const char* position);
/* Opens the routine's own settings; may be called without RvsInit in that load. Result
   ignored. */
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int RvsSetup(OrvalisWindow window);
/* Called once per player connected to the routine (twice when it plays both colors);
   nonzero means ready. */
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int RvsInit(OrvalisWindow window);
/* Called once per disconnected player. Result ignored. */
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int RvsFinish(OrvalisWindow window);
/* Nonzero: the host tries its own opening book before every RvsThink. */
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int RvsClientOpeningBook(void);

/* The host's view of the entry points. */
typedef int (*RvsVersionProc)(void);
typedef const char* (*RvsInfoProc)(void);
typedef const char* (*RvsThinkProc)(OrvalisWindow, const char*);
typedef int (*RvsSetupProc)(OrvalisWindow);
typedef int (*RvsInitProc)(OrvalisWindow);
typedef int (*RvsFinishProc)(OrvalisWindow);
typedef int (*RvsClientOpeningBookProc)(void);

#endif
