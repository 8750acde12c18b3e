#pragma once

#include <optional>
#include <string>

namespace database {

// What a validation rule answers: the verdict, a ready-made message for the log, and, for
// the few rules that classify a failure, a code. A passing rule leaves the message empty
// and carries no code.
struct RuleResult {
    bool verdict = false;
    std::string message;
    std::optional<int> code;

    bool operator==(const RuleResult&) const = default;
};

// What an operation the user must see fail answers: whether it worked, and why not.
struct OperationResult {
    bool ok = false;
    std::string message;

    bool operator==(const OperationResult&) const = default;
};

}  // namespace database
