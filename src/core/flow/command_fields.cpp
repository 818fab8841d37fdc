// Controls of the movement and action commands.
#include "flow/command_fields.h"

#include "flow/command_tables.h"
#include "flow/condition_tables.h"
#include "flow/editor_texts.h"
#include "flow/field_builders.h"
#include "flow/flow_tables.h"

namespace mn::flow::fields {
namespace {

// "巨大化" of shots and swords: the giant options of the character settings, stored
// as position + 1.
cFieldDesc Giant() {
  // The stored value is the option position plus 1, so the range runs from 1 to the option count;
  // with three giant options it is 1 to 3.
  cFieldDesc d = Opt(Sh("m_nShotGiant", "巨大化", K::Options), kCharaSettings[kGiantSettingRow].m_options);
  d.m_nMin = 1;
  d.m_nMax = static_cast<std::int32_t>(d.m_options.size());
  return d;
}

// Turns a field into a decimal from 0.0 to 9.9 in steps of 0.1. In this file only the turn-speed
// correction of the inertia group uses it.
cFieldDesc Decimal(cFieldDesc d) {
  d.m_eKind = K::Decimal;
  d.m_dMin = 0.0;
  d.m_dMax = 9.9;
  d.m_dStep = 0.1;
  return d;
}

// Speed, distance and inertia of the movement commands (S3 set types: 0 time and speed,
// 1 time and distance, 2 speed and distance). The time is given only by the set types
// that name it; with speed and distance it follows from them.
constexpr std::uint32_t kTimeSet = Bit(0) | Bit(1);
// Each mask holds one bit per set type: the speed is asked for set types 0 and 2, the distance for
// 1 and 2. So set type 1 shows time and distance and leaves the speed out.
constexpr std::uint32_t kSpeedSet = Bit(0) | Bit(2);
constexpr std::uint32_t kDistanceSet = Bit(1) | Bit(2);
// The time and its clone factor are active only for set types 0 and 1. The parallel, animation and
// no-move-animation controls depend on no set type.
#define MN_MOVE_TIME                                                                            \
  Group("実行"), When(Time(), "m_nSetType", kTimeSet), Beside(When(TimeClone(), "m_nSetType", kTimeSet)), \
      Parallel(), AnimeRow(), Mv("m_bNoMoveAnime", "移動アニメにしない", K::Check)
// Speed and distance each depend on the set type as kSpeedSet and kDistanceSet give, and the
// distance unit goes with the distance. The maximum speed and turn correction are active only
// while the inertia check holds 1.
#define MN_SPEED_GROUP                                                                         \
  Group("時間・速度・距離"), Opt(Mv("m_nSetType", "設定タイプ", K::Options), kSetTypes3),          \
      When(Mv("m_nSpeed", "速度", K::Number, -200, 200), "m_nSetType", kSpeedSet),               \
      Beside(When(Mv("m_nSpeedClone", "＋分身値×", K::Number, -200, 200), "m_nSetType", kSpeedSet)), \
      When(Mv("m_nDistance", "距離", K::Number, 1, 64), "m_nSetType", kDistanceSet),            \
      Beside(When(Mv("m_nDistanceClone", "＋分身値×", K::Number, -40, 40), "m_nSetType", kDistanceSet)), \
      When(Opt(Mv("m_nUnit", "距離の単位", K::Options), kDistanceUnits), "m_nSetType", kDistanceSet), \
      KeyedLabel(kRatioLineKey), Note(kRatioNote),                                              \
      Group("慣性"), Mv("m_bInertia", "慣性", K::Check),                                        \
      When(Mv("m_nMaxSpeed", "最大速度", K::Number, 0, 200), "m_bInertia", Bit(1)),              \
      When(Decimal(Mv("m_dTurnFactor", "方向転換時の速度修正", K::Decimal)), "m_bInertia", Bit(1))

// The target offset of the charge and homing moves.
#define MN_TARGET_OFFSET                                                       \
  Group("目標のズレ"), Mv("m_nTargetX", "目標のズレX(bl)", K::Number, -640, 640), \
      Beside(Mv("m_nTargetXDot", "＋(dot)", K::Number, -640, 640)),              \
      Mv("m_bMirrorX", "右向き配置なら反転", K::Check),                          \
      Mv("m_nTargetY", "目標のズレY(bl)", K::Number, -640, 640),                 \
      Beside(Mv("m_nTargetYDot", "＋(dot)", K::Number, -640, 640)),              \
      Mv("m_bMirrorY", "右向き配置なら反転", K::Check)

// Axis and facing limits shared by the line, circle, charge and homing editors.
#define MN_NO_AXES                                                                    \
  Group("移動の制限"), Mv("m_bNoHorizontal", "横方向の移動を無効化", K::Check),        \
      Mv("m_bNoVertical", "縦方向の移動を無効化", K::Check),                           \
      Mv("m_bKeepFacing", "キャラの向きを変えない", K::Check)

// Formation and its three parameters, count, direction and the summon offsets.
#define MN_FORMATION                                                                    \
  Opt(Sh("m_nFormation", "フォーメーション", K::Options), kFormationNames),                \
      Scoped(Sh(kFormParamKeys[0], "", K::FormationParam), "m_nFormation", 0),              \
      Scoped(Sh(kFormParamKeys[1], "", K::FormationParam), "m_nFormation", 1),              \
      Scoped(Sh(kFormParamKeys[2], "", K::FormationParam), "m_nFormation", 2)
// Places summons with the same formation controls as shots, then a count from 1 to 127, a
// direction, and dot offsets that mirror when the user faces right.
#define MN_SUMMON_PLACE                                                     \
  Group("召喚位置"), MN_FORMATION, Sh("m_nCount", "数", K::Number, 1, 127),  \
      Opt(Sh("m_nShotDir", "方向", K::Options), kDirections),                \
      Sh("m_nPosX", "召喚位置のズレX(dot)", K::Number, -640, 640),           \
      Sh("m_bMirrorX", "使用者が右向きなら反転", K::Check),                   \
      Sh("m_nPosY", "召喚位置のズレY(dot)", K::Number, -640, 640),           \
      Sh("m_bMirrorY", "使用者が右向きなら反転", K::Check)
// Closing group of the shot and summon editors. Here Time stands without a condition, so the time
// is always active, unlike in MN_MOVE_TIME.
#define MN_COMMON_TAIL \
  Group("実行"), Time(), Beside(TimeClone()), Parallel(), AnimeRow(), SoundRow(), Mute()

}  // namespace

// Used by both the plain wait row and the movement-disabling row: only a time, its clone factor
// and the parallel option.
cFields Wait() {
  static const cFieldDesc f[] = {Time(), Beside(TimeClone()), Parallel()};
  return f;
}

// The direction mode picks between a fixed direction (value 0) and target coordinates (value 1).
// Each target axis also needs its own check, so target X is active only for mode 1 with m_bTargetX
// at 1, through the nested When. The angle group depends on neither.
cFields Line() {
  static const cFieldDesc f[] = {
      Group("方向"),
      Opt(Mv("m_nDirMode", "指定方法", K::Options), kDirModes),
      When(Opt(Mv("m_nDir", "方向", K::Options), kDirections), "m_nDirMode", Bit(0)),
      Mv("m_bReverseOnTurn", "実行途中でキャラの向きが変わったら、速度を反転\r\n※向き固定時のみ有効", K::Check),
      Group("目標座標"),
      When(Opt(Mv("m_nTargetType", "座標タイプ", K::Options), kTargetTypes), "m_nDirMode", Bit(1)),
      When(Mv("m_bTargetX", "目標X(bl)", K::Check), "m_nDirMode", Bit(1)),
      Beside(When(When(Mv("m_nTargetX", "目標X(bl)", K::Number, -640, 640), "m_nDirMode", Bit(1)), "m_bTargetX", Bit(1))),
      Beside(When(When(Mv("m_nTargetXDot", "＋(dot)", K::Number, -640, 640), "m_nDirMode", Bit(1)), "m_bTargetX", Bit(1))),
      When(When(Mv("m_bMirrorX", "右向き配置なら反転", K::Check), "m_nDirMode", Bit(1)), "m_bTargetX", Bit(1)),
      When(Mv("m_bTargetY", "目標Y(bl)", K::Check), "m_nDirMode", Bit(1)),
      Beside(When(When(Mv("m_nTargetY", "目標Y(bl)", K::Number, -640, 640), "m_nDirMode", Bit(1)), "m_bTargetY", Bit(1))),
      Beside(When(When(Mv("m_nTargetYDot", "＋(dot)", K::Number, -640, 640), "m_nDirMode", Bit(1)), "m_bTargetY", Bit(1))),
      When(When(Mv("m_bMirrorY", "右向き配置なら反転", K::Check), "m_nDirMode", Bit(1)), "m_bTargetY", Bit(1)),
      When(Mv("m_bStopAtTarget", "目標座標に着いたら静止", K::Check), "m_nDirMode", Bit(1)),
      When(Mv("m_bAntiJitter", "ブレを防止（※実行速度は低下）", K::Check), "m_nDirMode", Bit(1)),
      Group("角度"),
      Mv("m_nAngle", "角度", K::Number, -7200, 7200),
      Beside(Mv("m_nAngleClone", "＋分身値×", K::Number, -7200, 7200)),
      Mv("m_bMirrorRotate", "右向き配置なら逆回転\n（左右対称になる）", K::Check),
      Column(),
      MN_SPEED_GROUP,
      MN_NO_AXES,
      MN_MOVE_TIME,
  };
  return f;
}

// The ground turn move has no direction of its own, only the speed group and the move's time
// group.
cFields GroundTurn() {
  static const cFieldDesc f[] = {MN_SPEED_GROUP, Column(), MN_MOVE_TIME};
  return f;
}

// The circle reuses move fields: m_nDistance holds the end angle and m_nExtraA the radius in hbl,
// which NewCircle starts at 360 and 6.
cFields Circle() {
  static const cFieldDesc f[] = {
      Group("回転"),
      Opt(Mv("m_nDir", "回転方向", K::Options), kRotations),
      Mv("m_bMirrorX", "右向き配置なら逆回転、開始・終了角度＋180度", K::Check),
      Mv("m_bMirrorY", "右向き配置なら逆回転", K::Check),
      Mv("m_nAngle", "開始角度", K::Number, -7200, 7200),
      Beside(Mv("m_nAngleClone", "＋分身値×", K::Number, -7200, 7200)),
      Mv("m_nDistance", "終了角度", K::Number, -7200, 7200),
      Beside(Mv("m_nDistanceClone", "＋分身値×", K::Number, -7200, 7200)),
      Mv("m_nExtraA", "半径(hbl)", K::Number, 0, 20),
      Beside(Mv("m_nExtraB", "＋分身値×", K::Number, -20, 20)),
      MN_NO_AXES,
      Column(),
      // Set type 0 gives the time, 1 the speed (the time then follows from the angles).
      Group("時間・速度"),
      Opt(Mv("m_nSetType", "設定タイプ", K::Options), kSetTypes2),
      When(Mv("m_nSpeed", "速度(増加角度)", K::Number, -180, 180), "m_nSetType", Bit(1)),
      Beside(When(Mv("m_nSpeedClone", "＋分身値×", K::Number, -180, 180), "m_nSetType", Bit(1))),
      Group("実行"),
      When(Time(), "m_nSetType", Bit(0)),
      Beside(When(TimeClone(), "m_nSetType", Bit(0))),
      Parallel(), AnimeRow(),
      Mv("m_bNoMoveAnime", "移動アニメにしない", K::Check),
  };
  return f;
}

// The charge move is the target offset and axis limits beside the speed and time groups, with no
// controls of its own.
cFields Charge() {
  static const cFieldDesc f[] = {MN_TARGET_OFFSET, MN_NO_AXES, Column(), MN_SPEED_GROUP, MN_MOVE_TIME};
  return f;
}

// m_nExtraA and m_nExtraB hold the guidance inaccuracy, from 0 to 10, and its clone factor. A new
// homing command starts the inaccuracy at 0.
cFields Homing() {
  static const cFieldDesc f[] = {
      Group("誘導"),
      Mv("m_nExtraA", "誘導精度の悪さ", K::Number, 0, 10),
      Beside(Mv("m_nExtraB", "＋分身値×", K::Number, 0, 10)),
      Mv("m_bAntiJitter", "ブレを防止（※実行速度は低下）", K::Check),
      MN_TARGET_OFFSET,
      MN_NO_AXES,
      Column(),
      MN_SPEED_GROUP,
      MN_MOVE_TIME,
  };
  return f;
}

// Unlike the other moves it offers only the keep-facing limit, not the horizontal and vertical
// ones, and puts the time group before the speed group.
cFields AvoidOffscreen() {
  static const cFieldDesc f[] = {
      Group("方向"),
      Opt(Mv("m_nDir", "方向", K::Options), kDirections),
      Mv("m_bKeepFacing", "キャラの向きを変えない", K::Check),
      MN_MOVE_TIME,
      Column(),
      MN_SPEED_GROUP,
  };
  return f;
}

// P0 chooses the facing change; the row holds just one parameter.
cFields Facing() {
  static const cFieldDesc f[] = {Opt(Pm(0, "向き", K::Options), kFacingChanges),
                                 Time(), Beside(TimeClone()), Parallel(), AnimeRow(), SoundRow()};
  return f;
}

// The speed thresholds P1 and P3 and the height P4 are active only for jump type 2. A new jump
// holds {0, 100, 7, 0, 4}: type 0, a height of 7 at a speed of 100 or more, and a height of 4 at a
// speed of 0 or less.
cFields Jump() {
  static const cFieldDesc f[] = {
      Opt(Pm(0, "ジャンプタイプ", K::Options), kJumpTypes),
      Group("高さ"),
      When(Pm(1, "慣性移動速度が", K::Number, 0, 200), "P0", Bit(2)),
      Beside(Pm(2, "以上なら、高さ", K::Number, 1, 20)),
      Beside(Note("(hbl)のジャンプ")),
      When(Pm(3, "慣性移動速度が", K::Number, 0, 200), "P0", Bit(2)),
      Beside(When(Pm(4, "以下なら、高さ", K::Number, 1, 20), "P0", Bit(2))),
      Beside(Note("(hbl)のジャンプ")),
      Group("実行"),
      Parallel(), AnimeRow(), SoundRow(), Mute(),
  };
  return f;
}

// The angle-based firing position is active only for formations 0 and 2. The aim check follows the
// FormationAim rule, and the force number is active only while the same-as-user check holds 0. The
// acceleration, range, lifetime and vanish numbers are active only while their checks hold 1.
cFields Shot() {
  static const cFieldDesc f[] = {
      Group("発射"),
      Sh("m_nCount", "発射数", K::Number, 1, 127),
      MN_FORMATION,
      Opt(Sh("m_nShotDir", "方向", K::Options), kDirections),
      Special(Sh("m_bAimTarget", "ターゲットを狙って角度を設定", K::Check), eSpecialRule::FormationAim),
      Sh("m_nAngleOfs", "角度のズレ", K::Number, -7200, 7200),
      Beside(Sh("m_nAngleOfsClone", "＋分身値×", K::Number, -7200, 7200)),
      Sh("m_bRotateMirror", "使用者が右向きなら逆回転\n(左右対称になる)", K::Check),
      Sh("m_nSpread", "分散角度", K::Number, 0, 180),
      When(Sh("m_bPosByAngle", "角度に応じて発射位置を変更", K::Check), "m_nFormation", Bit(0) | Bit(2)),
      Sh("m_nCloneCount", "分身数", K::Number, 0, 20),
      Group("発射位置"),
      Sh("m_nPosX", "発射位置のズレX(dot)", K::Number, -640, 640),
      Beside(Sh("m_nPosXClone", "＋分身値×", K::Number, -640, 640)),
      Sh("m_bMirrorX", "右向きなら反転", K::Check),
      Sh("m_nPosY", "発射位置のズレY(dot)", K::Number, -640, 640),
      Beside(Sh("m_nPosYClone", "＋分身値×", K::Number, -640, 640)),
      Sh("m_bMirrorY", "右向きなら反転", K::Check),
      Column(),
      Group("ショット"),
      Sh("m_nGraphic", "グラフィック", K::Number, 1, 120),
      Sh("m_nZ", "Z座標", K::Number, 0, 7),
      Sh("m_bTransparent", "透明", K::Check),
      Sh("m_bSameForce", "使用者と同じ", K::Check),
      Beside(When(Sh("m_nForce", "勢力", K::Number, 0, 7), "m_bSameForce", Bit(0))),
      Giant(),
      Group("移動"),
      Opt(Sh("m_nShotKind", "移動タイプ", K::Options), kMoveTypeNames),
      Scoped(Sh(kMoveParamKeys[0], "", K::MoveTypeParam), "m_nShotKind", 0),
      Scoped(Sh(kMoveParamKeys[1], "", K::MoveTypeParam), "m_nShotKind", 1),
      Scoped(Sh(kMoveParamKeys[2], "", K::MoveTypeParam), "m_nShotKind", 2),
      Sh("m_bSyncScroll", "オートスクロールとシンクロ（移動タイプが誘導移動系なら推奨）", K::Check),
      Sh("m_nShotSpeed", "速度", K::Number, -200, 200),
      Beside(Sh("m_nShotSpeedClone", "＋分身値×", K::Number, -200, 200)),
      Sh("m_bAccel", "加速度", K::Check),
      Beside(When(Sh("m_nAccel", "加速度", K::Number, -200, 200), "m_bAccel", Bit(1))),
      Beside(When(Sh("m_nAccelClone", "＋分身値×", K::Number, -200, 200), "m_bAccel", Bit(1))),
      Group("消滅"),
      Sh("m_bRange", "飛距離(hbl)", K::Check),
      Beside(When(Sh("m_nRange", "飛距離(hbl)", K::Number, 0, 64), "m_bRange", Bit(1))),
      Beside(When(Sh("m_nRangeClone", "＋分身値×", K::Number, -40, 40), "m_bRange", Bit(1))),
      When(Sh("m_bKeepAtEnd", "最後に消滅しない", K::Check), "m_bRange", Bit(1)),
      Sh("m_bLifetime", "存在時間(1/10s)", K::Check),
      Beside(When(Sh("m_nLifetime", "存在時間(1/10s)", K::Number, 1, 999), "m_bLifetime", Bit(1))),
      Beside(When(Sh("m_nLifetimeClone", "＋分身値×", K::Number, -99, 99), "m_bLifetime", Bit(1))),
      Sh("m_bVanishOnShot", "ショットに当たると消滅", K::Check),
      Beside(When(Sh("m_nVanishValue", "消滅値", K::Number, 1, 9), "m_bVanishOnShot", Bit(1))),
      Column(),
      Group("攻撃"),
      Sh("m_bPassBlocks", "ブロックを貫通", K::Check),
      Sh("m_bPassChars", "キャラを貫通", K::Check),
      Sh("m_nPower", "威力", K::Number, -999999, 999999),
      Sh("m_nImpact", "衝撃(hbl)", K::Number, -20, 20),
      Row(Sh("m_nEffect", "エフェクト", K::Number), T::Effect, "なし"),
      Opt(Sh("m_nItemPalette", "取得アイテム", K::Options), kItemPalettes),
      When(Entries(Sh("m_nItemNo", "アイテム", K::PaletteEntry), "m_nItemPalette", 2, 1), "m_nItemPalette", Bit(1) | Bit(2)),
      MN_COMMON_TAIL,
  };
  return f;
}

// Each rule names a key, a mask of its values, a target field and the value forced on it.
// Formations 3 and 5 force m_bAimTarget to 1 and formation 4 forces 0, matching ChangeFormation;
// this is why FormationAim disables the check for those three.
cForces ShotForces() {
  // "落雷" and "包囲" aim at the target, "爆発" never does.
  static const cForceRule f[] = {
      {"m_nFormation", Bit(3) | Bit(5), "m_bAimTarget", 1, true},
      {"m_nFormation", Bit(4), "m_bAimTarget", 0, true},
  };
  return f;
}

// The sword type sets m_nShotKind through a table row. The time is only shown, because
// PrepareForEditing overwrites it with SwordTime of that type whenever the editor opens.
cFields Sword() {
  static const cFieldDesc f[] = {
      Group("ソード"),
      Row(Sh("m_nShotKind", "ソードタイプ", K::Number), T::SwordType, nullptr),
      Giant(),
      Sh("m_bTransparent", "透明", K::Check),
      Sh("m_nZ", "Z座標", K::Number, 0, 7),
      Sh("m_bSameForce", "使用者と同じ", K::Check),
      Beside(When(Sh("m_nForce", "勢力", K::Number, 0, 7), "m_bSameForce", Bit(0))),
      Group("攻撃"),
      Sh("m_nPower", "威力", K::Number, -999999, 999999),
      Sh("m_nImpact", "衝撃(hbl)", K::Number, -20, 20),
      Row(Sh("m_nEffect", "エフェクト", K::Number), T::Effect, "なし"),
      Opt(Sh("m_nItemPalette", "取得アイテム", K::Options), kItemPalettes),
      When(Entries(Sh("m_nItemNo", "アイテム", K::PaletteEntry), "m_nItemPalette", 2, 1), "m_nItemPalette", Bit(1) | Bit(2)),
      Group("実行"),
      // Shown, not editable: the sword type gives it.
      ShowOnly(Time()),
      Parallel(), AnimeRow(), SoundRow(), Mute(),
  };
  return f;
}

// Block summons add a summon type and two fail-if-occupied checks to the shared placement and tail
// groups.
cFields SummonBlock() {
  static const cFieldDesc f[] = {
      Group("ブロック"),
      Opt(Sh("m_nBlockMode", "召喚タイプ", K::Options), kBlockModes),
      Opt(Sh("m_nPalette", "パレット", K::Options), kSummonPalettes),
      Entries(Sh("m_nEntryNo", "ブロック", K::PaletteEntry), "m_nPalette", 0, 0),
      Sh("m_bFailIfHero", "召喚先に、ブロックに当たる主人公がいれば失敗", K::Check),
      Sh("m_bFailIfEnemy", "召喚先に、ブロックに当たる敵がいれば失敗", K::Check),
      Column(),
      MN_SUMMON_PLACE, MN_COMMON_TAIL,
  };
  return f;
}

// The lifetime m_nRange, 1 to 9999 tenths of a second, is active only while m_bRange holds 1. The
// force number is active only for force mode 2.
cFields SummonChara() {
  static const cFieldDesc f[] = {
      Group("キャラ"),
      Opt(Sh("m_nPalette", "パレット", K::Options), kSummonPalettes),
      Entries(Sh("m_nEntryNo", "キャラ", K::PaletteEntry), "m_nPalette", 1, 0),
      Sh("m_bRange", "存在時間(1/10s)", K::Check),
      Beside(When(Sh("m_nRange", "存在時間(1/10s)", K::Number, 1, 9999), "m_bRange", Bit(1))),
      Opt(Sh("m_nForceMode", "勢力", K::Options), kForceModes),
      Beside(When(Sh("m_nForce", "番号", K::Number, 0, 8), "m_nForceMode", Bit(2))),
      Sh("m_bReverseFacing", "向き反転（使用者の逆の向きになる）", K::Check),
      Sh("m_bZeroScore", "獲得スコアを0にする", K::Check),
      Column(),
      MN_SUMMON_PLACE, MN_COMMON_TAIL,
  };
  return f;
}

// Like the chara summon, without the force, facing and score options.
cFields SummonItem() {
  static const cFieldDesc f[] = {
      Group("アイテム"),
      Opt(Sh("m_nPalette", "パレット", K::Options), kSummonPalettes),
      Entries(Sh("m_nEntryNo", "アイテム", K::PaletteEntry), "m_nPalette", 2, 0),
      Sh("m_bRange", "存在時間(1/10s)", K::Check),
      Beside(When(Sh("m_nRange", "存在時間(1/10s)", K::Number, 1, 9999), "m_bRange", Bit(1))),
      Column(),
      MN_SUMMON_PLACE, MN_COMMON_TAIL,
  };
  return f;
}

// The ID letter is active only when the operation's target P1 is 2.
cFields FlowOp() {
  static const cFieldDesc f[] = {
      Opt(Pm(0, "操作", K::Options), kFlowOperations),
      Opt(Pm(1, "操作対象", K::Options), kFlowOpTargets),
      Beside(When(Opt(Pm(2, "ID", K::Options), kIdLetters), "P1", Bit(2))),
      Parallel(),
  };
  return f;
}

// Set types 0 and 1 use direction and distance, and set type 2 uses the target coordinates. A new
// warp starts at distance 2.
cFields Warp() {
  static const cFieldDesc f[] = {
      Opt(Mv("m_nDirMode", "設定タイプ", K::Options), kWarpSetTypes),
      Group("方向と距離"),
      When(Opt(Mv("m_nDir", "方向", K::Options), kDirections), "m_nDirMode", Bit(0) | Bit(1)),
      When(Mv("m_nDistance", "距離(hbl)", K::Number, 0, 64), "m_nDirMode", Bit(0) | Bit(1)),
      Beside(When(Mv("m_nDistanceClone", "＋分身値×", K::Number, -40, 40), "m_nDirMode", Bit(0) | Bit(1))),
      Group("目標座標"),
      When(Opt(Mv("m_nTargetType", "目標タイプ", K::Options), kWarpTargetTypes), "m_nDirMode", Bit(2)),
      When(Mv("m_nTargetX", "目標X(bl)", K::Number, -640, 640), "m_nDirMode", Bit(2)),
      Beside(When(Mv("m_nTargetXDot", "＋(dot)", K::Number, -640, 640), "m_nDirMode", Bit(2))),
      When(Mv("m_bMirrorX", "右向きなら反転", K::Check), "m_nDirMode", Bit(2)),
      When(Mv("m_nTargetY", "目標Y(bl)", K::Number, -640, 640), "m_nDirMode", Bit(2)),
      Beside(When(Mv("m_nTargetYDot", "＋(dot)", K::Number, -640, 640), "m_nDirMode", Bit(2))),
      When(Mv("m_bMirrorY", "右向きなら反転", K::Check), "m_nDirMode", Bit(2)),
      Group(""),
      Parallel(),
  };
  return f;
}

cFields Target() {
  // The conditions apply to target kinds 2 and 3 only, and the range only to kind 2. Force number
  // P1 needs the all-forces check P2 at 0, and the ID P9 needs P8 at 1. A new target sets P4 and
  // P6.
  constexpr std::uint32_t kNearest = Bit(2) | Bit(3);
  static const cFieldDesc f[] = {
      Opt(Pm(0, "対象", K::Options), kTargetKinds),
      Group("対象の条件"),
      When(Pm(2, "全勢力", K::Check), "P0", kNearest),
      Beside(When(When(Pm(1, "対象勢力", K::Number, 0, 7), "P0", kNearest), "P2", Bit(0))),
      When(Opt(Pm(3, "対象範囲", K::Options), kTargetRanges), "P0", Bit(2)),
      When(Pm(4, "自分は対象外", K::Check), "P0", kNearest),
      When(Pm(5, "無敵（ショットが当たる）キャラは対象外", K::Check), "P0", kNearest),
      When(Pm(6, "無敵（ショットがすり抜ける）キャラは対象外", K::Check), "P0", kNearest),
      When(Pm(7, "ブロックキャラは対象外", K::Check), "P0", kNearest),
      When(Pm(8, "対象キャラID", K::Check), "P0", kNearest),
      Beside(When(When(Pm(9, "対象キャラID", K::Number, 0, 99), "P0", kNearest), "P8", Bit(1))),
      Group(""),
      Parallel(),
  };
  return f;
}

}  // namespace mn::flow::fields
