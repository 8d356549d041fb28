#pragma once

#include <QObject>
#include <QString>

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
    void ShowToolTips();
    void HideToolTips();
    // Closes and deletes the tool tip; the main window calls it before quitting.
    void CloseToolTips();

private slots:
    void SlotlToolTipsIsShow(bool isShow);

private:
    explicit CommonZxToolTips(QObject* parent);
    ~CommonZxToolTips() override;

    ZxToolTips* m_pToolTips = nullptr;  // owned; null after CloseToolTips
    int m_nLastX = 0;
    int m_nLastY = 0;
    bool m_bIsShow = false;

    static CommonZxToolTips* m_pCommonZxToolTips;
};
