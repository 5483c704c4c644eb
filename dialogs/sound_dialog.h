#pragma once

#include "widgets/tag_dialog.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace Tagomat {

class SoundPlayer;

// The background sound dialog (frmSound): the sound file and the number of repeats.
// The preview plays a wave or MIDI file until stop is pressed or the dialog closes, and
// meanwhile only stop can be pressed of the preview, browse and apply buttons.
// "Aplikovat" writes the BGSOUND tag.
class SoundDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit SoundDialog(QWidget* parent = nullptr);
    ~SoundDialog() override;

    SoundPlayer* player() const { return m_player; }

    void done(int result) override;

private:
    void preview();
    void stopPreview();
    void setPlaying(bool playing);

    QLineEdit* m_path;
    QToolButton* m_browse;
    QComboBox* m_repeat;
    QToolButton* m_preview;
    QToolButton* m_stop;
    QPushButton* m_apply;
    SoundPlayer* m_player;
};

} // namespace Tagomat
