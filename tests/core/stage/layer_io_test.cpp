// The stage layer and its file part: bounds, iteration order, the overlap copy, and the
// reader's sharing of identical entries (which must never merge entries that differ).
#include <gtest/gtest.h>

#include "record/read_error.h"
#include "stage/layer_io.h"
#include "support/byte_layout.h"

namespace mn::stage {
namespace {

using test::cBytes;

// A small entry with the stored shape of a placed entry: field part, position,
// (extra), then a sub-list.
class cProbe : public record::cFieldRecord {
 public:
  std::int16_t m_nGraphicNo = 0;
  std::int8_t m_nKind = 0;
  std::string m_strName;
  // The position is kept outside the registered fields; Read and Write carry it between the field
  // part and the tail.
  std::int16_t m_nPosX = 0, m_nPosY = 0;
  std::vector<std::int32_t> m_list;
  // Graphic 0 marks an empty probe, and such cells are left out when a layer is written.
  bool IsEmpty() const { return m_nGraphicNo == 0; }
  // The kind byte exists only from version 200, so the field layout read depends on the file
  // version; the Cell builder always writes it, as for version 513.
  void RegisterFields(int version, record::cFieldRegistrar& r) override {
    r.Add(m_nGraphicNo, "m_nGraphicNo");
    if (version >= 200) r.Add(m_nKind, "m_nKind");
    r.Add(m_strName, "m_strName");
  }
  void Read(record::cByteReader& in) override {
    ReadFields(in);
    m_nPosX = in.Read<std::int16_t>("x");
    m_nPosY = in.Read<std::int16_t>("y");
    ReadTail(in);
  }
  void Write(record::cByteWriter& out) const override {
    WriteFields(out);
    out.Write(m_nPosX);
    out.Write(m_nPosY);
    WriteTail(out);
  }

 protected:
  // The tail is a count followed by that many 32-bit values;
  // SharingOnReadKeepsDifferentEntriesApart shows it takes part in deciding which cells share an
  // entry.
  void ReadTail(record::cByteReader& in) {
    const std::int32_t n = in.Count("list", 4);
    m_list.resize(static_cast<std::size_t>(n));
    for (auto& v : m_list) v = in.Int32("value");
  }
  void WriteTail(record::cByteWriter& out) const {
    out.Int32(static_cast<std::int32_t>(m_list.size()));
    for (auto v : m_list) out.Int32(v);
  }
};

// Adds a 32-bit extra between position and tail; CharacterExtraDoesNotSplitSharing shows the extra
// plays no part in sharing.
class cProbeChara : public cProbe {
 public:
  std::int32_t m_nExtra = 0;
  void Read(record::cByteReader& in) override {
    ReadFields(in);
    m_nPosX = in.Read<std::int16_t>("x");
    m_nPosY = in.Read<std::int16_t>("y");
    m_nExtra = in.Int32("extra");
    ReadTail(in);
  }
  void Write(record::cByteWriter& out) const override {
    WriteFields(out);
    out.Write(m_nPosX);
    out.Write(m_nPosY);
    out.Int32(m_nExtra);
    WriteTail(out);
  }
};

// One stored cell of version 513: index, N = 2, graphic, kind, M = 1, name, x, y, list.
cBytes& Cell(cBytes& b, int index, int graphic, const std::string& name, int x, int y,
             std::vector<int> list, int extra = -99) {
  b.I32(index).I32(2).I16(static_cast<std::int16_t>(graphic)).I8(0).I32(1).Text(name).I16(
      static_cast<std::int16_t>(x)).I16(static_cast<std::int16_t>(y));
  // -99 means no extra is written, so one builder serves the bytes of both cProbe and cProbeChara.
  if (extra != -99) b.I32(extra);
  b.I32(static_cast<std::int32_t>(list.size()));
  for (int v : list) b.I32(v);
  return b;
}

// Reads a layer of the given width into one sized by that width's pitch, and fails the test if
// bytes remain afterwards.
template <class E>
cStageLayer<E> Read(const cBytes& bytes, int width = 20, int height = 15, int version = 513) {
  cStageLayer<E> layer;
  layer.Reset(PitchShiftOf(width), height);
  record::cByteReader in(bytes.Str(), "t.stg4_513", version);
  ReadLayer(layer, width, in, "block layer");
  EXPECT_TRUE(in.AtEnd());
  return layer;
}

// The pitch is the smallest power of two not below the width, returned as its exponent: 20 needs
// 32, so 5; 33 needs 64, so 6; 1 gives 0.
TEST(StageLayer, PitchIsTheNextPowerOfTwo) {
  const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {20, 5}, {32, 5}, {33, 6}, {512, 9}};
  for (auto [width, shift] : cases) EXPECT_EQ(PitchShiftOf(width), shift) << width;
}

// With a 20-wide stage the pitch is 32, so index 33 is column 1 of row 1; it repeats cell 2's
// entry and shares its object, while each other change keeps an object of its own.
TEST(StageLayer, SharingOnReadKeepsDifferentEntriesApart) {
  cBytes b;
  b.I32(7);
  Cell(b, 0, 5, "A", 0, 0, {1, 2});
  Cell(b, 1, 5, "A", 1, 0, {1, 2});      // same entry, other position: shared
  Cell(b, 2, 5, "A", 2, 0, {1, 3});      // differs only in the list tail
  Cell(b, 3, 5, "B", 3, 0, {1, 2});      // differs in the name
  Cell(b, 4, 6, "A", 4, 0, {1, 2});      // differs in a member
  Cell(b, 5, 5, "A", 5, 0, {1, 2, 0});   // a longer tail
  Cell(b, 33, 5, "A", 1, 1, {1, 3});     // same as cell 2
  const auto layer = Read<cProbe>(b);
  EXPECT_EQ(layer.Shared(0), layer.Shared(1));
  EXPECT_EQ(layer.Shared(2), layer.Shared(33));
  for (int a : {0, 2, 3, 4, 5})
    for (int c : {0, 2, 3, 4, 5}) {
      if (a == c) continue;
      EXPECT_NE(layer.Shared(a), layer.Shared(c)) << a << " " << c;
    }
  EXPECT_EQ(layer.At(2).m_list, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(layer.At(3).m_strName, "B");
  EXPECT_EQ(layer.At(4).m_nGraphicNo, 6);
  EXPECT_EQ(layer.At(5).m_list.size(), 3u);
  // Positions come from the cell, not from memory.
  EXPECT_EQ(layer.At(1).m_nPosX, 0);
  // All seven cells count as set, though only five distinct objects were read.
  EXPECT_EQ(layer.CountSet(), 7);
}

TEST(StageLayer, CharacterExtraDoesNotSplitSharing) {
  cBytes b;
  b.I32(3);
  Cell(b, 0, 5, "A", 0, 0, {4}, -1);
  Cell(b, 1, 5, "A", 1, 0, {4}, 3);
  Cell(b, 2, 5, "A", 2, 0, {5}, -1);
  const auto layer = Read<cProbeChara>(b);
  EXPECT_EQ(layer.Shared(0), layer.Shared(1));
  EXPECT_NE(layer.Shared(0), layer.Shared(2));
  // Cells 0 and 1 share one object despite extras -1 and 3, and that object holds 0, so a read
  // extra is not kept in memory.
  EXPECT_EQ(layer.At(1).m_nExtra, 0);
}

TEST(StageLayer, WriteSetsPositionsAndReadsBackTheSameBytes) {
  cStageLayer<cProbeChara> layer;
  layer.Reset(PitchShiftOf(40), 3);  // pitch 64
  cProbeChara a;
  a.m_nGraphicNo = 9;
  a.m_strName = "x";
  a.m_list = {7};
  auto shared = std::make_shared<const cProbeChara>(a);
  // The index of (39, 2) is 2*64+39 = 167; both cells hold the one shared object.
  layer.Set(layer.IndexOf(39, 2), shared);
  layer.Set(layer.IndexOf(1, 0), shared);
  layer.SetCopy(layer.IndexOf(2, 0), cProbeChara());  // empty: not stored

  record::cByteWriter out;
  // The writer stores the cells in index order, taking positions from the index and the extra from
  // the callback: cell 1 gets 10, cell 167 gets 1670.
  WriteLayer<cProbeChara>(layer, out, [](int index, const cProbeChara&) { return index * 10; });
  cBytes want;
  want.I32(2);
  Cell(want, 1, 9, "x", 1, 0, {7}, 10);
  Cell(want, 2 * 64 + 39, 9, "x", 39, 2, {7}, (2 * 64 + 39) * 10);
  EXPECT_EQ(out.Bytes(), want.Str());

  // Reading those bytes shares the two cells again, and writing them back gives identical bytes.
  const auto again = Read<cProbeChara>(want, 40, 3);
  EXPECT_EQ(again.Shared(1), again.Shared(2 * 64 + 39));
  record::cByteWriter out2;
  WriteLayer<cProbeChara>(again, out2, [](int index, const cProbeChara&) { return index * 10; });
  EXPECT_EQ(out2.Bytes(), want.Str());
}

// Each refusal is a cReadError naming the file and, for a bad cell, the byte offset after the
// count; index 480 is row 15 at pitch 32, and column 25 fits the pitch but not the 20-wide stage.
TEST(StageLayer, CorruptCellsAreRefusedWithTheirOffset) {
  struct cCase {
    const char* m_szWhat;
    cBytes m_bytes;
    const char* m_szMessage;
  };
  std::vector<cCase> cases;
  {
    cBytes b;
    b.I32(1);
    Cell(b, 20 * 0 + 32 * 15, 5, "A", 0, 0, {});  // row 15 of 15
    cases.push_back({"index past the layer", b, "byte offset 4: cell index 480"});
  }
  {
    cBytes b;
    b.I32(1);
    Cell(b, 25, 5, "A", 0, 0, {});  // column 25 of a 20-wide stage
    cases.push_back({"column past the width", b, "byte offset 4: cell index 25"});
  }
  {
    cBytes b;
    b.I32(1);
    Cell(b, -1, 5, "A", 0, 0, {});
    cases.push_back({"negative index", b, "cell index -1"});
  }
  {
    cBytes b;
    // A count of 1000 followed by a single cell is reported at offset 0, where the count lies.
    b.I32(1000);
    Cell(b, 0, 5, "A", 0, 0, {});
    cases.push_back({"count past the end", b, "byte offset 0"});
  }
  {
    cBytes b;
    b.I32(2);
    Cell(b, 0, 5, "A", 0, 0, {1});
    // A second cell cut off after its x position must raise an error rather than reuse the earlier
    // identical entry.
    b.Append(cBytes().I32(1).I32(2).I16(5).I8(0).I32(1).Text("A").I16(0));  // torn copy
    cases.push_back({"a torn repeat of a shared entry", b, "the file ends"});
  }
  for (const cCase& c : cases) {
    cStageLayer<cProbe> layer;
    layer.Reset(5, 15);
    record::cByteReader in(c.m_bytes.Str(), "t.stg4_513", 513);
    try {
      ReadLayer(layer, 20, in, "block layer");
      ADD_FAILURE() << c.m_szWhat << " was accepted";
    } catch (const record::cReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.m_szMessage), std::string::npos) << c.m_szWhat << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("t.stg4_513"), std::string::npos);
    }
  }
}

// After the copy into a 22-wide layer, old column 0 sits in new column 2 as the same object and
// columns 0 and 1 stay empty; ForEach then visits the 20 set cells in ascending index order.
TEST(StageLayer, CopyRegionAndIterationOrder) {
  cStageLayer<cProbe> old;
  old.Reset(5, 15);
  for (int x = 0; x < 20; ++x) {
    cProbe p;
    p.m_nGraphicNo = static_cast<std::int16_t>(x + 1);
    old.SetCopy(old.IndexOf(x, 3), p);
  }
  cStageLayer<cProbe> grown;
  grown.Reset(PitchShiftOf(22), 15);
  grown.CopyRegion(old, 15, 20, 2, 0, 0, 0);  // two columns added at the left
  EXPECT_EQ(grown.At(grown.IndexOf(2, 3)).m_nGraphicNo, 1);
  EXPECT_EQ(grown.Shared(grown.IndexOf(2, 3)), old.Shared(old.IndexOf(0, 3)));
  EXPECT_FALSE(grown.IsSet(grown.IndexOf(0, 3)));
  std::vector<int> order;
  grown.ForEach([&](int index, const cProbe&) { order.push_back(index); });
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(order.size(), 20u);
}

// ReplaceEach calls its function once per distinct object, here once for 40 cells, and every cell
// that shared the old object gets the single replacement.
TEST(StageLayer, ReplaceEachKeepsSharedCellsShared) {
  cStageLayer<cProbe> layer;
  layer.Reset(5, 15);
  cProbe p;
  p.m_nGraphicNo = 3;
  auto shared = std::make_shared<const cProbe>(p);
  for (int i = 0; i < 40; ++i) layer.Set(i, shared);
  int calls = 0;
  layer.ReplaceEach([&](const std::shared_ptr<const cProbe>& e) {
    ++calls;
    cProbe copy(*e);
    copy.m_strName = "changed";
    return std::make_shared<const cProbe>(copy);
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(layer.Shared(0), layer.Shared(39));
  EXPECT_EQ(layer.At(39).m_strName, "changed");
}

}  // namespace
}  // namespace mn::stage
