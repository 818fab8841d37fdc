// milnesta-factory OUTDIR [--open-stage STORED] [--no-game-program] [--icons DIR]:
// writes the factory project data into OUTDIR; with --open-stage, a first start of the
// editor there opens that stage. An installation keeps the data without the game
// program (each new project gets the installed one) and the application icon beside.
#include <filesystem>
#include <iostream>
#include <string>

#include "factory_step.h"
#include "icon/app_icon.h"
#include "sample_edit_config.h"
#include "steps/steps.h"

namespace {

constexpr const char* kUsage =
    "usage: milnesta-factory OUTDIR [--open-stage STORED_STAGE_PATH]\n"
    "Writes the factory project data (default\\, bmp\\, e_bmp\\, ...) into OUTDIR.\n"
    "  --open-stage PATH  a first start of the editor in OUTDIR opens this stage\n"
    "                     (stored form, for example .\\data\\stg4\\a.stg4_513)\n"
    "  --no-game-program  leave out Game.exe (the copy of milnesta-play beside this program)\n"
    "  --icons DIR        also write the application icon into DIR in the layout of an\n"
    "                     icon theme (DIR/32x32/apps/..., DIR/scalable/apps/...)\n"
    "  --help             print this text\n";

struct cFactoryArgs {
  std::string m_strOutDir;
  std::string m_strOpenStage;
  std::string m_strIcons;
  bool m_bGameProgram = true;
  bool m_bHelp = false;
};

// False with a message on an unknown option, a missing value or a wrong count.
bool ParseArgs(int argc, char** argv, cFactoryArgs& args, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      args.m_bHelp = true;
    } else if (arg == "--open-stage" || arg == "--icons") {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      (arg == "--icons" ? args.m_strIcons : args.m_strOpenStage) = argv[++i];
    } else if (arg == "--no-game-program") {
      args.m_bGameProgram = false;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else if (args.m_strOutDir.empty()) {
      args.m_strOutDir = arg;
    } else {
      error = "more than one output folder";
      return false;
    }
  }
  if (args.m_strOutDir.empty() && !args.m_bHelp) {
    error = "no output folder given";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  cFactoryArgs args;
  std::string parseError;
  if (!ParseArgs(argc, argv, args, parseError)) {
    std::cerr << "milnesta-factory: " << parseError << "\n" << kUsage;
    return 2;
  }
  if (args.m_bHelp) {
    std::cout << kUsage;
    return 0;
  }
  std::error_code ec;
  // The icon folder is taken before the output folder becomes the current one.
  const std::filesystem::path icons =
      args.m_strIcons.empty() ? std::filesystem::path() : std::filesystem::absolute(args.m_strIcons, ec);
  std::filesystem::create_directories(args.m_strOutDir, ec);
  if (!ec) std::filesystem::current_path(args.m_strOutDir, ec);
  if (ec) {
    std::cerr << args.m_strOutDir << ": " << ec.message() << "\n";
    return 1;
  }
  for (const mn::factory::cFactoryStep& step : mn::factory::FactorySteps()) {
    if (!args.m_bGameProgram && step.m_pRun == mn::factory::WriteGameProgram) continue;
    std::string error;
    if (!step.m_pRun(error)) {
      std::cerr << "factory step " << step.m_szName << " failed: " << error << "\n";
      return 1;
    }
  }
  if (!args.m_strOpenStage.empty()) {
    std::string error;
    if (!mn::factory::WriteSampleEditConfig(args.m_strOpenStage, error)) {
      std::cerr << "sample settings failed: " << error << "\n";
      return 1;
    }
  }
  if (!icons.empty()) {
    std::string error;
    if (!mn::factory::WriteAppIcons(icons, MILNESTA_APP_ID, error)) {
      std::cerr << "application icon failed: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
