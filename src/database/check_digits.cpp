#include "database/check_digits.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "objcomuns/integer_conversion.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/text.h"

namespace database {
namespace {

// One mod-11 scheme. The second digit's weights run over the body and then over the
// first check digit; a scheme without them has a single check digit.
struct Scheme {
    const char* name;
    std::size_t bodyLength;
    std::span<const int> firstWeights;
    std::span<const int> secondWeights;

    std::size_t CheckDigitCount() const { return secondWeights.empty() ? 1 : 2; }
};

constexpr int kCnpjFirst[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCnpjSecond[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCpfFirst[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kCpfSecond[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kPisFirst[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

constexpr Scheme kCnpj{"CNPJ", 12, kCnpjFirst, kCnpjSecond};
constexpr Scheme kCpf{"CPF", 9, kCpfFirst, kCpfSecond};
constexpr Scheme kPis{"PIS/PASEP", 10, kPisFirst, {}};

// Message texts are Windows-1252.
std::string LengthMessage(const Scheme& scheme) {
    return std::string("Comprimento do número do "_cp) + scheme.name + " incorreto";
}

std::string CharactersMessage(const Scheme& scheme) {
    return std::string("Caracteres inválidos no número do "_cp) + scheme.name;
}

std::string NotValidMessage(const std::string& what) {
    return "O número do "_cp + what + " informado não é válido"_cp;
}

int CheckDigit(std::span<const int> weights, std::span<const int> digits) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) sum += weights[i] * digits[i];
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

// The longest body and its first check digit: a CNPJ's thirteen.
constexpr std::size_t kMaxDigits = 13;

// A text in the files' integer syntax, so that a leading blank or sign is read as the files
// write it. Plain digits, all that a valid number holds, are read on the spot: every entry
// with a creditor comes here.
std::optional<int> Number(std::string_view text) {
    if (!text.empty() && text.size() <= 2 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    }
    return objcomuns::TryStrToInt(text);
}

TDVResInt Failure(TDVResInt result, std::string message) {
    result.Error = true;
    result.Message = std::move(message);
    return result;
}

TDVResInt Calculate(const Scheme& scheme, std::string_view code) {
    TDVResInt result;
    const std::size_t fullLength = scheme.bodyLength + scheme.CheckDigitCount();
    if (code.size() != scheme.bodyLength && code.size() != fullLength) {
        return Failure(result, LengthMessage(scheme));
    }
    // The written digits are read as one number, so a leading blank or sign there does not
    // make them unreadable.
    if (code.size() == fullLength) {
        const std::optional<int> written = Number(code.substr(scheme.bodyLength));
        if (!written) {
            result.DVOrig = -1;
            return Failure(result, CharactersMessage(scheme));
        }
        result.DVOrig = *written;
    }
    std::array<int, kMaxDigits> digits{};
    for (std::size_t i = 0; i < scheme.bodyLength; ++i) {
        const std::optional<int> digit = Number(code.substr(i, 1));
        if (!digit) return Failure(result, CharactersMessage(scheme));
        digits[i] = *digit;
    }
    const int first = CheckDigit(scheme.firstWeights, digits);
    if (scheme.CheckDigitCount() == 1) {
        result.DVResult = first;
        return result;
    }
    digits[scheme.bodyLength] = first;
    result.DVResult = first * 10 + CheckDigit(scheme.secondWeights, digits);
    return result;
}

// Eleven equal digits are no one's number, even where their check digits match.
bool IsRepeatedDigit(std::string_view text) {
    return text.size() == 11 && text[0] >= '0' && text[0] <= '9' &&
           text.find_first_not_of(text[0]) == std::string_view::npos;
}

// A fourteen-digit number does not fit the conversion; only a text of zeros reads as 0.
bool IsZero(std::string_view text) {
    const std::optional<std::int32_t> value = objcomuns::TryStrToInt(text);
    return value && *value == 0;
}

RuleResult Fails(std::string message, std::optional<int> code = std::nullopt) {
    return RuleResult{false, std::move(message), code};
}

std::string Quoted(const char* what, std::string_view argument) {
    return std::string("(") + what + " " + std::string(argument) + ") ";
}

}  // namespace

TDVResInt DVCGC(std::string_view pCodigo) { return Calculate(kCnpj, pCodigo); }
TDVResInt DVCPF(std::string_view pCodigo) { return Calculate(kCpf, pCodigo); }
TDVResInt DVPIS(std::string_view pCodigo) { return Calculate(kPis, pCodigo); }

RuleResult ValidaCGCCPF(std::string_view pCGCCPF, TDocIDTipo pTipo) {
    RuleResult result{true, {}, {}};
    bool cpfPassed = false;
    bool cnpjPassed = false;

    // Where either reading will do, neither reading's own message is ever shown, and a number
    // that reads as a CPF needs no CNPJ reading: this runs for every entry with a creditor.
    const bool ambos = pTipo == TDocIDTipo::ditAmbos;
    const auto falha = [&](const char* what, const auto& message) {
        if (!ambos) result = Fails(Quoted(what, pCGCCPF) + message());
    };

    if (pTipo != TDocIDTipo::ditCGC) {
        const std::string_view cpf =
            pTipo == TDocIDTipo::ditCPF ? pCGCCPF : objcomuns::Copy(pCGCCPF, 4, 11);
        const TDVResInt dv = DVCPF(cpf);
        if (dv.Error) {
            falha("CPF", [&] { return dv.Message; });
        } else if (IsRepeatedDigit(cpf) || dv.DVResult != dv.DVOrig) {
            falha("CPF", [] { return NotValidMessage("CPF"); });
        } else {
            cpfPassed = true;
        }
    }

    if (pTipo != TDocIDTipo::ditCPF && !(ambos && cpfPassed)) {
        const TDVResInt dv = DVCGC(pCGCCPF);
        if (dv.Error) {
            falha("CNPJ", [&] { return dv.Message; });
        } else if (IsZero(pCGCCPF) || dv.DVResult != dv.DVOrig) {
            falha("CNPJ", [] { return NotValidMessage("CNPJ"); });
        } else {
            cnpjPassed = true;
        }
    }

    if (pTipo != TDocIDTipo::ditAmbos) return result;
    // Either reading accepts the number; the CPF reading does not look at what stands
    // before the last eleven places.
    if (cpfPassed || cnpjPassed) return RuleResult{true, {}, {}};
    // Anything but zeros before the CPF's eleven places rules the CPF out.
    const std::optional<std::int32_t> prefix = objcomuns::TryStrToInt(objcomuns::Copy(pCGCCPF, 1, 3));
    if (prefix && *prefix != 0) return Fails(Quoted("CNPJ", pCGCCPF) + NotValidMessage("CNPJ"), 1);
    return Fails(Quoted("CPF/CNPJ", pCGCCPF) + NotValidMessage("CPF ou CNPJ"), 2);
}

RuleResult ValidaPIS(std::string_view pPIS) {
    const TDVResInt dv = DVPIS(pPIS);
    if (dv.Error) return Fails(Quoted("PIS/PASEP", pPIS) + dv.Message);
    if (IsRepeatedDigit(pPIS) || dv.DVResult != dv.DVOrig) return Fails(Quoted("PIS/PASEP", pPIS));
    return RuleResult{true, {}, {}};
}

}  // namespace database
