#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace objcomuns {

// True for a text that an SQL statement would read as the word null: "null" in any letter
// case, blanks and control characters around it allowed.
bool ReadsAsNull(std::string_view text);

// One value of a generated statement in its two forms: what the executed statement binds to
// its placeholder, and how the statement's literal text (the SQL trace) writes it. Both come
// from the same text and form, so the trace always shows what was bound; the literal is
// written only when asked for, since most statements are executed and never shown.
class SqlValue {
public:
    // The text written as it is (a number). A text that reads as null is written as it is
    // and binds SQL NULL: that is what the literal means.
    static SqlValue Bare(std::string text) { return SqlValue(Form::Bare, std::move(text)); }
    // The text between single quotes with inner quotes doubled; binds the text itself.
    static SqlValue Quoted(std::string text) { return SqlValue(Form::Quoted, std::move(text)); }
    // SQL NULL, written as null.
    static SqlValue Null() { return Bare("null"); }
    // The same two forms for a text that outlives the value -- a field's text while its
    // record is being stored: the value refers to it instead of copying it.
    static SqlValue BareView(std::string_view text) { return SqlValue(Form::Bare, text); }
    static SqlValue QuotedView(std::string_view text) { return SqlValue(Form::Quoted, text); }

    SqlValue(const SqlValue& other);
    // Most values of a statement view a field's text and own nothing: their empty text is not
    // moved. Inline: every stored field's value is moved into its statement's list.
    SqlValue(SqlValue&& other) noexcept
        : form_(other.form_), text_(other.text_), viewed_(other.viewed_), null_(other.null_) {
        if (viewed_) return;
        owned_ = std::move(other.owned_);
        text_ = owned_;
    }
    SqlValue& operator=(const SqlValue& other);
    SqlValue& operator=(SqlValue&& other) noexcept;

    // Empty for SQL NULL.
    std::optional<std::string_view> Bound() const { return null_ ? std::nullopt : std::optional(text_); }
    std::string Literal() const;

    // Same form and same text. Inline: a statement's values are compared one by one for every
    // record (BoundStatement::ReplaceValue).
    bool operator==(const SqlValue& other) const { return form_ == other.form_ && text_ == other.text_; }

private:
    enum class Form : unsigned char { Bare, Quoted };

    SqlValue(Form form, std::string text) : form_(form), owned_(std::move(text)), text_(owned_) { null_ = ReadsNull(); }
    SqlValue(Form form, std::string_view text) : form_(form), text_(text), viewed_(true) { null_ = ReadsNull(); }
    bool ReadsNull() const { return form_ == Form::Bare && ReadsAsNull(text_); }

    Form form_;
    std::string owned_;
    std::string_view text_;  // owned_, or the text viewed
    bool viewed_ = false;
    // Decided once: a statement asks while fitting its widths and again while binding.
    bool null_ = false;
};

}  // namespace objcomuns
