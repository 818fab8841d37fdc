// The bitmap conversion tool's settings as records and its form as a table.
#include "media/bitmap_convert.h"

namespace mn::media {
namespace {

using K = record::eFieldKind;
using record::Bit;

// Returns a copy of field with its enable rule set to the controlling field's name and a mask.
constexpr record::cFieldDesc Enabled(record::cFieldDesc field, const char* controller, std::uint32_t mask) {
  field.m_enable = {controller, mask};
  return field;
}

// Returns a copy of field marked inline; here it is used only for the browse button.
constexpr record::cFieldDesc Inline(record::cFieldDesc field) {
  field.m_bInline = true;
  return field;
}

// The field names in this table are the strings RegisterFields registers, so a rename must change
// both places. Entries with a null name are labels and groups. The folder line and its button
// depend on m_nSameAsInput through Bit(0), whereas the number fields depend on their checks
// through Bit(1).
const record::cFieldDesc kForm[] = {
    {nullptr,
     "任意のビットマップをミルネスタで利用可能なビットマップに変換します。\n"
     "（「bmp\\palette2.bmp」の色番号0と16～207の中の近似色に置き換えます）\n"
     "対応ファイルは入出力ともに256色(8bit)のビットマップのみです。（256色→256色の変換のみ）",
     K::Label},
    {nullptr, "透過色", K::Group},
    {"m_nUseTransparent", "透過色を使用している", K::Check},
    Enabled({"m_nTransparent", "透過色の色番号", K::Number, 0, 255}, "m_nUseTransparent", Bit(1)),
    {nullptr, "線色", K::Group},
    {"m_nReplaceLine", "線色を置換する", K::Check},
    Enabled({"m_nLineSource", "入力", K::Number, 0, 255}, "m_nReplaceLine", Bit(1)),
    Enabled({"m_nLineOutput", "出力 (10～15を推奨)", K::Number, 0, 255}, "m_nReplaceLine", Bit(1)),
    {nullptr,
     "※色番号10～15がミルネスタにおける線色です。\n\r線色は、オプションモードでカラーが変更されても変化しません。",
     K::Label},
    {nullptr, "出力先", K::Group},
    {"m_nSameAsInput", "入力と同じ（※上書きする）", K::Check},
    Enabled({"m_strFolder", "出力先フォルダ", K::Line, 0, 0, 1, kMaxConvertFolderBytes}, "m_nSameAsInput", Bit(0)),
    Inline(Enabled({"browseFolder", "参照", K::Button}, "m_nSameAsInput", Bit(0))),
};

}  // namespace

// The version is ignored, so every version registers the same seven fields.
void cConvertSettings::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nUseTransparent, "m_nUseTransparent");
  r.Add(m_nTransparent, "m_nTransparent");
  r.Add(m_nReplaceLine, "m_nReplaceLine");
  r.Add(m_nLineSource, "m_nLineSource");
  r.Add(m_nLineOutput, "m_nLineOutput");
  r.Add(m_nSameAsInput, "m_nSameAsInput");
  r.Add(m_strFolder, "m_strFolder");
}

void cConvertInput::RegisterFields(int, record::cFieldRegistrar& r) { r.Add(m_strPath, "m_strPath"); }

// The span views a static table and stays valid for the whole run.
std::span<const record::cFieldDesc> BitmapConvertForm() { return kForm; }

}  // namespace mn::media
