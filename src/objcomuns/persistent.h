#pragma once

#include <stdexcept>
#include <string>

namespace objcomuns {

// Base of the objects that can be handed to an Assign (fields, field collections, register
// modules): each names its class, so that an assignment between unrelated kinds is refused
// with a message naming both.
class Persistent {
public:
    virtual ~Persistent() = default;
    virtual std::string ClassName() const = 0;
};

// Raised by an Assign given a source of a kind it cannot copy from.
class AssignError : public std::runtime_error {
public:
    AssignError(const Persistent& source, const std::string& targetClassName)
        : std::runtime_error("Cannot assign a " + source.ClassName() + " to a " + targetClassName) {}
};

}  // namespace objcomuns
