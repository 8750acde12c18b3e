#pragma once

// Internal to the access layer (fb_query.cpp).

#include <cstddef>
#include <vector>

#include "firebird/fb_api.h"
#include "firebird/fb_query.h"

namespace fb::detail {

// The input message of one prepared statement: how its parameters are declared to the server
// and the buffer their values travel in.
//
// Declaring a message costs a metadata builder and a call with a lock for every property of
// every parameter, so the declaration is kept from one execution to the next and made again
// only when a value no longer fits it: a text is declared as VARCHAR of the parameter's
// described width (at least kMinTextWidth for a parameter that is no string), widened when a
// longer text comes; a value of another kind declares its own type. A NULL fits any
// declaration. The server receives each text as it is, whatever width it was declared with.
class InputMessage {
public:
    InputMessage(Status& st, Firebird::IStatement* statement);
    ~InputMessage();
    InputMessage(const InputMessage&) = delete;
    InputMessage& operator=(const InputMessage&) = delete;

    size_t Count() const { return described_.size(); }

    // Writes the parameters (the value of marker i is slots[marker_slots[i]]) into the buffer,
    // declaring the message anew first when they do not fit it. Texts for blob parameters are
    // written to new blobs of the transaction.
    void Fill(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tra,
              const std::vector<size_t>& marker_slots, const std::vector<ParamValue>& slots);

    Firebird::IMessageMetadata* Meta() const { return meta_; }
    unsigned char* Buffer() { return buffer_.empty() ? nullptr : buffer_.data(); }

    // The width a text parameter of a non-string type is first declared with: enough for any
    // number or date text, so that those do not redeclare the message as their lengths vary.
    static constexpr unsigned kMinTextWidth = 32;

private:
    // A parameter as the server describes it or as we declare it.
    struct Declaration {
        unsigned type = 0;    // SQL_* without the nullable bit
        unsigned length = 0;  // bytes
        bool operator==(const Declaration&) const = default;
    };
    struct Place {
        unsigned offset = 0;
        unsigned null_offset = 0;
    };

    Declaration Wanted(size_t i, const ParamValue& value) const;
    void Declare(Status& st);

    Firebird::IMessageMetadata* described_meta_ = nullptr;
    std::vector<Declaration> described_;
    std::vector<Declaration> declared_;
    std::vector<Place> places_;
    Firebird::IMessageMetadata* meta_ = nullptr;
    std::vector<unsigned char> buffer_;
};

}  // namespace fb::detail
