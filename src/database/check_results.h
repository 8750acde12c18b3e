#pragma once

#include <string>

#include "objcomuns/currency.h"

namespace database {

// What the debit-and-credit check answers: the verdict, both totals as the user reads
// them, and both totals as exact money for the batch comparison that follows it.
struct TotDCResult {
    bool ok = false;
    std::string debitText;
    std::string creditText;
    objcomuns::Currency debit;
    objcomuns::Currency credit;

    bool operator==(const TotDCResult&) const = default;
};

// What the other whole-file checks answer: the verdict and two texts that some of
// them fill (the budget law's revenue and expense totals) and others leave empty.
struct CheckResult {
    bool ok = false;
    std::string text1;
    std::string text2;

    bool operator==(const CheckResult&) const = default;
};

}  // namespace database
