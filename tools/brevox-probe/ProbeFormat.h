// The probe's line format: fields separated by tabs; a tab, new line or
// backslash inside a text is written as \t, \n, \\.
//   ITEM <first> <second> <third> <fourth> <size> <count> <flag> <isdir> <id> <name> <path>
//   LISTED <first> <device> <inode> <length> <modified> <path>
// A LISTED line follows the ITEM line of a file whose clean must find the
// very file the scan listed (a large file, a download): what the scan saw
// of it, for a clean in another process (IBrevoxMgr::AdoptListedFile).
// <flag> leaves out the kFreed* bits (ScanRecords.h): scripts read a
// duplicate's role there.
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

// The duplicate groups in the lines a duplicate scan printed, in their
// order: each group is a kept file's line (type 5, flag 0) and the copies'
// lines (flag 1) of the same digest that follow it, as the scan prints them;
// copies' lines without their kept file's line make a group of their own
// per digest run. Progress records, other types and lines that are not
// ITEM lines are passed over; a malformed ITEM line is passed over with a
// sentence in *problems ("line N: why").
std::vector<std::vector<ST_BaseData>> DuplicateGroupsInLines(const std::vector<std::string>& lines,
                                                             std::vector<std::string>* problems);

std::string FormatListed(int firstType, const ST_ListedFile& file);
// The listed files of first type `type` in the lines a scan printed (its
// LISTED lines), in their order. Other lines are passed over; a malformed
// LISTED line is passed over with a sentence in *problems ("line N: why").
std::vector<ST_ListedFile> ListedFilesInLines(const std::vector<std::string>& lines, int type,
                                              std::vector<std::string>* problems);

}  // namespace probe
