#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QPaintEvent;

namespace Ui {
class ZxAbout;
}

// The about box: a frameless dialog with a drop shadow showing the product's
// icon and name, a tagline, the installed version (from the bundle's
// Info.plist), a paragraph about the maker, the support and home links and a
// legal notice. Everything is filled once, when the box is made; the shell
// runs it modally and destroys it when it closes. Interface thread only.
class ZxAbout : public QDialog
{
    Q_OBJECT

public:
    explicit ZxAbout(QWidget* parent = nullptr);
    ~ZxAbout() override;

    // The version shown: CFBundleShortVersionString of the property list at
    // `infoPlistPath` (the program's own version when missing or empty), cut
    // before its last "." ("3.1.5.7" gives "3.1.5"; "7" stays "7").
    static QString ShownVersion(const QString& infoPlistPath);
    // The bundle's Info.plist: the parent of the program's folder, made
    // absolute, followed by "/Info.plist"; empty without a program's folder
    // (CommonTools::GetAppDirPath).
    static QString InfoPlistPath();

public slots:
    void slotClickedSupportLink();
    void slotClickedHomeLink();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initView();

    std::unique_ptr<Ui::ZxAbout> ui;
};
