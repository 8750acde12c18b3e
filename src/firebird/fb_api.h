#pragma once

// Internal to the access layer: the client library's entry point and the one way
// its failures become fb::FbError. Only fb_*.cpp include this header.

#include <firebird/Interface.h>

#include <utility>

#include "firebird/fb_error.h"

namespace fb::detail {

Firebird::IMaster* Master();

// A status object for one series of calls; throws Firebird::FbException on failure.
class Status {
public:
    Status() : status_(Master()->getStatus()), wrapper_(status_) {}
    ~Status() { status_->dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::ThrowStatusWrapper* get() { return &wrapper_; }

private:
    Firebird::IStatus* status_;
    Firebird::ThrowStatusWrapper wrapper_;
};

// Runs a series of client calls and turns the library's exception into FbError.
template <class Body>
auto Call(Body&& body) {
    try {
        return std::forward<Body>(body)();
    } catch (const Firebird::FbException& e) {
        throw FbError::FromStatus(e.getStatus());
    }
}

}  // namespace fb::detail
