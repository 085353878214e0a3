// CPluginCatalog and ScanPlugins: the plug-ins found in the search directories, with the
// connection steps of the board window's players at start-up and after the player dialog.
#pragma once

#include <string>
#include <vector>

class CPlayer;
class CSettings;
class IPlayerMessages;

struct CPluginCatalog {
    static constexpr std::size_t kMaxDirectories = 20;
    static constexpr std::size_t kMaxPlugins = 60;

    std::vector<std::string> directories;  // in search order
    std::vector<std::string> paths;        // each accepted plug-in file
    std::vector<std::string> names;        // its display name (code page 932), same index
};

// Fills the catalog: the user's directories (as given, at most 20) and then programDir; every
// reversi routine of every directory, then every think library. A display name already listed
// (compared without regard to case) is skipped, so the first one found wins.
void ScanPlugins(CPluginCatalog& catalog, const std::vector<std::string>& userDirectories,
                 const std::string& programDir);
// The same with the user's directories read from the settings store.
void ScanPlugins(CPluginCatalog& catalog, const std::string& programDir);

// Board window creation: connects each computer color whose plug-in is chosen; a failure is
// reported with a message and that color falls back to the standard routine for good.
void ConnectPlayersAtStartup(CSettings& settings, CPlayer& black, CPlayer& white,
                             IPlayerMessages& messages);
// The player-settings command, before its dialog: logs and disconnects both players.
void DisconnectPlayersForSettings(CPlayer& black, CPlayer& white, IPlayerMessages& messages);
// The player-settings command, after its dialog: connects the chosen plug-ins and logs each.
void ReconnectPlayersAfterSettings(CSettings& settings, CPlayer& black, CPlayer& white,
                                   IPlayerMessages& messages);
