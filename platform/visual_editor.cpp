#include "platform/visual_editor.h"

#include "core/documents/document_file.h"
#include "core/documents/file_writer.h"
#include "core/html/html_tokenizer.h"
#include "platform/visual_prompts.h"

#include <array>
#include <dlfcn.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QOpenGLContext>
#include <QTimer>
#include <QVBoxLayout>

// Qt's setter of the context every OpenGL context of the program shares with, exported
// by QtGui for its own modules (declared in its private header qopenglcontext_p.h).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace Tagomat {

namespace {

const QString EngineLibraryName = QStringLiteral("libtagomat_webview.so");

// Set by tests only: the folder to load the plug-in from instead of the default.
QString& testFolder()
{
    static QString folder;
    return folder;
}

// The plug-in, loaded once for the whole program and never unloaded: the first
// control that needs an engine loads it, the others use the same factory or get the
// same failure.
struct EngineLibrary
{
    bool tried = false;
    CreateVisualEngine create = nullptr;
    PrepareVisualEngines prepare = nullptr;
    QString error;
};

EngineLibrary& engineLibrary()
{
    static EngineLibrary library;
    return library;
}

QString cannotLoad(const QString& path, const QString& cause)
{
    return QStringLiteral("Náhled není k dispozici: nelze načíst knihovnu %1: %2").arg(path, cause);
}

// Qt WebEngine draws through OpenGL contexts that share with one global context,
// which Qt makes at start when Qt::AA_ShareOpenGLContexts is set. Making it costs every
// start the set-up of OpenGL (under Xvfb some 90 ms and 58 MB), so the program does not
// set the attribute: the context is made here, before the plug-in is loaded, as the
// engine would have it made; no OpenGL context of the program exists before it.
void provideSharedOpenGlContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
}

EngineLibrary& loadEngineLibrary()
{
    EngineLibrary& library = engineLibrary();
    if (library.tried)
        return library;
    library.tried = true;
    const QString path = VisualEditor::engineLibraryPath();
    if (!QFileInfo(path).isFile()) {
        library.error = cannotLoad(path, QStringLiteral("soubor neexistuje"));
    } else {
        provideSharedOpenGlContext();
        // The exact file, its undefined symbols resolved now: a plug-in built against
        // other libraries fails here instead of later in the middle of a page.
        if (void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL)) {
            library.create =
                reinterpret_cast<CreateVisualEngine>(::dlsym(handle, CreateVisualEngineSymbol));
            library.prepare =
                reinterpret_cast<PrepareVisualEngines>(::dlsym(handle, PrepareVisualEnginesSymbol));
            if (!library.create)
                library.error = cannotLoad(path, QStringLiteral("knihovna nemá funkci %1")
                                                     .arg(QLatin1String(CreateVisualEngineSymbol)));
        } else {
            QString cause = QString::fromLocal8Bit(::dlerror());
            // The loader names the file first; the message names it already.
            if (cause.startsWith(path + QLatin1String(": ")))
                cause = cause.mid(path.size() + 2);
            library.error = cannotLoad(path, cause);
        }
    }
    if (!library.error.isEmpty())
        qWarning("%s", qPrintable(library.error));
    return library;
}

} // namespace

QString VisualEditor::engineLibraryPath()
{
    if (!testFolder().isEmpty())
        return QDir(testFolder()).filePath(EngineLibraryName);
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString buildRoot = QFileInfo(QStringLiteral(TAGOMAT_BUILD_ROOT)).canonicalFilePath();
    if (!buildRoot.isEmpty() &&
        (programFolder == buildRoot || programFolder.startsWith(buildRoot + QLatin1Char('/'))))
        return QDir(QStringLiteral(TAGOMAT_WEBVIEW_BUILD_DIR)).filePath(EngineLibraryName);
    return QDir::cleanPath(programFolder + QLatin1Char('/') +
                           QStringLiteral(TAGOMAT_WEBVIEW_INSTALL_RELATIVE_DIR) + QLatin1Char('/') +
                           EngineLibraryName);
}

void VisualEditor::prepareEngine()
{
    // The shared OpenGL context and the plug-in, then the engine's own start: each in
    // a turn of the event loop of its own, so that input is answered between them.
    QTimer::singleShot(0, qApp, [] {
        if (engineLibrary().tried)
            return;
        const QString path = engineLibraryPath();
        if (QFileInfo(path).isFile())
            provideSharedOpenGlContext();
        QTimer::singleShot(0, qApp, [] {
            EngineLibrary& library = loadEngineLibrary();
            if (library.create && library.prepare)
                QTimer::singleShot(0, qApp, [] {
                    if (PrepareVisualEngines prepare = engineLibrary().prepare)
                        prepare(VisualEngineInterfaceVersion);
                });
        });
    });
}

void VisualEditor::setEngineFolderForTests(const QString& folder)
{
    testFolder() = folder;
    // The next control loads anew; a library loaded before stays in the process.
    engineLibrary() = EngineLibrary();
}

struct VisualEditor::Private
{
    VisualEditor* q;
    std::unique_ptr<VisualEngine> engine;
    QLabel* unavailable = nullptr;
    std::array<std::optional<bool>, OptionCount> options;
    bool browseMode = true;
    QString path;

    VisualEngineOptions engineOptions() const
    {
        const auto on = [this](Option o) { return options[o].value_or(true); };
        VisualEngineOptions o;
        o.activeContent = on(ActivateActiveXControls);
        o.showBorders = on(ShowBorders);
        o.showDetails = on(ShowDetails);
        o.absoluteDropMode = on(AbsoluteDropMode);
        return o;
    }
    // The engine, made now if it is not yet; null (and the cause shown in the
    // control's place) when the plug-in cannot be loaded.
    VisualEngine* create();
    void showUnavailable(const QString& message);
};

VisualEngine* VisualEditor::Private::create()
{
    if (engine || unavailable)
        return engine.get();
    EngineLibrary& library = loadEngineLibrary();
    if (library.create) {
        VisualEngineCallbacks callbacks;
        callbacks.keyPressed = [q = q] { Q_EMIT q->keyPressed(); };
        callbacks.mouseReleased = [q = q] { Q_EMIT q->mouseReleased(); };
        callbacks.clicked = [q = q] { Q_EMIT q->clicked(); };
        callbacks.contextMenuRequested = [q = q] { Q_EMIT q->contextMenuRequested(); };
        callbacks.contextMenuAction = [q = q](int index) { Q_EMIT q->contextMenuAction(index); };
        callbacks.loadFinished = [q = q](bool ok) { Q_EMIT q->loadFinished(ok); };
        callbacks.statusChanged = [q = q] { Q_EMIT q->statusChanged(); };
        callbacks.askText = [q = q](const QString& title, const QString& label,
                                    const QString& text) {
            return VisualPrompts::askText(q, title, label, text).value_or(QString());
        };
        callbacks.askImage = [q = q](const QVariantMap& current) {
            return VisualPrompts::askImage(q, current);
        };
        engine.reset(library.create(VisualEngineInterfaceVersion, q, callbacks, browseMode,
                                    engineOptions()));
        if (!engine) {
            // The factory refuses an interface it was not built for, for every control.
            library.create = nullptr;
            library.error = cannotLoad(engineLibraryPath(),
                                       QStringLiteral("knihovna je jiné verze než program"));
            qWarning("%s", qPrintable(library.error));
        }
    }
    if (!engine) {
        showUnavailable(library.error);
        return nullptr;
    }
    q->layout()->addWidget(engine->view());
    return engine.get();
}

void VisualEditor::Private::showUnavailable(const QString& message)
{
    unavailable = new QLabel(q);
    unavailable->setObjectName(QStringLiteral("visualEngineUnavailable"));
    unavailable->setTextFormat(Qt::PlainText);
    unavailable->setText(message);
    unavailable->setAccessibleName(message);
    unavailable->setWordWrap(true);
    unavailable->setAlignment(Qt::AlignCenter);
    unavailable->setTextInteractionFlags(Qt::TextSelectableByMouse);
    q->layout()->addWidget(unavailable);
    // Shown with the control, also when it is being shown now.
    unavailable->show();
}

VisualEditor::VisualEditor(QWidget* parent) : QWidget(parent), d(new Private)
{
    d->q = this;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

VisualEditor::~VisualEditor()
{
    // The engine (its page and view) goes before the control its callbacks reach.
    d->engine.reset();
}

void VisualEditor::setOption(Option option, bool on)
{
    d->options[option] = on;
    if (d->engine)
        d->engine->setOptions(d->engineOptions());
}

std::optional<bool> VisualEditor::option(Option option) const
{
    return d->options[option];
}

void VisualEditor::setBrowseMode(bool on)
{
    d->browseMode = on;
    if (d->engine)
        d->engine->setBrowseMode(on);
}

bool VisualEditor::browseMode() const
{
    return d->browseMode;
}

bool VisualEditor::isCreated() const
{
    return d->engine != nullptr;
}

QString VisualEditor::engineError() const
{
    return d->unavailable ? d->unavailable->text() : QString();
}

void VisualEditor::showEvent(QShowEvent* event)
{
    d->create();
    QWidget::showEvent(event);
}

bool VisualEditor::loadFile(const QString& path, TextEncoding encoding)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // Tags are ASCII: the check needs no decoding.
    if (!d->browseMode && !isVisuallyEditable(QString::fromLatin1(bytes)))
        return false;
    VisualEngine* engine = d->create();
    if (!engine)
        return false;
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    d->path = path;
    engine->load(path, bom || encoding != TextEncoding::Windows1250
                           ? QByteArrayLiteral("utf-8")
                           : QByteArrayLiteral("windows-1250"));
    return true;
}

bool VisualEditor::isLoading() const
{
    return d->engine && d->engine->isLoading();
}

QString VisualEditor::loadedPath() const
{
    return d->path;
}

void VisualEditor::reset()
{
    d->path.clear();
    if (d->engine)
        d->engine->reset();
}

WriteOutcome VisualEditor::saveFile(const QString& path, TextEncoding encoding, bool lfOnly)
{
    WriteOutcome nothing;
    nothing.failure = WriteFailure::Other;
    nothing.systemError = QStringLiteral("stránka není načtena");
    if (!d->engine || d->path.isEmpty())
        return nothing;
    bool ok = false;
    QString text = d->engine->serialise(&ok);
    if (!ok)
        return nothing;
    if (!lfOnly)
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QString unrepresentable;
    QByteArray bytes = encodeDocument(text, encoding, &unrepresentable);
    if (!unrepresentable.isEmpty())
        bytes = encodeDocument(text, TextEncoding::Utf8Bom);
    return writeFile(path, bytes);
}

QString VisualEditor::documentHtml()
{
    bool ok = false;
    return d->engine ? d->engine->serialise(&ok) : QString();
}

QString VisualEditor::loadedHtml() const
{
    return d->engine ? d->engine->loadedHtml() : QString();
}

QString VisualEditor::parsedHtml(const QString& html)
{
    return d->engine ? d->engine->parsedHtml(html) : QString();
}

void VisualEditor::execCommand(int command, int option, const QVariant& argument)
{
    if (d->engine && !d->browseMode)
        d->engine->execCommand(command, option, argument);
}

void VisualEditor::insertTable(const TableParameters& p)
{
    QVariantMap map;
    map.insert(QStringLiteral("rows"), p.rows);
    map.insert(QStringLiteral("columns"), p.columns);
    map.insert(QStringLiteral("tableAttributes"), p.tableAttributes);
    map.insert(QStringLiteral("cellAttributes"), p.cellAttributes);
    map.insert(QStringLiteral("caption"), p.caption);
    execCommand(VisualCommand::InsertTable, VisualCommand::DontPrompt, map);
}

int VisualEditor::commandStatus(int command) const
{
    namespace C = VisualCommand;
    const int s = d->engine ? d->engine->commandStatus(command) : C::NotSupported;
    if (command == C::Paste && s > 2) {
        // Paste is available when the clipboard holds something the page can take.
        const QMimeData* data = QApplication::clipboard()->mimeData();
        return data && (data->hasText() || data->hasHtml() || data->hasImage()) ? C::Enabled
                                                                                : C::Disabled;
    }
    return s;
}

void VisualEditor::setContextMenu(const QStringList& texts, const QList<int>& states)
{
    if (d->engine)
        d->engine->setContextMenu(texts, states);
}

QVariant VisualEditor::evaluate(const QString& script)
{
    return d->engine ? d->engine->evaluate(script) : QVariant();
}

QWidget* VisualEditor::inputWidget() const
{
    return d->engine ? d->engine->inputWidget() : nullptr;
}

} // namespace Tagomat
