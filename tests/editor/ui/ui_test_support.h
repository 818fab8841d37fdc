#pragma once
// Helpers of the editor framework tests: message boxes that are recorded instead of
// shown, and a dialog that counts what the framework calls on it.
#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/dialog.h"
#include "ui/message_box.h"

namespace mn::editor::test {

// Activates window through the platform and gives target the focus. The offscreen
// platform activates a shown window like any desktop does, so a test that cannot get
// the focus fails instead of passing without its checks.
inline ::testing::AssertionResult FocusIn(QWidget* window, QWidget* target) {
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window, 5000))
    return ::testing::AssertionFailure() << "the window did not become active";
  // On a busy machine the window may still be settling: the focus is asked for again
  // until the widget holds it.
  for (int waited = 0; waited < 5000; waited += 10) {
    target->setFocus(Qt::OtherFocusReason);
    if (target->hasFocus()) return ::testing::AssertionSuccess();
    QTest::qWait(10);
    window->activateWindow();
  }
  return ::testing::AssertionFailure() << "the widget did not take the focus";
}

class cRecordedBoxes : public iMessageBoxes {
 public:
  cRecordedBoxes() { SetMessageBoxes(this); }
  ~cRecordedBoxes() override { SetMessageBoxes(nullptr); }
  void Show(QWidget*, const QString& text, const QString& caption) override {
    m_astrTexts.push_back(text);
    m_astrCaptions.push_back(caption);
    m_eLastIcon = eBoxIcon::Warning;
  }
  void Report(QWidget*, const QString& text, const QString& caption, eBoxIcon icon) override {
    m_astrTexts.push_back(text);
    m_astrCaptions.push_back(caption);
    m_eLastIcon = icon;
  }
  bool AskYesNo(QWidget*, const QString& text, const QString& caption) override {
    m_astrTexts.push_back(text);
    m_astrCaptions.push_back(caption);
    if (m_abAnswers.empty()) return m_bAnswer;
    const bool answer = m_abAnswers.front();
    m_abAnswers.erase(m_abAnswers.begin());
    return answer;
  }
  eBoxAnswer AskYesNoCancel(QWidget*, const QString& text, const QString& caption) override {
    m_astrTexts.push_back(text);
    m_astrCaptions.push_back(caption);
    return m_eChoice;
  }
  std::vector<QString> m_astrTexts;
  std::vector<QString> m_astrCaptions;
  bool m_bAnswer = true;
  std::vector<bool> m_abAnswers;  // answers to the next yes/no questions, in order, before m_bAnswer
  eBoxAnswer m_eChoice = eBoxAnswer::Cancel;
  eBoxIcon m_eLastIcon = eBoxIcon::Warning;  // of the last box shown
};

class cCountingDialog : public cDialog {
 public:
  explicit cCountingDialog(cWindow* parent = nullptr) : cDialog(parent, false) {}
  void OnFrame() override { m_aOrder->push_back(this); }
  void OnCommand(int command) override {
    cDialog::OnCommand(command);
    m_anCommands.push_back(command);
    if (m_fnOnCommand) m_fnOnCommand(command);
  }
  void OnKeyDown(int key, bool ctrl) override {
    m_anKeys.push_back(key);
    cDialog::OnKeyDown(key, ctrl);
  }
  std::vector<cDialog*>* m_aOrder = &m_aOwnOrder;
  std::vector<cDialog*> m_aOwnOrder;
  std::vector<int> m_anCommands;
  std::vector<int> m_anKeys;
  std::function<void(int)> m_fnOnCommand;
};

}  // namespace mn::editor::test
