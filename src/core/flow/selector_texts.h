#pragma once
// The texts of the selectors that list names: database rows, palette entries and
// variables, as the editor's controls show them (UTF-8). A numbered text is the number
// with at least three digits, zero-padded, a blank and the name ("007 はじまり").
#include <string>
#include <vector>

#include "flow/flow_context.h"
#include "record/field_desc.h"

namespace mn::flow {

// "007 name" in the name's own encoding.
std::string NumberedText(long long number, const std::string& name);

// Every row of the table, row r at position r; row 0 shows zeroLabel when one is given.
std::vector<std::string> DatabaseRowTexts(const cListTextContext& names, record::eDatabaseTable table,
                                          const char* zeroLabel);
// Entries 1..size-1 of the palette (0 common, 1 stage) list of kind (0 blocks,
// 1 characters, 2 items): entry e at position e - 1. Empty for any other palette.
std::vector<std::string> PaletteEntryTexts(const cListTextContext& names, int kind, int palette);
// Variables 1..n of scope 0 (common) or 1 (stage), variable k at position k - 1; scope
// 2 gives the eight character variables.
std::vector<std::string> VariableTexts(const cListTextContext& names, int scope);

}  // namespace mn::flow
