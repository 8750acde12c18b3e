#include "database/check_digits.h"

#include <span>
#include <vector>

#include "objcomuns/ext_str_to_int.h"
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

int CheckDigit(std::span<const int> weights, const std::vector<int>& digits) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) sum += weights[i] * digits[i];
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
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
    // The written digits are read as one number in the files' integer syntax, so a
    // leading blank or sign there does not make them unreadable.
    if (code.size() == fullLength) {
        const objcomuns::TResInt written = objcomuns::ExtStrToInt(code.substr(scheme.bodyLength));
        if (written.Error) {
            result.DVOrig = -1;
            return Failure(result, CharactersMessage(scheme));
        }
        result.DVOrig = written.Value;
    }
    std::vector<int> digits;
    digits.reserve(fullLength);
    for (std::size_t i = 0; i < scheme.bodyLength; ++i) {
        const objcomuns::TResInt digit = objcomuns::ExtStrToInt(code.substr(i, 1));
        if (digit.Error) return Failure(result, CharactersMessage(scheme));
        digits.push_back(digit.Value);
    }
    const int first = CheckDigit(scheme.firstWeights, digits);
    if (scheme.CheckDigitCount() == 1) {
        result.DVResult = first;
        return result;
    }
    digits.push_back(first);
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
    const objcomuns::TResInt value = objcomuns::ExtStrToInt(text);
    return !value.Error && value.Value == 0;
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
    const auto falha = [&](const char* what, const std::string& message) {
        if (!ambos) result = Fails(Quoted(what, pCGCCPF) + message);
    };

    if (pTipo != TDocIDTipo::ditCGC) {
        const std::string_view cpf =
            pTipo == TDocIDTipo::ditCPF ? pCGCCPF : objcomuns::Copy(pCGCCPF, 4, 11);
        const TDVResInt dv = DVCPF(cpf);
        if (dv.Error) {
            falha("CPF", dv.Message);
        } else if (IsRepeatedDigit(cpf) || dv.DVResult != dv.DVOrig) {
            falha("CPF", NotValidMessage("CPF"));
        } else {
            cpfPassed = true;
        }
    }

    if (pTipo != TDocIDTipo::ditCPF && !(ambos && cpfPassed)) {
        const TDVResInt dv = DVCGC(pCGCCPF);
        if (dv.Error) {
            falha("CNPJ", dv.Message);
        } else if (IsZero(pCGCCPF) || dv.DVResult != dv.DVOrig) {
            falha("CNPJ", NotValidMessage("CNPJ"));
        } else {
            cnpjPassed = true;
        }
    }

    if (pTipo != TDocIDTipo::ditAmbos) return result;
    // Either reading accepts the number; the CPF reading does not look at what stands
    // before the last eleven places.
    if (cpfPassed || cnpjPassed) return RuleResult{true, {}, {}};
    // Anything but zeros before the CPF's eleven places rules the CPF out.
    const objcomuns::TResInt prefix = objcomuns::ExtStrToInt(objcomuns::Copy(pCGCCPF, 1, 3));
    if (!prefix.Error && prefix.Value != 0) return Fails(Quoted("CNPJ", pCGCCPF) + NotValidMessage("CNPJ"), 1);
    return Fails(Quoted("CPF/CNPJ", pCGCCPF) + NotValidMessage("CPF ou CNPJ"), 2);
}

RuleResult ValidaPIS(std::string_view pPIS) {
    const TDVResInt dv = DVPIS(pPIS);
    if (dv.Error) return Fails(Quoted("PIS/PASEP", pPIS) + dv.Message);
    if (IsRepeatedDigit(pPIS) || dv.DVResult != dv.DVOrig) return Fails(Quoted("PIS/PASEP", pPIS));
    return RuleResult{true, {}, {}};
}

}  // namespace database
