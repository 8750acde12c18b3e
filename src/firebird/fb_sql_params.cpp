/*
 * Rewrites a statement's ":NAME" markers as "?" and lists every marker in text order for Query to
 * map onto value slots. A Scanner walks the text one element at a time, and string literals,
 * quoted identifiers and comments are copied through whole, so markers inside them are never seen.
 * IsExecuteBlock checks the first two words first; in such a block, parenthesis depth is tracked,
 * so that the first AS outside parentheses ends marker scanning and the rest is copied unchanged.
 */
#include "firebird/fb_sql_params.h"

#include <cctype>

namespace fb {
namespace {

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
// "$" may continue an identifier but not start one.
bool IsIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Gives the delimiter that ends a q'..' literal: bracket characters close with their partner, and
// any other character closes with itself, as in q'!..!'.
char ClosingOf(char open) {
    switch (open) {
        case '(': return ')';
        case '[': return ']';
        case '{': return '}';
        case '<': return '>';
        default: return open;
    }
}

// Walks a statement text one lexical element at a time.
class Scanner {
public:
    explicit Scanner(std::string_view sql) : sql_(sql) {}

    bool AtEnd() const { return pos_ >= sql_.size(); }
    char Peek(size_t ahead = 0) const {
        return pos_ + ahead < sql_.size() ? sql_[pos_ + ahead] : '\0';
    }
    size_t Pos() const { return pos_; }

    // Length of the literal, identifier in quotes or comment starting here; 0 if none.
    size_t SkippableLength() const {
        const char c = Peek();
        if (c == '\'') return QuotedLength('\'');
        if (c == '"') return QuotedLength('"');
        // The line comment runs up to the newline but not including it; without one, it runs to
        // the end of the text.
        if (c == '-' && Peek(1) == '-') {
            const size_t end = sql_.find('\n', pos_);
            return (end == std::string_view::npos ? sql_.size() : end) - pos_;
        }
        if (c == '/' && Peek(1) == '*') {
            const size_t end = sql_.find("*/", pos_ + 2);
            // An unterminated block comment swallows the rest of the text.
            return (end == std::string_view::npos ? sql_.size() : end + 2) - pos_;
        }
        if ((c == 'q' || c == 'Q') && Peek(1) == '\'' && Peek(2) != '\0' &&
            (pos_ == 0 || !IsIdentChar(sql_[pos_ - 1]))) {
            const char close = ClosingOf(Peek(2));
            for (size_t i = pos_ + 3; i + 1 < sql_.size(); ++i) {
                if (sql_[i] == close && sql_[i + 1] == '\'') return i + 2 - pos_;
            }
            return sql_.size() - pos_;
        }
        return 0;
    }

    size_t IdentLength() const {
        if (!IsIdentStart(Peek())) return 0;
        size_t n = 1;
        while (IsIdentChar(Peek(n))) ++n;
        return n;
    }

    std::string_view Take(size_t n) {
        std::string_view piece = sql_.substr(pos_, n);
        pos_ += n;
        return piece;
    }

private:
    // A doubled quote inside stands for the quote itself.
    size_t QuotedLength(char quote) const {
        // For 'it''s' the doubled quote is stepped over and the length is 7; an unterminated
        // literal runs to the end.
        size_t i = pos_ + 1;
        while (i < sql_.size()) {
            if (sql_[i] == quote) {
                if (i + 1 < sql_.size() && sql_[i + 1] == quote) {
                    i += 2;
                    continue;
                }
                return i + 1 - pos_;
            }
            ++i;
        }
        return sql_.size() - pos_;
    }

    std::string_view sql_;
    size_t pos_ = 0;
};

// The first two words of the statement, comments skipped.
bool IsExecuteBlock(std::string_view sql) {
    Scanner s(sql);
    std::vector<std::string> words;
    // Stops at the first character that is neither a comment, an identifier nor space, so "EXECUTE
    // (" is not a block.
    while (!s.AtEnd() && words.size() < 2) {
        if (size_t n = s.SkippableLength()) {
            s.Take(n);
        } else if (size_t id = s.IdentLength()) {
            words.push_back(Upper(s.Take(id)));
        } else if (std::isspace(static_cast<unsigned char>(s.Peek()))) {
            s.Take(1);
        } else {
            break;
        }
    }
    return words.size() == 2 && words[0] == "EXECUTE" && words[1] == "BLOCK";
}

}  // namespace

ParsedSql TranslateParams(std::string_view sql) {
    ParsedSql out;
    const bool block = IsExecuteBlock(sql);
    int depth = 0;
    Scanner s(sql);
    while (!s.AtEnd()) {
        if (size_t n = s.SkippableLength()) {
            out.text += s.Take(n);
            continue;
        }
        if (size_t id = s.IdentLength()) {
            std::string_view word = s.Take(id);
            out.text += word;
            // The header's parameter list sits in parentheses, so an AS inside it, as in CAST(:X
            // AS INTEGER), raises no stop; the first AS at depth 0 starts the body.
            if (block && depth == 0 && Upper(word) == "AS") {
                out.text += s.Take(sql.size() - s.Pos());
            }
            continue;
        }
        const char c = s.Peek();
        if (c == '?') {
            out.text += s.Take(1);
            out.markers.emplace_back();
        } else if (c == ':' && IsIdentStart(s.Peek(1))) {
            s.Take(1);
            out.markers.push_back(Upper(s.Take(s.IdentLength())));
            out.text += '?';
        } else {
            // Parentheses inside literals and comments were skipped above, so they never change
            // the depth.
            if (c == '(') ++depth;
            if (c == ')') --depth;
            out.text += s.Take(1);
        }
    }
    return out;
}

}  // namespace fb
