#pragma once

#include <functional>
#include <string>

namespace analysis {

// A local date and time as the logs print it.
struct LocalDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// The machine's local time now.
LocalDateTime NowLocal();

// Where a log takes its start time from: the machine's clock in the program, a fixed time
// in tests (so that whole log files can be compared).
using LogClock = std::function<LocalDateTime()>;

// "dd.mm.yyyy ( hh:nn.ss )": day, month, hour (0-23), minutes and seconds in two digits,
// the year in four, as in 05.03.2025 ( 14:07.09 ).
std::string FormatLogTimestamp(const LocalDateTime& time);

}  // namespace analysis
