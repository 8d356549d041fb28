// CTransformData: the codec between found items and task-server records.
// The same code runs in the engine (the client) and in the task server.
#pragma once

#include <string>

#include "BrevoxCore/ScanRecords.h"
#include "util/ScanCommand.h"

class CTransformData {
 public:
  // Encodes an item into a whole 8032-byte record with the given command
  // (or status). Returns false, leaving a record that must not be sent, when
  // a text does not fit its field: an item is never sent cut short.
  static bool TransDataToDoNothing(const ST_ItemInfo* item, TAGSTSCANCOMMAND* record, int command);

  // Decodes a record into item/data (the caller owns data's sub-records
  // through data's destructor). Texts are read within their fields. The
  // client relays what it decodes (CClientProcess::ExcuteScanTask); the task
  // server cleans what its gate makes of it.
  static void DecodeItem(const TAGSTSCANCOMMAND* record, ST_ItemInfo* item, ST_BaseData* data);

  // The text after the last "/" (the whole path when there is none); with
  // cutApp, cut before the last ".app" it contains.
  static std::string GetFileNameByPath(const std::string& path, bool cutApp);
};
