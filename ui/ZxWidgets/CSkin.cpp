#include "CSkin.h"

#include "ProductInfo.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>

#include <cmath>

CSkin gSkin;

// Made by rcc from the generated skin resource file (ui/skin).
int qInitResources_OstrelSkin();

namespace {

// The compiled-in skin images live in a static library: naming their
// registration function here pulls its object file into every program that
// uses the skin, and registers the images while the program loads.
const int s_skinResourcesRegistered = qInitResources_OstrelSkin();

// The families the skin and the forms name ("Lucida Grande", "Avenir",
// "Segoe UI") are macOS and Windows fonts. On Linux they fall back to free
// fonts: DejaVu Sans for Latin text, Noto Sans CJK for the Chinese and
// Japanese translations. Runs when the application object is made.
void InstallFontSubstitutes()
{
    const QStringList fallbacks = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC"),
                                   QStringLiteral("Noto Sans CJK JP")};
    for (const char* family : {"Lucida Grande", "Avenir", "Segoe UI"}) {
        QFont::insertSubstitutions(QString::fromLatin1(family), fallbacks);
    }
}

constexpr int kWeightNormal = 50;
constexpr int kWeightDemiBold = 62;
constexpr int kWeightBold = 75;

struct FontFacts {
    int size;       // points or pixels; 0: the default font
    bool pixels;
    int weight;
};

FontFacts FontFactsOf(int id)
{
    switch (id) {
    case CSkin::FONT_STYLE_PRESET_0:
    case CSkin::FONT_STYLE_PRESET_1: return {9, false, kWeightNormal};
    case CSkin::FONT_STYLE_PRESET_2: return {11, false, kWeightDemiBold};
    case CSkin::FONT_STYLE_PRESET_3: return {10, false, kWeightBold};
    case CSkin::FONT_STYLE_PRESET_4: return {8, false, kWeightNormal};
    case CSkin::FONT_STYLE_PRESET_5: return {8, false, kWeightBold};
    case CSkin::FONT_STYLE_PRESET_22: return {11, false, kWeightNormal};
    case CSkin::FONT_STYLE_PX8: return {8, true, kWeightNormal};
    case CSkin::FONT_STYLE_PX27: return {27, true, kWeightNormal};
    case CSkin::FONT_STYLE_PX28: return {28, true, kWeightNormal};
    case CSkin::FONT_STYLE_PX32: return {32, true, kWeightNormal};
    default: break;
    }
    // Point sizes 9 to 16 in pairs from id 6, pixel sizes 9 to 24 from id 24;
    // the even id of a pair is normal, the odd one bold.
    if (id >= CSkin::FONT_STYLE_PT9 && id <= CSkin::FONT_STYLE_PT16_BOLD) {
        const int step = id - CSkin::FONT_STYLE_PT9;
        return {9 + step / 2, false, step % 2 ? kWeightBold : kWeightNormal};
    }
    if (id >= CSkin::FONT_STYLE_PX9 && id <= CSkin::FONT_STYLE_PX24_BOLD) {
        const int step = id - CSkin::FONT_STYLE_PX9;
        return {9 + step / 2, true, step % 2 ? kWeightBold : kWeightNormal};
    }
    return {0, false, kWeightNormal};
}

// The opaque colour of an id; ids without an entry are white.
QColor ColorOf(int id)
{
    static const int kTable[][3] = {
        {255, 255, 255}, {242, 245, 247}, {97, 108, 114},  {120, 120, 120}, {250, 250, 250},
        {255, 255, 255}, {21, 160, 245},  {88, 88, 88},    {85, 179, 104},  {169, 169, 169},
        {55, 125, 255},  {255, 255, 255}, {198, 198, 198}, {187, 187, 187}, {72, 72, 72},
        {230, 230, 230}, {240, 240, 240}, {153, 153, 153}, {57, 172, 253},  {50, 65, 91},
        {224, 224, 224}, {102, 102, 102}, {0, 136, 255},   {70, 168, 254},  {250, 98, 75},
    };
    constexpr int kCount = sizeof(kTable) / sizeof(kTable[0]);
    if (id < 0 || id >= kCount) {
        return QColor(255, 255, 255);
    }
    return QColor(kTable[id][0], kTable[id][1], kTable[id][2]);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFontSubstitutes)

CSkin::CSkin() = default;
CSkin::~CSkin() = default;

QFont CSkin::GetFontStyle(FontStyle id) const
{
    const FontFacts fields = FontFactsOf(id);
    if (fields.size == 0) {
        return QFont(m_strFontName, 11, kWeightNormal, false);
    }
    if (!fields.pixels) {
        return QFont(m_strFontName, fields.size, fields.weight, false);
    }
    QFont font(m_strFontName, -1, fields.weight, false);
    font.setPixelSize(fields.size);
    return font;
}

QColor CSkin::GetColor(ColorStyle id) const
{
    return ColorOf(id);
}

QString CSkin::GetColorStyle(ColorStyle id) const
{
    // The style-sheet table has no entry for id 1: it is white there.
    const QColor color = id == COLOR_STYLE_RGB_242_245_247 ? QColor(255, 255, 255) : ColorOf(id);
    return QStringLiteral("color:rgb(%1, %2, %3);").arg(color.red()).arg(color.green()).arg(color.blue());
}

QString CSkin::GetImagePath() const { return m_strImagePath; }
QString CSkin::GetQssPath() const { return m_strQssPath; }
QString CSkin::GetBackupPath() const { return m_strBackupPath; }
QString CSkin::GetTempFilePath() const { return m_strTempFilePath; }
QString CSkin::GetCurrentLanguage() const { return m_strCurrentLanguage; }
QString CSkin::GetTitleExText() { return m_strTitleExText; }

void CSkin::SetFontName(const QString& name) { m_strFontName = name; }
void CSkin::SetImagePath(const QString& path) { m_strImagePath = path; }
void CSkin::SetQssPath(const QString& path) { m_strQssPath = path; }
void CSkin::SetBackupPath(const QString& path) { m_strBackupPath = path; }
void CSkin::SetTempFilePath(const QString& path) { m_strTempFilePath = path; }
void CSkin::SetCurrentLanguage(const QString& language) { m_strCurrentLanguage = language; }
void CSkin::SetTitleExText(const QString& text) { m_strTitleExText = text; }

QString CSkin::GetFileSizeString(long long size)
{
    constexpr long long kKB = 1024;
    constexpr long long kMB = kKB * 1024;
    constexpr long long kGB = kMB * 1024;
    if (size < 0) {
        return QStringLiteral("0B");
    }
    if (size < kKB) {
        return QStringLiteral("%1B").arg(size);
    }
    // Kilobytes round up by adding one whole unit (1024 bytes show as 2KB);
    // megabytes are cut. Both go through double and a 32-bit integer.
    if (size < kMB) {
        return QStringLiteral("%1KB").arg(static_cast<int>(static_cast<double>(size) / kKB + 1));
    }
    if (size < kGB) {
        return QStringLiteral("%1MB").arg(static_cast<int>(static_cast<double>(size) / kMB));
    }
    return QString::number(static_cast<double>(size) / kGB, 'f', 2) + QStringLiteral("GB");
}

int CSkin::GetDoubleMultiple(const double& value, const double& divisor, double& result)
{
    // The threshold stays 1024.0 whatever the divisor. A divisor of 1 or less
    // (or an infinite value) would never bring the value down: the steps are
    // bounded and the last quotient is kept.
    double current = value;
    int steps = 0;
    while (current > 1024.0 && steps < kMaxMultipleSteps) {
        current /= divisor;
        ++steps;
    }
    result = current;
    return steps;
}

QString CSkin::GetTextPostfix(const int& index)
{
    switch (index) {
    case 0: return QStringLiteral("Byte");
    case 1: return QStringLiteral("KB");
    case 2: return QStringLiteral("MB");
    default: return QStringLiteral("GB");
    }
}

std::string CSkin::GetLinkStr(const std::string& text, const std::string& color) const
{
    std::string link = "<html><head/><body><p><a href=\"";
    link += ProductInfo::kMakerWebSite;
    link += "/\">";
    if (!color.empty()) {
        link += "<span style=\" text-decoration: underline; color:" + color + ";\">";
    }
    link += text;
    if (!color.empty()) {
        link += "</span>";
    }
    link += "</a></p></body></html>";
    return link;
}

QString CSkin::GetCheckEmailFormat()
{
    return QStringLiteral(
        "^[a-zA-Z0-9.!#$%&'*+\\/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
        "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*$");
}

void CSkin::SetPushButtonStyle(QPushButton* button, const QString& normalImage, const QString& hoverImage,
                               const QString& pressedImage, const QString& disabledImage,
                               const QString& normalColor, const QString& hoverColor,
                               const QString& pressedColor, const QString& disabledColor,
                               const QString& imageFolder)
{
    if (button == nullptr) {
        return;
    }
    const QString tail = QStringLiteral("{ color: %1; border:0px 0px 0px 0px; background-image: url(%2);}");
    // Both placeholders are filled in one pass, so a colour text that holds
    // "%2" stays as it is.
    const auto rule = [&](const char* selector, const QString& color, const QString& image) {
        return QString::fromLatin1(selector) + tail.arg(color, imageFolder + image);
    };
    button->setStyleSheet(rule("QPushButton::hover", hoverColor, hoverImage) +
                          rule("QPushButton::pressed", pressedColor, pressedImage) +
                          rule("QPushButton::!enabled", disabledColor, disabledImage) +
                          rule("QPushButton", normalColor, normalImage));
}
