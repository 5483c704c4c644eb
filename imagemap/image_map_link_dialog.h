#pragma once

#include "widgets/tag_dialog.h"

class QLabel;
class QLineEdit;

namespace Tagomat {

// The link window of the image map editor (frmKmapDef): the target of one rectangle's
// link, chosen with the file chooser (and written by the path-writing rule) or typed as it
// is. "&Ok" hands the rectangle's coordinate text and the target to the editor
// (linkDefined) and closes; with no target it says so and stays open.
class ImageMapLinkDialog : public TagDialog
{
    Q_OBJECT

public:
    // coordinates: the rectangle's coordinate text, carried in the hidden label lblMap.
    explicit ImageMapLinkDialog(const QString& coordinates, QWidget* parent = nullptr);

    QString coordinates() const;
    QString target() const;

Q_SIGNALS:
    void linkDefined(const QString& coordinates, const QString& target);

private:
    void browse();
    void confirm();

    QLineEdit* m_target;
    QLabel* m_coordinates;
};

} // namespace Tagomat
