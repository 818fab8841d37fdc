// One-line list texts of flows, key conditions, conditions and commands.
#include "flow/list_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "text/cp932.h"

namespace mn::flow {
namespace {

// The context holds CP932 names, so the UTF-8 literals are converted first. Utf8 converts the
// produced lines back so they can be compared with readable literals.
std::vector<std::string> Names(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* s : utf8) out.push_back(text::Cp932(s));
  return out;
}

cListTextContext Context() {
  cListTextContext c;
  // Names are looked up by index. Common variable 5 and 6, stage variable 1, and row 1 of most
  // tables have names, while row 0 is left blank.
  c.m_commonVarNames = Names({"", "", "", "", "", "gold", "お金"});
  c.m_stageVarNames = Names({"", "鍵"});
  c.m_animeSetNames = Names({"標準"});
  c.m_animeNames = Names({"なし", "歩き"});
  // Anime 1 takes 5000 + 6000 frames, which the command line shows capped as 9999. Effect 1 takes
  // 3 + 4 = 7, shown as P-7.
  c.m_animeFrameTimes = {{}, {5000, 6000}};
  c.m_swordTypeNames = Names({"剣"});
  c.m_effectNames = Names({"", "爆発"});
  c.m_effectFrameTimes = {{}, {3, 4}};
  c.m_charaEffectNames = Names({"", "点滅"});
  c.m_charaEffectTimes = {0, 10};
  c.m_scrEffectNames = Names({"", "揺れ"});
  c.m_scrEffectTimes = {0, 7};
  c.m_pictureNames = Names({"", "絵"});
  c.m_soundNames = Names({"", "ドン"});
  c.m_bgmNames = Names({"", "曲"});
  c.m_commonBlockNames = Names({"", "土"});
  c.m_stageCharaNames = Names({"", "", "敵"});
  c.m_commonItemNames = Names({"", "薬"});
  return c;
}

std::string Utf8(const std::string& cp932) { return text::Cp932ToUtf8(cp932); }

TEST(ListText, FlowAndKeyConditionLines) {
  cFlow flow;
  flow.m_nGroup = 3;
  flow.m_nID = 26;
  flow.m_listCommands.resize(2);
  // With two commands the line starts "×2". Group 3 is shown as "c", ID 26 as "Z", and ID 27 in
  // brackets.
  EXPECT_EQ(Utf8(FlowLine(flow)), "×2 c Z");
  flow.m_nID = 27;
  EXPECT_EQ(Utf8(FlowLine(flow)), "×2 c [27]");

  cKeyCondition key;
  // Pressed keys 11 and 12 are listed as Z and X. The released key 1 does not appear. An endless
  // press shows "∞" as the maximum.
  key.m_bPressEndless = 1;
  key.m_anKeys[11] = key.m_anKeys[12] = cKeyCondition::kKeyPressed;
  key.m_anKeys[1] = cKeyCondition::kKeyReleased;
  EXPECT_EQ(Utf8(KeyConditionLine(key)), "1～∞ ： Z + X ");
  key.m_nKeyJudgeType = 1;
  // Judge type 0 joins keys with "+", type 1 with "･", and an unknown type appears as its number
  // in brackets.
  EXPECT_EQ(Utf8(KeyConditionLine(key)), "1～∞ ： Z ･ X ");
  key.m_bPressEndless = 0;
  key.m_nPressMin = 5;
  key.m_nPressMax = 20;
  key.m_nKeyJudgeType = 9;  // outside the marks: shown and cut whole
  EXPECT_EQ(Utf8(KeyConditionLine(key)), "5～20 ： Z [9] X ");
  cKeyCondition none;
  none.m_anKeys[0] = cKeyCondition::kKeyReleased;
  // A condition whose only key is released lists no keys after the colon. The default range reads
  // 1～1.
  EXPECT_EQ(Utf8(KeyConditionLine(none)), "1～1 ： ");
}

TEST(ListText, ConditionLines) {
  // Builds a default condition and lets each case set only the fields it needs.
  auto cond = [](std::function<void(cCondition&)> set) {
    cCondition c;
    set(c);
    return c;
  };
  struct Case {
    cCondition c;
    const char* want;
  } cases[] = {
      {cond([](cCondition& c) { c.m_nKind = 1, c.m_nVar = 5, c.m_nValue = 100, c.m_nCompare = 2; }),
       "コモン変数条件 ： 「005 gold」 が 100 以上"},
      {cond([](cCondition& c) { c.m_nKind = 2, c.m_nVar = 300, c.m_nValue = -1; }),
       "ステージ変数条件 ： 「300 [300]」 が -1 である"},
      {cond([](cCondition& c) { c.m_nKind = 3, c.m_nVar = 3, c.m_nValue = 2, c.m_nCompare = 5; }),
       "キャラ変数条件 ： キャラ変数 「3 キャラ変数-3」が 2 より下"},
      {cond([](cCondition& c) { c.m_nKind = 4, c.m_nSubject = 1, c.m_nStatus = 1, c.m_nValue = 50, c.m_bPercent = 1; }),
       "ステータス条件 ： ターゲット の HP が 50% である"},
      {cond([](cCondition& c) {
         c.m_nKind = 4, c.m_nStatus = 0, c.m_nVar = 2, c.m_nRightKind = 2, c.m_nRightSubject = 2, c.m_nRightStatus = 3;
       }),
       "ステータス条件 ： 自分 の 「2 キャラ変数-2」 が スコア である"},
      {cond([](cCondition& c) {
         // With subject 2 the subject and "の" are left out. A right kind of 1 shows the random
         // range RandMin～RandMax.
         c.m_nKind = 4, c.m_nSubject = 2, c.m_nStatus = 4, c.m_nRightKind = 1, c.m_nRandMin = -3, c.m_nRandMax = 9;
       }),
       "ステータス条件 ： 残り人数 が -3～9 である"},
      {cond([](cCondition& c) {
         c.m_nKind = 4, c.m_nLeftKind = 1, c.m_nLeftScope = 1, c.m_nVar = 1, c.m_nRightKind = 3, c.m_nRightVar = 6,
         c.m_nCompare = 1;
       }),
       "ステータス条件 ： 「001 鍵」が 「006 お金」 でない"},
      {cond([](cCondition& c) {
         // Status 20 is unknown and shows as "[20]".
         c.m_nKind = 4, c.m_nStatus = 20, c.m_nRightKind = 2, c.m_nRightSubject = 1, c.m_nRightStatus = 0,
         c.m_nRightVar = 9;
       }),
       "ステータス条件 ： 自分 の [20] が ターゲット の 「[8]」 である"},
      {cond([](cCondition& c) { c.m_nKind = 5, c.m_nSubject = 0, c.m_nStatus = 5, c.m_nVar = 3; }),
       "ステータス条件2 ： 自分 の 巨大化 が ×9 である"},
      {cond([](cCondition& c) { c.m_nKind = 5, c.m_nSubject = 1, c.m_nStatus = 3, c.m_nVar = 2, c.m_nCompare = 1; }),
       "ステータス条件2 ： ターゲット の 飛行 が ON (ブロックに当たる) でない"},
      {cond([](cCondition& c) { c.m_nKind = 5, c.m_nSubject = 2, c.m_nStatus = 1, c.m_nVar = 1; }),
       "ステータス条件2 ： 縦スクロール が オートスクロール である"},
      {cond([](cCondition& c) { c.m_nKind = 5, c.m_nSubject = 0, c.m_nStatus = 7, c.m_nVar = 1; }),
       "ステータス条件2 ： 自分 の [7] が [1] である"},
      {cond([](cCondition& c) { c.m_nKind = 6, c.m_nStatus = 0, c.m_nCompare = 0; }),
       "ステータス条件3 ： 自分 が 左向き なら"},
      {cond([](cCondition& c) { c.m_nKind = 7, c.m_nDirection = 6, c.m_nValue = 6; }), "距離条件 ： 円 6 以内"},
      {cond([](cCondition& c) { c.m_nKind = 7, c.m_nDirection = 7, c.m_nValue = 6, c.m_nCompare = 2; }),
       "距離条件 ： [7] 6 [2]"},
      {cond([](cCondition& c) { c.m_nKind = 9; }), "[9]"},
      {cond([](cCondition& c) { c.m_nKind = 0; }), ""},
  };
  const cListTextContext context = Context();
  for (const Case& c : cases) EXPECT_EQ(Utf8(ConditionLine(c.c, context)), c.want);

  cListTextContext hero = Context();
  hero.m_bSubjectIsHero = true;
  // cases[12] is the kind-6 case. With m_bSubjectIsHero set, subject 0 is named differently.
  EXPECT_EQ(Utf8(ConditionLine(cases[12].c, hero)), "ステータス条件3 ： 主人公 が 左向き なら");
}

TEST(ListText, CommandLines) {
  // Starts from NewCommand's defaults so each case changes only the fields its line depends on.
  auto make = [](int set, int type, std::function<void(cFlowCommand&)> set_up) {
    cFlowCommand c = NewCommand(set, type);
    set_up(c);
    return c;
  };
  struct Case {
    cFlowCommand c;
    const char* want;
  } cases[] = {
      {make(kFlowSet, kCmdWait, [](cFlowCommand& c) { c.m_nTime = 10, c.m_bParallel = 1; }), "P-10 ◆ ウエイト ◆"},
      {make(kFlowSet, kCmdLine, [](cFlowCommand& c) { c.m_nTime = 5, c.m_pMove->m_nAngle = 30, c.m_pMove->m_nSpeed = 20; }),
       "5 ◆ 直線移動 ◆ 前30 時5 速20"},
      {make(kFlowSet, kCmdLine, [](cFlowCommand& c) { c.m_pMove->m_nSetType = 2, c.m_pMove->m_nDistance = 1; }),
       "2.7? ◆ 直線移動 ◆ 前 速10 距1"},
      {make(kFlowSet, kCmdLine,
            [](cFlowCommand& c) {
              c.m_bParallel = 1, c.m_pMove->m_nDirMode = 1, c.m_pMove->m_bTargetY = 0, c.m_pMove->m_nTargetX = -3;
              c.m_pMove->m_nSetType = 1, c.m_pMove->m_nDistance = 40, c.m_pMove->m_nUnit = 1;
            }),
       "P-1 ◆ 直線移動 ◆ 目標(-3,-) 時1 距40dot"},
      {make(kFlowSet, kCmdCircle, [](cFlowCommand&) {}), "30.0? ◆ 円移動 ◆ 速20 角0～360"},
      {make(kFlowSet, kCmdAvoidOffscreen, [](cFlowCommand& c) { c.m_pMove->m_nDirMode = 1, c.m_pMove->m_nTargetY = 2; }),
       "1 ◆ 画面外回避移動 ◆ 目標(0,2) 時1 速10"},
      {make(kFlowSet, kCmdFacing, [](cFlowCommand& c) { c.m_anParams[0] = 6; }), "1 ◆ 向き変更 ◆ [6]"},
      {make(kFlowSet, kCmdJump, [](cFlowCommand& c) { c.m_anParams[0] = 2; }), "P-? ◆ ジャンプ ◆ 高さ4～7"},
      {make(kFlowSet, kCmdShot, [](cFlowCommand& c) { c.m_pShot->m_nCount = 3, c.m_pShot->m_nAngleOfs = -15; }),
       "1 ◆ ショット ◆ 直進A 数3(0) 前-15 速20 威1 直進"},
      {make(kFlowSet, kCmdSword, [](cFlowCommand& c) { c.m_pShot->m_nShotKind = 2; }), "0 ◆ ソード ◆ [2] 威10"},
      {make(kFlowSet, kCmdSummonBlock, [](cFlowCommand&) {}), "1 ◆ ブロック召喚 ◆ 「001 土」"},
      {make(kFlowSet, kCmdSummonBlock, [](cFlowCommand& c) { c.m_pShot->m_nBlockMode = 1; }), "1 ◆ ブロック召喚 ◆ ブロックを消す"},
      {make(kFlowSet, kCmdSummonChara, [](cFlowCommand& c) { c.m_pShot->m_nPalette = 1, c.m_pShot->m_nEntryNo = 2; }),
       "1 ◆ キャラ召喚 ◆ 「002 敵」"},
      {make(kFlowSet, kCmdFlowOp, [](cFlowCommand& c) { c.m_anParams = {5, 2, 3}; }), "P-0 ◆ フローの操作 ◆ 永久停止 IDで指定(C)"},
      {make(kFlowSet, kCmdGameWait, [](cFlowCommand&) {}), "20 ◆ ゲームウエイト ◆"},
      {make(kFlowSet, kCmdMessage, [](cFlowCommand& c) { c.m_bParallel = 1, c.m_strText = text::Cp932("やあ"); }),
       "? ◆ メッセージ ◆ やあ"},
      {make(kFlowSet, kCmdMessage, [](cFlowCommand& c) { c.m_anParams[6] = 1; }), "P-∞ ◆ メッセージ ◆ "},
      {make(kFlowSet, kCmdMessage, [](cFlowCommand& c) { c.m_anParams[6] = 2; }), "30 ◆ メッセージ ◆ "},
      {make(kFlowSet, kCmdWarp, [](cFlowCommand&) {}), "0 ◆ ワープ ◆ 方向と距離で指定 前 距2"},
      {make(kFlowSet, kCmdWarp, [](cFlowCommand& c) { c.m_pMove->m_nDirMode = 2, c.m_pMove->m_nTargetType = 2; }),
       "0 ◆ ワープ ◆ 目標座標で指定 画面座標 (0,0)"},
      {make(kFlowSet, kCmdTarget, [](cFlowCommand& c) { c.m_anParams[0] = 3; }), "P-0 ◆ ターゲットの設定 ◆ キャラ(キャラIDで指定)"},
      {make(kFlowSet, kCmdStatusOp,
            [](cFlowCommand& c) {
              c.m_anParams[3] = 1, c.m_anParams[4] = 1, c.m_anParams[5] = 1, c.m_anParams[7] = 10, c.m_anParams[14] = 1;
            }),
       "P-0 ◆ ステータスの操作 ◆ ターゲット の HP を ＋ 10%"},
      {make(kFlowSet, kCmdStatusOp,
            [](cFlowCommand& c) { c.m_anParams[0] = 1, c.m_anParams[2] = 5, c.m_anParams[6] = 3, c.m_anParams[10] = 1; }),
       "P-0 ◆ ステータスの操作 ◆ 「005 gold」を ＝ 「001 鍵」"},
      {make(kFlowSet, kCmdStatusOp,
            [](cFlowCommand& c) {
              c.m_anParams[2] = 4, c.m_anParams[6] = 2, c.m_anParams[12] = 2, c.m_anParams[13] = 0, c.m_anParams[5] = 9;
            }),
       "P-0 ◆ ステータスの操作 ◆ 自分 の 「4 キャラ変数-4」を [9] 時間"},
      {make(kFlowSet, kCmdStatusOp2, [](cFlowCommand& c) { c.m_anParams = {1, 5, 10}; }),
       "P-0 ◆ ステータスの操作2 ◆ ターゲット の 巨大化 を ×100 にする"},
      {make(kFlowSet, kCmdStatusOp2, [](cFlowCommand& c) { c.m_anParams = {2, 0, 1}; }),
       "P-0 ◆ ステータスの操作2 ◆ 横スクロール を オートスクロール にする"},
      {make(kFlowSet, kCmdGetItem, [](cFlowCommand&) {}), "P-0 ◆ アイテムの取得 ◆ 「001 薬」"},
      {make(kFlowSet, kCmdAnime, [](cFlowCommand& c) { c.m_bParallel = 0; }), "9999 ◆ アニメの実行 ◆ 歩き"},
      {make(kFlowSet, kCmdEffect, [](cFlowCommand&) {}), "P-7 ◆ エフェクトの実行 ◆ 爆発"},
      {make(kFlowSet, kCmdEffect, [](cFlowCommand& c) { c.m_bParallel = 0, c.m_anParams[0] = 0; }),
       "P-0 ◆ ◆ エフェクトの実行 ◆ エフェクトの消去"},
      {make(kFlowSet, kCmdCharaEffect, [](cFlowCommand& c) { c.m_anParams[1] = 2, c.m_anParams[2] = 1; }),
       "P-20 ◆ キャラエフェクトの実行 ◆ 点滅 往復実行 ループ実行"},
      {make(kFlowSet, kCmdScrEffect, [](cFlowCommand& c) { c.m_anParams[0] = 0; }), "P-0 ◆ 画面エフェクトの実行 ◆ なし"},
      {make(kFlowSet, kCmdPicture, [](cFlowCommand& c) { c.m_anParams[8] = 2; }), "P-10 ◆ ピクチャーの表示 ◆ 絵"},
      {make(kFlowSet, kCmdScreenColor,
            [](cFlowCommand& c) { c.m_anParams = {1, 2, 3, 50, 0, 4, 1, 3}; }),
       "P-12 ◆ 画面の色を変更 ◆ R1 G2 B3 50% 瞬間表示 × 3"},
      {make(kFlowSet, kCmdBackground, [](cFlowCommand& c) { c.m_anParams[1] = 2; }), "P-0 ◆ 背景の変更 ◆ 1番 を 反転(表示⇔非表示)"},
      {make(kFlowSet, kCmdSound, [](cFlowCommand& c) { c.m_anParams[0] = 5; }), "P-0 ◆ 効果音の再生 ◆ [5]"},
      {make(kFlowSet, kCmdCode, [](cFlowCommand& c) { c.m_strText = "hp = 1"; }), "P-0 ◆ コードの実行 ◆ hp = 1"},
      {make(kItemSet, kItemFlowChange, [](cFlowCommand&) {}), "P-0 ◆ フローの変更 ◆"},
      {make(kItemSet, ItemTypeOf(kCmdBgm), [](cFlowCommand&) {}), "P-0 ◆ BGMの再生 ◆ 曲"},
      {make(kFlowSet, kFlowCommandCount + 4, [](cFlowCommand& c) { c.m_nTime = 3; }), "3 ◆ [40] ◆"},
  };
  const cListTextContext context = Context();
  for (const Case& c : cases) EXPECT_EQ(Utf8(CommandLine(c.c, context)), c.want);
}

}  // namespace
}  // namespace mn::flow
