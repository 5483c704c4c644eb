// The web engine behind the visual editing control, built as a plug-in of its own:
// the program maps Qt WebEngine only when the first page is shown. Everything here has
// hidden visibility but the factory at the end.

#include "platform/visual_engine.h"

#include <array>
#include <functional>
#include <memory>

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHash>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMimeDatabase>
#include <QPointer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

static void initVisualEditorResources()
{
    Q_INIT_RESOURCE(visual_editor);
}

namespace Tagomat {

namespace {

// Pages are served to the engine through a scheme of our own, so that a working
// copy of any name ("index.php_tmp") is shown as HTML in the encoding the program
// knows it has; the files of its folder tree (pictures, style sheets) come along.
// Every load gets a host of its own, which names the folder tree it may use.
const QByteArray DocumentScheme = QByteArrayLiteral("tgmdoc");
constexpr int ScriptTimeoutMs = 10000;

void registerDocumentScheme()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QWebEngineUrlScheme scheme(DocumentScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Neither local nor secure: a page of the scheme may not reach file addresses,
    // and every document has an opaque origin of its own, so its scripts can read
    // nothing the scheme serves (its requests and frames are of another origin)
    // and it has no service workers.
    scheme.setFlags(QWebEngineUrlScheme::NoAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// The engine takes what a scheme handler serves as readable by the page that
// asked for it, whatever the page's origin: a picture of the document's folder
// drawn into a canvas could be read back. Every canvas is therefore treated as
// holding foreign content, so reading its pixels fails.
void disableCanvasReading()
{
    static const QByteArray Variable = QByteArrayLiteral("QTWEBENGINE_CHROMIUM_FLAGS");
    static const QByteArray Flag = QByteArrayLiteral("--disable-reading-from-canvas");
    const QByteArray flags = qgetenv(Variable.constData());
    if (!flags.split(' ').contains(Flag))
        qputenv(Variable.constData(), flags.isEmpty() ? Flag : flags + ' ' + Flag);
}

QByteArray contentTypeOf(const QString& path)
{
    static const QStringList HtmlSuffixes = {QStringLiteral("htm"),   QStringLiteral("html"),
                                             QStringLiteral("shtml"), QStringLiteral("php"),
                                             QStringLiteral("php3"),  QStringLiteral("php4"),
                                             QStringLiteral("asp")};
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (HtmlSuffixes.contains(suffix))
        return QByteArrayLiteral("text/html");
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
}

class DocumentSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // A page loaded by a control: served as HTML in its own encoding, with the
    // regular files of its folder and the folders below it. Returns the host of
    // the page's address; a page loaded again keeps its host.
    QString addDocument(const QString& path, const QByteArray& charset)
    {
        QString& host = m_hosts[path];
        if (host.isEmpty())
            host = QStringLiteral("doc%1").arg(m_hosts.size());
        m_documents.insert(host, {path, QFileInfo(path).absoluteDir().canonicalPath(), charset});
        return host;
    }

    // The file an address of the scheme stands for, when it may be served: a
    // regular file inside the folder tree of the page whose host it has, reached
    // through no link that leads out of it. Empty otherwise.
    QString servedFile(const QUrl& url) const
    {
        const auto it = m_documents.constFind(url.host());
        if (it == m_documents.constEnd() || it->root.isEmpty())
            return {};
        const QFileInfo info(url.path());
        const QString file = info.canonicalFilePath();
        if (file.isEmpty() || !QFileInfo(file).isFile())
            return {};
        const QString root =
            it->root.endsWith(QLatin1Char('/')) ? it->root : it->root + QLatin1Char('/');
        return file.startsWith(root) ? file : QString();
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QUrl url = job->requestUrl();
        const QString path = servedFile(url);
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        auto* buffer = new QBuffer(job);
        buffer->setData(file.readAll());
        const Document& document = m_documents[url.host()];
        const QByteArray type = url.path() == document.path
                                    ? QByteArrayLiteral("text/html;charset=") + document.charset
                                    : contentTypeOf(path);
        job->reply(type, buffer);
    }

private:
    struct Document
    {
        QString path;
        QString root;
        QByteArray charset;
    };
    QHash<QString, Document> m_documents; // by host
    QHash<QString, QString> m_hosts;      // by the page's path
};

DocumentSchemeHandler* documentHandler = nullptr;

// A page may load pictures, style sheets, scripts and frames of its folder tree
// and of the web; nothing from file addresses, no scheme file outside its tree,
// and no scheme file that its scripts would get the content of.
class DocumentRequestGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (url.isLocalFile()) {
            info.block(true);
            return;
        }
        if (url.scheme() != QLatin1String(DocumentScheme))
            return;
        switch (info.resourceType()) {
        case QWebEngineUrlRequestInfo::ResourceTypeXhr:
        case QWebEngineUrlRequestInfo::ResourceTypeWorker:
        case QWebEngineUrlRequestInfo::ResourceTypeSharedWorker:
        case QWebEngineUrlRequestInfo::ResourceTypeServiceWorker:
        case QWebEngineUrlRequestInfo::ResourceTypePrefetch:
        case QWebEngineUrlRequestInfo::ResourceTypePing:
        case QWebEngineUrlRequestInfo::ResourceTypeCspReport:
        case QWebEngineUrlRequestInfo::ResourceTypePluginResource:
            info.block(true);
            return;
        default:
            info.block(documentHandler->servedFile(url).isEmpty());
        }
    }
};

// One profile for every control, kept in memory only: a working copy read from
// a cache would show an old text.
QWebEngineProfile* documentProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        registerDocumentScheme();
        profile = new QWebEngineProfile(qApp);
        documentHandler = new DocumentSchemeHandler(profile);
        profile->installUrlSchemeHandler(DocumentScheme, documentHandler);
        profile->setUrlRequestInterceptor(new DocumentRequestGuard(profile));
    }
    return profile;
}

QString jsonArgument(const QVariant& value)
{
    const QByteArray json =
        QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json) + QStringLiteral("[0]");
}

QString jsBool(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Refuses every navigation of an edited page but the loads the control starts
// itself: a refresh or redirect tag in the page must not replace it. No page and
// no frame of any page goes to a file address.
class EditorPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

    bool editing = false;
    bool expectLoad = false;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (url.isLocalFile())
            return false;
        if (!isMainFrame || !editing)
            return true;
        if (!expectLoad)
            return false;
        expectLoad = false;
        return true;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override
    {}
};

class EditorView : public QWebEngineView
{
public:
    EditorView(std::function<bool(QContextMenuEvent*)> onContextMenu, QWidget* parent)
        : QWebEngineView(parent), m_onContextMenu(std::move(onContextMenu))
    {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (!m_onContextMenu(event))
            QWebEngineView::contextMenuEvent(event);
    }

private:
    std::function<bool(QContextMenuEvent*)> m_onContextMenu;
};

} // namespace

// The page reports its command status and its clicks through this object.
class VisualBridge : public QObject
{
    Q_OBJECT

public:
    explicit VisualBridge(std::function<void(const QVariantMap&, bool)> report, QObject* parent)
        : QObject(parent), m_report(std::move(report))
    {}

    Q_INVOKABLE void status(const QVariantMap& status) { m_report(status, false); }
    Q_INVOKABLE void clicked(const QVariantMap& status) { m_report(status, true); }

private:
    std::function<void(const QVariantMap&, bool)> m_report;
};

// One control's view, page and script bridge. A QObject of its own so that it can
// watch the page's input widget and be the context of its connections: whatever the
// page reports after the engine is gone reaches nothing.
class WebVisualEngine final : public QObject, public VisualEngine
{
public:
    WebVisualEngine(QWidget* control, const VisualEngineCallbacks& callbacks, bool browseMode,
                    const VisualEngineOptions& options);
    ~WebVisualEngine() override;

    QWidget* view() const override { return m_view; }
    QWidget* inputWidget() const override { return m_view->focusProxy(); }
    void setBrowseMode(bool on) override;
    void setOptions(const VisualEngineOptions& options) override;
    void load(const QString& path, const QByteArray& charset) override;
    void reset() override;
    bool isLoading() const override { return m_loading; }
    QString loadedHtml() const override { return m_loadedHtml; }
    QString serialise(bool* ok) override;
    QString parsedHtml(const QString& html) override;
    void execCommand(int command, int option, const QVariant& argument) override;
    int commandStatus(int command) const override
    {
        return m_status.value(command, VisualCommand::NotSupported);
    }
    void setContextMenu(const QStringList& texts, const QList<int>& states) override;
    QVariant evaluate(const QString& script) override { return run(script); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applySettings();
    void installScript();
    void startLoad();
    void watchInput();
    void onLoadFinished(bool ok);
    void report(const QVariantMap& map, bool click);
    bool onContextMenu(QContextMenuEvent* event);
    void showContextMenu(const QPoint& globalPos);
    void showPreviewMenu(const QPoint& globalPos);
    QVariant run(const QString& script, bool* ok = nullptr);
    bool waitForLoad();
    QString askUser(const QString& title, const QString& label, const QString& text);
    QVariantMap askImage(const QVariantMap& current);
    // The element of a command at the selection (the link round it, the selected
    // picture) as its attributes; empty when there is none.
    QVariantMap current(int command);

    QWidget* m_control;
    VisualEngineCallbacks m_callbacks;
    EditorView* m_view = nullptr;
    EditorPage* m_page = nullptr;
    bool m_browseMode;
    VisualEngineOptions m_options;
    QString m_path;
    QByteArray m_charset;
    bool m_loading = false;
    int m_loadCount = 0;
    QString m_loadedHtml;
    QHash<int, int> m_status;
    QStringList m_menuTexts;
    QList<int> m_menuStates;
    bool m_menuGiven = false;
    QPointer<QWidget> m_watched;
    QList<QEventLoop*> m_loadWaits; // the waits for the load to end, innermost last
};

WebVisualEngine::WebVisualEngine(QWidget* control, const VisualEngineCallbacks& callbacks,
                                 bool browseMode, const VisualEngineOptions& options)
    : m_control(control), m_callbacks(callbacks), m_browseMode(browseMode), m_options(options)
{
    initVisualEditorResources();
    m_view = new EditorView([this](QContextMenuEvent* e) { return onContextMenu(e); }, control);
    m_page = new EditorPage(documentProfile(), m_view);
    auto* channel = new QWebChannel(m_page);
    channel->registerObject(
        QStringLiteral("bridge"),
        new VisualBridge([this](const QVariantMap& m, bool click) { report(m, click); }, channel));
    m_page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    m_view->setPage(m_page);
    applySettings();
    installScript();
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) { onLoadFinished(ok); });
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] { watchInput(); });
    watchInput();
}

WebVisualEngine::~WebVisualEngine()
{
    // The page goes before its view, and both before the state their handlers use.
    if (m_watched)
        m_watched->removeEventFilter(this);
    delete m_page;
    delete m_view;
}

void WebVisualEngine::applySettings()
{
    m_page->editing = !m_browseMode;
    QWebEngineSettings* s = m_page->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, m_browseMode);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, m_options.activeContent);
    // The scheme's pages are not local and load web pictures without these; they
    // would only let a page of a file address (never shown here) reach further.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
}

void WebVisualEngine::installScript()
{
    static const QString scriptName = QStringLiteral("tagomat");
    for (const QWebEngineScript& old : m_page->scripts().find(scriptName))
        m_page->scripts().remove(old);
    QFile channelJs(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QFile controlJs(QStringLiteral(":/tagomat/visual_editor.js"));
    channelJs.open(QIODevice::ReadOnly);
    controlJs.open(QIODevice::ReadOnly);
    const QString config =
        QStringLiteral("var tagomatConfig = {editing: %1, showBorders: %2, showDetails: %3, "
                       "absoluteDropMode: %4};\n")
            .arg(jsBool(!m_browseMode), jsBool(m_options.showBorders),
                 jsBool(m_options.showDetails), jsBool(m_options.absoluteDropMode));
    QWebEngineScript script;
    script.setName(scriptName);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QString::fromUtf8(channelJs.readAll()) + QLatin1Char('\n') + config +
                         QString::fromUtf8(controlJs.readAll()));
    m_page->scripts().insert(script);
}

void WebVisualEngine::setBrowseMode(bool on)
{
    m_browseMode = on;
    applySettings();
    installScript();
}

void WebVisualEngine::setOptions(const VisualEngineOptions& options)
{
    m_options = options;
    applySettings();
    installScript();
    if (!m_browseMode && !m_loading && !m_path.isEmpty())
        m_page->runJavaScript(
            QStringLiteral("window.tagomat && tagomat.applyOptions({showBorders: %1, showDetails: "
                           "%2, absoluteDropMode: %3})")
                .arg(jsBool(m_options.showBorders), jsBool(m_options.showDetails),
                     jsBool(m_options.absoluteDropMode)),
            QWebEngineScript::ApplicationWorld);
}

void WebVisualEngine::load(const QString& path, const QByteArray& charset)
{
    m_path = path;
    m_charset = charset;
    startLoad();
}

void WebVisualEngine::startLoad()
{
    const QString host = documentHandler->addDocument(m_path, m_charset);
    m_loading = true;
    m_loadedHtml.clear();
    m_status.clear();
    QUrl url;
    url.setScheme(QString::fromLatin1(DocumentScheme));
    url.setHost(host);
    url.setPath(m_path);
    // A new address for every load: the engine never shows an earlier text.
    url.setQuery(QStringLiteral("v=%1").arg(++m_loadCount));
    m_page->expectLoad = true;
    // "Zpět" of the preview's menu goes back to pages reached from this one only.
    m_page->history()->clear();
    m_page->load(url);
}

void WebVisualEngine::reset()
{
    m_path.clear();
    m_loading = false;
    m_loadedHtml.clear();
    m_status.clear();
    m_page->expectLoad = true;
    m_page->setHtml(QString());
}

void WebVisualEngine::watchInput()
{
    QWidget* proxy = m_view->focusProxy();
    if (!proxy || proxy == m_watched)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    proxy->installEventFilter(this);
    m_watched = proxy;
}

bool WebVisualEngine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched) {
        if (event->type() == QEvent::KeyPress)
            m_callbacks.keyPressed();
        else if (event->type() == QEvent::MouseButtonRelease)
            m_callbacks.mouseReleased();
    }
    return QObject::eventFilter(watched, event);
}

void WebVisualEngine::onLoadFinished(bool ok)
{
    watchInput();
    if (!m_loading)
        return;
    QPointer<WebVisualEngine> guard(this);
    m_page->runJavaScript(QStringLiteral("window.tagomat ? tagomat.initial : null"),
                          QWebEngineScript::ApplicationWorld,
                          [this, guard, ok](const QVariant& initial) {
                              if (!guard)
                                  return;
                              m_loadedHtml = initial.toString();
                              m_loading = false;
                              for (QEventLoop* wait : std::as_const(m_loadWaits))
                                  wait->quit();
                              m_callbacks.loadFinished(ok && !initial.isNull());
                          });
}

void WebVisualEngine::report(const QVariantMap& map, bool click)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        m_status.insert(it.key().toInt(), it.value().toInt());
    m_callbacks.statusChanged();
    if (click)
        m_callbacks.clicked();
}

bool WebVisualEngine::onContextMenu(QContextMenuEvent* event)
{
    const QPoint globalPos = event->globalPos();
    if (m_browseMode) {
        showPreviewMenu(globalPos);
        return true;
    }
    const auto flags = m_view->lastContextMenuRequest()
                           ? m_view->lastContextMenuRequest()->editFlags()
                           : QWebEngineContextMenuRequest::EditFlags();
    // The status is read anew before the menu is built: the right click may have
    // moved the caret into or out of a table.
    QPointer<WebVisualEngine> guard(this);
    m_page->runJavaScript(
        QStringLiteral("window.tagomat ? tagomat.status() : null"),
        QWebEngineScript::ApplicationWorld,
        [this, guard, flags, globalPos](const QVariant& result) {
            if (!guard)
                return;
            report(result.toMap(), false);
            using Flag = QWebEngineContextMenuRequest::EditFlag;
            namespace C = VisualCommand;
            m_status.insert(C::Cut, flags & Flag::CanCut ? C::Enabled : C::Disabled);
            m_status.insert(C::Copy, flags & Flag::CanCopy ? C::Enabled : C::Disabled);
            m_status.insert(C::SelectAll, flags & Flag::CanSelectAll ? C::Enabled : C::Disabled);
            m_menuGiven = false;
            m_callbacks.contextMenuRequested();
            if (m_menuGiven)
                showContextMenu(globalPos);
        });
    return true;
}

void WebVisualEngine::setContextMenu(const QStringList& texts, const QList<int>& states)
{
    m_menuTexts = texts;
    m_menuStates = states;
    m_menuGiven = true;
}

void WebVisualEngine::showContextMenu(const QPoint& globalPos)
{
    auto* menu = new QMenu(m_control);
    menu->setObjectName(QStringLiteral("visualContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < m_menuTexts.size(); ++i) {
        if (m_menuTexts[i].isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(m_menuTexts[i]);
        a->setEnabled(m_menuStates.value(i) == MenuItemEnabled);
        connect(a, &QAction::triggered, this, [this, i] { m_callbacks.contextMenuAction(i); });
    }
    menu->popup(globalPos);
}

// The right-click menu of a page shown in browse mode: the moves through the pages
// shown, a new reading of the page, and the copy of its text. An item that cannot
// act now is greyed.
void WebVisualEngine::showPreviewMenu(const QPoint& globalPos)
{
    auto* menu = new QMenu(m_control);
    menu->setObjectName(QStringLiteral("previewContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [this, menu](const QString& text, bool enabled,
                                  std::function<void(QWebEnginePage*)> act) {
        QAction* a = menu->addAction(text);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [this, act] { act(m_page); });
    };
    QWebEngineHistory* history = m_page->history();
    // The moves go through the history, which holds the pages reached from the
    // loaded one (the page's own Back action was seen to do nothing here).
    add(QStringLiteral("Zpět"), history->canGoBack(),
        [](QWebEnginePage* p) { p->history()->back(); });
    add(QStringLiteral("Vpřed"), history->canGoForward(),
        [](QWebEnginePage* p) { p->history()->forward(); });
    add(QStringLiteral("Obnovit"), !m_path.isEmpty(),
        [](QWebEnginePage* p) { p->triggerAction(QWebEnginePage::Reload); });
    menu->addSeparator();
    add(QStringLiteral("Kopírovat"), m_page->hasSelection(),
        [](QWebEnginePage* p) { p->triggerAction(QWebEnginePage::Copy); });
    add(QStringLiteral("Vybrat vše"), true,
        [](QWebEnginePage* p) { p->triggerAction(QWebEnginePage::SelectAll); });
    menu->popup(globalPos);
}

QVariant WebVisualEngine::run(const QString& script, bool* ok)
{
    struct State
    {
        QVariant value;
        bool done = false;
        QEventLoop loop;
    };
    auto state = std::make_shared<State>();
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [state](const QVariant& v) {
        state->value = v;
        state->done = true;
        state->loop.quit();
    });
    if (!state->done) {
        QTimer::singleShot(ScriptTimeoutMs, &state->loop, &QEventLoop::quit);
        state->loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (ok)
        *ok = state->done;
    return state->value;
}

bool WebVisualEngine::waitForLoad()
{
    if (!m_loading)
        return true;
    QEventLoop loop;
    m_loadWaits.append(&loop);
    QTimer::singleShot(ScriptTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_loadWaits.removeOne(&loop);
    return !m_loading;
}

QString WebVisualEngine::askUser(const QString& title, const QString& label, const QString& text)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(m_control, title, label, QLineEdit::Normal, text, &ok);
    return ok ? answer : QString();
}

// The control's own picture dialog: address, size and alternative text, filled
// with those of the selected picture. Empty when cancelled or without an address.
QVariantMap WebVisualEngine::askImage(const QVariantMap& current)
{
    QDialog dialog(m_control);
    dialog.setWindowTitle(QStringLiteral("Obrázek"));
    auto* form = new QFormLayout(&dialog);
    const QList<std::pair<QString, QString>> fields = {
        {QStringLiteral("src"), QStringLiteral("Adresa obrázku:")},
        {QStringLiteral("width"), QStringLiteral("Šířka:")},
        {QStringLiteral("height"), QStringLiteral("Výška:")},
        {QStringLiteral("alt"), QStringLiteral("Alternativní text:")}};
    QList<QLineEdit*> edits;
    for (const auto& [key, label] : fields) {
        auto* edit = new QLineEdit(current.value(key).toString(), &dialog);
        edit->setObjectName(key);
        form->addRow(label, edit);
        edits << edit;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted || edits[0]->text().trimmed().isEmpty())
        return {};
    QVariantMap answer;
    for (int i = 0; i < fields.size(); ++i)
        answer.insert(fields[i].first, edits[i]->text().trimmed());
    return answer;
}

QVariantMap WebVisualEngine::current(int command)
{
    return run(QStringLiteral("window.tagomat ? tagomat.current(%1) : null").arg(command)).toMap();
}

QString WebVisualEngine::serialise(bool* ok)
{
    *ok = false;
    if (!waitForLoad())
        return {};
    const QVariant html =
        run(QStringLiteral("window.tagomat ? tagomat.serialise(document) : null"), ok);
    if (html.isNull())
        *ok = false;
    return html.toString();
}

QString WebVisualEngine::parsedHtml(const QString& html)
{
    if (!waitForLoad())
        return {};
    return run(QStringLiteral("window.tagomat ? tagomat.serialise(new "
                              "DOMParser().parseFromString(%1, 'text/html')) : ''")
                   .arg(jsonArgument(html)))
        .toString();
}

void WebVisualEngine::execCommand(int command, int option, const QVariant& argument)
{
    namespace C = VisualCommand;
    if (m_browseMode)
        return;
    QVariant value = argument;
    switch (command) {
    case C::Copy:
        m_page->triggerAction(QWebEnginePage::Copy);
        return;
    case C::Cut:
        m_page->triggerAction(QWebEnginePage::Cut);
        return;
    case C::Paste:
        m_page->triggerAction(QWebEnginePage::Paste);
        return;
    case C::SelectAll:
        m_page->triggerAction(QWebEnginePage::SelectAll);
        return;
    case C::Undo:
        m_page->triggerAction(QWebEnginePage::Undo);
        return;
    case C::Redo:
        m_page->triggerAction(QWebEnginePage::Redo);
        return;
    case C::FindText: {
        QString text = value.toString();
        if (option == C::DefaultBehaviour)
            text = askUser(QStringLiteral("Hledání"), QStringLiteral("Hledaný text:"), text);
        if (!text.isEmpty())
            m_page->findText(text);
        return;
    }
    case C::Link:
        if (option == C::DefaultBehaviour) {
            // An existing link shows its own address.
            const QString href = current(C::Link).value(QStringLiteral("href")).toString();
            value = askUser(QStringLiteral("Odkaz"), QStringLiteral("Adresa odkazu:"),
                            !href.isEmpty()              ? href
                            : value.toString().isEmpty() ? QStringLiteral("http://")
                                                         : value.toString());
        }
        if (value.toString().isEmpty())
            return;
        break;
    case C::Image:
        if (option == C::DefaultBehaviour) {
            QVariantMap currentImage = current(C::Image);
            if (currentImage.isEmpty() && !value.toString().isEmpty())
                currentImage.insert(QStringLiteral("src"), value.toString());
            const QVariantMap answer = askImage(currentImage);
            if (answer.isEmpty())
                return;
            value = answer;
        } else if (value.toString().isEmpty() && value.toMap().isEmpty()) {
            return;
        }
        break;
    case C::InsertTable:
        if (!value.canConvert<QVariantMap>())
            value = QVariantMap();
        break;
    default:
        break;
    }
    m_page->runJavaScript(QStringLiteral("window.tagomat && tagomat.exec(%1, %2)")
                              .arg(command)
                              .arg(value.isValid() ? jsonArgument(value) : QStringLiteral("null")),
                          QWebEngineScript::ApplicationWorld);
}

} // namespace Tagomat

// Custom schemes and the engine's switches must be set before the web engine starts,
// that is before the first profile is made: when the plug-in is loaded.
static void registerTagomatDocumentScheme()
{
    Tagomat::registerDocumentScheme();
    Tagomat::disableCanvasReading();
}
Q_CONSTRUCTOR_FUNCTION(registerTagomatDocumentScheme)

extern "C" Q_DECL_EXPORT Tagomat::VisualEngine*
tagomat_create_visual_engine(int interfaceVersion, QWidget* control,
                             const Tagomat::VisualEngineCallbacks& callbacks, bool browseMode,
                             const Tagomat::VisualEngineOptions& options)
{
    if (interfaceVersion != Tagomat::VisualEngineInterfaceVersion)
        return nullptr;
    return new Tagomat::WebVisualEngine(control, callbacks, browseMode, options);
}

#include "web_visual_engine.moc"
