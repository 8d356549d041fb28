// Photos caches: every file of the user's Photos library media folder that
// lies under a "master" folder (photo cache) or a "face" folder (face
// cache); cleaning an item deletes that file.
//
// The media folder is fixed when the object is made. Made by the privacy
// scanner for one scan step and again for each clean; runs on the caller's
// thread.
#pragma once

#include <string>

#include "FileScanner.h"
#include "util/SmartScan.h"

class CPhotosScanner : public CFileScanner, public ISmartScanCallback {
 public:
  explicit CPhotosScanner(std::string home);
  ~CPhotosScanner() override;

  // CCheckFile::DeleteFile's result for the item's file (0 done); -1 for an
  // item without a record or whose path is no cache file (CacheKindOf),
  // with nothing deleted.
  CleanResult Clean(const ST_ItemInfo& item, const CleanOptions& how) override;
  // Sends {1, 1010, kind, 3000} with the record.
  void SendScanningCallback(int kind, void* data) override;
  int DoScan(std::string path) override;
  // Folders are entered; files are reported by where they lie below the
  // media folder.
  bool OnSmartScanCallback(int kind, void* data) override;

  // The library's "resources/media" folder; "" when there is no library.
  std::string getPhotoCacheDir();

 private:
  // THIRD_SCAN_PHOTO_CACHE for a path below the media folder (whole
  // components, no "..") inside a "master" folder of it, else
  // THIRD_SCAN_FACE_CACHE inside a "face" folder; 0 for any other path and
  // when there is no media folder.
  int CacheKindOf(const std::string& path);

  CSmartScan m_SmartScan;  // its one root is the media folder, type 2016
};
