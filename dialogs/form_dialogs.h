#pragma once

#include "widgets/tag_dialog.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace Tagomat {

enum class FormButton;

// The form buttons dialog (frmCheck): a frame for the check box, the reset button and
// the submit button, each with its name, its alignment list and its own "Aplikuj", which
// writes that frame's tag alone. A frame's alignment is written only once an entry has
// been chosen from its list; the text shown at first, or typed, is not.
class FormButtonsDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit FormButtonsDialog(QWidget* parent = nullptr);

    // The tag a frame's "Aplikuj" writes now.
    InsertFragment fragment(FormButton button) const;

private:
    struct Frame
    {
        QLineEdit* name = nullptr;
        QComboBox* alignment = nullptr;
        QString alignmentValue;
    };
    std::array<Frame, 3> m_frames;
};

// The text area dialog (frmTpol): name, characters in a row and rows; the caret ends
// between the tags.
class TextAreaDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit TextAreaDialog(QWidget* parent = nullptr);

private:
    QLineEdit* m_name;
    QLineEdit* m_columns;
    QLineEdit* m_rows;
};

} // namespace Tagomat
