#pragma once
// Fixed texts of the flow and command editors (UTF-8): notes, ratio line and help.
namespace mn::flow {

inline constexpr const char* kReleaseKeyNote = "※「離」は「1～∞」で固定される";

// Editors with a time / speed / distance group: the ratio line (distance in dots over
// speed, printf format) and its note.
inline constexpr const char* kRatioLineFormat = "距離(dot)÷速度　＝　%0.2lf (※分身は無視)";
inline constexpr const char* kRatioNote = "※距離(dot)÷速度を0.10以上(-0.10以下)にすること";
inline constexpr const char* kRatioRefused = "「距離÷速度」を0.10以上、または-0.10以下にして下さい！";

// Shown when "アイテムの取得" is edited inside a flow.
inline constexpr const char* kGetItemFlowNote =
    "※このコマンドで「フローの変更」コマンドを含んだアイテムを取得させた直後は\n"
    "そのアイテムによって追加されたフローに対して「フローの操作」コマンドが実行できません！"
    "（1/10s後なら問題なく操作できます）";

// The flow editor's own title when opened from "フローの変更".
inline constexpr const char* kFlowDataTitle = "フローデータ";

// The three help texts of the code editor, one line each (the blanks align columns;
// after "…" stands one full-width space).
inline constexpr const char* kCodeHelpObjectsText =
    "オブジェクト：             my tg pl sys    ※myは省略可\n"
    "ステータス(キャラ)：     v1～8 hp sp mhp msp cid z mark sight power imp def impd stop getsc\n"
    "ステータス(システム)：  time scrlx scrly score life";
inline constexpr const char* kCodeHelpLanguageText =
    "変数：       C1～255 S1～255 v1～8\n"
    "演算子：     = + - * / %\n"
    "関数：       rand(最小値,最大値)\n"
    "その他：    ()\n"
    "\n"
    "※計算過程で値が-2147483648～2147483647の範囲を超えると正常な結果が得られません！";
inline constexpr const char* kCodeHelpExamplesText =
    "(例1) hp = hp + 10      …　自分のHPを10回復\n"
    "(例2) sys.time = tg.v3 …　制限時間にターゲットのキャラ変数3番を代入\n"
    "(例3) C5 = rand(0,5)    …　コモン変数5番に0～5の乱数を代入";

// The message editor's help on variables embedded in the text.
inline constexpr const char* kMessageEmbedHelp =
    "※「#C」または「#S」、変数の番号(1～255)、「.」の順に書くと変数の値を表示\n"
    "※番号の後に「_」と最大桁数を書き、「z」で0埋め、「p」で正の値に「+」を付ける\n"
    "（例）#C1.　…　コモン変数1番\n"
    "　　　#C1_3z.　…　3桁に0埋め\n"
    "　　　#C1_3zp.　…　3桁に0埋めし、正の値なら「+」を付ける";

// The key of "再生" in the editor of "BGMの再生": it previews the chosen tune.
inline constexpr const char* kPlayBgmButton = "playBgm";

}  // namespace mn::flow
