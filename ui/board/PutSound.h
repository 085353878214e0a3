// The effect sound of a placed or turned disc: the rule that picks it (PlayPutSound) and the
// Qt output that plays it. Not thread-safe: used on the user-interface thread.
#pragma once

#include <QString>
#include <memory>

class CSettings;

class ISoundOutput {
public:
    virtual void Beep() = 0;
    // Starts the wave file and returns at once; a file that cannot be played is silent.
    virtual void PlayWaveFile(const QString& path) = 0;

protected:
    ~ISoundOutput() = default;
};

// Nothing when Sound is off; SoundFileName when UseSoundFile is on; otherwise the beep.
void PlayPutSound(const CSettings& settings, ISoundOutput& output);

// QApplication::beep and QSoundEffect (Qt Multimedia). Never blocks or
// fails loudly: no audio device, a missing file or an unreadable one only means no sound.
class CQtSoundOutput final : public ISoundOutput {
public:
    CQtSoundOutput();
    ~CQtSoundOutput();
    CQtSoundOutput(const CQtSoundOutput&) = delete;
    CQtSoundOutput& operator=(const CQtSoundOutput&) = delete;

    void Beep() override;
    void PlayWaveFile(const QString& path) override;

private:
    struct CWavePlayer;
    std::unique_ptr<CWavePlayer> m_pPlayer;
};
