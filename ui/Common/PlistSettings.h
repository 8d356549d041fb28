#pragma once

#include <QString>

#include <platform/PropertyList.h>

#include <optional>

// One small settings file of the interface kept as a real property list
// (language choice, last clean, the user name Scanvoy reads): read when made,
// changed in memory, written back atomically by Save (temporary file and
// rename, so a failed write leaves the old file). Keys are top-level.
// A missing, unreadable or broken file reads as empty. One thread at a time.
class CPlistSettings
{
public:
    explicit CPlistSettings(const QString& path);

    const QString& Path() const { return m_path; }

    // The string under key; empty when missing or of another type.
    QString String(const QString& key) const;
    // The boolean under key; false when missing or of another type.
    bool Bool(const QString& key) const;
    // The integer under key; none when missing or of another type.
    std::optional<long long> Integer(const QString& key) const;

    void SetString(const QString& key, const QString& value);
    void SetBool(const QString& key, bool value);
    void SetInteger(const QString& key, long long value);

    // Writes the file (XML form), creating its folder when missing. Keeps
    // the keys it did not change. False, with a log line, when it cannot be
    // written; the old file then stays as it was.
    bool Save();

private:
    QString m_path;
    platform::PlistDocument m_document;
};
