/*
 * Converts 8-bit BMP files using two palettes that LoadConvertPalettes reads. ConvertBitmaps walks
 * the list: ConvertedPath picks each target, and ConvertBitmap reads, converts and writes one
 * file, producing a UTF-8 message on failure. ConvertBitmapBytes does the byte work. ReadBmpLayout
 * checks the headers, ConversionMap builds a 256-entry look-up from the file's own colour table,
 * and the output keeps the headers, carries the table from ConvertedTable and maps each row's
 * pixels through the look-up.
 */
#include "media/bitmap_convert.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/error_log.h"
#include "media/bmp_reader.h"
#include "media/editor_colours.h"
#include "record/atomic_file.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::media {
namespace {

// The colour number a nearest conversion-palette index stands for: the numbers the
// game reserves are replaced by usable ones.
std::uint8_t UsableNumber(int nearest) {
  // Results always lie in 16-207. For example, nearest 0 gives 52, 255 gives 31, 7 or 220 gives
  // 16, and 100 stays 100.
  if (nearest == 0) return 52;
  if (nearest == 255) return 31;
  if (nearest <= 15 || nearest >= 208) return 16;
  return static_cast<std::uint8_t>(nearest);
}

// kNone and kDepth get no text, because depth problems are reported as kNotEightBits instead.
const char* FaultReason(eBmpFault fault) {
  switch (fault) {
    case eBmpFault::kShort: return "ヘッダーが途中で切れています";
    case eBmpFault::kSignature: return "ビットマップではありません";
    case eBmpFault::kInfoSize: return "情報ヘッダーの大きさがファイルと合いません";
    case eBmpFault::kCompressed: return "圧縮されたビットマップには対応していません";
    case eBmpFault::kSize: return "幅または高さが正しくありません";
    case eBmpFault::kTable: return "カラーテーブルがファイルの終わりを越えています";
    case eBmpFault::kPixels: return "画素データの位置または大きさがファイルと合いません";
    case eBmpFault::kNone:
    case eBmpFault::kDepth: break;
  }
  return "";
}

// Overwrites four bytes in place, lowest first, so s must already reach at+3.
void Set32(std::string& s, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Runs only when tracing is on, after a file has been written.
void TraceEditorLineColours(const cPaletteTable& editor) {
  if (!base::TraceEnabled()) return;
  for (int i = 208; i <= 239; ++i) {
    const cPaletteEntry& e = editor[static_cast<std::size_t>(i)];
    base::TraceText(base::Format("m_Pal[%d] = (%d,%d,%d)", i, e.m_nRed, e.m_nGreen, e.m_nBlue));
  }
}

}  // namespace

// The transparent rule is tested before the line rule. For example, with both enabled and both
// source numbers 1, value 1 maps to 0. Every other value goes through UsableNumber.
std::array<std::uint8_t, 256> ConversionMap(const cPaletteTable& source, const cConvertSettings& settings,
                                            const cPaletteTable& conversion) {
  std::array<std::uint8_t, 256> map{};
  for (int value = 0; value < 256; ++value) {
    std::uint8_t& out = map[static_cast<std::size_t>(value)];
    if (settings.m_nUseTransparent && value == settings.m_nTransparent)
      out = 0;
    else if (settings.m_nReplaceLine && value == settings.m_nLineSource)
      out = static_cast<std::uint8_t>(settings.m_nLineOutput);
    else
      out = UsableNumber(NearestIndex(conversion, ColourOf(source[static_cast<std::size_t>(value)])));
  }
  return map;
}

// Starts from the conversion palette and overwrites only entries 10-15 and 208-239.
cPaletteTable ConvertedTable(const cConvertPalettes& palettes) {
  cPaletteTable table = palettes.m_aConversion;
  for (int i = 10; i <= 15; ++i) table[static_cast<std::size_t>(i)] = palettes.m_aEditor[static_cast<std::size_t>(i)];
  for (int i = 208; i <= 239; ++i) table[static_cast<std::size_t>(i)] = palettes.m_aEditor[static_cast<std::size_t>(i)];
  return table;
}

// output is assigned only on kOk, so on failure the caller's string is untouched.
eConvert ConvertBitmapBytes(std::string_view input, const cConvertSettings& settings,
                            const cConvertPalettes& palettes, std::string& output, std::string& reason) {
  cBmpLayout layout;
  // For example, a well-formed 24-bit file passes with kNone but BmpBitCount gives 24, so it is
  // kNotEightBits. An 8-bit file whose information header size is bad gives kInfoSize and 8, so it
  // is kUnreadable. kShort and kSignature skip the depth test because BmpBitCount would return 0.
  const eBmpFault fault = ReadBmpLayout(input, layout);
  // The depth is judged first, as soon as the two headers are there.
  if (fault == eBmpFault::kDepth || (fault != eBmpFault::kShort && fault != eBmpFault::kSignature && BmpBitCount(input) != 8))
    return eConvert::kNotEightBits;
  if (fault != eBmpFault::kNone) {
    reason = FaultReason(fault);
    return eConvert::kUnreadable;
  }
  cPaletteTable source{};  // entries the file does not store are black
  // ReadBmpLayout caps the entry count at 256 and has checked that those bytes lie inside the
  // input.
  std::memcpy(source.data(), input.data() + layout.m_nTableAt, 4 * layout.m_nTableEntries);
  const std::array<std::uint8_t, 256> map = ConversionMap(source, settings, palettes.m_aConversion);

  // The headers as read, with the fields that place the parts set for the table of 256
  // entries that follows them.
  const std::size_t headers = kBmpFileHeaderSize + layout.m_nInfoSize;
  // For example, width 10 and height 3 with a 40-byte information header give rows of 12 bytes and
  // 36 pixel bytes. The headers take 54 bytes, so the pixels start at 1078 and the size field
  // reads 1114.
  const std::size_t pixelBytes = layout.m_nRowBytes * static_cast<std::size_t>(layout.m_nHeight);
  const std::size_t pixelsAt = headers + 1024;
  // Only the headers are copied. Whatever lay between them and the input's pixel rows is replaced
  // by the new 1024-byte table.
  std::string out(input.substr(0, headers));
  out.reserve(pixelsAt + pixelBytes);
  Set32(out, 2, static_cast<std::uint32_t>(pixelsAt + pixelBytes));
  Set32(out, 10, static_cast<std::uint32_t>(pixelsAt));
  // A count of 0 already means a full table for 8 bits, so only a nonzero count is rewritten, to
  // match the 256 entries always written.
  if (BmpU32(out, kBmpFileHeaderSize + 32) != 0) Set32(out, kBmpFileHeaderSize + 32, 256);
  for (const cPaletteEntry& e : ConvertedTable(palettes)) {
    out += static_cast<char>(e.m_nBlue);
    out += static_cast<char>(e.m_nGreen);
    out += static_cast<char>(e.m_nRed);
    out += static_cast<char>(e.m_nReserved);
  }
  // The rows in the file's order, padding bytes as read.
  out.append(input.substr(layout.m_nPixelsAt, pixelBytes));
  const auto width = static_cast<std::size_t>(layout.m_nWidth);
  for (std::size_t row = 0; row < static_cast<std::size_t>(layout.m_nHeight); ++row) {
    char* p = out.data() + pixelsAt + row * layout.m_nRowBytes;
    // Only the first width bytes of each row are mapped; padding bytes stay as read. p points into
    // the copy just appended, not into the input.
    for (std::size_t x = 0; x < width; ++x) p[x] = static_cast<char>(map[static_cast<std::uint8_t>(p[x])]);
  }
  output = std::move(out);
  return eConvert::kOk;
}

bool ConvertBitmap(const std::string& out, const std::string& in, const cConvertSettings& settings,
                   const cConvertPalettes& palettes, std::string& message) {
  // The converted name serves only in messages; the file itself is read through the native path.
  const std::string inName = text::Cp932ToUtf8(in);
  std::string bytes;
  std::string error;
  if (!record::ReadWholeFile(text::NativePath(in), bytes, error)) {
    message = base::Format("%s のロードに失敗！", inName.c_str());
    return false;
  }
  std::string converted;
  std::string reason;
  switch (ConvertBitmapBytes(bytes, settings, palettes, converted, reason)) {
    case eConvert::kOk: break;
    case eConvert::kNotEightBits:
      message = base::Format("%s は256色ではありません！", inName.c_str());
      return false;
    case eConvert::kUnreadable:
      message = base::Format("%s のロードに失敗！\n（%s）", inName.c_str(), reason.c_str());
      return false;
  }
  const std::filesystem::path target = text::NativePath(out);
  std::error_code ec;
  // A failure to create the folder is ignored here and shows up as the write's failure.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // The whole conversion is finished in memory first, so an input that fails to convert is never
  // touched even when out equals in.
  if (!record::WriteFileAtomic(target, converted, error)) {
    message = base::Format("%s のオープンに失敗！", text::Cp932ToUtf8(out).c_str());
    return false;
  }
  TraceEditorLineColours(palettes.m_aEditor);
  return true;
}

std::string ConvertedPath(const std::string& in, const cConvertSettings& settings) {
  if (settings.m_nSameAsInput) return in;
  return text::JoinStored(settings.m_strFolder, text::FileNameOf(in));
}

// report sees every file, failed or not, but only successes are counted. Returning false from
// report ends the run after the file just reported.
int ConvertBitmaps(const std::vector<std::string>& inputs, const cConvertSettings& settings,
                   const cConvertPalettes& palettes, const std::function<bool(const cConvertResult&)>& report) {
  int converted = 0;
  for (const std::string& in : inputs) {
    cConvertResult result;
    result.m_strIn = in;
    result.m_strOut = ConvertedPath(in, settings);
    result.m_bOk = ConvertBitmap(result.m_strOut, in, settings, palettes, result.m_strMessage);
    if (result.m_bOk) ++converted;
    if (!report(result)) break;
  }
  return converted;
}

std::string ConvertRunSummary(int converted, const std::vector<std::string>& failures) {
  std::string text = base::Format("%s\n%d個のファイルを変換しました。", kConvertDone, converted);
  if (failures.empty()) return text;
  text += base::Format("\n\n%d個のファイルは変換できませんでした：", static_cast<int>(failures.size()));
  for (const std::string& failure : failures) text += "\n・" + failure;
  return text;
}

// The conversion palette is read first. When it is missing the editor palette is not read, and the
// message names the missing path.
bool LoadConvertPalettes(cConvertPalettes& palettes, std::string& message) {
  for (const auto& [path, table] : {std::pair{kConversionPalettePath, &palettes.m_aConversion},
                                    std::pair{kPalettePath, &palettes.m_aEditor}}) {
    if (!LoadPalette(path, *table)) {
      message = base::Format("パレットの生成に失敗！\n%s が見つかりません！", path);
      return false;
    }
  }
  return true;
}

}  // namespace mn::media
