// The window framework's logic: mouse edges, auto-scroll, placement, layout, the command
// guard, the list command tables and the key routing of the application filter.
#include <gtest/gtest.h>

#include "ui/auto_scroll.h"
#include "ui/command_guard.h"
#include "ui/key_router.h"
#include "ui/list_commands.h"
#include "ui/mouse_state.h"
#include "ui/view_layout.h"
#include "ui/window_position.h"

namespace mn::editor {
namespace {

// Builds one raw mouse sample in view coordinates; the right button is up unless asked for.
cMouseInput At(int x, int y, bool left, bool right = false) {
  cMouseInput in;
  in.m_nViewX = x;
  in.m_nViewY = y;
  in.m_bLeftDown = left;
  in.m_bRightDown = right;
  return in;
}

// The left button is down for samples 0 to 5 and up from sample 6, so the press edge shows only on
// sample 0 and the release edge only on sample 6. (5,5) lies inside the 100 by 100 view, and each
// sample is unforced.
TEST(MouseState, PressAndReleaseEdgesAreReportedOnce) {
  cPressLatches latches;
  cMouseState state;
  int pressed = 0, released = 0;
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(SampleMouse(state, At(5, 5, i < 6), 100, 100, false, kMouseAllSteps, latches));
    pressed += state.m_bLeftPressed;
    released += state.m_bLeftReleased;
    EXPECT_EQ(state.m_bLeftPressed, i == 0) << i;
    EXPECT_EQ(state.m_bLeftReleased, i == 6) << i;
  }
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(state.m_bRightPressed);
}

// Both windows sample the same press through one latch set. The first takes the press edge, so the
// second sees no press.
TEST(MouseState, PressLatchIsSharedBetweenWindows) {
  cPressLatches latches;
  cMouseState a, b;
  SampleMouse(a, At(1, 1, true), 10, 10, false, kMouseAllSteps, latches);
  SampleMouse(b, At(1, 1, true), 10, 10, false, kMouseAllSteps, latches);
  EXPECT_TRUE(a.m_bLeftPressed);
  EXPECT_FALSE(b.m_bLeftPressed);
}

// The first sample stores (3,4) with left down. Each later point is one step outside the 50 by 50
// view (-1 or 50 on one axis), so the unforced sample returns false and keeps the stored position,
// buttons and press edge, though it reports left up and right down.
TEST(MouseState, UnforcedSampleOutsideTheViewChangesNothing) {
  cPressLatches latches;
  cMouseState state;
  SampleMouse(state, At(3, 4, true), 50, 50, false, kMouseAllSteps, latches);
  for (auto [x, y] : {std::pair{-1, 4}, {50, 4}, {3, -1}, {3, 50}}) {
    EXPECT_FALSE(SampleMouse(state, At(x, y, false, true), 50, 50, false, kMouseAllSteps, latches));
    EXPECT_EQ(state.m_nX, 3);
    EXPECT_EQ(state.m_nY, 4);
    EXPECT_TRUE(state.m_bLeftDown);
    EXPECT_TRUE(state.m_bLeftPressed);
    EXPECT_FALSE(state.m_bRightDown);
  }
  // A forced sample (a drag) stores the outside position and the buttons.
  EXPECT_TRUE(SampleMouse(state, At(70, 4, false), 50, 50, true, kMouseAllSteps, latches));
  EXPECT_EQ(state.m_nX, 70);
  EXPECT_TRUE(state.m_bLeftReleased);
}

// x 139 is 39 past the right edge of the 100-wide view, and each of the three samples moves x by
// one, from 5 to 8. y 10 is inside, so y stays. In the second loop y -10 is ten above the top, so
// y steps by one only on the 8th and 16th samples, from 5 to 3.
TEST(AutoScroll, FarBeyondAnEdgeEverySampleNearItEveryEighth) {
  cAutoScroll far;
  cScrollPos pos{5, 5}, max{100, 100};
  for (int i = 0; i < 3; ++i) pos = far.Sample(100 + 40 - 1, 10, 100, 100, pos, max);
  EXPECT_EQ(pos.m_nX, 8);
  EXPECT_EQ(pos.m_nY, 5);

  cAutoScroll near;
  pos = {5, 5};
  int steps = 0;
  for (int i = 1; i <= 16; ++i) {
    const cScrollPos next = near.Sample(10, -10, 100, 100, pos, max);
    if (next.m_nY != pos.m_nY) {
      ++steps;
      EXPECT_TRUE(i == 8 || i == 16) << i;
    }
    pos = next;
  }
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(pos.m_nY, 3);

  cAutoScroll atZero;  // never scrolls below 0
  EXPECT_EQ(atZero.Sample(-50, 5, 100, 100, {0, 0}, max).m_nX, 0);
}

// x is kept in 0..1024-w and y in 0..768-h. 1000 with width 100 gives 924, and 700 with height 100
// gives 668. A window at exactly 924 stays. A 2000-wide window, wider than the area, ends at x 0,
// so the left edge wins.
TEST(Placement, ClampsIntoTheWorkArea) {
  const cRect work{0, 0, 1024, 768};
  struct cCase { int x, y, w, h, wantX, wantY; };
  for (const cCase& c : {cCase{-5, -9, 100, 100, 0, 0}, cCase{1000, 10, 100, 50, 924, 10},
                         cCase{10, 700, 100, 100, 10, 668}, cCase{924, 10, 100, 50, 924, 10},
                         cCase{-50, 0, 2000, 50, 0, 0}}) {
    int x = c.x, y = c.y;
    ClampToWorkArea(x, y, c.w, c.h, work);
    EXPECT_EQ(x, c.wantX) << c.x;
    EXPECT_EQ(y, c.wantY) << c.y;
  }
}

// With m_bCentre and a placer, the client is centred over the placer's client. The numbers fit
// placer origin 100 + (400-200)/2 = 200 and 50 + (300-100)/2 = 150.
TEST(Placement, CentresOverThePlacerOrUsesTheRememberedPosition) {
  cPlacementInput in;
  in.m_workArea = {0, 0, 1024, 768};
  in.m_current = {0, 0, 220, 120};
  in.m_nClientWidth = 200;
  in.m_nClientHeight = 100;
  in.m_placer = cRect{100, 50, 420, 330};
  in.m_nPlacerClientWidth = 400;
  in.m_nPlacerClientHeight = 300;
  in.m_bCentre = true;
  cRect r = PlaceWindow(in);
  EXPECT_EQ(r.m_nX, 200);
  EXPECT_EQ(r.m_nY, 150);

  // With no placer the remembered position is clamped using the outer width 220 from m_current. x
  // 2000 becomes 1024-220 = 804 and y 30 fits.
  in.m_placer.reset();
  in.m_nRememberedX = 2000;
  in.m_nRememberedY = 30;
  r = PlaceWindow(in);
  EXPECT_EQ(r.m_nX, 1024 - 220);
  EXPECT_EQ(r.m_nY, 30);
}

// With the metrics {28,20,16,17}, two toolbar rows of 28 put 56 above the view. The initial client
// adds 16 to the width and 17, 20 and 56 to the height, the 20 being the status bar height checked
// in the next test.
TEST(ViewLayout, ViewIsClientLessBarsAndScrollBars) {
  cLayoutInput in;
  in.m_nClientWidth = 300;
  in.m_nClientHeight = 200;
  in.m_nToolBarRows = 2;
  in.m_nStatusMode = 1;
  in.m_nViewScroll = kViewScrollH | kViewScrollV;
  const cViewLayout layout(in, cBarMetrics{28, 20, 16, 17});
  int x, y, w, h;
  const cSize client = layout.InitialClient();
  EXPECT_EQ(client.m_nWidth, 316);
  EXPECT_EQ(client.m_nHeight, 200 + 17 + 20 + 56);
  // The view starts below the toolbar rows and keeps the 300 by 200 it was laid out for.
  layout.ViewRect(client.m_nWidth, client.m_nHeight, x, y, w, h);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 56);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 200);

  in.m_nStatusMode = 2;  // a mode-2 bar grows the window but stays over the view
  // In status mode 2 only the toolbar and the 17 below are taken off: 293-56-17 = 220, so the
  // 20-pixel bar lies over the view.
  cViewLayout(in, cBarMetrics{28, 20, 16, 17}).ViewRect(316, 293, x, y, w, h);
  EXPECT_EQ(h, 293 - 56 - 17);
}

// Bar heights are shared settings read by BarMetrics, so the test puts them back to 28 and 20
// afterwards.
TEST(ViewLayout, BarHeightsComeFromTheSettings) {
  SetBarHeights(30, 22);
  const cBarMetrics m = BarMetrics(15, 14);
  EXPECT_EQ(m.m_nToolBarRowHeight, 30);
  EXPECT_EQ(m.m_nStatusHeight, 22);
  SetBarHeights(28, 20);
}

// Run calls the callable unless another Run is active; the nested Run returns false without
// calling it. Busy is false after the outer Run. A thrown exception passes out of Run and still
// clears the busy state, so the next Run runs and outer reaches 2.
TEST(CommandGuard, ACommandDuringACommandIsDropped) {
  cCommandGuard guard;
  int outer = 0, inner = 0;
  bool innerRan = true;
  EXPECT_TRUE(guard.Run([&] {
    ++outer;
    innerRan = guard.Run([&] { ++inner; });
  }));
  EXPECT_FALSE(innerRan);
  EXPECT_EQ(inner, 0);
  EXPECT_FALSE(guard.Busy());
  EXPECT_THROW(guard.Run([] { throw 1; }), int);
  EXPECT_TRUE(guard.Run([&] { ++outer; }));  // an exception does not leave it busy
  EXPECT_EQ(outer, 2);
}

// Each table holds seven command ids indexed by slot constants, and 0 marks a slot with no
// command. Mode 0, mode 5 and set 2 give an empty result.
TEST(ListCommands, TablesBySetAndMode) {
  EXPECT_EQ(*ListAcceleratorSlots(kListFixed, 1), (cListSlots{40009, 40001, 40007, 40002, 0, 40008, 0}));
  EXPECT_EQ(*ListAcceleratorSlots(kListVariable, 4), (cListSlots{40098, 40091, 40096, 0, 40101, 0, 40102}));
  EXPECT_EQ(*ListPopupSlots(kListFixed, 2), (cListSlots{40103, 40104, 40105, 0, 0, 40113, 0}));
  EXPECT_EQ(*ListPopupSlots(kListVariable, 3), (cListSlots{40108, 40109, 40110, 0, 40111, 0, 40112}));
  EXPECT_FALSE(ListAcceleratorSlots(kListFixed, 5));
  EXPECT_FALSE(ListPopupSlots(2, 1));
  EXPECT_FALSE(ListAcceleratorSlots(kListFixed, 0));
}

TEST(ListCommands, KeyChoiceNeedsCtrlExceptForDelete) {
  const cListSlots fixed = *ListAcceleratorSlots(kListFixed, 1);
  const cListSlots variable = *ListAcceleratorSlots(kListVariable, 1);
  EXPECT_EQ(ListKeyCommand(fixed, eListKey::I, true), 40002);     // append
  EXPECT_EQ(ListKeyCommand(variable, eListKey::I, true), 40033);  // insert
  EXPECT_EQ(ListKeyCommand(variable, eListKey::I, false), 0);
  EXPECT_EQ(ListKeyCommand(fixed, eListKey::Delete, false), 40008);  // clear
  EXPECT_EQ(ListKeyCommand(variable, eListKey::Delete, false), 40032);
  EXPECT_EQ(ListKeyCommand(variable, eListKey::X, true), 40009);
  EXPECT_EQ(ListKeyCommand(variable, eListKey::Other, true), 0);
  EXPECT_EQ(ListCommandSlot(variable, *ListPopupSlots(kListVariable, 1), 40042), kSlotInsert);
}

// With the last argument true (modeless), F1 to F8 become scroll keys. A Ctrl press is swallowed
// but latched in CtrlHeld, and other keys are swallowed while it is held. With false (modal) the
// key goes through even with Ctrl held. Releasing Ctrl is passed on as KeyUp and clears the latch.
// Tab is dropped, and with the third argument true Enter is dropped while Left goes through.
TEST(KeyRouter, FunctionKeysReachModelessDialogsCtrlCombinationsDoNot) {
  cKeyRouter router;
  EXPECT_EQ(router.Route(eHookKey::Function1To8, true, false, true), eHookAction::ScrollKey);
  EXPECT_EQ(router.Route(eHookKey::Ctrl, true, false, true), eHookAction::None);
  EXPECT_TRUE(router.CtrlHeld());
  EXPECT_EQ(router.Route(eHookKey::Other, true, false, true), eHookAction::None);  // Ctrl+C
  EXPECT_EQ(router.Route(eHookKey::Other, true, false, false), eHookAction::KeyDown);  // modal
  EXPECT_EQ(router.Route(eHookKey::Ctrl, false, false, true), eHookAction::KeyUp);
  EXPECT_FALSE(router.CtrlHeld());
  EXPECT_EQ(router.Route(eHookKey::Other, true, false, true), eHookAction::KeyDown);
  EXPECT_EQ(router.Route(eHookKey::Tab, true, false, false), eHookAction::None);
  EXPECT_EQ(router.Route(eHookKey::Enter, true, true, false), eHookAction::None);
  EXPECT_EQ(router.Route(eHookKey::Left, true, true, false), eHookAction::KeyDown);
}

}  // namespace
}  // namespace mn::editor
