// The composed world map view and chip palette, checked pixel by pixel against sheets
// whose every 32 x 32 cell has its own colour.
#include <gtest/gtest.h>

#include "media/editor_colours.h"
#include "worldmap/world_map_view.h"

namespace mn::worldmap {
namespace {

using media::cColour;
using media::Rgb;

// A sheet whose pixel colour names its cell: red = column + 1, green = row + 1, blue = tag.
void MakeSheet(media::cSurface& sheet, int width, int height, int tag) {
  ASSERT_TRUE(sheet.CreateSurface(width, height, 24, false));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = sheet.Pixel(x, y);
      // Bytes are stored blue, green, red, matching CellColour's Rgb(column + 1, row + 1, tag).
      // The + 1 keeps column and row 0 from giving a zero channel.
      p[0] = static_cast<std::uint8_t>(tag);
      p[1] = static_cast<std::uint8_t>(y / 32 + 1);
      p[2] = static_cast<std::uint8_t>(x / 32 + 1);
    }
}
cColour CellColour(int column, int row, int tag) { return Rgb(column + 1, row + 1, tag); }
// The colour of chip picture g of the chip sheet.
cColour Picture(int g) { return CellColour(g % kChipsPerRow, g / kChipsPerRow, 1); }

// Palette entry 40 of the shared editor palette is set to this colour for each test and restored
// afterwards.
constexpr int kBackColourNumber = 40;
const cColour kBackColour = Rgb(10, 200, 30);

struct cWorldViewFixture : ::testing::Test {
  media::cSurface chips, events, back, view;
  cWorldMap map;
  media::cPaletteEntry savedEntry;

  void SetUp() override {
    // The chip sheet is 5 x 10 cells and the event sheet 2 x 10. The background is 40 x 30 cells,
    // twice the 640 x 480 view in each direction.
    MakeSheet(chips, 160, 320, 1);
    MakeSheet(events, 64, 320, 2);
    MakeSheet(back, 1280, 960, 3);
    ASSERT_TRUE(view.CreateSurface(640, 480, 24, false));
    map.m_nBackColor = kBackColourNumber;
    // The editor palette is global, so the entry is saved here and put back in TearDown, leaving
    // other tests unaffected.
    savedEntry = media::EditorColours().m_aEditorPalette[kBackColourNumber];
    media::EditorColours().m_aEditorPalette[kBackColourNumber] = media::EntryOf(kBackColour);
  }
  void TearDown() override { media::EditorColours().m_aEditorPalette[kBackColourNumber] = savedEntry; }
  cWorldPictures Pictures() const { return {&back, &chips, &events}; }
  cColour At(int x, int y) const { return view.ColourAt(x, y); }
  // Returns the map's own stored event, not the local copy, so later changes through the reference
  // show in the drawn view.
  cWorldEvent& Place(int x, int y, int type, int graphic, int number) {
    cWorldEvent event;
    event.m_aPages.At(0).m_nType = type;
    event.m_aPages.At(0).m_nGraphic = graphic;
    event.m_aPages.At(0).m_nWorldNumber = number;
    map.PlaceEvent(event, x, y);
    return *map.EventAt(x, y);
  }
};

TEST_F(cWorldViewFixture, ChipsShowTheirPictureNumberAndTheBackgroundColourShowsPastTheMap) {
  map.m_aChips[3].m_nImage = 17;  // chip 3 shows picture 17: column 2, row 3 of the sheet
  map.SetCell(1, 1, 3);
  map.SetCell(16, 11, 9);
  DrawWorldMapView(view, map, 0, 0, Pictures());
  // Pixel (37, 62) lies in view cell (1,1), which is map cell (1,1) at scroll (0,0).
  EXPECT_EQ(At(32 + 5, 32 + 30), Picture(17));
  EXPECT_EQ(At(5, 5), Picture(0));
  // Pixel (639, 479) is in cell (19,14), the last view cell, which still holds chip 0.
  EXPECT_EQ(At(639, 479), Picture(0));

  // Scrolled to (15, 10): cell (16, 11) is the second of the view; columns 20 and on lie
  // outside the map.
  DrawWorldMapView(view, map, 15, 10, Pictures());
  EXPECT_EQ(At(32 + 1, 32 + 1), Picture(9));
  // Pixel 159 is in view column 4, which is map column 19. Pixel 160 starts map column 20, past
  // the map, where the background colour shows.
  EXPECT_EQ(At(5 * 32 - 1, 10), Picture(0));
  EXPECT_EQ(At(5 * 32, 10), kBackColour);
  EXPECT_EQ(At(10, 5 * 32), kBackColour);
}

TEST_F(cWorldViewFixture, TheBackgroundPictureScrollsWithTheMapWhenItIsUsed) {
  cWorldPictures backOnly{&back, nullptr, nullptr};
  map.m_nUseBackImage = 0;
  DrawWorldMapView(view, map, 2, 1, backOnly);
  EXPECT_EQ(At(0, 0), kBackColour);
  map.m_nUseBackImage = 1;
  DrawWorldMapView(view, map, 2, 1, backOnly);
  // At scroll (2,1) the picture shifts by whole cells, so pixel (0,0) shows background cell (2,1).
  EXPECT_EQ(At(0, 0), CellColour(2, 1, 3));
  EXPECT_EQ(At(31, 31), CellColour(2, 1, 3));
  EXPECT_EQ(At(32, 32), CellColour(3, 2, 3));
  // A picture smaller than the view leaves the colour beyond it.
  media::cSurface small;
  MakeSheet(small, 96, 64, 4);
  DrawWorldMapView(view, map, 2, 1, {&small, nullptr, nullptr});
  // The 96 x 64 sheet is 3 x 2 cells. Scrolled by two columns, only its last column remains, so
  // from x = 32 the colour shows.
  EXPECT_EQ(At(0, 0), CellColour(2, 1, 4));
  EXPECT_EQ(At(32, 0), kBackColour);
  // Chips cover the picture.
  DrawWorldMapView(view, map, 2, 1, {&back, &chips, nullptr});
  EXPECT_EQ(At(0, 0), Picture(0));
}

TEST_F(cWorldViewFixture, EventsShowTheirFirstPageHalfSizeFramedWithTheWorldNumberBelow) {
  Place(2, 3, kEventWorld, 4, 12);                    // numbered world: left column
  cWorldEvent& unnumbered = Place(5, 3, kEventWorld, 1, 0);  // right column, no number
  unnumbered.m_aPages.push_back(cWorldEventPage());   // only the first page counts
  unnumbered.m_aPages.back().m_nWorldNumber = 7;
  Place(7, 3, kEventRoad, 2, 5);                      // a road shows no number
  const auto texts = DrawWorldMapView(view, map, 1, 1, Pictures());

  // Map column 2 at scroll 1 is view column 1, giving 32, and the picture starts 15 pixels in. Row
  // 3 at scroll 1 gives 64, plus 1.
  const int x = EventPictureX(2, 1), y = EventPictureY(3, 1);
  ASSERT_EQ(x, 32 + 15);
  ASSERT_EQ(y, 64 + 1);
  // Corners 0 and 15 show that the 32-pixel sheet cell is drawn at 16 x 16. Its sheet row is the
  // graphic number.
  for (auto [dx, dy] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}})
    EXPECT_EQ(At(x + dx, y + dy), CellColour(0, 4, 2)) << dx << "," << dy;
  // The frame lies one pixel outside the picture on each side, from -1 to 16.
  for (auto [dx, dy] : {std::pair{-1, -1}, {16, -1}, {-1, 16}, {16, 16}, {8, 16}})
    EXPECT_EQ(At(x + dx, y + dy), kEventFrameColour) << dx << "," << dy;
  EXPECT_EQ(At(x - 2, y + 5), Picture(0));
  EXPECT_EQ(At(EventPictureX(5, 1) + 3, y + 3), CellColour(1, 1, 2));
  EXPECT_EQ(At(EventPictureX(7, 1) + 3, y + 3), CellColour(0, 2, 2));

  ASSERT_EQ(texts.size(), 1u);
  // Only the numbered world yields a text; it starts at the picture's left, 15 pixels below its
  // top.
  EXPECT_EQ(texts[0], (media::cViewText{x, y + 15, "12", kWorldNumberColour}));
  EXPECT_EQ(view.Font().m_nCellWidth, kWorldNumberCellWidth);
}

TEST_F(cWorldViewFixture, TheWorldNumberIsPlacedByItsDigitCount) {
  struct {
    int m_nNumber;
    int m_nOffset;
  } const cases[] = {{1, 4}, {9, 4}, {10, 0}, {99, 0}, {100, -8}, {999, -8}};
  for (const auto& c : cases) {
    map.ClearEvents();
    Place(3, 2, kEventWorld, 0, c.m_nNumber);
    const auto texts = DrawWorldMapView(view, map, 0, 0, Pictures());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].m_nX, EventPictureX(3, 0) + c.m_nOffset) << c.m_nNumber;
    EXPECT_EQ(texts[0].m_strText, std::to_string(c.m_nNumber));
  }
}

TEST_F(cWorldViewFixture, TheCursorFrameIsTwoDotsWide) {
  const cCellRect cursor{3, 2, 2, 1};
  DrawWorldMapView(view, map, 1, 1, Pictures(), &cursor);
  // Cursor (3,2) at scroll (1,1) is view cell (2,1). Two cells wide and one high, it gives left
  // 64, top 32, right 128 and bottom 64.
  const int left = 2 * 32, top = 32, right = left + 64, bottom = top + 32;
  // Each edge is drawn on the boundary pixel and the one before it; the pixels just beyond stay
  // chip pictures.
  for (auto [x, y] : {std::pair{left, top + 10}, {left - 1, top + 10}, {right, top + 5}, {right - 1, top + 5},
                      {left + 20, top}, {left + 20, top - 1}, {left + 40, bottom}, {left + 40, bottom - 1}})
    EXPECT_EQ(At(x, y), kWorldCursorColour) << x << "," << y;
  EXPECT_EQ(At(left + 1, top + 10), Picture(0));
  EXPECT_EQ(At(left - 2, top + 10), Picture(0));
}

TEST_F(cWorldViewFixture, ChipPaletteShowsFiveARowAndFramesTheChosenChip) {
  map.m_aChips.resize(12);
  map.m_aChips[6].m_nImage = 23;
  map.m_aChips[11].m_nImage = 2;
  ASSERT_TRUE(view.CreateSurface(160, 96, 24, false));
  // The fourth argument is the first palette row shown, so the top-left cell is chip 1 * 5 = 5.
  // Chip 6 gets the frame.
  DrawChipPalette(view, map, &chips, 1, 6);
  EXPECT_EQ(At(5, 5), Picture(map.m_aChips[5].m_nImage));
  EXPECT_EQ(At(32 + 5, 5), Picture(23));
  EXPECT_EQ(At(32 + 5, 32 + 5), Picture(2));  // chip 11, the last
  // The cell after chip 11 has no chip and stays black.
  EXPECT_EQ(At(64 + 5, 32 + 5), media::kBlack);
  EXPECT_EQ(At(32, 10), kWorldCursorColour);
  EXPECT_EQ(At(64, 10), kWorldCursorColour);
  // Twelve chips at five a row need 3 rows.
  EXPECT_EQ(ChipPaletteRows(map), 3);
  // Pixel (40,10) is column 1 of row 0; with one row scrolled that is chip (0 + 1) * 5 + 1 = 6.
  EXPECT_EQ(ChipPaletteAt(map, 40, 10, 1), 6);
  EXPECT_EQ(ChipPaletteAt(map, 40, 40, 1), 11);
  // Pixel (70,40) gives (1 + 1) * 5 + 2 = 12, past chip 11.
  EXPECT_EQ(ChipPaletteAt(map, 70, 40, 1), -1);  // past the last chip
  // x = 165 falls in column 5, beyond the five palette columns.
  EXPECT_EQ(ChipPaletteAt(map, 165, 10, 0), -1);
}

TEST_F(cWorldViewFixture, TheEventPreviewFillsItsSquare) {
  cWorldEventPage page;
  page.m_nGraphic = 3;
  ASSERT_TRUE(view.CreateSurface(64, 64, 24, false));
  DrawEventPreview(view, &events, page);
  // Graphic 3 is taken from event sheet cell (1,3), and that 32 x 32 cell is stretched over the
  // whole 64 x 64 view.
  EXPECT_EQ(At(0, 0), CellColour(1, 3, 2));
  EXPECT_EQ(At(63, 63), CellColour(1, 3, 2));
  DrawEventPreview(view, nullptr, page);
  // With no event sheet, the preview is black.
  EXPECT_EQ(At(10, 10), media::kBlack);
}

}  // namespace
}  // namespace mn::worldmap
