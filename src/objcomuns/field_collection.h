#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "objcomuns/field.h"
#include "objcomuns/persistent.h"

namespace objcomuns {

// The ordered fields of one record line: item 0 starts at column 1 and every field follows
// the one before it. The collection owns its fields; their addresses never change.
class TZelvani2003FieldCollection : public Persistent {
public:
    // Owner is the register module that declares the collection (may be null).
    explicit TZelvani2003FieldCollection(Persistent* Owner = nullptr) : owner_(Owner) {}
    TZelvani2003FieldCollection(const TZelvani2003FieldCollection&) = delete;
    TZelvani2003FieldCollection& operator=(const TZelvani2003FieldCollection&) = delete;

    Persistent* Owner() const { return owner_; }

    // A new field at the end: blank, stored, numeric, length 0.
    TZelvani2003Field& Add();

    int Count() const { return static_cast<int>(items_.size()); }
    // Raises std::out_of_range for a position outside the collection.
    TZelvani2003Field& Items(int Index) const;
    int IndexOf(const TZelvani2003Field& field) const;

    // The first field whose name equals Name with the ASCII letters folded; null when none.
    // Names are meant to be fixed once the fields are declared: a field renamed after a
    // look-up is still found by its new name, but a rename that gives an earlier field the
    // name of a later one is not seen until a field is added.
    TZelvani2003Field* FieldByName(std::string_view Name) const;

    // Cuts a record into the fields. RecordData is the record's bytes as read (CR LF
    // included, zero bytes allowed); fields beyond its end keep their previous text.
    void LoadRecord(std::string_view RecordData);

    // Validates every field once, going on after a failure; true when all are valid. A
    // validator's error leaves at once; when raising is given it then names the field
    // whose validator raised (null after a validation that ended normally).
    bool ValidateRecord(const TZelvani2003Field** raising = nullptr);

    std::string ClassName() const override { return "TZelvani2003FieldCollection"; }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TZelvani2003Field;
        using difference_type = std::ptrdiff_t;
        using pointer = TZelvani2003Field*;
        using reference = TZelvani2003Field&;

        Iterator() = default;
        explicit Iterator(std::vector<std::unique_ptr<TZelvani2003Field>>::const_iterator it) : it_(it) {}
        reference operator*() const { return **it_; }
        pointer operator->() const { return it_->get(); }
        Iterator& operator++() { ++it_; return *this; }
        Iterator operator++(int) { Iterator old = *this; ++it_; return old; }
        bool operator==(const Iterator&) const = default;

    private:
        std::vector<std::unique_ptr<TZelvani2003Field>>::const_iterator it_;
    };
    Iterator begin() const { return Iterator(items_.begin()); }
    Iterator end() const { return Iterator(items_.end()); }

private:
    static constexpr std::size_t kNameBuckets = 64;
    static std::size_t NameBucket(std::string_view Name);
    TZelvani2003Field* FirstNamed(std::string_view Name) const;
    void IndexNames() const;

    Persistent* owner_;
    std::vector<std::unique_ptr<TZelvani2003Field>> items_;
    // The checks look fields up by name record after record. The positions of the fields, in
    // order, by a bucket of their name's length and last letters (the first letters are
    // shared by all the fields of a record): a look-up compares one or two names instead of
    // every name of its length. Built at the first look-up after a field was added.
    mutable std::vector<std::vector<std::size_t>> buckets_;
    mutable bool indexed_ = false;
};

}  // namespace objcomuns
