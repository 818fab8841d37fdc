#pragma once
#include <stdexcept>
#include <string>

namespace mn::record {

// Thrown inside a reader when the bytes cannot be what the writer produced (a count
// past the end, a length larger than the rest of the file, more stored members than
// the version knows). The file loaders catch it and return the message; it never
// leaves core.
class cReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace mn::record
