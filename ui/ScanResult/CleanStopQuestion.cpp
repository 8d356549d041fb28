#include "CleanStopQuestion.h"

#include <QLabel>
#include <QMovie>
#include <QWidget>

CCleanStopQuestion::CCleanStopQuestion(const Header& header, QObject* parent) : QObject(parent), m_header(header) {}

bool CCleanStopQuestion::Ask(const std::function<bool()>& confirm, const QString& cancellingText)
{
    // Nothing more is cleaned while the user decides.
    emit signalHold(true);
    if (!confirm()) {
        emit signalHold(false);
        return false;
    }
    // Stopped before the hold ends: nothing queued is taken meanwhile.
    emit signalStop();
    emit signalHold(false);
    m_header.cancel->hide();
    m_header.tips->setText(cancellingText);
    m_header.movie->start();
    m_header.animation->show();
    m_header.progress->hide();
    return true;
}
