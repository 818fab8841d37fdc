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

// The three help texts of the code editor, line by line (the blanks align columns).
inline constexpr const char* kCodeHelpObjects[] = {
    "オブジェクト：             my tg pl sys    ※myは省略可",
    "ステータス(キャラ)：     v1～8 hp sp mhp msp cid z mark sight power imp def impd stop getsc",
    "ステータス(システム)：  time scrlx scrly score life",
};
inline constexpr const char* kCodeHelpLanguage[] = {
    "変数：       C1～255 S1～255 v1～8",
    "演算子：     = + - * / %",
    "関数：       rand(最小値,最大値)",
    "その他：    ()",
    "",
    "※計算過程で値が-2147483648～2147483647の範囲を超えると正常な結果が得られません！",
};
inline constexpr const char* kCodeHelpExamples[] = {
    "(例1) hp = hp + 10      …　自分のHPを10回復",
    "(例2) sys.time = tg.v3 …　制限時間にターゲットのキャラ変数3番を代入",
    "(例3) C5 = rand(0,5)    …　コモン変数5番に0～5の乱数を代入",
};

}  // namespace mn::flow
