// The conventions every window of the program keeps for the keyboard and for screen
// readers. Every window a command of the command list opens (the tag dialogs, the tool and
// settings windows, the help, "O programu", finding and replacing), found through the list
// and opened by its real opener in a real main window, is checked for accessible names,
// its Tab chain, Escape, Enter, its swatch rows, its colour labels and the texts it shows.

#include "../support/main_window_fixture.h"
#include "core/css/class_list.h"
#include "core/syntax/editor_settings.h"
#include "core/syntax/hot_keys.h"
#include "core/tags/tag_action.h"
#include "css/class_list_window.h"
#include "editor/document_window.h"
#include "ftp/accounts_window.h"
#include "host/action_registry.h"
#include "host/command_ids.h"
#include "host/command_list.h"
#include "imagemap/image_map_link_dialog.h"
#include "platform/colour_dialogs.h"
#include "platform/error_window.h"
#include "platform/help_window.h"
#include "platform/option_group_focus.h"
#include "platform/source_editor.h"
#include "platform/visual_editor.h"
#include "platform/visual_prompts.h"
#include "shell/main_window.h"
#include "shell/window_registrations.h"
#include "widgets/colour_label.h"
#include "widgets/input_window.h"
#include "widgets/palette_row.h"
#include "widgets/tag_dialog.h"

#include <functional>
#include <memory>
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
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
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
    // Part of Enter: the window is closed once it has applied, a tag dialog's result in
    // the document. An exception for this part alone keeps the rest of the Enter check.
    EnterCloses,
    Swatches,
    ColourLabels,
    Texts,
    OptionGroups,
    FixedSize,
    TextsFit,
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
    {"edit.find", Convention::EnterCloses, nullptr,
     "Enter finds the next occurrence and the window stays for the next search, as find "
     "windows do"},
    {"edit.replace", Convention::EnterCloses, nullptr,
     "Enter finds the next occurrence and the window stays for the next search, as find "
     "windows do"},
    {"tools.cssEditor", Convention::EnterCloses, nullptr,
     "the CSS editor stays open beside the documents and keeps the style sheet it builds: "
     "Enter adds the rule to the sheet (in the frames \"Rámečky\" and \"Pozadí\" it presses "
     "their \"Ok\") and the window stays for the next rule"},
    {"tools.cssEditor", Convention::Enter, "Text1", "Enter in the declarations breaks the line"},
    {"tools.cssEditor", Convention::Enter, "RText1", "Enter in the style sheet breaks the line"},
    {"tools.cssEditor", Convention::Enter, "qt_tabwidget_tabbar",
     "the tabs choose a page: only the page \"Styly\" builds a rule to add"},
    {"css.classList", Convention::EnterCloses, nullptr,
     "the class list stays beside the document it was read from: Enter wraps the selection "
     "in the chosen class and the list stays for the next one, until \"Zavřít\""},
    {"tools.newProject", Convention::Enter, nullptr,
     "the window is worked through in steps: \"Ulož\" and \"Vytvořit\" stay disabled until a "
     "layout is chosen, each step reports what is missing and keeps the window open, Enter "
     "in the folder box, the lists and the pattern lists does not write a file, and in the "
     "\"HTML\" box it breaks the line"},
    {"help.contents", Convention::Enter, nullptr,
     "the help writes nothing: Enter in its page follows the link it is on, as in a browser"},
    {"help.contents", Convention::FixedSize, nullptr,
     "the help is read like a book: a window the user sizes and maximises"},
    {"tools.ftpClient", Convention::FixedSize, nullptr,
     "a file transfer window with the server's and the local folders side by side, no fixed "
     "dialog: the user sizes it to the trees"},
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

// Shows a window that a part of the program opens itself, not a command, without modality.
void showOwned(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

// Every window the command list names: nothing is listed here by hand, so a window
// registered later is checked too. Then the windows parts of the program open without a
// command of their own: the error and help windows every dialog may show, the window
// asking for one text, the visual editor's prompts for a link and a picture, the class
// list, the image map's link window and the FTP account window.
QList<RegisteredWindow> registeredWindows()
{
    QList<RegisteredWindow> windows;
    for (const QString& id : CommandList::windowCommands())
        windows.append({id, [id](ProgramHost* host) {
                            CommandList::openWindow(host, id,
                                                    WindowRequest{WindowOpening::ModelessOwned});
                        }});
    windows.append({QStringLiteral("messages.error"), [](ProgramHost* host) {
                        auto* w = new ErrorWindow(host->hostWindow());
                        w->setMessage(QStringLiteral("FVIS_06"));
                        showOwned(w);
                    }});
    windows.append({QStringLiteral("messages.help"), [](ProgramHost* host) {
                        auto* w = new HelpWindow(host->hostWindow());
                        w->setTopic(QStringLiteral("Obrázek"), QStringLiteral("Nápověda k oknu."));
                        showOwned(w);
                    }});
    windows.append({QStringLiteral("widgets.input"), [](ProgramHost* host) {
                        auto* w = new InputWindow(host->hostWindow());
                        w->setWindowTitle(QStringLiteral("Nový soubor"));
                        w->setPrompt(QStringLiteral("Zadejte jméno nového souboru."));
                        w->setText(QStringLiteral("index.htm"));
                        showOwned(w);
                    }});
    windows.append({QStringLiteral("visual.linkPrompt"), [](ProgramHost* host) {
                        showOwned(new TextPrompt(host->hostWindow(), QStringLiteral("Odkaz"),
                                                 QStringLiteral("Adresa odkazu:"),
                                                 QStringLiteral("http://")));
                    }});
    windows.append(
        {QStringLiteral("visual.imagePrompt"), [](ProgramHost* host) {
             showOwned(new ImagePrompt(host->hostWindow(),
                                       {{QStringLiteral("src"), QStringLiteral("obrazek.png")}}));
         }});
    // The class list a search of the document fills; the image map editor's link window
    // for a rectangle drawn, its target chosen.
    windows.append({QStringLiteral("css.classList"), [](ProgramHost* host) {
                        ClassListWindow::show(
                            host, classListText({QStringLiteral(".a"), QStringLiteral("p.b")}));
                    }});
    windows.append({QStringLiteral("imagemap.link"), [](ProgramHost* host) {
                        auto* w = new ImageMapLinkDialog(QStringLiteral("10,20,110,80"),
                                                         host->hostWindow());
                        w->findChild<QLineEdit*>(QStringLiteral("Text1"))
                            ->setText(QStringLiteral("strana.htm"));
                        showOwned(w);
                    }});
    windows.append({QStringLiteral("ftp.accounts"),
                    [](ProgramHost* host) { showOwned(new AccountsWindow(host->hostWindow())); }});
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
        layout->setSizeConstraint(QLayout::SetFixedSize);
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

// The widgets Tab visits, in order, from the window round to it again (not a widget that
// passes its focus on, as a tab widget to its tabs: Tab goes to where it passes it).
QList<QWidget*> tabChain(QWidget* window)
{
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && w->isVisibleTo(window) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !isPart(w) &&
            !chain.contains(w))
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
    // A page's own accessible objects come and go with the page: they hold no text of
    // the window's.
    if (qobject_cast<VisualEditor*>(face->object()))
        return names;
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

// The groups of options a window shows (each in the order Tab visits it) with an option
// checked.
QList<QList<QAbstractButton*>> checkedOptionGroups(QWidget* window)
{
    QList<QList<QAbstractButton*>> groups;
    QSet<QAbstractButton*> seen;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (seen.contains(b) || b->window() != window || !b->isVisibleTo(window))
            continue;
        QList<QAbstractButton*> group = OptionGroupFocus::groupOf(b);
        group.removeIf(
            [window](QAbstractButton* o) { return !o->isVisibleTo(window) || !o->isEnabled(); });
        for (QAbstractButton* o : std::as_const(group))
            seen.insert(o);
        const bool checked =
            std::any_of(group.cbegin(), group.cend(), [](auto* o) { return o->isChecked(); });
        if (group.size() > 1 && checked)
            groups.append(group);
    }
    return groups;
}

// An option of a group whose checked option is a Tab stop is reached from it with the
// arrow keys, not with Tab.
bool reachedThroughItsGroup(QWidget* w, const QList<QWidget*>& chain)
{
    const QList<QAbstractButton*> group =
        OptionGroupFocus::groupOf(qobject_cast<QAbstractButton*>(w));
    return std::any_of(group.cbegin(), group.cend(), [&chain](QAbstractButton* o) {
        return o->isChecked() && chain.contains(o);
    });
}

// Widgets in which Tab writes a tab (a place Tab cannot be pressed from to move on).
bool takesTab(const QWidget* w)
{
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w))
        return !edit->tabChangesFocus();
    if (const auto* edit = qobject_cast<const QTextEdit*>(w))
        return !edit->tabChangesFocus();
    return false;
}

// Where Tab into each group of options lands, and where the next Tab goes: on the checked
// option, then out of the group; the same with Shift+Tab from behind it. The faults found.
QStringList optionGroupFaults(QWidget* window, const QList<QWidget*>& chain)
{
    QStringList faults;
    const auto name = [](QAbstractButton* b) { return QStringLiteral("\"%1\"").arg(b->text()); };
    for (const QList<QAbstractButton*>& group : checkedOptionGroups(window)) {
        QAbstractButton* checked = nullptr;
        for (QAbstractButton* o : group)
            if (o->isChecked())
                checked = o;
        const qsizetype first = chain.indexOf(group.first());
        const qsizetype last = chain.indexOf(group.last());
        if (first < 0 || last < 0)
            continue;
        const auto landsOnChecked = [&](QWidget* from, bool forward) {
            if (!from || group.contains(qobject_cast<QAbstractButton*>(from)) || takesTab(from))
                return;
            from->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* now = QApplication::focusWidget();
            if (now != checked) {
                const auto* b = qobject_cast<QAbstractButton*>(now);
                faults << QStringLiteral("%1 into the group of %2 lands on %3")
                              .arg(forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"),
                                   name(checked),
                                   b ? name(const_cast<QAbstractButton*>(b)) : describe(now));
                return;
            }
            QTest::keyClick(checked, forward ? Qt::Key_Tab : Qt::Key_Backtab);
            if (group.contains(qobject_cast<QAbstractButton*>(QApplication::focusWidget())))
                faults << QStringLiteral("%1 from %2 stays in its group")
                              .arg(forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"),
                                   name(checked));
        };
        landsOnChecked(chain.value((first + chain.size() - 1) % chain.size()), true);
        landsOnChecked(chain.value((last + 1) % chain.size()), false);
    }
    return faults;
}

// A window of a fixed size has no minimise and maximise buttons, and is owned by a
// window of the program (the window manager treats it as that window's dialog).
QStringList fixedSizeFaults(QWidget* window)
{
    QStringList faults;
    const Qt::WindowFlags flags = window->windowFlags();
    if (window->minimumSize() != window->maximumSize())
        faults << QStringLiteral("can be resized");
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        faults << QStringLiteral("has minimise or maximise buttons");
    if ((flags & Qt::WindowType_Mask) == Qt::Window)
        faults << QStringLiteral("is a main window, not a dialog");
    if (!window->parentWidget())
        faults << QStringLiteral("is owned by no window");
    return faults;
}

// What of a window's texts does not fit: the window on the screen, a label, a button's
// caption, a list entry or a choice of a drop-down list wider than its widget.
QStringList clippedTexts(QWidget* window)
{
    QStringList faults;
    const QRect screen = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    if (frame.width() > screen.width() || frame.height() > screen.height())
        faults << QStringLiteral("the window (%1 x %2) is larger than the screen (%3 x %4)")
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(screen.width())
                      .arg(screen.height());
    const auto shown = [window](QWidget* w) {
        return w->window() == window && w->isVisibleTo(window) && w->width() > 0;
    };
    const auto cut = [&faults](QWidget* w, const QString& text, int needed, int has) {
        if (needed > has)
            faults << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                          .arg(QLatin1String(w->metaObject()->className()), text)
                          .arg(needed)
                          .arg(has);
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!shown(label) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        if (label->wordWrap())
            cut(label, label->text(), label->heightForWidth(label->width()), label->height());
        else
            cut(label, label->text(), label->minimumSizeHint().width(), label->width());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!shown(button) || button->text().isEmpty() || qobject_cast<QToolButton*>(button))
            continue;
        // A push button's own least width is no text; its caption and margins are.
        const int needed =
            qobject_cast<QPushButton*>(button)
                ? button->fontMetrics().horizontalAdvance(spoken(button->text())) +
                      button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                      2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr,
                                                       button)
                : button->sizeHint().width();
        cut(button, button->text(), needed, button->width());
    }
    // A drop-down list's choices are read in its list, as wide as the box or wider.
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        if (!shown(box) || box->count() == 0)
            continue;
        box->showPopup();
        QAbstractItemView* view = box->view();
        const int has = view->viewport()->width();
        // The entry's text and the least margins of a list's entry; the delegate's own size
        // asks a least width of a menu entry, not what the text needs.
        const int margins = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
        for (int i = 0; i < std::min(box->count(), 500); ++i)
            cut(box, box->itemText(i),
                view->fontMetrics().horizontalAdvance(box->itemText(i)) + margins, has);
        box->hidePopup();
    }
    for (QListView* list : window->findChildren<QListView*>()) {
        if (!shown(list) || qobject_cast<QComboBox*>(list->parentWidget()) || !list->model() ||
            list->window() != window)
            continue;
        const QAbstractItemModel* model = list->model();
        for (int row = 0; row < std::min(model->rowCount(list->rootIndex()), 500); ++row) {
            const QModelIndex index = model->index(row, list->modelColumn(), list->rootIndex());
            cut(list, index.data().toString(),
                list->visualRect(index).left() + list->sizeHintForIndex(index).width(),
                list->viewport()->width());
        }
    }
    return faults;
}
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
                if (!w->isEnabled() || isSwatch(w) || reachedThroughItsGroup(w, chain))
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

    // Enter in any control but a button applies the window, or the innermost frame holding
    // the control where frames have apply buttons of their own, and the window closes. The
    // apply buttons are those named "apply…", else the window's default button.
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
                // The apply button of the innermost frame (a group box, a page) holding it.
                apply = nullptr;
                for (QPushButton* b : applyButtons)
                    if (b->parentWidget()->isAncestorOf(w) &&
                        (!apply || apply->parentWidget()->isAncestorOf(b->parentWidget())))
                        apply = b;
                QVERIFY2(apply, qPrintable(stop.where + describe(w) +
                                           " is in no frame of its own apply button"));
            }
            const QString text = editor()->text();
            // A tag dialog opened by its command writes the document; a window another part
            // of the program opens hands its result to that part.
            const bool writesText = qobject_cast<TagDialog*>(m_opened.data()) &&
                                    CommandList::windowCommands().contains(window);
            QSignalSpy clicked(apply, &QAbstractButton::clicked);
            QTest::keyClick(w, Qt::Key_Return);
            QVERIFY2(clicked.count() == 1, qPrintable(stop.where + describe(w) +
                                                      ": Enter does not press " + describe(apply)));
            if (!findException(window, Convention::EnterCloses)) {
                QVERIFY2(!m_opened || !m_opened->isVisible(),
                         qPrintable(stop.where + describe(w) + ": the window stays open after " +
                                    describe(apply)));
                if (writesText)
                    QVERIFY(editor()->text() != text);
            }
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

    // Tab into a group of options lands on its checked option, and the next Tab leaves the
    // group; the arrow keys move in it.
    void optionGroups_data() { windows(Convention::OptionGroups); }
    void optionGroups()
    {
        QVERIFY(openWindow());
        QStringList faults;
        for (int view = 0; view < viewCount(m_opened); ++view) {
            const QString where = showView(m_opened, view);
            for (const QString& fault : optionGroupFaults(m_opened, tabChain(m_opened)))
                faults << where + fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String(", "))));
    }

    // A dialog is of a fixed size, without minimise and maximise buttons.
    void fixedSize_data() { windows(Convention::FixedSize); }
    void fixedSize()
    {
        QVERIFY(openWindow());
        const QStringList faults = fixedSizeFaults(m_opened);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String(", "))));
    }

    // Every text of the window fits: on a screen of 1280 x 800 and at a scale factor of 2
    // (the test runs in both), in every view of the window.
    void textsFit_data() { windows(Convention::TextsFit); }
    void textsFit()
    {
        QVERIFY(openWindow());
        QStringList faults;
        for (int view = 0; view < viewCount(m_opened); ++view) {
            const QString where = showView(m_opened, view);
            for (const QString& fault : clippedTexts(m_opened))
                faults << where + fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String(", "))));
    }

    // The checks above find the faults they are for, in a window made with them.
    void checksFindPlantedFaults()
    {
        // A line, a group of two options (the second checked) and another line.
        const auto plant = [] {
            auto* dialog = new QDialog(nullptr, Qt::Window);
            auto* layout = new QVBoxLayout(dialog);
            layout->addWidget(new QLineEdit(dialog));
            layout->addWidget(new QRadioButton(QStringLiteral("Nahoru"), dialog));
            auto* down = new QRadioButton(QStringLiteral("Dolů"), dialog);
            layout->addWidget(down);
            layout->addWidget(new QLineEdit(dialog));
            down->setChecked(true);
            layout->setSizeConstraint(QLayout::SetFixedSize);
            dialog->show();
            dialog->activateWindow();
            return dialog;
        };

        OptionGroupFocus::uninstall();
        std::unique_ptr<QDialog> plain(plant());
        QVERIFY(QTest::qWaitForWindowActive(plain.get()));
        const QStringList withoutGroupFocus = optionGroupFaults(plain.get(), tabChain(plain.get()));
        OptionGroupFocus::install();
        QVERIFY2(!withoutGroupFocus.isEmpty(), "Tab onto the unchecked option is not seen");
        // A label narrower than its text.
        auto* label = new QLabel(QStringLiteral("Pozadí názvů atributů značek"), plain.get());
        label->setFixedWidth(30);
        plain->layout()->addWidget(label);
        label->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QStringList clipped = clippedTexts(plain.get());
        QVERIFY2(clipped.size() == 1 && clipped[0].contains(label->text()),
                 qPrintable(clipped.join(QLatin1String(", "))));
        QCOMPARE(fixedSizeFaults(plain.get()),
                 (QStringList{QStringLiteral("has minimise or maximise buttons"),
                              QStringLiteral("is a main window, not a dialog"),
                              QStringLiteral("is owned by no window")}));
        plain.reset();

        std::unique_ptr<QDialog> dialog(plant());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QStringList faults = optionGroupFaults(dialog.get(), tabChain(dialog.get()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String(", "))));
        // An option checked in code after the window was shown takes the focus as well.
        const QList<QRadioButton*> options = dialog->findChildren<QRadioButton*>();
        QCOMPARE(options.size(), 2);
        options[0]->setChecked(true);
        faults = optionGroupFaults(dialog.get(), tabChain(dialog.get()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String(", "))));
        // The arrows still move in the group, checking the option they come to.
        options[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(options[0], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), options[1]);
        QVERIFY(options[1]->isChecked());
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
