// Nimbo's settings store: QSettings at "Tindwell" / "RVS", group "Nimbo", one value per
// setting under its own name.
#include "NimboSettings.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include "Cp932.h"

namespace {

// A stored 32-bit number, or nothing when the value is missing or not a number.
void ReadNumber(const QSettings& store, const char* name, int& value) {
    const QVariant stored = store.value(QLatin1String(name));
    // A missing name gives an invalid QVariant, which keeps it apart from a stored 0.
    if (!stored.isValid()) return;
    bool ok = false;
    const int number = stored.toInt(&ok);
    // Stored text such as "12" converts too; text that is no number clears `ok` and leaves `value`
    // alone.
    if (ok) value = number;
}

// Starts from the current switch, so a missing or unreadable value leaves it as it was. Any stored
// number other than 0 means on.
void ReadSwitch(const QSettings& store, const char* name, bool& value) {
    int number = value ? 1 : 0;
    ReadNumber(store, name, number);
    value = number != 0;
}

}  // namespace

// Copies the four values the search takes; later changes to the settings do not reach a copy
// already made.
NimboSearchSettings CNimboSettings::SearchSettings() const {
    NimboSearchSettings search;
    search.m_depth = m_depth;
    search.m_kansakiDepth = m_kansakiDepth;
    search.m_hisshoDepth = m_hisshoDepth;
    search.m_maemukiCut = m_maemukiCut;
    return search;
}

// The group and value names must match those in WriteNimboSettings, or a stored setting is
// silently skipped.
void ReadNimboSettings(CNimboSettings& settings) {
    QSettings store(QString::fromUtf8("Tindwell"), QString::fromUtf8("RVS"));
    store.beginGroup(QString::fromUtf8("Nimbo"));
    ReadNumber(store, "Depth", settings.m_depth);
    ReadNumber(store, "KansakiDepth", settings.m_kansakiDepth);
    ReadNumber(store, "HisshoDepth", settings.m_hisshoDepth);
    ReadSwitch(store, "ShowProgress", settings.m_showProgress);
    ReadSwitch(store, "MaemukiCut", settings.m_maemukiCut);
    ReadSwitch(store, "UseJoseki", settings.m_useJoseki);
    ReadSwitch(store, "ClientJoseki", settings.m_clientJoseki);
    const QVariant file = store.value(QString::fromUtf8("JosekiFile"));
    // A stored empty name is still valid and clears the setting; only a missing one keeps it.
    if (file.isValid())
        settings.m_josekiFile =
            std::string(CutUtf8(file.toString().toStdString(), CNimboSettings::kMaxJosekiFile));
}

bool WriteNimboSettings(const CNimboSettings& settings) {
    QSettings store(QString::fromUtf8("Tindwell"), QString::fromUtf8("RVS"));
    store.beginGroup(QString::fromUtf8("Nimbo"));
    store.setValue(QString::fromUtf8("Depth"), settings.m_depth);
    store.setValue(QString::fromUtf8("KansakiDepth"), settings.m_kansakiDepth);
    store.setValue(QString::fromUtf8("HisshoDepth"), settings.m_hisshoDepth);
    // Switches are stored as 1 or 0 because ReadSwitch reads numbers; a bool kept as the text
    // "true" would fail toInt.
    store.setValue(QString::fromUtf8("ShowProgress"), settings.m_showProgress ? 1 : 0);
    store.setValue(QString::fromUtf8("MaemukiCut"), settings.m_maemukiCut ? 1 : 0);
    store.setValue(QString::fromUtf8("UseJoseki"), settings.m_useJoseki ? 1 : 0);
    store.setValue(QString::fromUtf8("ClientJoseki"), settings.m_clientJoseki ? 1 : 0);
    store.setValue(QString::fromUtf8("JosekiFile"), QString::fromStdString(settings.m_josekiFile));
    store.endGroup();
    // setValue may only cache the values. sync writes them out, so the status read afterwards
    // covers the actual write.
    store.sync();
    return store.status() == QSettings::NoError;
}
