// CSettingsFile: one change of a QSettings store (native format, user scope) that either
// reaches the disk whole or leaves the stored file exactly as it was. Not thread-safe.
//
// Qt's own write of an INI file renames its temporary file over the old one even when writing
// it failed (a full disk), and still reports success, so every value is lost. Here the file is
// read through QSettings as usual, the changes are made to that copy, and the whole file is
// written again in Qt's INI form through ReplaceFileContents, which renames only a file that
// was written and synced completely. On Windows the store is the registry and Qt writes each
// value on its own; there the changes go through QSettings and its status.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

class CSettingsFile {
public:
    // Reads every value of the store of organisation/application (opened for this moment
    // only; nothing stays open).
    CSettingsFile(const QString& organisation, const QString& application);

    // Every key of the store with the changes so far, in sorted order; a group's keys are
    // "group/key".
    QStringList Keys() const;
    void SetValue(const QString& key, const QVariant& value);
    // Removes the key, and every key below it when it names a group.
    void Remove(const QString& key);
    // Removes every key.
    void Clear();
    // Writes the store with the changes. false when it could not be written completely: the
    // stored file (or, on Windows, the registry) is then as it was before.
    bool Commit();

private:
    QString m_organisation;
    QString m_application;
    QMap<QString, QVariant> m_values;
    // Windows: the changes in their order, an invalid value for a removal, an empty key with
    // an invalid value for Clear.
    std::vector<std::pair<QString, QVariant>> m_changes;
};

// The text Qt's INI format writes for these values (keys as QSettings::allKeys gives them: a
// key outside a group goes to [General]; the part before the first "/" is the section), with
// the line ends of the platform. QSettings reads every value back as it reads Qt's own file.
QByteArray FormatSettingsIni(const QMap<QString, QVariant>& values);

// Writes FormatSettingsIni(values) to path under QSettings' lock file (path + ".lock"), making
// its folder first. The new file's modification time is later than the old one's, so that
// QSettings' in-process cache, which compares size and time, reads the new content. false when
// the file could not be written completely; the old file is then unchanged.
bool WriteSettingsIni(const QString& path, const QMap<QString, QVariant>& values);
