#include "dialogs/sound_player.h"

#include "dialogs/wave_player.h"
#include "platform/visual_editor.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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

// The plug-in's factory, looked for once beside the web engine plug-in; null when the
// plug-in is missing or damaged (the wave preview then plays nothing, as the failures of
// the sound player are not reported).
CreateWavePlayer wavePlayerFactory()
{
    static const CreateWavePlayer factory = []() -> CreateWavePlayer {
        const QString path = QFileInfo(VisualEditor::engineLibraryPath())
                                 .dir()
                                 .filePath(QLatin1String(WavePlayerLibraryName));
        void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            qWarning("%s", ::dlerror());
            return nullptr;
        }
        return reinterpret_cast<CreateWavePlayer>(::dlsym(handle, CreateWavePlayerSymbol));
    }();
    return factory;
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
    if (!m_waveLoaded) {
        m_waveLoaded = true;
        if (const CreateWavePlayer create = wavePlayerFactory())
            m_wave.reset(create());
    }
    // A file that is not found plays nothing, without a message.
    if (m_wave)
        m_wave->play(path);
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
    if (m_wave)
        m_wave->stop();
    if (m_midi) {
        m_midi->kill();
        m_midi->waitForFinished(1000);
        delete m_midi;
        m_midi = nullptr;
    }
}

QString SoundPlayer::waveSource() const
{
    return m_wave ? m_wave->source() : QString();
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
        return {timidity, path};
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
