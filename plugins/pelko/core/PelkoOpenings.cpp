// placeholder
#include "plugins/pelko/core/PelkoOpenings.h"
// Gives the table of opening lines its storage, one fixed-size slot per line.
const char kPelkoOpenings[kPelkoOpeningCount][kPelkoOpeningSlot] = {};
