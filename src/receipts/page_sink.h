#pragma once

#include <string>
#include <string_view>

namespace receipts {

// Where an expanding page goes. Pages are written as they are expanded, so that a long
// listing never stands whole in memory.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void Write(std::string_view text) = 0;
};

// A page kept in memory: for short expansions and for tests.
class StringSink : public PageSink {
public:
    void Write(std::string_view text) override { text_.append(text); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace receipts
