#pragma once

#include "ZxStyleShadow.h"

#include <QDialog>
#include <QString>

#include <memory>

class QPaintEvent;

namespace Ui {
class LanguageSelectView;
}

// The small modal window in which the user picks one of the ten interface
// languages. "OK" with a language other than the one in force stores its key
// as "CurrentLanguage" in the per-user language property list and emits
// LanguageChangeCloseService(); the receiver restarts the program, whose
// language start-up takes the new key. The window never changes the running
// program's language. Interface thread only.
class LanguageSelectView : public QDialog
{
    Q_OBJECT

public:
    // parent: the main window.
    explicit LanguageSelectView(QWidget* parent = nullptr);
    ~LanguageSelectView() override;

    // The ten languages in the order the combo box lists them: the fixed
    // display name and the key the interface uses.
    static constexpr int kLanguageCount = 10;
    static QString DisplayName(int position);
    static QString LanguageKey(int position);

    // Position of the language in force when the window opened (0 English
    // when unknown), then of the one last stored.
    int CurrentIndex() const { return m_nCurIndex; }

signals:
    // A new language was stored; the receiver restarts the program.
    void LanguageChangeCloseService();

public slots:
    // "OK".
    void writeText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Init();
    void InitCombox();
    void InitLabel();
    // The restart is the receiver's work.
    void newProcess() {}

    std::unique_ptr<Ui::LanguageSelectView> ui;
    int m_nCurIndex = 0;
    ZxStyleShadow m_shadow;
};
