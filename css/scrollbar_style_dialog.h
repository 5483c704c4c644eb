#pragma once

#include "core/css/colour_snippets.h"
#include "widgets/tag_dialog.h"

#include <QList>

namespace Tagomat {

// The scrollbar-style window (frmPosuv, "Styl posuvníku"): a picture of a scrollbar whose
// track, face (buttons and thumb) and arrows take a colour chosen by a click; "Aplikovat"
// inserts the body rule with the three codes.
class ScrollbarStyleDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit ScrollbarStyleDialog(QWidget* parent = nullptr);

    ScrollbarStyleFields fields() const { return m_fields; }

private:
    enum class Part
    {
        Track,
        Face,
        Arrows,
    };
    ColourLabel* box(QWidget* parent, const char* name, const QString& accessibleName,
                     const QColor& colour, Part part);
    void choose(Part part);

    ScrollbarStyleFields m_fields;
    QList<std::pair<ColourLabel*, Part>> m_boxes;
};

} // namespace Tagomat
