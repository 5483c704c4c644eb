#include "platform/find_dialog.h"

#include "platform/source_editor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Tagomat {

FindDialog* FindDialog::show(SourceEditor* editor, bool replace)
{
    auto* dialog = new FindDialog(editor, replace, editor->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->QDialog::show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

FindDialog::FindDialog(SourceEditor* editor, bool replace, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_editor(editor), m_replace(replace), m_what(new QLineEdit(this)),
      m_case(new QCheckBox(QStringLiteral("&Rozlišovat velká a malá písmena"), this)),
      m_wholeWord(new QCheckBox(QStringLiteral("&Celá slova"), this)),
      m_up(new QRadioButton(QStringLiteral("Na&horu"), this)), m_status(new QLabel(this))
{
    setWindowTitle(replace ? QStringLiteral("Nahradit") : QStringLiteral("Hledat"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Hledat:"), m_what);
    if (replace) {
        m_with = new QLineEdit(this);
        form->addRow(QStringLiteral("&Nahradit za:"), m_with);
    }
    auto* direction = new QGroupBox(QStringLiteral("Směr"), this);
    auto* down = new QRadioButton(QStringLiteral("&Dolů"), direction);
    down->setChecked(true);
    auto* dirLayout = new QHBoxLayout(direction);
    dirLayout->addWidget(m_up);
    dirLayout->addWidget(down);

    auto* buttons = new QVBoxLayout;
    auto* next = new QPushButton(QStringLiteral("Najít &další"), this);
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &FindDialog::findNext);
    buttons->addWidget(next);
    if (replace) {
        auto* one = new QPushButton(QStringLiteral("Nahr&adit"), this);
        auto* all = new QPushButton(QStringLiteral("Nahradit &vše"), this);
        connect(one, &QPushButton::clicked, this, &FindDialog::replaceOne);
        connect(all, &QPushButton::clicked, this, &FindDialog::replaceAll);
        buttons->addWidget(one);
        buttons->addWidget(all);
    }
    auto* close = new QPushButton(QStringLiteral("Zavřít"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(close);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_case);
    left->addWidget(m_wholeWord);
    left->addWidget(direction);
    left->addWidget(m_status);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);
    // A dialog of a fixed size: the window manager gives it no maximise button.
    main->setSizeConstraint(QLayout::SetFixedSize);

    m_what->setObjectName(QStringLiteral("what"));
    m_case->setObjectName(QStringLiteral("caseSensitive"));
    if (m_with)
        m_with->setObjectName(QStringLiteral("with"));
    // Tab goes as the fields stand on the screen: the texts, the options, the
    // direction, then the buttons.
    QList<QWidget*> order{m_what};
    if (m_with)
        order << m_with;
    order << m_case << m_wholeWord << m_up << down;
    for (QPushButton* button : findChildren<QPushButton*>())
        order << button;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    if (editor) {
        const QString selected = editor->selectedText();
        if (!selected.contains(QLatin1Char('\n')))
            m_what->setText(selected);
    }
    m_what->selectAll();
}

bool FindDialog::findInEditor()
{
    if (!m_editor)
        return false;
    const bool found = m_editor->find(m_what->text(), m_case->isChecked(), m_wholeWord->isChecked(),
                                      !m_up->isChecked());
    m_status->setText(found ? QString() : QStringLiteral("Text nebyl nalezen."));
    return found;
}

void FindDialog::findNext()
{
    findInEditor();
}

void FindDialog::replaceOne()
{
    if (!m_editor)
        return;
    // The first press finds the text; the next ones replace it and find the next one.
    m_editor->replaceCurrent(m_what->text(), m_with->text(), m_case->isChecked());
    findInEditor();
}

void FindDialog::replaceAll()
{
    if (!m_editor)
        return;
    const int n = m_editor->replaceAll(m_what->text(), m_with->text(), m_case->isChecked(),
                                       m_wholeWord->isChecked());
    m_status->setText(QStringLiteral("Nahrazeno výskytů: %1").arg(n));
}

} // namespace Tagomat
