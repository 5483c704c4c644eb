#include "editor/goto_line_dialog.h"

#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "platform/messages.h"
#include "platform/source_editor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

GotoLineDialog::GotoLineDialog(DocumentProvider activeDocument, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_activeDocument(std::move(activeDocument)),
      m_number(new QLineEdit(QStringLiteral("1"), this))
{
    setWindowTitle(QStringLiteral("Skok na řádek.."));
    m_number->setAlignment(Qt::AlignRight);
    m_number->selectAll();
    auto* label = new QLabel(QStringLiteral("Řádek č.:"), this);
    label->setBuddy(m_number);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &GotoLineDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_number);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    // A dialog of a fixed size: the window manager gives it no maximise button.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void GotoLineDialog::confirm()
{
    DocumentWindow* document = m_activeDocument ? m_activeDocument() : nullptr;
    bool ok = false;
    const int line = m_number->text().trimmed().toInt(&ok);
    if (!document || !ok || !document->editor()->goToLine(line)) {
        Messages::notice(
            this, QStringLiteral("Není otevřen žádný dokument,nebo je zadán neexistující řádek."));
        reject();
        return;
    }
    document->editor()->setHighlightedLine(line);
    accept();
    document->editor()->setEditorFocus();
}

namespace {

void openGotoLine(ProgramHost* host, WindowOpening opening)
{
    if (!host)
        return;
    QWidget* owner = opening == WindowOpening::ModelessUnowned ? nullptr : host->hostWindow();
    // One dialog at a time: an open one is brought to the front (a closed one is on its
    // way out).
    GotoLineDialog* dialog = nullptr;
    if (owner)
        for (GotoLineDialog* open : owner->findChildren<GotoLineDialog*>())
            if (open->isVisible())
                dialog = open;
    if (!dialog) {
        // The dialog asks the host for its active document only while the host is there.
        QPointer<QWidget> alive = host->hostWindow();
        dialog = new GotoLineDialog(
            [host, alive]() -> DocumentWindow* { return alive ? host->activeDocument() : nullptr; },
            owner);
        if (!CommandList::showDialog(dialog, opening))
            return;
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace

void registerGotoLine()
{
    // On the main tool bar, and run by the editor's hot key of the same id.
    Command command;
    command.id = CommandId::EditGoToLine;
    command.text = QStringLiteral("Jdi na řádek č. ...");
    command.icon = QStringLiteral("gotoline");
    command.iconLabel = QStringLiteral("#");
    command.needs = ActionRegistry::SourceView;
    command.groups = {GroupId::ToolbarGoTo};
    command.opening = WindowOpening::ModelessOwned;
    command.window = [](ProgramHost* host, const WindowRequest& request) {
        openGotoLine(host, request.opening);
    };
    CommandList::add(std::move(command));
}

} // namespace Tagomat
