// The factory's common palette and project options: a small set a new project can play
// at once — ground and platform blocks, a spring, a hero walking, jumping and shooting
// on the keys, a walker that turns at walls, a hopper, a flyer, a shooter that aims at
// the hero, a goal that clears the world when the hero reaches it, coins and a heart.
// Graphic numbers follow the sheets (sheet_layout.h); animation sets and sounds are the
// database step's rows.
#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/flow.h"
#include "model/options/project_option.h"
#include "model/palette/palette_files.h"
#include "model/palette/palette_inheritance.h"
#include "model/palette/project_context.h"
#include "record/record_file.h"
#include "steps/sample_media.h"
#include "steps/sheet_layout.h"
#include "steps/steps.h"
#include "text/cp932.h"

namespace mn::factory {
namespace {

using text::Cp932;

// Rows of the database step's animation-set table (not reserved: row 0 is the hero).
constexpr int kSetHero = 0, kSetWalker = 1, kSetHopper = 2, kSetFlyer = 3;
// Rows of its animation table.
constexpr int kAnimeJump = 2, kAnimeAttack = 4, kAnimeThrow = 8;
// Key indexes of a key condition.
constexpr int kKeyLeft = 1, kKeyRight = 2, kKeyZ = 11, kKeyX = 12;
// Movement directions ("左", "右", "前", "上", "下") and triggers.
constexpr int kDirForward = 0, kDirLeft = 2, kDirRight = 3, kDirUp = 6, kDirDown = 7;
constexpr int kTriggerAlways = 0, kTriggerWallSide = 10;
// "最後にブロックが当たった方の逆を向く".
constexpr int kFaceAwayFromBlock = 5;

int SoundRow(int sound) { return sound + 1; }

model::cEdBlock Block(const char* name, int graphic, int type) {
  model::cEdBlock block;
  block.m_strName = Cp932(name);
  block.m_nGraphicNo = static_cast<std::int16_t>(graphic);
  block.m_nBlockType = static_cast<std::int8_t>(type);
  return block;
}

flow::cFlowCommand Move(int dir, int time, int speed) {
  flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, flow::kCmdLine);
  command.m_nTime = static_cast<std::int16_t>(time);
  command.m_pMove->m_nDir = static_cast<std::int8_t>(dir);
  command.m_pMove->m_nSpeed = static_cast<std::int16_t>(speed);
  return command;
}

// A shot of the given graphic at a speed, hitting with power 1, the sound of shots.
flow::cFlowCommand Shot(int graphic, int speed, bool aim) {
  flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, flow::kCmdShot);
  flow::cEdShot& shot = *command.m_pShot;
  shot.m_nGraphic = static_cast<std::int16_t>(graphic);
  shot.m_nShotSpeed = static_cast<std::int16_t>(speed);
  shot.m_nPower = 1;
  shot.m_bAimTarget = aim ? 1 : 0;
  shot.m_bRange = 1;
  shot.m_nRange = 16;
  command.m_nSound = static_cast<std::int16_t>(SoundRow(kSoundShot));
  return command;
}

flow::cFlowCommand Jump(int type, int height) {
  flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, flow::kCmdJump);
  command.m_anParams.At(0) = type;
  command.m_anParams.At(2) = height;
  command.m_nAnime = kAnimeJump;
  return command;
}

// A flow run while a key is held (the open-ended press time), or at a trigger.
flow::cFlow Flow(int trigger, std::initializer_list<flow::cFlowCommand> commands, int key = -1,
                 bool held = true) {
  flow::cFlow flow;
  flow.m_nTrigger = static_cast<std::int8_t>(trigger);
  if (key >= 0) {
    flow::cKeyCondition condition;
    condition.m_bPressEndless = held ? 1 : 0;
    condition.m_anKeys[static_cast<std::size_t>(key)] = flow::cKeyCondition::kKeyPressed;
    flow.m_listKeyConditions.push_back(condition);
  }
  for (const flow::cFlowCommand& command : commands) flow.m_listCommands.push_back(command);
  return flow;
}

model::cEdChara Chara(const char* name, int graphic, int animeSet) {
  model::cEdChara chara;
  chara.m_strName = Cp932(name);
  chara.m_nGraphicNo = static_cast<std::int16_t>(graphic);
  chara.m_nAnimeSet = static_cast<std::int16_t>(animeSet);
  return chara;
}

model::cEdChara Hero() {
  model::cEdChara hero = Chara("主人公", kGraphicHero, kSetHero);
  hero.m_nControl = 0;
  hero.m_nSide = 0;
  hero.m_nHP = 3;
  hero.m_bFacingRight = 1;
  hero.m_bFixedDirection = 0;
  flow::cFlowCommand jump = Jump(1, 7);
  jump.m_nSound = static_cast<std::int16_t>(SoundRow(kSoundJump));
  // X fires a flame forward; the shot is parallel, so the flow waits its tenth.
  flow::cFlowCommand fire = Shot(kShotFire, 60, false);
  fire.m_nAnime = kAnimeAttack;
  fire.m_nTime = 2;
  hero.m_listFlows = {Flow(kTriggerAlways, {Move(kDirLeft, 1, 30)}, kKeyLeft),
                      Flow(kTriggerAlways, {Move(kDirRight, 1, 30)}, kKeyRight),
                      Flow(kTriggerAlways, {jump}, kKeyZ, false),
                      Flow(kTriggerAlways, {fire}, kKeyX, false)};
  return hero;
}

model::cEdChara Enemy(const char* name, int graphic, int animeSet) {
  model::cEdChara enemy = Chara(name, graphic, animeSet);
  enemy.m_nHP = 1;
  enemy.m_nBodyHitPower = 1;
  enemy.m_nScore = 100;
  return enemy;
}

model::cEdChara Walker() {
  model::cEdChara walker = Enemy("歩く敵", kGraphicWalker, kSetWalker);
  flow::cFlowCommand turn = flow::NewCommand(flow::kFlowSet, flow::kCmdFacing);
  turn.m_anParams.At(0) = kFaceAwayFromBlock;
  walker.m_listFlows = {Flow(kTriggerAlways, {Move(kDirForward, 1, 10)}),
                        Flow(kTriggerWallSide, {turn})};
  return walker;
}

model::cEdChara Hopper() {
  model::cEdChara hopper = Enemy("跳ねる敵", kGraphicHopper, kSetHopper);
  flow::cFlowCommand wait = flow::NewCommand(flow::kFlowSet, flow::kCmdWait);
  wait.m_nTime = 15;
  flow::cFlowCommand jump = Jump(0, 4);
  jump.m_bParallel = 0;
  hopper.m_listFlows = {Flow(kTriggerAlways, {jump, wait})};
  return hopper;
}

// Stands and throws a stone at the hero every second and a half.
model::cEdChara Shooter() {
  model::cEdChara shooter = Enemy("投げる敵", kGraphicShooter, kSetWalker);
  shooter.m_nHP = 2;
  shooter.m_nScore = 200;
  flow::cFlowCommand wait = flow::NewCommand(flow::kFlowSet, flow::kCmdWait);
  wait.m_nTime = 15;
  flow::cFlowCommand stone = Shot(kShotRock, 30, true);
  stone.m_nAnime = kAnimeThrow;
  stone.m_nTime = 0;
  shooter.m_listFlows = {Flow(kTriggerAlways, {wait, stone})};
  return shooter;
}

// The goal: a star hanging in the air, of the hero's side; when the hero comes within a
// block of it, the world is cleared ("ステージクリア" by a flow with a distance condition).
model::cEdChara Goal() {
  model::cEdChara goal = Chara("ゴール", kItemStar, 0);
  goal.m_nGraphicKind = model::kGraphicItem;
  goal.m_nSide = 0;
  goal.m_nFlying = 2;
  goal.m_nMarkDisplay = 1;
  goal.m_nMarkNo = kMarkGoal;
  flow::cCondition near;
  near.m_nKind = flow::kCondDistance;
  near.m_nDirection = 6;  // "円"
  near.m_nValue = 2;
  flow::cFlowCommand clear = flow::NewCommand(flow::kFlowSet, flow::kCmdStageClear);
  clear.m_anParams.At(0) = 2;  // "ワールドクリア"
  clear.m_nSound = static_cast<std::int16_t>(SoundRow(kSoundClear));
  flow::cFlow reached = Flow(kTriggerAlways, {clear});
  reached.m_listConditions.push_back(near);
  goal.m_listFlows = {reached};
  return goal;
}

model::cEdChara Flyer() {
  model::cEdChara flyer = Enemy("飛ぶ敵", kGraphicFlyer, kSetFlyer);
  flyer.m_nFlying = 1;
  flyer.m_listFlows = {Flow(kTriggerAlways, {Move(kDirUp, 10, 10), Move(kDirDown, 10, 10)})};
  return flyer;
}

// An item whose effect raises a status: subject 0 the taker, 2 the system.
model::cEdItem Item(const char* name, int graphic, int subject, int status, int amount, int sound) {
  model::cEdItem item;
  item.m_strName = Cp932(name);
  item.m_nGraphicNo = static_cast<std::int16_t>(graphic);
  item.m_nSound = static_cast<std::int16_t>(SoundRow(sound));
  constexpr int kStatusOp = flow::ItemTypeOf(flow::kCmdStatusOp);
  flow::cFlowCommand effect = flow::NewCommand(flow::kItemSet, kStatusOp);
  effect.m_anParams.At(0) = 0;        // a status
  effect.m_anParams.At(3) = subject;
  effect.m_anParams.At(4) = status;
  effect.m_anParams.At(5) = 1;        // "＋"
  effect.m_anParams.At(6) = 0;        // a constant
  effect.m_anParams.At(7) = amount;
  item.m_listCommands.push_back(effect);
  return item;
}

constexpr int kSubjectSelf = 0, kSubjectSystem = 2;
constexpr int kStatusHP = 1, kSystemScore = 3;

model::cCommonPalette SamplePalette() {
  model::cCommonPalette palette;
  palette.m_listBlocks.push_back(Block("草地", kBlockGround, 1));
  palette.m_listBlocks.push_back(Block("土", kBlockDirt, 1));
  palette.m_listBlocks.push_back(Block("レンガ", kBlockBrick, 1));
  palette.m_listBlocks.push_back(Block("石", kBlockStone, 1));
  model::cEdBlock question = Block("？ブロック", kBlockQuestion, 1);
  question.m_nItemPalette = model::kPaletteCommon;
  question.m_nItemIndex = 1;  // a coin
  palette.m_listBlocks.push_back(question);
  palette.m_listBlocks.push_back(Block("空ブロック", kBlockUsed, 1));
  palette.m_listBlocks.push_back(Block("足場", kBlockPlatform, 1));
  palette.m_listBlocks.push_back(Block("はしご", kBlockLadder, 0));
  palette.m_listBlocks.push_back(Block("トゲ", kBlockSpikes, 2));
  model::cEdBlock spring = Block("ジャンプ台", kBlockCrate, 1);
  spring.m_nAction = 1;
  spring.m_nActionValue = 12;
  palette.m_listBlocks.push_back(spring);
  palette.m_listBlocks.push_back(Block("雲", kBlockCloud, 0));

  palette.m_listCharas.push_back(Hero());
  palette.m_listCharas.push_back(Walker());
  palette.m_listCharas.push_back(Hopper());
  palette.m_listCharas.push_back(Flyer());
  palette.m_listCharas.push_back(Shooter());
  palette.m_listCharas.push_back(Goal());

  palette.m_listItems.push_back(Item("コイン", kItemCoin, kSubjectSystem, kSystemScore, 100, kSoundCoin));
  palette.m_listItems.push_back(Item("ハート", kItemHeart, kSubjectSelf, kStatusHP, 1, kSoundCoin));
  return palette;
}

}  // namespace

bool WritePalette(std::string& error) {
  // The database the previous step wrote, for the normalisation the editor applies.
  model::cProjectContext project;
  record::cLoadWarnings warnings;
  model::LoadProjectContextReadOnly(project, warnings);
  const model::cProjectOption options;
  model::cCommonPalette palette = SamplePalette();
  if (!model::SaveCommonPalette(palette, options, project.Context(nullptr), &error,
                                model::kDefaultCommonPalettePath))
    return false;
  return record::SaveRecord(options, model::kDefaultProjectOptionPath, &error);
}

}  // namespace mn::factory
