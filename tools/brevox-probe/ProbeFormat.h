// The probe's line format: fields separated by tabs; a tab, new line or
// backslash inside a text is written as \t, \n, \\.
//   ITEM <first> <second> <third> <fourth> <size> <count> <flag> <isdir> <id> <name> <path>
#pragma once

#include <string>
#include <vector>

#include "BrevoxCore/ScanRecords.h"

namespace probe {

std::string Escape(const std::string& text);
// Reverses Escape; false for a malformed escape (a lone backslash or an
// unknown escape letter).
bool Unescape(const std::string& text, std::string* out);

// Splits at tabs (escaped tabs are not tabs).
std::vector<std::string> SplitFields(const std::string& line);

std::string FormatItem(const ST_ItemInfo& item);

// Rebuilds an item from an ITEM line; the caller owns *data and must keep it
// alive while item->pData points to it. Returns false with *error set for a
// line that is not a well-formed ITEM line.
bool ParseItem(const std::string& line, ST_ItemInfo* item, ST_BaseData* data, std::string* error);

}  // namespace probe
