#include "dialogs/clipboard_handover.h"

#include "host/program_host.h"

#include <memory>

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMimeData>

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

// A copy of what the clipboard holds, in every format it holds; null when it is empty.
std::unique_ptr<QMimeData> copyOf(const QMimeData* data)
{
    if (!data || data->formats().isEmpty())
        return nullptr;
    auto copy = std::make_unique<QMimeData>();
    for (const QString& format : data->formats())
        copy->setData(format, data->data(format));
    return copy;
}

// Runs the six steps; write() receives the text read back. Whatever the clipboard held
// before is put back afterwards.
template <typename Write> void handOver(QWidget* window, const QString& text, Write write)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    std::unique_ptr<QMimeData> before = copyOf(clipboard->mimeData());
    clipboard->clear();
    clipboard->setText(text);
    closeWindow(window);
    QString readBack = clipboard->text();
    if (readBack != text)
        readBack = text;
    write(readBack);
    clipboard->clear();
    if (before)
        clipboard->setMimeData(before.release());
}

} // namespace

void handOverFragment(ProgramHost* host, QWidget* window, const InsertFragment& fragment)
{
    handOver(window, fragment.text, [host, &fragment](const QString& text) {
        if (host)
            host->insertText(text, fragment.caretBack);
    });
}

void handOverFragment(ProgramHost* host, QWidget* window, const WrapFragment& fragment)
{
    handOver(window, fragment.before, [host, &fragment](const QString& text) {
        if (host)
            host->wrapSelection(text, fragment.after, fragment.caretBack);
    });
}

} // namespace Tagomat
