/*
 * Wraps one platform property-list document per settings file. The constructor loads the file
 * once, the getters and setters read and change top-level keys in memory only, and Save writes the
 * whole document back. When a load fails in any way, an empty dictionary takes its place, so the
 * getters return their defaults and the next Save replaces the file.
 */
#include "PlistSettings.h"

#include "log/LogHandler.h"

#include <platform/AppFolders.h>

#include <QFileInfo>

CPlistSettings::CPlistSettings(const QString& path)
    : m_path(path)
{
    const platform::PlistError error = m_document.Load(m_path.toStdString());
    if (error != platform::PlistError::None) {
        // A missing file is the ordinary first-run case, so only the other load errors are logged.
        if (error != platform::PlistError::NotFound) {
            const QByteArray where = m_path.toUtf8();
            OSTREL_LOG_WARN("settings file %s ignored: %s", where.constData(), platform::PlistErrorText(error));
        }
        // Starting from an empty dictionary gives the setters a valid document even after a failed
        // load.
        m_document = platform::PlistDocument::NewDictionary();
    }
}

QString CPlistSettings::String(const QString& key) const
{
    const auto value = m_document.GetString({key.toStdString()});
    return value ? QString::fromStdString(*value) : QString();
}

bool CPlistSettings::Bool(const QString& key) const
{
    return m_document.GetBool({key.toStdString()}).value_or(false);
}

std::optional<long long> CPlistSettings::Integer(const QString& key) const
{
    const auto value = m_document.GetInt({key.toStdString()});
    return value ? std::optional<long long>(*value) : std::nullopt;
}

void CPlistSettings::SetString(const QString& key, const QString& value)
{
    m_document.SetString({key.toStdString()}, value.toStdString());
}

void CPlistSettings::SetBool(const QString& key, bool value)
{
    m_document.SetBool({key.toStdString()}, value);
}

void CPlistSettings::SetInteger(const QString& key, long long value)
{
    m_document.SetInt({key.toStdString()}, value);
}

bool CPlistSettings::Save()
{
    const QByteArray where = m_path.toUtf8();
    const std::string folder = QFileInfo(m_path).absolutePath().toStdString();
    // The folder is made first, so the first Save into a folder that does not exist yet can still
    // succeed.
    if (!platform::MakeFolders(folder)) {
        OSTREL_LOG_WARN("cannot create the folder of %s", where.constData());
        return false;
    }
    const platform::PlistError error = m_document.SaveAtomic(m_path.toStdString(), false);
    if (error != platform::PlistError::None) {
        OSTREL_LOG_WARN("cannot write %s: %s", where.constData(), platform::PlistErrorText(error));
        return false;
    }
    return true;
}
