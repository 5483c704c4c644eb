#pragma once

#include <memory>

#include <QObject>
#include <QString>

class QProcess;

namespace Tagomat {

class WavePlayer;

// Plays a sound file for a preview and stops it: wave files through the wave player
// plug-in (Qt Multimedia's QSoundEffect, wave_player.h), MIDI
// files through a synthesiser program present on the system (timidity, or fluidsynth
// with a General MIDI sound font), which is stopped with the preview. The file is given
// as it stands in the dialog's field and played as a local file name, blanks included;
// a text that names no file (a "file:///…" address) plays nothing.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    enum class Start
    {
        Started,
        NoSynthesiser, // a MIDI file, and no program on the system that plays one
    };

    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    Start playWave(const QString& path);
    Start playMidi(const QString& path);
    // Stops whatever plays; nothing happens when nothing does.
    void stop();

    // The file of the wave preview that was started last and not stopped ("" when none).
    QString waveSource() const;
    // Whether a MIDI synthesiser runs for a preview.
    bool midiRunning() const;

    // The program and arguments that play a MIDI file on this system; empty when none is
    // found. Tests name their own program.
    static QStringList midiCommand(const QString& path);
    static void setMidiProgramForTests(const QString& program);

private:
    std::unique_ptr<WavePlayer> m_wave;
    bool m_waveLoaded = false;
    QProcess* m_midi = nullptr;
};

} // namespace Tagomat
