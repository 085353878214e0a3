/* The think library contract (.btl): the entry points a library exports and their rules.
 *
 * Texts: zero-terminated bytes in code page 932 (Shift-JIS), owned by the library and valid
 * until the next call into it; the host copies them and never frees them. Calls never overlap;
 * btl_think may run on a worker thread of the host, every other entry on its user-interface
 * thread. No C++ exception may leave an entry point.
 *
 * Acceptance: btl_think, btl_about, btl_version and btl_name are exported, btl_catchdata is
 * not, and btl_version() < 102. The others are optional.
 */
#ifndef ORVALIS_BTL_INTERFACE_H
#define ORVALIS_BTL_INTERFACE_H

#include "players/contract/PluginExport.h"

/* The version this contract describes. */
#define BTL_INTERFACE_VERSION 101

/* Board: 64 bytes in column order, byte (column - 1) * 8 + (row - 1): a1, a2, ..., a8, b1, ...
 * h8. 0 empty, 1 black, 2 white. Color codes: 1 black, 2 white.
 *
 * btl_think writes its move's column and row, each counted from 0, and returns a comment
 * shorter than 256 bytes. A comment of the form "message|value" also gives an evaluation
 * value; without '|' the value is 0. The host asks only when `own` has a legal move. */

ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int btl_version(void);
/* Display name, at most 255 bytes. */
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT const char* btl_name(void);
/* Shows the library's about box; the host itself never calls it. */
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int btl_about(OrvalisWindow window);
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT const char* btl_think(OrvalisWindow window,
                                                             const unsigned char* board,
                                                             int opponent, int own, int* column,
                                                             int* row);
/* Opens the library's settings. Result ignored. */
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int btl_setup(OrvalisWindow window);
/* Called once per player connected to the library; nonzero means ready. */
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int btl_init(OrvalisWindow window);
/* Called once per disconnected player. Result ignored. */
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int btl_finish(OrvalisWindow window);

/* The host's view of the entry points. */
typedef int (*BtlVersionProc)(void);
typedef const char* (*BtlNameProc)(void);
typedef int (*BtlAboutProc)(OrvalisWindow);
typedef const char* (*BtlThinkProc)(OrvalisWindow, const unsigned char*, int, int, int*, int*);
typedef int (*BtlSetupProc)(OrvalisWindow);
typedef int (*BtlInitProc)(OrvalisWindow);
typedef int (*BtlFinishProc)(OrvalisWindow);

#endif
