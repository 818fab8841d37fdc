// Controls of the state and presentation commands and of "フローの変更".
#include "flow/command_fields.h"

#include "flow/command_tables.h"
#include "flow/condition_tables.h"
#include "flow/editor_texts.h"
#include "flow/field_builders.h"

namespace mn::flow::fields {
namespace {

// The message text: 29 lines of 39 characters, a double-byte character counting as one.
cFieldDesc MessageText() {
  // Binds by member name to the command's text rather than to a numbered parameter. The line and
  // character grid below is the only limit set on it.
  cFieldDesc d = Cmd("m_strText", "", K::Text, 0, 0);
  d.m_nLines = 29;
  d.m_nLineChars = 39;
  d.m_bCountChars = true;
  return d;
}

// The one-line code text of "コードの実行".
cFieldDesc CodeText() {
  // Uses the same m_strText member as the message text. Here the cap is 100 bytes, since
  // m_bCountChars is not set.
  cFieldDesc d = Cmd("m_strText", "コード", K::Code, 0, 0);
  d.m_nMaxBytes = 100;
  return d;
}

}  // namespace

// When(field, "Pn", mask) shows a field only while parameter n's value has its bit in the mask.
// For example, P0 = 1 ("番号で指定") matches Bit(1) and shows the stage number, and checking P2 shows X
// and Y.
cFields StageClear() {
  static const cFieldDesc f[] = {
      Opt(Pm(0, "ステージの移行", K::Options), kStageMoves),
      Beside(When(Pm(1, "番号", K::Number, 1, 99), "P0", Bit(1))),
      Pm(2, "ワールドマップ上のワープ", K::Check),
      Beside(When(Pm(3, "X", K::Number, 0, 999), "P2", Bit(1))),
      Beside(When(Pm(4, "Y", K::Number, 0, 999), "P2", Bit(1))),
      Parallel(),
  };
  // The array is static, so the returned span stays valid after the call.
  return f;
}

cFields GameWait() {
  // The list line takes its time straight from P0, in tenths of a second.
  static const cFieldDesc f[] = {Pm(0, "実行時間(1/10s)", K::Number, 0, 999), Parallel()};
  return f;
}

// Entries appear in layout order, not parameter order: P9 comes before P0. Column() starts the
// second column, and P7/P8 appear only for display time 2 ("時間で指定"). ShowTime in the list text
// reads the same P6/P7.
cFields Message() {
  static const cFieldDesc f[] = {
      Group("メッセージ"),
      MessageText(),
      Pm(9, "#C1～255. でコモン変数、 #S1～255. でステージ変数を表示", K::Check),
      Note(kMessageEmbedHelp),
      Column(),
      Group("表示位置"),
      Opt(Pm(0, "表示位置", K::Options), kMessagePositions),
      When(Pm(1, "座標X(bl)", K::Number, 0, 20), "P0", Bit(7) | Bit(8)),
      Beside(When(Pm(2, "座標Y(bl)", K::Number, 0, 15), "P0", Bit(7) | Bit(8))),
      Pm(3, "表示位置のズレX(dot)", K::Number, -999, 999),
      Pm(4, "表示位置のズレY(dot)", K::Number, -999, 999),
      Pm(5, "ウインドウが画面からはみ出ないように自動調整", K::Check),
      Group("表示時間"),
      Opt(Pm(6, "表示時間", K::Options), kDisplayTimes),
      When(Pm(7, "時間(1/10s)", K::Number, 1, 9999), "P6", Bit(2)),
      When(Pm(8, "一時停止", K::Check), "P6", Bit(2)),
      Parallel(),
  };
  return f;
}

// Choosing display time 0 sets and locks "一時停止" (P8) to 1, and display time 1 sets and locks it to
// 0. Only "時間で指定" leaves it free.
cForces MessageForces() {
  static const cForceRule f[] = {
      {"P6", Bit(0), "P8", 1, true},
      {"P6", Bit(1), "P8", 0, true},
  };
  return f;
}

// The left side switches on P0: value 0 shows subject P3 and its status row P4, and value 1 shows
// variable scope P1. The right side switches on P6: 0 is a constant (P7), 1 is a random range
// (P8～P9), 2 is a status (P12/P13) and 3 is a variable (P10). P11 shows for both 2 and 3, the same
// cases the list line formats.
cFields StatusOp() {
  static const cFieldDesc f[] = {
      Group("左辺"),
      Opt(Pm(0, "種類", K::Options), kLeftKinds),
      When(Opt(Pm(3, "対象", K::Options), kSubjectsChara), "P0", Bit(0)),
      When(Scoped(Pm(4, "ステータス", K::StatusRow), "P3"), "P0", Bit(0)),
      When(Opt(Pm(1, "変数の種類", K::Options), kVarScopes), "P0", Bit(1)),
      CharaVarsWhen(Scoped(Pm(2, "変数", K::Variable), "P1"), "P0", 0, "P4"),
      Special(Pm(17, "対象キャラ（左辺）が無敵なら無効", K::Check), eSpecialRule::StatusInvincible),
      Group("演算"),
      Opt(Pm(5, "演算", K::Options), kStatusOperations),
      Column(),
      Group("右辺"),
      Opt(Pm(6, "種類", K::Options), kRightKinds),
      Special(When(Pm(7, "定数", K::Number, -999999, 999999), "P6", Bit(0)), eSpecialRule::StatusOperand),
      Special(When(Pm(8, "乱数", K::Number, -999999, 999999), "P6", Bit(1)), eSpecialRule::StatusOperand),
      Beside(Special(When(Pm(9, "～", K::Number, -999999, 999999), "P6", Bit(1)), eSpecialRule::StatusOperand)),
      When(Opt(Pm(12, "対象", K::Options), kSubjectsChara), "P6", Bit(2)),
      When(Scoped(Pm(13, "ステータス", K::StatusRow), "P12"), "P6", Bit(2)),
      When(Opt(Pm(10, "変数の種類", K::Options), kVarScopes), "P6", Bit(3)),
      When(CharaVarsWhen(Scoped(Pm(11, "変数", K::Variable), "P10"), "P6", 2, "P13"), "P6", Bit(2) | Bit(3)),
      Special(Pm(14, "％で指定", K::Check), eSpecialRule::StatusPercent),
      Group("HP・SP"),
      Special(Opt(Pm(15, "％の計算", K::Options), kPercentModes), eSpecialRule::StatusPercentMode),
      Special(Pm(16, "キャラの頭上にバーを表示", K::Check), eSpecialRule::StatusPercentMode),
      Group(""),
      Parallel(),
  };
  return f;
}

// Each control is scoped by the one before it: the settings offered depend on subject P0, and the
// values depend on setting P1.
cFields StatusOp2() {
  static const cFieldDesc f[] = {
      Opt(Pm(0, "対象", K::Options), kSubjectsChara),
      Scoped(Pm(1, "設定", K::SettingRow), "P0"),
      Scoped(Pm(2, "値", K::SettingValue), "P1"),
      Parallel(),
  };
  return f;
}

// The item entry list follows the palette chosen in P0. The list line reads P0 = 1 as the stage
// palette.
cFields GetItem() {
  static const cFieldDesc f[] = {
      Opt(Pm(0, "パレット", K::Options), kSummonPalettes),
      Entries(Pm(1, "アイテム", K::PaletteEntry), "P0", 2, 0),
      Parallel(),
  };
  return f;
}

// The graphic number range 1..119 and the offset are both scoped by the kind in P0.
cFields Graphic() {
  static const cFieldDesc f[] = {
      Opt(Pm(0, "グラフィックの種類", K::Options), kGraphicKinds),
      Scoped(Pm(1, "番号", K::Graphic, 1, 119), "P0"),
      // Kind 1: -19..19, kind 4: -239..239, other kinds disabled.
      Special(Scoped(Pm(2, "ズレ", K::Number, -239, 239), "P0"), eSpecialRule::GraphicOffset),
      Parallel(),
  };
  return f;
}

cFields AnimeSet() {
  // This passes nullptr where Effect and Picture pass a text for row 0. Their list lines show that
  // text when P0 is 0.
  static const cFieldDesc f[] = {Row(Pm(0, "基本アニメセット", K::Number), T::AnimeSet, nullptr), Parallel()};
  return f;
}

cFields Anime() {
  static const cFieldDesc f[] = {Row(Pm(0, "アニメ", K::Number), T::Anime, nullptr), Parallel()};
  return f;
}

cFields Effect() {
  // Every value except 0 matches, so picking row 0 ("エフェクトの消去") hides all other controls. Nested
  // When needs both conditions: with P0 = 3, the coordinates show only while P1 is 3 or 4.
  constexpr std::uint32_t kRow = ~Bit(0);
  static const cFieldDesc f[] = {
      Row(Pm(0, "エフェクト", K::Number), T::Effect, "エフェクトの消去"),
      When(Opt(Pm(1, "表示位置", K::Options), kEffectPositions), "P0", kRow),
      When(When(Pm(2, "座標X(bl)", K::Number, 0, 511), "P0", kRow), "P1", Bit(3) | Bit(4)),
      Beside(When(When(Pm(3, "座標Y(bl)", K::Number, 0, 511), "P0", kRow), "P1", Bit(3) | Bit(4))),
      When(Pm(4, "表示位置のズレX(dot)", K::Number, -999, 999), "P0", kRow),
      When(Pm(5, "表示位置のズレY(dot)", K::Number, -999, 999), "P0", kRow),
      When(Pm(6, "表示倍率(%)", K::Number, 1, 1000), "P0", kRow),
      When(Pm(7, "一時停止", K::Check), "P0", kRow),
      When(Parallel(), "P0", kRow),
  };
  return f;
}

cFields CharaEffect() {
  // CharaEffect and ScrEffect share a layout. The list line doubles the effect time when P1 is 2
  // ("往復実行").
  static const cFieldDesc f[] = {
      Row(Pm(0, "キャラエフェクト", K::Number), T::CharaEffect, nullptr),
      Opt(Pm(1, "実行タイプ", K::Options), kExecutionTypes),
      Pm(2, "ループ実行", K::Check),
      Parallel(),
  };
  return f;
}

cFields ScrEffect() {
  static const cFieldDesc f[] = {
      Row(Pm(0, "画面エフェクト", K::Number), T::ScrEffect, nullptr),
      Opt(Pm(1, "実行タイプ", K::Options), kExecutionTypes),
      Pm(2, "ループ実行", K::Check),
      Parallel(),
  };
  return f;
}

cFields Picture() {
  // This has the same layout as Effect, plus "キャラより手前に表示" and a display time (P8) whose P9/P10
  // show only for value 2.
  constexpr std::uint32_t kRow = ~Bit(0);
  static const cFieldDesc f[] = {
      Row(Pm(0, "ピクチャー", K::Number), T::Picture, "ピクチャーの消去"),
      When(Opt(Pm(1, "表示位置", K::Options), kEffectPositions), "P0", kRow),
      When(When(Pm(2, "座標X(bl)", K::Number, 0, 511), "P0", kRow), "P1", Bit(3) | Bit(4)),
      Beside(When(When(Pm(3, "座標Y(bl)", K::Number, 0, 511), "P0", kRow), "P1", Bit(3) | Bit(4))),
      When(Pm(4, "表示位置のズレX(dot)", K::Number, -999, 999), "P0", kRow),
      When(Pm(5, "表示位置のズレY(dot)", K::Number, -999, 999), "P0", kRow),
      When(Pm(6, "キャラより手前に表示", K::Check), "P0", kRow),
      When(Pm(7, "表示倍率(%)", K::Number, 1, 1000), "P0", kRow),
      When(Opt(Pm(8, "表示時間", K::Options), kDisplayTimes), "P0", kRow),
      When(When(Pm(9, "時間(1/10s)", K::Number, 1, 9999), "P0", kRow), "P8", Bit(2)),
      When(When(Pm(10, "一時停止", K::Check), "P0", kRow), "P8", Bit(2)),
      When(Parallel(), "P0", kRow),
  };
  return f;
}

cForces PictureForces() {
  // This mirrors MessageForces, moved onto P8 and P10.
  static const cForceRule f[] = {
      {"P8", Bit(0), "P10", 1, true},
      {"P8", Bit(1), "P10", 0, true},
  };
  return f;
}

cFields ScreenColor() {
  // The flash count P7 shows only while P6 is checked. The list line then shows P5 × P7 as the
  // time.
  static const cFieldDesc f[] = {
      Pm(0, "R", K::Slider, 0, 255),
      Pm(1, "G", K::Slider, 0, 255),
      Pm(2, "B", K::Slider, 0, 255),
      Pm(3, "%", K::Number, 0, 100),
      Pm(4, "元の色に戻す", K::Check),
      Pm(5, "変更に要する時間(1/10s)", K::Number, 0, 999),
      Pm(6, "瞬間表示", K::Check),
      Beside(When(Pm(7, "瞬間表示回数", K::Number, 1, 99), "P6", Bit(1))),
      Parallel(),
  };
  return f;
}

cForces ScreenColorForces() {
  // Checking "元の色に戻す" clears "瞬間表示" without locking it.
  static const cForceRule f[] = {{"P4", Bit(1), "P6", 0, false}};
  return f;
}

cFields Background() {
  // The background number is limited to 1..8, and P1 picks show, hide or toggle.
  static const cFieldDesc f[] = {Pm(0, "背景番号", K::Number, 1, 8), Opt(Pm(1, "操作", K::Options), kBackgroundOps),
                                 Parallel()};
  return f;
}

cFields Sound() {
  // The second control binds to the m_bMuteOffscreen member, not to a parameter.
  static const cFieldDesc f[] = {Row(Pm(0, "効果音", K::Number), T::Sound, nullptr),
                                 Cmd("m_bMuteOffscreen", "キャラが画面外なら再生しない", K::Check), Parallel()};
  return f;
}

cFields Bgm() {
  // Beside() puts the play button on the same line as the BGM row.
  static const cFieldDesc f[] = {Row(Pm(0, "BGM", K::Number), T::Bgm, "BGMの停止"),
                                 Beside(Cmd(kPlayBgmButton, "再生", K::Button)), Pm(1, "ループ再生", K::Check),
                                 Parallel()};
  return f;
}

cFields Code() {
  // The three help notes come after Parallel(), so they are the last entries.
  static const cFieldDesc f[] = {
      CodeText(),
      Parallel(),
      Note(kCodeHelpObjectsText),
      Note(kCodeHelpLanguageText),
      Note(kCodeHelpExamplesText),
  };
  return f;
}

cFields FlowChange() {
  // This is the only array here without Parallel(). With kFlowChangeOps, the delete ID shows for
  // 変更/削除 (1, 2), and the flow button for 追加/変更 (0, 1).
  static const cFieldDesc f[] = {
      Opt(Pm(0, "操作", K::Options), kFlowChangeOps),
      When(Opt(Pm(1, "削除ID", K::Options), kDeleteIds), "P0", Bit(1) | Bit(2)),
      When(Cmd("m_listFlows", "フローの設定", K::Button, 0, 0), "P0", Bit(0) | Bit(1)),
  };
  return f;
}

}  // namespace mn::flow::fields
