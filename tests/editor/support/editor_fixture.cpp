/*
 * Implements the fixture that starts the editor on a sample project in the test folder.
 * StartEditor always stops a running editor first, then hands the strict UI to Initialize.
 * TearDown stops the editor before it checks the expected errors, so errors shown during shutdown
 * still count. The strict UI records each question and answers it with m_bAnswer. It matches each
 * error against the list of expected texts.
 */
#include "editor/support/editor_fixture.h"

#include <algorithm>

#include "support/factory_project.h"

namespace mn::editor::test {

cStrictStartupUi::~cStrictStartupUi() { CheckExpectedShown(); }

bool cStrictStartupUi::AskYesNo(const std::string& text, const std::string&) {
  m_asked.push_back(text);
  return m_bAnswer;
}

void cStrictStartupUi::ShowError(const std::string& text) {
  const auto expected = std::find(m_expected.begin(), m_expected.end(), text);
  if (expected == m_expected.end()) {
    ADD_FAILURE() << "start-up showed an error the test did not expect: " << text;
    return;
  }
  // Only the first equal text is erased, so a test that expects a text twice needs it shown twice.
  m_expected.erase(expected);
}

void cStrictStartupUi::CheckExpectedShown() {
  for (const std::string& text : m_expected) ADD_FAILURE() << "start-up did not show the expected error: " << text;
  m_expected.clear();
}

bool cEditorTest::MakeProject(const std::string& lastStage) {
  return ::mn::test::MakeFactoryProject(true, lastStage);
}

bool cEditorTest::StartEditor() {
  StopEditor();
  m_editor = std::make_unique<cEditorApp>();
  return m_editor->Initialize(m_ui);
}

void cEditorTest::StopEditor() {
  if (!m_editor) return;
  m_editor->Shutdown();
  m_editor.reset();
}

void cEditorTest::TearDown() {
  StopEditor();
  m_ui.CheckExpectedShown();
}

}  // namespace mn::editor::test
