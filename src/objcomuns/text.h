#pragma once

#include <string>
#include <string_view>

namespace objcomuns {

// Byte-level text operations on the files' text. Text is
// Windows-1252 held in std::string, so every byte is compared as unsigned: a 0xA0 or 0xC7
// is a letter here, never a blank.

// Drops every byte whose code is 32 or lower (blanks and control characters) from both ends.
// A copy, so that trimming a temporary (Trim(field.AsString())) is safe.
std::string Trim(std::string_view text);
// The same bytes dropped, as a view into text: for a text that outlives the view.
std::string_view TrimView(std::string_view text);

// Case folding of the ASCII letters only; accented letters and other bytes stay as they are.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// Characters index..index+count-1, counted from 1: fewer, or none, past the end of the
// text. The way the file layouts give columns, so a slice reads like the layout.
std::string_view Copy(std::string_view text, std::size_t index, std::size_t count);

// The text between single quotes, with every single quote inside doubled: an SQL string literal.
std::string QuotedStr(std::string_view text);

}  // namespace objcomuns
