#pragma once

#include "widgets/tag_dialog.h"

#include <QPixmap>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace Tagomat {

struct BodyFields;

// The page body dialog (frmBody): the page's colours from four swatch rows, the two
// margin boxes and an optional background picture, with a preview of the page's look.
// "Aplikuj" puts the body tag in place of the page's BODY start tag; in a page without
// one, before the selection and "</BODY>" after it.
class BodyDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit BodyDialog(QWidget* parent = nullptr);

    // The values the tag is built from, as the controls hold them now.
    BodyFields fields() const;

private:
    QWidget* makePalette();
    QFrame* makePreview();
    QWidget* makePictureArea();
    void onPictureToggled(bool on);
    void browse();
    // Loads the picture of the path field into the preview (chooseBackgroundPicture).
    void chooseBackgroundPicture();
    void updatePreview();
    void applyTag();

    QString m_background;
    QString m_text;
    QString m_link;
    QString m_visited;
    QColor m_backgroundColour;
    QPixmap m_picture;

    QFrame* m_preview;
    QLabel* m_previewText;
    QLabel* m_previewLink;
    QLabel* m_previewVisited;
    QCheckBox* m_noLeftMargin;
    QCheckBox* m_noTopMargin;
    QCheckBox* m_pictureBox;
    QWidget* m_pictureArea;
    QLineEdit* m_path;
    QCheckBox* m_fixed;
};

} // namespace Tagomat
