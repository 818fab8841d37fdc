#pragma once
// What the list editor needs of the records it edits, without knowing their type: the
// bound vector (the dialog's working copy), the detail record and the list's own
// clipboard. cRecordVectorAccess<R> is the one implementation for records; a list
// whose rows the dialog fills itself uses cTextRowsAccess and edits nothing.
#include <functional>
#include <string>
#include <vector>

#include "record/checked_container.h"

namespace mn::editor {

class cRecordListAccess {
 public:
  virtual ~cRecordListAccess() = default;
  virtual bool CanEdit() const = 0;
  virtual int Size() const = 0;
  // CP932 text of record index (a vector index, offset included).
  virtual std::string LineText(int index) const = 0;
  virtual void InsertDefault(int index) = 0;
  virtual void Erase(int index) = 0;
  virtual void Reset(int index) = 0;
  virtual void Resize(int size) = 0;
  virtual void CopyToClipboard(const std::vector<int>& indices) = 0;
  virtual int ClipboardSize() const = 0;
  // Inserts the whole clipboard, in order, starting at index.
  virtual void InsertClipboard(int index) = 0;
  virtual void DetailFrom(int index) = 0;
  virtual void DetailDefault() = 0;
  virtual void DetailTo(int index) = 0;
};

template <class R>
using LineTextFn = std::function<std::string(int index, const R& record)>;

template <class R>
class cRecordVectorAccess : public cRecordListAccess {
 public:
  // Binding again keeps the clipboard: it lives as long as the list object.
  void Bind(record::cCheckedVector<R>* vector, R* detail, LineTextFn<R> lineText) {
    m_pVector = vector;
    m_pDetail = detail;
    m_fnLineText = std::move(lineText);
  }
  bool CanEdit() const override { return true; }
  int Size() const override { return m_pVector->Count(); }
  std::string LineText(int index) const override {
    return m_fnLineText ? m_fnLineText(index, m_pVector->At(index)) : std::string();
  }
  void InsertDefault(int index) override { m_pVector->insert(Pos(index), R()); }
  void Erase(int index) override {
    m_pVector->At(index);  // a bad index is reported before anything moves
    if (index >= 0 && index < Size()) m_pVector->erase(Pos(index));
  }
  void Reset(int index) override { m_pVector->At(index) = R(); }
  void Resize(int size) override { m_pVector->resize(static_cast<std::size_t>(size)); }
  void CopyToClipboard(const std::vector<int>& indices) override {
    std::vector<R> copies;
    for (int i : indices) copies.push_back(m_pVector->At(i));
    *m_pClipboard = std::move(copies);
  }
  int ClipboardSize() const override { return static_cast<int>(m_pClipboard->size()); }
  void InsertClipboard(int index) override {
    // A copy first: the shared clipboard may be the very vector pasted into.
    const std::vector<R> records = *m_pClipboard;
    m_pVector->insert(Pos(index), records.begin(), records.end());
  }
  void DetailFrom(int index) override {
    if (m_pDetail) *m_pDetail = m_pVector->At(index);
  }
  void DetailDefault() override {
    if (m_pDetail) *m_pDetail = R();
  }
  void DetailTo(int index) override {
    if (m_pDetail) m_pVector->At(index) = *m_pDetail;
  }
  const std::vector<R>& Clipboard() const { return *m_pClipboard; }
  // Lists in different dialogs may share one clipboard; nullptr goes back to the own.
  void ShareClipboard(std::vector<R>* shared) { m_pClipboard = shared ? shared : &m_clipboard; }
  // Records copied from elsewhere (a placed object cut from a view) to paste here.
  void SetClipboard(std::vector<R> records) { *m_pClipboard = std::move(records); }

 private:
  typename record::cCheckedVector<R>::iterator Pos(int index) {
    if (index < 0) index = 0;
    if (index > Size()) index = Size();
    return m_pVector->begin() + index;
  }
  record::cCheckedVector<R>* m_pVector = nullptr;
  R* m_pDetail = nullptr;
  LineTextFn<R> m_fnLineText;
  std::vector<R> m_clipboard;
  std::vector<R>* m_pClipboard = &m_clipboard;
};

// Rows the dialog fills itself: only the selection handling applies.
class cTextRowsAccess : public cRecordListAccess {
 public:
  std::vector<std::string> m_astrRows;  // CP932
  bool CanEdit() const override { return false; }
  int Size() const override { return static_cast<int>(m_astrRows.size()); }
  std::string LineText(int index) const override {
    return m_astrRows[static_cast<std::size_t>(index)];
  }
  void InsertDefault(int) override {}
  void Erase(int) override {}
  void Reset(int) override {}
  void Resize(int) override {}
  void CopyToClipboard(const std::vector<int>&) override {}
  int ClipboardSize() const override { return 0; }
  void InsertClipboard(int) override {}
  void DetailFrom(int) override {}
  void DetailDefault() override {}
  void DetailTo(int) override {}
};

}  // namespace mn::editor
