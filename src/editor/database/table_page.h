#pragma once
// One page of the database window: the list of a table's records beside the form of
// the record under the caret (the list's detail record), with "新規", "クリア" and
// "データ数". A reserved row 0 ("none") is never shown or touched. Lists inside the
// record (frames, positions) follow it: their edits go into it and from it into the
// table, and a newly selected record shows its own.
#include <QListWidget>
#include <span>
#include <vector>

#include "database/list_buttons.h"
#include "database/sub_list_panel.h"
#include "flow/selector_texts.h"
#include "record/checked_container.h"
#include "record/field_desc.h"
#include "record/field_rules.h"
#include "text/cp932.h"
#include "ui/dialog.h"
#include "ui/field_form.h"
#include "ui/list_editor.h"

class QHBoxLayout;
class QVBoxLayout;

namespace mn::editor {

class cFormContext;

// IDs of a page's controls: its table's list, its form's fields, its sub-lists and
// their forms.
enum eDatabasePageIds : int { kTableListId = 1002, kTableFieldsId = 2000, kSubListId = 1102, kSubFieldsId = 2100 };

class cTablePage : public cDialog {
 public:
  // reserved: row 0 is "none" (shown from row 1); maxRows: "データ数" at most.
  cTablePage(std::span<const record::cFieldDesc> fields, const record::iFieldRules& rules, cFormContext* context,
             bool reserved, int maxRows);
  ~cTablePage() override;

  cListEditor& List() { return m_list; }
  QListWidget* ListWidget() const { return m_pList; }
  cFieldForm& Form() { return m_form; }
  const std::vector<cSubListPanel*>& SubLists() const { return m_apSubLists; }
  int MaxRows() const { return m_options.m_nMaxCount; }
  // What "データ数" asks first and what "使用箇所" shows (the window that knows the table
  // sets them).
  cListButtonHooks& ButtonHooks() { return m_hooks; }

  void OnInitDialog() override;
  void OnControlChanged(cControl& control) override;
  void OnListSelectionChanged(cListEditor& list) override;
  void OnListEdited(cListEditor& list) override;

 protected:
  // Binds the list to the table and the detail record (the subclass knows the type).
  virtual void AttachTable(const cListOptions& options) = 0;
  virtual record::cFieldRecord& DetailRecord() = 0;
  // After every change on the page (a control, a selection, a list edit) and at the
  // opening: what the page shows beside the form follows the detail record.
  virtual void DetailShown() {}
  // The column right of the form, for sub-lists and previews.
  QVBoxLayout* Side() const { return m_pSide; }
  QVBoxLayout* FormColumn() const { return m_pFormColumn; }
  // A sub-list of the detail record, placed in the side column.
  void AddSubList(cSubListPanel* panel);

 private:
  void AttachSubLists(bool opening);
  QListWidget* m_pList;
  QVBoxLayout* m_pFormColumn;
  QVBoxLayout* m_pSide;
  cListEditor m_list;
  cFieldForm m_form;
  cListOptions m_options;
  cListButtonHooks m_hooks;
  std::vector<cSubListPanel*> m_apSubLists;
};

// The rows of a table show "NNN name", numbered by their row in the table as every
// selector over the table numbers them.
template <class R>
std::string TableRowText(int index, const R& record) {
  return flow::NumberedText(index, record.m_strName);
}

template <class R>
class cRecordPage : public cTablePage {
 public:
  cRecordPage(record::cCheckedVector<R>& table, std::span<const record::cFieldDesc> fields,
              const record::iFieldRules& rules, cFormContext* context, bool reserved, int maxRows)
      : cTablePage(fields, rules, context, reserved, maxRows), m_table(table) {}
  R& Detail() { return m_detail; }
  record::cCheckedVector<R>& Table() { return m_table; }

 protected:
  void AttachTable(const cListOptions& options) override {
    List().Attach<R>(*this, ListWidget(), kTableListId, nullptr, &m_table, &m_detail, TableRowText<R>, options);
  }
  record::cFieldRecord& DetailRecord() override { return m_detail; }

 private:
  record::cCheckedVector<R>& m_table;
  R m_detail;
};

}  // namespace mn::editor
