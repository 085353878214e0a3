// ReplaceFileContents: writing a whole file so that a failed write leaves the old one as it
// was (a temporary file beside it, renamed over it only once everything is on the disk).
#pragma once

#include <string>
#include <string_view>

// Makes `path` hold exactly `bytes`. On failure (the folder cannot take a new file, the disk
// is full, a size limit, `path` is a directory) false, and the file at `path`, if any, is
// unchanged byte for byte. An existing file keeps its permission bits; a new one gets those
// a newly created file gets in that folder (0666 less the umask on POSIX). First removes from
// the folder the temporary files (".orvalis-save-" and eight letters or digits) that killed
// saves left: only regular files of this user, untouched for ten minutes and not locked by a
// running save.
bool ReplaceFileContents(const std::string& path, std::string_view bytes);
