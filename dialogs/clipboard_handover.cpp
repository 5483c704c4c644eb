#include "dialogs/clipboard_handover.h"

#include "editor/document_window.h"
#include "shell/main_window.h"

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
    if (DocumentWindow* document = targetDocument())
        write(document, readBack);
    clipboard->clear();
}

} // namespace

DocumentWindow* targetDocument()
{
    const MainWindow* main = MainWindow::instance();
    return main ? main->activeDocument() : nullptr;
}

void handOverFragment(QWidget* window, const InsertFragment& fragment)
{
    handOver(window, fragment.text, [&fragment](DocumentWindow* document, const QString& text) {
        document->Vloz_Tag(text, fragment.minusKurz);
    });
}

void handOverFragment(QWidget* window, const WrapFragment& fragment)
{
    handOver(window, fragment.predTag, [&fragment](DocumentWindow* document, const QString& text) {
        document->Obloz_Tag(text, fragment.zaTag, fragment.minusKurz);
    });
}

} // namespace Tagomat
