#pragma once
// The editor started on the sample project, as every window test needs it. Start-up
// reports through its error hook; a test passes only when each message it got was one
// the test said it expects, and each expected message came.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/editor_app.h"
#include "support/test_folder.h"

namespace mn::editor::test {

// Start-up's questions are answered yes; its error boxes fail the test unless expected.
class cStrictStartupUi : public app::cStartupUi {
 public:
  ~cStrictStartupUi() override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;

  // The next error box with exactly this text is part of the test.
  void ExpectError(const std::string& text) { m_expected.push_back(text); }
  // Fails the test for every expected message that has not come; forgets them.
  void CheckExpectedShown();

  bool m_bAnswer = true;
  std::vector<std::string> m_asked;  // the questions, in order

 private:
  std::vector<std::string> m_expected;
};

class cEditorTest : public ::testing::Test {
 protected:
  // The sample project in the test's folder; with lastStage (a stored path) the
  // editor reopens that stage.
  static bool MakeProject(const std::string& lastStage = {});
  // Starts an editor on the project in the folder (after shutting down one already
  // running). False when start-up ended it.
  bool StartEditor();
  // Runs the shutdown steps of a running editor and destroys it.
  void StopEditor();
  void TearDown() override;

  cEditorApp& Editor() { return *m_editor; }
  app::cProject& Project() { return m_editor->Project(); }

  ::mn::test::cTestFolder m_folder;
  cStrictStartupUi m_ui;
  std::unique_ptr<cEditorApp> m_editor;
};

}  // namespace mn::editor::test
