/*
 * Builds and refills the input message of one prepared statement. The constructor records the
 * server's description of each parameter. For each marker, Fill works out the declaration its
 * current value wants and rebuilds the metadata through Declare only when some parameter differs
 * from the last declaration. It then writes null indicators and values into the buffer at the
 * offsets Declare recorded. Meta() and Buffer() reflect the last Fill.
 */
#include "firebird/fb_input_message.h"

#include <ibase.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace fb::detail {
namespace {

// Set on every declared VARCHAR parameter in Declare.
constexpr unsigned kCharsetNone = 0;

bool IsString(unsigned type) { return type == SQL_TEXT || type == SQL_VARYING; }

ISC_QUAD WriteBlob(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tra, const std::string& text) {
    ISC_QUAD id{};
    Firebird::IBlob* blob = att->createBlob(st.get(), tra, &id, 0, nullptr);
    try {
        // Written in segments of at most 32768 bytes: 70000 bytes go as 32768, 32768 and 4464. An
        // empty text writes no segment and yields an empty blob.
        for (size_t pos = 0; pos < text.size(); pos += 32768) {
            const size_t n = std::min<size_t>(32768, text.size() - pos);
            blob->putSegment(st.get(), static_cast<unsigned>(n), text.data() + pos);
        }
        blob->close(st.get());
    } catch (...) {
        // On failure the blob interface is released without closing; on success close is the last
        // call made on it.
        blob->release();
        throw;
    }
    return id;
}

}  // namespace

InputMessage::InputMessage(Status& st, Firebird::IStatement* statement) {
    described_meta_ = statement->getInputMetadata(st.get());
    const unsigned count = described_meta_->getCount(st.get());
    described_.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // ~1u clears the nullable bit, so described and declared types compare without it.
        described_.push_back({described_meta_->getType(st.get(), i) & ~1u, described_meta_->getLength(st.get(), i)});
    }
}

InputMessage::~InputMessage() {
    if (meta_) meta_->release();
    if (described_meta_) described_meta_->release();
}

InputMessage::Declaration InputMessage::Wanted(size_t i, const ParamValue& value) const {
    const Declaration& described = described_[i];
    const Declaration* declared = declared_.empty() ? nullptr : &declared_[i];
    switch (value.kind) {
        // A null keeps whatever is declared, or the described type before any declaration, so a
        // null never forces a redeclaration.
        case ParamValue::Kind::Null: return declared ? *declared : described;
        // Numbers are always sent as INT64 or DOUBLE, whatever the column's type, and the server
        // converts them.
        case ParamValue::Kind::Integer: return {SQL_INT64, sizeof(ISC_INT64)};
        case ParamValue::Kind::Real: return {SQL_DOUBLE, sizeof(double)};
        case ParamValue::Kind::Text: break;
    }
    // Text for a blob parameter keeps the blob type; Fill writes the text to a new blob.
    if (described.type == SQL_BLOB) return described;
    const unsigned size = static_cast<unsigned>(value.text.size());
    // A VARCHAR already declared wide enough is kept as it is.
    if (declared && declared->type == SQL_VARYING && declared->length >= size) return *declared;
    const unsigned base = IsString(described.type) ? described.length : kMinTextWidth;
    const unsigned kept = declared && declared->type == SQL_VARYING ? declared->length : 0;
    // The width never shrinks. A VARCHAR(10) parameter given 5 bytes declares 10; then 25 bytes
    // redeclares 25; then 3 bytes keeps 25. An INTEGER parameter given text is declared 32 wide at
    // first.
    return {SQL_VARYING, std::max({1u, size, base, kept})};
}

void InputMessage::Declare(Status& st) {
    Firebird::IMetadataBuilder* builder = described_meta_->getBuilder(st.get());
    try {
        for (unsigned i = 0; i < declared_.size(); ++i) {
            const Declaration& d = declared_[i];
            switch (d.type) {
                // Texts get the character set, then fall through to take type, length, subtype and
                // scale like the numeric kinds.
                case SQL_VARYING: builder->setCharSet(st.get(), i, kCharsetNone); [[fallthrough]];
                case SQL_INT64:
                case SQL_DOUBLE:
                    // Adding 1 sets the nullable bit, so the null indicator written by Fill is
                    // honoured for these parameters.
                    builder->setType(st.get(), i, d.type + 1);
                    builder->setLength(st.get(), i, d.length);
                    builder->setSubType(st.get(), i, 0);
                    builder->setScale(st.get(), i, 0);
                    break;
                // Blob parameters, and nulls declared with the described type, keep the server's
                // description.
                default: break;  // as described
            }
        }
        Firebird::IMessageMetadata* meta = builder->getMetadata(st.get());
        // The previous metadata is released only once the new one has been built.
        if (meta_) meta_->release();
        meta_ = meta;
        builder->release();
    } catch (...) {
        builder->release();
        throw;
    }
    // Offsets and buffer size come from the new metadata. The buffer is zeroed, so no bytes from
    // an earlier layout remain.
    places_.clear();
    for (unsigned i = 0; i < declared_.size(); ++i) {
        places_.push_back({meta_->getOffset(st.get(), i), meta_->getNullOffset(st.get(), i)});
    }
    buffer_.assign(meta_->getMessageLength(st.get()), 0);
}

void InputMessage::Fill(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tra,
                        const std::vector<size_t>& marker_slots, const std::vector<ParamValue>& slots) {
    // Each described parameter needs one marker; several markers may point at the same slot.
    if (marker_slots.size() != described_.size()) {
        throw std::logic_error("Statement parameters do not match the markers of its text");
    }
    // A statement without parameters needs no message, and Buffer() stays null.
    if (described_.empty()) return;

    // No metadata yet means nothing was declared, so the first Fill always declares.
    bool fits = meta_ != nullptr;
    for (size_t i = 0; fits && i < described_.size(); ++i) fits = Wanted(i, slots[marker_slots[i]]) == declared_[i];
    if (!fits) {
        std::vector<Declaration> wanted;
        wanted.reserve(described_.size());
        for (size_t i = 0; i < described_.size(); ++i) wanted.push_back(Wanted(i, slots[marker_slots[i]]));
        declared_ = std::move(wanted);
        Declare(st);
    }

    for (size_t i = 0; i < described_.size(); ++i) {
        const ParamValue& v = slots[marker_slots[i]];
        unsigned char* data = buffer_.data() + places_[i].offset;
        // -1 in the indicator marks NULL, 0 marks a value; it is written for every parameter, so a
        // slot's earlier null does not linger.
        const ISC_SHORT null = v.kind == ParamValue::Kind::Null ? -1 : 0;
        std::memcpy(buffer_.data() + places_[i].null_offset, &null, sizeof null);
        switch (v.kind) {
            case ParamValue::Kind::Null: break;
            case ParamValue::Kind::Text:
                if (declared_[i].type == SQL_BLOB) {
                    // The buffer carries only the new blob's id.
                    const ISC_QUAD id = WriteBlob(st, att, tra, v.text);
                    std::memcpy(data, &id, sizeof id);
                } else {
                    // VARCHAR layout: a two-byte length, then the bytes. Wanted has already made
                    // the declared width at least the text's size.
                    const ISC_USHORT len = static_cast<ISC_USHORT>(v.text.size());
                    std::memcpy(data, &len, sizeof len);
                    std::memcpy(data + sizeof len, v.text.data(), v.text.size());
                }
                break;
            case ParamValue::Kind::Integer: {
                const ISC_INT64 n = v.integer;
                std::memcpy(data, &n, sizeof n);
                break;
            }
            case ParamValue::Kind::Real: std::memcpy(data, &v.real, sizeof v.real); break;
        }
    }
}

}  // namespace fb::detail
