/*
 * Keeps, per uid, the items of one junk scan, keyed by path, so a later clean request can be
 * checked against them. BeginScan resets the user's report and hands out a new scan number; Record
 * appends only while that number is still current and the per-user bound is not reached; Find
 * matches a request exactly or through a reported folder above it. Every access holds the one
 * mutex.
 */
#include "ReportedItems.h"

#include "ErrorLines.h"

#include <cstdio>

CReportedItems::CReportedItems(size_t maxItemsPerUser) : m_maxItems(maxItemsPerUser) {}

CReportedItems& CReportedItems::Shared() {
  static CReportedItems* shared = new CReportedItems();  // lives until exit; connection threads use it
  return *shared;
}

uint64_t CReportedItems::BeginScan(uid_t uid, const std::string& home) {
  std::lock_guard<std::mutex> guard(m_lock);
  Report& report = m_reports[uid];
  // Replaces the whole report, so the older scan's entries vanish and its later Record calls fail
  // the scan-number check.
  report = Report();
  report.scan = m_nextScan++;
  report.home = home;
  return report.scan;
}

void CReportedItems::Record(uid_t uid, uint64_t scan, const ST_ItemInfo& item, Identity foundBy) {
  if (!item.pData || item.pData->strPath.empty() || item.nSecondType == SECOND_SCAN_NONE) return;
  std::lock_guard<std::mutex> guard(m_lock);
  auto found = m_reports.find(uid);
  if (found == m_reports.end() || found->second.scan != scan) return;
  Report& report = found->second;
  if (report.count >= m_maxItems) {
    // Only the first item past the bound is logged; the flag, cleared by the next BeginScan, keeps
    // later items from logging again.
    if (!report.full)
      ServerError("more than %zu items reported to uid %u: the rest cannot be cleaned as root", m_maxItems,
                  static_cast<unsigned>(uid));
    report.full = true;
    return;
  }
  report.byPath[item.pData->strPath].push_back(
      Entry{item.nSecondType, item.nThirdType, item.nFourthType, *item.pData, foundBy});
  ++report.count;
}

std::optional<CReportedItems::Match> CReportedItems::Find(uid_t uid, const ST_ItemInfo& request) const {
  if (!request.pData) return std::nullopt;
  const std::string& path = request.pData->strPath;
  std::lock_guard<std::mutex> guard(m_lock);
  auto report = m_reports.find(uid);
  if (report == m_reports.end()) return std::nullopt;
  // The path itself, then each folder above it (only a reported folder
  // covers what lies inside it).
  std::string key = path;
  for (bool exact = true;; exact = false) {
    auto entries = report->second.byPath.find(key);
    if (entries != report->second.byPath.end()) {
      for (const Entry& e : entries->second) {
        if (e.second != request.nSecondType || e.third != request.nThirdType) continue;
        if (!exact && !e.data.bIsDir) continue;
        Match match;
        match.item.nFirstType = FIRST_SCAN_JUNK;
        match.item.nSecondType = e.second;
        match.item.nThirdType = e.third;
        match.item.nFourthType = e.fourth;
        if (exact) {
          match.data = e.data;
        } else {
          match.data.strPath = path;
          match.data.strName = request.pData->strName;
          match.data.bIsDir = request.pData->bIsDir;
        }
        match.home = report->second.home;
        match.foundBy = e.foundBy;
        return match;
      }
    }
    // Walks up one folder per pass: /home/u/a/b tries /home/u/a, then /home/u, then /home; the
    // root folder itself is never tried.
    const size_t slash = key.rfind('/');
    if (slash == std::string::npos || slash == 0) return std::nullopt;
    key.resize(slash);
  }
}
