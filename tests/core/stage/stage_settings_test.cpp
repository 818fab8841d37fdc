// The stage's play settings: member count per version, the hit level's derived members
// and the scroll-limit clamp.
#include <gtest/gtest.h>

#include "stage/stage_settings.h"

namespace mn::stage {
namespace {

TEST(StageSettings, StoredMemberCountFollowsTheVersion) {
  const cStageSettings s;
  // 98 today; 155 adds 8, 166/183/184/199/225 one each, 200 adds 14.
  const std::pair<int, std::size_t> cases[] = {{513, 98}, {225, 98}, {224, 97}, {200, 97},
                                               {199, 83}, {180, 80}, {154, 71}};
  for (auto [version, count] : cases) EXPECT_EQ(s.Fields(version).Numeric().size(), count) << version;
  EXPECT_EQ(s.Fields(513).Strings().size(), 1u);
}

TEST(StageSettings, HitLevelDerivesItsMembers) {
  struct cCase {
    int m_nGiven, m_nLevel, m_nB;
    double m_dSpeed;
  };
  // Levels outside the list are limited to it before anything is derived.
  const cCase cases[] = {{10, 10, 10, 60}, {15, 15, 5, 60},    {5, 5, 5, 30},
                         {1, 1, 1, 6},     {19, 19, 9, 60},    {20, 19, 9, 60},
                         {0, 1, 1, 6},     {-1717986918, 1, 1, 6}, {2147483647, 19, 9, 60}};
  for (const cCase& c : cases) {
    cStageSettings s;
    s.m_dGravity = 0.5;
    s.ApplyHitLevel(c.m_nGiven);
    EXPECT_EQ(s.m_nHitLevel, c.m_nLevel);
    EXPECT_EQ(s.m_nHitB, c.m_nB) << c.m_nLevel;
    EXPECT_DOUBLE_EQ(s.m_dHitB, c.m_nB);
    EXPECT_DOUBLE_EQ(s.m_dHitB2, c.m_nB * c.m_nB);
    EXPECT_DOUBLE_EQ(s.m_dSpeedFactor, c.m_dSpeed) << c.m_nLevel;
    EXPECT_DOUBLE_EQ(s.m_dGravityPerB2, 0.5 / (c.m_nB * c.m_nB));
    EXPECT_DOUBLE_EQ(s.m_dSpeedPerB, c.m_dSpeed / c.m_nB);
    EXPECT_EQ(s.m_nHitB8, c.m_nB * 8);
  }
  EXPECT_EQ(HitLevelText(3), "レベル3 (速度制限=180)");
  EXPECT_EQ(HitLevelText(12), "レベル2 (速度制限=600)");
}

TEST(StageSettings, ScrollLimitsAreOnlyLowered) {
  cStageSettings s;
  s.m_nWidth = 30;
  s.m_nHeight = 20;
  s.m_nScrollMinX = 15;
  s.m_nScrollMaxX = 40;
  s.m_nScrollMinY = 2;
  s.m_nScrollMaxY = 19;
  s.ClampScrollLimits();
  EXPECT_EQ(s.m_nScrollMinX, 10);
  EXPECT_EQ(s.m_nScrollMaxX, 29);
  EXPECT_EQ(s.m_nScrollMinY, 2);
  EXPECT_EQ(s.m_nScrollMaxY, 19);
  // A stage narrower than the screen never gets a negative limit.
  s.m_nWidth = 5;
  s.ClampScrollLimits();
  EXPECT_EQ(s.m_nScrollMinX, 0);
}

}  // namespace
}  // namespace mn::stage
