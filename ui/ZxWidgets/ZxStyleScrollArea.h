#pragma once

#include <QPoint>
#include <QScrollArea>

// A scroll area with thin styled scroll bars that reports how far its
// content has been scrolled in total. Interface thread only.
class ZxStyleScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit ZxStyleScrollArea(QWidget* parent = nullptr);

signals:
    // Running sums of the displacements, x first; never reset.
    void signalScrollPoint(int x, int y);

protected:
    void scrollContentsBy(int dx, int dy) override;

private:
    QPoint m_ptScroll;
};
