#pragma once

#include "widgets/tag_dialog.h"

class QCheckBox;
class QLineEdit;

namespace Tagomat {

struct HrefFields;

// The link dialog (frmHref): three frames, a link to a file (with an optional anchor),
// a link to an anchor and an anchor, each with its own "Aplikovat" button that puts
// its A tag before the selection and "</A>" after it.
class HrefDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit HrefDialog(QWidget* parent = nullptr);

    HrefFields fields() const;

private:
    QWidget* makeFileFrame();
    QWidget* makeNameFrame(const char* caption, QLineEdit* field, const char* applyName,
                           void (HrefDialog::*applySlot)());
    void onAnchorToggled(bool on);
    void browse();
    void applyFileLink();
    void applyAnchorLink();
    void applyAnchor();

    QLineEdit* m_path;
    QCheckBox* m_withAnchor;
    QLineEdit* m_fileAnchor;
    QLineEdit* m_anchorLink;
    QLineEdit* m_anchorName;
};

} // namespace Tagomat
