// The web engine behind the visual editing control, built as a plug-in of its own:
// the program maps Qt WebEngine only once its main window is up. Everything here has
// hidden visibility but the two functions at the end.

#include "page_server.h"
#include "platform/visual_engine.h"

#include <array>
#include <functional>
#include <memory>
#include <unistd.h>
#include <utility>

#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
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
#include <QWebEngineView>

static void initVisualEditorResources()
{
    Q_INIT_RESOURCE(visual_editor);
}

namespace Tagomat {

namespace {

constexpr int ScriptTimeoutMs = 10000;

// Reading a canvas back is refused for every page besides: the pictures of a page's
// tree are foreign to it already (page_server.h), and no canvas gives pixels even
// if one were taken as its own.
void disableCanvasReading()
{
    static const QByteArray Variable = QByteArrayLiteral("QTWEBENGINE_CHROMIUM_FLAGS");
    static const QByteArray Flag = QByteArrayLiteral("--disable-reading-from-canvas");
    const QByteArray flags = qgetenv(Variable.constData());
    if (!flags.split(' ').contains(Flag))
        qputenv(Variable.constData(), flags.isEmpty() ? Flag : flags + ' ' + Flag);
}

// Pages are shown through the program's server on 127.0.0.1 (page_server.h): a
// working copy of any name ("index.php_tmp") is shown as HTML in the encoding the
// program knows it has, and the files of its folder tree (pictures, style sheets)
// come along, opaque to the page's scripts. Every page path has an address of its
// own under a random token, which names the folder tree it may use.
PageServer* pageServer = nullptr;

bool isBlockedScheme(const QUrl& url)
{
    // File addresses and the program's own resources are never a page's.
    return url.isLocalFile() || url.scheme() == QLatin1String("qrc");
}

// What no page may load: file addresses, the program's resources, and of the
// server anything but what a page's markup loads itself (pictures, style sheets,
// scripts, frames, media): never for its scripts to read (requests, workers) and
// never ahead of time or in the background.
class DocumentRequestGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (isBlockedScheme(url)) {
            info.block(true);
            return;
        }
        // After the server has gone (the program ends) nothing is loaded from it.
        if (!pageServer) {
            info.block(true);
            return;
        }
        if (pageServer->tokenOf(url).isEmpty())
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
            return;
        }
    }
};

// A control's page reaches, of the server, the tree of the page the control loaded
// only: the address of another open document's page (of another control, or
// shown before) gives it nothing.
class PageRequestGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    QString token;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (isBlockedScheme(url)) {
            info.block(true);
            return;
        }
        const QString requested = pageServer ? pageServer->tokenOf(url) : QString();
        if (!requested.isEmpty() && requested != token)
            info.block(true);
    }
};

// One profile for every control, kept in memory only: a working copy read from
// a cache would show an old text.
QWebEngineProfile* documentProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(qApp);
        // The engine keeps its profile to the end of the process; the server, its thread
        // and its connections go when the application does.
        pageServer = new PageServer;
        pageServer->start();
        qAddPostRoutine([] { delete std::exchange(pageServer, nullptr); });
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
// no frame of any page goes to a file address or to the program's resources.
class EditorPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

    bool editing = false;
    bool expectLoad = false;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (isBlockedScheme(url))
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

// Chromium ends the whole process when root runs it with its sandbox on (it refuses
// to start): the engine is then never started before the user asks for a page.
bool engineCanStartUnasked()
{
    if (::geteuid() != 0)
        return true;
    return !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") ||
           qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ').contains("--no-sandbox");
}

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
    PageRequestGuard* m_guard = nullptr;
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
    m_guard = new PageRequestGuard(m_page);
    m_page->setUrlRequestInterceptor(m_guard);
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
    if (!pageServer)
        return;
    QUrl url = pageServer->addPage(m_path, m_charset);
    m_guard->token = pageServer->tokenOf(url);
    m_loading = true;
    m_loadedHtml.clear();
    m_status.clear();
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
    return m_callbacks.askText ? m_callbacks.askText(title, label, text) : QString();
}

QVariantMap WebVisualEngine::askImage(const QVariantMap& current)
{
    return m_callbacks.askImage ? m_callbacks.askImage(current) : QVariantMap();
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

// The engine's switches must be set before the web engine starts, that is before the
// first profile is made: when the plug-in is loaded.
static void setEngineSwitches()
{
    Tagomat::disableCanvasReading();
    // The page's view draws through Qt Quick. With its OpenGL scene graph the view is a
    // child that renders into a texture, and the first one in a window makes Qt give the
    // whole top-level window an OpenGL surface: the program's main window would be
    // destroyed and made anew (unmapped, black until it is painted again) the first time
    // a page is shown, and composed through OpenGL from then on. Drawn by the software
    // scene graph, the view paints into the window as every other widget does, and the
    // page is composited without the GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
Q_CONSTRUCTOR_FUNCTION(setEngineSwitches)

extern "C" Q_DECL_EXPORT Tagomat::VisualEngine*
tagomat_create_visual_engine(int interfaceVersion, QWidget* control,
                             const Tagomat::VisualEngineCallbacks& callbacks, bool browseMode,
                             const Tagomat::VisualEngineOptions& options)
{
    if (interfaceVersion != Tagomat::VisualEngineInterfaceVersion)
        return nullptr;
    return new Tagomat::WebVisualEngine(control, callbacks, browseMode, options);
}

extern "C" Q_DECL_EXPORT void tagomat_prepare_visual_engines(int interfaceVersion)
{
    // The engine's profile starts Chromium's browser side and its zygote processes, which
    // the first page's render process is forked from.
    if (interfaceVersion == Tagomat::VisualEngineInterfaceVersion &&
        Tagomat::engineCanStartUnasked())
        Tagomat::documentProfile();
}

#include "web_visual_engine.moc"
