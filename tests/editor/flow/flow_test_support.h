#pragma once
// The flow editors' tests: the sample project loaded once for a suite, modal
// dialogs answered in turn as they come up, and a user's hand on a form's
// controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "app/project.h"
#include "record/byte_writer.h"
#include "record/field_record.h"
#include "support/test_folder.h"
#include "ui/field_form.h"

namespace mn::editor::test {

// The sample project of the factory, loaded once for every test of a suite.
class cFlowProjectTest : public ::testing::Test {
 public:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  static app::cProject& Project() { return *s_pProject; }

 private:
  static std::unique_ptr<::mn::test::cTestFolder> s_pFolder;
  static std::unique_ptr<app::cProject> s_pProject;
};

// Answers modal dialogs: each one that comes up gets the next action (which
// must end it); the dialogs left unanswered are cancelled. Live for the
// duration of a call that opens them.
class cModalScript {
 public:
  using cAction = std::function<void(QDialog& dialog)>;
  explicit cModalScript(std::deque<cAction> actions);
  ~cModalScript();
  // How many dialogs came up.
  int Seen() const { return m_nSeen; }
  const std::vector<QString>& Titles() const { return m_astrTitles; }

 private:
  void Poll();
  std::deque<cAction> m_actions;
  QTimer m_timer;
  int m_nSeen = 0;
  std::vector<QString> m_astrTitles;
};

// The dialog of a cFormDialog-like type that is up now, or null.
template <class D>
D* ActiveModal() {
  return dynamic_cast<D*>(QApplication::activeModalWidget());
}

// What a user does to the control of field index: a check box clicked to the
// value, a selector set to the option of the value, a number typed, a text
// typed (UTF-8).
void SetByUser(cFieldForm& form, int index, std::int64_t value);
void TypeText(cFieldForm& form, int index, const char* utf8);
// Whether the field's control can be used now.
bool UserCanEdit(const cFieldForm& form, int index);

// A record's stored bytes.
std::string BytesOf(const record::cFieldRecord& record);

}  // namespace mn::editor::test
