#pragma once
// A list inside a record of the database window (an animation's frames, a sword type's
// positions): a titled frame with the list, its buttons and, where the rows have fields
// of their own, the form of the row under the caret. The list is the working copy's
// own sub-list, found anew whenever the record it belongs to is replaced.
#include <QGroupBox>
#include <QListWidget>
#include <functional>
#include <memory>
#include <span>

#include "record/checked_container.h"
#include "record/field_desc.h"
#include "record/field_rules.h"
#include "ui/field_form.h"
#include "ui/list_editor.h"

class QVBoxLayout;

namespace mn::editor {

class cDialog;
class cFormContext;

class cSubListPanel : public QGroupBox {
 public:
  // set: the list command set (1..4) distinct from the other lists of the dialog, 0
  // for a list of fixed rows (no edit commands, no buttons); fields empty: the rows are
  // edited elsewhere (a dialog of their own).
  cSubListPanel(QWidget* parent, const QString& title, int listId, int set, int maxCount,
                std::span<const record::cFieldDesc> fields, const record::iFieldRules& rules,
                cFormContext* context, int firstFieldId);
  ~cSubListPanel() override;

  cListEditor& List() { return m_list; }
  QListWidget* Widget() const { return m_pWidget; }
  cFieldForm* Form() const { return m_pForm.get(); }
  // Where a page adds buttons of its own (below the list's).
  QVBoxLayout* Buttons() const { return m_pButtons; }
  // At an opening of owner (opening: the form binds) and after the record the list
  // belongs to was replaced (the list starts over at its first row).
  virtual void Attach(cDialog& owner, bool opening) = 0;

 protected:
  void Finish(cDialog& owner, bool opening, record::cFieldRecord& detail);
  int m_nListId;
  int m_nSet;
  cListOptions m_options;
  int m_nMaxCount;

 private:
  QListWidget* m_pWidget;
  QVBoxLayout* m_pButtons;
  cListEditor m_list;
  std::unique_ptr<cFieldForm> m_pForm;
};

template <class S>
class cRecordSubList : public cSubListPanel {
 public:
  using cVectorOf = std::function<record::cCheckedVector<S>&()>;
  cRecordSubList(QWidget* parent, const QString& title, int listId, int set, int maxCount,
                 std::span<const record::cFieldDesc> fields, const record::iFieldRules& rules,
                 cFormContext* context, int firstFieldId, cVectorOf vector, LineTextFn<S> lineText)
      : cSubListPanel(parent, title, listId, set, maxCount, fields, rules, context, firstFieldId),
        m_fnVector(std::move(vector)), m_fnLineText(std::move(lineText)) {}

  // Rows edited elsewhere have no detail record: a copy taken at selection would go back
  // over what that editor changed.
  void Attach(cDialog& owner, bool opening) override {
    List().Attach<S>(owner, Widget(), m_nListId, nullptr, &m_fnVector(), Form() ? &m_detail : nullptr,
                     m_fnLineText, m_options);
    Finish(owner, opening, m_detail);
  }
  S& Detail() { return m_detail; }

 private:
  cVectorOf m_fnVector;
  LineTextFn<S> m_fnLineText;
  S m_detail;
};

}  // namespace mn::editor
