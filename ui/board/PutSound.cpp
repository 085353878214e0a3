// The effect sound: the rule and its Qt output.
#include "ui/board/PutSound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "settings/CSettings.h"

void PlayPutSound(const CSettings& settings, ISoundOutput& output) {
    if (!settings.Sound) return;
    if (settings.UseSoundFile)
        output.PlayWaveFile(settings.SoundFileName);
    else
        output.Beep();
}

struct CQtSoundOutput::CWavePlayer {
    // One effect, reloaded only when the file changes, so a move does not read the file again.
    QSoundEffect effect;
    QString path;
};

CQtSoundOutput::CQtSoundOutput() = default;
CQtSoundOutput::~CQtSoundOutput() = default;

void CQtSoundOutput::Beep() {
    QApplication::beep();
}

void CQtSoundOutput::PlayWaveFile(const QString& path) {
    // Checked first so that a wrong name costs nothing and never reaches the audio system.
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || !file.isReadable()) return;
    // Made on first use: opening the audio system is not free and many sessions never play
    // a file.
    if (!m_pPlayer) m_pPlayer = std::make_unique<CWavePlayer>();
    QSoundEffect& effect = m_pPlayer->effect;
    const QString absolute = file.absoluteFilePath();
    if (m_pPlayer->path != absolute) {
        m_pPlayer->path = absolute;
        effect.setSource(QUrl::fromLocalFile(absolute));
    }
    // A sound still playing starts again from its beginning, as a new asynchronous sound
    // replaces the old one; while it loads, play() waits for the load without blocking.
    if (effect.status() == QSoundEffect::Error) {
        // Tried again from the file at the next move, in case it has been repaired.
        m_pPlayer->path.clear();
        return;
    }
    effect.stop();
    effect.play();
}
