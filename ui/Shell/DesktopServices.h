#pragma once

#include <QString>

// The desktop's file manager, reached over the session bus.
namespace ShellDesktop {

// Asks the file manager to show the file or folder selected in its folder
// (org.freedesktop.FileManager1.ShowItems). False when no session bus or no
// file manager offers that call, or the call fails; the caller then falls
// back to opening the parent folder. Interface thread: waits up to a few
// seconds for the answer while the event loop runs.
bool RevealInFileManager(const QString& path);

// Makes CommonTools::OpenFileDirectory use RevealInFileManager, and
// CAddressOpener (AddressOpener.h) the handler of every web, mail and file
// address the program opens (QDesktopServices). The program's start-up
// (CCommonModuleMgr) calls it once.
void InstallDesktopServices();

// How long each call waits for the bus's or the file manager's answer
// (milliseconds; kDefaultCallTimeoutMs unless set). Interface thread.
constexpr int kDefaultCallTimeoutMs = 3000;
void SetCallTimeout(int milliseconds);

}  // namespace ShellDesktop
