#pragma once
// Small stages drawn as text rows, made of entries built in the test with the core's
// records, played frame by frame with a key script.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "play/key_script.h"
#include "play/world.h"
#include "stage/stage.h"

namespace mn::app {
class cProject;
}

namespace mn::play::test {

// Loads the project in the current folder as the game program does, answering no
// question; an error it shows fails the test. False when it did not load.
bool LoadProjectWithoutQuestions(app::cProject& project);

// Key indexes of a key condition.
inline constexpr int kKeyCondLeft = 1, kKeyCondRight = 2, kKeyCondZ = 11, kKeyCondX = 12;
// Directions of table D.
inline constexpr int kDirFront = 0, kDirLeft = 2, kDirRight = 3, kDirUp = 6, kDirDown = 7;

model::cEdBlock Block(int type = 1);
// A player character (side 0, HP 10, turning to where it walks), without flows.
model::cEdChara Hero();
// A computer character of side 1, HP 10, facing left, without flows.
model::cEdChara Enemy();
model::cEdItem Item();

flow::cFlowCommand Command(int type);
// "直線移動" in a direction for tenths of a second at a speed (time and speed given).
flow::cFlowCommand Line(int direction, int tenths, int speed);
flow::cFlowCommand Wait(int tenths);
flow::cFlowCommand Jump(int height);
// "ステータスの操作": status row of subject (0 self, 1 target, 2 system) op value.
flow::cFlowCommand Status(int subject, int row, int operation, int value);
// "ステータスの操作" on a common (scope 0) or stage (1) variable.
flow::cFlowCommand SetVariable(int scope, int number, int operation, int value);
flow::cFlowCommand Code(const std::string& text);
flow::cKeyCondition Keys(std::vector<int> keys, int min = 1, int max = 1, bool endless = false);
flow::cFlow Flow(int trigger, std::vector<flow::cFlowCommand> commands, std::vector<flow::cKeyCondition> keys = {},
                 std::vector<flow::cCondition> conditions = {});
// A hero that walks on "←" / "→" held (speed 30) and jumps 4 hbl on a press of Z.
model::cEdChara WalkingHero();

// What the letters of the rows place; '.' and ' ' are empty cells.
struct cLegend {
  std::map<char, model::cEdBlock> m_blocks;
  std::map<char, model::cEdChara> m_charas;
  std::map<char, model::cEdItem> m_items;
};
// '#' a solid block, '~' a block that is passed, '^' a block that kills the hero,
// 'H' the walking hero, 'E' an enemy, '*' an item.
cLegend Legend();
stage::cStage StageOf(const std::vector<std::string>& rows, const cLegend& legend = Legend());

// A stage played: the world, the game it plays in and the keys.
class cPlay {
 public:
  explicit cPlay(const stage::cStage& stage, const std::string& keys = "", const cPlayData& data = {});
  void Run(int frames);
  cWorld& World() { return m_world; }
  const cPlayChara& Chara(int id) const { return m_world.Charas()[static_cast<std::size_t>(id)]; }
  const cPlayChara& Hero() const { return Chara(m_world.Hero()); }
  int X(int id) const { return cWorld::Dots(Chara(id).m_nX); }
  int Y(int id) const { return cWorld::Dots(Chara(id).m_nY); }
  long long Count(int type) const { return m_world.Counts().m_anFlow[static_cast<std::size_t>(type)]; }
  cGameState m_game;

 private:
  cWorld m_world;
  cKeyScript m_keys;
  cPlayInput m_input;
  long long m_nFrame = 0;
};

}  // namespace mn::play::test
