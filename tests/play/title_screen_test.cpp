// The title screen: the menu items switched on, the cursor, what each decision does and
// the sounds it asks for; the picture's texts.
#include <gtest/gtest.h>

#include "play/title_screen.h"
#include "text/cp932.h"

namespace mn::play::test {
namespace {

cPlayInput Keys(std::initializer_list<ePlayKey> held) {
  cPlayInput input;
  for (ePlayKey key : held) input.Set(key, true);
  return input;
}

TEST(PlayTitle, TheCursorWalksTheItemsSwitchedOnAndOnlyStartAndQuitAreDecided) {
  model::cSystemData system;
  system.ApplyDefaults();
  system.m_listTitleMenu[kTitleContinue].m_bEnabled = 0;
  cTitleScreen title;
  title.Begin(system);
  EXPECT_EQ(title.Items(), (std::vector<int>{kTitleStart, kTitleChallenge, kTitleFree, kTitleReplay, kTitleOption,
                                              kTitleQuit}));
  EXPECT_EQ(title.Cursor(), kTitleStart);
  // Up from the first wraps to the last; a held key moves once.
  EXPECT_EQ(title.Step(Keys({kKeyUp})), eTitleChoice::None);
  EXPECT_EQ(title.Sounds(), std::vector<int>{kSoundCursor});
  EXPECT_EQ(title.Cursor(), kTitleQuit);
  title.Step(Keys({kKeyUp}));
  EXPECT_EQ(title.Cursor(), kTitleQuit);
  EXPECT_TRUE(title.Sounds().empty());
  title.Step(Keys({}));
  title.Step(Keys({kKeyDown}));
  EXPECT_EQ(title.Cursor(), kTitleStart);
  title.Step(Keys({}));
  title.Step(Keys({kKeyDown}));
  EXPECT_EQ(title.Cursor(), kTitleChallenge) << "the switched-off item is passed";
  // An item the game does not have yet is refused with the error sound.
  title.Step(Keys({}));
  EXPECT_EQ(title.Step(Keys({kKeyZ})), eTitleChoice::None);
  EXPECT_EQ(title.Sounds(), std::vector<int>{kSoundError});
  title.Step(Keys({}));
  title.Step(Keys({kKeyUp}));
  title.Step(Keys({}));
  EXPECT_EQ(title.Step(Keys({kKeyEnter})), eTitleChoice::Start);
  EXPECT_EQ(title.Sounds(), std::vector<int>{kSoundDecide});
  EXPECT_EQ(title.Step(Keys({kKeyEnter})), eTitleChoice::None) << "held, not pressed again";
  title.Begin(system);
  title.Step(Keys({kKeyUp}));
  title.Step(Keys({}));
  EXPECT_EQ(title.Step(Keys({kKeyZ})), eTitleChoice::Quit);
}

TEST(PlayTitle, ThePictureWritesTheTitleAndTheItemsWithTheCursorInYellow) {
  model::cSystemData system;
  system.ApplyDefaults();
  system.m_strTitle = "GAME";
  for (std::size_t i = 1; i < system.m_listTitleMenu.size(); ++i) system.m_listTitleMenu[i].m_bEnabled = i == 6;
  cTitleScreen title;
  title.Begin(system);
  media::cSurface view;
  view.CreateSurface(640, 480, 32, false);
  std::vector<media::cViewText> texts;
  title.Draw(view, texts);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].m_strText, "GAME");
  EXPECT_EQ(texts[0].m_nX, (640 - 4 * 8) / 2);
  EXPECT_EQ(texts[1].m_strText, text::Cp932ToUtf8(system.m_listTitleMenu[0].m_strText));
  EXPECT_NE(texts[1].m_Colour, media::kWhite);
  EXPECT_EQ(texts[2].m_Colour, media::kWhite);
  EXPECT_GT(texts[2].m_nY, texts[1].m_nY);
  EXPECT_EQ(view.ColourAt(320, 240), media::kBlack);
}

}  // namespace
}  // namespace mn::play::test
