#pragma once
// How the factory's sprite sheets are laid out, shared by the image step (which draws
// them) and the database step (whose animation sets and animations point into them).
// The editor's own drawing rules fix the sheet geometry; the cell meanings are ours.
namespace mn::factory {

// Block and mark sheets: 32 x 32 graphics, 15 per 32-pixel column; graphic n sits in
// column n / 15, row n % 15. Graphic 0 is "empty" and stays blank.
inline constexpr int kBlockColumns = 10;   // 150 block graphics, 480 pixels high
inline constexpr int kMarkColumns = 8;     // 120 marks (mark numbers 0..119)

// Block graphics of the first column; columns 1..9 hold one scenery theme each
// (grassland, desert, snow, cave, castle, forest, volcano, sky, sea floor) with the
// rows of kThemeRow... below: graphic = 15 * column + row.
inline constexpr int kBlockGround = 1;     // grass on soil
inline constexpr int kBlockDirt = 2;
inline constexpr int kBlockBrick = 3;
inline constexpr int kBlockStone = 4;
inline constexpr int kBlockPlatform = 5;   // a thin board (pass-through platform)
inline constexpr int kBlockLadder = 6;
inline constexpr int kBlockQuestion = 7;   // an item block
inline constexpr int kBlockUsed = 8;       // the item block once emptied
inline constexpr int kBlockSpikes = 9;
inline constexpr int kBlockIce = 10;
inline constexpr int kBlockWater = 11;
inline constexpr int kBlockLava = 12;
inline constexpr int kBlockCloud = 13;
inline constexpr int kBlockCrate = 14;
inline constexpr int kThemeTopLeft = 0, kThemeTop = 1, kThemeTopRight = 2;
inline constexpr int kThemeInnerLeft = 3, kThemeInner = 4, kThemeInnerRight = 5;
inline constexpr int kThemeBrick = 6, kThemeBlock = 7, kThemePlatform = 8;
inline constexpr int kThemePillarTop = 9, kThemePillar = 10, kThemeBackWall = 11;
inline constexpr int kThemeWindow = 12, kThemeBush = 13, kThemeSpikes = 14;

// Character sheets (Character1..8.bmp): 15 characters per sheet, one per 32-pixel row,
// 20 cells of 32 x 32 per row, facing left (the editor mirrors them for facing right).
// Character graphic n is on sheet n / 15, row n % 15.
inline constexpr int kCharaSheets = 8;
inline constexpr int kCharaCellsPerRow = 20;
// Cells of a character row.
inline constexpr int kCellStand = 0;
inline constexpr int kCellWalk1 = 1;
inline constexpr int kCellWalk2 = 2;
inline constexpr int kCellWalk3 = 3;
inline constexpr int kCellJump = 4;
inline constexpr int kCellFall = 5;
inline constexpr int kCellAttack1 = 6;
inline constexpr int kCellAttack2 = 7;
inline constexpr int kCellHurt = 8;
inline constexpr int kCellDefeated = 9;
inline constexpr int kCellFly1 = 10;   // the animation set's flying offset points here
inline constexpr int kCellFly2 = 11;
inline constexpr int kCellInvincible1 = 12;  // invincible offset
inline constexpr int kCellInvincible2 = 13;
inline constexpr int kCellAsBlock = 14;      // block offset
inline constexpr int kCellExtra = 15;        // 15..19 free poses (crouch, climb, cheer, ...)

// Item sheet: 32 x 32 items at (64 * (n / 15), 32 * (n % 15)); the second 32 pixels of
// each 64-pixel column hold the item's second animation frame.
inline constexpr int kItemColumns = 4;  // 60 items, 256 x 480
// Item graphics.
inline constexpr int kItemCoin = 1;
inline constexpr int kItemHeart = 2;
inline constexpr int kItemKey = 3;
inline constexpr int kItemGem = 4;
inline constexpr int kItemStar = 5;      // invincibility
inline constexpr int kItemPotion = 6;    // recovery
inline constexpr int kItemLife = 7;      // one more life
inline constexpr int kItemClock = 8;     // more time
inline constexpr int kItemShield = 9;
inline constexpr int kItemSword = 10;
inline constexpr int kItemBomb = 11;
inline constexpr int kItemApple = 12;
inline constexpr int kItemChest = 13;
inline constexpr int kItemRing = 14;
// Small items: 16 x 16 at (32 * (n / 15), 16 * (n % 15)); 128 x 240.
// Shots: 16 x 16 at (32 * (n / 30), 16 * (n % 30)), 30 per 32-pixel column; 128 x 480.
inline constexpr int kShotColumns = 4;
// Shot graphics: sixteen shapes in this order, then the same shapes in other colours
// (graphic 16 + k is shape k again). The right half of each shot column holds frame 2.
inline constexpr int kShotFire = 1;
inline constexpr int kShotEnergy = 2;
inline constexpr int kShotBullet = 3;
inline constexpr int kShotArrow = 4;
inline constexpr int kShotStar = 5;
inline constexpr int kShotBubble = 6;
inline constexpr int kShotIce = 7;
inline constexpr int kShotLeaf = 8;
inline constexpr int kShotBomb = 9;
inline constexpr int kShotBolt = 10;
inline constexpr int kShotRing = 11;
inline constexpr int kShotSlash = 12;
inline constexpr int kShotNeedle = 13;
inline constexpr int kShotRock = 14;
inline constexpr int kShotBeam = 15;
inline constexpr int kShotNote = 16;
// Marks: 1..99 show their own number; 100.. are signs in this order.
inline constexpr int kMarkExclamation = 100, kMarkQuestion = 101, kMarkStart = 102;
inline constexpr int kMarkGoal = 103, kMarkBoss = 104;
inline constexpr int kMarkArrowUp = 108, kMarkArrowRight = 109, kMarkArrowDown = 110;
inline constexpr int kMarkArrowLeft = 111;
// World map chip pictures (WorldMapChip.bmp, five per row). 0..14 the meadow set and
// its special places; 15..46 eight kinds (water, mountain, forest, rocks, grass, road,
// bridge, flowers) in each of the snow, desert, autumn and night themes; 47 a wall,
// 48 ice, 49 a swamp.
inline constexpr int kChipWater = 0, kChipDeepSea = 1, kChipMountain = 2, kChipForest = 3;
inline constexpr int kChipRockyMountain = 4, kChipGrass = 5, kChipRoad = 6, kChipSand = 7;
inline constexpr int kChipBridge = 8, kChipFlowers = 9, kChipSnow = 10, kChipPaving = 11;
inline constexpr int kChipFence = 12, kChipHouse = 13, kChipLava = 14;
// World event pictures (WorldEvent.bmp): numbered worlds in the left column, the same
// place without a number (with a check) on the right.
inline constexpr int kEventSpot = 0, kEventCastle = 1, kEventVillage = 2, kEventCave = 3;
inline constexpr int kEventTower = 4, kEventRoad = 5, kEventGate = 6, kEventShip = 7;
inline constexpr int kEventStarGate = 8, kEventPyramid = 9;
// Tool bar strips have 16 x 15 pixels per button.
inline constexpr int kToolButtonWidth = 16, kToolButtonHeight = 15;

// Character rows of the factory sheets (graphic numbers), for the database and palettes.
inline constexpr int kGraphicHero = 1;
inline constexpr int kGraphicWalker = 2;    // a walking enemy
inline constexpr int kGraphicHopper = 3;    // a jumping enemy
inline constexpr int kGraphicFlyer = 4;     // a flying enemy
inline constexpr int kGraphicShooter = 5;   // an enemy that throws shots
inline constexpr int kGraphicBoss = 6;

}  // namespace mn::factory
