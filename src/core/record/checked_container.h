#pragma once
// Checked containers for programming errors. An index outside the container writes one
// line to the error log, asks for the orderly close of the editor and hands back a
// usable element, so the code that asked runs to its end without touching invalid
// memory. Data errors never reach here: the readers refuse bad files first.
#include <cstddef>
#include <list>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "base/fatal_close.h"

namespace mn::record {

// Writes "err V[i] ( size , elementSize )" (or "err L[...]") and requests the close.
void ReportBadIndex(char kind, long long index, std::size_t size, std::size_t elementSize,
                    base::eFatalClose close);

template <class T>
class cCheckedVector : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  T& At(long long index) { return const_cast<T&>(std::as_const(*this).At(index)); }
  const T& At(long long index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < this->size())
      return (*this)[static_cast<std::size_t>(index)];
    ReportBadIndex('V', index, this->size(), sizeof(T), base::eFatalClose::DestroyNow);
    if (this->empty()) throw std::out_of_range("invalid vector<T> subscript");
    return this->front();
  }
  int Count() const { return static_cast<int>(this->size()); }
};

template <class T>
class cCheckedList : public std::list<T> {
 public:
  using std::list<T>::list;

  T& At(long long index) {
    if (index >= 0 && static_cast<std::size_t>(index) < this->size()) {
      auto it = this->begin();
      std::advance(it, index);
      return *it;
    }
    ReportBadIndex('L', index, this->size(), sizeof(T), base::eFatalClose::DestroyNow);
    return DefaultElement();
  }
  int Count() const { return static_cast<int>(this->size()); }

  // The element a bad index hands back: built on first use, kept for the process.
  static T& DefaultElement() {
    static T element{};
    return element;
  }
};

}  // namespace mn::record
