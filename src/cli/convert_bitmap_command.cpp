// convert-bitmap [--project DIR] [--transparent N] [--line SRC:OUT] [--out DIR |
// --in-place] FILE...: converts 8-bit BMP files to the project's colour numbers with the
// conversion tool's function; the output of each file is named as the tool names it.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "media/bitmap_convert.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::cli {
namespace {
namespace fs = std::filesystem;

// A colour number 0..255; false for anything else.
bool ParseNumber(const std::string& text, int& number) {
  // At most three decimal digits, so stoi never meets a sign or an overflow. Values 256 to 999
  // parse and are then rejected, with number already written.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  number = std::stoi(text);
  return number <= 255;
}

fs::path AbsoluteOf(const std::string& native) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(native, ec);
  // A path that cannot be made absolute is kept as given.
  return ec ? fs::path(native) : absolute;
}

bool ParseSettings(const cToolOptions& options, media::cConvertSettings& settings, std::string& error) {
  // The flags follow presence alone, set before the values are checked.
  settings.m_nUseTransparent = options.m_transparent.has_value() ? 1 : 0;
  if (options.m_transparent && !ParseNumber(*options.m_transparent, settings.m_nTransparent)) {
    error = "--transparent needs a colour number 0..255, not " + *options.m_transparent;
    return false;
  }
  settings.m_nReplaceLine = options.m_line.has_value() ? 1 : 0;
  if (options.m_line) {
    // The first colon splits the value: "3:12" gives source 3 and output 12, while "3:" or "3:4:5"
    // fail to parse on one side.
    const std::size_t colon = options.m_line->find(':');
    if (colon == std::string::npos || !ParseNumber(options.m_line->substr(0, colon), settings.m_nLineSource) ||
        !ParseNumber(options.m_line->substr(colon + 1), settings.m_nLineOutput)) {
      error = "--line needs two colour numbers 0..255 as SRC:OUT, not " + *options.m_line;
      return false;
    }
  }
  if (options.m_out && options.m_bInPlace) {
    error = "--out and --in-place exclude each other";
    return false;
  }
  settings.m_nSameAsInput = options.m_bInPlace ? 1 : 0;
  return true;
}

}  // namespace

int RunConvertBitmap(const cToolOptions& options) {
  media::cConvertSettings settings;
  std::string error;
  if (!ParseSettings(options, settings, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  // The files are named from where the tool was started; the project may be elsewhere.
  std::vector<fs::path> files;
  for (const std::string& file : options.m_args) files.push_back(AbsoluteOf(file));
  // --out is made absolute from the starting folder, just like the files.
  const fs::path out = options.m_out ? AbsoluteOf(*options.m_out) : fs::path();
  if (options.m_project) {
    std::error_code ec;
    fs::current_path(*options.m_project, ec);
    if (ec) {
      std::cerr << "cannot enter the project folder " << *options.m_project << ": " << ec.message() << "\n";
      return 2;
    }
  }
  // A folder without a Shift-JIS name stops the whole run, since every output would go there.
  if (options.m_out && !text::StoredFormOf(out, settings.m_strFolder)) {
    std::cerr << "the output folder " << *options.m_out << " has no Shift-JIS name\n";
    return 2;
  }
  std::vector<std::string> inputs;
  std::vector<std::string> failures;
  for (const fs::path& file : files) {
    std::string stored;
    // An input without a Shift-JIS name is skipped and reported later, and the rest still convert.
    if (text::StoredFormOf(file, stored))
      inputs.push_back(stored);
    else
      failures.push_back(file.string() + " has no Shift-JIS name");
  }
  media::cConvertPalettes palettes;
  // When the palettes fail to load, the run stops before any file is converted.
  if (!media::LoadConvertPalettes(palettes, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  // Successes are printed as they arrive. Failures are collected with the skipped names and
  // printed after all files.
  media::ConvertBitmaps(inputs, settings, palettes, [&](const media::cConvertResult& result) {
    if (result.m_bOk)
      std::cout << text::NativePath(result.m_strIn).string() << " -> " << text::NativePath(result.m_strOut).string()
                << "\n";
    else
      failures.push_back(result.m_strMessage);
    return true;
  });
  for (const std::string& failure : failures) std::cerr << failure << "\n";
  // Exit code 2 means bad options or folders, 1 means any file or palette failure, and 0 means
  // every file converted.
  return failures.empty() ? 0 : 1;
}

}  // namespace mn::cli
