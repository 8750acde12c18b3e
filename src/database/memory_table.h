#pragma once

#include <cstddef>
#include <vector>

namespace database {

// An in-memory table of typed rows, kept in the order they were appended. The rule
// look-ups search it row by row from a starting point and then walk forward, so it
// offers exactly that: append, empty, index, iterate and a forward search.
template <class Row>
class MemoryTable {
public:
    using size_type = std::size_t;
    static constexpr size_type npos = static_cast<size_type>(-1);

    Row& Append(Row row = Row{}) {
        rows_.push_back(std::move(row));
        return rows_.back();
    }
    void EmptyDataSet() { rows_.clear(); }

    bool IsEmpty() const { return rows_.empty(); }
    size_type RecordCount() const { return rows_.size(); }

    Row& operator[](size_type i) { return rows_.at(i); }
    const Row& operator[](size_type i) const { return rows_.at(i); }

    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    // Index of the first row at or after `from` for which `match` holds; npos if none.
    template <class Predicate>
    size_type Locate(Predicate match, size_type from = 0) const {
        for (size_type i = from; i < rows_.size(); ++i) {
            if (match(rows_[i])) return i;
        }
        return npos;
    }

    // The first row for which `match` holds, or null.
    template <class Predicate>
    Row* Find(Predicate match) {
        const size_type i = Locate(match);
        return i == npos ? nullptr : &rows_[i];
    }
    template <class Predicate>
    const Row* Find(Predicate match) const {
        const size_type i = Locate(match);
        return i == npos ? nullptr : &rows_[i];
    }

private:
    std::vector<Row> rows_;
};

}  // namespace database
