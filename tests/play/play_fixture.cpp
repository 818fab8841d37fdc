/*
 * Builds the test stages from text and plays them. Helpers fill blocks, characters, items, flow
 * commands, key conditions and flows with only the fields the tests rely on. StageOf lays a
 * legend's entries onto a stage, cell by cell, from text rows. cPlay parses a key script, begins a
 * world on the stage and then steps it one frame at a time, applying the scripted keys for that
 * frame first. A loader also answers no to every question and turns any error it shows into a test
 * failure.
 */
#include "play_fixture.h"

#include <gtest/gtest.h>

#include "app/project.h"
#include "app/startup_ui.h"

namespace mn::play::test {
namespace {

class cFailingUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  // ADD_FAILURE does not stop the test, so loading goes on and its result is still returned.
  void ShowError(const std::string& text) override { ADD_FAILURE() << text; }
};

}  // namespace

bool LoadProjectWithoutQuestions(app::cProject& project) {
  cFailingUi ui;
  return app::LoadProject(project, ui);
}

model::cEdBlock Block(int type) {
  model::cEdBlock block;
  block.m_nGraphicNo = 1;
  block.m_nBlockType = static_cast<std::int8_t>(type);
  return block;
}

model::cEdChara Hero() {
  model::cEdChara hero;
  hero.m_strName = "hero";
  hero.m_nGraphicNo = 1;
  hero.m_nControl = 0;
  hero.m_nSide = 0;
  // A direction that is not fixed lets the hero turn to where it walks, which the front/back key
  // case relies on.
  hero.m_bFixedDirection = 0;
  return hero;
}

model::cEdChara Enemy() {
  model::cEdChara enemy;
  enemy.m_strName = "enemy";
  enemy.m_nGraphicNo = 2;
  enemy.m_nControl = 1;
  enemy.m_nSide = 1;
  enemy.m_nActionArea = 3;
  return enemy;
}

model::cEdItem Item() {
  model::cEdItem item;
  item.m_nGraphicNo = 1;
  return item;
}

// Flow commands use the flow set; the item tests build item effects with the item set instead.
flow::cFlowCommand Command(int type) { return flow::NewCommand(flow::kFlowSet, type); }

flow::cFlowCommand Line(int direction, int tenths, int speed) {
  flow::cFlowCommand command = Command(flow::kCmdLine);
  command.m_nTime = static_cast<std::int16_t>(tenths);
  command.m_pMove->m_nDir = static_cast<std::int8_t>(direction);
  command.m_pMove->m_nSpeed = static_cast<std::int16_t>(speed);
  return command;
}

flow::cFlowCommand Wait(int tenths) {
  flow::cFlowCommand command = Command(flow::kCmdWait);
  command.m_nTime = static_cast<std::int16_t>(tenths);
  return command;
}

flow::cFlowCommand Jump(int height) {
  flow::cFlowCommand command = Command(flow::kCmdJump);
  command.m_anParams.At(2) = height;
  return command;
}

// The slots are 3 subject, 4 row, 5 operation and 7 value. SetVariable below shares slots 5 and 7
// but sets slot 0 to 1 to act on a variable, with scope in slot 1 and number in slot 2.
flow::cFlowCommand Status(int subject, int row, int operation, int value) {
  flow::cFlowCommand command = Command(flow::kCmdStatusOp);
  command.m_anParams.At(3) = subject;
  command.m_anParams.At(4) = row;
  command.m_anParams.At(5) = operation;
  command.m_anParams.At(7) = value;
  return command;
}

flow::cFlowCommand SetVariable(int scope, int number, int operation, int value) {
  flow::cFlowCommand command = Command(flow::kCmdStatusOp);
  command.m_anParams.At(0) = 1;
  command.m_anParams.At(1) = scope;
  command.m_anParams.At(2) = number;
  command.m_anParams.At(5) = operation;
  command.m_anParams.At(7) = value;
  return command;
}

flow::cFlowCommand Code(const std::string& text) {
  flow::cFlowCommand command = Command(flow::kCmdCode);
  command.m_strText = text;
  return command;
}

// Marks each listed key as pressed; unlisted keys keep the condition's default. The key values
// index the array directly, so they must lie within it.
flow::cKeyCondition Keys(std::vector<int> keys, int min, int max, bool endless) {
  flow::cKeyCondition condition;
  for (const int key : keys) condition.m_anKeys[static_cast<std::size_t>(key)] = flow::cKeyCondition::kKeyPressed;
  condition.m_nPressMin = static_cast<std::int16_t>(min);
  condition.m_nPressMax = static_cast<std::int16_t>(max);
  condition.m_bPressEndless = endless ? 1 : 0;
  return condition;
}

flow::cFlow Flow(int trigger, std::vector<flow::cFlowCommand> commands, std::vector<flow::cKeyCondition> keys,
                 std::vector<flow::cCondition> conditions) {
  flow::cFlow f;
  f.m_nTrigger = static_cast<std::int8_t>(trigger);
  for (auto& c : commands) f.m_listCommands.push_back(c);
  for (auto& k : keys) f.m_listKeyConditions.push_back(k);
  for (auto& c : conditions) f.m_listConditions.push_back(c);
  return f;
}

model::cEdChara WalkingHero() {
  model::cEdChara hero = Hero();
  hero.m_listFlows.push_back(Flow(0, {Line(kDirLeft, 1, 30)}, {Keys({kKeyCondLeft}, 1, 1, true)}));
  hero.m_listFlows.push_back(Flow(0, {Line(kDirRight, 1, 30)}, {Keys({kKeyCondRight}, 1, 1, true)}));
  hero.m_listFlows.push_back(Flow(0, {Jump(4)}, {Keys({kKeyCondZ})}));
  return hero;
}

cLegend Legend() {
  cLegend legend;
  legend.m_blocks['#'] = Block(1);
  legend.m_blocks['~'] = Block(0);
  legend.m_blocks['^'] = Block(2);
  legend.m_charas['H'] = WalkingHero();
  legend.m_charas['E'] = Enemy();
  legend.m_items['*'] = Item();
  return legend;
}

// The width is the longest row, and at least 1, so shorter rows leave their right-hand cells
// empty. A letter found in none of the maps, such as '.', places nothing, while a letter in
// several maps places an entry in each layer.
stage::cStage StageOf(const std::vector<std::string>& rows, const cLegend& legend) {
  stage::cStage stage;
  stage.SetDefaults();
  std::size_t width = 1;
  for (const std::string& row : rows) width = std::max(width, row.size());
  stage.SetSize(static_cast<int>(width), static_cast<int>(rows.size()), 0, 0);
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const int index = stage.CellIndex(x, y);
      if (auto b = legend.m_blocks.find(c); b != legend.m_blocks.end()) stage.m_layerBlocks.SetCopy(index, b->second);
      if (auto h = legend.m_charas.find(c); h != legend.m_charas.end()) stage.m_layerCharas.SetCopy(index, h->second);
      if (auto i = legend.m_items.find(c); i != legend.m_items.end()) stage.m_layerItems.SetCopy(index, i->second);
    }
  return stage;
}

// EXPECT rather than ASSERT: a key script that fails to parse or a world that fails to begin
// records a failure, but the object is still built and the test goes on.
cPlay::cPlay(const stage::cStage& stage, const std::string& keys, const cPlayData& data) {
  std::string error;
  EXPECT_TRUE(m_keys.Parse(keys, error)) << error;
  EXPECT_TRUE(m_world.Begin(stage, data, m_game, error)) << error;
}

// m_nFrame carries over between calls, so a later Run continues the key script where the last one
// stopped. Applying the keys before Step makes a key scripted for frame n count in frame n.
void cPlay::Run(int frames) {
  for (int n = 0; n < frames; ++n, ++m_nFrame) {
    m_keys.Apply(m_nFrame, m_input);
    m_world.Step(m_input);
  }
}

}  // namespace mn::play::test
