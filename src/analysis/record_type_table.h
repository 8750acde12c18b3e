#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace analysis {

// A driver's table of the record types it accepts and their lengths, written as one text:
// for each type "#", the three characters of the type, "@" and the length in a fixed
// number of digits ("#000@1200#080@1200..." or "#000@106#010@104...").
class RecordTypeTable {
public:
    RecordTypeTable(std::string table, int lengthDigits);

    // The length of the entry where "#" followed by the type occurs; none when it does not.
    // Only the bytes given are compared: a stray "0" at the end of a file matches "#000".
    std::optional<int> Length(std::string_view tipo) const;

    // The longest length of the table (the size a record buffer needs).
    int MaxLength() const { return maxLength_; }

private:
    int LengthAt(std::size_t entry) const;

    std::string table_;
    int lengthDigits_;
    int maxLength_ = 0;
};

}  // namespace analysis
