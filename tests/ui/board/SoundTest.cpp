// The effect sound: which sound the settings choose, and the Qt output staying quiet and
// quick when a file cannot be played.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "settings/CSettings.h"
#include "ui/board/PutSound.h"

namespace {
class CFakeSound final : public ISoundOutput {
public:
    std::vector<std::string> played;
    void Beep() override { played.push_back("beep"); }
    void PlayWaveFile(const QString& path) override {
        played.push_back("file " + path.toStdString());
    }
};

// A 16-bit mono PCM wave of `samples` silent samples at 8000 Hz.
QByteArray SilentWave(int samples) {
    auto le = [](QByteArray& out, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.append(static_cast<char>(v >> (8 * i) & 0xFF));
    };
    const quint32 data = static_cast<quint32>(samples) * 2;
    QByteArray w("RIFF");
    le(w, 36 + data, 4);
    w.append("WAVEfmt ");
    le(w, 16, 4);
    le(w, 1, 2);      // PCM
    le(w, 1, 2);      // mono
    le(w, 8000, 4);   // rate
    le(w, 16000, 4);  // bytes per second
    le(w, 2, 2);      // block align
    le(w, 16, 2);     // bits
    w.append("data");
    le(w, data, 4);
    w.append(QByteArray(static_cast<int>(data), '\0'));
    return w;
}
}  // namespace

TEST(PutSound, SettingsChooseNothingTheBeepOrTheFile) {
    struct Case {
        int sound, useFile;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {0, 0, {}},
        {0, 1, {}},
        {1, 0, {"beep"}},
        {1, 1, {"file /sounds/PUT.WAV"}},
    };
    for (const Case& c : cases) {
        CSettings settings;
        settings.Sound = c.sound;
        settings.UseSoundFile = c.useFile;
        settings.SoundFileName = QStringLiteral("/sounds/PUT.WAV");
        CFakeSound output;
        PlayPutSound(settings, output);
        EXPECT_EQ(output.played, c.played) << "Sound " << c.sound << " UseSoundFile " << c.useFile;
    }
}

// There is no audio device here: every call must return and nothing may crash, also while
// the effect loads in the background.
TEST(PutSound, QtOutputIsSilentWhenAFileCannotBePlayed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wave = dir.filePath("put.wav");
    const QString broken = dir.filePath("broken.wav");
    {
        QFile file(wave);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SilentWave(800));
        QFile bad(broken);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("not a wave file");
    }
    CQtSoundOutput output;
    output.Beep();
    for (const QString& path :
         {QString(), dir.filePath("missing.wav"), dir.path(), broken, wave, wave, broken}) {
        output.PlayWaveFile(path);
        QCoreApplication::processEvents();
    }
}
