/*
 * Tests the questions asked before closing and before replacing the stage, using scripted answers.
 * Each case supplies the document flags, the answers returned in order, and whether the stage save
 * succeeds. Callbacks in cSaveQuestionActions count the questions and the saves. When a stage is
 * open and modified, the stage question comes first, and the common palette question can only
 * follow it. Replacing the stage asks about the stage alone and never touches the palette.
 */
#include "stage/save_questions.h"

#include <gtest/gtest.h>

#include <vector>

namespace mn::stage {
namespace {

// By the case names, the three flags are: stage open, stage modified, common palette modified. The
// last three fields are the expected counts of questions, stage saves and palette saves.
struct cCase {
  const char* m_szWhat;
  cDocumentFlags m_flags;
  std::vector<eAnswer> m_answers;
  bool m_bStageSaveWorks;
  bool m_bClose;
  int m_nAsked;
  int m_nStageSaves;
  int m_nPaletteSaves;
};

TEST(SaveQuestions, AnswersDecideSavesAndClosing) {
  // Cancel, or a stage save that fails, stops everything: the palette is not asked about and the
  // window stays open. Answering No to the stage still leads on to the palette question.
  const cCase cases[] = {
      {"nothing changed", {true, false, false}, {}, true, true, 0, 0, 0},
      {"modified but no stage open", {false, true, false}, {}, true, true, 0, 0, 0},
      {"stage yes", {true, true, false}, {eAnswer::Yes}, true, true, 1, 1, 0},
      {"stage no", {true, true, false}, {eAnswer::No}, true, true, 1, 0, 0},
      {"stage cancel", {true, true, true}, {eAnswer::Cancel}, true, false, 1, 0, 0},
      {"failed stage save keeps the window", {true, true, true}, {eAnswer::Yes}, false, false, 1, 1, 0},
      {"both yes", {true, true, true}, {eAnswer::Yes, eAnswer::Yes}, true, true, 2, 1, 1},
      {"palette cancel", {true, true, true}, {eAnswer::No, eAnswer::Cancel}, true, false, 2, 0, 0},
  };
  for (const cCase& c : cases) {
    // The flags are copied because ConfirmSaveChanges may clear them.
    cDocumentFlags flags = c.m_flags;
    int asked = 0, stageSaves = 0, paletteSaves = 0;
    cSaveQuestionActions actions;
    actions.m_ask = [&](const std::string& text, const std::string& caption) {
      EXPECT_EQ(caption, kSaveQuestionCaption);
      EXPECT_EQ(text, asked == 0 && c.m_flags.m_bStageOpen && c.m_flags.m_bStageModified
                          ? kStageChangedQuestion
                          : kPaletteChangedQuestion)
          << c.m_szWhat;
      // at() throws if the code asks more questions than the case scripts, and gtest reports that
      // throw as a failure.
      return c.m_answers.at(static_cast<std::size_t>(asked++));
    };
    actions.m_saveStage = [&] { ++stageSaves; return c.m_bStageSaveWorks; };
    actions.m_saveCommonPalette = [&] { ++paletteSaves; return true; };
    EXPECT_EQ(ConfirmSaveChanges(flags, actions), c.m_bClose) << c.m_szWhat;
    EXPECT_EQ(asked, c.m_nAsked) << c.m_szWhat;
    EXPECT_EQ(stageSaves, c.m_nStageSaves) << c.m_szWhat;
    EXPECT_EQ(paletteSaves, c.m_nPaletteSaves) << c.m_szWhat;
    // Only a stage save that was made and succeeded has to clear the stage modified flag.
    if (c.m_nStageSaves && c.m_bStageSaveWorks) {
      EXPECT_FALSE(flags.m_bStageModified) << c.m_szWhat;
    }
  }
}

// Before a command replaces the stage only the stage is asked about: the common palette
// stays in memory whatever the answer.
TEST(SaveQuestions, ReplacingTheStageAsksAboutTheStageAlone) {
  struct cReplaceCase {
    const char* m_szWhat;
    cDocumentFlags m_flags;
    eAnswer m_eAnswer;
    bool m_bSaveWorks;
    bool m_bGoOn;
    int m_nAsked;
  };
  // In the first case the Cancel answer is never read. The stage is unchanged, so no question is
  // asked and the command goes on.
  const cReplaceCase cases[] = {
      {"unchanged stage, changed palette", {true, false, true}, eAnswer::Cancel, true, true, 0},
      {"yes saves", {true, true, true}, eAnswer::Yes, true, true, 1},
      {"no gives the changes up", {true, true, true}, eAnswer::No, true, true, 1},
      {"cancel keeps the stage", {true, true, true}, eAnswer::Cancel, true, false, 1},
      {"a failed save keeps the stage", {true, true, false}, eAnswer::Yes, false, false, 1},
  };
  for (const cReplaceCase& c : cases) {
    cDocumentFlags flags = c.m_flags;
    int asked = 0, saves = 0;
    cSaveQuestionActions actions;
    actions.m_ask = [&](const std::string& text, const std::string&) {
      EXPECT_EQ(text, kStageChangedQuestion) << c.m_szWhat;
      ++asked;
      return c.m_eAnswer;
    };
    actions.m_saveStage = [&] { ++saves; return c.m_bSaveWorks; };
    // Any call to the palette save fails the test, since replacing the stage must never save the
    // common palette.
    actions.m_saveCommonPalette = [&] { ADD_FAILURE() << c.m_szWhat; return true; };
    EXPECT_EQ(ConfirmStageReplace(flags, actions), c.m_bGoOn) << c.m_szWhat;
    EXPECT_EQ(asked, c.m_nAsked) << c.m_szWhat;
    // A save happens only when a question was asked and answered Yes.
    EXPECT_EQ(saves, c.m_eAnswer == eAnswer::Yes && c.m_nAsked ? 1 : 0) << c.m_szWhat;
    // The stage flag is cleared only by Yes followed by a save that works. The palette flag must
    // come out exactly as it went in.
    EXPECT_EQ(flags.m_bStageModified, c.m_flags.m_bStageModified && !(c.m_eAnswer == eAnswer::Yes && c.m_bSaveWorks))
        << c.m_szWhat;
    EXPECT_EQ(flags.m_bCommonPaletteModified, c.m_flags.m_bCommonPaletteModified) << c.m_szWhat;
  }
}

}  // namespace
}  // namespace mn::stage
