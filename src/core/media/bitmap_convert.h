#pragma once
// Turns any 8-bit BMP into a picture the game can use: every pixel becomes the colour
// number nearest to its colour among the conversion palette's usable numbers, with two
// optional fixed mappings (the source's transparent colour to 0, its line colour to a
// chosen number), and the output carries a colour table made from both palettes. The
// file's headers and row layout are kept as read.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/colour.h"
#include "record/field_desc.h"
#include "record/field_record.h"

namespace mn::media {

// The tool's settings, kept with the editor's own settings (EditConfig stores them).
class cConvertSettings : public record::cFieldRecord {
 public:
  std::int32_t m_nUseTransparent = 1;
  std::int32_t m_nTransparent = 0;  // source colour number that becomes 0
  std::int32_t m_nReplaceLine = 0;
  std::int32_t m_nLineSource = 1;   // source colour number that becomes m_nLineOutput
  std::int32_t m_nLineOutput = 15;
  std::int32_t m_nSameAsInput = 0;  // overwrite the input
  std::string m_strFolder = "bmp\\convert";  // stored path of the output folder
  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

// One file of the tool's list: its stored path.
class cConvertInput : public record::cFieldRecord {
 public:
  std::string m_strPath;
  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

// The tool's form over cConvertSettings: the explanation, the settings with their
// enable rules and the folder's "参照" button, which is the dialog's ("browseFolder").
std::span<const record::cFieldDesc> BitmapConvertForm();
inline constexpr int kMaxConvertFolderBytes = 260;
inline constexpr int kMaxConvertInputs = 1000;

struct cConvertPalettes {
  cPaletteTable m_aConversion{};  // "bmp\plt\Palette2.bmp"
  cPaletteTable m_aEditor{};      // "bmp\plt\Palette.bmp"
};

// The output number of each of the 256 source numbers of a file with colour table
// source: computed once per file, so a picture costs one look-up per pixel.
std::array<std::uint8_t, 256> ConversionMap(const cPaletteTable& source, const cConvertSettings& settings,
                                            const cPaletteTable& conversion);

// The colour table written into every output: the conversion palette with entries
// 10-15 and 208-239 taken from the editor palette.
cPaletteTable ConvertedTable(const cConvertPalettes& palettes);

enum class eConvert { kOk, kUnreadable, kNotEightBits };

// Converts the bytes of a BMP file. On kUnreadable, reason says why in the user's
// language.
eConvert ConvertBitmapBytes(std::string_view input, const cConvertSettings& settings,
                            const cConvertPalettes& palettes, std::string& output, std::string& reason);

// Converts the file at the stored path in and writes it to the stored path out (which
// may be in itself: the file is replaced only once the conversion has succeeded).
// False with the message to show (UTF-8).
bool ConvertBitmap(const std::string& out, const std::string& in, const cConvertSettings& settings,
                   const cConvertPalettes& palettes, std::string& message);

// Where the conversion of in goes: in itself, or the file of the same name in the
// settings' folder.
std::string ConvertedPath(const std::string& in, const cConvertSettings& settings);

struct cConvertResult {
  std::string m_strIn;       // stored paths
  std::string m_strOut;
  bool m_bOk = false;
  std::string m_strMessage;  // why it failed (UTF-8)
};

// Converts every file in order; a failed file does not stop the run. Each result goes to
// report as soon as it is known; report returns false to leave the rest. Returns how
// many files were converted.
int ConvertBitmaps(const std::vector<std::string>& inputs, const cConvertSettings& settings,
                   const cConvertPalettes& palettes, const std::function<bool(const cConvertResult&)>& report);

// Reads both palettes of the project in the current folder. False with the message to
// show when one is missing.
bool LoadConvertPalettes(cConvertPalettes& palettes, std::string& message);

inline constexpr const char* kConvertDone = "変換完了";
inline constexpr const char* kConvertDoneCaption = "変換完了！";

// The end of a run, in one box: "変換完了" with how many files were converted, then,
// when some failed, how many and each one's message (file and reason), in list order.
std::string ConvertRunSummary(int converted, const std::vector<std::string>& failures);

}  // namespace mn::media
