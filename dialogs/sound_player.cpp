#include "dialogs/sound_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Tagomat {

namespace {

QString& testProgram()
{
    static QString program;
    return program;
}

// The General MIDI sound fonts the distributions install for fluidsynth.
QString soundFont()
{
    for (const char* path :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
          "/usr/share/soundfonts/default.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2"}) {
        if (QFileInfo(QString::fromLatin1(path)).isFile())
            return QString::fromLatin1(path);
    }
    return QString();
}

} // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    stop();
}

SoundPlayer::Start SoundPlayer::playWave(const QString& path)
{
    stop();
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
    }
    // A file that is not found plays nothing, without a message.
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
    return Start::Started;
}

SoundPlayer::Start SoundPlayer::playMidi(const QString& path)
{
    stop();
    const QStringList command = midiCommand(path);
    if (command.isEmpty())
        return Start::NoSynthesiser;
    m_midi = new QProcess(this);
    m_midi->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_midi->setStandardOutputFile(QProcess::nullDevice());
    // The name goes as one argument: blanks in it are no problem.
    m_midi->start(command.first(), command.mid(1));
    return Start::Started;
}

void SoundPlayer::stop()
{
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    if (m_midi) {
        m_midi->kill();
        m_midi->waitForFinished(1000);
        delete m_midi;
        m_midi = nullptr;
    }
}

QString SoundPlayer::waveSource() const
{
    return m_player ? m_player->source().toLocalFile() : QString();
}

bool SoundPlayer::midiRunning() const
{
    return m_midi && m_midi->state() != QProcess::NotRunning;
}

QStringList SoundPlayer::midiCommand(const QString& name)
{
    // A name the synthesiser could take for an option is passed as an absolute path.
    const QString path =
        name.startsWith(QLatin1Char('-')) ? QFileInfo(name).absoluteFilePath() : name;
    if (!testProgram().isEmpty())
        return {testProgram(), path};
    const QString timidity = QStandardPaths::findExecutable(QStringLiteral("timidity"));
    if (!timidity.isEmpty())
        return {timidity, QStringLiteral("--quiet"), path};
    const QString fluidsynth = QStandardPaths::findExecutable(QStringLiteral("fluidsynth"));
    const QString font = soundFont();
    if (!fluidsynth.isEmpty() && !font.isEmpty())
        return {fluidsynth, QStringLiteral("-i"), QStringLiteral("-q"), font, path};
    return {};
}

void SoundPlayer::setMidiProgramForTests(const QString& program)
{
    testProgram() = program;
}

} // namespace Tagomat
