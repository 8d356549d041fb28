#pragma once

#include "ZxStyleShadow.h"

#include <QDialog>
#include <QString>

class QPaintEvent;
class libAutoUpdate;

namespace Ui {
class AutoUpdate;
}

// The update dialog: asks the service for the latest version and, when it is
// newer, for the update text (shown as plain text) and the download link,
// which the Update button opens in the browser (HTTPS only). The program
// downloads nothing itself. Until the answer (or the failure) arrives the
// dialog says it is checking; a check that fails says so. Interface thread
// only; the replies arrive from the event loop.
class AutoUpdate : public QDialog
{
    Q_OBJECT

public:
    // Builds the dialog and sends the first query; the caller runs exec().
    explicit AutoUpdate(QWidget* parent = nullptr);
    ~AutoUpdate() override;

    // 0 while the version is awaited, 1 once a newer version is known and
    // its text is awaited, 4 once the text is shown and the link is awaited.
    int CheckState() const { return m_nCheckState; }
    QString DownloadLink() const { return m_strDownloadLink; }

public slots:
    // A reply of the dialog's client (type as libAutoUpdate::signalGetInfo).
    void slotCheckUpdate(int type, QString info);
    // A query that failed (error and failure as HttpGet::signalGetFailed).
    void slotCheckFailed(int type, QString error, int failure);
    // The Update button: opens the download link; the dialog stays open.
    void slotUpdateLink();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initData();
    void ShowText(const QString& text);
    // The sequence ends without an update text: "Unable to check for
    // updates." and, on the next line, why.
    void ShowFailure(const QString& reason);

    int m_nCheckState = 0;
    Ui::AutoUpdate* ui;                         // owned
    libAutoUpdate* m_pAutoUpdate = nullptr;     // child
    QString m_strDownloadLink;
    ZxStyleShadow m_shadow;
};
