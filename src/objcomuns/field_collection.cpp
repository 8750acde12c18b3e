#include "objcomuns/field_collection.h"

#include <algorithm>
#include <stdexcept>

#include "objcomuns/text.h"

namespace objcomuns {
namespace {

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal once the ASCII letters are folded. Compared in place: the checks look fields up by
// name record after record, and folded copies of every name would cost more than the checks.
bool SameName(std::string_view a, std::string_view b) {
    // Most callers write a name as it was declared: the plain comparison settles those.
    return a.size() == b.size() &&
           (a == b ||
            std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); }));
}

}  // namespace

TZelvani2003Field& TZelvani2003FieldCollection::Add() {
    items_.push_back(std::unique_ptr<TZelvani2003Field>(new TZelvani2003Field(*this)));
    indexed_ = false;
    return *items_.back();
}

TZelvani2003Field& TZelvani2003FieldCollection::Items(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    }
    return *items_[static_cast<std::size_t>(Index)];
}

int TZelvani2003FieldCollection::IndexOf(const TZelvani2003Field& field) const {
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const auto& item) { return item.get() == &field; });
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TZelvani2003Field* TZelvani2003FieldCollection::FieldByName(std::string_view Name) const {
    if (!indexed_) IndexNames();
    for (const std::size_t i : buckets_[NameBucket(Name)]) {
        if (SameName(items_[i]->FieldName, Name)) return items_[i].get();
    }
    // Not where its name puts it: no such field, or one renamed since the index was built.
    return FirstNamed(Name);
}

std::size_t TZelvani2003FieldCollection::NameBucket(std::string_view Name) {
    const auto last = [Name](std::size_t back) {
        return Name.size() < back ? 0u : static_cast<unsigned char>(FoldAscii(Name[Name.size() - back]));
    };
    return (Name.size() * 7 + last(1) * 3 + last(2)) % kNameBuckets;
}

TZelvani2003Field* TZelvani2003FieldCollection::FirstNamed(std::string_view Name) const {
    for (const auto& item : items_) {
        if (SameName(item->FieldName, Name)) return item.get();
    }
    return nullptr;
}

void TZelvani2003FieldCollection::IndexNames() const {
    buckets_.assign(kNameBuckets, {});
    for (std::size_t i = 0; i < items_.size(); ++i) buckets_[NameBucket(items_[i]->FieldName)].push_back(i);
    indexed_ = true;
}

void TZelvani2003FieldCollection::LoadRecord(std::string_view RecordData) {
    std::size_t position = 0;
    for (const auto& item : items_) {
        const std::size_t length = static_cast<std::size_t>(std::max(item->FieldLength(), 0));
        // Only an empty record gets here with nothing left: it reaches no field.
        if (length > 0 && position >= RecordData.size()) break;
        const std::string_view slice = RecordData.substr(position, length);
        position += slice.size();
        // Straight into FieldData, without PrepareField: the trimmed text is shorter than the
        // field. Assigned in place, so a long text keeps its buffer from record to record.
        item->FieldData.assign(TrimView(slice));
        // Reading the record's last byte ends the load; the fields after it keep their text.
        if (length > 0 && position >= RecordData.size()) break;
    }
}

bool TZelvani2003FieldCollection::ValidateRecord(const TZelvani2003Field** raising) {
    bool valid = true;
    for (const auto& item : items_) {
        if (raising != nullptr) *raising = item.get();
        if (!item->Validate()) valid = false;
    }
    if (raising != nullptr) *raising = nullptr;
    return valid;
}

}  // namespace objcomuns
