// The settings store's safe write: Qt's INI text made from the values, written through the
// records' replace-file path, and on Windows the registry through QSettings.
#include "settings/SettingsFile.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QStringEncoder>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "records/ReplaceFile.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// How long a save waits for another writer's lock on the file.
constexpr int kLockWaitMs = 5000;

#if defined(Q_OS_WIN)
constexpr char kLineEnd[] = "\r\n";
#else
constexpr char kLineEnd[] = "\n";
#endif

// A key or section name as Qt's INI writer escapes it: letters, digits, "_", "-" and "." as
// they are, "/" as "\", other characters up to U+00FF as %XX, the rest as %UXXXX.
void AppendEscapedKey(const QString& key, QByteArray& out) {
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == u'/') {
            out += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                   (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-' || ch == u'.') {
            out += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHexDigits[ch / 16];
            out += kHexDigits[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(ch >> shift) & 0xF];
        }
    }
}

bool IsHexDigit(char16_t ch) {
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// A value's text as Qt's INI writer escapes it: control characters, quotes and backslashes
// escaped, other characters in UTF-8 (in Latin-1 escapes for the @ByteArray, @Variant and
// @DateTime forms, whose characters stand for bytes), and the whole in quotes when it holds
// ";", "," or "=" or begins or ends with a space.
void AppendEscapedString(const QString& text, QByteArray& out) {
    const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) ||
                        text.startsWith(QLatin1String("@Variant(")) ||
                        text.startsWith(QLatin1String("@DateTime(")));
    const qsizetype start = out.size();
    bool quotes = false;
    bool escapeNextHexDigit = false;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar c : text) {
        const char16_t ch = c.unicode();
        if (ch == u';' || ch == u',' || ch == u'=') quotes = true;
        // After a \x or \0 escape a hex digit would read as part of it.
        if (escapeNextHexDigit && IsHexDigit(ch)) {
            out += "\\x" + QByteArray::number(static_cast<uint>(ch), 16);
            continue;
        }
        escapeNextHexDigit = false;
        switch (ch) {
            case u'\0':
                out += "\\0";
                escapeNextHexDigit = true;
                break;
            case u'\a':
                out += "\\a";
                break;
            case u'\b':
                out += "\\b";
                break;
            case u'\f':
                out += "\\f";
                break;
            case u'\n':
                out += "\\n";
                break;
            case u'\r':
                out += "\\r";
                break;
            case u'\t':
                out += "\\t";
                break;
            case u'\v':
                out += "\\v";
                break;
            case u'"':
            case u'\\':
                out += '\\';
                out += static_cast<char>(ch);
                break;
            default:
                if (ch <= 0x1F || (ch >= 0x7F && !utf8)) {
                    out += "\\x" + QByteArray::number(static_cast<uint>(ch), 16);
                    escapeNextHexDigit = true;
                } else if (utf8) {
                    // The encoder keeps a high surrogate until its low one comes.
                    out += QByteArray(toUtf8(QStringView(&c, 1)));
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    if (quotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// A value as Qt's INI writer turns it into text before escaping it.
QString ValueText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            return QStringLiteral("@Invalid()");
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return QLatin1String("@ByteArray(") + QLatin1String(bytes.constData(), bytes.size()) +
                   u')';
        }
        case QMetaType::QString:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Bool:
        case QMetaType::Float:
        case QMetaType::Double: {
            QString text = value.toString();
            if (text.contains(QChar::Null)) return QLatin1String("@String(") + text + u')';
            if (text.startsWith(u'@')) text.prepend(u'@');
            return text;
        }
        case QMetaType::QRect: {
            const QRect r = value.toRect();
            return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
        }
        case QMetaType::QSize: {
            const QSize s = value.toSize();
            return QString::asprintf("@Size(%d %d)", s.width(), s.height());
        }
        case QMetaType::QPoint: {
            const QPoint p = value.toPoint();
            return QString::asprintf("@Point(%d %d)", p.x(), p.y());
        }
        default: {
            const bool dateTime = value.typeId() == QMetaType::QDateTime;
            QByteArray bytes;
            {
                QDataStream stream(&bytes, QIODevice::WriteOnly);
                stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
                stream << value;
            }
            return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") +
                   QLatin1String(bytes.constData(), bytes.size()) + u')';
        }
    }
}

void AppendValue(const QVariant& value, QByteArray& out) {
    // A one-element list is written as its element, as Qt does (it reads back as that text).
    const bool list = value.typeId() == QMetaType::QStringList ||
                      (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1);
    if (!list) return AppendEscapedString(ValueText(value), out);
    const QVariantList items = value.toList();
    if (items.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i != 0) out += ", ";
        AppendEscapedString(ValueText(items.at(i)), out);
    }
}

std::filesystem::path FsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

QByteArray FormatSettingsIni(const QMap<QString, QVariant>& values) {
    // Sections in name order (the one outside any group, "", first), keys in name order
    // within each: the order Qt writes a file it makes anew.
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0)
            sections[QString()].insert(it.key(), it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    bool first = true;
    for (auto section = sections.constBegin(); section != sections.constEnd(); ++section) {
        QByteArray name;
        AppendEscapedKey(section.key(), name);
        if (name.isEmpty())
            name = "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name = "[%General]";
        else
            name = '[' + name + ']';
        if (!first) out += kLineEnd;
        first = false;
        out += name;
        out += kLineEnd;
        for (auto it = section.value().constBegin(); it != section.value().constEnd(); ++it) {
            AppendEscapedKey(it.key(), out);
            out += '=';
            AppendValue(it.value(), out);
            out += kLineEnd;
        }
    }
    return out;
}

bool WriteSettingsIni(const QString& path, const QMap<QString, QVariant>& values) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return false;
    // The lock QSettings takes while it writes this file, so that neither write undoes the
    // other's.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) return false;
    const std::filesystem::path file = FsPath(path);
    std::error_code error;
    const auto before = std::filesystem::last_write_time(file, error);
    const bool existed = !error;
    const QByteArray bytes = FormatSettingsIni(values);
    if (!ReplaceFileContents(
            file.string(),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return false;
    // QSettings keeps a file's values in memory while its size and time (in milliseconds) stay
    // the same; a file rewritten within the clock's granularity could keep both. Each file is
    // therefore at least a millisecond younger than the one it replaces. A failure here only
    // risks a stale cache, so it does not fail the save.
    if (existed) {
        const auto after = std::filesystem::last_write_time(file, error);
        if (!error && after < before + std::chrono::milliseconds(1))
            std::filesystem::last_write_time(file, before + std::chrono::milliseconds(1), error);
    }
    return true;
}

CSettingsFile::CSettingsFile(const QString& organisation, const QString& application)
    : m_organisation(organisation), m_application(application) {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, organisation, application);
    for (const QString& key : store.allKeys()) m_values.insert(key, store.value(key));
}

QStringList CSettingsFile::Keys() const {
    return m_values.keys();
}

void CSettingsFile::SetValue(const QString& key, const QVariant& value) {
    m_values.insert(key, value);
    m_changes.emplace_back(key, value);
}

void CSettingsFile::Remove(const QString& key) {
    for (auto it = m_values.begin(); it != m_values.end();)
        it = it.key() == key || it.key().startsWith(key + u'/') ? m_values.erase(it) : ++it;
    m_changes.emplace_back(key, QVariant());
}

void CSettingsFile::Clear() {
    m_values.clear();
    m_changes.emplace_back(QString(), QVariant());
}

bool CSettingsFile::Commit() {
#if defined(Q_OS_WIN)
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, m_organisation, m_application);
    for (const auto& [key, value] : m_changes) {
        if (key.isEmpty())
            store.clear();
        else if (!value.isValid())
            store.remove(key);
        else
            store.setValue(key, value);
    }
    store.sync();
    return store.status() == QSettings::NoError;
#else
    const QString path =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, m_organisation, m_application)
            .fileName();
    return WriteSettingsIni(path, m_values);
#endif
}
