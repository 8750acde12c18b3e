/*
 * Reads the system clock into broken-down local time, and prints such a time in the logs' fixed
 * day-first layout.
 */
#include "analysis/log_timestamp.h"

#include <cstdio>
#include <ctime>

namespace analysis {

LocalDateTime NowLocal() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so both are shifted to calendar values.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string FormatLogTimestamp(const LocalDateTime& time) {
    char text[64];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d ( %02d:%02d.%02d )", time.day, time.month, time.year,
                  time.hour, time.minute, time.second);
    return text;
}

}  // namespace analysis
