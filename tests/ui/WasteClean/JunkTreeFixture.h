// A fixture home and system root with junk of every kind the junk page
// shows, a listing of the whole tree to compare before and after a clean,
// the allocated bytes the engine reports for an item, and stand-ins for the
// privileged start: one that runs the build's real Scanvoy on the fixture's
// socket, one the user refuses.
#pragma once

#include "PrivilegedLauncher.h"
#include "ScanvoyProcess.h"
#include "TestEnv.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace junktest {

// Bytes the engine reports for a path: what du counts (TreeAllocatedBytes).
inline long long AllocatedBytes(const std::string& path)
{
    return testenv::TreeAllocatedBytes(path);
}

// Every file and folder under root with a digest of its content ("d" for a
// folder), keyed by the path relative to root; `skip` paths (absolute) are
// left out.
inline std::map<std::string, std::string> TreeListing(const std::string& root,
                                                      const std::vector<std::string>& skip = {})
{
    std::map<std::string, std::string> listing;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string path = it->path().string();
        bool skipped = false;
        for (const std::string& s : skip) {
            skipped = skipped || path == s || path.rfind(s + "/", 0) == 0;
        }
        if (skipped) {
            continue;
        }
        if (it->is_directory()) {
            listing[path.substr(root.size())] = "d";
        } else {
            const std::string content = testenv::ReadFile(path);
            listing[path.substr(root.size())] =
                "f:" + std::to_string(content.size()) + ":" + std::to_string(std::hash<std::string>()(content));
        }
    }
    return listing;
}

inline void WriteBytes(const std::string& path, size_t bytes, char fill)
{
    testenv::WriteFile(path, std::string(bytes, fill));
}

// An iOS device backup as iTunes leaves it: a manifest with the device's
// lockdown facts, an info list, the file database and one data file.
inline void WriteDeviceBackup(const std::string& folder)
{
    testenv::WriteFile(folder + "/Manifest.plist",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                       "<plist version=\"1.0\"><dict>"
                       "<key>IsEncrypted</key><false/>"
                       "<key>BackupKeyBag</key><data>AQIDBA==</data>"
                       "<key>Version</key><string>10.0</string>"
                       "<key>Lockdown</key><dict>"
                       "<key>DeviceName</key><string>Test iPhone</string>"
                       "<key>ProductType</key><string>iPhone10,3</string>"
                       "<key>ProductVersion</key><string>16.1</string>"
                       "<key>SerialNumber</key><string>F2LXK0ABCD</string>"
                       "<key>UniqueDeviceID</key><string>00008030-001A2B3C4D5E6F70</string>"
                       "<key>BuildVersion</key><integer>20</integer>"
                       "</dict></dict></plist>\n");
    testenv::WriteFile(folder + "/Info.plist",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                       "<key>Device Name</key><string>Test iPhone</string></dict></plist>\n");
    WriteBytes(folder + "/Manifest.db", 4096, 'm');
    WriteBytes(folder + "/3d/3d0d7e5fb2ce288813306e4d4636395e047a3d28", 10000, 'd');
}

// The junk of the fixture: its paths and the page's category of each.
struct JunkFiles {
    std::string cacheAlpha, cacheBeta, log;             // System Junk
    std::string trash;                                  // Trash Bin
    std::string vendorOne, vendorTwo, crashReport;      // App Junk
    std::string download;                               // Downloads (deep)
    std::string backup;                                 // iOS Junk (deep)
    std::string diskImage;                              // Unused Disk Images (deep)
    std::string keep;                                   // no junk
};

inline JunkFiles WriteJunkTree(const testenv::FixtureEnv& env)
{
    const std::string h = env.home();
    const std::string s = env.sysroot();
    JunkFiles f;
    f.cacheAlpha = h + "/Library/Caches/com.example.alpha";
    f.cacheBeta = h + "/Library/Caches/com.example.beta";
    f.log = h + "/Library/Logs/tool.log";
    f.trash = h + "/.Trash/old-report.pdf";
    f.vendorOne = s + "/Library/Caches/com.vendor.one";
    f.vendorTwo = s + "/Library/Caches/com.vendor.two";
    f.crashReport = h + "/Library/Application Support/CrashReporter/Tool_501.plist";
    f.download = h + "/Downloads/installer.dmg";
    f.backup = h + "/Library/Application Support/MobileSync/Backup/" + std::string(40, 'a');
    f.diskImage = h + "/Desktop/old-disk.dmg";
    f.keep = h + "/Documents/keep.txt";
    WriteBytes(f.cacheAlpha + "/data.bin", 40000, 'a');
    WriteBytes(f.cacheAlpha + "/more/index.db", 12000, 'A');
    WriteBytes(f.cacheBeta + "/data.bin", 9000, 'b');
    WriteBytes(f.log, 3000, 'l');
    WriteBytes(f.trash, 25000, 't');
    WriteBytes(f.vendorOne + "/blob", 16000, '1');
    WriteBytes(f.vendorTwo + "/blob", 8000, '2');
    WriteBytes(f.crashReport, 2000, 'c');
    WriteBytes(f.download, 50000, 'D');
    WriteDeviceBackup(f.backup);
    WriteBytes(f.diskImage, 30000, 'i');
    testenv::WriteFile(f.keep, "mine");
    return f;
}

// Starts the build's Scanvoy (ScanvoyProcess), as the shell's privileged
// start would, on the fixture's socket for the fixture home and system
// root; the path it is given (the fixture bundle's) is not used. A second
// start while the server runs reports the same server; a server that ended
// at its start reports its exit status, as pkexec passes it on. The server
// is killed when the launcher goes.
class ScanvoyLauncher : public IPrivilegedLauncher
{
public:
    explicit ScanvoyLauncher(const testenv::FixtureEnv& env) : m_server(env, env.root() + "/task.sock") {}

    long Start(const std::vector<std::string>&) override
    {
        ++starts;
        return m_server.Start() || m_server.ExitStatus() >= 0 ? 1 : -1;
    }
    bool HasEnded(long, int* exitCode) override
    {
        if (m_server.Running()) {
            return false;
        }
        if (exitCode != nullptr) {
            *exitCode = m_server.ExitStatus() >= 0 ? m_server.ExitStatus() : 1;
        }
        return true;
    }

    bool Running() const { return m_server.Running(); }
    std::string ErrorText() const { return m_server.ErrorText(); }
    int starts = 0;

private:
    enginetest::ScanvoyProcess m_server;
};

// A privileged start that gave no rights: pkexec ending with `exitCode`
// (126 by default: the user dismissed the password dialog; 127: no
// authentication agent could ask), or, with a negative one, no pkexec to
// start at all.
class DismissedLauncher : public IPrivilegedLauncher
{
public:
    explicit DismissedLauncher(int exitCode = 126) : m_exitCode(exitCode) {}
    long Start(const std::vector<std::string>& argv) override
    {
        ++starts;
        this->argv = argv;
        return m_exitCode < 0 ? -1 : 1;
    }
    bool HasEnded(long, int* exitCode) override
    {
        if (exitCode != nullptr) {
            *exitCode = m_exitCode;
        }
        return true;
    }
    int starts = 0;
    std::vector<std::string> argv;  // of the last start

private:
    int m_exitCode;
};

}  // namespace junktest
