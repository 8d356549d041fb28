#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

class QPushButton;

// The interface's look in one object: the font family of every skin font,
// the root of the compiled-in images, a few paths and texts, and the tables
// that turn a font or colour id into a QFont, a QColor or a style-sheet text.
// The one instance is gSkin; the shell fills it once at start-up, before any
// window exists. Interface thread only; no lock.
class CSkin
{
public:
    enum FontStyle {
        FONT_STYLE_PRESET_0 = 0,
        FONT_STYLE_PRESET_1,
        FONT_STYLE_PRESET_2,
        FONT_STYLE_PRESET_3,
        FONT_STYLE_PRESET_4,
        FONT_STYLE_PRESET_5,
        FONT_STYLE_PT9, FONT_STYLE_PT9_BOLD,      // 6, 7
        FONT_STYLE_PT10, FONT_STYLE_PT10_BOLD,
        FONT_STYLE_PT11, FONT_STYLE_PT11_BOLD,
        FONT_STYLE_PT12, FONT_STYLE_PT12_BOLD,
        FONT_STYLE_PT13, FONT_STYLE_PT13_BOLD,
        FONT_STYLE_PT14, FONT_STYLE_PT14_BOLD,
        FONT_STYLE_PT15, FONT_STYLE_PT15_BOLD,
        FONT_STYLE_PT16, FONT_STYLE_PT16_BOLD,    // 20, 21
        FONT_STYLE_PRESET_22,
        FONT_STYLE_PX8,
        FONT_STYLE_PX9, FONT_STYLE_PX9_BOLD,      // 24, 25
        FONT_STYLE_PX10, FONT_STYLE_PX10_BOLD,
        FONT_STYLE_PX11, FONT_STYLE_PX11_BOLD,
        FONT_STYLE_PX12, FONT_STYLE_PX12_BOLD,    // 30, 31
        FONT_STYLE_PX13, FONT_STYLE_PX13_BOLD,
        FONT_STYLE_PX14, FONT_STYLE_PX14_BOLD,    // 34, 35
        FONT_STYLE_PX15, FONT_STYLE_PX15_BOLD,
        FONT_STYLE_PX16, FONT_STYLE_PX16_BOLD,    // 38, 39
        FONT_STYLE_PX17, FONT_STYLE_PX17_BOLD,
        FONT_STYLE_PX18, FONT_STYLE_PX18_BOLD,    // 42, 43
        FONT_STYLE_PX19, FONT_STYLE_PX19_BOLD,
        FONT_STYLE_PX20, FONT_STYLE_PX20_BOLD,    // 46, 47
        FONT_STYLE_PX21, FONT_STYLE_PX21_BOLD,
        FONT_STYLE_PX22, FONT_STYLE_PX22_BOLD,
        FONT_STYLE_PX23, FONT_STYLE_PX23_BOLD,
        FONT_STYLE_PX24, FONT_STYLE_PX24_BOLD,    // 54, 55
        FONT_STYLE_PX27,
        FONT_STYLE_PX28,
        FONT_STYLE_RESERVED_58,
        FONT_STYLE_RESERVED_59,
        FONT_STYLE_RESERVED_60,
        FONT_STYLE_PX32                           // 61
    };

    enum ColorStyle {
        COLOR_STYLE_DEFAULT = 0,
        COLOR_STYLE_RGB_242_245_247,
        COLOR_STYLE_RGB_97_108_114,
        COLOR_STYLE_RGB_120_120_120,
        COLOR_STYLE_RGB_250_250_250,
        COLOR_STYLE_RESERVED_5,
        COLOR_STYLE_RGB_21_160_245,
        COLOR_STYLE_RGB_88_88_88,
        COLOR_STYLE_RGB_85_179_104,
        COLOR_STYLE_RGB_169_169_169,
        COLOR_STYLE_RGB_55_125_255,
        COLOR_STYLE_RESERVED_11,
        COLOR_STYLE_RGB_198_198_198,
        COLOR_STYLE_RGB_187_187_187,
        COLOR_STYLE_RGB_72_72_72,
        COLOR_STYLE_RGB_230_230_230,
        COLOR_STYLE_RGB_240_240_240,
        COLOR_STYLE_RGB_153_153_153,
        COLOR_STYLE_RGB_57_172_253,
        COLOR_STYLE_RGB_50_65_91,
        COLOR_STYLE_RGB_224_224_224,
        COLOR_STYLE_RGB_102_102_102,
        COLOR_STYLE_RGB_0_136_255,
        COLOR_STYLE_RGB_70_168_254,
        COLOR_STYLE_RGB_250_98_75                 // 24
    };

    CSkin();
    ~CSkin();

    QFont GetFontStyle(FontStyle id) const;
    QColor GetColor(ColorStyle id) const;
    QString GetColorStyle(ColorStyle id) const;

    QString GetImagePath() const;
    QString GetQssPath() const;
    QString GetBackupPath() const;
    QString GetTempFilePath() const;
    QString GetCurrentLanguage() const;
    QString GetTitleExText();

    // Setters store the text as given: SetImagePath adds no trailing "/".
    void SetFontName(const QString& name);
    void SetImagePath(const QString& path);
    void SetQssPath(const QString& path);
    void SetBackupPath(const QString& path);
    void SetTempFilePath(const QString& path);
    void SetCurrentLanguage(const QString& language);
    void SetTitleExText(const QString& text);

    // A size in bytes as short text without a blank: "512B", "2KB", "1MB",
    // "1.50GB"; a negative size gives "0B".
    QString GetFileSizeString(long long size);
    // Divides value by divisor while it is above 1024.0; returns the number
    // of divisions and stores the last quotient in result.
    int GetDoubleMultiple(const double& value, const double& divisor, double& result);
    // Unit of a step of GetDoubleMultiple(size, 1024, ...): 0 "Byte", 1 "KB",
    // 2 "MB", anything else "GB".
    QString GetTextPostfix(const int& index);
    // Rich text showing text as a link to the maker's home page, underlined
    // in color when color is not empty.
    std::string GetLinkStr(const std::string& text, const std::string& color) const;
    // The HTML standard's pattern for a valid e-mail address, anchored.
    QString GetCheckEmailFormat();

    // Per-state background images and text colours of a plain push button,
    // through one style sheet; each image is imageFolder + name (no separator).
    static void SetPushButtonStyle(QPushButton* button, const QString& normalImage,
                                   const QString& hoverImage, const QString& pressedImage,
                                   const QString& disabledImage, const QString& normalColor,
                                   const QString& hoverColor, const QString& pressedColor,
                                   const QString& disabledColor, const QString& imageFolder);

    // Bound on the steps of GetDoubleMultiple: with a divisor of 1 or less, or
    // an infinite value, the division would never end.
    static constexpr int kMaxMultipleSteps = 64;

private:
    QString m_strFontName;
    QString m_strImagePath;
    QString m_strQssPath;
    QString m_strBackupPath;
    QString m_strTempFilePath;
    QString m_strTitleExText;
    QString m_strCurrentLanguage;
};

// The program's one skin, built while the program loads with empty texts.
extern CSkin gSkin;
