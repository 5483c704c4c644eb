#pragma once

#include <QString>

namespace Tagomat {

// The wave player of the sound preview. It lives in a plug-in of its own
// (libtagomat_sound.so, the one part of the program that links Qt Multimedia), loaded at
// the first wave preview, so that a start maps no audio library. The plug-in exports one
// function, tagomat_create_wave_player, and uses no symbol of the program.
class WavePlayer
{
public:
    virtual ~WavePlayer() = default;
    // Plays a wave file once, without waiting; a file that is not found plays nothing.
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
    // The file played last and not stopped, "" when none.
    virtual QString source() const = 0;
};

using CreateWavePlayer = WavePlayer* (*)();
inline constexpr char CreateWavePlayerSymbol[] = "tagomat_create_wave_player";
inline constexpr char WavePlayerLibraryName[] = "libtagomat_sound.so";

} // namespace Tagomat
