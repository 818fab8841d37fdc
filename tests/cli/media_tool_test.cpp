// milnesta-tool render-audio and convert-bitmap on the sample project's files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "cli/tool_run.h"
#include "media/bitmap_convert.h"
#include "media/bmp_reader.h"
#include "media/bmp_writer.h"
#include "media/editor_colours.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace {

using mn::test::RunProgram;

// Prefixes the tool's built path; args pass to the shell through RunProgram as they stand.
std::string Tool(const std::string& args) { return std::string(MILNESTA_TOOL) + " " + args; }

// What ReadWave reads back; every field stays 0 when the header checks fail, so the expectations
// on channels, rate and bits fail rather than read stray bytes.
struct cWave {
  int m_nChannels = 0;
  int m_nRate = 0;
  int m_nBits = 0;
  double m_dSeconds = 0;
  int m_nPeak = 0;
};

// The header fields and the samples of a 16-bit PCM file as the tool writes it.
cWave ReadWave(const std::string& bytes) {
  // Reads a little-endian 16-bit value at byte offset at, e.g. bytes 0x44 0xAC give 0xAC44 =
  // 44100; there is no bounds check, so callers stay below bytes.size() - 1.
  auto u16 = [&](std::size_t at) { return static_cast<int>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8); };
  cWave w;
  // Accepts only the plain 44-byte layout with RIFF at 0, WAVEfmt at 8 and the data chunk at 36; a
  // file with any extra chunk reads as all zeros.
  if (bytes.size() < 44 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 8) != "WAVEfmt " || bytes.substr(36, 4) != "data")
    return w;
  w.m_nChannels = u16(22);
  // The sample rate is 32 bits, joined from the halves at 24 and 26.
  w.m_nRate = u16(24) | u16(26) << 16;
  w.m_nBits = u16(34);
  // Counts 16-bit samples after the 44-byte header, ignoring the data chunk's own size field.
  const std::size_t samples = (bytes.size() - 44) / 2;
  // Length assumes two channels at 44100 Hz whatever the header says: 68796 data bytes make 34398
  // samples, 17199 frames and 0.39 seconds.
  w.m_dSeconds = static_cast<double>(samples / 2) / 44100.0;
  for (std::size_t i = 0; i < samples; ++i)
    w.m_nPeak = std::max(w.m_nPeak, std::abs(static_cast<int>(static_cast<std::int16_t>(u16(44 + 2 * i)))));
  return w;
}

TEST(MediaTool, RenderAudioWritesTheSampleSoundsAsStereoWaves) {
  mn::test::cTestFolder folder;
  ASSERT_TRUE(mn::test::MakeFactoryProject(false));
  struct cCase {
    const char* m_szIn;
    const char* m_szOptions;
    double m_dSeconds;
  };
  // Each case gives an input from the factory project, extra options and the expected length,
  // checked to within 0.01 seconds; --seconds 2.5 cuts the same MIDI short.
  const cCase cases[] = {
      {"wave/Coin.wav", "", 0.39},
      {"bgm/Field.ogg", "", 16.0},
      {"bgm/Title.mid", "", 16.0},
      {"bgm/Title.mid", "--seconds 2.5", 2.5},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(std::string(c.m_szIn) + " " + c.m_szOptions);
    // Every case overwrites the same out.wav, so each ReadWave sees only that case's output.
    const auto result = RunProgram(Tool(std::string("render-audio ") + c.m_szIn + " out.wav " + c.m_szOptions));
    ASSERT_EQ(result.m_nExitCode, 0) << result.m_strOut;
    const cWave wave = ReadWave(mn::test::ReadFile("out.wav"));
    EXPECT_EQ(wave.m_nChannels, 2);
    EXPECT_EQ(wave.m_nRate, 44100);
    EXPECT_EQ(wave.m_nBits, 16);
    EXPECT_NEAR(wave.m_dSeconds, c.m_dSeconds, 0.01);
    // A peak above 1000 separates real sound from a file of near-zero samples.
    EXPECT_GT(wave.m_nPeak, 1000) << "silent";
  }
  // A missing input exits with 1 and names the path it could not read.
  const auto missing = RunProgram(Tool("render-audio bgm/none.mid out.wav"));
  EXPECT_EQ(missing.m_nExitCode, 1);
  EXPECT_NE(missing.m_strOut.find("bgm/none.mid"), std::string::npos) << missing.m_strOut;
  // A file that does not play says why, in the loader's own words (the tool writes no
  // error log to point at).
  const struct {
    const char* m_szName;
    std::string m_strBytes;
    const char* m_szReason;
  } refused[] = {
      {"bgm/text.mid", "not a midi file at all", "標準MIDIでない(4)"},
      {"bgm/long.mid", std::string("MThd\0\0\0\x08\0\0\0\x01\0\x60", 14), "標準MIDIでない(6)"},
      {"bgm/two.mid", std::string("MThd\0\0\0\x06\0\x02\0\x01\0\x60MTrk\0\0\0\0", 22), "対応フォーマットが2でない"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.m_szName);
    mn::test::WriteFile(c.m_szName, c.m_strBytes);
    // Inside the braces the tool's stderr goes to err.txt, so RunProgram's own 2>&1 catches none
    // of it and the reason is read from the file.
    const auto result = RunProgram("{ " + Tool(std::string("render-audio ") + c.m_szName + " out.wav 2>err.txt; }"));
    EXPECT_EQ(result.m_nExitCode, 1);
    const std::string err = mn::test::ReadFile("err.txt");
    EXPECT_NE(err.find(c.m_szReason), std::string::npos) << err;
    EXPECT_EQ(err.find("error log"), std::string::npos) << err;
  }
  // A negative --seconds is a usage error with exit 2, not a load failure with 1.
  EXPECT_EQ(RunProgram(Tool("render-audio bgm/Title.mid out.wav --seconds -1")).m_nExitCode, 2);
}

TEST(MediaTool, ConvertBitmapConvertsThePicturesAndNamesTheFilesThatFail) {
  mn::test::cTestFolder folder;
  ASSERT_TRUE(mn::test::MakeFactoryProject(false));
  namespace media = mn::media;
  // deep.bmp is a 24-bit 1 x 1 picture, the input the converter must refuse.
  mn::test::WriteFile("deep.bmp", media::EncodeBmp24(1, 1, {1, 2, 3}));

  // Without --in-place each output goes to a convert folder beside its input, as the printed
  // mapping shows.
  auto result = RunProgram(Tool("convert-bitmap bmp/Block.bmp bmp/Item.bmp --transparent 0"));
  ASSERT_EQ(result.m_nExitCode, 0) << result.m_strOut;
  EXPECT_NE(result.m_strOut.find("bmp/Block.bmp -> bmp/convert/Block.bmp"), std::string::npos) << result.m_strOut;
  media::cConvertPalettes palettes;
  std::string message;
  // The expected colour table comes from the palettes the tool itself loads, so the check
  // hard-codes no colours.
  ASSERT_TRUE(media::LoadConvertPalettes(palettes, message)) << message;
  for (const char* name : {"Block.bmp", "Item.bmp"}) {
    const std::string out = mn::test::ReadFile(std::filesystem::path("bmp/convert") / name);
    media::cBmpImage image;
    ASSERT_EQ(media::DecodeBmp(out, image), media::eBmpRead::kOk) << name;
    EXPECT_EQ(image.m_aTable, media::ConvertedTable(palettes)) << name;
    // Every converted pixel is 0 or inside 16..207, the same usable range the editor images use.
    for (std::uint8_t v : image.m_abPixels) EXPECT_TRUE(v == 0 || (v >= 16 && v <= 207)) << name << " " << int{v};
  }

  // From another folder with --project, in place, with a file that fails.
  std::filesystem::create_directory("elsewhere");
  std::filesystem::copy_file("bmp/Mark.bmp", "elsewhere/Mark.bmp");
  // Running from elsewhere makes relative inputs resolve there while --project .. points back at
  // the project; the working folder is restored straight after, so later paths start from the test
  // folder.
  std::filesystem::current_path("elsewhere");
  result = RunProgram(Tool("convert-bitmap --project .. --in-place --line 10:12 Mark.bmp ../deep.bmp"));
  std::filesystem::current_path("..");
  // One failed file makes the run exit 1 while the others are still converted: Mark.bmp changed in
  // place, and deep.bmp stays as written.
  EXPECT_EQ(result.m_nExitCode, 1);
  EXPECT_NE(result.m_strOut.find("deep.bmp は256色ではありません！"), std::string::npos) << result.m_strOut;
  EXPECT_NE(mn::test::ReadFile("elsewhere/Mark.bmp"), mn::test::ReadFile("bmp/Mark.bmp"));
  EXPECT_EQ(mn::test::ReadFile("deep.bmp"), media::EncodeBmp24(1, 1, {1, 2, 3}));

  // Each is a usage error with exit 2: --out together with --in-place, a transparent index above
  // 255, and no input at all.
  EXPECT_EQ(RunProgram(Tool("convert-bitmap --out x --in-place bmp/Block.bmp")).m_nExitCode, 2);
  EXPECT_EQ(RunProgram(Tool("convert-bitmap --transparent 256 bmp/Block.bmp")).m_nExitCode, 2);
  EXPECT_EQ(RunProgram(Tool("convert-bitmap")).m_nExitCode, 2);
}

}  // namespace
