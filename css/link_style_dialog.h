#pragma once

#include "core/css/colour_snippets.h"
#include "widgets/tag_dialog.h"

class QGroupBox;
class QLabel;

namespace Tagomat {

// The link-style window (frmStyl, "Styl odkazu"): the colour of links and their text and
// background under the mouse, chosen from three rows of the basic palette; the preview
// shows them as the mouse moves over it. "Aplikovat" inserts the style block.
class LinkStyleDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit LinkStyleDialog(QWidget* parent = nullptr);

    LinkStyleFields fields() const { return m_fields; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPreview(bool hovered);

    LinkStyleFields m_fields;
    QColor m_link = Qt::blue;
    QColor m_hoverText = Qt::white;
    QColor m_hoverBackground = Qt::blue;
    QGroupBox* m_frame;
    QLabel* m_preview;
};

} // namespace Tagomat
