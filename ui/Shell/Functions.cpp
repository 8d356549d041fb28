#include "Functions.h"

#include <QFontMetrics>
#include <QLabel>
#include <QNetworkInterface>

namespace {

// Pixels a shortened folder path keeps at least.
constexpr int kMinimumPathWidth = 160;

}  // namespace

QString Functions::UnreadableFolderText(const QString& folder, const QFont& font, int width)
{
    const QString sentence = tr("Ostrel cannot read the folder %1. Fix its permissions to scan it.");
    const QFontMetrics metrics(font);
    // The sentence wraps (the labels showing it do): the path is whole when
    // it fits on a line of its own, else shortened in the middle to one
    // line, never so much that it becomes unrecognisable.
    const int room = qMax(kMinimumPathWidth, width);
    return sentence.arg(metrics.horizontalAdvance(folder) <= room ? folder
                                                                   : metrics.elidedText(folder, Qt::ElideMiddle, room));
}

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
