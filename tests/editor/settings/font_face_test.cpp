// The face the font preview draws a stored name in: the name where it is installed, else
// the nearest installed Japanese face by style and spacing.
#include <gtest/gtest.h>

#include "settings/font_face.h"

namespace mn::editor {
namespace {

TEST(FontFace, InstalledOrTheNearestJapaneseFace) {
  const std::vector<std::string> installed = {"DejaVu Sans", "IPAGothic", "IPAPGothic", "IPAMincho", "Arial"};
  const std::vector<std::string> japanese = {"IPAGothic", "IPAPGothic", "IPAMincho"};
  const struct {
    const char* m_szName;
    const char* m_szFace;
  } cases[] = {
      {"Arial", "Arial"},               // installed: itself
      {"arial", "Arial"},               // names match without regard to case
      {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ 明朝", "IPAMincho"},
      {"HG行書体", "IPAMincho"},
      {"HGPｺﾞｼｯｸE", "IPAPGothic"},
      {"Times New Roman", "IPAMincho"},
      {"MS Sans Serif", "IPAGothic"},
      {"Tahoma", "IPAGothic"},
  };
  for (const auto& c : cases) EXPECT_EQ(PreviewFace(c.m_szName, installed, japanese), c.m_szFace) << c.m_szName;
  // Without a Japanese face the name goes to the toolkit as it is.
  EXPECT_EQ(PreviewFace("ＭＳ 明朝", installed, {}), "ＭＳ 明朝");
  // Without a mincho face a serif name takes the nearest there is.
  EXPECT_EQ(PreviewFace("ＭＳ Ｐ明朝", installed, {"IPAGothic", "IPAPGothic"}), "IPAPGothic");
}

}  // namespace
}  // namespace mn::editor
