// The world map window's editing without a window: the buttons at cursor cells, the
// popup menu's commands, undo over three snapshots, the settings and the close.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/media/bmp_fixture.h"
#include "support/test_folder.h"
#include "worldmap/world_map_file.h"
#include "worldmap/world_map_saving.h"
#include "worldmap/world_map_session.h"
#include "worldmap/world_map_settings.h"

namespace mn::worldmap {
namespace {

double Plenty() { return 1e12; }

struct cSessionFixture : ::testing::Test {
  cWorldMap map;
  cWorldMapSession session{map, Plenty};

  void At(int x, int y) { session.SetCursor(x, y); }
  // A right drag from one cell to another.
  void Pick(int fromX, int fromY, int toX, int toY) {
    At(fromX, fromY);
    session.RightPress();
    At(toX, toY);
    ASSERT_TRUE(session.RightRelease());
  }
  cWorldEvent World(const char* name) {
    cWorldEvent event;
    event.m_strName = name;
    return event;
  }
};

TEST_F(cSessionFixture, ChipModePaintsThePickedBrushClippedAtTheMapEdge) {
  for (int y = 0; y < map.m_nHeight; ++y)
    for (int x = 0; x < map.m_nWidth; ++x) map.SetCell(x, y, (x + 2 * y) % 10);
  Pick(5, 5, 4, 4);  // a 2 x 2 brush from (4, 4)
  EXPECT_EQ(session.SelectedChip(), -1);
  ASSERT_EQ(session.ChipBrush().Width(), 2);
  const std::int32_t topLeft = map.Cell(4, 4), bottomRight = map.Cell(5, 5);
  map.ClearCells();

  At(19, 14);  // the last cell: only the brush's top-left lands inside
  EXPECT_EQ(session.CursorFrame(), (cCellRect{19, 14, 2, 2}));
  session.LeftSample(true);
  EXPECT_TRUE(session.Modified());
  EXPECT_EQ(session.History().UndoCount(), 1u);
  EXPECT_EQ(map.Cell(19, 14), topLeft);
  At(0, 0);  // a move with the button held paints without another snapshot
  session.LeftSample(false);
  EXPECT_EQ(map.Cell(1, 1), bottomRight);
  EXPECT_EQ(session.History().UndoCount(), 1u);

  Pick(7, 7, 7, 7);  // a one-cell pick is the palette's choice too
  EXPECT_EQ(session.SelectedChip(), map.Cell(7, 7));
  session.PickChip(3);
  EXPECT_EQ(session.ChipBrush().ChipAt(0, 0), 3);
  session.PickChip(99);  // not a chip: nothing changes
  EXPECT_EQ(session.SelectedChip(), 3);
}

TEST_F(cSessionFixture, EventModePlacesTheTemplateAsTheOptionsSay) {
  session.SetMode(kModeEvents);
  At(3, 3);
  session.RightPress();  // no pick in event mode
  EXPECT_FALSE(session.Pick().Picking());
  EXPECT_FALSE(session.RightRelease());
  EXPECT_EQ(session.LeftSample(true).m_eAction, eEventBrushAction::None);  // no template chosen

  cWorldEvent templ = World("t");
  session.SetEventBrush(&templ);
  session.Options() = {false, false, true};
  for (int x : {1, 2, 4}) {
    At(x, 0);
    EXPECT_EQ(session.LeftSample(true).m_eAction, eEventBrushAction::Placed);
  }
  map.EventAt(4, 0)->m_aPages[0].m_nWorldNumber = 4;
  At(2, 0);  // replacing world 2 hands it the first free number again
  session.LeftSample(true);
  EXPECT_EQ(map.EventAt(2, 0)->m_aPages[0].m_nWorldNumber, 2);
  At(9, 9);
  session.LeftSample(true);
  EXPECT_EQ(map.EventAt(9, 9)->m_aPages[0].m_nWorldNumber, 3);
  session.History().Reset();

  // Edit before placing: the press takes no snapshot; the dialog's OK takes it.
  session.Options() = {false, true, true};
  At(10, 10);
  cLeftSample sample = session.LeftSample(true);
  ASSERT_EQ(sample.m_eAction, eEventBrushAction::EditBeforePlacing);
  EXPECT_TRUE(sample.OpensDialog());
  EXPECT_EQ(sample.m_prepared.m_aPages[0].m_nWorldNumber, 5);
  EXPECT_EQ(map.EventAt(10, 10), nullptr);
  EXPECT_EQ(session.History().UndoCount(), 0u);
  sample.m_prepared.m_strName = "edited";
  session.PlaceEditedEvent(sample.m_prepared, sample.m_nX, sample.m_nY);
  EXPECT_EQ(map.EventAt(10, 10)->m_strName, "edited");
  EXPECT_EQ(session.History().UndoCount(), 1u);

  // Edit if placed: the dialog works on the placed event; OK writes it back in place.
  session.Options() = {true, false, false};
  sample = session.LeftSample(true);
  ASSERT_EQ(sample.m_eAction, eEventBrushAction::EditPlaced);
  cWorldEvent edited = *map.EventAt(10, 10);
  edited.m_strName = "again";
  edited.m_nX = 0;  // the copy's position does not move the event
  session.CommitPlacedEvent(10, 10, edited);
  ASSERT_NE(map.EventAt(10, 10), nullptr);
  EXPECT_EQ(map.EventAt(10, 10)->m_strName, "again");
  EXPECT_TRUE(session.Undo());
  EXPECT_EQ(map.EventAt(10, 10)->m_strName, "edited");
}

TEST_F(cSessionFixture, PopupCommandsActOnTheCursorCell) {
  session.SetMode(kModeEvents);
  map.PlaceEvent(World("a"), 2, 2);
  At(5, 5);
  EXPECT_FALSE(session.CopyEvent());
  EXPECT_FALSE(session.PasteEvent());
  EXPECT_FALSE(session.DeleteEvent());
  EXPECT_EQ(session.History().UndoCount(), 0u);

  At(2, 2);
  EXPECT_TRUE(session.CutEvent());
  EXPECT_EQ(map.EventAt(2, 2), nullptr);
  EXPECT_EQ(session.Clipboard().Event().m_strName, "a");
  At(6, 1);
  EXPECT_TRUE(session.PasteEvent());
  EXPECT_EQ(map.EventAt(6, 1)->m_strName, "a");
  session.Options().m_bAutoNumber = true;
  At(7, 1);
  EXPECT_TRUE(session.PasteEvent());
  EXPECT_EQ(map.EventAt(7, 1)->m_aPages[0].m_nWorldNumber, 1);
  EXPECT_TRUE(session.DeleteEvent());
  EXPECT_EQ(map.m_aEvents.size(), 1u);
  const cWorldEvent fresh = session.NewEvent();
  EXPECT_EQ(fresh.m_nX, 7);
  EXPECT_EQ(fresh.m_aPages[0].m_nWorldNumber, 1);
  EXPECT_EQ(session.History().UndoCount(), 3u);  // cut, paste, paste, delete: the first dropped
}

TEST_F(cSessionFixture, UndoAndRedoKeepThreeSnapshots) {
  session.PickChip(1);
  for (int x = 0; x < 4; ++x) {
    At(x, 0);
    session.LeftSample(true);
  }
  EXPECT_EQ(session.History().UndoCount(), 3u);
  session.SetModified(false);
  for (int x = 3; x >= 1; --x) {
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(map.Cell(x, 0), 0) << x;
    EXPECT_EQ(map.Cell(x - 1, 0), 1) << x;
  }
  EXPECT_TRUE(session.Modified());
  EXPECT_FALSE(session.History().CanUndo());
  EXPECT_FALSE(session.Undo());
  ASSERT_TRUE(session.Redo());
  EXPECT_EQ(map.Cell(1, 0), 1);
  EXPECT_TRUE(session.History().CanRedo());
  At(10, 10);
  session.LeftSample(true);  // a new edit empties redo
  EXPECT_FALSE(session.History().CanRedo());
}

TEST(WorldMapSettings, ShrinkingRemovesEventsOutsideAndEmptiesTheHistory) {
  test::cTestFolder folder;
  cWorldMap map;
  cWorldMapSession session(map, Plenty);
  map.SetCell(9, 9, 4);
  map.SetCell(10, 3, 4);
  map.PlaceEvent(cWorldEvent(), 12, 3);
  map.PlaceEvent(cWorldEvent(), 9, 9);
  session.PickChip(2);
  session.SetCursor(0, 0);
  session.LeftSample(true);
  ASSERT_TRUE(session.History().CanUndo());
  session.SetModified(false);

  media::cEditorImages images;
  cWorldMap edited = map;
  edited.m_nWidth = 10;
  edited.m_nHeight = 10;
  edited.m_nStartX = 15;
  edited.m_nStartY = 12;
  edited.m_nBackColor = 100;
  edited.m_strBackImage.clear();
  std::string message;
  EXPECT_TRUE(ApplyWorldMapSettings(session, edited, images, message));
  EXPECT_EQ(map.m_nWidth, 10);
  EXPECT_EQ(map.m_nPitch, 16);
  EXPECT_EQ(map.Cell(9, 9), 4);
  EXPECT_EQ(map.m_nStartX, 9);
  EXPECT_EQ(map.m_nStartY, 9);
  EXPECT_EQ(map.m_nBackColor, 100);
  EXPECT_EQ(map.EventAt(12, 3), nullptr);
  EXPECT_NE(map.EventAt(9, 9), nullptr);
  EXPECT_FALSE(session.History().CanUndo());
  EXPECT_TRUE(session.Modified());
  EXPECT_TRUE(images.m_aSurfaces[media::kImageWorldBack].Empty());

  // A background picture is read at once; one that is missing is named in the message
  // and the settings hold all the same.
  test::WriteFile("bmp/Sky.bmp", media::test::BmpBytes({.m_nWidth = 4, .m_nHeight = 1, .m_nBits = 24},
                                                       std::string(12, '\x7f')));
  edited = map;
  edited.m_strBackImage = "bmp\\Sky.bmp";
  EXPECT_TRUE(ApplyWorldMapSettings(session, edited, images, message)) << message;
  EXPECT_EQ(images.m_aSurfaces[media::kImageWorldBack].Width(), 4);
  edited.m_strBackImage = "bmp\\Gone.bmp";
  edited.m_nWidth = 30;
  EXPECT_FALSE(ApplyWorldMapSettings(session, edited, images, message));
  EXPECT_NE(message.find("bmp\\Gone.bmp"), std::string::npos) << message;
  EXPECT_TRUE(images.m_aSurfaces[media::kImageWorldBack].Empty());
  EXPECT_EQ(map.m_nWidth, 30);
  EXPECT_EQ(map.Cell(9, 9), 4);
}

TEST(WorldMapClosing, TheAnswerDecidesWhatIsSavedAndTheMapIsReadAgain) {
  test::cTestFolder folder;
  std::filesystem::create_directories("data");
  cWorldMap map;
  cWorldMapSession session(map, Plenty);
  std::string error;
  ASSERT_TRUE(SaveWorldMapNow(session, error)) << error;
  media::cEditorImages images;
  std::vector<std::string> asked;
  auto answer = [&](stage::eAnswer a) {
    return [&asked, a](const std::string& text, const std::string& caption) {
      asked.push_back(text + "|" + caption);
      return a;
    };
  };
  const auto paint = [&](int chip) {
    session.PickChip(chip);
    session.SetCursor(1, 1);
    session.LeftSample(true);
  };

  // Unmodified: closes without a question.
  EXPECT_TRUE(ConfirmWorldMapClose(session, images, answer(stage::eAnswer::Cancel)).m_bMayClose);
  EXPECT_TRUE(asked.empty());

  paint(3);
  EXPECT_FALSE(ConfirmWorldMapClose(session, images, answer(stage::eAnswer::Cancel)).m_bMayClose);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::string(kWorldMapChangedQuestion) + "|保存確認");
  EXPECT_EQ(map.Cell(1, 1), 3);

  // No: the change is dropped by reading the file again.
  EXPECT_TRUE(ConfirmWorldMapClose(session, images, answer(stage::eAnswer::No)).m_bMayClose);
  EXPECT_EQ(map.Cell(1, 1), 0);
  EXPECT_FALSE(session.Modified());
  EXPECT_FALSE(session.History().CanUndo());

  // Yes: saved, so the map read again keeps it.
  paint(4);
  EXPECT_TRUE(ConfirmWorldMapClose(session, images, answer(stage::eAnswer::Yes)).m_bMayClose);
  EXPECT_EQ(map.Cell(1, 1), 4);
  cWorldMap stored;
  ASSERT_TRUE(ReloadWorldMap(stored));
  EXPECT_EQ(stored.Cell(1, 1), 4);

  // A save that fails keeps the window and the change.
  paint(5);
  std::filesystem::remove_all("data");
  test::WriteFile("data", "a file where the folder was");
  const cWorldMapClose failed = ConfirmWorldMapClose(session, images, answer(stage::eAnswer::Yes));
  EXPECT_FALSE(failed.m_bMayClose);
  EXPECT_FALSE(failed.m_strError.empty());
  EXPECT_EQ(map.Cell(1, 1), 5);
  EXPECT_TRUE(session.Modified());
}

}  // namespace
}  // namespace mn::worldmap
