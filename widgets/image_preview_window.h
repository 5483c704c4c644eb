#pragma once

#include "core/fragments/image_info_texts.h"

#include <array>
#include <functional>

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace Tagomat {

class ProgramHost;

// The image information window (frmObrPrew), modeless: a picture at its natural size on a
// light yellow area, an information panel laid over it with the picture's size in pixels
// and bytes and its download time at four line speeds, and "Předat k vložení", which passes
// the picture on to the image dialog.
class ImagePreviewWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ImagePreviewWindow(QWidget* parent = nullptr);
    // The program a picture is passed on to ("Vložit do dokumentu").
    void setHost(ProgramHost* host) { m_host = host; }

    // Loads a picture file into the picture area, drawn at its natural size from the top
    // left corner. False, and the area left as it was, when the file cannot be shown.
    bool loadPicture(const QString& fileName);

    // Reads the picture's size and the file's length, keeps them with the path and writes
    // the summary into the information panel. What cannot be read counts as 0: an
    // unreadable file shows 0 x 0 px and 0 bytes.
    void showSizes(const QString& Jaky);

    // The values kept by showSizes: path, length, width and height.
    const ImagePreviewInfo& info() const { return m_info; }

    // "Informace o obrázku": shows the information panel if hidden, hides it if shown, and
    // in both cases computes the four download times anew.
    void toggleInformation();

    // "Předat k vložení": with a picture and a document open, hands the picture to the
    // receiver (the image dialog, opened modeless with it) and closes this window; with no
    // document open, says so and closes this window. Without a picture nothing happens.
    void passOn();

    // Who takes a picture passed on: the feature that builds the image dialog registers
    // it; without one the button only closes the window.
    using PictureReceiver = std::function<void(ProgramHost* host, const QString& path)>;
    static void setPictureReceiver(PictureReceiver receiver);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* makeInformationPanel();
    void placeInformationPanel();
    void setSummary(const QString& summary);

    ImagePreviewInfo m_info;
    QScrollArea* m_pictureArea;
    QLabel* m_picture;
    QFrame* m_panel;
    QLabel* m_summary;
    std::array<QLabel*, 4> m_times{};
    bool m_placed = false;
    ProgramHost* m_host = nullptr;
};

// Opens a new image information window for a picture file, as the explorer panel does for
// a picture clicked in its list: the picture is loaded into the window, showSizes runs with
// the file name and the window is shown modeless, owned by the main window. The window
// deletes itself when closed.
ImagePreviewWindow* showImageInfo(ProgramHost* host, const QString& fileName);

} // namespace Tagomat
