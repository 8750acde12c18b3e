#pragma once

#include <string>

namespace testsupport {

// The box that refuses a file whose record ends with something other than CR LF, the same
// for both file kinds: the record's sequential and type, and what was found in place of
// CR LF as the box names it ("LF", "CR", ...).
std::string FimDeLinhaInvalido(const std::string& sequencial, const std::string& tipo, const std::string& encontrado);

// A record with its CR LF replaced by what a test gives.
std::string EndingWith(std::string record, const std::string& fim);

}  // namespace testsupport
