#pragma once

#include <cstddef>
#include <compare>
#include <ostream>
#include <string>
#include <string_view>

namespace objcomuns {

// A bounded text: whatever is stored keeps at most N bytes, the rest is cut off.
// Records declare such fields where the value must fit a fixed column or screen slot,
// so the cut happens once, at the assignment, and every reader sees the stored text.
template <std::size_t N>
class ShortString {
public:
    ShortString() = default;
    ShortString(std::string_view text) : text_(text.substr(0, N)) {}
    ShortString(const std::string& text) : ShortString(std::string_view(text)) {}
    ShortString(const char* text) : ShortString(std::string_view(text)) {}

    static constexpr std::size_t Capacity() { return N; }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }

    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    void clear() { text_.clear(); }

    // One comparison with plain text serves ShortString, std::string and literals alike.
    friend bool operator==(const ShortString& a, std::string_view b) { return a.text_ == b; }
    friend auto operator<=>(const ShortString& a, std::string_view b) {
        return std::string_view(a.text_) <=> b;
    }
    friend std::string operator+(const ShortString& a, std::string_view b) {
        return a.text_ + std::string(b);
    }
    friend std::string operator+(std::string_view a, const ShortString& b) {
        return std::string(a) + b.text_;
    }
    friend std::ostream& operator<<(std::ostream& out, const ShortString& s) { return out << s.text_; }

private:
    std::string text_;
};

}  // namespace objcomuns
