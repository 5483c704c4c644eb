#pragma once

#include "widgets/tag_dialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;

namespace Tagomat {

class ImageMapCanvas;

// The image map editor (frmKmap1): a picture shown at its natural size in a viewport with
// scroll bars, a map name, and the code box holding the picture, the MAP element and one
// AREA line per rectangle drawn on the picture and given a link. "Aplikovat" closes the
// map and inserts it into the active document at the caret.
class ImageMapEditor : public TagDialog
{
    Q_OBJECT

public:
    explicit ImageMapEditor(QWidget* parent = nullptr);

    // The size of the viewport the picture is shown in (picZ), in pixels.
    static constexpr int ViewportWidth = 321;
    static constexpr int ViewportHeight = 293;

    // Rewrites the code box with the head of the code (ZapisA); runs whenever the image
    // path changes.
    void writeHead();
    // Appends one area line to the code box (ZapisB).
    void appendArea(const QString& coordinates, const QString& target);
    // The code box's text, its lines ended by CR LF.
    QString code() const;

    ImageMapCanvas* canvas() const { return m_canvas; }

private:
    // Chooses a picture and shows it (cmdFileOpen).
    void openPicture();
    void loadPicture(const QString& fileName);
    // A picture that could not be loaded (ErrMsgProc with "FKMAP_02").
    void reportLoadError(int number, const QString& description);
    void setScrollRanges();
    void scrollPicture();
    // Asks for the link of a rectangle just drawn, in the link window.
    void askForLink(const QRect& rectangle);
    void applyMap();

    QWidget* m_viewport;
    ImageMapCanvas* m_canvas;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
    QLineEdit* m_path;
    QLineEdit* m_name;
    QLabel* m_size;
    QPlainTextEdit* m_code;
};

} // namespace Tagomat
