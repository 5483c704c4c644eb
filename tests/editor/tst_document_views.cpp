// The three views of a document window on a real web engine: tab changes, the
// visual editor's tool bars and menu, the preview and the active preview.

#include "../support/main_window_fixture.h"
#include "core/documents/text_codec.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/views/active_preview.h"
#include "core/views/view_messages.h"
#include "editor/document_views.h"
#include "editor/document_window.h"
#include "editor/visual_panel.h"
#include "host/command_ids.h"
#include "platform/browser_launcher.h"
#include "platform/messages.h"
#include "platform/source_editor.h"
#include "platform/visual_editor.h"
#include "platform/visual_prompts.h"
#include "settings/browser_preview.h"
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace Tagomat;

namespace {

constexpr int LoadTimeout = 20000;

// A hand-written page: upper-case tags, unquoted values, references and CR LF.
const QString Page =
    QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><HTML>\r\n"
                   "<HEAD><TITLE>Zkouška</TITLE></HEAD>\r\n"
                   "<BODY>\r\n"
                   "<P id=first>Příliš &amp; dost</P>\r\n"
                   "<TABLE border=0><TR><TD id=cell>buňka</TD></TR></TABLE>\r\n"
                   "<P id=last>Konec</P>\r\n"
                   "</BODY></HTML>\r\n");

// A minimal web server on 127.0.0.1 that serves the files of one folder.
class FileServer : public QTcpServer
{
public:
    explicit FileServer(const QString& root) : m_root(root)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QList<QByteArray> request = socket->readLine().split(' ');
                    const QString path =
                        QUrl::fromPercentEncoding(request.value(1)).section(QLatin1Char('?'), 0, 0);
                    QFile file(m_root + path);
                    if (!path.contains(QLatin1String("..")) && file.open(QIODevice::ReadOnly)) {
                        const QByteArray body = file.readAll();
                        socket->write("HTTP/1.0 200 OK\r\nContent-Length: " +
                                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    } else {
                        socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                    }
                    socket->disconnectFromHost();
                });
            }
        });
    }

private:
    QString m_root;
};

QByteArray fetch(const QString& address)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(address)));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(5000);
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : "";
    delete reply;
    return body;
}

} // namespace

class TestDocumentViews : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    MainWindow* m_main = nullptr;
    QList<Messages::Request> m_messages;
    QStringList m_launched;

    QString writeFile(const QString& name, const QString& text)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(toWindows1250(text));
        return path;
    }

    DocumentWindow* open(const QString& name, const QString& text = Page)
    {
        const QString path = writeFile(name, text);
        return m_main->openFile(path) ? m_main->activeDocument() : nullptr;
    }

    bool showVisual(DocumentWindow* doc)
    {
        QSignalSpy loaded(doc->visualEditor(), &VisualEditor::loadFinished);
        doc->tabs()->setCurrentIndex(DocumentViews::VisualTab);
        return (loaded.count() > 0 || loaded.wait(LoadTimeout)) && loaded.first().first().toBool();
    }

    // Puts the caret of the visual editor inside the element with an id: at the
    // start of its text, at its end, or around the whole text.
    void select(VisualEditor* v, const QString& id, const QString& where)
    {
        v->evaluate(QStringLiteral(
                        "(function () { var t = document.getElementById('%1').firstChild;"
                        " var r = document.createRange();"
                        " if ('%2' === 'all') r.selectNodeContents(t);"
                        " else { r.setStart(t, '%2' === 'end' ? t.length : 1); r.collapse(true); }"
                        " var s = document.getSelection(); s.removeAllRanges(); s.addRange(r);"
                        " })()")
                        .arg(id, where));
    }

    QPoint centreOf(VisualEditor* v, const QString& id)
    {
        const QVariantList xy =
            v->evaluate(QStringLiteral("(function () { var r = document.getElementById('%1')"
                                       ".getBoundingClientRect(); return [r.left + r.width / 2,"
                                       " r.top + r.height / 2]; })()")
                            .arg(id))
                .toList();
        return xy.size() == 2 ? QPoint(int(xy[0].toDouble()), int(xy[1].toDouble())) : QPoint();
    }

    // Whether the selection or the caret of the page has reached the element with
    // an id (a click is handled by the page a little after it is sent).
    static bool selectionTouches(VisualEditor* v, const QString& id)
    {
        return v
            ->evaluate(QStringLiteral("document.getSelection().rangeCount > 0 && "
                                      "document.getSelection().getRangeAt(0)"
                                      ".intersectsNode(document.getElementById('%1'))")
                           .arg(id))
            .toBool();
    }

    // Clicks into an element of the page and tells whether the selection is now in it. A
    // page just shown may miss a click that comes before it is first drawn, so callers
    // repeat it (QTRY_VERIFY) until the page has taken one.
    bool clickInto(VisualEditor* v, const QString& id)
    {
        QTest::mouseClick(v->inputWidget(), Qt::LeftButton, {}, centreOf(v, id));
        return selectionTouches(v, id);
    }

    // Right-clicks an element of the page until its context menu is up; a page just shown
    // may miss the first click, as above.
    static QMenu* contextMenuAt(VisualEditor* v, QPoint point)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            QTest::mouseClick(v->inputWidget(), Qt::RightButton, {}, point);
            if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000))
                return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        }
        return nullptr;
    }
    QMenu* contextMenuOf(VisualEditor* v, const QString& id)
    {
        return contextMenuAt(v, centreOf(v, id));
    }

    // The number of dark pixels that the page shows within a rectangle.
    static int inkIn(VisualEditor* v, const QRect& rect)
    {
        const QImage image = v->inputWidget()->grab().toImage();
        int ink = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.valid(x, y) && qGray(image.pixel(x, y)) < 200)
                    ++ink;
        return ink;
    }

    QString workingCopyText(DocumentWindow* doc)
    {
        QFile f(doc->workingCopyPath());
        return f.open(QIODevice::ReadOnly) ? decodeDocument(f.readAll()).text : QString();
    }

    bool mainWindowLocked() const
    {
        return !m_main->tagToolbarStrip()->isEnabled() &&
               !m_main->actions().action(CommandId::FileNew)->isEnabled() &&
               !m_main->actions().action(CommandId::FileOpen)->isEnabled();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        SettingsStore::deleteAll();
        QVERIFY(m_dir.isValid());
        Messages::setResponder([this](const Messages::Request& r) {
            m_messages << r;
            return Messages::Answer::Ok;
        });
        BrowserLauncher::setOpener([this](const QString& target) {
            m_launched << target;
            return true;
        });
        registerViewCommands();
    }

    void init()
    {
        m_messages.clear();
        m_launched.clear();
        SettingsStore::deleteAll();
        m_main = new MainWindow;
        m_main->resize(1000, 700);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }

    void cleanup()
    {
        delete m_main;
        m_main = nullptr;
    }

    void cleanupTestCase()
    {
        Messages::setResponder({});
        BrowserLauncher::setOpener({});
    }

    // Looking at a page in the visual editor never rewrites the source.
    void visualAndBackWithoutChangeKeepsSource()
    {
        DocumentWindow* doc = open(QStringLiteral("keep.htm"));
        QVERIFY(doc);
        const QString before = doc->editor()->text();
        QVERIFY(!doc->visualEditor()->isCreated()); // made only when first shown
        QVERIFY(showVisual(doc));
        QVERIFY(doc->views()->sourceLocked());
        QCOMPARE(doc->views()->currentView(), DocumentViews::VisualTab);
        QVERIFY(doc->views()->visualActive());
        QVERIFY(mainWindowLocked());

        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
        QCOMPARE(doc->editor()->text(), before);
        QVERIFY(!doc->isModified());
        QVERIFY(!doc->views()->sourceLocked());
        QCOMPARE(doc->views()->currentView(), DocumentViews::SourceTab);
        QVERIFY(!doc->views()->visualActive());
        QVERIFY(!mainWindowLocked());
        QVERIFY(m_messages.isEmpty());
    }

    // A typed character makes the visual editor's page the new source, also after a
    // look at the preview in between; only the changed text is rewritten.
    void typedCharacterTakesThePageBack()
    {
        DocumentWindow* doc = open(QStringLiteral("typed.htm"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        QVERIFY(!doc->views()->visualChanged());
        QTRY_VERIFY(clickInto(v, QStringLiteral("last")));
        QVERIFY(doc->views()->visualChanged());
        QTest::keyClick(v->inputWidget(), Qt::Key_End);
        QTest::keyClick(v->inputWidget(), Qt::Key_X);
        QTRY_VERIFY(v->documentHtml().contains(QStringLiteral("Konecx")));

        QSignalSpy previewLoaded(doc->preview(), &VisualEditor::loadFinished);
        doc->tabs()->setCurrentIndex(DocumentViews::PreviewTab);
        QVERIFY(previewLoaded.wait(LoadTimeout));
        QVERIFY(!doc->isModified());
        QVERIFY(doc->views()->visualChanged());

        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
        QVERIFY(doc->isModified());
        QVERIFY(doc->views()->sourceChanged());
        QVERIFY(!doc->views()->visualChanged());
        QString expected = Page;
        expected.replace(QStringLiteral("Konec</P>"), QStringLiteral("Konecx</P>"));
        QCOMPARE(doc->editor()->text(), expected);
    }

    // Changes made with the tool bar and the menu rewrite only what they change:
    // the rest of the hand-written source keeps its bytes, and the new source makes
    // exactly the page the visual editor shows.
    void visualChangesKeepTheRestOfTheSource()
    {
        DocumentWindow* doc = open(QStringLiteral("keeprest.htm"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        select(v, QStringLiteral("first"), QStringLiteral("all"));
        doc->views()->panel()->runCommand(QStringLiteral("visual.bold"));
        select(v, QStringLiteral("cell"), QStringLiteral("start"));
        QTRY_VERIFY(v->commandStatus(VisualCommand::InsertRow) > 2);
        doc->views()->panel()->runCommand(QStringLiteral("visual.insertRow"));
        QTRY_COMPARE(v->evaluate(QStringLiteral("document.querySelectorAll('tr').length")).toInt(),
                     2);
        doc->views()->markVisualChanged();
        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);

        const QString text = doc->editor()->text();
        QString expected = Page;
        expected.replace(QStringLiteral("<P id=first>Příliš &amp; dost</P>"),
                         QStringLiteral("<P id=first><b>Příliš &amp; dost</b></P>"));
        expected.replace(QStringLiteral("<TABLE border=0><TR>"),
                         QStringLiteral("<TABLE border=0><tr><td>&nbsp;</td></tr><TR>"));
        QCOMPARE(text, expected);
        QCOMPARE(v->parsedHtml(text), v->documentHtml());
        QVERIFY(doc->isModified());
    }

    // A new document with its skeleton: a word made bold is the only change that
    // comes back into the source.
    void boldWordInANewDocumentKeepsTheSkeleton()
    {
        m_main->newDocument();
        DocumentWindow* doc = m_main->activeDocument();
        doc->insertText(QStringLiteral("Ahoj svete"), 0);
        const QString before = doc->editor()->text();
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        v->evaluate(QStringLiteral(
            "(function () { var b = document.body; var t = b.lastChild;"
            " while (t && t.nodeType !== 3) t = t.previousSibling;"
            " var i = t.data.indexOf('svete'); var r = document.createRange();"
            " r.setStart(t, i); r.setEnd(t, i + 5);"
            " var s = document.getSelection(); s.removeAllRanges(); s.addRange(r); })()"));
        doc->views()->panel()->action(QStringLiteral("visual.bold"))->trigger();
        QTRY_VERIFY(v->documentHtml().contains(QStringLiteral("<b>svete</b>")));
        // A click in the page is what lets the page's text back into the source; it
        // comes after the change here, so that it cannot move the selection first.
        QTest::mouseClick(v->inputWidget(), Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY(doc->views()->visualChanged());
        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
        QString expected = before;
        expected.replace(QStringLiteral("Ahoj svete"), QStringLiteral("Ahoj <b>svete</b>"));
        QCOMPARE(doc->editor()->text(), expected);
    }

    void boldAndSizeThroughTheToolbar()
    {
        DocumentWindow* doc = open(QStringLiteral("bold.htm"));
        VisualPanel* panel = doc->views()->panel();
        // In the source view the size box does nothing.
        Q_EMIT panel->sizeBox()->activated(4);
        QVERIFY(!doc->visualEditor()->isCreated());
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        select(v, QStringLiteral("first"), QStringLiteral("all"));
        panel->action(QStringLiteral("visual.bold"))->trigger();
        QTRY_VERIFY(v->documentHtml().contains(QStringLiteral("<b>Příliš &amp; dost</b>")));
        // The status is kept current by the page: asking for it needs no wait.
        QTRY_COMPARE(v->commandStatus(VisualCommand::Bold), VisualCommand::Latched);
        Q_EMIT panel->sizeBox()->activated(4);
        QTRY_VERIFY(v->documentHtml().contains(QStringLiteral("<font size=\"5\">")));
    }

    // A list made from a paragraph takes the paragraph's place: no list inside a
    // paragraph, which a browser would take apart again.
    void listReplacesItsParagraph_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("list");
        QTest::newRow("bulleted") << "visual.bulletedList"
                                  << "<ul><li>Konec</li></ul>";
        QTest::newRow("numbered") << "visual.numberedList"
                                  << "<ol><li>Konec</li></ol>";
    }
    void listReplacesItsParagraph()
    {
        QFETCH(QString, button);
        QFETCH(QString, list);
        DocumentWindow* doc = open(QStringLiteral("list.htm"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        QTRY_VERIFY(clickInto(v, QStringLiteral("last")));
        doc->views()->panel()->runCommand(button);
        QTRY_VERIFY(v->documentHtml().contains(list));
        const QString html = v->documentHtml();
        QVERIFY2(!html.contains(QStringLiteral("<p id=\"last\">")), qPrintable(html));
        // The page is valid: read again it is the same page.
        QCOMPARE(v->parsedHtml(html), html);
        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
        QString expected = Page;
        expected.replace(QStringLiteral("<P id=last>Konec</P>"), list);
        QCOMPARE(doc->editor()->text(), expected);
    }

    // The absolute drop mode: off, a drag and drop moves the element within the text
    // flow as a browser does; on, the dropped element stands where it was released.
    void absoluteDropMode_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("dropTaken");
        QTest::newRow("n: in the text flow") << "n"
                                             << ""
                                             << ""
                                             << "" << false;
        QTest::newRow("a: where released") << "a"
                                           << "absolute"
                                           << "200px"
                                           << "150px" << true;
    }
    void absoluteDropMode()
    {
        QFETCH(QString, setting);
        QFETCH(QString, position);
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(bool, dropTaken);
        SettingsStore::write(Settings::Section::Nastaveni, Settings::Key::Nve5, setting);
        DocumentWindow* doc =
            open(QStringLiteral("drop.htm"),
                 QStringLiteral("<html><body><p id=first>Obrázek <img id=pic src=pic.png width=20 "
                                "height=20> tady</p><p id=last>Konec</p></body></html>"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        // The picture is dragged onto the last paragraph and released at 200, 150.
        const QVariantList result =
            v
                ->evaluate(QStringLiteral(
                    "(function () { var pic = document.getElementById('pic');"
                    " var dt = new DataTransfer();"
                    " var start = new DragEvent('dragstart', {bubbles: true, cancelable: true,"
                    " dataTransfer: dt});"
                    " var started = pic.dispatchEvent(start);"
                    " var drop = new DragEvent('drop', {bubbles: true, cancelable: true,"
                    " clientX: 200, clientY: 150, dataTransfer: dt});"
                    " var dropped = document.getElementById('last').dispatchEvent(drop);"
                    " return [started, !dropped, pic.style.position, pic.style.left,"
                    " pic.style.top]; })()"))
                .toList();
        QCOMPARE(result.size(), 5);
        QVERIFY2(result[0].toBool(), "the drag is not refused");
        QCOMPARE(result[1].toBool(), dropTaken);
        QCOMPARE(result[2].toString(), position);
        QCOMPARE(result[3].toString(), left);
        QCOMPARE(result[4].toString(), top);
    }

    // "Zrušení odkazu" removes the link round the caret as well as a selected one.
    void removeLinkAtTheCaret_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("caret inside the link") << "start";
        QTest::newRow("caret at the link's end") << "end";
        QTest::newRow("link text selected") << "all";
    }
    void removeLinkAtTheCaret()
    {
        QFETCH(QString, where);
        DocumentWindow* doc = open(
            QStringLiteral("unlink.htm"),
            QStringLiteral("<html><body><p id=first>Jdi <a href=\"a.htm\"><b id=link>sem</b></a> "
                           "hned</p></body></html>"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        select(v, QStringLiteral("link"), where);
        QTRY_VERIFY(v->commandStatus(VisualCommand::RemoveLink) > 2);
        doc->views()->panel()->runCommand(QStringLiteral("visual.removeLink"));
        QTRY_VERIFY(!v->documentHtml().contains(QStringLiteral("<a ")));
        QVERIFY(v->documentHtml().contains(
            QStringLiteral("<p id=\"first\">Jdi <b id=\"link\">sem</b> hned</p>")));
    }

    // Link and image editing start from the element at the selection: its address
    // (and the picture's size and alternative text) are shown and changed.
    void linkAndImageEditingShowTheCurrentValues_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("entered");
        QTest::addColumn<QString>("result");
        QTest::newRow("link") << "link"
                              << "visual.link" << QStringList{"a.htm"} << QStringList{"b.htm"}
                              << "<a id=\"link\" href=\"b.htm\">sem</a>";
        QTest::newRow("image") << "pic"
                               << "visual.image" << QStringList{"pic.png", "20", "30", "Obrázek"}
                               << QStringList{"jiny.png", "40", "", "Jiný"}
                               << "<img id=\"pic\" src=\"jiny.png\" width=\"40\" alt=\"Jiný\">";
    }
    void linkAndImageEditingShowTheCurrentValues()
    {
        QFETCH(QString, id);
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, entered);
        QFETCH(QString, result);
        DocumentWindow* doc =
            open(QStringLiteral("edit.htm"),
                 QStringLiteral("<html><body><p id=first>Jdi <a id=link href=\"a.htm\">sem</a> "
                                "hned</p><p><img id=pic src=\"pic.png\" width=20 height=30 "
                                "alt=\"Obrázek\"></p></body></html>"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        QTRY_VERIFY(clickInto(v, id));
        // The dialog is answered as a user would: its fields are read, then filled.
        QStringList seen;
        bool ownWindow = false;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            ownWindow = qobject_cast<TextPrompt*>(dialog) || qobject_cast<ImagePrompt*>(dialog);
            const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
            for (int i = 0; i < fields.size(); ++i) {
                seen << fields[i]->text();
                fields[i]->setText(entered.value(i));
            }
            dialog->accept();
        });
        answer.start(20);
        doc->views()->panel()->runCommand(button);
        // The prompts are the program's own windows, which keep its conventions.
        QVERIFY(ownWindow);
        QCOMPARE(seen, shown);
        QTRY_VERIFY2(v->documentHtml().contains(result), qPrintable(v->documentHtml()));
    }

    // With details shown, line breaks and scripts get marks as block ends do: some
    // ink where the page itself draws nothing. The marks never reach the saved page.
    void detailsMarkLineBreaksAndScripts_data()
    {
        QTest::addColumn<QString>("area");
        // The place of the mark: just after the line break, and the gap between
        // the paragraphs where the script stands.
        QTest::newRow("line break")
            << "var r = document.getElementById('b').getBoundingClientRect();"
               " return [r.right, r.top, 16, r.height];";
        QTest::newRow("script")
            << "var a = document.getElementById('first').getBoundingClientRect();"
               " var b = document.getElementById('last').getBoundingClientRect();"
               " return [0, a.bottom, 300, b.top - a.bottom];";
    }
    void detailsMarkLineBreaksAndScripts()
    {
        QFETCH(QString, area);
        SettingsStore::write(Settings::Section::Nastaveni, Settings::Key::Nve4,
                             QStringLiteral("a"));
        const QString page = QStringLiteral(
            "<HTML><HEAD><TITLE>Znaky</TITLE></HEAD>\r\n<BODY>\r\n"
            "<P id=first>Ahoj<BR id=b>svete</P>\r\n<SCRIPT id=s>var x = 1;</SCRIPT>\r\n"
            "<P id=last>Konec</P>\r\n</BODY></HTML>\r\n");
        DocumentWindow* doc = open(QStringLiteral("details.htm"), page);
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        const QVariantList r =
            v->evaluate(QStringLiteral("(function () { %1 })()").arg(area)).toList();
        QCOMPARE(r.size(), 4);
        const QRect rect(int(r[0].toDouble()), int(r[1].toDouble()), int(r[2].toDouble()),
                         int(r[3].toDouble()));
        QVERIFY(rect.width() > 0 && rect.height() > 0);
        QTRY_VERIFY2(inkIn(v, rect) > 5, "no mark is drawn");

        // Saved, the page is the page the text makes, without a mark.
        const QString saved = m_dir.filePath(QStringLiteral("details-saved.htm"));
        QVERIFY(v->saveFile(saved, TextEncoding::Windows1250, true));
        QFile f(saved);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(decodeDocument(f.readAll()).text, v->parsedHtml(page));
        doc->views()->markVisualChanged();
        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
        QCOMPARE(doc->editor()->text(), page);
    }

    void insertTableFromParameters()
    {
        DocumentWindow* doc = open(QStringLiteral("newtable.htm"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        select(v, QStringLiteral("last"), QStringLiteral("end"));
        TableParameters p;
        p.rows = 3;
        p.columns = 2;
        p.tableAttributes = QStringLiteral("align=\"center\" border=\"1\" width=75%");
        p.caption = QStringLiteral("Nadpis");
        v->insertTable(p);
        QTRY_COMPARE(
            v->evaluate(QStringLiteral("document.querySelectorAll('table[border=\"1\"] td')"
                                       ".length"))
                .toInt(),
            6);
        QVERIFY(v->documentHtml().contains(QStringLiteral(
            "<table align=\"center\" border=\"1\" width=\"75%\"><caption>Nadpis</caption>")));
    }

    void colourButtonSetsChosenColour()
    {
        DocumentWindow* doc = open(QStringLiteral("colour.htm"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        select(v, QStringLiteral("last"), QStringLiteral("all"));
        // The colour dialog is answered as a user would: red 18, green 52, blue 86.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&answer] {
            if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                answer.stop();
                QCOMPARE(dialog->currentColor(), QColor(Qt::black));
                dialog->setCurrentColor(QColor(18, 52, 86));
                dialog->accept();
            }
        });
        answer.start(20);
        doc->views()->panel()->runCommand(QStringLiteral("visual.textColour"));
        QTRY_VERIFY(v->documentHtml().contains(QStringLiteral("color=\"#123456\"")));
    }

    // After the colour dialog or a choice in the font boxes the keys go to the page
    // again, without a click in it.
    void typingGoesOnAfterTheToolBar_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("text colour") << "visual.textColour";
        QTest::newRow("background colour") << "visual.backgroundColour";
        QTest::newRow("font size") << "size";
        QTest::newRow("font name") << "font";
    }
    void typingGoesOnAfterTheToolBar()
    {
        QFETCH(QString, control);
        DocumentWindow* doc = open(QStringLiteral("focus.htm"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        VisualPanel* panel = doc->views()->panel();
        QTRY_VERIFY(clickInto(v, QStringLiteral("last")));
        QTest::keyClick(v->inputWidget(), Qt::Key_End);
        QTRY_VERIFY(selectionTouches(v, QStringLiteral("last")));
        QTRY_VERIFY(v->commandStatus(VisualCommand::FontName) > 2);
        if (control == QLatin1String("size") || control == QLatin1String("font")) {
            // The user clicks the box and chooses an item.
            QComboBox* box = control == QLatin1String("size") ? panel->sizeBox() : panel->fontBox();
            box->setFocus(Qt::MouseFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), box);
            Q_EMIT box->activated(2);
        } else {
            QTimer answer;
            connect(&answer, &QTimer::timeout, this, [&answer] {
                if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                    answer.stop();
                    dialog->setCurrentColor(QColor(18, 52, 86));
                    dialog->accept();
                }
            });
            answer.start(20);
            panel->runCommand(control);
        }
        QTRY_VERIFY(QApplication::focusWidget() == v->inputWidget());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xy"));
        QTRY_VERIFY2(v->evaluate(QStringLiteral("document.getElementById('last').textContent"))
                         .toString()
                         .contains(QStringLiteral("Konecxy")),
                     qPrintable(v->documentHtml()));
    }

    void contextMenu_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("items");
        QTest::newRow("outside a table") << "first" << 5;
        QTest::newRow("inside a table") << "cell" << 14;
    }
    void contextMenu()
    {
        QFETCH(QString, id);
        QFETCH(int, items);
        DocumentWindow* doc = open(QStringLiteral("menu.htm"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        select(v, id, QStringLiteral("start"));
        QMenu* menu = contextMenuOf(v, id);
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), items);
        QVERIFY(actions[3]->isSeparator());
        QCOMPARE(actions[0]->text(), QStringLiteral("Vyjmout"));
        // Nothing is selected: nothing to cut or copy.
        QVERIFY(!actions[0]->isEnabled());
        QVERIFY(!actions[1]->isEnabled());
        QVERIFY(actions[4]->isEnabled());
        if (items == 14) {
            QCOMPARE(actions[10]->text(), QStringLiteral("Snazat sloupec tabulky"));
            // Choosing "Přidat řádek tabulky" adds a row.
            actions[6]->trigger();
            QTRY_COMPARE(
                v->evaluate(QStringLiteral("document.querySelectorAll('tr').length")).toInt(), 2);
        }
        menu->close();
    }

    void tableToolbarFollowsTheCaret()
    {
        DocumentWindow* doc = open(QStringLiteral("table.htm"));
        QVERIFY(showVisual(doc));
        VisualEditor* v = doc->visualEditor();
        QToolBar* tableBar = doc->views()->panel()->tableToolbar();
        QVERIFY(!tableBar->isEnabled());
        QTRY_VERIFY(clickInto(v, QStringLiteral("cell")));
        QTRY_VERIFY(tableBar->isEnabled());
        QVERIFY(doc->views()->visualChanged()); // every mouse button counts as a change
        QTest::mouseClick(v->inputWidget(), Qt::LeftButton, {},
                          centreOf(v, QStringLiteral("last")));
        QTRY_VERIFY(!tableBar->isEnabled());
        QTest::mouseClick(v->inputWidget(), Qt::LeftButton, {},
                          centreOf(v, QStringLiteral("cell")));
        QTRY_VERIFY(tableBar->isEnabled());
        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
        QVERIFY(!tableBar->isEnabled());
    }

    void pageTheEditorCannotEditIsRefused_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("frameset") << "<HTML><FRAMESET cols=\"20%,*\"><FRAME src=a.htm><FRAME "
                                     "src=b.htm></FRAMESET></HTML>";
        QTest::newRow("doubled body") << "<HTML><BODY>a</BODY><BODY>b</BODY></HTML>";
    }
    void pageTheEditorCannotEditIsRefused()
    {
        QFETCH(QString, page);
        DocumentWindow* doc = open(QStringLiteral("frames.htm"), page);
        const QString before = doc->editor()->text();
        doc->tabs()->setCurrentIndex(DocumentViews::VisualTab);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].caption, EditErrorTitle);
        QCOMPARE(m_messages[0].text, EditErrorText);
        QCOMPARE(m_messages[0].icon, Messages::Icon::Exclamation);
        QCOMPARE(doc->tabs()->currentIndex(), int(DocumentViews::SourceTab));
        QVERIFY(!doc->views()->sourceLocked());
        QVERIFY(!doc->views()->visualActive());
        QVERIFY(!mainWindowLocked());
        QCOMPARE(doc->editor()->text(), before);
    }

    void previewShowsTheWorkingCopy()
    {
        DocumentWindow* doc = open(QStringLiteral("site/index.php"),
                                   QStringLiteral("<html><body><p id=t>Původní</p></body></html>"));
        doc->editor()->setText(
            QStringLiteral("<html><body><p id=t>Změněný text</p></body></html>"));
        QSignalSpy loaded(doc->preview(), &VisualEditor::loadFinished);
        doc->tabs()->setCurrentIndex(DocumentViews::PreviewTab);
        QVERIFY(loaded.wait(LoadTimeout));
        QCOMPARE(doc->preview()
                     ->evaluate(QStringLiteral("document.getElementById('t').textContent"))
                     .toString(),
                 QStringLiteral("Změněný text"));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages[0].text.startsWith(QStringLiteral("Dokumenty typu *.php")));
        QCOMPARE(doc->views()->currentView(), DocumentViews::PreviewTab);
        QVERIFY(doc->views()->sourceLocked());
        QVERIFY(mainWindowLocked());
        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
        QVERIFY(!mainWindowLocked());
    }

    // The preview's right-click menu is Czech and holds what works in a preview.
    void previewContextMenu()
    {
        writeFile(QStringLiteral("menu/b.htm"),
                  QStringLiteral("<html><body><p id=t>Druhá</p></body></html>"));
        DocumentWindow* doc = open(
            QStringLiteral("menu/a.htm"),
            QStringLiteral("<html><body><p id=t>Původní</p><p><a id=link href=\"b.htm\">dál</a></p>"
                           "</body></html>"));
        VisualEditor* preview = doc->preview();
        QSignalSpy loaded(preview, &VisualEditor::loadFinished);
        doc->tabs()->setCurrentIndex(DocumentViews::PreviewTab);
        QVERIFY(loaded.wait(LoadTimeout));
        const auto text = [preview] {
            return preview->evaluate(QStringLiteral("document.getElementById('t').textContent"))
                .toString();
        };
        // Opens the menu and gives its items, "" for a separator, "-" before a greyed one.
        const auto openMenu = [preview]() -> QMenu* {
            return contextMenuAt(preview, QPoint(300, 300));
        };
        const auto items = [](QMenu* menu) {
            QStringList list;
            for (QAction* a : menu->actions())
                list << (a->isSeparator()
                             ? QString()
                             : (a->isEnabled() ? QString() : QStringLiteral("-")) + a->text());
            return list;
        };
        const auto choose = [](QMenu* menu, const QString& item) {
            for (QAction* a : menu->actions())
                if (a->text() == item)
                    a->trigger();
            menu->close();
        };

        QMenu* menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(items(menu),
                 (QStringList{"-Zpět", "-Vpřed", "Obnovit", "", "-Kopírovat", "Vybrat vše"}));
        choose(menu, QStringLiteral("Vybrat vše"));
        QTRY_VERIFY(preview->evaluate(QStringLiteral("document.getSelection().toString()"))
                        .toString()
                        .contains(QStringLiteral("Původní")));
        menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(items(menu).at(4), QStringLiteral("Kopírovat"));
        QApplication::clipboard()->clear();
        choose(menu, QStringLiteral("Kopírovat"));
        QTRY_VERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Původní")));

        // "Obnovit" shows the working copy as it is now.
        QFile copy(doc->workingCopyPath());
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(toWindows1250(QStringLiteral("<html><body><p id=t>Nový</p></body></html>")));
        copy.close();
        menu = openMenu();
        QVERIFY(menu);
        choose(menu, QStringLiteral("Obnovit"));
        QTRY_COMPARE(text(), QStringLiteral("Nový"));

        // After a link, "Zpět" returns and "Vpřed" goes there again.
        preview->evaluate(QStringLiteral("location.href = 'b.htm'"));
        QTRY_COMPARE(text(), QStringLiteral("Druhá"));
        menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(items(menu).mid(0, 2), (QStringList{"Zpět", "-Vpřed"}));
        choose(menu, QStringLiteral("Zpět"));
        QTRY_COMPARE(text(), QStringLiteral("Nový"));
        menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(items(menu).mid(0, 2), (QStringList{"-Zpět", "Vpřed"}));
        choose(menu, QStringLiteral("Vpřed"));
        QTRY_COMPARE(text(), QStringLiteral("Druhá"));
        doc->tabs()->setCurrentIndex(DocumentViews::SourceTab);
    }

    // The browser gets a copy of the working copy beside the document, with the
    // document's own extension, so that it shows a page whose relative links work.
    // A file of the user's with the copy's name is kept; the copy goes when the
    // document closes. A real browser shows it.
    void browserPreviewShowsACopyBesideTheDocument()
    {
        const QString users = writeFile(QStringLiteral("browse/page~tmp.htm"),
                                        QStringLiteral("<p>uživatelův soubor</p>"));
        writeFile(QStringLiteral("browse/relative.js"),
                  QStringLiteral("document.body.setAttribute('data-relative', 'ok');"));
        DocumentWindow* doc = open(QStringLiteral("browse/page.htm"),
                                   QStringLiteral("<html><head></head><body>\r\n"
                                                  "<p id=t>nova stranka</p>\r\n"
                                                  "<script src=\"relative.js\"></script>\r\n"
                                                  "</body></html>\r\n"));
        QAction* button = m_main->actions().action(CommandId::ViewBrowser);
        button->trigger();
        QCOMPARE(m_launched.size(), 1);
        const QString shown = m_launched[0];
        const QFileInfo info(shown);
        QCOMPARE(info.absolutePath(), QFileInfo(doc->document()->path()).absolutePath());
        QCOMPARE(info.suffix(), QStringLiteral("htm"));
        QVERIFY(shown != users);
        QFile copy(shown);
        QFile workingCopy(doc->workingCopyPath());
        QVERIFY(copy.open(QIODevice::ReadOnly) && workingCopy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), workingCopy.readAll());
        copy.close();
        QFile user(users);
        QVERIFY(user.open(QIODevice::ReadOnly));
        QCOMPARE(user.readAll(), toWindows1250(QStringLiteral("<p>uživatelův soubor</p>")));
        // The next preview writes the program's own copy again.
        button->trigger();
        QCOMPARE(m_launched, (QStringList{shown, shown}));

        const QString chromium = QStringLiteral("/usr/bin/chromium");
        const bool haveBrowser = QFileInfo(chromium).isExecutable();
        if (haveBrowser) {
            QTemporaryDir profile;
            QProcess browser;
            browser.start(chromium,
                          {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                           QStringLiteral("--disable-gpu"),
                           QStringLiteral("--disable-background-networking"),
                           QStringLiteral("--disable-component-update"),
                           QStringLiteral("--no-first-run"), QStringLiteral("--disable-sync"),
                           QStringLiteral("--user-data-dir=") + profile.path(),
                           QStringLiteral("--dump-dom"), QUrl::fromLocalFile(shown).toString()});
            QVERIFY(browser.waitForFinished(90000));
            const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
            // Shown as a page (not as text), with its relative script run.
            QVERIFY2(dom.contains(QStringLiteral("<p id=\"t\">nova stranka</p>")), qPrintable(dom));
            QVERIFY2(dom.contains(QStringLiteral("<body data-relative=\"ok\">")), qPrintable(dom));
        }

        auto* window = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
        QVERIFY(window);
        window->close();
        QTRY_VERIFY(!QFile::exists(shown));
        QVERIFY(QFile::exists(users));
        if (!haveBrowser)
            QSKIP("no /usr/bin/chromium to show the page");
    }

    // A new document's working copy is already a page with the document's extension: the
    // browser is given it, and no second copy is left beside it.
    void browserPreviewOfANewDocumentShowsItsWorkingCopy()
    {
        m_main->newDocument();
        DocumentWindow* doc = m_main->activeDocument();
        QVERIFY(doc);
        doc->editor()->setText(QStringLiteral("<p>nová</p>"));
        m_main->actions().action(CommandId::ViewBrowser)->trigger();
        QCOMPARE(m_launched, QStringList{doc->workingCopyPath()});
        const QFileInfo workingCopy(doc->workingCopyPath());
        QCOMPARE(workingCopy.suffix(), QStringLiteral("htm"));
        QVERIFY(workingCopy.isFile());
        QVERIFY(!QFile::exists(activePreviewCopy(doc->workingCopyPath())));
    }

    // The example of a document in a folder whose name holds a dot, under a server
    // folder stored with its closing separator, with no address prefix stored.
    void activePreviewThroughALocalServer()
    {
        const QString root = m_dir.filePath(QStringLiteral("www")) + QLatin1Char('/');
        DocumentWindow* doc = open(QStringLiteral("www/my.site/a.php"));
        doc->editor()->setText(QStringLiteral("<?php echo 'ahoj'; ?><p>aktivní</p>"));
        QAction* button = m_main->actions().action(CommandId::ViewActivePreview);

        // No server folder: the message, and no browser.
        button->trigger();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, NoServerMessage);
        QVERIFY(m_launched.isEmpty());

        SettingsStore::write(Settings::Section::Nastaveni, Settings::Key::server, root);
        button->trigger();
        QCOMPARE(m_launched,
                 QStringList{DefaultLocalAddress + QStringLiteral("my.site/a~tmp.php")});
        const QString copy = root + QStringLiteral("my.site/a~tmp.php");
        QVERIFY(QFile::exists(copy));

        FileServer server(root.chopped(1));
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString local = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
        const QByteArray expected = toWindows1250(doc->editor()->text());
        QCOMPARE(fetch(local + m_launched[0].mid(DefaultLocalAddress.size())), expected);

        // With the server's own address stored, the browser gets an address it can load.
        SettingsStore::write(Settings::Section::Nastaveni, Settings::Key::JakLocal, local);
        button->trigger();
        QCOMPARE(m_launched.size(), 2);
        QCOMPARE(m_launched[1], local + QStringLiteral("my.site/a~tmp.php"));
        QCOMPARE(fetch(m_launched[1]), expected);
    }
};

QTEST_MAIN(TestDocumentViews)
#include "tst_document_views.moc"
