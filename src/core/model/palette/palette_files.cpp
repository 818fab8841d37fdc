/*
 * Loads and saves the common palette file and stage palette files. Each read runs through
 * ReadFileBody into a fresh palette, which replaces the caller's palette only after the read
 * succeeds. A read common palette is then given two entries per list and normalised by
 * PrepareCommonPalette. A read stage palette gets entry 0 reset and two entries per list, is
 * refreshed from the common palette, and is normalised against sizes that include its own lists;
 * ReadStagePaletteAsStored skips all of that. Stage palette files hold the current data version,
 * then the three lists.
 */
#include "model/palette/palette_files.h"

#include "model/options/project_option.h"
#include "model/palette/palette_inheritance.h"
#include "record/project_file.h"

namespace mn::model {
namespace {

// Reads the version, then body(in), catching the reader's failure as the message.
template <class F>
bool ReadFileBody(const record::cOpenedFile& file, std::string* error, F&& body) {
  // g_nReadVersion is set before any byte is read, so record code that reads the global sees this
  // file's version; it is not restored afterwards.
  try {
    record::g_nReadVersion = file.m_nVersion;
    record::cByteReader in(file.m_bytes, file.m_strName, file.m_nVersion);
    // The stored version int32 is read and discarded; the reader was already given
    // file.m_nVersion.
    in.Int32("the data version");
    body(in);
    return true;
  } catch (const record::cReadError& e) {
    if (error) *error = e.what();
    return false;
  }
}

// Overwrites context's common counts, and its stage counts only when stage is given; without a
// stage, the stage counts in context stay as they were.
cEntryContext WithPalettes(cEntryContext context, const cCommonPalette& common, const cStagePalette* stage) {
  const flow::cPaletteSizes sizes = PaletteSizesOf(common, stage);
  context.m_palettes.m_nCommonBlocks = sizes.m_nCommonBlocks;
  context.m_palettes.m_nCommonCharas = sizes.m_nCommonCharas;
  context.m_palettes.m_nCommonItems = sizes.m_nCommonItems;
  if (stage) {
    context.m_palettes.m_nStageBlocks = sizes.m_nStageBlocks;
    context.m_palettes.m_nStageCharas = sizes.m_nStageCharas;
    context.m_palettes.m_nStageItems = sizes.m_nStageItems;
  }
  return context;
}

}  // namespace

// palette is assigned only at the end, so a failed read leaves it as it was.
bool ReadCommonPaletteBytes(cCommonPalette& palette, const record::cOpenedFile& file,
                            const cProjectOption& options, const cEntryContext& context, std::string* error) {
  cCommonPalette fresh;
  if (!ReadFileBody(file, error, [&fresh](record::cByteReader& in) { fresh.Read(in); })) return false;
  PrepareCommonPalette(fresh, options, context);
  palette = std::move(fresh);
  return true;
}

bool LoadCommonPalette(cCommonPalette& palette, const cProjectOption& options, const cEntryContext& context,
                       record::cLoadWarnings& warnings, bool writeBack) {
  // Opens path and parses it into palette; error takes the message of whichever step failed.
  auto read = [&](const std::string& path, std::string& error) {
    record::cOpenedFile file;
    return record::OpenForRead(path, file, &error) && ReadCommonPaletteBytes(palette, file, options, context, &error);
  };
  if (!writeBack) {
    std::string error;
    if (read(kCommonPalettePath, error)) return true;
    warnings.Add(error);
    if (read(kDefaultCommonPalettePath, error)) return true;
    warnings.Add(error);
    return false;
  }
  // With write-back, LoadProjectFile gets the read, reset and save steps. The result is false only
  // when it reports Defaults, that is, when palette came from ResetToDefaults.
  const record::eLoadSource source = record::LoadProjectFile(
      kCommonPalettePath, kDefaultCommonPalettePath, read,
      [&palette, &options] { palette.ResetToDefaults(options); },
      [&](const std::string& path, std::string& error) {
        // Saving a fallback also prepares palette in place, since SaveCommonPalette normalises
        // before writing.
        return SaveCommonPalette(palette, options, context, &error, path);
      },
      warnings);
  return source != record::eLoadSource::Defaults;
}

bool SaveCommonPalette(cCommonPalette& palette, const cProjectOption& options, const cEntryContext& context,
                       std::string* error, std::string_view storedPath) {
  // Changes palette itself: short lists grow to two entries and every entry is normalised before
  // the bytes are written.
  PrepareCommonPalette(palette, options, context);
  return record::SaveRecord(palette, storedPath, error);
}

void ReadStagePaletteLists(cStagePalette& palette, record::cByteReader& in) { palette.ReadLists(in); }

void WriteStagePaletteLists(const cStagePalette& palette, record::cByteWriter& out) { palette.WriteLists(out); }

bool ReadStagePaletteBytes(cStagePalette& palette, const record::cOpenedFile& file, const cCommonPalette& common,
                           const cProjectOption& options, const cEntryContext& context, std::string* error) {
  cStagePalette fresh;
  if (!ReadFileBody(file, error, [&fresh](record::cByteReader& in) { ReadStagePaletteLists(fresh, in); }))
    return false;
  // Entry 0 becomes the empty entry, and a list with fewer than 2 entries gets the project's
  // default entry at index 1.
  fresh.ResetEntryZero();
  fresh.EnsureTwoEntries(options);
  // The refresh comes before normalising, so values taken from the common palette are normalised
  // too.
  RefreshFromCommon(fresh, common);
  // The palette counts in context are replaced with those of common and fresh, so references are
  // checked against the palettes just loaded.
  NormaliseLists(fresh, WithPalettes(context, common, &fresh), true);
  palette = std::move(fresh);
  return true;
}

// With no reset, a list stored with 0 entries stays empty here.
bool ReadStagePaletteAsStored(cStagePalette& palette, const record::cOpenedFile& file, std::string* error) {
  cStagePalette fresh;
  if (!ReadFileBody(file, error, [&fresh](record::cByteReader& in) { ReadStagePaletteLists(fresh, in); }))
    return false;
  palette = std::move(fresh);
  return true;
}

bool LoadStagePaletteFile(cStagePalette& palette, std::string_view storedPath, const cCommonPalette& common,
                          const cProjectOption& options, const cEntryContext& context, std::string* error) {
  record::cOpenedFile file;
  return record::OpenForRead(storedPath, file, error) &&
         ReadStagePaletteBytes(palette, file, common, options, context, error);
}

// Always writes g_nCurrentVersion, whatever version the palette was read from. When the writer
// fails, bytes is left unchanged.
bool StagePaletteFileBytes(const cStagePalette& palette, std::string& bytes, std::string* error) {
  record::cByteWriter out;
  out.Int32(record::g_nCurrentVersion);
  WriteStagePaletteLists(palette, out);
  if (out.Failed()) {
    if (error) *error = out.Error();
    return false;
  }
  bytes = out.TakeBytes();
  return true;
}

// Nothing is written to storedPath when building the bytes fails.
bool SaveStagePaletteFile(const cStagePalette& palette, std::string_view storedPath, std::string* error) {
  std::string bytes;
  return StagePaletteFileBytes(palette, bytes, error) && record::SaveFileBytes(storedPath, bytes, error);
}

}  // namespace mn::model
