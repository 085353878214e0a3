// How many cores the study commands may use: the setting 研究に使うコア数, or every core but one
// when it is 0, never fewer than one nor more than the machine has.
#pragma once

#include <algorithm>
#include <thread>

#include "settings/CSettings.h"

inline int StudyThreadCount(const CSettings& settings,
                            int cores = static_cast<int>(std::thread::hardware_concurrency())) {
    cores = std::max(1, cores);
    const int chosen = settings.StudyThreads > 0 ? settings.StudyThreads : cores - 1;
    return std::clamp(chosen, 1, cores);
}
