#pragma once

#include "widgets/tag_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Tagomat {

struct HeadFields;

// The document head dialog (frmVolhl): character set, title, keywords, author, style
// sheet and the default link target. "Aplkuj" puts the html and head block before the
// selection and "</HTML>" after it. No help button.
class HeadDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit HeadDialog(QWidget* parent = nullptr);

    HeadFields fields() const;

private:
    void browse();
    void applyBlock();

    QComboBox* m_charset;
    QLineEdit* m_title;
    QLineEdit* m_keywords;
    QLineEdit* m_author;
    QLineEdit* m_css;
    QCheckBox* m_newWindow;
};

} // namespace Tagomat
