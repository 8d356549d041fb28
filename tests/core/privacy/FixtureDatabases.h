// Fixture databases of the privacy tests, free of the engine (the
// interface's tests link them beside the engine's shared library): SQLite
// helpers, and the browser databases as Safari and Google Chrome keep them,
// each with rows whose addresses and texts a test can look for after an
// erase.
#pragma once

#include <string>

namespace privacytest {

// Creates (or extends) a database and runs the script on it; throws on
// failure. With wal the database is switched to write-ahead logging first.
void MakeDatabase(const std::string& path, const std::string& script, bool wal = false);
// Rows of a table; -1 when the database or table cannot be read.
long long CountRows(const std::string& path, const std::string& table);
// Whether the bytes occur anywhere in the file.
bool FileContains(const std::string& path, const std::string& bytes);

// Safari's History.db: the schema, and two visited sites with three visits
// ("visited-alpha.example", "visited-beta.example") and a topic tag.
extern const char* const kSafariHistorySchema;
extern const char* const kSafariHistoryRows;
// Chrome's History (addresses, visits, searches and downloads, each naming
// "chrome-visited-one.example" or a "...-secret" text), Web Data (autofill
// values, one "autofill-secret@example.com") and Cookies ("cookie-secret-value").
extern const char* const kChromeHistory;
extern const char* const kChromeWebData;
extern const char* const kChromeCookies;

}  // namespace privacytest
