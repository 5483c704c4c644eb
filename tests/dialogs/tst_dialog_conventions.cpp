// The conventions every tag dialog keeps for the keyboard and for screen readers:
// every dialog registered with the program, opened by its real opener in a real
// main window, is checked for accessible names, its Tab chain, Escape, Enter and
// its swatch rows.

#include "../support/main_window_fixture.h"
#include "core/tags/tag_action.h"
#include "dialogs/colour_dialogs.h"
#include "dialogs/colour_label.h"
#include "dialogs/palette_row.h"
#include "dialogs/tag_dialog.h"
#include "editor/document_window.h"
#include "host/tag_windows.h"
#include "platform/source_editor.h"
#include "shell/main_window.h"
#include "shell/window_registrations.h"

#include <vector>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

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
};

struct Exception
{
    TagWindow window;
    Convention convention;
    const char* reason;
};

// The windows that must differ from a convention, and why: {window, convention,
// reason}. Every registered window keeps every convention today, so it is empty.
const std::vector<Exception> Exceptions = {};

const char* exceptionReason(TagWindow window, Convention convention)
{
    for (const Exception& e : Exceptions)
        if (e.window == window && e.convention == convention)
            return e.reason;
    return nullptr;
}

// Widgets two reading places may differ by and still be on one line.
constexpr int LineTolerance = 6;

// A control the user fills in or presses: what must have a name and be reachable.
bool isControl(const QWidget* w)
{
    // The parts of compound controls (a combo box's or spin box's own line edit)
    // belong to their control.
    const QWidget* parent = w->parentWidget();
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const PaletteRow*>(w) ||
           qobject_cast<const ColourLabel*>(w);
}

bool isSwatch(const QWidget* w)
{
    return qobject_cast<const PaletteRow*>(w->parentWidget());
}

// The controls the user sees in the dialog (its own window, not a combo box's popup).
QList<QWidget*> shownControls(QWidget* dialog)
{
    QList<QWidget*> controls;
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (w->window() == dialog && w->isVisibleTo(dialog) && isControl(w))
            controls.append(w);
    return controls;
}

// The widgets Tab visits, in order, from the dialog round to it again.
QList<QWidget*> tabChain(QWidget* dialog)
{
    QList<QWidget*> chain;
    for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        const QWidget* parent = w->parentWidget();
        // An editable combo box's own line edit takes the focus for the combo box.
        const bool part =
            qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent);
        if (w->window() == dialog && w->isVisibleTo(dialog) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !part && !chain.contains(w))
            chain.append(w);
    }
    return chain;
}

QList<QGroupBox*> framesAround(QWidget* dialog, QWidget* w)
{
    QList<QGroupBox*> frames;
    for (QWidget* p = w->parentWidget(); p && p != dialog; p = p->parentWidget())
        if (auto* frame = qobject_cast<QGroupBox*>(p))
            frames.prepend(frame);
    return frames;
}

QRect placeIn(QWidget* dialog, QWidget* w)
{
    return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size());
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
bool readBefore(QWidget* dialog, QWidget* b, QWidget* a)
{
    const QList<QGroupBox*> fa = framesAround(dialog, a);
    const QList<QGroupBox*> fb = framesAround(dialog, b);
    qsizetype level = 0;
    while (level < fa.size() && level < fb.size() && fa[level] == fb[level])
        ++level;
    QWidget* unitA = level < fa.size() ? fa[level] : a;
    QWidget* unitB = level < fb.size() ? fb[level] : b;
    const QRect ra = placeIn(dialog, unitA);
    const QRect rb = placeIn(dialog, unitB);
    if (onOneLine(ra, rb))
        return rb.left() < ra.left();
    return rb.center().y() < ra.center().y();
}

QString describe(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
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
        m_window = openMainWindow(m_log);
        m_window->newDocument();
        QVERIFY(m_window->activeDocument());
        QVERIFY(!TagWindows::registeredWindows().isEmpty());
    }
    void cleanupTestCase() { closeMainWindow(m_window); }
    void init()
    {
        editor()->setText(QStringLiteral("X"));
        editor()->selectAll();
    }
    void cleanup() { delete m_dialog.data(); }

    void names_data() { windows(Convention::Names); }
    void names()
    {
        QVERIFY(openDialog());
        QStringList unnamed;
        for (QWidget* w : shownControls(m_dialog))
            if (accessibleName(w).trimmed().isEmpty())
                unnamed << describe(w);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    }

    // Tab visits every enabled control once, in reading order; a swatch row is one stop.
    void tabOrder_data() { windows(Convention::TabOrder); }
    void tabOrder()
    {
        QVERIFY(openDialog());
        const QList<QWidget*> chain = tabChain(m_dialog);
        for (QWidget* w : shownControls(m_dialog)) {
            if (!w->isEnabled() || isSwatch(w))
                continue;
            QVERIFY2(chain.contains(w), qPrintable(describe(w) + " is not reached by Tab"));
        }
        for (QWidget* w : chain)
            QVERIFY2(!isSwatch(w), qPrintable(describe(w) + " is a Tab stop of its own"));
        for (qsizetype i = 0; i < chain.size(); ++i)
            for (qsizetype j = i + 1; j < chain.size(); ++j)
                QVERIFY2(!readBefore(m_dialog, chain[j], chain[i]),
                         qPrintable(describe(chain[j]) + " is read before " + describe(chain[i]) +
                                    " but Tab comes to it later"));
    }

    void escapeWritesNothing_data() { windows(Convention::Escape); }
    void escapeWritesNothing()
    {
        QVERIFY(openDialog());
        const QList<QWidget*> chain = tabChain(m_dialog);
        QVERIFY(!chain.isEmpty());
        chain.first()->setFocus();
        QTest::keyClick(chain.first(), Qt::Key_Escape);
        QVERIFY(!m_dialog || !m_dialog->isVisible());
        QCOMPARE(editor()->text(), QStringLiteral("X"));
    }

    // Enter in a control applies the dialog, or the frame holding the control where
    // each frame has an apply button of its own.
    void enterApplies_data() { windows(Convention::Enter); }
    void enterApplies()
    {
        QVERIFY(openDialog());
        QStringList applyButtons;
        for (QPushButton* b : m_dialog->findChildren<QPushButton*>())
            if (b->objectName().startsWith(QLatin1String("apply")))
                applyButtons.append(b->objectName());
        QVERIFY(!applyButtons.isEmpty());
        for (const QString& name : std::as_const(applyButtons)) {
            // Every apply step closes the dialog: each frame is tried in a fresh one.
            if (!m_dialog)
                QVERIFY(openDialog());
            QPushButton* apply = m_dialog->findChild<QPushButton*>(name);
            QVERIFY(apply);
            QGroupBox* frame =
                applyButtons.size() > 1 ? qobject_cast<QGroupBox*>(apply->parentWidget()) : nullptr;
            QVERIFY2(applyButtons.size() == 1 || frame,
                     "several apply buttons, each belongs in the frame it applies");
            // The first control of the dialog (or frame) that is not a button of its own.
            QWidget* start = nullptr;
            for (QWidget* w : tabChain(m_dialog)) {
                if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w))
                    continue;
                if (!frame || frame->isAncestorOf(w)) {
                    start = w;
                    break;
                }
            }
            QVERIFY(start);
            QSignalSpy clicked(apply, &QAbstractButton::clicked);
            start->setFocus();
            QTest::keyClick(start, Qt::Key_Return);
            QVERIFY2(clicked.count() == 1,
                     qPrintable(describe(start) + ": Enter does not press " + describe(apply)));
            QVERIFY(editor()->text() != QStringLiteral("X"));
            delete m_dialog.data();
            init();
        }
    }

    // A swatch row is moved through with the arrow keys, marks its current swatch while
    // it has the focus and chooses it with Space.
    void swatchRows_data() { windows(Convention::Swatches); }
    void swatchRows()
    {
        QVERIFY(openDialog());
        const QList<PaletteRow*> rows = m_dialog->findChildren<PaletteRow*>();
        if (rows.isEmpty())
            QSKIP("no swatch row");
        for (PaletteRow* row : rows) {
            if (!row->isVisibleTo(m_dialog))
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
            m_dialog->setFocus();
            QVERIFY(!row->hasFocus());
            QVERIFY2(row->grab().toImage() != focused, "no visible focus mark");
        }
    }

    // A colour label shows when it has the focus, and Space opens its chooser.
    void colourLabels_data() { windows(Convention::ColourLabels); }
    void colourLabels()
    {
        QVERIFY(openDialog());
        const QList<ColourLabel*> labels = m_dialog->findChildren<ColourLabel*>();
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

private:
    // One row for every registered window, but those the exceptions table exempts.
    void windows(Convention convention)
    {
        QTest::addColumn<int>("window");
        for (TagWindow window : TagWindows::registeredWindows())
            if (!exceptionReason(window, convention))
                QTest::newRow(qPrintable(tagWindowName(window))) << int(window);
    }

    // Opens the current row's window without modality through its registered opener.
    bool openDialog()
    {
        QFETCH(int, window);
        const QList<TagDialog*> before = m_window->findChildren<TagDialog*>();
        if (!TagWindows::open(
                m_window, TagAction::openWindow(TagWindow(window), WindowOpening::ModelessOwned)))
            return false;
        for (TagDialog* d : m_window->findChildren<TagDialog*>())
            if (!before.contains(d))
                m_dialog = d;
        if (!m_dialog)
            return false;
        m_dialog->activateWindow();
        return QTest::qWaitForWindowActive(m_dialog);
    }

    SourceEditor* editor() const { return m_window->activeDocument()->editor(); }

    MessageLog m_log;
    MainWindow* m_window = nullptr;
    QPointer<TagDialog> m_dialog;
};

QTEST_MAIN(TestDialogConventions)
#include "tst_dialog_conventions.moc"
