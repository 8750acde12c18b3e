/*
 * Tests the check-digit calculators DVCPF, DVCGC and DVPIS and the validators built on them,
 * ValidaCGCCPF and ValidaPIS. They are tested against hand-worked numbers and against a mod-11
 * reference written here that shares no table with them. A calculator returns the digits read from
 * the text (DVOrig) and the ones it computed (DVResult), with an error flag and message. A
 * validator returns a verdict and a Windows-1252 message that starts with the kind and the number
 * as given, plus a code in the CPF-or-CNPJ field. Expected messages are written in UTF-8 and
 * converted by Cp1252 before they are compared.
 */
#include "database/check_digits.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

using database::DVCGC;
using database::DVCPF;
using database::DVPIS;
using database::RuleResult;
using database::TDocIDTipo;
using database::TDVResInt;
using database::ValidaCGCCPF;
using database::ValidaPIS;

// Expected messages are written here in UTF-8 and compared as the Windows-1252 bytes the
// program produces; only Latin-1 letters occur in them.
std::string Cp1252(const std::string& utf8) {
    // Converts only two-byte sequences led by 0xC2 or 0xC3, which cover U+0080 to U+00FF; every
    // other byte is copied. Example: ú is C3 BA, and ((0xC3 & 3) << 6) | (0xBA & 0x3F) = 0xC0 |
    // 0x3A = 0xFA. A lead byte at the very end is copied as it is.
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            out += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

RuleResult Valid() { return RuleResult{true, {}, {}}; }

// A refusal carries the message converted to Windows-1252 and, in the CPF-or-CNPJ field, a code;
// Valid has neither.
RuleResult Invalid(const std::string& utf8Message, std::optional<int> code = std::nullopt) {
    return RuleResult{false, Cp1252(utf8Message), code};
}

void ExpectResult(const RuleResult& actual, const RuleResult& expected, const std::string& what) {
    EXPECT_EQ(actual.verdict, expected.verdict) << what;
    EXPECT_EQ(actual.message, expected.message) << what;
    EXPECT_EQ(actual.code, expected.code) << what;
}

// Reference check digits by the published mod-11 rules, in their usual textbook form
// (weights counted from the right, "11 - rest, 10 and 11 give 0"), so that they share
// no table with the code under test.
int Mod11Digit(int sum) {
    // Rests 0 and 1 give 11 and 10, and both are written as 0. Sum 162 has rest 8 and gives digit
    // 3; sum 33 has rest 0 and gives 0.
    const int digit = 11 - sum % 11;
    return digit >= 10 ? 0 : digit;
}

// CPF: each digit weighs (length + 1 - position), position from 0, over what precedes it.
std::string CompleteCpf(std::string body) {
    for (int round = 0; round < 2; ++round) {
        int sum = 0;
        // In the first round the nine digits weigh 10 down to 2. In the second round the ten
        // digits, now including the first check digit, weigh 11 down to 2.
        for (std::size_t i = 0; i < body.size(); ++i) sum += (body[i] - '0') * int(body.size() + 1 - i);
        body += char('0' + Mod11Digit(sum));
    }
    return body;
}

// CNPJ: weights 2, 3, ... 9, 2, 3, ... from the rightmost digit leftwards.
std::string CompleteCnpj(std::string body) {
    for (int round = 0; round < 2; ++round) {
        int sum = 0;
        // k % 8 restarts the weights at 2 on the ninth digit from the right, so twelve digits
        // weigh 2 to 9 and then 2 to 5, going leftwards.
        for (std::size_t k = 0; k < body.size(); ++k) sum += (body[body.size() - 1 - k] - '0') * int(2 + k % 8);
        body += char('0' + Mod11Digit(sum));
    }
    return body;
}

// PIS/PASEP: weights 3 2 9 8 7 6 5 4 3 2, one check digit.
std::string CompletePis(std::string body) {
    const char weights[] = "3298765432";
    int sum = 0;
    // Expects exactly ten digits, one for each weight.
    for (std::size_t i = 0; i < body.size(); ++i) sum += (body[i] - '0') * (weights[i] - '0');
    return body + char('0' + Mod11Digit(sum));
}

// Hand-derived numbers:
//  CPF 111444777-35: 1*10+1*9+1*8+4*7+4*6+4*5+7*4+7*3+7*2 = 162, 162 mod 11 = 8, 11-8 = 3;
//      1*11+1*10+1*9+4*8+4*7+4*6+7*5+7*4+7*3+3*2 = 204, 204 mod 11 = 6, 11-6 = 5.
//  CPF 000000037-00: 3*3+7*2 = 23, rest 1 -> 0; 3*4+7*3+0*2 = 33, rest 0 -> 0.
//  CPF 000000006-04: 6*2 = 12, rest 1 -> 0; 6*3+0*2 = 18, rest 7 -> 4.
//  CNPJ 112223330001-81: 1*5+1*4+2*3+2*2+2*9+3*8+3*7+3*6+0+0+0+1*2 = 102, rest 3 -> 8;
//      1*6+1*5+2*4+2*3+2*2+3*9+3*8+3*7+0+0+0+1*3+8*2 = 120, rest 10 -> 1.
//  PIS 1203456789-9: 1*3+2*2+0*9+3*8+4*7+5*6+6*5+7*4+8*3+9*2 = 189, rest 2 -> 9.
//  PIS 1001000000-0: 1*3+1*8 = 11, rest 0 -> 0.
const std::string kCpf = "11144477735";
const std::string kCnpj = "11222333000181";
const std::string kPis = "12034567899";

using Calculator = std::function<TDVResInt(std::string_view)>;

struct DigitsCase {
    const char* name;
    Calculator calculator;
    std::string text;
    std::int32_t dvOrig;
    std::int32_t dvResult;
};

TEST(CheckDigitCalculators, ComputeAndReadTheDigits) {
    // DVOrig is what stands in the check places, read as a number, and 0 when there are none. " 4"
    // and "+4" both read as 4, so they match the 04 computed for body 000000006.
    const DigitsCase cases[] = {
        {"CPF", DVCPF, kCpf, 35, 35},
        {"CPF without digits", DVCPF, "111444777", 0, 35},
        {"CPF with wrong digits", DVCPF, "11144477799", 99, 35},
        {"CPF computing 00", DVCPF, "000000037", 0, 0},
        {"CPF digits with a blank", DVCPF, "000000006 4", 4, 4},
        {"CPF digits with a sign", DVCPF, "000000006+4", 4, 4},
        {"CNPJ", DVCGC, kCnpj, 81, 81},
        {"CNPJ without digits", DVCGC, "112223330001", 0, 81},
        {"CNPJ with wrong digits", DVCGC, "11222333000118", 18, 81},
        {"PIS", DVPIS, kPis, 9, 9},
        {"PIS without digit", DVPIS, "1203456789", 0, 9},
        {"PIS computing 0", DVPIS, "1001000000", 0, 0},
    };
    for (const DigitsCase& c : cases) {
        const TDVResInt result = c.calculator(c.text);
        EXPECT_FALSE(result.Error) << c.name << ": " << result.Message;
        EXPECT_EQ(result.DVOrig, c.dvOrig) << c.name;
        EXPECT_EQ(result.DVResult, c.dvResult) << c.name;
    }
}

struct ErrorCase {
    const char* name;
    Calculator calculator;
    std::string text;
    const char* message;  // UTF-8
    std::int32_t dvOrig;
};

TEST(CheckDigitCalculators, ReportLengthBeforeCharacters) {
    const char* cpfLength = "Comprimento do número do CPF incorreto";
    const char* cpfChars = "Caracteres inválidos no número do CPF";
    const char* cnpjLength = "Comprimento do número do CNPJ incorreto";
    const char* cnpjChars = "Caracteres inválidos no número do CNPJ";
    const char* pisLength = "Comprimento do número do PIS/PASEP incorreto";
    const char* pisChars = "Caracteres inválidos no número do PIS/PASEP";
    // A wrong length is reported first, with DVOrig 0, whatever the characters ("null" included).
    // At the right length, a bad body character leaves the readable check digits in DVOrig (35, 81
    // or 9). Check places that do not read as a number give -1: a trailing blank there fails,
    // though a leading blank or sign reads.
    const ErrorCase cases[] = {
        {"CPF of 10", DVCPF, "1114447773", cpfLength, 0},
        {"CPF of 12", DVCPF, "111444777355", cpfLength, 0},
        {"empty CPF", DVCPF, "", cpfLength, 0},
        {"blank field", DVCPF, "null", cpfLength, 0},
        {"CPF letter in body", DVCPF, "11144a77735", cpfChars, 35},
        {"CPF blank in body", DVCPF, " 1144477735", cpfChars, 35},
        {"CPF sign in body", DVCPF, "+1144477735", cpfChars, 35},
        {"CPF letters as digits", DVCPF, "111444777ab", cpfChars, -1},
        {"CPF trailing blank", DVCPF, "1114447773 ", cpfChars, -1},
        {"CPF body only, letter", DVCPF, "11144477x", cpfChars, 0},
        {"CNPJ of 13", DVCGC, "1122233300018", cnpjLength, 0},
        {"CNPJ of 11", DVCGC, "11222333000", cnpjLength, 0},
        {"CNPJ letter at 5", DVCGC, "1122a333000181", cnpjChars, 81},
        {"CNPJ letters at 13-14", DVCGC, "112223330001ab", cnpjChars, -1},
        {"PIS of 9", DVPIS, "120345678", pisLength, 0},
        {"PIS of 12", DVPIS, "120345678990", pisLength, 0},
        {"PIS letter as digit", DVPIS, "1203456789x", pisChars, -1},
        {"PIS letter in body", DVPIS, "120345678x9", pisChars, 9},
    };
    for (const ErrorCase& c : cases) {
        const TDVResInt result = c.calculator(c.text);
        EXPECT_TRUE(result.Error) << c.name;
        EXPECT_EQ(result.Message, Cp1252(c.message)) << c.name;
        EXPECT_EQ(result.DVOrig, c.dvOrig) << c.name;
    }
}

// Pairs a reference completer with the calculator and the validator under test for one kind, so
// that one loop runs every kind.
struct Kind {
    const char* name;
    std::size_t bodyLength;
    std::function<std::string(std::string)> complete;
    Calculator calculator;
    std::function<RuleResult(const std::string&)> validate;
    std::string prefix;  // message start of a rejected number, before the reason
    // A CPF-or-CNPJ field also accepts a number that is wrong as one kind but right as
    // the other.
    std::function<bool(const std::string&)> validAsOtherKind = [](const std::string&) { return false; };
};

bool IsValidCnpj(const std::string& n) { return n.size() == 14 && CompleteCnpj(n.substr(0, 12)) == n; }

// The CPF reading of a 14-character field takes its last eleven places, whatever precedes them.
bool IsValidPaddedCpf(const std::string& n) {
    // A 14-character number counts as a CPF when its last eleven characters form a valid CPF that
    // is not one repeated digit; the first three places are not looked at.
    const std::string cpf = n.substr(3);
    return CompleteCpf(cpf.substr(0, 9)) == cpf &&
           cpf.find_first_not_of(cpf[0]) != std::string::npos;
}

// Many generated numbers: the calculators agree with the reference, the validators accept
// the number and refuse it with any other last digit.
TEST(CheckDigitValidators, AgreeWithThePublishedRulesOnGeneratedNumbers) {
    // A CPF is also tried padded with 000 in the CPF-or-CNPJ field, where a wrong last digit is
    // still accepted when the fourteen characters make a valid CNPJ. A CNPJ in that field is
    // likewise accepted by its CPF reading.
    const Kind kinds[] = {
        {"CPF", 9, CompleteCpf, DVCPF,
         [](const std::string& n) { return ValidaCGCCPF(n, TDocIDTipo::ditCPF); }, "CPF"},
        {"CPF in a CPF-or-CNPJ field", 9, CompleteCpf, DVCPF,
         [](const std::string& n) { return ValidaCGCCPF("000" + n, TDocIDTipo::ditAmbos); }, "",
         [](const std::string& n) { return IsValidCnpj("000" + n); }},
        {"CNPJ", 12, CompleteCnpj, DVCGC,
         [](const std::string& n) { return ValidaCGCCPF(n, TDocIDTipo::ditCGC); }, "CNPJ"},
        {"CNPJ in a CPF-or-CNPJ field", 12, CompleteCnpj, DVCGC,
         [](const std::string& n) { return ValidaCGCCPF(n, TDocIDTipo::ditAmbos); }, "",
         IsValidPaddedCpf},
        {"PIS/PASEP", 10, CompletePis, DVPIS, [](const std::string& n) { return ValidaPIS(n); },
         "PIS/PASEP"},
    };
    // A fixed seed keeps the generated numbers the same on every run.
    std::mt19937 random(20250101);
    std::uniform_int_distribution<int> digit(0, 9);
    for (const Kind& kind : kinds) {
        for (int round = 0; round < 300; ++round) {
            std::string body;
            for (std::size_t i = 0; i < kind.bodyLength; ++i) body += char('0' + digit(random));
            // Bodies of one repeated digit are skipped, since they are refused whatever their
            // check digits are (see RefuseElevenEqualDigits).
            if (body.find_first_not_of(body[0]) == std::string::npos) continue;
            const std::string number = kind.complete(body);
            const std::string written = number.substr(kind.bodyLength);

            // The written check digits are read as a number, so "04" compares with a DVResult of
            // 4.
            EXPECT_EQ(kind.calculator(body).DVResult, std::stoi(written)) << kind.name << " " << body;
            ExpectResult(kind.validate(number), Valid(), std::string(kind.name) + " " + number);
            for (char last = '0'; last <= '9'; ++last) {
                if (last == number.back()) continue;
                std::string wrong = number;
                wrong.back() = last;
                const RuleResult result = kind.validate(wrong);
                EXPECT_EQ(result.verdict, kind.validAsOtherKind(wrong)) << kind.name << " " << wrong;
                // Only the single-kind validators have a fixed prefix to check; in the CPF-or-CNPJ
                // field the prefix depends on how the number fails, as the next test shows.
                if (!kind.prefix.empty()) {
                    EXPECT_EQ(result.message.rfind("(" + kind.prefix + " " + wrong + ") ", 0), 0u)
                        << result.message;
                }
            }
        }
    }
}

struct DocCase {
    const char* name;
    std::string text;
    TDocIDTipo kind;
    RuleResult expected;
};

TEST(CheckDigitValidators, CpfAndCnpjVerdictsAndMessages) {
    const auto ditCPF = TDocIDTipo::ditCPF;
    const auto ditCGC = TDocIDTipo::ditCGC;
    const auto ditAmbos = TDocIDTipo::ditAmbos;
    // Body-only input is accepted when the computed digits are 00, as in 000000037, since missing
    // check places read as 0; 111444777 computes 35 and is refused. In the CPF-or-CNPJ field, any
    // three leading digits before a valid CPF are accepted. The cases pin which refusals give code
    // 1 with the CNPJ message and which give code 2 with the combined message.
    const DocCase cases[] = {
        {"valid CPF", kCpf, ditCPF, Valid()},
        {"wrong CPF digit", "11144477736", ditCPF,
         Invalid("(CPF 11144477736) O número do CPF informado não é válido")},
        {"CPF of 10", "1114447773", ditCPF,
         Invalid("(CPF 1114447773) Comprimento do número do CPF incorreto")},
        {"CNPJ given as CPF", kCnpj, ditCPF,
         Invalid("(CPF 11222333000181) Comprimento do número do CPF incorreto")},
        {"CPF letters as digits", "111444777ab", ditCPF,
         Invalid("(CPF 111444777ab) Caracteres inválidos no número do CPF")},
        {"CPF without digits, computing 00", "000000037", ditCPF, Valid()},
        {"CPF without digits, computing 35", "111444777", ditCPF,
         Invalid("(CPF 111444777) O número do CPF informado não é válido")},
        {"CPF digits read as one number", "000000006 4", ditCPF, Valid()},
        {"valid CNPJ", kCnpj, ditCGC, Valid()},
        {"wrong CNPJ digit", "11222333000182", ditCGC,
         Invalid("(CNPJ 11222333000182) O número do CNPJ informado não é válido")},
        {"CNPJ of zeros", "00000000000000", ditCGC,
         Invalid("(CNPJ 00000000000000) O número do CNPJ informado não é válido")},
        {"CNPJ body of zeros without digits", "000000000000", ditCGC,
         Invalid("(CNPJ 000000000000) O número do CNPJ informado não é válido")},
        {"CNPJ with a letter at 5", "1122a333000181", ditCGC,
         Invalid("(CNPJ 1122a333000181) Caracteres inválidos no número do CNPJ")},
        {"CNPJ with letters at 13-14", "112223330001ab", ditCGC,
         Invalid("(CNPJ 112223330001ab) Caracteres inválidos no número do CNPJ")},
        {"CNPJ of 13", "1122233300018", ditCGC,
         Invalid("(CNPJ 1122233300018) Comprimento do número do CNPJ incorreto")},
        {"padded CPF in either field", "000" + kCpf, ditAmbos, Valid()},
        {"CNPJ in either field", kCnpj, ditAmbos, Valid()},
        {"zero-padded wrong number", "00011144477736", ditAmbos,
         Invalid("(CPF/CNPJ 00011144477736) O número do CPF ou CNPJ informado não é válido", 2)},
        {"wrong number not zero-padded", "12311144477736", ditAmbos,
         Invalid("(CNPJ 12311144477736) O número do CNPJ informado não é válido", 1)},
        {"zeros in either field", "00000000000000", ditAmbos,
         Invalid("(CPF/CNPJ 00000000000000) O número do CPF ou CNPJ informado não é válido", 2)},
        {"valid CPF after non-zero digits", "12311144477735", ditAmbos, Valid()},
        {"valid CPF after 001", "00111144477735", ditAmbos, Valid()},
        {"unpadded CPF in either field", kCpf, ditAmbos,
         Invalid("(CNPJ 11144477735) O número do CNPJ informado não é válido", 1)},
        {"letters before the CPF", "abc11144477736", ditAmbos,
         Invalid("(CPF/CNPJ abc11144477736) O número do CPF ou CNPJ informado não é válido", 2)},
        {"empty either field", "", ditAmbos,
         Invalid("(CPF/CNPJ ) O número do CPF ou CNPJ informado não é válido", 2)},
        {"argument quoted as given", "0001114447773 ", ditAmbos,
         Invalid("(CPF/CNPJ 0001114447773 ) O número do CPF ou CNPJ informado não é válido", 2)},
    };
    for (const DocCase& c : cases) {
        ExpectResult(ValidaCGCCPF(c.text, c.kind), c.expected, c.name);
    }
}

// Eleven equal digits are refused whatever their check digits say: for a CPF they always
// match, for a PIS/PASEP only with zeros.
TEST(CheckDigitValidators, RefuseElevenEqualDigits) {
    for (char d = '0'; d <= '9'; ++d) {
        const std::string number(11, d);
        // The check digits of a CPF made of one repeated digit always equal the computed ones, so
        // the refusal rests on the repetition alone.
        const TDVResInt cpf = DVCPF(number);
        EXPECT_EQ(cpf.DVResult, cpf.DVOrig) << number;
        ExpectResult(ValidaCGCCPF(number, TDocIDTipo::ditCPF),
                     Invalid("(CPF " + number + ") O número do CPF informado não é válido"), number);

        // A refused PIS/PASEP gets only its prefix, with no reason after it.
        ExpectResult(ValidaPIS(number), Invalid("(PIS/PASEP " + number + ") "), number);
    }
    // With zeros the PIS/PASEP digit matches too, so that refusal also rests on the repetition.
    const TDVResInt zeros = DVPIS("00000000000");
    EXPECT_EQ(zeros.DVResult, zeros.DVOrig);
}

struct PisCase {
    const char* name;
    std::string text;
    RuleResult expected;
};

TEST(CheckDigitValidators, PisVerdictsAndMessages) {
    // As with a CPF, a PIS/PASEP without its digit is accepted when the computed digit is 0, and
    // is refused otherwise with an empty reason.
    const PisCase cases[] = {
        {"valid", kPis, Valid()},
        {"wrong last digit", "12034567890", Invalid("(PIS/PASEP 12034567890) ")},
        {"of 9", "120345678",
         Invalid("(PIS/PASEP 120345678) Comprimento do número do PIS/PASEP incorreto")},
        {"letter as digit", "1203456789x",
         Invalid("(PIS/PASEP 1203456789x) Caracteres inválidos no número do PIS/PASEP")},
        {"without digit, computing 0", "1001000000", Valid()},
        {"without digit, computing 9", "1203456789", Invalid("(PIS/PASEP 1203456789) ")},
    };
    for (const PisCase& c : cases) {
        ExpectResult(ValidaPIS(c.text), c.expected, c.name);
    }
}

}  // namespace
