#pragma once

#include "widgets/tag_dialog.h"

class QLineEdit;

namespace Tagomat {

// The style sheet link (frmHreCss): a path, typed or chosen (a chosen file is written by
// the path-writing rule); "Vložit" puts the LINK element before the selection.
class StyleSheetLinkDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit StyleSheetLinkDialog(QWidget* parent = nullptr);

    QString path() const;

private:
    QLineEdit* m_path;
};

} // namespace Tagomat
