/*
 * Builds the document head dialog as one form whose controls all start from a default-constructed
 * HeadFields. The charset is an editable list, the style sheet path has a browse button, and a
 * check box sets the new-window choice. fields() reads every control back into a HeadFields. The
 * apply button passes that struct through buildHeadBlock to the inherited apply, and browse fills
 * only the style sheet path.
 */
#include "dialogs/head_dialog.h"

#include "core/fragments/head_fragment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

HeadDialog::HeadDialog(QWidget* parent)
    : TagDialog(text(HeadTexts::Caption), parent), m_charset(new QComboBox(this)),
      m_title(new QLineEdit(this)), m_keywords(new QLineEdit(this)), m_author(new QLineEdit(this)),
      m_css(new QLineEdit(this)), m_newWindow(new QCheckBox(text(HeadTexts::NewWindow), this))
{
    // The default members of HeadFields are the dialog's start values, so changing them there
    // changes what the dialog opens with.
    const HeadFields initial;
    m_charset->setObjectName(QStringLiteral("charset"));
    // Editable so that a charset missing from the entries can be typed; NoInsert keeps typed text
    // out of the list.
    m_charset->setEditable(true);
    m_charset->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : HeadTexts::CharsetEntries)
        m_charset->addItem(text(entry));
    // The initial text is not one of the entries (they start with a blank).
    m_charset->setCurrentIndex(-1);
    // This must come after setCurrentIndex(-1), because moving an editable combo to index -1
    // empties its edit text and would wipe the initial charset.
    m_charset->setEditText(initial.charset);
    m_charset->setToolTip(text(HeadTexts::CharsetToolTip));

    // Gathers the per-edit setup so the four line edits share one loop; a null toolTip, as for
    // css, skips the tool tip at the check below.
    struct Field
    {
        QLineEdit* edit;
        const char* objectName;
        const char* toolTip;
    };
    for (const Field& f :
         {Field{m_title, "title", HeadTexts::TitleToolTip},
          Field{m_keywords, "keywords", HeadTexts::KeywordsToolTip},
          Field{m_author, "author", HeadTexts::AuthorToolTip}, Field{m_css, "css", nullptr}}) {
        f.edit->setObjectName(QLatin1String(f.objectName));
        if (f.toolTip)
            f.edit->setToolTip(text(f.toolTip));
        // The same 280-pixel minimum applies to all four edits, so the form's field column lines
        // up.
        f.edit->setMinimumWidth(280);
    }
    m_title->setText(initial.title);
    m_keywords->setText(initial.keywords);
    m_author->setText(initial.author);
    m_css->setText(initial.css);
    m_newWindow->setObjectName(QStringLiteral("newWindow"));
    m_newWindow->setChecked(initial.newWindow);

    QToolButton* browseButton = makeBrowseButton(BrowseFace::Dots);
    connect(browseButton, &QToolButton::clicked, this, &HeadDialog::browse);
    // The browse button is read right after the path it fills.
    setTabChain({m_css, browseButton, m_newWindow});
    auto* cssRow = new QHBoxLayout;
    cssRow->addWidget(m_css, 1);
    cssRow->addWidget(browseButton);

    auto* form = new QFormLayout;
    form->addRow(text(HeadTexts::CharsetLabel), m_charset);
    form->addRow(text(HeadTexts::TitleLabel), m_title);
    form->addRow(text(HeadTexts::KeywordsLabel), m_keywords);
    form->addRow(text(HeadTexts::AuthorLabel), m_author);
    // The field of this row is a layout, not a widget, so the label is built with fieldLabel and
    // tied to m_css.
    form->addRow(fieldLabel(text(HeadTexts::CssLabel), m_css), cssRow);
    // An empty label puts the check box in the field column, under the edits.
    form->addRow(QString(), m_newWindow);

    QPushButton* applyButton = makeApplyButton(text(HeadTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &HeadDialog::applyBlock);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({applyButton, makeCloseButton(text(HeadTexts::Close))}));
}

HeadFields HeadDialog::fields() const
{
    HeadFields f;
    // For an editable combo currentText is the edit text, so a typed charset that is not an entry
    // is read as it stands.
    f.charset = m_charset->currentText();
    f.title = m_title->text();
    f.keywords = m_keywords->text();
    f.author = m_author->text();
    f.css = m_css->text();
    f.newWindow = m_newWindow->isChecked();
    return f;
}

void HeadDialog::browse()
{
    browseForPath(m_css, text(HeadTexts::BrowseTitle), text(HeadTexts::BrowseFilter));
}

void HeadDialog::applyBlock()
{
    apply(buildHeadBlock(fields()));
}

} // namespace Tagomat
