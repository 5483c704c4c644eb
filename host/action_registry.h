#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace Tagomat {

// Every command of the program, registered once under a string id ("file.save",
// "font.bold") and found by it: menus, tool bars, palettes and keys refer to ids,
// never to captions. Whether a command is enabled follows the program's state.
class ActionRegistry : public QObject
{
    Q_OBJECT

public:
    enum Need
    {
        Always = 0,
        Document = 1,                     // a document is open
        Unlocked = 2,                     // no document shows its preview or visual view in front
        Selection = 4,                    // the active document has a selection
        SourceView = Document | Unlocked, // writes into the active document's source
        // The owner keeps the enabled state (the visual editor's buttons follow their own
        // window's control): the registry finds the command but never enables or
        // disables it.
        OwnState = 8,
    };

    struct State
    {
        bool document = false;
        bool unlocked = true;
        bool selection = false;

        bool operator==(const State&) const = default;
    };

    explicit ActionRegistry(QObject* parent = nullptr);

    // A new action under id, parented to the registry, run on trigger.
    QAction* add(const QString& id, const QString& text, int needs, std::function<void()> run);
    // An action made elsewhere (a tool bar button, a menu entry) under id. A command
    // shown in several places (a tag button and its menu entry) has one id and several
    // actions; they are enabled together.
    void add(const QString& id, QAction* action, int needs);
    // A menu or another widget whose enabled state follows the needs (the tag strip).
    void addMenu(const QString& id, QMenu* menu, int needs);
    void addWidget(const QString& id, QWidget* widget, int needs);

    // The (first) action of a command, or null. Commands every document window shows
    // once (the visual editor's buttons) have one action per window: ask the window.
    QAction* action(const QString& id) const;
    QList<QAction*> actionsOf(const QString& id) const;
    QMenu* menu(const QString& id) const;
    QStringList ids() const;

    State state() const { return m_state; }
    // Sets the state and enables or disables every action, menu and widget by it.
    void setState(const State& state);
    bool allows(int needs) const;
    // Whether a command with these needs may run in a given state (a window asks for
    // its own, as its editor's hot keys do).
    static bool allows(int needs, const State& state);
    // What a command needs, when it is registered.
    std::optional<int> needsOf(const QString& id) const;

private:
    struct Entry
    {
        QList<QPointer<QObject>> objects;
        int needs = Always;
    };
    void addObject(const QString& id, QObject* object, int needs);
    void apply(const Entry& entry) const;

    QHash<QString, Entry> m_entries;
    QList<QString> m_order;
    State m_state;
};

} // namespace Tagomat
