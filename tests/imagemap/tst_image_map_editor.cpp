// The image map editor and its link window, driven as a user drives them: a picture made
// here in a temporary folder, chosen in the (answered) file chooser, rectangles dragged
// over it with real mouse events, the link window filled in and confirmed.

#include "../dialogs/image_fixtures.h"
#include "../support/fake_host.h"
#include "../support/message_log.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "imagemap/image_map_canvas.h"
#include "imagemap/image_map_editor.h"
#include "imagemap/image_map_link_dialog.h"

#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Tagomat;

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

const QColor PictureColour(200, 40, 40);

void setPathMode(const QString& mode)
{
    SettingsStore::write(QString::fromLatin1(Settings::Section::Nastaveni),
                         QString::fromLatin1(Settings::Key::RelCestAn), mode);
}

QString head(const QString& path, const QString& name = QStringLiteral("MojeKlikmap1"))
{
    return QStringLiteral("<center><img src=\"%1\"  USEMAP=\"#%2\"  BORDER=0></CENTER>\r\n"
                          "<MAP NAME=\"%2\">")
        .arg(path, name);
}

QString area(const QString& coordinates, const QString& target)
{
    return QStringLiteral("\r\n<AREA SHAPE=RECT COORDS=\"%1\"HREF=\"%2\">")
        .arg(coordinates, target);
}

// What became of the link window a drag opened.
struct LinkWindow
{
    bool opened = false;
    QString coordinates;
    QString caption;
};

} // namespace

class TestImageMapEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_log.install();
    }
    void cleanupTestCase() { MessageLog::uninstall(); }
    void init()
    {
        SettingsStore::deleteAll();
        setPathMode(QStringLiteral("Ano33"));
        m_log.clear();
        m_host = std::make_unique<FakeHost>();
        m_editor = new ImageMapEditor(m_host->hostWindow());
        m_editor->setHost(m_host.get());
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    }
    void cleanup()
    {
        delete m_editor.data();
        m_host.reset();
    }

    void opensWithoutPicture()
    {
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("Vytváření klikmap"));
        QCOMPARE(field("Text3")->text(), QStringLiteral("MojeKlikmap1"));
        QCOMPARE(field("Text1")->text(), QString());
        QCOMPARE(code(), QString());
        QCOMPARE(sizeLabel()->text(), QString());
        QCOMPARE(codeBox()->toolTip(), QStringLiteral("Generovaný kód klikmapy"));
        QCOMPARE(m_editor->findChild<QToolButton*>(QStringLiteral("cmdFileOpen"))->toolTip(),
                 QStringLiteral("Načíst obrázek"));
        QVERIFY(!canvas()->toolSelected());
        // The mouse draws nothing.
        const LinkWindow link = drag({10, 10}, {60, 60});
        QVERIFY(!link.opened);
        QVERIFY(canvas()->outlines().isEmpty());
    }

    void loadsPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "a.png";
        QTest::newRow("BMP") << "a.bmp";
        QTest::newRow("JPEG") << "a.jpg";
        QTest::newRow("JPEG, long extension") << "a.jpeg";
        QTest::newRow("GIF") << "a.gif";
    }
    void loadsPicture()
    {
        QFETCH(QString, name);
        const QString path =
            name.endsWith(QLatin1String(".gif")) ? gif(name, 120, 80) : picture(name, 120, 80);
        QVERIFY(loadPicture(path));
        QCOMPARE(m_log.fileRequests.size(), 1);
        const FileDialogs::Request& request = m_log.fileRequests.first();
        // The filter's caption lists the extensions it accepts, the picture's among them.
        const FileDialogs::Filter& filter = request.filters.first();
        QCOMPARE(filter.text, QStringLiteral("Soubory obrázků         (bmp,jpg,jpeg,gif,png)"));
        QStringList listed;
        for (const QString& extension :
             filter.text.section(QLatin1Char('('), 1).chopped(1).split(QLatin1Char(',')))
            listed << QStringLiteral("*.") + extension;
        QCOMPARE(filter.patterns, listed);
        QVERIFY(filter.patterns.contains(QStringLiteral("*.") + QFileInfo(name).suffix()));
        QCOMPARE(sizeLabel()->text(), QStringLiteral("Š=120  V=80"));
        QCOMPARE(canvas()->size(), QSize(120, 80));
        QCOMPARE(field("Text1")->text(), path);
        QCOMPARE(code(), head(path));
        QVERIFY(canvas()->toolSelected());
        QVERIFY(m_log.requests.isEmpty());
    }

    // The path is written into the box by the path-writing rule, and the head follows it.
    void pathIsWrittenByTheRule()
    {
        setPathMode(QString());
        const QString path = picture(QStringLiteral("b.png"), 50, 50);
        QVERIFY(loadPicture(path));
        QCOMPARE(field("Text1")->text(), QStringLiteral("file://") + path);
        QCOMPARE(code(), head(QStringLiteral("file://") + path));
    }

    void scrollRanges_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("hMaximum");
        QTest::addColumn<int>("hStep");
        QTest::addColumn<int>("vMaximum");
        QTest::addColumn<int>("vStep");
        // The viewport is 321 x 293; a bar whose picture side fits keeps its own steps.
        QScrollBar bar;
        QTest::newRow("smaller") << QSize(100, 80) << 0 << bar.singleStep() << 0
                                 << bar.singleStep();
        QTest::newRow("larger") << QSize(500, 400) << 179 << 2 << 107 << 3;
        QTest::newRow("far larger") << QSize(1200, 300) << 879 << 1 << 7 << 42;
    }
    void scrollRanges()
    {
        QFETCH(QSize, size);
        QFETCH(int, hMaximum);
        QFETCH(int, hStep);
        QFETCH(int, vMaximum);
        QFETCH(int, vStep);
        QVERIFY(loadPicture(picture(QStringLiteral("s.png"), size.width(), size.height())));
        QScrollBar* h = bar("HScroll1");
        QScrollBar* v = bar("VScroll1");
        QCOMPARE(h->maximum(), hMaximum);
        QCOMPARE(v->maximum(), vMaximum);
        QCOMPARE(h->singleStep(), hStep);
        QCOMPARE(v->singleStep(), vStep);
        QCOMPARE(h->value(), 0);
        QCOMPARE(v->value(), 0);
        if (hMaximum > 0) {
            QCOMPARE(h->pageStep(), hStep);
            QTest::mouseClick(h, Qt::LeftButton, {}, QPoint(h->width() - 25, h->height() / 2));
            QVERIFY(h->value() > 0);
            h->setValue(hMaximum);
            v->setValue(vMaximum);
            QCOMPARE(canvas()->pos(), QPoint(-hMaximum, -vMaximum));
        }
    }

    // Whichever way the rectangle is dragged, and with Shift, Ctrl or Alt held, the link
    // window is given the rectangle drawn, as left, top, right, bottom.
    void dragGivesTheRectangleSeen_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("coordinates");
        const Qt::KeyboardModifiers none;
        // A picture of 200 x 150.
        QTest::newRow("right down") << QPoint(10, 20) << QPoint(110, 80) << none << "10,20,110,80";
        QTest::newRow("left up") << QPoint(110, 80) << QPoint(10, 20) << none << "10,20,110,80";
        QTest::newRow("right up") << QPoint(10, 80) << QPoint(110, 20) << none << "10,20,110,80";
        QTest::newRow("left down") << QPoint(110, 20) << QPoint(10, 80) << none << "10,20,110,80";
        QTest::newRow("Shift: square")
            << QPoint(10, 20) << QPoint(110, 50) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << "10,20,110,120";
        QTest::newRow("Ctrl: square to the left and up")
            << QPoint(150, 130) << QPoint(120, 40) << Qt::KeyboardModifiers(Qt::ControlModifier)
            << "60,40,150,130";
        QTest::newRow("Alt: square kept inside the picture")
            << QPoint(150, 130) << QPoint(190, 135) << Qt::KeyboardModifiers(Qt::AltModifier)
            << "150,130,169,149";
    }
    void dragGivesTheRectangleSeen()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, coordinates);
        QVERIFY(loadPicture(picture(QStringLiteral("d.png"), 200, 150)));
        const QString before = code();
        const LinkWindow link = drag(from, to, modifiers, QStringLiteral("strana.htm"));
        QVERIFY(link.opened);
        QCOMPARE(link.caption, QStringLiteral("Definice odkazu oblasti klikmapy"));
        QCOMPARE(link.coordinates, coordinates);
        QCOMPARE(code(), before + area(coordinates, QStringLiteral("strana.htm")));
        // The outline stays where the rectangle was drawn.
        QCOMPARE(canvas()->outlines().size(), 1);
        QCOMPARE(canvas()->outlines().first(), rectangleOf(coordinates));
    }

    // On a scrolled viewport the pointer is over another part of the picture: the
    // coordinates are still picture pixels.
    void dragOnScrolledViewport()
    {
        QVERIFY(loadPicture(picture(QStringLiteral("big.png"), 600, 500)));
        bar("HScroll1")->setValue(100);
        bar("VScroll1")->setValue(50);
        QCOMPARE(canvas()->pos(), QPoint(-100, -50));
        auto* viewport = m_editor->findChild<QWidget*>(QStringLiteral("picZ"));
        const QPoint from = canvas()->mapFrom(viewport, QPoint(220, 130));
        const QPoint to = canvas()->mapFrom(viewport, QPoint(20, 30));
        const LinkWindow link = drag(from, to, {}, QStringLiteral("a.htm"));
        QVERIFY(link.opened);
        QCOMPARE(link.coordinates, QStringLiteral("120,80,320,180"));
    }

    // The pointer on the first row or column, or off the picture, is not taken while the
    // button is held: the corner stays where it was last taken.
    void pointerOffThePictureIsNotTaken_data()
    {
        QTest::addColumn<QPoint>("off");
        QTest::newRow("first column") << QPoint(0, 100);
        QTest::newRow("first row") << QPoint(100, 0);
        QTest::newRow("right of it") << QPoint(200, 60);
        QTest::newRow("below it") << QPoint(60, 170);
        QTest::newRow("left of it") << QPoint(-30, 60);
    }
    void pointerOffThePictureIsNotTaken()
    {
        QFETCH(QPoint, off);
        QVERIFY(loadPicture(picture(QStringLiteral("o.png"), 200, 150)));
        LinkWindow link;
        QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseEvent(QTest::MouseMove, canvas(), Qt::NoButton, {}, QPoint(80, 90));
        QTest::mouseEvent(QTest::MouseMove, canvas(), Qt::NoButton, {}, off);
        answerLink(link, QString());
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, off);
        QCoreApplication::processEvents();
        QVERIFY(link.opened);
        QCOMPARE(link.coordinates, QStringLiteral("30,30,80,90"));
    }

    // A rectangle of 2 pixels or less either way opens no link window; its outline stays,
    // inverting the picture under its dotted line, until a new picture clears it.
    void smallRectangleOpensNothing()
    {
        const QString path = picture(QStringLiteral("p.png"), 100, 80);
        QVERIFY(loadPicture(path));
        const LinkWindow link = drag({20, 20}, {60, 22});
        QVERIFY(!link.opened);
        QCOMPARE(code(), head(path));
        QCOMPARE(canvas()->outlines(), QList<QRect>{QRect(QPoint(20, 20), QPoint(60, 22))});
        const QImage shown = canvas()->grab().toImage();
        int inverted = 0;
        for (int x = 20; x <= 60; ++x)
            inverted += QColor(shown.pixel(x, 20)) == QColor(255 - PictureColour.red(),
                                                             255 - PictureColour.green(),
                                                             255 - PictureColour.blue());
        QVERIFY2(inverted > 5 && inverted < 41, qPrintable(QString::number(inverted)));
        QCOMPARE(QColor(shown.pixel(40, 50)), PictureColour);

        QVERIFY(loadPicture(path));
        QVERIFY(canvas()->outlines().isEmpty());
        const QImage cleared = canvas()->grab().toImage();
        for (int x = 20; x <= 60; ++x)
            QCOMPARE(QColor(cleared.pixel(x, 20)), PictureColour);
    }

    // Loading a second picture discards the area lines and the outlines; the map's name
    // is the one in the box at that moment.
    void secondPictureStartsAgain()
    {
        QVERIFY(loadPicture(picture(QStringLiteral("1.png"), 200, 150)));
        QVERIFY(drag({10, 10}, {50, 50}, {}, QStringLiteral("x.htm")).opened);
        QVERIFY(code().contains(QLatin1String("<AREA")));
        field("Text3")->setText(QStringLiteral("mapa"));
        // The name alone does not touch the code.
        QVERIFY(code().contains(QLatin1String("MojeKlikmap1")));
        const QString second = picture(QStringLiteral("2.png"), 60, 40);
        QVERIFY(loadPicture(second));
        QCOMPARE(code(), head(second, QStringLiteral("mapa")));
        QVERIFY(canvas()->outlines().isEmpty());
        QCOMPARE(sizeLabel()->text(), QStringLiteral("Š=60  V=40"));
        // The same picture once more starts again too.
        QVERIFY(drag({10, 10}, {50, 30}, {}, QStringLiteral("y.htm")).opened);
        QVERIFY(loadPicture(second));
        QCOMPARE(code(), head(second, QStringLiteral("mapa")));
    }

    // Typing in the path box rewrites the head at every key and drops the area lines; the
    // outlines stay.
    void typedPathRewritesTheHead()
    {
        QVERIFY(loadPicture(picture(QStringLiteral("t.png"), 200, 150)));
        QVERIFY(drag({10, 10}, {50, 50}, {}, QStringLiteral("x.htm")).opened);
        QLineEdit* path = field("Text1");
        path->setFocus();
        path->selectAll();
        QTest::keyClicks(path, QStringLiteral("C:\\obr.gif"));
        QCOMPARE(path->text(), QStringLiteral("C:\\obr.gif"));
        QCOMPARE(code(), head(QStringLiteral("C:\\obr.gif")));
        QCOMPARE(canvas()->outlines().size(), 1);
    }

    void applyBeforeAnyPicture()
    {
        QPointer<ImageMapEditor> editor = m_editor.data();
        QApplication::clipboard()->clear();
        button("apply")->click();
        QCOMPARE(m_host->written, QStringList{QStringLiteral("insert:\r\n</MAP>|0")});
        QVERIFY(!editor || !editor->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QString());
    }

    void applyInsertsTheClosedMap()
    {
        const QString path = picture(QStringLiteral("m.png"), 200, 150);
        QVERIFY(loadPicture(path));
        QVERIFY(drag({10, 20}, {110, 80}, {}, QStringLiteral("a.htm")).opened);
        QVERIFY(drag({120, 20}, {150, 60}, {}, QStringLiteral("http://b.cz/")).opened);
        // Enter in the code box applies.
        codeBox()->setFocus();
        QTest::keyClick(codeBox(), Qt::Key_Return);
        QCOMPARE(m_host->written,
                 QStringList{QStringLiteral("insert:") + head(path) +
                             area(QStringLiteral("10,20,110,80"), QStringLiteral("a.htm")) +
                             area(QStringLiteral("120,20,150,60"), QStringLiteral("http://b.cz/")) +
                             QStringLiteral("\r\n</MAP>|0")});
    }

    // The code box may be edited by hand: Shift+Enter breaks the line, and what is typed
    // is inserted.
    void codeEditedByHand()
    {
        codeBox()->setFocus();
        QTest::keyClicks(codeBox(), QStringLiteral("<p>"));
        QTest::keyClick(codeBox(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(codeBox(), QStringLiteral("x"));
        QCOMPARE(code(), QStringLiteral("<p>\r\nx"));
        QVERIFY(m_host->written.isEmpty());
        button("apply")->click();
        QCOMPARE(m_host->written, QStringList{QStringLiteral("insert:<p>\r\nx\r\n</MAP>|0")});
    }

    void closeWritesNothing()
    {
        QVERIFY(loadPicture(picture(QStringLiteral("c.png"), 100, 100)));
        button("close")->click();
        QVERIFY(!m_editor || !m_editor->isVisible());
        QVERIFY(m_host->written.isEmpty());
    }

    void cancelledChooserChangesNothing()
    {
        const QString path = picture(QStringLiteral("k.png"), 100, 100);
        QVERIFY(loadPicture(path));
        QVERIFY(drag({10, 10}, {50, 50}, {}, QStringLiteral("x.htm")).opened);
        const QString before = code();
        m_log.files = {QString()};
        m_editor->findChild<QToolButton*>(QStringLiteral("cmdFileOpen"))->click();
        QCOMPARE(code(), before);
        QCOMPARE(canvas()->outlines().size(), 1);
        QVERIFY(m_log.requests.isEmpty());
    }

    // A file that is no picture is reported with "FKMAP_02", the reader's error number and
    // its description; the picture and the code shown before stay.
    void unreadablePictureIsReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("description");
        QTest::newRow("not a picture")
            << QByteArray("no picture here") << "Nepodporovaný formát obrázku";
        QTest::newRow("missing") << QByteArray() << "Soubor nebyl nalezen";
    }
    void unreadablePictureIsReported()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, description);
        const QString good = picture(QStringLiteral("g.png"), 100, 100);
        QVERIFY(loadPicture(good));
        const QString before = code();
        const QString bad = m_dir.filePath(QStringLiteral("bad.png"));
        QFile::remove(bad);
        if (!content.isEmpty()) {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        m_log.requests.clear();
        QVERIFY(!loadPicture(bad));
        QCOMPARE(m_log.requests.size(), 1);
        const QString text = m_log.requests.first().text;
        QVERIFY2(text.startsWith(QLatin1String("Chyba : FKMAP_02\r\n")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("     ") + description), qPrintable(text));
        QCOMPARE(code(), before);
        QCOMPARE(canvas()->size(), QSize(100, 100));
        QVERIFY(canvas()->toolSelected());
    }

    void help()
    {
        button("help")->click();
        QCOMPARE(m_log.requests.size(), 1);
        QCOMPARE(m_log.requests.first().kind, Messages::Kind::Help);
        QCOMPARE(m_log.requests.first().caption, QStringLiteral(" Klikmapy"));
        QVERIFY(m_log.requests.first().text.startsWith(
            QStringLiteral("Klikmapa je orázek rozdělený na oblasti kde jde vyvolat odkaz")));
    }

    // "&Ok" without a target says so and keeps the window; Escape and the close box add
    // nothing; a chosen target is written by the path-writing rule, a typed one as typed.
    void linkWindow()
    {
        ImageMapLinkDialog link(QStringLiteral("1,2,30,40"), m_editor);
        QStringList defined;
        connect(&link, &ImageMapLinkDialog::linkDefined,
                [&defined](const QString& c, const QString& t) {
                    defined << c + QLatin1Char('|') + t;
                });
        link.show();
        QVERIFY(QTest::qWaitForWindowExposed(&link));
        QCOMPARE(link.findChild<QLabel*>(QStringLiteral("lblMap"))->isVisible(), false);
        QCOMPARE(link.findChild<QToolButton*>(QStringLiteral("browse"))->toolTip(),
                 QStringLiteral("Procházet"));
        QPushButton* ok = link.findChild<QPushButton*>(QStringLiteral("apply"));
        QCOMPARE(ok->text(), QStringLiteral("&Ok"));
        ok->click();
        QCOMPARE(m_log.texts(), QStringList{QStringLiteral("Není zadán odkaz na soubor")});
        QCOMPARE(m_log.requests.first().icon, Messages::Icon::Exclamation);
        QVERIFY(link.isVisible());
        QVERIFY(defined.isEmpty());

        // Browsing: cancelled leaves the field, chosen is rewritten (here as a relative path).
        auto* target = link.findChild<QLineEdit*>(QStringLiteral("Text1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(target)->text(QAccessible::Name),
                 QStringLiteral("Soubor:"));
        target->setText(QStringLiteral("typed"));
        m_log.files = {QString()};
        link.findChild<QToolButton*>(QStringLiteral("browse"))->click();
        QCOMPARE(target->text(), QStringLiteral("typed"));
        QCOMPARE(m_log.fileRequests.last().title, QStringLiteral("Výběr souboru pro odkaz"));
        QCOMPARE(m_log.fileRequests.last().filters.first().text,
                 QStringLiteral("HTM soubory(*.htm)"));
        setPathMode(QStringLiteral("Ano11"));
        SettingsStore::write(QString::fromLatin1(Settings::Section::Nastaveni),
                             QString::fromLatin1(Settings::Key::RelCest), QStringLiteral(".."));
        m_log.files = {QStringLiteral("/web/b.htm")};
        link.findChild<QToolButton*>(QStringLiteral("browse"))->click();
        QCOMPARE(target->text(), QStringLiteral("../web/b.htm"));

        // Typed targets stay as typed; Enter confirms.
        target->setFocus();
        target->selectAll();
        QTest::keyClicks(target, QStringLiteral("http://example.com/a b.htm"));
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(defined, QStringList{QStringLiteral("1,2,30,40|http://example.com/a b.htm")});
        QVERIFY(!link.isVisible());
    }

    void linkWindowClosedAddsNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close box") << false;
    }
    void linkWindowClosedAddsNothing()
    {
        QFETCH(bool, escape);
        QVERIFY(loadPicture(picture(QStringLiteral("e.png"), 200, 150)));
        const QString before = code();
        LinkWindow link;
        QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(30, 30));
        QTest::mouseEvent(QTest::MouseMove, canvas(), Qt::NoButton, {}, QPoint(80, 90));
        QTimer::singleShot(0, this, [&link, escape] {
            auto* window = qobject_cast<ImageMapLinkDialog*>(QApplication::activeModalWidget());
            if (!window)
                return;
            link.opened = true;
            auto* target = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
            QTest::keyClicks(target, QStringLiteral("a.htm"));
            if (escape)
                QTest::keyClick(target, Qt::Key_Escape);
            else
                window->close();
        });
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(80, 90));
        QCoreApplication::processEvents();
        QVERIFY(link.opened);
        QCOMPARE(code(), before);
        QCOMPARE(canvas()->outlines().size(), 1);
    }

private:
    // A picture of one colour, written in the format its name says.
    QString picture(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(PictureColour);
        const QString path = m_dir.filePath(name);
        if (!image.save(path))
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }
    QString gif(const QString& name, int width, int height)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(ImageFixtures::solidGif(quint16(width), quint16(height)));
        return path;
    }

    // Chooses the file with the picture button; whether a picture came in.
    bool loadPicture(const QString& path)
    {
        m_log.files = {path};
        const qsizetype before = m_log.requests.size();
        m_editor->findChild<QToolButton*>(QStringLiteral("cmdFileOpen"))->click();
        return m_log.requests.size() == before;
    }

    // When the link window comes up: its coordinate text and caption are kept, the target
    // typed and "&Ok" pressed; with no target it is closed.
    void answerLink(LinkWindow& link, const QString& target)
    {
        QTimer::singleShot(0, this, [&link, target] {
            auto* window = qobject_cast<ImageMapLinkDialog*>(QApplication::activeModalWidget());
            if (!window)
                return;
            link.opened = true;
            link.coordinates = window->coordinates();
            link.caption = window->windowTitle();
            if (!target.isEmpty()) {
                QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("Text1")), target);
                window->findChild<QPushButton*>(QStringLiteral("apply"))->click();
            }
            if (window->isVisible())
                window->reject();
        });
    }

    // Drags with the left button from one picture pixel to another, through the middle.
    LinkWindow drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {},
                    const QString& target = QString())
    {
        LinkWindow link;
        QTest::mousePress(canvas(), Qt::LeftButton, modifiers, from);
        QTest::mouseEvent(QTest::MouseMove, canvas(), Qt::NoButton, modifiers, (from + to) / 2);
        QTest::mouseEvent(QTest::MouseMove, canvas(), Qt::NoButton, modifiers, to);
        answerLink(link, target);
        QTest::mouseRelease(canvas(), Qt::LeftButton, modifiers, to);
        QCoreApplication::processEvents();
        return link;
    }

    static QRect rectangleOf(const QString& coordinates)
    {
        const QStringList n = coordinates.split(QLatin1Char(','));
        return QRect(QPoint(n[0].toInt(), n[1].toInt()), QPoint(n[2].toInt(), n[3].toInt()));
    }

    ImageMapCanvas* canvas() const { return m_editor->canvas(); }
    QLineEdit* field(const char* name) const
    {
        return m_editor->findChild<QLineEdit*>(QLatin1String(name));
    }
    QPlainTextEdit* codeBox() const
    {
        return m_editor->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    }
    QString code() const { return m_editor->code(); }
    QLabel* sizeLabel() const
    {
        return m_editor->findChild<QLabel*>(QStringLiteral("lblImageSize"));
    }
    QScrollBar* bar(const char* name) const
    {
        return m_editor->findChild<QScrollBar*>(QLatin1String(name));
    }
    QPushButton* button(const char* name) const
    {
        return m_editor->findChild<QPushButton*>(QLatin1String(name));
    }

    QTemporaryDir m_dir;
    MessageLog m_log;
    std::unique_ptr<FakeHost> m_host;
    QPointer<ImageMapEditor> m_editor;
};

QTEST_MAIN(TestImageMapEditor)
#include "tst_image_map_editor.moc"
