// The CSS editor, opened by its command and driven through its controls against a
// host that keeps what it writes.

#include "../support/fake_host.h"
#include "core/css/css_rules.h"
#include "css/css_editor_window.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "platform/colour_dialogs.h"
#include "platform/visual_editor.h"
#include "shell/window_registrations.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace Tagomat;

namespace {

// A host that also keeps the style sheets opened as documents.
class Host : public FakeHost
{
public:
    QStringList sheets;
    Tagomat::DocumentWindow* newStyleSheet(const QString& text) override
    {
        sheets << text;
        return nullptr;
    }
};

template <typename T> T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qWarning("no %s", name);
    return c;
}

// Chooses a list's entry as the user does: the list reports the choice.
void choose(QComboBox* box, const QString& value)
{
    const int i = box->findText(value);
    QVERIFY(i >= 0);
    box->setCurrentIndex(i);
    Q_EMIT box->activated(i);
}

void click(QWidget* w, const char* name)
{
    QPushButton* b = child<QPushButton>(w, name);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

class TestCssEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerWindows();
    }
    void init()
    {
        m_host = std::make_unique<Host>();
        CommandList::trigger(m_host.get(), CommandId::ToolsCssEditor);
        m_editor = qobject_cast<CssEditorWindow*>(QApplication::activeModalWidget());
        if (!m_editor)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* e = qobject_cast<CssEditorWindow*>(w); e && e->isVisible())
                    m_editor = e;
        QVERIFY(m_editor);
        QVERIFY(!m_editor->isModal());
        QVERIFY(m_editor->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("CSS edit pro Tagomat v1.0"));
    }
    void cleanup()
    {
        ColourDialogs::setResponder({});
        delete m_editor.data();
        m_host.reset();
    }

    // The command shows the one editor open.
    void oneEditor()
    {
        CommandList::trigger(m_host.get(), CommandId::ToolsCssEditor);
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += qobject_cast<CssEditorWindow*>(w) && w->isVisible();
        QCOMPARE(shown, 1);
    }

    // Opening fills the lists with their first values and appends nothing.
    void startsEmpty()
    {
        QCOMPARE(m_editor->selector(), QStringLiteral(".styl1  {"));
        QCOMPARE(m_editor->declarations(), QString());
        QCOMPARE(child<QComboBox>(m_editor, "Combo2")->count(), 7);
        QCOMPARE(child<QComboBox>(m_editor, "Combo13")->currentText(), QStringLiteral("1px"));
        QCOMPARE(child<QLineEdit>(m_editor, "Text7")->text(), QStringLiteral("Ponámka - komentář"));
    }

    void selectorLine_data()
    {
        QTest::addColumn<bool>("forTag");
        QTest::addColumn<bool>("forClass");
        QTest::addColumn<QString>("line");
        QTest::newRow("tag and class") << true << true << "TD.x  {";
        QTest::newRow("tag") << true << false << "TD  {";
        QTest::newRow("class") << false << true << ".x  {";
        QTest::newRow("neither") << false << false << "  {";
    }
    void selectorLine()
    {
        QFETCH(bool, forTag);
        QFETCH(bool, forClass);
        QFETCH(QString, line);
        child<QCheckBox>(m_editor, "Check1")->setChecked(forTag);
        child<QCheckBox>(m_editor, "Check2")->setChecked(forClass);
        // A check box alone does not rebuild the line.
        QCOMPARE(m_editor->selector(), QStringLiteral(".styl1  {"));
        child<QComboBox>(m_editor, "List1")->setCurrentText(QStringLiteral("TD"));
        child<QLineEdit>(m_editor, "Text2")->setText(QStringLiteral("x"));
        QCOMPARE(m_editor->selector(), line);
    }

    // Each choice appends one line; nothing is replaced; the colour buttons append their
    // code once a colour is chosen, not when the chooser is cancelled.
    void declarations()
    {
        choose(child<QComboBox>(m_editor, "Combo1"), QStringLiteral("10px"));
        std::optional<QColor> answer = QColor(255, 0, 0);
        ColourDialogs::setResponder([&answer](const QColor&) { return answer; });
        click(m_editor, "Command7");
        answer = std::nullopt;
        click(m_editor, "Command8");
        answer = QColor(0, 0, 0x0A);
        click(m_editor, "Command8");
        for (const char* weight : {"bold", "normal", "bold"})
            choose(child<QComboBox>(m_editor, "Combo3"), QLatin1String(weight));
        child<QComboBox>(m_editor, "Combo5")->setCurrentText(QStringLiteral("left"));
        choose(child<QComboBox>(m_editor, "Combo6"), QStringLiteral("20px"));
        child<QComboBox>(m_editor, "Combo7")->setCurrentText(QStringLiteral("right"));
        choose(child<QComboBox>(m_editor, "Combo8"), QStringLiteral("auto"));
        child<QLineEdit>(m_editor, "Text3")->setText(QStringLiteral("url(a b.gif)"));
        click(m_editor, "applyImage");
        choose(child<QComboBox>(m_editor, "Combo12"), QStringLiteral("center"));
        QCOMPARE(m_editor->declarations(),
                 QStringLiteral("      font-size: 10px;\r\n"
                                "      color: #FF0000;\r\n"
                                "      background-color: #00000A;\r\n"
                                "      font-weight: bold;\r\n"
                                "      font-weight: normal;\r\n"
                                "      font-weight: bold;\r\n"
                                "      margin-left: 20px;\r\n"
                                "      padding-right: auto;\r\n"
                                "      background-image: url(a b.gif);\r\n"
                                "      background-position: center;"));
    }

    void border_data()
    {
        QTest::addColumn<bool>("withStyle");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QString>("declaration");
        QTest::newRow("defaults") << false << false << "      border-top: #C0C0C0 1px ;";
        QTest::newRow("style and colour")
            << true << true << "      border-left: #0000FF 4px dashed;";
    }
    void border()
    {
        QFETCH(bool, withStyle);
        QFETCH(bool, colour);
        QFETCH(QString, declaration);
        if (colour) {
            ColourDialogs::setResponder([](const QColor&) { return QColor(0, 0, 255); });
            click(m_editor, "Command6");
            // The border colour alone appends nothing.
            QCOMPARE(m_editor->declarations(), QString());
            child<QComboBox>(m_editor, "Combo10")->setCurrentText(QStringLiteral("left"));
            child<QComboBox>(m_editor, "Combo13")->setCurrentText(QStringLiteral("4px"));
            child<QComboBox>(m_editor, "Combo11")->setCurrentText(QStringLiteral("dashed"));
        }
        child<QCheckBox>(m_editor, "Check3")->setChecked(withStyle);
        click(m_editor, "applyBorder");
        QCOMPARE(m_editor->declarations(), declaration);
    }

    // The rule goes to the sheet (a line break before every rule but the first), the
    // document or the clipboard, and the declarations start again.
    void destinations()
    {
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("the user's own"));
        const QString rule = QStringLiteral(".styl1  {      font-size: 10px;}");

        choose(child<QComboBox>(m_editor, "Combo1"), QStringLiteral("10px"));
        click(m_editor, "applySheet");
        QCOMPARE(m_editor->declarations(), QString());
        choose(child<QComboBox>(m_editor, "Combo1"), QStringLiteral("10px"));
        click(m_editor, "applySheet");
        QCOMPARE(m_editor->styleSheet(), rule + "\r\n" + rule);

        // Without a document that takes it, the rule stays.
        m_host->writable = false;
        choose(child<QComboBox>(m_editor, "Combo1"), QStringLiteral("10px"));
        click(m_editor, "toDocument");
        QCOMPARE(m_editor->declarations(), QStringLiteral("      font-size: 10px;"));
        QVERIFY(m_host->written.isEmpty());
        m_host->writable = true;
        click(m_editor, "toDocument");
        QCOMPARE(m_host->written, QStringList{"insert:" + rule + "|0"});
        QCOMPARE(m_editor->declarations(), QString());
        QCOMPARE(clipboard->text(), QStringLiteral("the user's own"));

        choose(child<QComboBox>(m_editor, "Combo1"), QStringLiteral("10px"));
        click(m_editor, "toClipboard");
        QCOMPARE(clipboard->text(), rule);
        QCOMPARE(m_editor->declarations(), QString());
    }

    // "Soubor": the comment goes in place of the sheet's selection; the sheet opens as a
    // new document and the editor stays.
    void sheetTab()
    {
        auto* sheet = child<QPlainTextEdit>(m_editor, "RText1");
        sheet->setPlainText(QStringLiteral(".a  {}\n.b  {}"));
        QTextCursor c = sheet->textCursor();
        c.setPosition(6);
        c.setPosition(7, QTextCursor::KeepAnchor);
        sheet->setTextCursor(c);
        click(m_editor, "applyComment");
        QCOMPARE(m_editor->styleSheet(), QStringLiteral(".a  {}/* Ponámka - komentář */.b  {}"));
        click(m_editor, "Command10");
        QCOMPARE(m_host->sheets, QStringList{m_editor->styleSheet()});
        QVERIFY(m_editor->isVisible());
    }

    // "Náhled" writes the sample page with the sheet and shows it; the other tabs remove it.
    void preview()
    {
        auto* sheet = child<QPlainTextEdit>(m_editor, "RText1");
        sheet->setPlainText(QStringLiteral(".a  {      color: #FF0000;}\nTD  {}"));
        const QString path = CssEditorWindow::previewPath();
        QVERIFY(path.endsWith(QLatin1String("/src/tmpcss.htm")));
        auto* tabs = child<QTabWidget>(m_editor, "SSTab1");
        tabs->setCurrentIndex(2);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 previewPageBytes(QStringLiteral(".a  {      color: #FF0000;}\r\nTD  {}")));
        file.close();
        QCOMPARE(child<VisualEditor>(m_editor, "DHNahlCss")->loadedPath(), path);
        tabs->setCurrentIndex(0);
        QVERIFY(!QFile::exists(path));
        tabs->setCurrentIndex(2);
        QVERIFY(QFile::exists(path));
        tabs->setCurrentIndex(1);
        QVERIFY(!QFile::exists(path));
    }

    // Closing the window, or destroying it, while "Náhled" is shown removes the preview file
    // it wrote; a file another program put there in the meantime stays.
    void previewGoesWithTheWindow_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("replaced");
        for (const char* end : {"Zavřít", "Escape", "title bar", "destroyed"})
            QTest::newRow(end) << QString::fromUtf8(end) << false;
        QTest::newRow("replaced, Zavřít") << QStringLiteral("Zavřít") << true;
        QTest::newRow("replaced, destroyed") << QStringLiteral("destroyed") << true;
    }
    void previewGoesWithTheWindow()
    {
        QFETCH(QString, end);
        QFETCH(bool, replaced);
        const QString path = CssEditorWindow::previewPath();
        child<QTabWidget>(m_editor, "SSTab1")->setCurrentIndex(2);
        QVERIFY(QFile::exists(path));
        const QByteArray other = "<html>another program's page</html>";
        if (replaced) {
            QVERIFY(QFile::remove(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(other), other.size());
        }
        if (end == QLatin1String("Zavřít"))
            click(m_editor, "close");
        else if (end == QLatin1String("Escape"))
            QTest::keyClick(m_editor->focusWidget() ? m_editor->focusWidget() : m_editor.data(),
                            Qt::Key_Escape);
        else if (end == QLatin1String("title bar"))
            QVERIFY(m_editor->close());
        else
            delete m_editor.data();
        QVERIFY(!m_editor || !m_editor->isVisible());
        QCOMPARE(QFile::exists(path), replaced);
        if (replaced) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), other);
            file.close();
            QVERIFY(QFile::remove(path));
        }
    }

    // "Sbalit" leaves the top of the tabs; the window's own surface brings it back.
    void folding()
    {
        QVERIFY(QTest::qWaitForWindowExposed(m_editor));
        const int full = m_editor->height();
        click(m_editor, "fold");
        QVERIFY(m_editor->isFolded());
        QVERIFY(m_editor->height() < full / 3);
        QTest::mouseMove(m_editor, QPoint(2, 2));
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), m_editor->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_editor, &move);
        QVERIFY(!m_editor->isFolded());
        QTRY_COMPARE(m_editor->height(), full);
    }

private:
    std::unique_ptr<Host> m_host;
    QPointer<CssEditorWindow> m_editor;
};

QTEST_MAIN(TestCssEditor)
#include "tst_css_editor.moc"
