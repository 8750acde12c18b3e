#include "objcomuns/sql_value.h"

#include "objcomuns/text.h"

namespace objcomuns {
namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

bool ReadsAsNull(std::string_view text) {
    // Compared in place: every field of every record asks. A blank field reads as the word
    // itself, and most others begin with a digit or a letter other than n: both settled at once.
    if (text.size() == 4 && text[0] == 'n' && text[1] == 'u' && text[2] == 'l' && text[3] == 'l') return true;
    if (!text.empty() && !IsBlankOrControl(text.front()) && text.front() != 'n' && text.front() != 'N') return false;
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    if (text.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
        if (c != "NULL"[i]) return false;
    }
    return true;
}

SqlValue::SqlValue(const SqlValue& other)
    : form_(other.form_), owned_(other.owned_), text_(other.viewed_ ? other.text_ : owned_), viewed_(other.viewed_),
      null_(other.null_) {}

SqlValue& SqlValue::operator=(const SqlValue& other) {
    if (this != &other) *this = SqlValue(other);
    return *this;
}

SqlValue& SqlValue::operator=(SqlValue&& other) noexcept {
    if (this == &other) return *this;
    form_ = other.form_;
    viewed_ = other.viewed_;
    null_ = other.null_;
    owned_ = std::move(other.owned_);
    text_ = viewed_ ? other.text_ : std::string_view(owned_);
    return *this;
}

std::string SqlValue::Literal() const { return form_ == Form::Quoted ? QuotedStr(text_) : std::string(text_); }

}  // namespace objcomuns
