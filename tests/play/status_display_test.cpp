// The status window: which items the system data show, their labels, digits and
// gauges, and the stage's switch that hides it.
#include <gtest/gtest.h>

#include "play/status_display.h"
#include "play_fixture.h"
#include "text/cp932.h"

namespace mn::play::test {
namespace {

TEST(PlayStatus, NumbersArePaddedToTheirDigitsAndHeldAtTheLargest) {
  EXPECT_EQ(StatusNumber(42, 4), "0042");
  EXPECT_EQ(StatusNumber(123456, 3), "999");
  EXPECT_EQ(StatusNumber(-5, 2), "00");
  EXPECT_EQ(StatusNumber(77, 0), "77");
}

std::vector<std::string> TextsOf(const std::vector<media::cViewText>& texts) {
  std::vector<std::string> out;
  for (const media::cViewText& t : texts) out.push_back(t.m_strText);
  return out;
}

TEST(PlayStatus, TheSystemDataChooseTheItemsTheirLabelsAndTheGauges) {
  model::cSystemData system;
  system.ApplyDefaults();
  ASSERT_EQ(system.m_listStatus.Count(), kStatusItemCount);
  cLegend legend = Legend();
  legend.m_charas['H'].m_nHP = 5;
  stage::cStage stage = StageOf({"H...", "####"}, legend);
  cPlayData data;
  data.m_pSystem = &system;
  cPlay play(stage, "", data);
  play.m_game.m_nScore = 1234;
  play.Run(1);
  media::cSurface view;
  view.CreateSurface(kScreenWidth, kScreenHeight, 32, false);
  view.FillColour(media::kWhite);
  std::vector<media::cViewText> texts;
  DrawStatus(view, play.World(), system, texts);
  // The defaults: every item with its label; scores of 4 and 3 digits, lives of 2. The
  // score came after the stage began: all of it is this stage's.
  const std::string score = text::Cp932ToUtf8(system.m_listStatus[kItemScore].m_strLabel);
  const std::string lives = text::Cp932ToUtf8(system.m_listStatus[kItemLives].m_strLabel);
  EXPECT_EQ(TextsOf(texts), (std::vector<std::string>{score, "1234", score, "999", "HP", "SP", lives, "01"}));
  // The window darkens the top strip; the HP gauge is full (5 of 5), the SP gauge empty.
  EXPECT_EQ(view.ColourAt(2, 2), media::Rgb(127, 127, 127));
  EXPECT_EQ(view.ColourAt(2, kStatusHeight + 2), media::kWhite);
  const int hpGauge = texts[4].m_nX + 2 * kTextCellWidth + kTextCellWidth / 2;
  EXPECT_EQ(view.ColourAt(hpGauge + kStatusGaugeWidth - 3, 12), media::Rgb(232, 64, 48));
  const int spGauge = texts[5].m_nX + 2 * kTextCellWidth + kTextCellWidth / 2;
  EXPECT_EQ(view.ColourAt(spGauge + 3, 12), media::Rgb(40, 40, 40));

  // Hidden items and labels, HP with its number, and a stage that hides the window.
  system.m_listStatus[kItemWorldScore].m_bShow = 0;
  system.m_listStatus[kItemSP].m_bShow = 0;
  system.m_listStatus[kItemScore].m_bSymbol = 0;
  system.m_listStatus[kItemHP].m_bShowNumber = 1;
  texts.clear();
  DrawStatus(view, play.World(), system, texts);
  EXPECT_EQ(TextsOf(texts), (std::vector<std::string>{"999", "HP", "5", lives, "01"}));
  stage.m_bShowStatus = 0;
  cPlay hidden(stage, "", data);
  texts.clear();
  view.FillColour(media::kWhite);
  DrawStatus(view, hidden.World(), system, texts);
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(view.ColourAt(2, 2), media::kWhite);
}

}  // namespace
}  // namespace mn::play::test
