#include "shell/tag_palette_panel.h"

#include "core/tags/tag_palettes.h"
#include "host/action_registry.h"
#include "host/program_host.h"
#include "shell/tag_action_runner.h"

#include <functional>

#include <QGlyphRun>
#include <QKeyEvent>
#include <QListWidget>
#include <QTabWidget>
#include <QTextLayout>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// True when the fonts of the system, the fallback fonts included, have a glyph for
// every character of the text.
bool canDraw(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (glyphs.contains(0u))
            return false;
    }
    return !runs.isEmpty();
}

} // namespace

TagPalettePanel::TagPalettePanel(ProgramHost* host, QWidget* parent)
    : QWidget(parent), m_host(host), m_tabs(new QTabWidget(this))
{
    m_tabs->setObjectName(QStringLiteral("SSTab2"));
    // Palettes that share a tab caption share the tab, one above the other.
    for (const TagPalette& palette : tagPalettes()) {
        QWidget* page = nullptr;
        for (int i = 0; i < m_tabs->count(); ++i) {
            if (m_tabs->tabText(i) == palette.tabCaption)
                page = m_tabs->widget(i);
        }
        if (!page) {
            page = new QWidget(m_tabs);
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(2, 2, 2, 2);
            layout->setSpacing(2);
            m_tabs->addTab(page, palette.tabCaption);
        }
        QListWidget* list = makeList(palette);
        page->layout()->addWidget(list);
        // A palette writes into the active document's source: it is greyed while there
        // is none or while the source is hidden behind another view.
        if (m_host)
            m_host->actions().addWidget(QStringLiteral("palette.") + palette.name, list,
                                        ActionRegistry::SourceView);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
}

QListWidget* TagPalettePanel::list(const QString& name) const
{
    return name.isEmpty() ? nullptr : m_tabs->findChild<QListWidget*>(name);
}

namespace {

// Runs a step when Enter is pressed in the watched widget, and keeps the key from it.
class EnterKey : public QObject
{
public:
    EnterKey(QWidget* watched, std::function<void()> step)
        : QObject(watched), m_step(std::move(step))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                m_step();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_step;
};

} // namespace

QListWidget* TagPalettePanel::makeList(const TagPalette& palette)
{
    auto* list = new QListWidget(this);
    list->setObjectName(palette.name);
    QFont font = list->font();
    switch (palette.look) {
    case PaletteLook::Plain:
        break;
    case PaletteLook::Bold:
        font.setBold(true);
        break;
    case PaletteLook::Symbol:
        // The symbol font is not found everywhere; the entries show the symbols it
        // draws as ordinary characters, at its size.
        font.setPointSizeF(kSymbolPalettePointSize);
        break;
    }
    list->setFont(font);
    for (const PaletteEntry& entry : palette.entries) {
        // A symbol no font of the system can draw is named instead: its letter alone
        // would show a plain letter, not the symbol it inserts.
        const bool symbolMissing =
            palette.look == PaletteLook::Symbol && !canDraw(entry.label, font);
        auto* item = new QListWidgetItem(symbolMissing ? entry.symbolName : entry.label, list);
        if (!entry.symbolName.isEmpty()) {
            item->setData(Qt::AccessibleTextRole, entry.symbolName);
            item->setToolTip(entry.symbolName);
        }
    }
    // The palettes are a table that lives as long as the program.
    const TagPalette* table = &palette;
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, table, list](QListWidgetItem* item) { runEntry(*table, list, item); });
    // Enter inserts the current entry as a double click does.
    new EnterKey(list, [this, table, list] {
        if (QListWidgetItem* item = list->currentItem())
            runEntry(*table, list, item);
    });
    return list;
}

void TagPalettePanel::runEntry(const TagPalette& palette, QListWidget* list, QListWidgetItem* item)
{
    const int row = list->row(item);
    if (row < 0 || row >= palette.entries.size())
        return;
    runTagAction(m_host, palette.entries.at(row).action);
}

} // namespace Tagomat
