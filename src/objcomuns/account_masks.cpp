/*
 * Formats and trims account codes with fixed level tables giving each level's start and width.
 * Format walks a table to build the dotted text and pads it from the table's mask; EliminaQuebras
 * walks the ledger levels from the deepest back to drop empty ones.
 */
#include "objcomuns/account_masks.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "objcomuns/text.h"

namespace objcomuns {
namespace {

// A level of a code: its first character (0-based) and its width.
struct Level {
    std::size_t start;
    std::size_t length;
};

struct CodeMask {
    std::span<const Level> levels;
    std::string_view mask;
};

// Levels 1, 2, 3, 4, 5, 6-7, 8-9, 10-11.
constexpr Level kLedgerLevels[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {7, 2}, {9, 2}};
// Levels 1, 2, 3, 4, 5-6, 7, 8.
constexpr Level kRevenueLevels[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}};
// Levels 1, 2, 3-4, 5-6, 7-8.
constexpr Level kExpenseLevels[] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 2}};

constexpr CodeMask kLedger{kLedgerLevels, "X.X.X.X.X.XX.XX"};
constexpr CodeMask kRevenue{kRevenueLevels, "X.X.X.X.XX.X.X"};
constexpr CodeMask kExpense{kExpenseLevels, "X.X.XX.XX.XX"};

std::string_view Slice(std::string_view text, Level level) {
    // A level beyond the end of a short code is empty, which ends Format's walk.
    if (level.start >= text.size()) return {};
    return text.substr(level.start, level.length);
}

std::string Format(std::string_view code, const CodeMask& codeMask) {
    auto level = codeMask.levels.begin();
    // The first level is taken even when blank; later ones stop at the first blank or missing
    // level, so a filled level after a gap is left out.
    std::string result(Slice(code, *level));
    for (++level; level != codeMask.levels.end(); ++level) {
        const std::string_view part = Slice(code, *level);
        if (objcomuns::Trim(part).empty()) break;
        result.append(".").append(part);
    }
    if (result.size() < codeMask.mask.size()) result.append(codeMask.mask.substr(result.size()));
    return result;
}

// The trailing levels of an 11-character ledger code, deepest first; each step applies
// only to the length the previous one left.
constexpr Level kTrailingLevels[] = {{9, 2}, {7, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 1}};

bool IsEmptyLevel(std::string_view part) {
    // A mix such as "0X" is not empty and ends the trimming.
    return std::ranges::all_of(part, [](char c) { return c == '0'; }) ||
           std::ranges::all_of(part, [](char c) { return c == 'X'; });
}

}  // namespace

std::string EliminaQuebras(std::string_view pConta) {
    std::string code = objcomuns::UpperCase(pConta);
    if (code.size() != 11) return code;
    for (const Level level : kTrailingLevels) {
        // Checks that this level is the last one left before it may be dropped.
        if (code.size() != level.start + level.length) break;
        if (!IsEmptyLevel(Slice(code, level))) break;
        // "12345670000" loses "00" at 9 and "00" at 7, then stops at "67", giving "1234567"; the
        // first level is never in the table, so it always stays.
        code.resize(level.start);
    }
    return code;
}

std::string FormataQuebras(std::string_view pConta) { return Format(pConta, kLedger); }

std::string FormataQuebrasReceita(std::string_view pConta) { return Format(pConta, kRevenue); }

std::string FormataQuebrasDespesa(std::string_view pConta) { return Format(pConta, kExpense); }

}  // namespace objcomuns
