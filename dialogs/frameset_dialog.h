#pragma once

#include "widgets/tag_dialog.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace Tagomat {

struct FramesetFields;

// The frame set dialog (frmFrame): the shares of a horizontal or a vertical split, and
// whether the frames float, scroll and show their border. The command that opens it
// enables one of the two parts, which chooses the split; "Aplikovat" writes the frameset.
class FramesetDialog : public TagDialog
{
    Q_OBJECT

public:
    FramesetDialog(FramePart part, QWidget* parent = nullptr);

    FramesetFields fields() const;

private:
    QGroupBox* sharesFrame(const char* caption, const char* name, QLineEdit** first,
                           const char* firstName, QLineEdit** second, const char* secondName);

    bool m_vertical;
    QLineEdit* m_top = nullptr;
    QLineEdit* m_bottom = nullptr;
    QLineEdit* m_left = nullptr;
    QLineEdit* m_right = nullptr;
    QCheckBox* m_floating;
    QCheckBox* m_scrolling;
    QCheckBox* m_border;
};

} // namespace Tagomat
