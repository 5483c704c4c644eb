#include "platform/visual_editor.h"

#include "core/documents/document_file.h"
#include "core/html/html_tokenizer.h"

#include <array>
#include <functional>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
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
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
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

struct VisualEditor::Private
{
    VisualEditor* q;
    EditorView* view = nullptr;
    EditorPage* page = nullptr;
    QWebChannel* channel = nullptr;
    std::array<std::optional<bool>, OptionCount> options;
    bool browseMode = true;
    QString path;
    QByteArray charset;
    bool loading = false;
    int loadCount = 0;
    QString loadedHtml;
    QHash<int, int> status;
    QStringList menuTexts;
    QList<int> menuStates;
    bool menuGiven = false;
    QPointer<QWidget> watched;

    bool optionOn(Option o) const { return options[o].value_or(true); }
    void create();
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
};

VisualEditor::VisualEditor(QWidget* parent) : QWidget(parent), d(new Private)
{
    d->q = this;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

VisualEditor::~VisualEditor()
{
    // The page goes before its view, and both before the state their handlers use.
    if (d->watched)
        d->watched->removeEventFilter(this);
    if (d->view) {
        delete d->view->page();
        delete d->view;
    }
}

void VisualEditor::Private::create()
{
    if (view)
        return;
    initVisualEditorResources();
    view = new EditorView([this](QContextMenuEvent* e) { return onContextMenu(e); }, q);
    page = new EditorPage(documentProfile(), view);
    channel = new QWebChannel(page);
    channel->registerObject(
        QStringLiteral("bridge"),
        new VisualBridge([this](const QVariantMap& m, bool click) { report(m, click); }, channel));
    page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    view->setPage(page);
    q->layout()->addWidget(view);
    applySettings();
    installScript();
    QObject::connect(page, &QWebEnginePage::loadFinished, q,
                     [this](bool ok) { onLoadFinished(ok); });
    QObject::connect(page, &QWebEnginePage::loadStarted, q, [this] { watchInput(); });
    if (!path.isEmpty())
        startLoad();
    watchInput();
}

void VisualEditor::Private::applySettings()
{
    if (!page)
        return;
    page->editing = !browseMode;
    QWebEngineSettings* s = page->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, browseMode);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, optionOn(ActivateActiveXControls));
    // The scheme's pages are not local and load web pictures without these; they
    // would only let a page of a file address (never shown here) reach further.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
}

void VisualEditor::Private::installScript()
{
    if (!page)
        return;
    static const QString scriptName = QStringLiteral("tagomat");
    for (const QWebEngineScript& old : page->scripts().find(scriptName))
        page->scripts().remove(old);
    QFile channelJs(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QFile controlJs(QStringLiteral(":/tagomat/visual_editor.js"));
    channelJs.open(QIODevice::ReadOnly);
    controlJs.open(QIODevice::ReadOnly);
    const QString config =
        QStringLiteral("var tagomatConfig = {editing: %1, showBorders: %2, showDetails: %3, "
                       "absoluteDropMode: %4};\n")
            .arg(jsBool(!browseMode), jsBool(optionOn(ShowBorders)), jsBool(optionOn(ShowDetails)),
                 jsBool(optionOn(AbsoluteDropMode)));
    QWebEngineScript script;
    script.setName(scriptName);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QString::fromUtf8(channelJs.readAll()) + QLatin1Char('\n') + config +
                         QString::fromUtf8(controlJs.readAll()));
    page->scripts().insert(script);
}

void VisualEditor::Private::startLoad()
{
    const QString host = documentHandler->addDocument(path, charset);
    loading = true;
    loadedHtml.clear();
    status.clear();
    QUrl url;
    url.setScheme(QString::fromLatin1(DocumentScheme));
    url.setHost(host);
    url.setPath(path);
    // A new address for every load: the engine never shows an earlier text.
    url.setQuery(QStringLiteral("v=%1").arg(++loadCount));
    page->expectLoad = true;
    // "Zpět" of the preview's menu goes back to pages reached from this one only.
    page->history()->clear();
    page->load(url);
}

void VisualEditor::Private::watchInput()
{
    QWidget* proxy = view ? view->focusProxy() : nullptr;
    if (!proxy || proxy == watched)
        return;
    if (watched)
        watched->removeEventFilter(q);
    proxy->installEventFilter(q);
    watched = proxy;
}

void VisualEditor::Private::onLoadFinished(bool ok)
{
    watchInput();
    if (!loading)
        return;
    QPointer<VisualEditor> guard(q);
    page->runJavaScript(QStringLiteral("window.tagomat ? tagomat.initial : null"),
                        QWebEngineScript::ApplicationWorld,
                        [this, guard, ok](const QVariant& initial) {
                            if (!guard)
                                return;
                            loadedHtml = initial.toString();
                            loading = false;
                            Q_EMIT q->loadFinished(ok && !initial.isNull());
                        });
}

void VisualEditor::Private::report(const QVariantMap& map, bool click)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        status.insert(it.key().toInt(), it.value().toInt());
    Q_EMIT q->statusChanged();
    if (click)
        Q_EMIT q->clicked();
}

bool VisualEditor::Private::onContextMenu(QContextMenuEvent* event)
{
    const QPoint globalPos = event->globalPos();
    if (browseMode) {
        showPreviewMenu(globalPos);
        return true;
    }
    const auto flags = view->lastContextMenuRequest() ? view->lastContextMenuRequest()->editFlags()
                                                      : QWebEngineContextMenuRequest::EditFlags();
    // The status is read anew before the menu is built: the right click may have
    // moved the caret into or out of a table.
    QPointer<VisualEditor> guard(q);
    page->runJavaScript(
        QStringLiteral("window.tagomat ? tagomat.status() : null"),
        QWebEngineScript::ApplicationWorld,
        [this, guard, flags, globalPos](const QVariant& result) {
            if (!guard)
                return;
            report(result.toMap(), false);
            using Flag = QWebEngineContextMenuRequest::EditFlag;
            namespace C = VisualCommand;
            status.insert(C::Cut, flags & Flag::CanCut ? C::Enabled : C::Disabled);
            status.insert(C::Copy, flags & Flag::CanCopy ? C::Enabled : C::Disabled);
            status.insert(C::SelectAll, flags & Flag::CanSelectAll ? C::Enabled : C::Disabled);
            menuGiven = false;
            Q_EMIT q->contextMenuRequested();
            if (menuGiven)
                showContextMenu(globalPos);
        });
    return true;
}

void VisualEditor::Private::showContextMenu(const QPoint& globalPos)
{
    auto* menu = new QMenu(q);
    menu->setObjectName(QStringLiteral("visualContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int i = 0; i < menuTexts.size(); ++i) {
        if (menuTexts[i].isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(menuTexts[i]);
        a->setEnabled(menuStates.value(i) == MenuItemEnabled);
        QObject::connect(a, &QAction::triggered, q, [this, i] { Q_EMIT q->contextMenuAction(i); });
    }
    menu->popup(globalPos);
}

// The right-click menu of a page shown in browse mode: the moves through the pages
// shown, a new reading of the page, and the copy of its text. An item that cannot
// act now is greyed.
void VisualEditor::Private::showPreviewMenu(const QPoint& globalPos)
{
    auto* menu = new QMenu(q);
    menu->setObjectName(QStringLiteral("previewContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [this, menu](const QString& text, bool enabled,
                                  std::function<void(QWebEnginePage*)> act) {
        QAction* a = menu->addAction(text);
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, q, [this, act] {
            if (page)
                act(page);
        });
    };
    QWebEngineHistory* history = page->history();
    // The moves go through the history, which holds the pages reached from the
    // loaded one (the page's own Back action was seen to do nothing here).
    add(QStringLiteral("Zpět"), history->canGoBack(),
        [](QWebEnginePage* p) { p->history()->back(); });
    add(QStringLiteral("Vpřed"), history->canGoForward(),
        [](QWebEnginePage* p) { p->history()->forward(); });
    add(QStringLiteral("Obnovit"), !path.isEmpty(),
        [](QWebEnginePage* p) { p->triggerAction(QWebEnginePage::Reload); });
    menu->addSeparator();
    add(QStringLiteral("Kopírovat"), page->hasSelection(),
        [](QWebEnginePage* p) { p->triggerAction(QWebEnginePage::Copy); });
    add(QStringLiteral("Vybrat vše"), true,
        [](QWebEnginePage* p) { p->triggerAction(QWebEnginePage::SelectAll); });
    menu->popup(globalPos);
}

QVariant VisualEditor::Private::run(const QString& script, bool* ok)
{
    if (ok)
        *ok = false;
    if (!page)
        return {};
    struct State
    {
        QVariant value;
        bool done = false;
        QEventLoop loop;
    };
    auto state = std::make_shared<State>();
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [state](const QVariant& v) {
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

bool VisualEditor::Private::waitForLoad()
{
    if (!loading)
        return true;
    QEventLoop loop;
    QObject::connect(q, &VisualEditor::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(ScriptTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return !loading;
}

QString VisualEditor::Private::askUser(const QString& title, const QString& label,
                                       const QString& text)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(q, title, label, QLineEdit::Normal, text, &ok);
    return ok ? answer : QString();
}

// The control's own picture dialog: address, size and alternative text, filled
// with those of the selected picture. Empty when cancelled or without an address.
QVariantMap VisualEditor::Private::askImage(const QVariantMap& current)
{
    QDialog dialog(q);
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
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted || edits[0]->text().trimmed().isEmpty())
        return {};
    QVariantMap answer;
    for (int i = 0; i < fields.size(); ++i)
        answer.insert(fields[i].first, edits[i]->text().trimmed());
    return answer;
}

QVariantMap VisualEditor::Private::current(int command)
{
    return run(QStringLiteral("window.tagomat ? tagomat.current(%1) : null").arg(command)).toMap();
}

void VisualEditor::setOption(Option option, bool on)
{
    d->options[option] = on;
    if (!d->page)
        return;
    d->applySettings();
    d->installScript();
    if (!d->browseMode && !d->loading && !d->path.isEmpty())
        d->page->runJavaScript(
            QStringLiteral("window.tagomat && tagomat.applyOptions({showBorders: %1, showDetails: "
                           "%2, absoluteDropMode: %3})")
                .arg(jsBool(d->optionOn(ShowBorders)), jsBool(d->optionOn(ShowDetails)),
                     jsBool(d->optionOn(AbsoluteDropMode))),
            QWebEngineScript::ApplicationWorld);
}

std::optional<bool> VisualEditor::option(Option option) const
{
    return d->options[option];
}

void VisualEditor::setBrowseMode(bool on)
{
    d->browseMode = on;
    d->applySettings();
    d->installScript();
}

bool VisualEditor::browseMode() const
{
    return d->browseMode;
}

bool VisualEditor::isCreated() const
{
    return d->view != nullptr;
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
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    d->charset = bom || encoding != TextEncoding::Windows1250 ? QByteArrayLiteral("utf-8")
                                                              : QByteArrayLiteral("windows-1250");
    d->path = path;
    if (d->view)
        d->startLoad();
    else
        d->create();
    return true;
}

bool VisualEditor::isLoading() const
{
    return d->loading;
}

QString VisualEditor::loadedPath() const
{
    return d->path;
}

void VisualEditor::reset()
{
    d->path.clear();
    d->loading = false;
    d->loadedHtml.clear();
    d->status.clear();
    if (d->page) {
        d->page->expectLoad = true;
        d->page->setHtml(QString());
    }
}

bool VisualEditor::saveFile(const QString& path, TextEncoding encoding, bool lfOnly)
{
    if (!d->page || d->path.isEmpty() || !d->waitForLoad())
        return false;
    bool ok = false;
    const QVariant html =
        d->run(QStringLiteral("window.tagomat ? tagomat.serialise(document) : null"), &ok);
    if (!ok || html.isNull())
        return false;
    QString text = html.toString();
    if (!lfOnly)
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QString unrepresentable;
    QByteArray bytes = encodeDocument(text, encoding, &unrepresentable);
    if (!unrepresentable.isEmpty())
        bytes = encodeDocument(text, TextEncoding::Utf8Bom);
    return writeFileAtomically(path, bytes);
}

QString VisualEditor::documentHtml()
{
    if (!d->page || !d->waitForLoad())
        return {};
    return d->run(QStringLiteral("window.tagomat ? tagomat.serialise(document) : ''")).toString();
}

QString VisualEditor::loadedHtml() const
{
    return d->loadedHtml;
}

QString VisualEditor::parsedHtml(const QString& html)
{
    if (!d->page || !d->waitForLoad())
        return {};
    return d
        ->run(QStringLiteral("window.tagomat ? tagomat.serialise(new "
                             "DOMParser().parseFromString(%1, 'text/html')) : ''")
                  .arg(jsonArgument(html)))
        .toString();
}

void VisualEditor::execCommand(int command, int option, const QVariant& argument)
{
    namespace C = VisualCommand;
    if (!d->page || d->browseMode)
        return;
    QVariant value = argument;
    switch (command) {
    case C::Copy:
        d->page->triggerAction(QWebEnginePage::Copy);
        return;
    case C::Cut:
        d->page->triggerAction(QWebEnginePage::Cut);
        return;
    case C::Paste:
        d->page->triggerAction(QWebEnginePage::Paste);
        return;
    case C::SelectAll:
        d->page->triggerAction(QWebEnginePage::SelectAll);
        return;
    case C::Undo:
        d->page->triggerAction(QWebEnginePage::Undo);
        return;
    case C::Redo:
        d->page->triggerAction(QWebEnginePage::Redo);
        return;
    case C::FindText: {
        QString text = value.toString();
        if (option == C::DefaultBehaviour)
            text = d->askUser(QStringLiteral("Hledání"), QStringLiteral("Hledaný text:"), text);
        if (!text.isEmpty())
            d->page->findText(text);
        return;
    }
    case C::Link:
        if (option == C::DefaultBehaviour) {
            // An existing link shows its own address.
            const QString href = d->current(C::Link).value(QStringLiteral("href")).toString();
            value = d->askUser(QStringLiteral("Odkaz"), QStringLiteral("Adresa odkazu:"),
                               !href.isEmpty()              ? href
                               : value.toString().isEmpty() ? QStringLiteral("http://")
                                                            : value.toString());
        }
        if (value.toString().isEmpty())
            return;
        break;
    case C::Image:
        if (option == C::DefaultBehaviour) {
            QVariantMap current = d->current(C::Image);
            if (current.isEmpty() && !value.toString().isEmpty())
                current.insert(QStringLiteral("src"), value.toString());
            const QVariantMap answer = d->askImage(current);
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
    d->page->runJavaScript(QStringLiteral("window.tagomat && tagomat.exec(%1, %2)")
                               .arg(command)
                               .arg(value.isValid() ? jsonArgument(value) : QStringLiteral("null")),
                           QWebEngineScript::ApplicationWorld);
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
    const int s = d->status.value(command, C::NotSupported);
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
    d->menuTexts = texts;
    d->menuStates = states;
    d->menuGiven = true;
}

QVariant VisualEditor::evaluate(const QString& script)
{
    return d->run(script);
}

QWidget* VisualEditor::inputWidget() const
{
    return d->view ? d->view->focusProxy() : nullptr;
}

bool VisualEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->watched) {
        if (event->type() == QEvent::KeyPress)
            Q_EMIT keyPressed();
        else if (event->type() == QEvent::MouseButtonRelease)
            Q_EMIT mouseReleased();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Tagomat

// Custom schemes and the engine's switches must be set before the web engine starts.
static void registerTagomatDocumentScheme()
{
    Tagomat::registerDocumentScheme();
    Tagomat::disableCanvasReading();
}
Q_COREAPP_STARTUP_FUNCTION(registerTagomatDocumentScheme)

#include "visual_editor.moc"
