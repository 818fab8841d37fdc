// Modal and modeless runs, the window manager, error boxes and the key filter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "base/error_log.h"
#include "base/fatal_close.h"
#include "support/test_folder.h"
#include "ui/check_ctrl.h"
#include "ui/key_filter.h"
#include "ui/property_sheet.h"
#include "ui/window.h"
#include "ui/window_manager.h"
#include "ui_test_support.h"

namespace mn::editor {
namespace {

using test::cCountingDialog;
using test::cRecordedBoxes;

TEST(Dialog, DoModalReturnsTheEndResultAndRefusesWhileOpen) {
  cCountingDialog dialog;
  int nested = -1;
  // The timer runs inside the modal loop started by the DoModal below. The nested DoModal
  // therefore meets a dialog that is already open and returns 0, and End(7) then ends the outer
  // loop with 7.
  QTimer::singleShot(0, &dialog, [&] {
    nested = dialog.DoModal();  // already open: refused at once
    dialog.End(7);
  });
  EXPECT_EQ(dialog.DoModal(), 7);
  EXPECT_EQ(nested, 0);
  EXPECT_FALSE(dialog.IsOpen());

  // Create with false opens the dialog without a loop of its own. DoModal on it is refused with 0,
  // and the dialog stays open until End.
  dialog.Create(0, false);
  EXPECT_EQ(dialog.DoModal(), 0);
  EXPECT_TRUE(dialog.IsOpen());
  dialog.End(0);
  EXPECT_FALSE(dialog.IsOpen());
}

TEST(Dialog, ModelessWindowsRunTheirFrameStepInRegistrationOrder) {
  std::vector<cDialog*> order;
  cCountingDialog a, b, c;
  for (cCountingDialog* d : {&a, &b, &c}) d->m_aOrder = &order;
  // The windows register in the order b, a, c. Because c is ended before the frame, RunFrame calls
  // only b and then a.
  b.Create(0, true);
  a.Create(0, true);
  c.Create(0, true);
  c.End(0);
  cWindowManager::Instance().RunFrame();
  EXPECT_EQ(order, (std::vector<cDialog*>{&b, &a}));
  // A window closed by an earlier window's frame step is skipped.
  order.clear();
  b.m_aOrder = &order;
  // The registration order is now b, closer, a. closer's frame step ends a before a's turn, so
  // only b records itself; closer has no order list and is not recorded.
  struct cCloser : cCountingDialog {
    cDialog* m_pVictim = nullptr;
    void OnFrame() override { m_pVictim->End(0); }
  } closer;
  closer.m_pVictim = &a;
  a.End(0);
  closer.Create(0, true);
  a.Create(0, true);
  cWindowManager::Instance().RunFrame();
  EXPECT_EQ(order, (std::vector<cDialog*>{&b}));
  for (cDialog* d : std::initializer_list<cDialog*>{&a, &b, &closer}) d->End(0);
  // Each End takes its window out of the manager, so after all three the list is empty.
  EXPECT_TRUE(cWindowManager::Instance().Windows().empty());
}

TEST(Dialog, CreationFlagsHideAndDisableTheOthersWhileTheDialogRuns) {
  cCountingDialog palette;
  palette.Create(0, true);
  cCountingDialog modal;
  bool hidden = false, disabled = false;
  QTimer::singleShot(0, &modal, [&] {
    hidden = !palette.isVisible();
    disabled = !palette.isEnabled();
    modal.End(1);
  });
  // The checks inside the timer run while the modal loop is going and see the palette hidden and
  // disabled. After DoModal returns, the checks below see it shown and enabled again.
  EXPECT_EQ(modal.DoModal(kHideOthers | kDisableOthers), 1);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(palette.isVisible());
  EXPECT_TRUE(palette.isEnabled());
  palette.End(0);
}

TEST(Dialog, ACommandDuringACommandIsNotHandled) {
  cCountingDialog dialog;
  bool inner = true;
  dialog.m_fnOnCommand = [&](int command) {
    // This call comes while command 1 is still being handled, so RunCommand(2) returns false and 2
    // never reaches the handler's recorded list.
    if (command == 1) inner = dialog.RunCommand(2);
  };
  EXPECT_TRUE(dialog.RunCommand(1));
  EXPECT_FALSE(inner);
  EXPECT_EQ(dialog.m_anCommands, (std::vector<int>{1}));
}

TEST(Dialog, PlacementCentresOverTheParentInsideTheWorkArea) {
  cCountingDialog parent;
  parent.setGeometry(100, 100, 400, 300);
  cDialog child(&parent, true);
  child.resize(200, 100);
  child.Place();
  const QRect frame = child.frameGeometry();
  const QRect parentFrame = parent.frameGeometry();
  // The child is centred over the parent's frame: half the parent width minus half the child width
  // is 200 - 100 = 100, and for heights it is 150 - 50 = 100.
  EXPECT_EQ(frame.x(), parentFrame.x() + 200 - 100);
  EXPECT_EQ(frame.y(), parentFrame.y() + 150 - 50);

  cDialog remembered(nullptr, false);
  remembered.resize(100, 100);
  // A remembered position above and to the left of the screen is pulled inside the available
  // geometry, so the frame's corner lands on the work area's corner.
  remembered.SetRememberedPosition(-300, -20);
  remembered.Place();
  const QRect work = remembered.screen()->availableGeometry();
  EXPECT_EQ(remembered.frameGeometry().topLeft(), work.topLeft());
}

TEST(Dialog, ViewAreaLeavesRoomForBarsAndScrollKeysMoveTheViewBars) {
  // With the first height, 28, as the one tool bar row, the view starts at y 28. The horizontal
  // bar sits at 28 + 200 = 228, and the vertical bar sits at x 300, right of the 300-wide view.
  SetBarHeights(28, 20);
  cCountingDialog dialog;
  cLayoutInput in;
  in.m_nClientWidth = 300;
  in.m_nClientHeight = 200;
  in.m_nToolBarRows = 1;
  in.m_nStatusMode = 1;
  in.m_nViewScroll = kViewScrollH | kViewScrollV;
  dialog.SetLayout(in);
  dialog.Create(0, true);
  EXPECT_EQ(dialog.ViewRect(), QRect(0, 28, 300, 200));
  QScrollBar* h = dialog.ViewScrollBar(Qt::Horizontal);
  QScrollBar* v = dialog.ViewScrollBar(Qt::Vertical);
  ASSERT_TRUE(h && v);
  EXPECT_EQ(h->geometry(), QRect(0, 228, 300, h->height()));
  EXPECT_EQ(v->geometry(), QRect(300, 28, v->width(), 200));
  h->setRange(0, 50);
  h->setPageStep(10);
  v->setRange(0, 50);
  // Down moves the vertical bar by one to 1. End leaves the horizontal bar at 10, its page step,
  // rather than at its maximum of 50.
  dialog.OnKeyDown(Qt::Key_Down, false);
  dialog.OnKeyDown(Qt::Key_End, false);
  EXPECT_EQ(v->value(), 1);
  EXPECT_EQ(h->value(), 10);
  dialog.End(0);
}

TEST(ErrorBoxes, CaptionsFrameworkSwitchAndCloseRequests) {
  cRecordedBoxes boxes;
  const int closes = base::FatalCloseRequests();
  ShowError("%s %d", "a", 3);
  base::SetTrace(0, "EC_Editor.txt");
  // Of these three calls only two show a box. At trace level 0 the framework error stays hidden,
  // and the fatal close count rises by exactly one.
  ShowFrameworkError("hidden");
  ReportOutOfMemory();
  ASSERT_EQ(boxes.m_astrTexts.size(), 2u);
  EXPECT_EQ(boxes.m_astrTexts[0], QString("a 3"));
  EXPECT_EQ(boxes.m_astrCaptions[0], QString::fromUtf8("エラー"));
  EXPECT_EQ(boxes.m_astrTexts[1], QString::fromUtf8("メモリが不足しています！"));
  EXPECT_EQ(base::FatalCloseRequests(), closes + 1);

  mn::test::cTestFolder folder;  // the trace log goes into the project folder
  // At trace level 1 the framework error is shown in a box with its formatted text.
  base::SetTrace(1, "EC_Editor.txt");
  ShowFrameworkError("shown %u", 5u);
  base::SetTrace(0, "EC_Editor.txt");
  EXPECT_EQ(boxes.m_astrTexts.back(), QString("shown 5"));

  boxes.m_bAnswer = false;
  // The recorded boxes answer no, so ConfirmExit returns false.
  EXPECT_FALSE(ConfirmExit(nullptr));
  EXPECT_EQ(boxes.m_astrCaptions.back(), QString::fromUtf8("終了確認"));
  EXPECT_EQ(boxes.m_astrTexts.back(), QString::fromUtf8("終了しますか？\n"));
}

TEST(ErrorBoxes, UnknownControlIdClosesTheEditor) {
  cRecordedBoxes boxes;
  const int closes = base::FatalCloseRequests();
  std::vector<cControl*> none;
  // An id that matches no control gives null and also adds one fatal close request.
  EXPECT_EQ(FindControlById(none, 1003), nullptr);
  EXPECT_EQ(base::FatalCloseRequests(), closes + 1);
}

TEST(Trace, UnknownEventsAppearAsNumbers) {
  EXPECT_EQ(TraceLine("stage", QEvent::MouseMove), "stage | msg:MouseMove");
  // An empty window name still keeps the separator, so the line starts with a space.
  EXPECT_EQ(TraceLine("", 31999), " | msg:31999");
}

TEST(KeyFilter, FunctionKeysReachAModelessDialogAsKeyDowns) {
  cCountingDialog dialog;
  auto* edit = new QLineEdit(&dialog);
  dialog.Create(0, true);
  ASSERT_TRUE(test::FocusIn(&dialog, edit));
  // The filter sits on the application, so it sees key events sent straight to the line edit
  // inside the dialog.
  cWindowManager::Instance().InstallKeyFilter(*qApp);
  QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
  QApplication::sendEvent(edit, &f3);
  QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  QApplication::sendEvent(edit, &ctrl);
  QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  QApplication::sendEvent(edit, &c);
  QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
  QApplication::sendEvent(edit, &ctrlUp);
  QApplication::processEvents();
  cWindowManager::Instance().RemoveKeyFilter(*qApp);
  // Only F3 reaches the dialog as a key down. The Ctrl press, Ctrl+C and the Ctrl release are not
  // passed on.
  EXPECT_EQ(dialog.m_anKeys, (std::vector<int>{Qt::Key_F3}));
  dialog.End(0);
}

TEST(PropertySheet, ApplyFollowsPageChangesAndOkAppliesEveryPage) {
  struct cPage : cDialog {
    cPage() : cDialog(nullptr, false), m_pBox(new QCheckBox(this)) {}
    // The check box is bound when the page is initialised, which is when the sheet brings the page
    // up.
    void OnInitDialog() override {
      cDialog::OnInitDialog();
      m_check.Attach(*this, m_pBox, 1020, &m_nValue);
    }
    void OnApply() override { ++m_nApplied; }
    QCheckBox* m_pBox;
    cCheckCtrl m_check;
    int m_nValue = 0;
    int m_nApplied = 0;
  };
  cPage first, second;
  cPropertySheet sheet(nullptr, false, "sheet");
  sheet.AddPage(&first, "1");
  sheet.AddPage(&second, "2");
  bool before = true, after = false;
  // This runs inside the sheet's loop. Apply is off until a control on a page changes, and accept
  // ends the run as OK.
  QTimer::singleShot(0, &sheet, [&] {
    before = sheet.ApplyEnabled();
    sheet.SetCurSel(1);
    EXPECT_EQ(sheet.CurrentPage(), &second);
    second.m_pBox->click();
    after = sheet.ApplyEnabled();
    sheet.accept();
  });
  EXPECT_EQ(sheet.Run(), 1);
  EXPECT_FALSE(before);
  EXPECT_TRUE(after);
  EXPECT_EQ(second.m_nValue, 1);
  // OK applies every page exactly once, the unchanged first page included.
  EXPECT_EQ(first.m_nApplied, 1);
  EXPECT_EQ(second.m_nApplied, 1);
  EXPECT_EQ(second.m_nResult, 1);
}

}  // namespace
}  // namespace mn::editor
