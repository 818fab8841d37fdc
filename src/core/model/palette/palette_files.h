#pragma once
// Palette files: the common palette (data\CommonPalette.cplt4, factory twin under
// default\) and stage palette files (*.plt4: the data version, then the three lists).
#include <string>
#include <string_view>

#include "model/palette/palette.h"
#include "record/load_warnings.h"
#include "record/record_file.h"

namespace mn::model {

class cProjectOption;

inline constexpr const char* kCommonPalettePath = "data\\CommonPalette.cplt4";
inline constexpr const char* kDefaultCommonPalettePath = "default\\CommonPalette.cplt4";
inline constexpr const char* kStagePaletteFolder = "data\\plt4";

// Reads the opened file into palette (replaced only on success): lists, entry 0 reset,
// flags cleared, at least two entries per list, every entry normalised with its
// references. context gives the database sizes (its palette sizes are recomputed).
bool ReadCommonPaletteBytes(cCommonPalette& palette, const record::cOpenedFile& file,
                            const cProjectOption& options, const cEntryContext& context, std::string* error);

// data\CommonPalette.cplt4, else default\CommonPalette.cplt4, else one default entry
// per list; with writeBack, a fallback is written to data\ at once. False when neither
// file could be read.
bool LoadCommonPalette(cCommonPalette& palette, const cProjectOption& options, const cEntryContext& context,
                       record::cLoadWarnings& warnings, bool writeBack = true);
// Prepares the palette (two entries per list, normalised) and writes it.
bool SaveCommonPalette(cCommonPalette& palette, const cProjectOption& options, const cEntryContext& context,
                       std::string* error, std::string_view storedPath = kCommonPalettePath);

// The stage record reads and writes its palette with these (inside the stage file).
void ReadStagePaletteLists(cStagePalette& palette, record::cByteReader& in);
void WriteStagePaletteLists(const cStagePalette& palette, record::cByteWriter& out);

// A *.plt4 file into palette (replaced only on success): lists, entry 0 reset, at least
// two entries per list, entries naming the common palette take their values from it,
// every entry normalised. The stage then refreshes its placed objects from palette 2.
bool ReadStagePaletteBytes(cStagePalette& palette, const record::cOpenedFile& file, const cCommonPalette& common,
                           const cProjectOption& options, const cEntryContext& context, std::string* error);
bool LoadStagePaletteFile(cStagePalette& palette, std::string_view storedPath, const cCommonPalette& common,
                          const cProjectOption& options, const cEntryContext& context, std::string* error);
// The lists exactly as the file stores them, for inspecting a file without its
// project: nothing is reset, refreshed or normalised.
bool ReadStagePaletteAsStored(cStagePalette& palette, const record::cOpenedFile& file, std::string* error);
bool StagePaletteFileBytes(const cStagePalette& palette, std::string& bytes, std::string* error);
bool SaveStagePaletteFile(const cStagePalette& palette, std::string_view storedPath, std::string* error);

}  // namespace mn::model
