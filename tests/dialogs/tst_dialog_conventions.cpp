// The conventions every window of the program keeps for the keyboard and for screen
// readers. Every window a command of the command list opens (the tag dialogs, the tool and
// settings windows, the help, "O programu", finding and replacing), found through the list
// and opened by its real opener in a real main window, is checked for accessible names,
// its Tab chain, Escape, Enter, its swatch rows, its colour labels and the texts it shows.

#include "../support/main_window_fixture.h"
#include "core/syntax/editor_settings.h"
#include "core/syntax/hot_keys.h"
#include "core/tags/tag_action.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "platform/colour_dialogs.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"
#include "shell/window_registrations.h"
#include "widgets/colour_label.h"
#include "widgets/palette_row.h"
#include "widgets/tag_dialog.h"

#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Tagomat;

namespace {

enum class Convention
{
    Names,
    TabOrder,
    Escape,
    Enter,
    Swatches,
    ColourLabels,
    Texts,
};

struct Exception
{
    const char* window; // the id of the command that opens it
    Convention convention;
    const char* widget; // the object name of the one part exempted; nullptr: the window
    const char* reason;
};

// The windows that must differ from a convention, and why. An exception for one part of
// a window exempts that part (for the Tab order: the order inside it; the part as a whole
// still stands in the window's order).
const std::vector<Exception> Exceptions = {
    {"settings.editor", Convention::TabOrder, "vyberBarvy",
     "Qt's colour chooser, set into the page, is read in its two columns: down the colour "
     "tables and their buttons on the left, then down the number fields on the right"},
    {"edit.find", Convention::TabOrder, nullptr,
     "a find window is read in its two columns: down the text and the options on the left, "
     "then down the buttons on the right"},
    {"edit.replace", Convention::TabOrder, nullptr,
     "a find window is read in its two columns: down the texts and the options on the left, "
     "then down the buttons on the right"},
    {"edit.find", Convention::Enter, nullptr,
     "Enter finds the next occurrence and the window stays for the next search, as find "
     "windows do"},
    {"edit.replace", Convention::Enter, nullptr,
     "Enter finds the next occurrence and the window stays for the next search, as find "
     "windows do"},
    {"tools.cssEditor", Convention::Enter, nullptr,
     "the CSS editor stays open beside the documents and keeps the style sheet it builds: "
     "Enter adds the rule to the sheet (in the frames \"Rámečky\" and \"Pozadí\" it presses "
     "their \"Ok\") and the window stays; in the declarations and the sheet it breaks the "
     "line"},
    {"tools.newProject", Convention::Enter, nullptr,
     "the window is worked through in steps: \"Ulož\" and \"Vytvořit\" stay disabled until a "
     "layout is chosen, each step reports what is missing and keeps the window open, Enter "
     "in the folder box, the lists and the pattern lists does not write a file, and in the "
     "\"HTML\" box it breaks the line"},
    {"help.contents", Convention::Enter, nullptr,
     "the help writes nothing: Enter in its page follows the link it is on, as in a browser"},
};

const Exception* findException(const QString& window, Convention convention,
                               const QWidget* widget = nullptr)
{
    for (const Exception& e : Exceptions)
        if (window == QLatin1String(e.window) && e.convention == convention &&
            (!e.widget || (widget && widget->objectName() == QLatin1String(e.widget))))
            return &e;
    return nullptr;
}

// A window of the program as the command list names it (by the id of its command), with
// the way to open it without modality, owned by the main window.
struct RegisteredWindow
{
    QString name;
    std::function<void(ProgramHost*)> open;
};

// Every window the command list names: nothing is listed here by hand, so a window
// registered later is checked too.
QList<RegisteredWindow> registeredWindows()
{
    QList<RegisteredWindow> windows;
    for (const QString& id : CommandList::windowCommands())
        windows.append({id, [id](ProgramHost* host) {
                            CommandList::openWindow(host, id,
                                                    WindowRequest{WindowOpening::ModelessOwned});
                        }});
    return windows;
}

// A window of a feature outside the shell, as a later part registers one: a command of
// the tools menu that opens a small dialog.
constexpr char OutsideFeatureId[] = "tools.testFeature";

void registerOutsideFeature()
{
    Command command;
    command.id = QLatin1String(OutsideFeatureId);
    command.text = QStringLiteral("Zkušební nástroj");
    command.groups = {GroupId::Tools};
    command.conditions = {QStringLiteral("connected")};
    command.window = [](ProgramHost* host, const WindowRequest& request) {
        auto* dialog = new QDialog(host->hostWindow());
        dialog->setWindowTitle(QStringLiteral("Zkušební nástroj"));
        auto* name = new QLineEdit(dialog);
        name->setAccessibleName(QStringLiteral("Název"));
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(name);
        auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
        layout->addWidget(ok);
        CommandList::showDialog(dialog, request.opening);
    };
    CommandList::add(command);
}

// Widgets two reading places may differ by and still be on one line.
constexpr int LineTolerance = 6;

// The parts of compound controls (a combo box's or spin box's own line edit, a list's
// scroll bars and header) belong to their control.
bool isPart(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return qobject_cast<const QComboBox*>(parent) ||
           qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QScrollBar*>(w) ||
           qobject_cast<const QHeaderView*>(w);
}

// A control the user fills in, chooses from or presses: what must have a name and be
// reachable.
bool isControl(const QWidget* w)
{
    if (isPart(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const PaletteRow*>(w) || qobject_cast<const ColourLabel*>(w);
}

bool isButton(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

bool isSwatch(const QWidget* w)
{
    return qobject_cast<const PaletteRow*>(w->parentWidget());
}

// The controls the user sees in the window (its own, not a combo box's popup).
QList<QWidget*> shownControls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window) && isControl(w))
            controls.append(w);
    return controls;
}

// The widgets Tab visits, in order, from the window round to it again.
QList<QWidget*> tabChain(QWidget* window)
{
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && w->isVisibleTo(window) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !isPart(w) && !chain.contains(w))
            chain.append(w);
    }
    return chain;
}

// A window with a tab widget shows one page at a time: each page is a view of its own.
int viewCount(QWidget* window)
{
    const auto* tabs = window->findChild<QTabWidget*>();
    return tabs ? tabs->count() : 1;
}

QString showView(QWidget* window, int view)
{
    auto* tabs = window->findChild<QTabWidget*>();
    if (!tabs)
        return QString();
    tabs->setCurrentIndex(view);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return QStringLiteral("page \"%1\": ").arg(tabs->tabText(view));
}

// The frames a control stands in, outermost first: its group boxes, and the parts of the
// window whose own order the exceptions accept (read as a whole, like a frame).
QWidgetList framesAround(QWidget* window, QWidget* w, const QWidgetList& ownOrder)
{
    QWidgetList frames;
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QGroupBox*>(p) || ownOrder.contains(p))
            frames.prepend(p);
    return frames;
}

QRect placeIn(QWidget* window, QWidget* w)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

bool onOneLine(const QRect& a, const QRect& b)
{
    const auto within = [](int y, const QRect& r) {
        return y >= r.top() - LineTolerance && y <= r.bottom() + LineTolerance;
    };
    return within(a.center().y(), b) || within(b.center().y(), a);
}

// Whether b comes before a in reading order: top to bottom, left to right; controls in
// different frames are placed by their frames, so a frame is read to its end first.
bool readBefore(QWidget* window, QWidget* b, QWidget* a, const QWidgetList& ownOrder)
{
    const QWidgetList fa = framesAround(window, a, ownOrder);
    const QWidgetList fb = framesAround(window, b, ownOrder);
    qsizetype level = 0;
    while (level < fa.size() && level < fb.size() && fa[level] == fb[level])
        ++level;
    QWidget* unitA = level < fa.size() ? fa[level] : a;
    QWidget* unitB = level < fb.size() ? fb[level] : b;
    const QRect ra = placeIn(window, unitA);
    const QRect rb = placeIn(window, unitB);
    if (onOneLine(ra, rb))
        return rb.left() < ra.left();
    return rb.center().y() < ra.center().y();
}

QString describe(const QWidget* w)
{
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = QLatin1Char(' ') + b->text();
    return QStringLiteral("%1 \"%2\"%3")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text);
}

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// The names of an accessible object and of everything under it.
QStringList heardNames(QAccessibleInterface* face)
{
    QStringList names;
    if (!face)
        return names;
    names << face->text(QAccessible::Name);
    for (int i = 0; i < face->childCount(); ++i)
        names << heardNames(face->child(i));
    return names;
}

// A caption as a screen reader says it: without the mnemonic marks.
QString spoken(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// What a window can write: the document's text and selection, the editor's settings
// and the hot keys.
struct Written
{
    QString text;
    SourceEditor::Selection selection;
    EditorSettings settings;
    HotKeyTable hotKeys;

    static Written of(SourceEditor* editor)
    {
        return {editor->text(), editor->selection(true), editor->settings(),
                HotKeys::instance().table()};
    }
    bool operator==(const Written& o) const
    {
        const auto place = [](const SourceEditor::Selection& s) {
            return std::tuple(s.startLine, s.startColumn, s.endLine, s.endColumn);
        };
        return text == o.text && place(selection) == place(o.selection) && settings == o.settings &&
               hotKeys == o.hotKeys;
    }
};

} // namespace

class TestDialogConventions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerWindows();
        registerOutsideFeature();
        m_window = openMainWindow(m_log);
        m_window->newDocument();
        QVERIFY(m_window->activeDocument());
        QVERIFY(m_files.isValid());
        // The picture a window that asks for one (the image information) is given.
        m_picture = m_files.filePath(QStringLiteral("obrazek.png"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(m_picture));
    }
    void cleanupTestCase() { closeMainWindow(m_window); }
    void init()
    {
        editor()->setText(QStringLiteral("X"));
        editor()->selectAll();
        m_before = QApplication::topLevelWidgets();
    }
    // Whatever a check opened (the window, or one it passed its work on to) goes.
    void cleanup()
    {
        QList<QPointer<QWidget>> opened;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!m_before.contains(w) && (w == m_opened || qobject_cast<QDialog*>(w)))
                opened.append(w);
        for (const QPointer<QWidget>& w : std::as_const(opened))
            delete w.data();
        m_opened = nullptr;
        m_log.files.clear();
    }

    // The buttons of the main window's tool bars are read by their tool tips as they
    // stand, a closing "..." included.
    void toolButtonsAreNamedByTheirToolTips()
    {
        int named = 0;
        for (QToolButton* b : m_window->findChildren<QToolButton*>()) {
            if (b->toolTip().isEmpty())
                continue;
            QVERIFY2(accessibleName(b) == b->toolTip(),
                     qPrintable(b->toolTip() + " is read as " + accessibleName(b)));
            ++named;
        }
        QVERIFY(named > 0);
    }

    // The windows opened directly from the menus and tool bars are named by the list, so
    // that they are checked here; so is a window a feature registers from its own folder,
    // which shows in its menu group, greyed until the feature's condition holds.
    void windowCommandsAreListed()
    {
        const QStringList listed = CommandList::windowCommands();
        for (const QString& id :
             {CommandId::HelpContents, CommandId::HelpAbout, CommandId::EditFind,
              CommandId::EditReplace, CommandId::EditGoToLine, CommandId::SettingsEditor,
              CommandId::InsertDiv, CommandId::ToolsImageInfo,
              CommandId::tagWindow(TagWindow::PageBody), QString::fromLatin1(OutsideFeatureId)})
            QVERIFY2(listed.contains(id), qPrintable(id));

        QAction* feature = m_window->actions().action(QLatin1String(OutsideFeatureId));
        QVERIFY(feature);
        QVERIFY(m_window->actions().groupActions(GroupId::Tools).contains(feature));
        QVERIFY(m_window->actions().menu(MenuId::Tools)->actions().contains(feature));
        QVERIFY(!feature->isEnabled());
        m_window->actions().setCondition(QStringLiteral("connected"), true);
        QVERIFY(feature->isEnabled());
        m_window->actions().setCondition(QStringLiteral("connected"), false);
        QVERIFY(!feature->isEnabled());
    }

    // The windows' names are unique, as the exceptions name them; each exception names a
    // registered window and gives its reason.
    void exceptionsNameRegisteredWindows()
    {
        QStringList names;
        for (const RegisteredWindow& w : registeredWindows())
            names << w.name;
        QVERIFY(!names.isEmpty());
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        for (const Exception& e : Exceptions) {
            QVERIFY2(names.contains(QLatin1String(e.window)), e.window);
            QVERIFY(e.reason && *e.reason);
        }
    }

    void names_data() { windows(Convention::Names); }
    void names()
    {
        QFETCH(QString, window);
        QVERIFY(openWindow());
        QStringList unnamed;
        for (int view = 0; view < viewCount(m_opened); ++view) {
            const QString where = showView(m_opened, view);
            for (QWidget* w : shownControls(m_opened))
                if (accessibleName(w).trimmed().isEmpty() &&
                    !findException(window, Convention::Names, w))
                    unnamed << where + describe(w);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    }

    // Tab visits every enabled control once, in reading order; a swatch row is one stop.
    void tabOrder_data() { windows(Convention::TabOrder); }
    void tabOrder()
    {
        QFETCH(QString, window);
        QVERIFY(openWindow());
        for (int view = 0; view < viewCount(m_opened); ++view) {
            const QString where = showView(m_opened, view);
            const QList<QWidget*> chain = tabChain(m_opened);
            for (QWidget* w : shownControls(m_opened)) {
                if (!w->isEnabled() || isSwatch(w))
                    continue;
                QVERIFY2(chain.contains(w),
                         qPrintable(where + describe(w) + " is not reached by Tab"));
            }
            for (QWidget* w : chain)
                QVERIFY2(!isSwatch(w),
                         qPrintable(where + describe(w) + " is a Tab stop of its own"));
            // A part with an order of its own is placed as a whole; inside it, its order holds.
            QWidgetList ownOrder;
            for (const Exception& e : Exceptions)
                if (e.widget && window == QLatin1String(e.window) &&
                    e.convention == Convention::TabOrder)
                    ownOrder << m_opened->findChild<QWidget*>(QLatin1String(e.widget));
            QVERIFY2(!ownOrder.contains(nullptr), "an exception names no part of the window");
            const auto together = [&ownOrder](QWidget* a, QWidget* b) {
                for (QWidget* part : std::as_const(ownOrder))
                    if (part->isAncestorOf(a) && part->isAncestorOf(b))
                        return true;
                return false;
            };
            for (qsizetype i = 0; i < chain.size(); ++i)
                for (qsizetype j = i + 1; j < chain.size(); ++j)
                    QVERIFY2(together(chain[i], chain[j]) ||
                                 !readBefore(m_opened, chain[j], chain[i], ownOrder),
                             qPrintable(where + describe(chain[j]) + " is read before " +
                                        describe(chain[i]) + " but Tab comes to it later"));
        }
    }

    // Escape pressed in any Tab stop closes the window and writes nothing, also after a
    // change (the first check box of the window turned over).
    void escapeWritesNothing_data() { windows(Convention::Escape); }
    void escapeWritesNothing()
    {
        QFETCH(QString, window);
        const Written before = Written::of(editor());
        const QList<Stop> stops = tabStops();
        QVERIFY(!stops.isEmpty());
        for (const Stop& stop : stops) {
            QWidget* w = prepareStop(stop);
            QVERIFY(w);
            if (findException(window, Convention::Escape, w))
                continue;
            if (auto* box = m_opened->findChild<QCheckBox*>(); box && box->isEnabled())
                box->toggle();
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY2(!m_opened || !m_opened->isVisible(),
                     qPrintable(stop.where + describe(w) + ": Escape does not close"));
            QVERIFY2(Written::of(editor()) == before,
                     qPrintable(stop.where + describe(w) + ": Escape writes"));
        }
    }

    // Enter in any control but a button applies the window, or the frame holding the
    // control where each frame has an apply button of its own. The apply buttons are
    // those named "apply…", else the window's default button.
    void enterApplies_data() { windows(Convention::Enter); }
    void enterApplies()
    {
        QFETCH(QString, window);
        const QList<Stop> stops = tabStops();
        bool pressed = false;
        for (const Stop& stop : stops) {
            QWidget* w = prepareStop(stop);
            QVERIFY(w);
            if (isButton(w) || findException(window, Convention::Enter, w))
                continue;
            // A focused button that presses on Enter is the default button while it has
            // the focus: the apply buttons are found once the control has it.
            w->setFocus();
            const QList<QPushButton*> applyButtons = this->applyButtons();
            QVERIFY2(!applyButtons.isEmpty(), "no apply button");
            QPushButton* apply = applyButtons.first();
            if (applyButtons.size() > 1) {
                apply = nullptr;
                for (QPushButton* b : applyButtons)
                    if (qobject_cast<QGroupBox*>(b->parentWidget()) &&
                        b->parentWidget()->isAncestorOf(w))
                        apply = b;
                QVERIFY2(apply, qPrintable(stop.where + describe(w) +
                                           " is in no frame of its own apply button"));
            }
            const QString text = editor()->text();
            const bool writesText = qobject_cast<TagDialog*>(m_opened.data());
            QSignalSpy clicked(apply, &QAbstractButton::clicked);
            QTest::keyClick(w, Qt::Key_Return);
            QVERIFY2(clicked.count() == 1, qPrintable(stop.where + describe(w) +
                                                      ": Enter does not press " + describe(apply)));
            QVERIFY2(!m_opened || !m_opened->isVisible(),
                     qPrintable(stop.where + describe(w) + ": the window stays open after " +
                                describe(apply)));
            if (writesText)
                QVERIFY(editor()->text() != text);
            pressed = true;
            cleanup();
            init();
        }
        if (!pressed)
            QSKIP("no control but buttons");
    }

    // A swatch row is moved through with the arrow keys, marks its current swatch while
    // it has the focus and chooses it with Space.
    void swatchRows_data() { windows(Convention::Swatches); }
    void swatchRows()
    {
        QVERIFY(openWindow());
        const QList<PaletteRow*> rows = m_opened->findChildren<PaletteRow*>();
        if (rows.isEmpty())
            QSKIP("no swatch row");
        for (PaletteRow* row : rows) {
            if (!row->isVisibleTo(m_opened))
                continue;
            row->setFocus();
            QVERIFY(row->hasFocus());
            const QImage marked = row->grab().toImage();
            QTest::keyClick(row, Qt::Key_Right);
            QCOMPARE(row->currentPosition(), 1);
            QVERIFY2(row->grab().toImage() != marked, "the mark does not move");
            QTest::keyClick(row, Qt::Key_Left);
            QCOMPARE(row->currentPosition(), 0);
            QTest::keyClick(row, Qt::Key_End);
            QCOMPARE(row->currentPosition(), PaletteRow::SwatchCount - 1);
            QSignalSpy chosen(row, &PaletteRow::chosen);
            QTest::keyClick(row, Qt::Key_Space);
            QCOMPARE(chosen.count(), 1);
            QCOMPARE(chosen.at(0).at(0).toString(),
                     row->swatch(PaletteRow::SwatchCount - 1)->accessibleName());
            const QImage focused = row->grab().toImage();
            m_opened->setFocus();
            QVERIFY(!row->hasFocus());
            QVERIFY2(row->grab().toImage() != focused, "no visible focus mark");
        }
    }

    // A colour label shows when it has the focus, and Space opens its chooser.
    void colourLabels_data() { windows(Convention::ColourLabels); }
    void colourLabels()
    {
        QVERIFY(openWindow());
        const QList<ColourLabel*> labels = m_opened->findChildren<ColourLabel*>();
        if (labels.isEmpty())
            QSKIP("no colour label");
        for (ColourLabel* label : labels) {
            const QImage plain = label->grab().toImage();
            label->setFocus();
            QVERIFY(label->hasFocus());
            QVERIFY2(label->grab().toImage() != plain, "no visible focus mark");
            int asked = 0;
            ColourDialogs::setResponder([&asked](const QColor&) -> std::optional<QColor> {
                ++asked;
                return std::nullopt;
            });
            QTest::keyClick(label, Qt::Key_Space);
            ColourDialogs::setResponder({});
            QCOMPARE(asked, 1);
        }
    }

    // Every text the window shows is read by a screen reader walking its accessible tree.
    void textsAreRead_data() { windows(Convention::Texts); }
    void textsAreRead()
    {
        QVERIFY(openWindow());
        for (int view = 0; view < viewCount(m_opened); ++view) {
            const QString where = showView(m_opened, view);
            const QStringList heard = heardNames(QAccessible::queryAccessibleInterface(m_opened));
            for (QLabel* label : m_opened->findChildren<QLabel*>()) {
                const QString shown = spoken(label->text()).trimmed();
                if (label->window() != m_opened || !label->isVisibleTo(m_opened) ||
                    shown.isEmpty() || label->textFormat() == Qt::RichText)
                    continue;
                bool found = false;
                for (const QString& name : heard)
                    found = found || name.trimmed() == shown;
                QVERIFY2(found,
                         qPrintable(where + describe(label) + " \"" + shown + "\" is not read"));
            }
        }
    }

private:
    // One row for every registered window, but those the exceptions table exempts.
    void windows(Convention convention)
    {
        QTest::addColumn<QString>("window");
        for (const RegisteredWindow& w : registeredWindows()) {
            const Exception* e = findException(w.name, convention);
            if (!e || e->widget)
                QTest::newRow(qPrintable(w.name)) << w.name;
        }
    }

    // Opens the current row's window without modality through its registered opener.
    bool openWindow()
    {
        QFETCH(QString, window);
        const QWidgetList before = QApplication::topLevelWidgets();
        // A window that asks for a file is given the picture.
        m_log.files = {m_picture};
        for (const RegisteredWindow& w : registeredWindows())
            if (w.name == window)
                w.open(m_window);
        m_log.files.clear();
        m_opened = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (before.contains(w) || !w->isVisible())
                continue;
            if (m_opened) {
                qWarning("%s opens more than one window", qPrintable(window));
                return false;
            }
            m_opened = w;
        }
        if (!m_opened)
            return false;
        m_opened->activateWindow();
        return QTest::qWaitForWindowActive(m_opened);
    }

    // A Tab stop of one view of the window, by its place in the chain.
    struct Stop
    {
        int view;
        qsizetype index;
        QString where;
    };

    // The Tab stops of every view, in a window opened for counting them.
    QList<Stop> tabStops()
    {
        QList<Stop> stops;
        if (!openWindow())
            return stops;
        for (int view = 0; view < viewCount(m_opened); ++view) {
            const QString where = showView(m_opened, view);
            const qsizetype count = tabChain(m_opened).size();
            for (qsizetype i = 0; i < count; ++i)
                stops.append({view, i, where});
        }
        cleanup();
        init();
        return stops;
    }

    // Opens the window afresh, shows the stop's view and returns its widget.
    QWidget* prepareStop(const Stop& stop)
    {
        if (m_opened) {
            cleanup();
            init();
        }
        if (!openWindow())
            return nullptr;
        showView(m_opened, stop.view);
        const QList<QWidget*> chain = tabChain(m_opened);
        return stop.index < chain.size() ? chain.at(stop.index) : nullptr;
    }

    QList<QPushButton*> applyButtons() const
    {
        QList<QPushButton*> named;
        QList<QPushButton*> defaults;
        for (QPushButton* b : m_opened->findChildren<QPushButton*>()) {
            if (b->window() != m_opened)
                continue;
            if (b->objectName().startsWith(QLatin1String("apply")))
                named.append(b);
            else if (b->isDefault() && b->isVisibleTo(m_opened))
                defaults.append(b);
        }
        return named.isEmpty() ? defaults : named;
    }

    SourceEditor* editor() const { return m_window->activeDocument()->editor(); }

    MessageLog m_log;
    MainWindow* m_window = nullptr;
    QTemporaryDir m_files;
    QString m_picture;
    QWidgetList m_before;
    QPointer<QWidget> m_opened;
};

QTEST_MAIN(TestDialogConventions)
#include "tst_dialog_conventions.moc"
