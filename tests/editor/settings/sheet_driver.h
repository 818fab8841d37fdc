#pragma once
// Drives the controls of a form sheet that runs modally, as a user would: by the key
// (and sub-record) of the field each control edits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "ui/form_dialog.h"
#include "ui/property_sheet.h"
#include "ui/spin_edit.h"

namespace mn::editor::test {

class cSheetDriver {
 public:
  explicit cSheetDriver(cPropertySheet& sheet) : m_sheet(sheet) {}

  int PageCount() const { return m_sheet.findChild<QTabWidget*>()->count(); }
  cFormPageDialog& Page(int index) const {
    auto* page = dynamic_cast<cFormPageDialog*>(m_sheet.findChild<QTabWidget*>()->widget(index));
    if (!page) throw std::runtime_error("no page");
    return *page;
  }
  // The index of key's field (in the sub-record, when given) on a page.
  int IndexOf(int page, const char* key, const char* subRecord = nullptr) const {
    const auto fields = Page(page).Form().Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (fields[i].m_szKey && std::strcmp(fields[i].m_szKey, key) == 0 &&
          (!subRecord || (fields[i].m_szRecord && std::strcmp(fields[i].m_szRecord, subRecord) == 0)))
        return static_cast<int>(i);
    ADD_FAILURE() << "no field " << key;
    return 0;
  }
  template <class W>
  W* Widget(int page, const char* key, const char* subRecord = nullptr) const {
    return dynamic_cast<W*>(Page(page).Form().Widgets(IndexOf(page, key, subRecord)).m_pMain);
  }
  QPushButton* Side(int page, const char* key) const {
    return Page(page).Form().Widgets(IndexOf(page, key)).m_pSide;
  }

  void Click(int page, const char* key, const char* subRecord = nullptr) const {
    if (auto* box = Widget<QCheckBox>(page, key, subRecord)) box->click();
    else if (auto* button = Widget<QPushButton>(page, key, subRecord)) button->click();
    else ADD_FAILURE() << "nothing to click for " << key;
  }
  void Choose(int page, const char* key, int position, const char* subRecord = nullptr) const {
    auto* combo = Widget<QComboBox>(page, key, subRecord);
    ASSERT_NE(combo, nullptr) << key;
    combo->setCurrentIndex(position);
    emit combo->activated(position);
  }
  void Type(int page, const char* key, const QString& text, const char* subRecord = nullptr) const {
    auto* edit = Widget<QLineEdit>(page, key, subRecord);
    ASSERT_NE(edit, nullptr) << key;
    edit->setText(text);
    emit edit->textEdited(edit->text());
  }
  void Number(int page, const char* key, const QString& text, const char* subRecord = nullptr) const {
    auto* spin = Widget<cSpinEdit>(page, key, subRecord);
    ASSERT_NE(spin, nullptr) << key;
    // The whole number at once, as a paste enters it: typed digit by digit, a prefix
    // below the range would be raised to its lowest value first.
    spin->Edit()->selectAll();
    spin->Edit()->insert(text);
  }
  bool Enabled(int page, const char* key, const char* subRecord = nullptr) const {
    return Page(page).Form().Widgets(IndexOf(page, key, subRecord)).m_pMain->isEnabled();
  }

  void Ok() const { m_sheet.accept(); }
  void Cancel() const { m_sheet.reject(); }

 private:
  cPropertySheet& m_sheet;
};

// Answers the next modal sheet with answer (then it must have closed it), while open()
// runs; false when no sheet came up.
inline bool AnswerSheet(const std::function<void()>& open, const std::function<void(cSheetDriver&)>& answer) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* sheet = dynamic_cast<cPropertySheet*>(QApplication::activeModalWidget());
    if (!sheet) return;
    seen = true;
    cSheetDriver driver(*sheet);
    answer(driver);
    if (sheet->isVisible()) sheet->reject();  // a failed answer never leaves it open
  });
  open();
  return seen;
}

// Answers the next modal dialog (not a sheet) that comes up, e.g. one opened from a page.
inline void AnswerNextDialog(const std::function<void(QDialog&)>& answer) {
  QTimer::singleShot(0, [answer] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) answer(*dialog);
  });
}

}  // namespace mn::editor::test
