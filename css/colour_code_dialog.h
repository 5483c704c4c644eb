#pragma once

#include "widgets/tag_dialog.h"

class QLineEdit;

namespace Tagomat {

class ColourBoxRow;

// The colour-code window (frmHlavka, "Kódy barev"): sixteen colour boxes and the colour
// chooser put a colour code into the code box; "Aplikovat" inserts the box's text.
class ColourCodeDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit ColourCodeDialog(QWidget* parent = nullptr);

    QString code() const;

private:
    void choosePaletteColour();

    ColourBoxRow* m_boxes;
    QLineEdit* m_code;
};

} // namespace Tagomat
