#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;
class ZxToolTips;

// Where SetToolTipsTextShow puts the tool tip relative to the point.
enum EToolTipsPosType {
    TOOLTIPS_POS_AT_POINT = 0,  // top-left corner at the point (any value but 1)
    TOOLTIPS_POS_ABOVE = 1,     // bottom edge at the point's y
};

// The one tool tip shared by the result views: shows a text at a point, kept
// on the primary screen; a second request for the same point while it shows
// hides it, so the icon that opened it also closes it. Interface thread only;
// only the singleton's creation is locked.
class CommonZxToolTips : public QObject
{
    Q_OBJECT

public:
    // The singleton, made on the first call with the application object as
    // parent; parent is not used.
    static CommonZxToolTips* GetInstance(QWidget* parent = nullptr);

    // Global point (x, y), before placement.
    void SetToolTipsTextShow(QString text, int x, int y, EToolTipsPosType type);
    // Shows `text` beside the icon the user pressed (`anchor`, global
    // coordinates) inside `area` (the part of the page under its header, so
    // the header sentence stays readable): above the icon when it fits
    // there, else below it, its left edge near the icon's, kept within the
    // area and the screen. A second request for the same icon while it shows
    // hides it. The tip goes when `area` leaves the screen (another page, the
    // module's home page), so it never outlives the page that asked.
    void ShowBeside(const QString& text, const QRect& anchor, QWidget* area);
    // Where ShowBeside puts a tip of `size` (exposed for the placement's
    // rules; `screen` is the available area of the screen).
    static QPoint PlaceBeside(const QRect& anchor, const QSize& size, const QRect& area, const QRect& screen);

    void ShowToolTips();
    void HideToolTips();
    // Closes and deletes the tool tip; the main window calls it before quitting.
    void CloseToolTips();

protected:
    // Hides the tip when the area that asked for it is hidden.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SlotlToolTipsIsShow(bool isShow);

private:
    explicit CommonZxToolTips(QObject* parent);
    template <class C, class... A>
    friend C* ControllerInstance(C*& instance, A&&... args);
    ~CommonZxToolTips() override;

    // Shows the tip (its text set) at `corner`, recording the request's point.
    void ShowAt(const QPoint& corner, const QPoint& requested);
    void WatchArea(QWidget* area);

    ZxToolTips* m_pToolTips = nullptr;  // owned; null after CloseToolTips
    QPointer<QWidget> m_pArea;           // the area of the last ShowBeside, watched for hiding
    int m_nLastX = 0;
    int m_nLastY = 0;
    bool m_bIsShow = false;

    static CommonZxToolTips* m_pCommonZxToolTips;
};
