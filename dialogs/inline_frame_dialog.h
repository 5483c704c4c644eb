#pragma once

#include "widgets/tag_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace Tagomat {

struct InlineFrameFields;

// The inline frame dialog (frmIfram), shown without modality: name, source (chosen with
// "..." and written by the path-writing rule), scroll bar, border and size. "Aplikuj"
// puts the IFRAME round the selection.
class InlineFrameDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit InlineFrameDialog(QWidget* parent = nullptr);

    InlineFrameFields fields() const;

private:
    QLineEdit* m_name;
    QLineEdit* m_source;
    QButtonGroup* m_scrolling;
    QCheckBox* m_border;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QRadioButton* m_percent;
    QRadioButton* m_px;
};

} // namespace Tagomat
