// The user's recent items: the recent servers, documents and applications
// the system lists keep (platform::SharedFileList stand-ins under the home
// folder), and those of the desktop's recent-files list
// ($XDG_DATA_HOME/recently-used.xbel): a file:// bookmark is a recent
// document, the applications its entries name recent applications, a
// bookmark of a file server's scheme a recent server. The privacy scanner
// reports them and removes them one at a time.
//
// Plain object used on one thread at a time; it keeps only the enumeration
// it made when constructed.
#pragma once

#include <string>
#include <vector>

#include "BrevoxCore/ScanRecords.h"

class CFinderHistory {
 public:
  // Enumerates the three lists of the home folder at once.
  explicit CFinderHistory(std::string home);
  ~CFinderHistory();

  // Appends every entry: servers, then documents, then applications, each
  // in its list's order. strName is the display name; strPath is the
  // entry's target as the list keeps it (a server's /Volumes/ path), or,
  // when the list does not know it, "/Volumes/<name>" for a server and the
  // name itself otherwise; the two together identify the entry. nFlag is
  // the kind (THIRD_SCAN_RECENT_*). strId is empty.
  // Then the recent-files list's entries, servers, documents, applications:
  // strId is the identity in the list (a bookmark's address, an
  // application's name); a document's strPath is its local path and its
  // name the bookmark's title or the file's name, a server's strPath is its
  // address, an application's strPath and name are its name.
  void EnumHistory();
  std::vector<ST_BaseData>& GetData() { return m_vecHistory; }

  // Removes the first entry of the list named by pData->nFlag whose display
  // name equals pData->strName and whose path (as EnumHistory reports it)
  // equals pData->strPath, byte for byte. Works on the list as it is
  // now, so it needs no enumerated object. A clean result: 0 when an entry
  // was removed; CLEAN_RESULT_WRONG_ITEM for a null record or another
  // nFlag; CLEAN_RESULT_CHANGED when no such entry is there any more;
  // CLEAN_RESULT_NOT_FINISHED for a malformed list, the system's errno for
  // one that could not be read or rewritten (either left unchanged).
  // A record with an strId is the recent-files list's: the bookmarks of
  // that address go (the applications: that name's entries of every
  // bookmark), every other byte of the list stays.
  static int DeleteHistory(const std::string& home, const ST_BaseData* pData);

 private:
  std::string m_strHome;
  std::vector<ST_BaseData> m_vecHistory;
};
