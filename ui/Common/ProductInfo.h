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

}  // namespace ProductInfo
