// The main window's file commands: new, open, save, save as, working copies and
// the recent-files menu.

#include "core/documents/document_file.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace Tagomat {

namespace Keys = Settings::Key;
namespace Sections = Settings::Section;

namespace {

const QString AlreadyOpenMessage = QStringLiteral(
    "Soubor je již otevřen.Použijte v nabídce úprav (pravé tl. myši) seznam otevřených souborů.");
const QString WorkingCopyMessage =
    QStringLiteral("Nelze vytvořit dočasný soubor.Zkontrolujte v nastavení výběr dočasného "
                   "adresáře nebo práva zápisu souborů.");
const QString OpenFilters = QStringLiteral(
    "HTML dokumenty                      (*.htm,*.html)|*.htm;*.html|Textový soubor              "
    "                       (*.txt)|*.txt|Soubor kaskádových stylů                  "
    "(*.css)|*.css|Aktivní                (*.asp,*.php,*.php3,*.php4)|*.asp;*.php;*.php3;*.php4|"
    "Všechny soubory                                    (*.*)|*.*|");
const QString SaveAsFilters = QStringLiteral(
    "HTM  Dokumenty(*.htm)|*.htm|HTML  Dokumenty(*.html)|*.html|TXT  Dokumenty(*.txt)|*.txt|CSS  "
    "Dokumenty(*.css)|*.css|ASP  Dokumenty(*.asp)|*.asp|PHP  Dokumenty(*.php)|*.php|Cokoli     "
    "        (*.*)|*.*|");
const QString CloseSaveFilters =
    QStringLiteral("HTM soubor(*.htm)|*.htm|HTML soubor (*.html)|*.html|");
const QString SaveAsTitle = QStringLiteral("Uložit soubor jako...");
const QString NoProjectDocument = QStringLiteral("Není definován dokument");

// The six lines before the caret of a new document, and the line after it.
const QString SkeletonBefore = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><html>\r\n"
    "<HEAD><TITLE>Nový dokument</TITLE>\r\n"
    "<META http-equiv=\"Content-Type\"content=\"text/html; charset=windows-1250\">\r\n"
    "<META name=\"GENERATOR\" content=\"Tagomat\">\r\n"
    "</HEAD>\r\n"
    "<BODY>\r\n");
const QString SkeletonAfter = QStringLiteral("\r\n</BODY></HTML>");

QString absolutePath(const QString& path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

QString readFailure(const DocumentRead& read, const QString& path)
{
    switch (read.status) {
    case DocumentRead::CannotOpen:
        return QStringLiteral("FVIS_05x1 - soubor nelze otevřít ke čtení: ") + path;
    case DocumentRead::Binary:
        return QStringLiteral("FVIS_05x1 - soubor obsahuje binární data (znak NUL) a nelze jej "
                              "upravovat jako text: ") +
               path;
    case DocumentRead::TooLarge:
        return QStringLiteral("FVIS_05x1 - soubor je příliš velký (%1 MB, nejvýše %2 MB): %3")
            .arg(read.size / (1024 * 1024))
            .arg(MaxDocumentBytes / (1024 * 1024))
            .arg(path);
    case DocumentRead::Ok:
        break;
    }
    return {};
}

} // namespace

void MainWindow::NovySoubor()
{
    DocumentWindow* doc = createDocumentWindow(newDocumentName(nextNewDocumentNumber(), false));
    doc->setUnnamed(true);
    doc->Obloz_Tag(SkeletonBefore, SkeletonAfter, 14);
    doc->editor()->clearUndoHistory();
    doc->clearModified();
    placeNewWorkingCopy(doc);
}

void MainWindow::NovyCss(const QString& SouborCss)
{
    DocumentWindow* doc = createDocumentWindow(newDocumentName(nextNewDocumentNumber(), true));
    doc->setUnnamed(true);
    // A new style sheet starts marked as changed: it exists only in the editor.
    doc->editor()->setText(SouborCss);
    doc->editor()->clearUndoHistory();
    placeNewWorkingCopy(doc);
}

void MainWindow::placeNewWorkingCopy(DocumentWindow* doc)
{
    const QString programSrc = ProgramFolder::srcFolder();
    QString folder =
        workingFolder(SettingsStore::read(Sections::Nastaveni, Keys::adrtemp), programSrc);
    // A stored folder that is gone gives way to the program folder's src/.
    if (!QFileInfo(folder).isDir())
        folder = workingFolder(QString(), programSrc);
    QDir().mkpath(folder);
    QString path = folder + doc->caption();
    doc->setWorkingCopyPath(path);
    m_workingCopies.append(path);
    if (writeWorkingCopy(doc, path, false))
        return;
    const QString fallback = workingFolder(QString(), programSrc) + doc->caption();
    if (fallback != path) {
        m_workingCopies.replace(path, fallback);
        doc->setWorkingCopyPath(fallback);
        if (writeWorkingCopy(doc, fallback, false))
            return;
    }
    Messages::error(this, WorkingCopyMessage);
}

void MainWindow::OtevriPresCmd()
{
    FileDialogs::Request request;
    request.title = QStringLiteral("Otevřít soubor k editaci");
    request.filters = FileDialogs::parseFilters(OpenFilters);
    const QString path = FileDialogs::getOpenFileName(this, request);
    if (!path.isEmpty())
        UzJeOtevren(path);
}

void MainWindow::UzJeOtevren(const QString& Jmeno)
{
    const QString path = absolutePath(Jmeno);
    if (m_openDocuments.contains(path)) {
        Messages::notice(this, AlreadyOpenMessage);
        return;
    }
    OtevriSoubor(path);
}

bool MainWindow::OtevriSoubor(const QString& Jmeno)
{
    const QString path = absolutePath(Jmeno);
    DocumentRead read = readDocumentFile(path);
    if (read.status != DocumentRead::Ok) {
        Messages::error(this, readFailure(read, path));
        recordRecentFile(path);
        return false;
    }

    // The working copy of a file just read is the file itself: it is written from the
    // bytes at hand, which can then go before the editor takes its own copy of the text
    // (a large file is held once less).
    const QString workingCopy = workingCopyForFile(path);
    const bool workingCopyWritten = writeFileAtomically(workingCopy, read.bytes);
    read.bytes = QByteArray();

    DocumentWindow* doc = createDocumentWindow(path);
    doc->setEncoding(read.decoded.encoding);
    doc->setUsesLfOnly(read.decoded.lfOnly);
    doc->editor()->setTextUtf8(read.decoded.utf8);
    read.decoded.utf8 = QByteArray();
    doc->editor()->setCaret(0, 0);

    doc->setWorkingCopyPath(workingCopy);
    m_workingCopies.append(workingCopy);
    // Without a working copy the document is still edited; only its views need it.
    if (!workingCopyWritten)
        Messages::error(this, WorkingCopyMessage);

    doc->clearModified();
    m_openDocuments.append(path);
    recordRecentFile(path);
    emit documentOpened(doc);
    return true;
}

WriteResult MainWindow::writeDocument(DocumentWindow* document, const QString& path)
{
    QString unrepresentable;
    QByteArray bytes =
        encodeDocument(document->editor()->text(), document->encoding(), &unrepresentable);
    if (!unrepresentable.isEmpty()) {
        const Messages::Answer answer = Messages::ask(
            this,
            QStringLiteral("Dokument obsahuje znaky, které kódování windows-1250 neumí uložit: ") +
                unrepresentable +
                QStringLiteral("\nUložit dokument v kódování UTF-8, které uchová všechny znaky?\n"
                               "(Ne = dokument se neuloží.)"),
            Messages::Icon::Exclamation, Messages::Choice::YesNo, Messages::Answer::Yes);
        if (answer != Messages::Answer::Yes)
            return WriteResult::Cancelled;
        document->setEncoding(TextEncoding::Utf8Bom);
        bytes = encodeDocument(document->editor()->text(), TextEncoding::Utf8Bom);
    }
    return writeFileAtomically(path, bytes) ? WriteResult::Written : WriteResult::Failed;
}

bool MainWindow::writeWorkingCopy(DocumentWindow* document, const QString& path, bool report)
{
    QString unrepresentable;
    QByteArray bytes =
        encodeDocument(document->editor()->text(), document->encoding(), &unrepresentable);
    // The working copy only feeds the views: it takes every character without asking.
    if (!unrepresentable.isEmpty())
        bytes = encodeDocument(document->editor()->text(), TextEncoding::Utf8Bom);
    if (writeFileAtomically(path, bytes))
        return true;
    if (report)
        Messages::error(this, WorkingCopyMessage);
    return false;
}

bool MainWindow::VytvorPracovni(const QString& Jaky)
{
    DocumentWindow* doc = activeDocument();
    return doc && writeWorkingCopy(doc, Jaky, true);
}

bool MainWindow::UlozSoubor(const QString& Jmeno)
{
    DocumentWindow* doc = activeDocument();
    if (!doc)
        return false;
    if (doc->isUnnamed())
        return SpustUlozJako();
    switch (writeDocument(doc, Jmeno)) {
    case WriteResult::Written:
        doc->clearModified();
        return true;
    case WriteResult::Cancelled:
        return true;
    case WriteResult::Failed:
        Messages::error(this, QStringLiteral("FVIS_06"));
        return true;
    }
    return true;
}

bool MainWindow::SpustUlozJako()
{
    DocumentWindow* doc = activeDocument();
    if (!doc)
        return false;
    FileDialogs::Request request;
    request.title = SaveAsTitle;
    request.filters = FileDialogs::parseFilters(SaveAsFilters);
    request.proposedName = doc->caption();
    const QString path = FileDialogs::getSaveFileName(this, request);
    if (path.isEmpty())
        return true;
    return UzExistuje(path);
}

bool MainWindow::UzExistuje(const QString& Jmeno)
{
    const QString path = absolutePath(Jmeno);
    if (QFileInfo::exists(path)) {
        const Messages::Answer answer = Messages::ask(
            this, QStringLiteral("Soubor: ") + path + QStringLiteral(" existuje přepsat?"),
            Messages::Icon::Exclamation, Messages::Choice::YesNo, Messages::Answer::No);
        if (answer != Messages::Answer::Yes)
            return true;
    }
    return UlozJako(path);
}

bool MainWindow::UlozJako(const QString& Jmeno)
{
    DocumentWindow* doc = activeDocument();
    if (!doc)
        return false;
    const QString path = absolutePath(Jmeno);
    const WriteResult result = writeDocument(doc, path);
    if (result == WriteResult::Cancelled)
        return true;
    if (result == WriteResult::Failed) {
        Messages::error(this, QStringLiteral("FVIS_07"));
        return true;
    }
    // The registry follows the new name: the old file can be opened again.
    if (!m_openDocuments.replace(doc->caption(), path))
        m_openDocuments.append(path);
    doc->setCaption(path);
    emit fileListChanged();
    doc->clearModified();
    doc->setUnnamed(false);
    return true;
}

bool MainWindow::saveUnnamed(DocumentWindow* document)
{
    for (QMdiSubWindow* sub : workspace()->subWindowList())
        if (sub->widget() == document)
            workspace()->setActiveSubWindow(sub);
    FileDialogs::Request request;
    request.title = SaveAsTitle;
    request.filters = FileDialogs::parseFilters(CloseSaveFilters);
    request.proposedName = document->caption();
    const QString path = FileDialogs::getSaveFileName(this, request);
    if (path.isEmpty())
        return false;
    UzExistuje(path);
    return !document->isUnnamed();
}

void MainWindow::NovyProjekt(const QString& Hlavni, const QString& Seznam, const QString& Horni,
                             const QString& Projekt)
{
    for (const QString& page : {Hlavni, Seznam, Horni})
        if (page != NoProjectDocument)
            OtevriSoubor(page);
    if (!Projekt.isEmpty())
        OtevriSoubor(Projekt);
}

void MainWindow::NactiPosledSoub()
{
    for (int i = 1; i <= Keys::RecentCount; ++i) {
        const QString path =
            SettingsStore::read(Sections::RecentS, Keys::PoslOtSoub + QString::number(i), "");
        if (!path.isEmpty()) {
            m_recentEntries[0]->setVisible(false);
            m_recentEntries[i]->setText(path);
        }
    }
}

void MainWindow::RecFil(const QString& Cesta)
{
    if (Cesta == QLatin1String("..."))
        return;
    UzJeOtevren(Cesta);
}

void MainWindow::recordRecentFile(const QString& path)
{
    // A path the menu shows already leaves the stored list as it is.
    for (int i = 1; i <= Keys::RecentCount; ++i)
        if (m_recentEntries[i]->text() == path)
            return;
    QStringList stored;
    for (int i = 1; i <= Keys::RecentCount; ++i)
        stored << SettingsStore::read(Sections::RecentS, Keys::PoslOtSoub + QString::number(i));
    const QStringList shifted = shiftRecentFiles(stored, path);
    for (int i = 0; i < Keys::RecentCount; ++i)
        if (shifted.at(i) != stored.at(i))
            SettingsStore::write(Sections::RecentS, Keys::PoslOtSoub + QString::number(i + 1),
                                 shifted.at(i));
}

QString MainWindow::recentEntry(int i) const
{
    return m_recentEntries.at(i)->text();
}

} // namespace Tagomat
