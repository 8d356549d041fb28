#pragma once

#include <BrevoxCore/ScanTypes.h>

#include <QString>

// Static helpers of the interface: logging, size and date texts, names and
// versions, the current work model and the HD-screen flag.
//
// Threads: everything runs on the interface thread, except the work model
// (read by the CPU monitor thread too; held atomically), PrintLogInfo and the
// pure text helpers, which any thread may call.
class CommonTools
{
public:
    // --- current work model -------------------------------------------------
    // The module in front, process-wide; FIRST_SCAN_JUNK until first set. The
    // main window sets it on every page switch.
    static void SetCurWorkModel(ENFirstLevelScanType model);
    static ENFirstLevelScanType GetCurWorkModel();

    // --- HD-screen flag -----------------------------------------------------
    // Computes the process-wide HD flag from the desktop: true when the larger
    // of the desktop's width and height in pixels, times the integer device
    // pixel ratio of the default screen, is greater than 2500. Needs a
    // QApplication; called once at start-up after the skin is set up.
    static void UpdataIsHDScreenSet();
    // The HD flag: false until UpdataIsHDScreenSet has run. Widgets use it to
    // choose an image's "@2x" form.
    static bool IsHDScreen();
    // The rule of UpdataIsHDScreenSet on plain numbers (sizes in
    // device-independent pixels, ratio as an integer).
    static bool IsHDScreenSize(int width, int height, int ratio);

    // --- logging ------------------------------------------------------------
    // Writes the text (as UTF-8) as one information line (600) of the log. The
    // text is data, never a format: a "%" reaches the log unchanged.
    static void PrintLogInfo(QString text);

    // --- texts --------------------------------------------------------------
    // Size text of a byte count in steps of 1000: two decimals directly
    // followed by "KB", "MB" or "GB" (0 and 999 bytes give "0.00KB";
    // 1999999 gives "2.00MB"; no unit above GB).
    static QString TrasnferSizeToQString(long long bytes);
    // Bytes of a size text: "2.50MB" gives 2500000, "123" gives 123; the
    // number before a two-letter unit is read in single precision; text that
    // is no number gives 0.
    static long long TrasnferSizeFromQString(QString text);
    // The seconds since 1970 (taken as an unsigned 32-bit count) as local
    // time in a QDateTime format ("yyyy-MM-dd").
    static QString FormateDate(long long seconds, QString format);
    // The bundle name of a path: the text between the last "/" and the last
    // ".app" ("/Applications/Safari.app" gives "Safari"); without ".app"
    // after the last "/", the text after the last "/".
    static QString GetAppName(QString path);
    // Compares dotted versions part by part as numbers (a part that is no
    // number counts 0): 1 when a is newer, -1 when older, 0 when equal up to
    // the shorter one ("1.2" and "1.2.3" are equal).
    static int CompareVersion(const QString& a, const QString& b);
    // Joins two path pieces with exactly one "/" at the seam (only the last
    // character of the first and the first of the second are looked at).
    static QString PathCombine(QString first, QString second);

    // --- language -----------------------------------------------------------
    // The current interface language key ("English", "ChineseTW", ...).
    static QString GetCurLanguage();
    // The separator between words of an assembled sentence: empty when the
    // language key contains "Chinese", else one blank.
    static QString GetCurLanguageBlankSpace();
    // The rule of GetCurLanguageBlankSpace for a given key.
    static QString BlankSpaceFor(const QString& language);

private:
    static bool s_bIsHDScreen;
    static QString m_strCurLanguage;
};
