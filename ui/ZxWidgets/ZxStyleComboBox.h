#pragma once

#include <QComboBox>

class QListWidget;

// A combo box that shows its items in a styled list pop-up and ignores the
// mouse wheel. Interface thread only.
class ZxStyleComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ZxStyleComboBox(QWidget* parent = nullptr);

    // Appends the items. The first call installs the list pop-up and its
    // model: items added through QComboBox before it are dropped.
    void AddItems(const QStringList& items);

protected:
    // Does nothing: the wheel never changes the current item.
    void wheelEvent(QWheelEvent* event) override;

private:
    void InstallListView();

    QListWidget* m_pListWidget = nullptr;  // child; made by the first AddItems
};
