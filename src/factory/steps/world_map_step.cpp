// The factory world map: a small continent with four worlds joined by roads, from the
// village by the sea to the castle in the mountains.
#include "record/record_file.h"
#include "steps/steps.h"
#include "text/cp932.h"
#include "worldmap/world_map_file.h"

namespace mn::factory {
namespace {
using worldmap::cWorldEvent;
using worldmap::cWorldEventPage;

// Chip number = picture number of bmp\WorldMapChip.bmp, with the letter the map below
// uses for it.
struct cChipSpec {
  char m_cLetter;
  int m_nBlocked;
  const char* m_szName;
};
constexpr cChipSpec kChips[] = {
    {'~', 1, "水"},     {'=', 1, "深い海"}, {'^', 1, "山"},     {'T', 1, "森"},     {'R', 1, "岩山"},
    {'.', 0, "草原"},   {'#', 0, "道"},     {'s', 0, "砂浜"},   {'H', 0, "橋"},     {'*', 0, "花畑"},
    {'o', 0, "雪原"},   {'+', 0, "石畳"},   {'|', 1, "木の柵"}, {'h', 1, "家"},     {'L', 1, "溶岩"},
};

constexpr const char* kRows[] = {
    "=~s..TTTTTTooo^^^^^^",
    "=~s..TTTTTTooo^^^^^^",
    "=~s..TTTTT.....RRLL^",
    "=s.....*........##^^",
    "=s....*.####....#RRR",
    "=shh|h|.#*.#~...#...",
    "=s......#.*#~...#...",
    "=s#######..#~...#...",
    "=s+++......#~...#...",
    "=s.+.TT.T..#H####...",
    "=s....TT.T..~.......",
    "=~s..*.*....~sssssss",
    "=~sT..*.*...~~~~~~~~",
    "=~sT*....*..~~~=====",
    "=~s.TT......~~~=====",
};
constexpr int kWidth = 20;
constexpr int kHeight = 15;

// Rows of bmp\WorldEvent.bmp the factory uses.
constexpr int kGraphicMarker = 0;
constexpr int kGraphicCastle = 1;
constexpr int kGraphicVillage = 2;
constexpr int kGraphicTower = 4;
constexpr int kGraphicRoad = 5;
constexpr int kGraphicGate = 6;

struct cWorldSpec {
  int m_nX, m_nY;
  int m_nGraphic;
  const char* m_szName;
  const char* m_szStage;
};
// Stage files of the sample stages, stored as the event dialog stores a chosen file.
constexpr cWorldSpec kWorlds[] = {
    {4, 7, kGraphicVillage, "はじまりの村", "data\\stg4\\Stage1.stg4_513"},
    {8, 4, kGraphicMarker, "みどりの森", "data\\stg4\\Stage2.stg4_513"},
    {14, 9, kGraphicTower, "みずうみの塔", "data\\stg4\\Stage3.stg4_513"},
    {17, 3, kGraphicCastle, "ほのおの城", "data\\stg4\\Stage4.stg4_513"},
};

cWorldEvent Event(const char* name, std::int32_t type, int graphic) {
  cWorldEvent event;
  event.m_strName = text::Cp932(name);
  event.m_aPages.At(0).m_nType = type;
  event.m_aPages.At(0).m_nGraphic = graphic;
  return event;
}

}  // namespace

bool WriteWorldMap(std::string& error) {
  worldmap::cWorldMap map;
  map.m_strName = text::Cp932("はじまりの大陸");
  map.m_aChips.clear();
  for (std::size_t i = 0; i < std::size(kChips); ++i) {
    worldmap::cWorldChip chip;
    chip.m_nImage = static_cast<std::int32_t>(i);
    chip.m_nBlocked = kChips[i].m_nBlocked;
    chip.m_strName = text::Cp932(kChips[i].m_szName);
    map.m_aChips.push_back(chip);
  }
  map.SetSize(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const char letter = kRows[y][x];
      for (std::size_t i = 0; i < std::size(kChips); ++i)
        if (kChips[i].m_cLetter == letter) map.SetCell(x, y, static_cast<std::int32_t>(i));
    }
  map.m_nStartX = 2;
  map.m_nStartY = 7;

  // Each world appears once the one before it is cleared; the last one ends the game.
  int number = 0;
  for (const cWorldSpec& spec : kWorlds) {
    cWorldEvent world = Event(spec.m_szName, worldmap::kEventWorld, spec.m_nGraphic);
    cWorldEventPage& page = world.m_aPages.At(0);
    map.AssignWorldNumbers(world, nullptr);
    page.m_nAppearWorld = number;
    number = page.m_nWorldNumber;
    page.m_nPlayableAfterClear = 1;
    page.m_strWorldName = world.m_strName;
    page.m_strStageFile = spec.m_szStage;
    map.PlaceEvent(world, spec.m_nX, spec.m_nY);
  }
  const cWorldSpec& last = kWorlds[std::size(kWorlds) - 1];
  map.EventAt(last.m_nX, last.m_nY)->m_aPages.At(0).m_nOnGameClear = 2;
  // The bridge over the river opens when the forest world is cleared.
  cWorldEvent bridge = Event("橋", worldmap::kEventRoad, kGraphicRoad);
  bridge.m_aPages.At(0).m_nAppearWorld = 2;
  bridge.m_aPages.At(0).m_nPassable = 1;
  map.PlaceEvent(bridge, 12, 9);

  map.m_aTemplates.resize(1);
  cWorldEvent world = Event("ワールド", worldmap::kEventWorld, kGraphicMarker);
  world.m_aPages.At(0).m_nPlayableAfterClear = 1;
  map.m_aTemplates.push_back(world);
  cWorldEvent road = Event("道", worldmap::kEventRoad, kGraphicRoad);
  road.m_aPages.At(0).m_nPassable = 1;
  map.m_aTemplates.push_back(road);
  map.m_aTemplates.push_back(Event("壁", worldmap::kEventWall, kGraphicGate));
  return record::SaveRecord(map, worldmap::kDefaultWorldMapPath, &error);
}

}  // namespace mn::factory
