// The wave player plug-in: QSoundEffect, which plays a wave file straight to the audio
// output without a media framework.

#include "dialogs/wave_player.h"

#include <memory>

#include <QSoundEffect>
#include <QUrl>

namespace {

class SoundEffectPlayer final : public Tagomat::WavePlayer
{
public:
    void play(const QString& path) override
    {
        if (!m_effect)
            m_effect = std::make_unique<QSoundEffect>();
        m_effect->setSource(QUrl::fromLocalFile(path));
        m_effect->play();
    }
    void stop() override
    {
        if (!m_effect)
            return;
        m_effect->stop();
        m_effect->setSource(QUrl());
    }
    QString source() const override
    {
        return m_effect ? m_effect->source().toLocalFile() : QString();
    }

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace

extern "C" __attribute__((visibility("default"))) Tagomat::WavePlayer* tagomat_create_wave_player()
{
    return new SoundEffectPlayer;
}
