/* Export marking and the window handle shared by both plug-in contracts. C and C++. */
#ifndef ORVALIS_PLUGIN_EXPORT_H
#define ORVALIS_PLUGIN_EXPORT_H

/* A plug-in is built with hidden visibility; only the contract's entry points are exported. */
#if defined(_WIN32)
#define ORVALIS_PLUGIN_EXPORT __declspec(dllexport)
#else
#define ORVALIS_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
#define ORVALIS_EXTERN_C extern "C"
#else
#define ORVALIS_EXTERN_C
#endif

/* The host's main window, to own the plug-in's dialogs and windows. Opaque to plug-ins: in the
   desktop program it is the main window's QWidget*; it is NULL in command-line tools and tests,
   and a plug-in then shows nothing. */
typedef void* OrvalisWindow;

#endif
