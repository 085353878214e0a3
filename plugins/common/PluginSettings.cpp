// The plug-ins' settings store: one QSettings group per plug-in under the maker's name.
#include "plugins/common/PluginSettings.h"

#include <QString>
#include <QVariant>
#include <limits>

#include "plugins/common/PluginMaker.h"

namespace {

constexpr char kStoreApplication[] = "RVS";

}  // namespace

CPluginStore::CPluginStore(const char* plugin)
    : m_group(QString::fromUtf8(plugin)),
      m_store(QString::fromUtf8(kPluginMaker), QString::fromUtf8(kStoreApplication)) {
    m_store.beginGroup(m_group);
}

CSettingsFile& CPluginStore::Writer() {
    if (!m_writer)
        m_writer.emplace(QString::fromUtf8(kPluginMaker), QString::fromUtf8(kStoreApplication));
    return *m_writer;
}

bool CPluginStore::ReadNumber(const char* name, int& value) const {
    const QVariant stored = m_store.value(QString::fromUtf8(name));
    if (!stored.isValid()) return false;
    // Read wider than 32 bits: QVariant::toInt takes a longer number and keeps its low bits,
    // so a stored 2147483648 would come back as -2147483648.
    bool ok = false;
    const qlonglong number = stored.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(number);
    return true;
}

bool CPluginStore::ReadText(const char* name, std::string& value) const {
    const QVariant stored = m_store.value(QString::fromUtf8(name));
    if (!stored.isValid()) return false;
    value = stored.toString().toStdString();
    return true;
}

void CPluginStore::WriteNumber(const char* name, int value) {
    Writer().SetValue(m_group + u'/' + QString::fromUtf8(name), value);
}

void CPluginStore::WriteText(const char* name, const std::string& value) {
    Writer().SetValue(m_group + u'/' + QString::fromUtf8(name), QString::fromStdString(value));
}

bool CPluginStore::Flush() {
    return !m_writer || m_writer->Commit();
}
