// Items in play: taking by the hero and every item effect, run as an item run of the
// taker.
#include <gtest/gtest.h>

#include <functional>

#include "play_fixture.h"

namespace mn::play::test {
namespace {

// Builds an item-set command. A flowType of 0 picks the flow-change item type; any other type is
// mapped to its item type by ItemTypeOf. The optional callback then edits the command.
flow::cFlowCommand Effect(int flowType, std::function<void(flow::cFlowCommand&)> set = {}) {
  flow::cFlowCommand command = flow::NewCommand(flow::kItemSet, flowType == 0 ? flow::kItemFlowChange : flow::ItemTypeOf(flowType));
  if (set) set(command);
  return command;
}

// A hero standing on an item that has the effects, with a flow counting frames in stage
// variable 9 and, with ID "A", one counting in stage variable 2.
struct cTaken {
  // The play data points at this database. It is declared before m_play, so it is destroyed after
  // the play that uses it.
  model::cGameDatabase m_db;
  std::unique_ptr<cPlay> m_play;
  // Builds and plays 20 frames right away, so every check reads the state after those frames.
  // `more` may change the stage before play begins.
  cTaken(std::vector<flow::cFlowCommand> effects, int takeType = 0, std::function<void(stage::cStage&)> more = {}) {
    cLegend legend = Legend();
    model::cEdChara hero = test::Hero();
    // Zero-time and keyless, this flow adds 1 to stage variable 9 in each frame the hero's flows
    // run, so variable 9 reads 20 after 20 frames unless the game was held still.
    hero.m_listFlows.push_back(Flow(0, {SetVariable(1, 9, 1, 1)}));
    flow::cFlow second = Flow(0, {SetVariable(1, 2, 1, 1)});
    second.m_nID = 1;
    hero.m_listFlows.push_back(second);
    legend.m_charas['H'] = hero;
    model::cEdItem item = Item();
    // The item is drawn in column 1 and moved 32 dots (one cell) left, onto the hero in column 0,
    // so it is taken in the first frame.
    item.m_nOffsetX = -32;  // on the hero's cell
    item.m_nTakeType = static_cast<std::int8_t>(takeType);
    for (const auto& e : effects) item.m_listCommands.push_back(e);
    legend.m_items['*'] = item;
    stage::cStage stage = StageOf({"H*....", "######"}, legend);
    if (more) more(stage);
    cPlayData data;
    data.m_pDatabase = &m_db;
    m_play = std::make_unique<cPlay>(stage, "", data);
    m_play->Run(20);
  }
  cWorld& World() { return m_play->World(); }
  const cPlayChara& Taker() { return m_play->Hero(); }
};

// The effect uses the same slots as Status(2, 3, 1, 5): it adds 5 to the system score. Take type 0
// removes the item after one taking. Type 1 leaves it in place but still scores only once while
// the hero stands on it. Type 2 leaves it and is not taken by standing there, so the score stays
// 0.
TEST(PlayItems, TakingByType) {
  for (const auto& [type, present, score] : {std::tuple{0, false, 5}, {1, true, 5}, {2, true, 0}}) {
    cTaken taken({Effect(flow::kCmdStatusOp, [](flow::cFlowCommand& c) {
                   c.m_anParams.At(3) = 2;
                   c.m_anParams.At(4) = 3;
                   c.m_anParams.At(5) = 1;
                   c.m_anParams.At(7) = 5;
                 })},
                 type);
    EXPECT_EQ(taken.World().Items()[0].Present(), present) << type;
    EXPECT_EQ(taken.World().Game().m_nScore, score) << "taken once, standing on it: " << type;
  }
}

TEST(PlayItems, EveryEffectActsOnTheTaker) {
  // A flow-change effect with the given operation and flow ID, carrying a flow that counts in
  // stage variable 3. Adding keeps flow A counting every frame (20). Changing or deleting A leaves
  // its count at 1, and deleting also keeps the carried flow from running.
  auto flows = [](int operation, int id) {
    return Effect(0, [=](flow::cFlowCommand& c) {
      c.m_anParams.At(0) = operation;
      c.m_anParams.At(1) = id;
      c.m_listFlows.push_back(Flow(0, {SetVariable(1, 3, 1, 1)}));
    });
  };
  using Check = std::function<bool(cTaken&)>;
  struct Case {
    const char* what;
    std::vector<flow::cFlowCommand> effects;
    Check check;
  } cases[] = {
      {"フローの変更: add", {flows(0, 0)},
       [](cTaken& t) { return t.World().StageVar(3) > 0 && t.World().StageVar(2) == 20; }},
      {"フローの変更: change A", {flows(1, 1)},
       [](cTaken& t) { return t.World().StageVar(3) > 0 && t.World().StageVar(2) == 1; }},
      {"フローの変更: delete A", {flows(2, 1)},
       [](cTaken& t) { return t.World().StageVar(3) == 0 && t.World().StageVar(2) == 1; }},
      {"ステージクリア", {Effect(flow::kCmdStageClear)}, [](cTaken& t) { return t.World().Result() == ePlayResult::Clear; }},
      {"ゲームウエイト", {Effect(flow::kCmdGameWait, [](flow::cFlowCommand& c) { c.m_anParams.At(0) = 1; })},
       [](cTaken& t) { return t.World().StageVar(9) == 14; }},
      {"メッセージ", {Effect(flow::kCmdMessage, [](flow::cFlowCommand& c) { c.m_strText = "#S9_3z."; c.m_anParams.At(6) = 1; })},
       [](cTaken& t) { return t.World().Screen().m_messages.size() == 1 && t.World().Screen().m_messages[0].m_strText == "001"; }},
      {"ワープ", {Effect(flow::kCmdWarp, [](flow::cFlowCommand& c) { c.m_pMove->m_nDirMode = 2; c.m_pMove->m_nTargetX = 3; })},
       [](cTaken& t) { return Dots(t.Taker().m_nX) == 96; }},
      {"ターゲットの設定", {Effect(flow::kCmdTarget, [](flow::cFlowCommand& c) { c.m_anParams.At(0) = 1; })},
       [](cTaken& t) { return t.Taker().m_nTarget == 0; }},
      {"ステータスの操作", {Effect(flow::kCmdStatusOp, [](flow::cFlowCommand& c) { c.m_anParams.At(4) = 1; c.m_anParams.At(5) = 2; c.m_anParams.At(7) = 3; })},
       [](cTaken& t) { return t.Taker().HP() == 7; }},
      {"ステータスの操作2", {Effect(flow::kCmdStatusOp2, [](flow::cFlowCommand& c) { c.m_anParams.At(1) = 1; c.m_anParams.At(2) = 1; })},
       [](cTaken& t) { return t.Taker().m_anSetting[kSettingTransparent] == 1; }},
      {"アイテムの取得",
       {Effect(flow::kCmdGetItem, [](flow::cFlowCommand& c) { c.m_anParams.At(0) = 1; c.m_anParams.At(1) = 1; })},
       [](cTaken& t) { return t.World().Game().m_nScore == 7; }},
      {"グラフィックの変更", {Effect(flow::kCmdGraphic, [](flow::cFlowCommand& c) { c.m_anParams.At(1) = 9; })},
       [](cTaken& t) { return t.Taker().m_nGraphicNo == 9; }},
      {"基本アニメセットの変更", {Effect(flow::kCmdAnimeSet, [](flow::cFlowCommand& c) { c.m_anParams.At(0) = 0; })},
       [](cTaken& t) { return t.Taker().m_nAnimeSet == 0; }},
      {"アニメの実行", {Effect(flow::kCmdAnime)}, [](cTaken& t) { return t.Taker().m_nAnime == 1; }},
      {"キャラエフェクトの実行", {Effect(flow::kCmdCharaEffect)}, [](cTaken& t) { return t.Taker().m_nCharaEffect == 1; }},
      {"画面エフェクトの実行", {Effect(flow::kCmdScrEffect)}, [](cTaken& t) { return t.World().Screen().m_nScreenEffect == 1; }},
      {"ピクチャーの表示", {Effect(flow::kCmdPicture, [](flow::cFlowCommand& c) { c.m_anParams.At(8) = 1; })},
       [](cTaken& t) { return t.World().Screen().m_pictures.size() == 1; }},
      {"画面の色を変更", {Effect(flow::kCmdScreenColor, [](flow::cFlowCommand& c) { c.m_anParams.At(0) = 255; c.m_anParams.At(3) = 50; })},
       [](cTaken& t) { return t.World().Screen().m_nColourR == 255 && t.World().Screen().m_nColourPercent == 50; }},
      {"背景の変更", {Effect(flow::kCmdBackground, [](flow::cFlowCommand& c) { c.m_anParams.At(1) = 2; })},
       [](cTaken& t) { return !t.World().Screen().m_abBackground[0]; }},
      {"BGMの再生", {Effect(flow::kCmdBgm)}, [](cTaken& t) { return t.World().Screen().m_nMusic == 1; }},
      {"コードの実行", {Effect(flow::kCmdCode, [](flow::cFlowCommand& c) { c.m_strText = "C1 = S9 * 0 + 3"; })},
       [](cTaken& t) { return t.World().CommonVar(1) == 3; }},
  };
  // Each case plays its own stage with a second item in the palette whose code sets the score to
  // 7. The item-taking case checks for that 7. In the other cases: the game wait of one tenth
  // holds 6 frames still (20 becomes 14), the warp to cell 3 lands at 96 dots, and the status
  // change takes HP from 10 to 7.
  for (Case& c : cases) {
    cTaken taken(c.effects, 0, [](stage::cStage& stage) {
      model::cEdItem bonus = Item();
      bonus.m_listCommands.push_back(Effect(flow::kCmdCode, [](flow::cFlowCommand& code) { code.m_strText = "sys.score = 7"; }));
      stage.m_palette.m_listItems.push_back(bonus);
    });
    EXPECT_TRUE(c.check(taken)) << c.what;
  }
}

TEST(PlayItems, AnItemRunWaitsAndSoundsAndEventsReachTheScreen) {
  // Effects run in order with their times: the second waits for the first's tenth.
  flow::cFlowCommand wait = Effect(flow::kCmdScreenColor, [](flow::cFlowCommand& c) { c.m_anParams.At(5) = 1; });
  // Without this flag the code effect would not wait and would read stage variable 9 in the frame
  // of the taking.
  wait.m_bParallel = 0;
  cTaken taken({wait, Effect(flow::kCmdCode, [](flow::cFlowCommand& c) { c.m_strText = "C5 = S9"; }),
                Effect(flow::kCmdSound)});
  EXPECT_EQ(taken.World().CommonVar(5), 7) << "six frames after the taking in frame 1";
  // The sound effect is counted once, under its flow command type.
  EXPECT_EQ(taken.World().Counts().m_anFlow[flow::kCmdSound], 1);
}

}  // namespace
}  // namespace mn::play::test
