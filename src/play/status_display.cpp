/*
 * Builds the status line at the top of the game screen. For each status item the system data
 * enables, in list order, it writes the label and a number as texts and reserves room for the HP
 * and SP gauges, advancing an x position; the time left is added when the stage has a time limit.
 * Only after that does it darken the strip behind everything and fill the gauges, so the shading
 * covers exactly the width used. The texts go back to the caller as UTF-8, to be drawn over the
 * surface in GameFont's face and cell.
 */
#include "play/status_display.h"

#include <algorithm>
#include <cstdio>

#include "model/system/font_names.h"
#include "text/cp932.h"

namespace mn::play {
namespace {

constexpr int kMargin = 8, kGap = 16, kTextTop = 4;
constexpr media::cColour kHPColour = media::Rgb(232, 64, 48), kSPColour = media::Rgb(48, 128, 232);
constexpr media::cColour kGaugeBack = media::Rgb(40, 40, 40);

// Darkens a box of the screen to half its brightness (a see-through window).
void ShadeBox(media::cSurface& view, int x, int y, int w, int h) {
  // Clipped to the surface, so a box that reaches past the edge only shades what lies inside.
  const int left = std::max(0, x), top = std::max(0, y);
  const int right = std::min(view.Width(), x + w), bottom = std::min(view.Height(), y + h);
  for (int row = top; row < bottom; ++row)
    for (int column = left; column < right; ++column) {
      const media::cColour c = view.ColourAt(column, row);
      view.PutColour(column, row, media::Rgb(c.m_nRed / 2, c.m_nGreen / 2, c.m_nBlue / 2));
    }
}

void FillBox(media::cSurface& view, int x, int y, int w, int h, const media::cColour& colour) {
  for (int row = std::max(0, y); row < std::min(view.Height(), y + h); ++row)
    for (int column = std::max(0, x); column < std::min(view.Width(), x + w); ++column) view.PutColour(column, row, colour);
}

// The width of a CP932 text in dots: a byte is one half-width cell.
int TextWidth(const std::string& cp932) { return static_cast<int>(cp932.size()) * kTextCellWidth; }

}  // namespace

std::string StatusNumber(long long value, int digits) {
  // Negative values show as 0; with no digit count the full number is written.
  value = std::max(0LL, value);
  if (digits <= 0) return std::to_string(value);
  // At most 9 digits, so the maximum stays well within long long and the buffer.
  digits = std::min(digits, 9);
  long long most = 1;
  for (int i = 0; i < digits; ++i) most *= 10;
  char buffer[32];
  // Capped at the largest number that fits the width and padded with zeros: 12345 in 3 digits
  // shows 999, and 7 in 3 digits shows 007.
  std::snprintf(buffer, sizeof buffer, "%0*lld", digits, std::min(value, most - 1));
  return buffer;
}

void DrawStatus(media::cSurface& view, const cWorld& world, const model::cSystemData& system,
                std::vector<media::cViewText>& texts) {
  // When the stage hides the status, nothing is drawn or written.
  if (world.Stage().m_bShowStatus == 0) return;
  const cPlayChara* hero = world.Hero() >= 0 ? &world.Charas()[static_cast<std::size_t>(world.Hero())] : nullptr;
  const cGameState& game = world.Game();
  std::vector<media::cViewText> line;
  struct cGauge {
    int m_nX;
    long long m_nValue, m_nMost;
    media::cColour m_colour;
  };
  std::vector<cGauge> gauges;
  int x = kMargin;
  auto write = [&](const std::string& cp932) {
    if (cp932.empty()) return;
    line.push_back({x, kTextTop, text::Cp932ToUtf8(cp932), media::kWhite});
    // Half a cell separates a text from whatever follows it.
    x += TextWidth(cp932) + kTextCellWidth / 2;
  };
  // Item indexes match the kItem constants, so the order of the system's list is the order on
  // screen; items past kStatusItemCount are not shown.
  for (int item = 0; item < kStatusItemCount && item < system.m_listStatus.Count(); ++item) {
    const model::cStatusItem& setting = system.m_listStatus[static_cast<std::size_t>(item)];
    if (setting.m_bShow == 0) continue;
    if (setting.m_bSymbol != 0) write(setting.m_strLabel);
    switch (item) {
      // The world score is the score gained since the world began.
      case kItemWorldScore: write(StatusNumber(game.m_nScore - world.ScoreAtBegin(), setting.m_nDigits)); break;
      case kItemScore: write(StatusNumber(game.m_nScore, setting.m_nDigits)); break;
      case kItemHP:
      case kItemSP: {
        // Without a hero, HP and SP take no room, but their label and the gap after them still do.
        if (!hero) break;
        const bool hp = item == kItemHP;
        const long long value = hero->m_anStatus[hp ? kStatusHP : kStatusSP];
        const long long most = hero->m_anStatus[hp ? kStatusMaxHP : kStatusMaxSP];
        gauges.push_back({x, value, most, hp ? kHPColour : kSPColour});
        x += kStatusGaugeWidth + kTextCellWidth / 2;
        if (setting.m_bShowNumber != 0) write(std::to_string(std::max(0LL, value)));
        break;
      }
      case kItemLives: write(game.m_bInfiniteLives ? std::string("--") : StatusNumber(game.m_nLives, setting.m_nDigits)); break;
      default: break;
    }
    // Together with the half cell after a text, this brings the gap after a written text to kGap.
    x += kGap - kTextCellWidth / 2;
  }
  if (world.Stage().m_bTimeLimit != 0) write("TIME " + StatusNumber(world.TimeLeft(), 3));
  // When nothing was written and no gauge was placed, the screen is left unshaded.
  if (line.empty() && gauges.empty()) return;
  ShadeBox(view, 0, 0, std::min(view.Width(), x + kMargin), kStatusHeight);
  for (const cGauge& g : gauges) {
    const int top = kTextTop + 4, height = kTextCellHeight - 8;
    FillBox(view, g.m_nX, top, kStatusGaugeWidth, height, kGaugeBack);
    // The fill is scaled to the gauge's inside: HP 30 of 100 in a gauge 100 dots wide fills 30 *
    // 98 / 100 = 29 dots, and a maximum of 0 fills nothing.
    const long long filled = g.m_nMost > 0 ? std::clamp(g.m_nValue, 0LL, g.m_nMost) * (kStatusGaugeWidth - 2) / g.m_nMost : 0;
    FillBox(view, g.m_nX + 1, top + 1, static_cast<int>(filled), height - 2, g.m_colour);
  }
  texts.insert(texts.end(), line.begin(), line.end());
}

media::cFontSpec GameFont(const model::cSystemData& system) {
  return media::cFontSpec{model::FontName(system.m_nFont), kTextCellWidth, kTextCellHeight};
}

}  // namespace mn::play
