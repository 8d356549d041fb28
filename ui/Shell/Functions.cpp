#include "Functions.h"

#include <QFontMetrics>
#include <QLabel>
#include <QNetworkInterface>

QString Functions::getNameFormPath(QString path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

void Functions::SetFontMetricsText(QLabel* label, QString text, int width, Qt::TextElideMode mode)
{
    if (label == nullptr) {
        return;
    }
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(text) > width) {
        label->setToolTip(text);
        text = metrics.elidedText(text, mode, width);
    }
    label->setText(text);
}

QString Functions::GetMacAddress()
{
    QString greatest;
    for (const QNetworkInterface& item : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = item.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)) {
            continue;
        }
        const QString address = item.hardwareAddress();
        if (address > greatest) {
            greatest = address;
        }
    }
    return greatest;
}
