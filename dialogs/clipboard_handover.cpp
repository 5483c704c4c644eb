#include "dialogs/clipboard_handover.h"

#include "host/program_host.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>

namespace Tagomat {

namespace {

void closeWindow(QWidget* window)
{
    if (!window)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->accept();
    else
        window->close();
}

// Runs the six steps; write() receives the text read back.
template <typename Write> void handOver(QWidget* window, const QString& text, Write write)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    closeWindow(window);
    QString readBack = clipboard->text();
    if (readBack != text)
        readBack = text;
    write(readBack);
    clipboard->clear();
}

} // namespace

void handOverFragment(ProgramHost* host, QWidget* window, const InsertFragment& fragment)
{
    handOver(window, fragment.text, [host, &fragment](const QString& text) {
        if (host)
            host->insertText(text, fragment.minusKurz);
    });
}

void handOverFragment(ProgramHost* host, QWidget* window, const WrapFragment& fragment)
{
    handOver(window, fragment.predTag, [host, &fragment](const QString& text) {
        if (host)
            host->wrapSelection(text, fragment.zaTag, fragment.minusKurz);
    });
}

} // namespace Tagomat
