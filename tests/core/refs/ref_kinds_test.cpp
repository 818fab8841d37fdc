// Every kind of reference the data can hold is found by the index: one row per kind,
// each building the smallest record that holds it, and the index must report exactly
// that reference with its target.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "refs/project_refs.h"
#include "text/cp932.h"

namespace mn::refs {
namespace {

using cPart = std::shared_ptr<const cIndexPart>;

// Every stage part is indexed under the same name.
cPart Stage(const std::function<void(stage::cStage&)>& fill) {
  stage::cStage stage;
  stage.SetDefaults();
  fill(stage);
  return IndexStage(stage, "data\\stg4\\T.stg4_513");
}

template <class E>
cPart Placed(const std::function<void(E&)>& fill) {
  return Stage([&](stage::cStage& s) {
    E entry;
    // Entries start with graphic number 1; the graphic cases set their own number in fill.
    entry.m_nGraphicNo = 1;
    fill(entry);
    // The layer is chosen at compile time from E::kKind, and a copy of the entry goes into cell 0.
    if constexpr (E::kKind == model::kKindBlock) s.m_layerBlocks.SetCopy(0, entry);
    else if constexpr (E::kKind == model::kKindChara) s.m_layerCharas.SetCopy(0, entry);
    else s.m_layerItems.SetCopy(0, entry);
  });
}
cPart Block(const std::function<void(model::cEdBlock&)>& f) { return Placed<model::cEdBlock>(f); }
cPart Chara(const std::function<void(model::cEdChara&)>& f) { return Placed<model::cEdChara>(f); }
cPart Item(const std::function<void(model::cEdItem&)>& f) { return Placed<model::cEdItem>(f); }

// A character whose one flow holds the command (a new command of type, then fill).
cPart Command(int type, const std::function<void(flow::cFlowCommand&)>& fill) {
  // Each command is made for kFlowSet, and the character gets one flow holding only that command.
  return Chara([&](model::cEdChara& c) {
    flow::cFlow flow;
    flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, type);
    fill(command);
    flow.m_listCommands.push_back(command);
    c.m_listFlows.push_back(flow);
  });
}
// Each pair is (parameter index, value), so {{0, 1}, {2, 14}} sets parameter 0 to 1 and parameter
// 2 to 14.
cPart Params(int type, std::initializer_list<std::pair<int, int>> params) {
  return Command(type, [&](flow::cFlowCommand& c) {
    for (auto [i, v] : params) c.m_anParams[static_cast<std::size_t>(i)] = v;
  });
}
cPart Shot(int type, const std::function<void(flow::cEdShot&)>& fill) {
  // Dereferences m_pShot without a check; the cases use it only for the shot, sword and summon
  // types.
  return Command(type, [&](flow::cFlowCommand& c) { fill(*c.m_pShot); });
}
cPart Text(int type, const char* text) {
  return Command(type, [&](flow::cFlowCommand& c) { c.m_strText = text; });
}
cPart Condition(const std::function<void(flow::cCondition&)>& fill) {
  return Chara([&](model::cEdChara& c) {
    flow::cFlow flow;
    flow::cCondition condition;
    fill(condition);
    flow.m_listConditions.push_back(condition);
    c.m_listFlows.push_back(flow);
  });
}
// Starts from a default database; the cases fill rows that the default lists already hold.
cPart Database(const std::function<void(model::cGameDatabase&)>& fill) {
  model::cGameDatabase db;
  fill(db);
  return IndexDatabase(db);
}
cPart System(const std::function<void(model::cSystemData&)>& fill) {
  model::cSystemData system;
  fill(system);
  return IndexSystem(system);
}
cPart WorldMap(const std::function<void(worldmap::cWorldMap&)>& fill) {
  worldmap::cWorldMap map;
  map.SetDefaults();
  // One event is added so cases can fill m_aEvents[0] and its first page.
  map.m_aEvents.push_back(worldmap::cWorldEvent());
  fill(map);
  return IndexWorldMap(map);
}

// m_nNumber is the expected target; when m_szFile is set the path is compared instead and the
// number is ignored.
struct cCase {
  eRefKind m_nKind;
  std::function<cPart()> m_build;
  std::int32_t m_nNumber;
  const char* m_szFile = nullptr;
};

const std::vector<cCase>& Cases() {
  using namespace flow;
  // Built once and shared by the tests. By the kind names, inherit and item palettes use 1 for
  // common and 2 for stage, while summon palettes use 0 for common and 1 for stage; status
  // operations use parameter 0 = 1 with the variable in parameter 2 on the left, parameter 6 = 3
  // with the variable in parameter 11 on the right, and parameters 1 and 10 set to 1 pick stage
  // variables.
  static const std::vector<cCase> cases = {
      {kRefBlockInheritCommon, [] { return Block([](auto& b) { b.m_nInheritPalette = 1, b.m_nInheritData = 4; }); }, 4},
      {kRefBlockInheritStage, [] { return Block([](auto& b) { b.m_nInheritPalette = 2, b.m_nInheritData = 5; }); }, 5},
      {kRefCharaInheritCommon, [] { return Chara([](auto& c) { c.m_nInheritPalette = 1, c.m_nInheritData = 6; }); }, 6},
      {kRefCharaInheritStage, [] { return Chara([](auto& c) { c.m_nInheritPalette = 2, c.m_nInheritData = 7; }); }, 7},
      {kRefItemInheritCommon, [] { return Item([](auto& i) { i.m_nInheritPalette = 1, i.m_nInheritData = 8; }); }, 8},
      {kRefItemInheritStage, [] { return Item([](auto& i) { i.m_nInheritPalette = 2, i.m_nInheritData = 9; }); }, 9},
      {kRefBlockExcGraphic, [] { return Block([](auto& b) { b.m_nGraphicKind = 4, b.m_nGraphicNo = 3; }); }, 3},
      {kRefCharaExcGraphic, [] { return Chara([](auto& c) { c.m_nGraphicKind = 4, c.m_nGraphicNo = 2; }); }, 2},
      {kRefItemExcGraphic, [] { return Item([](auto& i) { i.m_nGraphicKind = 4, i.m_nGraphicNo = 5; }); }, 5},
      {kRefBlockItemCommon, [] { return Block([](auto& b) { b.m_nItemPalette = 1, b.m_nItemIndex = 3; }); }, 3},
      {kRefBlockItemStage, [] { return Block([](auto& b) { b.m_nItemPalette = 2, b.m_nItemIndex = 4; }); }, 4},
      {kRefCharaAnimeSet, [] { return Chara([](auto& c) { c.m_nAnimeSet = 2; }); }, 2},
      {kRefCharaStartEffect, [] { return Chara([](auto& c) { c.m_nStartEffect = 3; }); }, 3},
      {kRefCharaDeathEffect, [] { return Chara([](auto& c) { c.m_nDeathEffect = 4; }); }, 4},
      {kRefCharaBodyHitEffect, [] { return Chara([](auto& c) { c.m_nBodyHitEffect = 5; }); }, 5},
      {kRefItemSound, [] { return Item([](auto& i) { i.m_nSound = 6; }); }, 6},

      {kRefCondCommonVar, [] { return Condition([](auto& c) { c.m_nKind = kCondCommonVar, c.m_nVar = 7; }); }, 7},
      {kRefCondStageVar, [] { return Condition([](auto& c) { c.m_nKind = kCondStageVar, c.m_nVar = 8; }); }, 8},
      {kRefCondLeftCommonVar,
       [] { return Condition([](auto& c) { c.m_nKind = kCondStatus, c.m_nLeftKind = 1, c.m_nVar = 9; }); }, 9},
      {kRefCondLeftStageVar, [] {
         // Same as the left common case plus m_nLeftScope 1, which gives the stage kind.
         return Condition([](auto& c) { c.m_nKind = kCondStatus, c.m_nLeftKind = 1, c.m_nLeftScope = 1, c.m_nVar = 10; });
       }, 10},
      {kRefCondRightCommonVar,
       [] { return Condition([](auto& c) { c.m_nKind = kCondStatus, c.m_nRightKind = 3, c.m_nRightVar = 11; }); }, 11},
      {kRefCondRightStageVar, [] {
         // Right kind 3 with m_nRightScope 1 gives the stage kind, with the variable number in
         // m_nRightVar.
         return Condition(
             [](auto& c) { c.m_nKind = kCondStatus, c.m_nRightKind = 3, c.m_nRightScope = 1, c.m_nRightVar = 12; });
       }, 12},

      {kRefCmdAnime, [] { return Command(kCmdWait, [](auto& c) { c.m_nAnime = 2; }); }, 2},
      {kRefCmdSound, [] { return Command(kCmdWait, [](auto& c) { c.m_nSound = 3; }); }, 3},
      {kRefShotEffect, [] { return Shot(kCmdShot, [](auto& s) { s.m_nEffect = 4; }); }, 4},
      {kRefShotItemCommon, [] { return Shot(kCmdShot, [](auto& s) { s.m_nItemPalette = 1, s.m_nItemNo = 5; }); }, 5},
      {kRefShotItemStage, [] { return Shot(kCmdShot, [](auto& s) { s.m_nItemPalette = 2, s.m_nItemNo = 6; }); }, 6},
      {kRefSwordType, [] { return Shot(kCmdSword, [](auto& s) { s.m_nShotKind = 2; }); }, 2},
      {kRefSwordEffect, [] { return Shot(kCmdSword, [](auto& s) { s.m_nEffect = 3; }); }, 3},
      {kRefSwordItemCommon, [] { return Shot(kCmdSword, [](auto& s) { s.m_nItemPalette = 1, s.m_nItemNo = 4; }); }, 4},
      {kRefSwordItemStage, [] { return Shot(kCmdSword, [](auto& s) { s.m_nItemPalette = 2, s.m_nItemNo = 5; }); }, 5},
      {kRefSummonBlockCommon, [] { return Shot(kCmdSummonBlock, [](auto& s) { s.m_nEntryNo = 6; }); }, 6},
      {kRefSummonBlockStage, [] { return Shot(kCmdSummonBlock, [](auto& s) { s.m_nPalette = 1, s.m_nEntryNo = 7; }); }, 7},
      {kRefSummonCharaCommon, [] { return Shot(kCmdSummonChara, [](auto& s) { s.m_nEntryNo = 8; }); }, 8},
      {kRefSummonCharaStage, [] { return Shot(kCmdSummonChara, [](auto& s) { s.m_nPalette = 1, s.m_nEntryNo = 9; }); }, 9},
      {kRefSummonItemCommon, [] { return Shot(kCmdSummonItem, [](auto& s) { s.m_nEntryNo = 10; }); }, 10},
      {kRefSummonItemStage, [] { return Shot(kCmdSummonItem, [](auto& s) { s.m_nPalette = 1, s.m_nEntryNo = 11; }); }, 11},
      {kRefMessageCommonVar, [] { return Text(kCmdMessage, "HP #C12. G"); }, 12},
      {kRefMessageStageVar, [] { return Text(kCmdMessage, "#S13_3z."); }, 13},
      {kRefStatusLeftCommonVar, [] { return Params(kCmdStatusOp, {{0, 1}, {2, 14}}); }, 14},
      {kRefStatusLeftStageVar, [] { return Params(kCmdStatusOp, {{0, 1}, {1, 1}, {2, 15}}); }, 15},
      {kRefStatusRightCommonVar, [] { return Params(kCmdStatusOp, {{6, 3}, {11, 16}}); }, 16},
      {kRefStatusRightStageVar, [] { return Params(kCmdStatusOp, {{6, 3}, {10, 1}, {11, 17}}); }, 17},
      {kRefGetItemCommon, [] { return Params(kCmdGetItem, {{0, 0}, {1, 4}}); }, 4},
      {kRefGetItemStage, [] { return Params(kCmdGetItem, {{0, 1}, {1, 5}}); }, 5},
      {kRefGraphicExc, [] { return Params(kCmdGraphic, {{0, 4}, {1, 2}}); }, 2},
      {kRefAnimeSetChange, [] { return Params(kCmdAnimeSet, {{0, 3}}); }, 3},
      {kRefAnimeRun, [] { return Params(kCmdAnime, {{0, 2}}); }, 2},
      {kRefEffectRun, [] { return Params(kCmdEffect, {{0, 3}}); }, 3},
      {kRefCharaEffectRun, [] { return Params(kCmdCharaEffect, {{0, 4}}); }, 4},
      {kRefScrEffectRun, [] { return Params(kCmdScrEffect, {{0, 5}}); }, 5},
      {kRefPictureShow, [] { return Params(kCmdPicture, {{0, 6}}); }, 6},
      {kRefSoundPlay, [] { return Params(kCmdSound, {{0, 7}}); }, 7},
      {kRefBgmPlay, [] { return Params(kCmdBgm, {{0, 8}}); }, 8},
      {kRefCodeCommonVar, [] { return Text(kCmdCode, "C5 = rand(1, 3)"); }, 5},
      {kRefCodeStageVar, [] { return Text(kCmdCode, "my.hp = sys.S6 * 2"); }, 6},

      {kRefAnimeSetSample, [] {
         // The pattern takes sample kind 4, the same kind value the exception-graphic cases use.
         return Database([](auto& db) {
           db.m_listAnimeSet[0].m_listPatterns[0].m_nSampleKind = 4;
           db.m_listAnimeSet[0].m_listPatterns[0].m_nSampleNo = 2;
         });
       }, 2},
      {kRefAnimeSample,
       [] { return Database([](auto& db) { db.m_listAnime[1].m_nSampleKind = 4, db.m_listAnime[1].m_nSampleNo = 3; }); },
       3},
      {kRefExcBmpFile, [] { return Database([](auto& db) { db.m_listCharaExcBmp[1].m_strPath = "bmp\\chara_sp\\a.bmp"; }); },
       0, "bmp\\chara_sp\\a.bmp"},
      {kRefSwordLeftFile, [] { return Database([](auto& db) { db.m_listSwordType[0].m_strBmpLeft = "bmp\\sword\\l.bmp"; }); },
       0, "bmp\\sword\\l.bmp"},
      {kRefSwordRightFile, [] { return Database([](auto& db) { db.m_listSwordType[0].m_strBmpRight = "bmp\\sword\\r.bmp"; }); },
       0, "bmp\\sword\\r.bmp"},
      {kRefEffectFile, [] { return Database([](auto& db) { db.m_listEffect[1].m_strPath = "bmp\\effect\\e.bmp"; }); }, 0,
       "bmp\\effect\\e.bmp"},
      {kRefPictureFile, [] { return Database([](auto& db) { db.m_listPicture[1].m_strPath = "bmp\\picture\\p.bmp"; }); },
       0, "bmp\\picture\\p.bmp"},
      {kRefSoundFile, [] { return Database([](auto& db) { db.m_listSound[1].m_strPath = "wave\\s.wav"; }); }, 0,
       "wave\\s.wav"},
      {kRefBgmFile, [] { return Database([](auto& db) { db.m_listBgm[1].m_strPath = "bgm\\b.ogg"; }); }, 0, "bgm\\b.ogg"},

      {kRefStageBgm, [] { return Stage([](auto& s) { s.m_nBgm = 1; }); }, 1},
      {kRefStageBackImage, [] {
         // Colour use is switched off here, and the expected reference is the image path.
         return Stage([](auto& s) {
           s.m_listBackgrounds[0].m_bUseColor = 0;
           s.m_listBackgrounds[0].m_strPath = "bmp\\back\\sky.bmp";
         });
       }, 0, "bmp\\back\\sky.bmp"},

      {kRefSystemSe, [] { return System([](auto& s) { s.m_astrSePaths[1] = "wave\\ok.wav"; }); }, 0, "wave\\ok.wav"},
      {kRefSystemBgm, [] { return System([](auto& s) { s.m_anBgm[0] = 1; }); }, 1},

      {kRefWorldBackImage, [] { return WorldMap([](auto& m) { m.m_strBackImage = "bmp\\w.bmp"; }); }, 0, "bmp\\w.bmp"},
      {kRefEventStage,
       [] { return WorldMap([](auto& m) { m.m_aEvents[0].m_aPages[0].m_strStageFile = ".\\data\\stg4\\a.stg4_513"; }); },
       0, ".\\data\\stg4\\a.stg4_513"},
      {kRefEventVariable, [] { return WorldMap([](auto& m) { m.m_aEvents[0].m_aPages[0].m_nVariable = 7; }); }, 7},

      {kRefGameProgram, [] {
         // With m_bAutoGameExe cleared the named program is what the options part refers to.
         model::cProjectOption options;
         options.m_bAutoGameExe = 0;
         options.m_strGameExe = "Game.exe";
         return IndexOptions(options);
       }, 0, "Game.exe"},
  };
  return cases;
}

TEST(ReferenceKinds, TheTableListsEveryKindInOrderWithItsTarget) {
  // The table is indexed by kind: entry i has kind i and a non-empty field name.
  ASSERT_EQ(RefKinds().size(), static_cast<std::size_t>(kRefKindCount));
  for (std::size_t i = 0; i < RefKinds().size(); ++i) {
    EXPECT_EQ(RefKinds()[i].m_nKind, i);
    EXPECT_STRNE(RefKinds()[i].m_szField, "");
  }
  EXPECT_EQ(RefKindInfo(kRefSwordType).m_nTarget, kTargetSwordType);
  EXPECT_EQ(RefKindInfo(kRefEventStage).m_nTarget, kTargetStageFile);
}

TEST(ReferenceKinds, EveryKindHasACaseHere) {
  std::set<int> covered;
  for (const cCase& c : Cases()) covered.insert(c.m_nKind);
  // Each kind from 0 to kRefKindCount - 1 needs a case; the failure names the missing kind's
  // record and field.
  for (int kind = 0; kind < kRefKindCount; ++kind)
    EXPECT_TRUE(covered.count(kind)) << "no case for kind " << kind << " ("
                                     << RefKindInfo(static_cast<eRefKind>(kind)).m_szRecord << " "
                                     << RefKindInfo(static_cast<eRefKind>(kind)).m_szField << ")";
}

// Only references of the case's kind are counted, since a part also holds others, such as the
// character's anime set on row 0.
TEST(ReferenceKinds, TheIndexFindsEachKindWithItsTarget) {
  for (const cCase& c : Cases()) {
    SCOPED_TRACE(std::string(RefKindInfo(c.m_nKind).m_szRecord) + " " + RefKindInfo(c.m_nKind).m_szField);
    const cPart part = c.m_build();
    int found = 0;
    for (const cRef& ref : part->Refs()) {
      if (ref.m_nKind != c.m_nKind) continue;
      ++found;
      // File kinds are checked through PathOf; all others through the numeric target.
      if (c.m_szFile) EXPECT_EQ(part->PathOf(ref), c.m_szFile);
      else EXPECT_EQ(ref.m_nTarget, c.m_nNumber);
    }
    EXPECT_EQ(found, 1);
  }
}

// Numbers that mean "none" name nothing.
TEST(ReferenceKinds, NoneIsNoReference) {
  // Stage palette 2 with the default inherit number, start effect 0, an effect command with
  // parameter 0 set to 0, and a summon with block mode 1 must all give no reference.
  const cPart part = Chara([](model::cEdChara& c) {
    c.m_nInheritPalette = 2;  // index 0: no parent
    c.m_nStartEffect = 0;
    flow::cFlow flow;
    flow::cFlowCommand clear = flow::NewCommand(flow::kFlowSet, flow::kCmdEffect);
    clear.m_anParams[0] = 0;  // "エフェクトの消去"
    clear.m_nAnime = 0;
    clear.m_nSound = 0;
    flow.m_listCommands.push_back(clear);
    flow::cFlowCommand erase = flow::NewCommand(flow::kFlowSet, flow::kCmdSummonBlock);
    erase.m_pShot->m_nBlockMode = 1;  // "ブロックを消す"
    erase.m_nAnime = 0;
    erase.m_nSound = 0;
    flow.m_listCommands.push_back(erase);
    c.m_listFlows.push_back(flow);
  });
  // Only the anime set stays, since row 0 is a real anime set.
  ASSERT_EQ(part->Refs().size(), 1u);
  EXPECT_EQ(part->Refs()[0].m_nKind, kRefCharaAnimeSet);  // row 0 is an ordinary set
}

}  // namespace
}  // namespace mn::refs
