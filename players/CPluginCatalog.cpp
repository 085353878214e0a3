// Plug-in discovery and the connection steps of the two players.
#include "players/CPluginCatalog.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "model/AsciiCase.h"
#include "model/UiText.h"
#include "players/CPlayer.h"
#include "players/IPlayerMessages.h"
#include "players/PluginContract.h"
#include "settings/CSettings.h"

namespace {

// The files of `directory` with the given kind, by name so that every run lists the same order.
std::vector<std::string> FilesOfKind(const std::string& directory, int kind) {
    std::vector<std::string> names;
    // Errors go to a code instead of an exception: a directory that cannot be opened gives an
    // empty list, and one that fails midway gives the names read so far.
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        // Separate from the loop's error, so that one unreadable entry is skipped without ending
        // the scan.
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const std::string name = it->path().filename().string();
        if (KindOf(name) == kind) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void ProbePlugin(CPluginCatalog& catalog, const std::string& path, int kind) {
    // Tested before loading, so a full catalog runs no more plug-in code.
    if (catalog.paths.size() >= CPluginCatalog::kMaxPlugins) return;
    // Loaded only to accept it and read its name; the init export is not called here. The library
    // is local to the probe, and the catalog keeps just the path and the name.
    CPluginLibrary library;
    if (!library.Load(path) || !Accepts(library, kind)) return;
    const std::string name = PluginName(library, kind);
    for (const std::string& listed : catalog.names)
        if (EqualsNoCaseAscii(listed, name)) return;
    catalog.paths.push_back(path);
    catalog.names.push_back(name);
}

// One color's player choice in the settings.
struct CColorChoice {
    // References into the settings: writing through a choice, even a const one, changes the
    // settings object itself. The settings and the players must therefore outlive the choice.
    std::int32_t& player;   // 1: a computer plays this color
    std::int32_t& connect;  // 1: with the plug-in `name`
    const QString& name;
    CPlayer& computer;
    bool UsesPlugin() const { return player == 1 && connect == 1; }
};

std::array<CColorChoice, 2> Choices(CSettings& s, CPlayer& black, CPlayer& white) {
    return {CColorChoice{s.BlackPlayer, s.BlackComConnect, s.BlackComName, black},
            CColorChoice{s.WhitePlayer, s.WhiteComConnect, s.WhiteComName, white}};
}

}  // namespace

void ScanPlugins(CPluginCatalog& catalog, const std::vector<std::string>& userDirectories,
                 const std::string& programDir) {
    // Starts afresh, so a repeated scan neither keeps removed plug-ins nor takes the old names for
    // duplicates.
    catalog = CPluginCatalog();
    for (const std::string& directory : userDirectories)
        if (catalog.directories.size() < CPluginCatalog::kMaxDirectories)
            catalog.directories.push_back(directory);
    // The program's directory counts towards the same limit of 20, so it is added only while fewer
    // than 20 user directories are listed.
    if (catalog.directories.size() < CPluginCatalog::kMaxDirectories)
        catalog.directories.push_back(programDir);
    // The kind is the outer loop, so a routine in the last directory comes before a think library
    // in the first. It therefore wins a shared display name and takes its place among the 60
    // first.
    for (int kind : {PLAYER_ROUTINE, PLAYER_THINKLIB})
        for (const std::string& directory : catalog.directories)
            for (const std::string& file : FilesOfKind(directory, kind))
                ProbePlugin(catalog, (std::filesystem::path(directory) / file).string(), kind);
}

void ScanPlugins(CPluginCatalog& catalog, const std::string& programDir) {
    std::vector<std::string> directories;
    for (const QString& directory : LoadSearchDirectories())
        directories.push_back(directory.toStdString());
    ScanPlugins(catalog, directories, programDir);
}

void ConnectPlayersAtStartup(CSettings& settings, CPlayer& black, CPlayer& white,
                             IPlayerMessages& messages) {
    for (const CColorChoice& choice : Choices(settings, black, white)) {
        if (!choice.UsesPlugin()) continue;
        const std::string path = choice.name.toStdString();
        if (!choice.computer.Connect(path)) {
            messages.ShowMessage(path + UiText("CPluginCatalog", "の接続に失敗しました"));
            // Clears the flag in the settings object, so UsesPlugin is false for this color until
            // the plug-in is chosen again.
            choice.connect = 0;
        }
    }
}

void DisconnectPlayersForSettings(CPlayer& black, CPlayer& white, IPlayerMessages& messages) {
    messages.AppendOutput(UiText("CPluginCatalog", "対局者設定> 外部リバーシルーチンを切断"));
    // Both players let go before the dialog, including one whose color may no longer use a plug-in
    // afterwards.
    black.Disconnect();
    white.Disconnect();
}

void ReconnectPlayersAfterSettings(CSettings& settings, CPlayer& black, CPlayer& white,
                                   IPlayerMessages& messages) {
    for (const CColorChoice& choice : Choices(settings, black, white)) {
        // A color without a plug-in is passed over, not disconnected, so this relies on
        // DisconnectPlayersForSettings having run before the dialog.
        if (!choice.UsesPlugin()) continue;
        const std::string path = choice.name.toStdString();
        if (choice.computer.Connect(path)) {
            messages.AppendOutput(UiText("CPluginCatalog", "対局者設定> ") + path +
                                  UiText("CPluginCatalog", "に接続しました"));
        } else {
            messages.AppendOutput(UiText("CPluginCatalog", "対局者設定> ") + path +
                                  UiText("CPluginCatalog", "の接続に失敗しました"));
            // A failure is both logged and shown as a message, while a success is only logged.
            messages.ShowMessage(path + UiText("CPluginCatalog", "の接続に失敗しました"));
            choice.connect = 0;
        }
    }
}
