#include "LanguageSelectView.h"

#include "CSkin.h"
#include "CommonTools.h"
#include "PlistSettings.h"
#include "ZxStyleDialog.h"
#include "log/LogHandler.h"
#include "ui_LanguageSelectView.h"

#include <QFileInfo>
#include <QFontMetrics>

namespace {

struct Language {
    const char16_t* displayName;  // fixed, not translated
    const char* key;
};
constexpr Language kLanguages[LanguageSelectView::kLanguageCount] = {
    {u"English", "English"},       {u"简体中文", "Chinese"},  {u"繁體中文", "ChineseTW"},
    {u"Español", "Spanish"},       {u"Italiano", "Italian"},  {u"Français", "French"},
    {u"日本語", "Japanese"},       {u"Português", "Portuguese"}, {u"Nederlands", "Dutch"},
    {u"Deutsch", "German"},
};

const QString kCurrentLanguageKey = QStringLiteral("CurrentLanguage");

// The restart notice is wrapped from this width on (measured in its font).
constexpr int kNoticeWrapWidth = 380;

}  // namespace

QString LanguageSelectView::DisplayName(int position)
{
    if (position < 0 || position >= kLanguageCount) {
        return QString();
    }
    return QString::fromUtf16(kLanguages[position].displayName);
}

QString LanguageSelectView::LanguageKey(int position)
{
    if (position < 0 || position >= kLanguageCount) {
        return QString();
    }
    return QLatin1String(kLanguages[position].key);
}

LanguageSelectView::LanguageSelectView(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LanguageSelectView>())
{
    ui->setupUi(this);
    Init();
    InitCombox();
    InitLabel();
}

LanguageSelectView::~LanguageSelectView() = default;

void LanguageSelectView::Init()
{
    m_nCurIndex = 0;
    ZxMakeFrameless(this);
    ZxFitShadowMargin(this);
    // Task bars and window lists name the window as its title bar does.
    setWindowTitle(tr("Language"));

    const QString root = gSkin.GetImagePath();
    ui->widget_2->setEnabledMouseDrag(this, true);
    ui->widget_2->setText(tr("Language"));
    ui->widget_2->setBackgroundImage(root + QStringLiteral("Common/win_title_bg@2x.png"));

    const QString normal = root + QStringLiteral("MessageBox/ButtonNormal_100x28.png");
    const QString hover = root + QStringLiteral("MessageBox/ButtonHover_100x28.png");
    const QString blue = QStringLiteral("#4080ff");
    for (ZxStyleButton* button : {ui->pushButton, ui->pushButton_2}) {
        button->setImages(normal, hover, normal, QString());
        button->setTextColor(blue, blue, blue, QString());
    }

    const QFont font = gSkin.GetFontStyle(CSkin::FONT_STYLE_PX14);
    for (QWidget* widget : {static_cast<QWidget*>(ui->comboBox), static_cast<QWidget*>(ui->label_3),
                            static_cast<QWidget*>(ui->label), static_cast<QWidget*>(ui->label_4),
                            static_cast<QWidget*>(ui->pushButton), static_cast<QWidget*>(ui->pushButton_2)}) {
        widget->setFont(font);
    }

    connect(ui->pushButton, &QPushButton::clicked, this, &LanguageSelectView::writeText);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &QWidget::close);
}

void LanguageSelectView::InitCombox()
{
    QStringList names;
    for (int i = 0; i < kLanguageCount; ++i) {
        names << DisplayName(i);
    }
    ui->comboBox->AddItems(names);

    const QString path = CommonTools::GetLanguagePlistPath();
    if (!QFileInfo::exists(path)) {
        return;  // the combo box shows its first entry, English
    }
    // A key that is not one of the ten (a later version's, say) counts as
    // English.
    const QString stored = CPlistSettings(path).String(kCurrentLanguageKey);
    for (int i = 0; i < kLanguageCount; ++i) {
        if (stored == LanguageKey(i)) {
            m_nCurIndex = i;
            break;
        }
    }
    ui->comboBox->setCurrentIndex(qMin(m_nCurIndex, ui->comboBox->count() - 1));
}

void LanguageSelectView::InitLabel()
{
    const QFontMetrics metrics(ui->label_3->font());
    ui->label_3->setWordWrap(metrics.horizontalAdvance(ui->label_3->text()) >= kNoticeWrapWidth);
}

void LanguageSelectView::writeText()
{
    const int position = ui->comboBox->currentIndex();
    if (position == m_nCurIndex) {
        close();
        return;
    }
    // The restart may cut a running scan or clean short: the user decides
    // before anything is stored, and "No" leaves the language in force,
    // stored and shown.
    if (m_restartApproval && !m_restartApproval()) {
        ui->comboBox->setCurrentIndex(qMin(m_nCurIndex, ui->comboBox->count() - 1));
        return;
    }
    QString key = LanguageKey(position);
    if (key.isEmpty()) {
        m_nCurIndex = 0;
        key = LanguageKey(0);
    } else {
        m_nCurIndex = position;
    }
    // Written before the signal: the restarted copy must find the new key.
    CPlistSettings settings(CommonTools::GetLanguagePlistPath());
    settings.SetString(kCurrentLanguageKey, key);
    if (!settings.Save()) {
        OSTREL_LOG_WARN("language choice %s not stored", qUtf8Printable(key));
    }
    emit LanguageChangeCloseService();
}

void LanguageSelectView::paintEvent(QPaintEvent* event)
{
    m_shadow.Paint(this);
    QDialog::paintEvent(event);
}
