#pragma once

// The product's fixed names, shared by the widget kit and the shell.
namespace ProductInfo {

// Maker and product as they appear in titles and settings file names.
inline constexpr const char* kMakerName = "Korvane";
inline constexpr const char* kProductName = "Ostrel";
// Default title of the kit's title bars and message boxes.
inline constexpr const char* kMakerProductName = "Korvane Ostrel";
// The maker's web site (HTTPS, no trailing slash); link paths are appended.
inline constexpr const char* kMakerWebSite = "https://www.korvane.com";
// The maker's social pages: the built-in defaults of the link file's
// "Facebook" and "Twitter" entries.
inline constexpr const char* kFacebookPage = "https://www.facebook.com/korvane";
inline constexpr const char* kTwitterPage = "https://twitter.com/korvane";

// What the helper programs (crash reporter, feedback form) are told: the
// product identifier, the support mailbox and the account they send from.
// The account's password is never handed over: command lines are readable by
// every local user; the helpers keep their own credentials.
inline constexpr const char* kHelperProductId = "z124";
inline constexpr const char* kSupportMailbox = "support@korvane.com";
inline constexpr const char* kHelperSenderAccount = "reports@korvane.com";

// File names of the helper programs beside the executable.
inline constexpr const char* kFaultpostName = "Faultpost";
inline constexpr const char* kFeedbackName = "Feedback";
// The task server's executable name.
inline constexpr const char* kTaskServerName = "Scanvoy";

// The name the desktop knows the installed program by: its desktop entry
// (<id>.desktop), its icon in the icon theme, its Wayland application id.
// The bundle identifier of Info.plist.
inline constexpr const char* kDesktopEntryId = "com.korvane.ostrel";

}  // namespace ProductInfo
