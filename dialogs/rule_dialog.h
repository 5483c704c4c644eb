#pragma once

#include "widgets/tag_dialog.h"

class QComboBox;
class QWidget;

namespace Tagomat {

struct RuleFields;

// The horizontal rule dialog (frmLinka): colour from the swatches, thickness and
// position, with a sample line drawn at the right. "Aplikovat" inserts the HR tag.
class RuleDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit RuleDialog(QWidget* parent = nullptr);

    RuleFields fields() const;

private:
    QWidget* makeSample();
    void setSampleColour(const QColor& colour);
    void onThicknessChosen(int index);
    void applyTag();

    QString m_colour;
    QString m_alignment;
    QComboBox* m_thickness;
    QComboBox* m_position;
    QWidget* m_sampleLine;
};

} // namespace Tagomat
