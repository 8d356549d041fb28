#pragma once

#include "ZxStyleShadow.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QPaintEvent;

namespace Ui {
class LanguageSelectView;
}

// The small modal window in which the user picks one of the ten interface
// languages. "OK" with a language other than the one in force asks the
// restart approval (when one is set); agreed, it stores the key as
// "CurrentLanguage" in the per-user language property list and emits
// LanguageChangeCloseService(); the receiver restarts the program, whose
// language start-up takes the new key. Refused, nothing is stored and the
// window shows the language in force again. The window never changes the
// running program's language. Interface thread only.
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

    // Asked on "OK" with a new language before anything is stored (the
    // shell asks whether the program may restart now); false leaves the
    // stored language as it was. None set: agreed.
    void SetRestartApproval(std::function<bool()> approval) { m_restartApproval = std::move(approval); }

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
    std::function<bool()> m_restartApproval;
    ZxStyleShadow m_shadow;
};
