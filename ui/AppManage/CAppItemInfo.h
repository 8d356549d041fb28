#pragma once

#include <BrevoxCore/ScanRecords.h>

#include <QString>
#include <QWidget>

class QMovie;
class Ui_CAppItemInfo;

// One row of the application list: the application's icon, name, install
// date, size and how recently it was used, with an "Uninstall" button. While
// the application is being uninstalled the row shows "Uninstalling..." and a
// small animation; when the uninstall failed, a warning icon whose tool tip
// explains why.
//
// The record is the controller's (CAppManageMgr keeps it for as long as a
// row or a queued uninstall refers to it); the row only reads it.
// Interface thread only.
class CAppItemInfo : public QWidget
{
    Q_OBJECT
public:
    explicit CAppItemInfo(QWidget* parent = nullptr);
    // A new row for other's record; a failed uninstall stays failed. Nothing
    // else is copied: the new row is unselected and shows the normal state.
    CAppItemInfo(CAppItemInfo* other, QWidget* parent);
    ~CAppItemInfo() override;

    void SetAppInfo(ST_ItemInfo* info);
    ST_ItemInfo* GetAppInfo() const { return m_pAppInfo; }
    // The record's identifier (the row key the controller gave it).
    QString GetAppDataUUID() const;
    QString GetAppName() const;
    // Seconds since 1970 (0 when the record has no times).
    qint64 GetInstallDate() const;
    qint64 GetSzie() const;
    qint64 GetFrequency() const;
    // False once the uninstall of this row failed.
    bool GetUninstallStatus() const { return m_bUninstallStatus; }

    void SetItemSelected(bool selected);
    bool IsSelected() const { return m_bIsSelected; }

    void ChangetoUnstallView();
    // The uninstall failed; reason is what the warning icon's tool tip says
    // (CleanOutcomeText; empty: the general failure text).
    void UninstallFailed(const QString& reason = QString());
    // The record's size changed (what its uninstall now removes): shows it.
    void ShowSize();

    // The translated bucket of a last-use time (seconds since 1970; 0 never
    // used) as seen at `now` (seconds since 1970). A time after `now` counts
    // as a use today.
    static QString GetUseFrequency(qint64 lastUse, qint64 now);
    static QString GetUseFrequency(qint64 lastUse);

signals:
    void signalClickDelete(ST_ItemInfo* pAppInfo);
    void signalItemEnter();
    void signalItemLeave();

public slots:
    void slotClickUninstall();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void InitView();
    void InitData();
    void SetElidedName();
    void ShowFailureTip();

    Ui_CAppItemInfo* ui;
    QMovie* m_pMovie = nullptr;         // child of the animation label
    bool m_bUninstallStatus = true;
    QString m_strFailureReason;         // the failure tip's text
    ST_ItemInfo* m_pAppInfo = nullptr;  // not owned
    bool m_bIsSelected = false;
};
