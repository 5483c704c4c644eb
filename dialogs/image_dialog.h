#pragma once

#include "widgets/tag_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace Tagomat {

struct ImageTagFields;

// The image dialog (frmObraz): a picture file with its preview, its alignment, border,
// alternative text, and its width and height read from the file. "Aplikovat" inserts the
// image tag at the caret.
class ImageDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit ImageDialog(QWidget* parent = nullptr);

    // The values the tag is built from, as the controls hold them now.
    ImageTagFields fields() const;

    // Takes a picture passed on by the image information window: puts the file name Koho
    // into the path field and runs the loading steps.
    void receivePicture(const QString& Koho);

private:
    void browse();
    // The loading steps (loadPicture) for the file name in the path field: show the picture,
    // write its height and width, then rewrite the path by the path-writing rule. A picture
    // that cannot be shown or measured is reported, and the remaining steps are skipped.
    void loadPicture();
    void applyTag();

    QLineEdit* m_path;
    QComboBox* m_alignment;
    QComboBox* m_border;
    QLineEdit* m_alt;
    QLineEdit* m_height;
    QLineEdit* m_width;
    QLabel* m_preview;
};

} // namespace Tagomat
