/*
 * Describes the six pages of the system settings form as tables of field descriptors. Each page
 * function appends descriptors to a cFormTable, with Group, Column and Label shaping the layout. A
 * descriptor's key names a cSystemData member, an element "name[i]", or a member of a list row
 * given through m_szRecord. An m_enable pair ties a field to another field's current value.
 * SystemPages builds every page once and hands out the same static array from then on.
 */
#include "model/system/system_forms.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/database/database_forms.h"
#include "model/system/font_names.h"
#include "model/system/system_data.h"
#include "model/system/system_texts.h"
#include "record/form_table.h"

namespace mn::model {
namespace {

using record::cFieldDesc;
using record::cFormTable;
using K = record::eFieldKind;

// The position is the stored m_nBmpDepth value: 0 for 256 colours with a palette, 1 for 24 bit.
const char* const kBmpDepths[] = {"256色(8bit) カラーパレットあり", "1677万色(24bit) カラーパレットなし"};
// The position is an ini entry's m_nKind: 0 for a number, 1 for a text.
const char* const kIniKinds[] = {"数値", "文字列"};
// Bit(n) stands for value n of the controlling field in an m_enable pair. The lives field pairs
// kOff with the "∞" flag, so it is editable only while that flag is 0.
constexpr std::uint32_t kOff = record::Bit(0);
constexpr std::uint32_t kOn = record::Bit(1);

// Builds an indexed key, e.g. ("m_abStock", 16) gives "m_abStock[16]".
std::string Indexed(const char* name, int index) { return std::string(name) + "[" + std::to_string(index) + "]"; }
// The descriptors hold the pointer t.Keep returns, not the temporary string built here, which ends
// with this call.
const char* Key(cFormTable& t, const char* name, int index) { return t.Keep(Indexed(name, index)); }

// With inlined set, the field goes on the same row as the field before it.
cFieldDesc Check(const char* key, const char* label, bool inlined = false) {
  return {.m_szKey = key, .m_szLabel = label, .m_eKind = K::Check, .m_bInline = inlined};
}
// A check box whose label is too long for one line: the box, then the label beside it,
// wrapped.
void LongCheck(cFormTable& t, const char* key, const char* label) {
  // The box gets an empty label, and the text goes into a separate inline label so that it can
  // wrap.
  t.Add(Check(key, ""));
  t.Label(label, true);
}

// Page "1": the title, the font, 1UP, and how the game behaves.
void PageOne(cFormTable& t) {
  // The title is capped at kTitleMaxBytes, which is 30 bytes.
  t.Add({.m_szKey = "m_strTitle", .m_szLabel = "ゲームタイトル", .m_eKind = K::Line, .m_nMaxBytes = kTitleMaxBytes});
  t.Group("フォント");
  // The value is the face's position in FontNames, from 0 to kFontNameCount - 1 (121); that
  // position is what m_nFont stores.
  t.Add({.m_szKey = kSystemFontKey, .m_szLabel = "フォント", .m_eKind = K::Options, .m_nMax = kFontNameCount - 1,
         .m_options = FontNames()});
  t.Label("※「ＭＳ Ｐゴシック」を推奨");
  t.Add(Check("m_bEvenSpacing", "文字の表示で文字間を均一にする　※実行速度は落ちます"));
  t.Group("1UP");
  t.Add(Check("m_b1UpOnClear", "ステージクリア時に1UP処理をする"));
  // The score per extra life ranges from 1 to 999999, and the label after it finishes the sentence
  // on the same row.
  t.Add({.m_szKey = "m_n1UpScore", .m_szLabel = "スコア", .m_eKind = K::Number, .m_nMin = 1, .m_nMax = 999999});
  t.Label("につき1UP", true);
  t.Group("その他");
  t.Add(Check("m_bHideInPause", "ポーズ中に配置物を表示しない"));
  t.Add(Check("m_bSymbolImages", "シンボル画像の表示に対応"));
  t.Add(Check("m_bTestFlowsAlways", "テストプレイでなくてもテストプレイ専用フローを有効にする"));
  t.Add(Check("m_bReplaySave", "F1・F2キーによるリプレイの保存を許可する"));
  t.Column();
  t.Group("動作");
  LongCheck(t, "m_bOldAutoScroll",
            "オートスクロール中におけるキャラの「突撃移動」や「誘導移動」コマンド、及び移動タイプが「～を狙う」や"
            "「～へ誘導」のショットは、バージョン2.12以前の動作を適用する（キャラやショットの速度がオートスクロール"
            "速度分落ちる）");
  LongCheck(t, "m_bOldGiantFlyer",
            "飛行キャラを巨大化させたときの初期位置の変化はバージョン2.60以前の動作を適用する\n"
            "(大きくするほど初期位置が下にずれる)");
  LongCheck(t, "m_bDeathEffectByCommand",
            "「ステータスの操作」や「コードの実行」コマンドによってキャラが死亡するとき、死亡エフェクトを実行し、"
            "死亡時の効果音も再生する");
  t.Add(Check("m_bInvincibleEffect", "無敵エフェクトを実行する"));
  LongCheck(t, "m_bColourAnime",
            "画面が256色(8bit)のとき、カラーアニメーション（無敵色が目まぐるしく変化する）を実行する");
}

// One game mode of page "2": its lives (not while "∞"), what the mode offers, its ranking.
void Mode(cFormTable& t, int mode, const char* title, std::initializer_list<cFieldDesc> options) {
  t.Group(title);
  // The ∞ key is built first so the lives field can name it: lives range from 1 to 99 and are
  // editable only while m_anInfiniteLives[mode] is 0.
  const char* infinite = Key(t, "m_anInfiniteLives", mode);
  t.Add({.m_szKey = Key(t, "m_anLives", mode), .m_szLabel = "初期人数", .m_eKind = K::Number, .m_nMin = 1,
         .m_nMax = 99, .m_enable = {infinite, kOff}});
  t.Add(Check(infinite, "∞", true));
  for (const cFieldDesc& option : options) t.Add(option);
  // Giving "m_listRanking[mode]" as m_szRecord makes "m_bOn" and each "m_abColumns[i]" resolve
  // inside that mode's ranking row, reached through FieldChild.
  const char* ranking = Key(t, "m_listRanking", mode);
  t.Add({.m_szKey = "m_bOn", .m_szLabel = "ランキングON", .m_eKind = K::Check, .m_szRecord = ranking});
  const std::span<const char* const> columns = RankingColumnLabels();
  // The columns are editable only while the row's m_bOn is 1. The first column starts a new row
  // and the rest follow inline.
  for (int i = 0; i < kRankingFlagCount; ++i)
    t.Add({.m_szKey = Key(t, "m_abColumns", i), .m_szLabel = columns[static_cast<std::size_t>(i)],
           .m_eKind = K::Check, .m_szRecord = ranking, .m_enable = {"m_bOn", kOn}, .m_bInline = i > 0});
}

// The mode numbers 0 to 3 index m_anLives, m_anInfiniteLives and m_listRanking. Mode 3 is stage
// test play, the mode DefaultRanking switches off.
void PageTwo(cFormTable& t) {
  const char* resetVars = "死亡したらコモン変数をステージ開始前の状態に戻す";
  const char* retry = "一度クリアしたワールドではポーズメニューからリトライできる";
  Mode(t, 0, "ストーリーモード",
       {Check("m_bShareLivesStory", "ストーリーモード全体で人数を共有"),
        Check("m_bMapOnDeath", "死亡する度にワールドマップへ戻れる"),
        Check("m_bLivesOnMap", "ワールドマップで残り人数を表示"), Check("m_bStoryHighScore", "ハイスコアを表示"),
        Check("m_bStoryTotalScore", "トータルスコアを表示"), Check("m_bStoryResetVars", resetVars),
        Check("m_bStoryRetry", retry)});
  Mode(t, 1, "チャレンジモード",
       {{.m_szKey = "m_nChallengeWorlds", .m_szLabel = "ワールド数", .m_eKind = K::Number, .m_nMin = 1, .m_nMax = 999},
        Check("m_bAllWorlds", "最初から全ワールドを選択できる"), Check("m_bChallengeHighScore", "ハイスコアを表示"),
        Check("m_bChallengeTotalScore", "トータルスコアを表示"), Check("m_bChallengeResetVars", resetVars),
        Check("m_bChallengeRetry", retry)});
  t.Column();
  Mode(t, 2, "フリーモード", {Check("m_bFreeResetVars", resetVars)});
  Mode(t, 3, "ステージ単体のテストプレイ", {Check("m_bTestResetVars", resetVars)});
}

// Page "3": what carries over between stages, the system sounds and music, the bitmap format.
void PageThree(cFormTable& t) {
  t.Group("ストック");
  // This header row is an empty cell, then the two column titles inline, above the two check boxes
  // of each stock row.
  t.Label("");
  t.Label("ストックの対象", true);
  t.Label("死亡後にリセット", true);
  const std::span<const char* const> stock = StockLabels();
  // Each stock item gets one row: its label, then inline boxes for m_abStock[i] and
  // m_abStockReset[i]. Both lists need kStockCount entries, which CompleteLists keeps.
  for (int i = 0; i < kStockCount; ++i) {
    t.Label(stock[static_cast<std::size_t>(i)]);
    t.Add(Check(Key(t, "m_abStock", i), "", true));
    t.Add(Check(Key(t, "m_abStockReset", i), "", true));
  }
  t.Column();
  t.Group("効果音");
  const std::span<const char* const> sounds = SystemSeLabels();
  for (int i = 0; i < kSystemSeCount; ++i) {
    // The play button's key comes from SePlayButton(i), so a press can be traced back to the sound
    // at position i.
    t.Add({.m_szKey = Key(t, "m_astrSePaths", i), .m_szLabel = sounds[static_cast<std::size_t>(i)],
           .m_eKind = K::Path, .m_nMaxBytes = kPathMaxBytes, .m_pChooser = &SoundFileChooser()});
    t.Add({.m_szKey = t.Keep(SePlayButton(i)), .m_szLabel = "再生", .m_eKind = K::Button, .m_bInline = true});
  }
  t.Group("BGM");
  const std::span<const char* const> music = MusicLabels();
  for (int i = 0; i < kMusicCount; ++i) {
    // The value is a row of the BGM database table; 0 is shown as "なし".
    t.Add({.m_szKey = Key(t, "m_anBgm", i), .m_szLabel = music[static_cast<std::size_t>(i)],
           .m_eKind = K::DatabaseRow, .m_eTable = record::eDatabaseTable::Bgm, .m_szZeroLabel = "なし"});
    t.Add(Check(Key(t, "m_abBgmLoop", i), "ループ再生", true));
    t.Add({.m_szKey = t.Keep(BgmPlayButton(i)), .m_szLabel = "再生", .m_eKind = K::Button, .m_bInline = true});
  }
  t.Column();
  t.Group("ビットマップの形式 （設定反映にはエディターの再起動が必要）");
  // m_nBmpDepth may be 0 or 1 here, one option per entry of kBmpDepths.
  t.Add({.m_szKey = "m_nBmpDepth", .m_szLabel = "ビットマップの色数", .m_eKind = K::Options, .m_nMax = 1,
         .m_options = kBmpDepths});
  // One row: R, then G and B beside it (their label repeats, so only R shows it).
  const char* const channels[] = {"m_nTransR", "m_nTransG", "m_nTransB"};
  // Each channel ranges from 0 to 255, and G and B sit inline after R.
  for (const char* key : channels)
    t.Add({.m_szKey = key, .m_szLabel = "1677万色(24bit)時の透過色(R,G,B)", .m_eKind = K::Number, .m_nMax = 255,
           .m_bInline = key != channels[0]});
  t.Label("※1677万色（24bit）で透過色を（0,177,0）以外にする場合、画像ファイル「Palette.bmp」の(0,0)と(0,8)の"
          "ピクセルを透過色に描き変えて下さい。そうしないと透過に失敗する可能性があります。\n"
          "Palette.bmpのパスは「bmp\\plt\\Palette.bmp」（相対パス）。\nその他、注意点などはヘルプを参照。");
}

// The row count comes from labels.size(), not from the list's own count constant. Each row edits
// m_bEnabled and m_strText of "list[i]".
void Menu(cFormTable& t, const char* title, const char* list, std::span<const char* const> labels) {
  t.Group(title);
  for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
    const char* row = Key(t, list, i);
    t.Add({.m_szKey = "m_bEnabled", .m_szLabel = labels[static_cast<std::size_t>(i)], .m_eKind = K::Check,
           .m_szRecord = row});
    t.Add({.m_szKey = "m_strText", .m_eKind = K::Line, .m_nMaxBytes = kMenuTextMaxBytes, .m_szRecord = row,
           .m_bInline = true});
    // Only the first row of the option menu gets the note that it works only on 256-colour
    // screens.
    if (i == 0 && std::string_view(list) == "m_listOptionMenu") t.Label("※画面が256色(8bit)の環境でのみ有効");
  }
}

// Page "4": the title screen, the status window and the menus.
void PageFour(cFormTable& t) {
  t.Add(Check("m_bTitleImage", "タイトル画面では画像を表示\n画像のパスは「bmp\\GameMode.bmp」"));
  t.Group("ステータスウインドウ");
  const std::span<const char* const> items = StatusItemLabels();
  // Each status row edits the members of m_listStatus[i]: show, symbol, then either the number
  // toggle or the digit count, and its label.
  for (int i = 0; i < kStatusItemCount; ++i) {
    const char* row = Key(t, "m_listStatus", i);
    t.Label(items[static_cast<std::size_t>(i)]);
    t.Add({.m_szKey = "m_bShow", .m_szLabel = "表示", .m_eKind = K::Check, .m_szRecord = row, .m_bInline = true});
    t.Add({.m_szKey = "m_bSymbol", .m_szLabel = "シンボルを表示", .m_eKind = K::Check, .m_szRecord = row,
           .m_bInline = true});
    // HP and SP (rows 2 and 3) get the number toggle. The other rows get a digit count from 1 to
    // 9, except the last row, which allows at most 2 digits.
    const bool gauge = i == 2 || i == 3;  // HP and SP show a number instead of digits
    if (gauge)
      t.Add({.m_szKey = "m_bShowNumber", .m_szLabel = "数値を表示", .m_eKind = K::Check, .m_szRecord = row,
             .m_bInline = true});
    else
      t.Add({.m_szKey = "m_nDigits", .m_szLabel = "最大桁数", .m_eKind = K::Number, .m_nMin = 1,
             .m_nMax = i == kStatusItemCount - 1 ? 2 : 9, .m_szRecord = row, .m_bInline = true});
    t.Add({.m_szKey = "m_strLabel", .m_szLabel = "文字", .m_eKind = K::Line, .m_nMaxBytes = kStatusLabelMaxBytes,
           .m_szRecord = row, .m_bInline = true});
  }
  t.Label("※文字数や最大桁数を上げ過ぎるとウインドウからはみ出ます。");
  t.Column();
  Menu(t, "タイトルメニュー", "m_listTitleMenu", TitleMenuLabels());
  Menu(t, "ワールドマップメニュー", "m_listMapMenu", MapMenuLabels());
  Menu(t, "オプションメニュー", "m_listOptionMenu", OptionMenuLabels());
}

// Page "5": the terms, in the groups the game shows them.
void PageFive(cFormTable& t) {
  struct cTermGroup {
    const char* m_szTitle;
    int m_nFirst, m_nEnd;
  };
  // Each group covers terms m_nFirst up to but not including m_nEnd. The ends must meet the next
  // group's start and the last group must reach kTermCount, so every term appears exactly once.
  const cTermGroup groups[] = {{"一般", 0, 5},
                               {"ランキング", 5, 10},
                               {"ワールドマップでのプレイの確認", 10, 12},
                               {"セーブの確認", 12, 14},
                               {"オートセーブのメニュー", 14, 17},
                               {"タイトルへ戻るメニュー", 17, 19},
                               {"ポーズメニュー", 19, 22},
                               {"死亡後のメニュー", 22, 24},
                               {"キー操作の説明", 24, kTermCount}};
  // The default texts serve as the field labels, so each field shows what its term said by
  // default.
  const std::span<const char* const> terms = DefaultTerms();
  for (const cTermGroup& group : groups) {
    // The second column starts with the group that begins at term 14.
    if (group.m_nFirst == 14) t.Column();
    t.Group(group.m_szTitle);
    for (int i = group.m_nFirst; i < group.m_nEnd; ++i)
      t.Add({.m_szKey = Key(t, "m_astrTerms", i), .m_szLabel = terms[static_cast<std::size_t>(i)],
             .m_eKind = K::Line, .m_nMaxBytes = kTermMaxBytes});
  }
}

// Page "6": the System.ini entries; an entry of kind 0 has a number, of kind 1 a text.
void PageSix(cFormTable& t) {
  t.Label("☆System.iniで識別文字列が見つからなかった場合はデフォルト値になります。");
  const std::span<const char* const> entries = IniEntryLabels();
  for (int i = 0; i < kIniEntryCount; ++i) {
    // The second column starts halfway through; with six entries it begins before the fourth.
    if (i == kIniEntryCount / 2) t.Column();
    const char* row = Key(t, "m_listIni", i);
    t.Group(entries[static_cast<std::size_t>(i)]);
    t.Add({.m_szKey = "m_strIdent", .m_szLabel = "識別文字列", .m_eKind = K::Line, .m_nMaxBytes = kIniIdentMaxBytes,
           .m_szRecord = row});
    t.Add({.m_szKey = "m_nKind", .m_szLabel = "種類", .m_eKind = K::Options, .m_nMax = 1, .m_options = kIniKinds,
           .m_szRecord = row});
    // Only one default is editable at a time: the number while m_nKind is 0 and the text, on the
    // same row, while it is 1.
    t.Add({.m_szKey = "m_nDefault", .m_szLabel = "デフォルト値", .m_eKind = K::Number, .m_nMin = -999999,
           .m_nMax = 999999, .m_szRecord = row, .m_enable = {"m_nKind", kOff}});
    t.Add({.m_szKey = "m_strDefaultText", .m_szLabel = "デフォルト値", .m_eKind = K::Line,
           .m_nMaxBytes = kIniTextMaxBytes, .m_szRecord = row, .m_enable = {"m_nKind", kOn}, .m_bInline = true});
  }
}

}  // namespace

// Gives the button keys "playSe[i]" and "playBgm[i]" that the pages above register through t.Keep.
std::string SePlayButton(int index) { return Indexed("playSe", index); }
std::string BgmPlayButton(int index) { return Indexed("playBgm", index); }

// The static array is built on the first call and reused afterwards, so the returned span stays
// valid for the whole program. The page names "1" to "6" match the page comments above.
std::span<const record::cFormPage> SystemPages() {
  static const record::cFormPage pages[] = {
      {"1", record::BuiltPage<PageOne>()},   {"2", record::BuiltPage<PageTwo>()},
      {"3", record::BuiltPage<PageThree>()}, {"4", record::BuiltPage<PageFour>()},
      {"5", record::BuiltPage<PageFive>()},  {"6", record::BuiltPage<PageSix>()},
  };
  return pages;
}

}  // namespace mn::model
