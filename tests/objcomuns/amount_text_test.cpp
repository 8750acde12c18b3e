/*
 * Tests the reading of amount text into Currency. CentsTextToCurrency reads a count of cents and
 * gives ten-thousandths of a unit. Anything that is not a number raises ConvertError, worded as
 * the platform's floating point message. AmountOfColumns also gives nothing when the rounded cents
 * need more digits than the columns allow. A fixture sets the shared number separators for each
 * test and puts the earlier ones back afterwards, because the parsers read that global setting.
 */
#include "objcomuns/amount_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "objcomuns/integer_conversion.h"
#include "objcomuns/number_format.h"

namespace {

// The separators are process-wide state. Saving them in the constructor and restoring them in the
// destructor keeps each test free of what ran before it.
class AmountText : public ::testing::Test {
protected:
    AmountText() : previous_(objcomuns::GetNumberSeparators()) { objcomuns::SetNumberSeparators({'.', ','}); }
    ~AmountText() override { objcomuns::SetNumberSeparators(previous_); }

private:
    objcomuns::NumberSeparators previous_;
};

struct Case {
    const char* text;
    std::int64_t tenThousandths;  // of a currency unit: cents * 100
};

// The text counts cents, so each result is cents times 100: "15000" is 150.00, or 1500000
// ten-thousandths. Under these separators the comma is the decimal character. A fraction of a cent
// rounds to the nearest ten-thousandth, half away from zero: "0,005" cents is half a
// ten-thousandth, so it gives 1, and "-0,005" gives -1.
TEST_F(AmountText, ReadsCentsExactlyAsCurrency) {
    const Case cases[] = {
        {"000000000015000", 1500000},                 // 150.00
        {"1", 100},                                   // one cent
        {"999999999999999", 99999999999999900},       // the widest amount field, still exact
        {"9999999999999999", 999999999999999900},     // the most digits a Currency holds as cents
        {"0", 0},
        {"000000000000000", 0},
        {"  15000  ", 1500000},                       // blanks around
        {"\t150\r\n", 15000},                         // control characters count as blanks
        {"-500", -50000},
        {"+500", 50000},
        {"150,5", 15050},                             // the user's decimal character
        {"0,0001", 0},                                // below a ten-thousandth of a unit: rounded
        {"0,005", 1},                                 // half a ten-thousandth rounds up
        {"-0,005", -1},                               // and away from zero
        {"1E2", 10000},
        {"15e-1", 150},
        {"1,", 100},
        {",5", 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::CentsTextToCurrency(c.text).TenThousandths(), c.tenThousandths) << c.text;
    }
}

// Each refusal quotes the input in the message. Seventeen digits are refused because seventeen
// nines of cents, times 100, pass the 64-bit range that sixteen nines still fit.
TEST_F(AmountText, RefusesWhatIsNotANumberWithThePlatformsMessage) {
    const char* const cases[] = {"null", "", "   ", "12A", "1.500", "1,2,3", "-", "E5", "1E", "1E+",
                                 "1 5", "$10", "99999999999999999", "99999999999999999999"};
    for (const char* text : cases) {
        try {
            objcomuns::CentsTextToCurrency(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const objcomuns::ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

// Columns limit the digits of the cents after rounding. "9999999999999E+02" is 999999999999900,
// fifteen digits, so it fits 15 columns. "99999999999999,999" rounds up to 100000000000000,
// fifteen digits, so it does not fit 14. A value too large to hold gives nothing, not an error.
TEST_F(AmountText, AnAmountFitsItsColumnsWhateverItsNotation) {
    const struct {
        const char* text;
        int columns;
        std::optional<std::int64_t> tenThousandths;  // nothing: beyond the columns
    } cases[] = {
        {"999999999999999", 15, 99999999999999900},
        {"-99999999999999", 15, -9999999999999900},
        {"000000000000000", 15, 0},
        {"9999999999999E+02", 15, 99999999999990000},
        {"00099999999E+08", 15, std::nullopt},  // sixteen digits of cents
        {"1E+15", 15, std::nullopt},
        {"99999999999999,999", 14, std::nullopt},  // rounding carries it to the limit
        {"1E-300", 15, 0},
        {"9E+99999", 15, std::nullopt},  // too large even to hold: beyond, not an error
        {"1000", 3, std::nullopt},
        {"0000000000000000001", 1, 100},
        {"9999999999999999", 16, 999999999999999900},
        {"10000000000000000", 16, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<objcomuns::Currency> amount = objcomuns::AmountOfColumns(c.text, c.columns);
        EXPECT_EQ(amount ? std::optional<std::int64_t>(amount->TenThousandths()) : std::nullopt, c.tenThousandths)
            << c.text;
    }
    EXPECT_THROW(objcomuns::AmountOfColumns("12A", 15), objcomuns::ConvertError);
    EXPECT_THROW(objcomuns::AmountOfColumns("null", 15), objcomuns::ConvertError);
    // Seventeen digits of cents fit the columns but no Currency.
    EXPECT_THROW(objcomuns::AmountOfColumns("12345678901234567", 20), objcomuns::ConvertError);
}

// Sum reports whether the addition stays in range. Each installment is 999999999999999 cents,
// about 1e17 ten-thousandths. The 64-bit limit of about 9.22e18 therefore allows 92 of them and
// refuses the 93rd.
TEST(Currency, SumsAreCheckedNeverWrapped) {
    using objcomuns::Currency;
    const Currency noves = Currency::FromCents(999999999999999);
    Currency soma;
    int parcelas = 0;
    while (Currency::Sum(soma, noves)) {
        soma += noves;
        ++parcelas;
    }
    EXPECT_EQ(parcelas, 92);
    EXPECT_EQ(soma.Cents(), 92 * 999999999999999);
    EXPECT_THROW(soma += noves, objcomuns::CurrencyOverflow);
    EXPECT_EQ(soma.Cents(), 92 * 999999999999999) << "a refused sum leaves the total as it was";
    // INT64_MAX/10 cents, times 100, passes the 64-bit range.
    EXPECT_THROW(Currency::FromCents(INT64_MAX / 10), objcomuns::CurrencyOverflow);
    // Starting at the smallest value, any further subtraction overflows and must leave the total
    // unchanged.
    Currency minimo = Currency::FromTenThousandths(INT64_MIN);
    EXPECT_THROW(minimo -= noves, objcomuns::CurrencyOverflow);
    EXPECT_EQ(minimo.TenThousandths(), INT64_MIN) << "a refused difference leaves the total as it was";
}

}  // namespace
