#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace Tagomat {

struct Command;
class ProgramHost;

// A host's commands, each under a string id ("file.save", "font.bold") and found by it:
// menus, tool bars, palettes and keys refer to ids, never to captions. Whether a command
// is enabled follows the program's state. A command of the command list (host/command_list.h)
// is made here once as one QAction, shown in every group it names; the menus and tool
// bars of the host declare those groups.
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
        // The named conditions of features that hold now ("connected").
        QSet<QString> conditions;

        bool operator==(const State&) const = default;
    };

    explicit ActionRegistry(QObject* parent = nullptr);
    ~ActionRegistry() override;

    // Makes the command's one action (or updates it, when the id has one), enabled by its
    // needs and conditions, shown in each of its groups; triggered, it runs the command's
    // operation or opens its window, given this host.
    QAction* addCommand(const Command& command, ProgramHost* host);
    // Shows every command of the command list, and those registered while the registry
    // lives, for this host.
    void attach(ProgramHost* host);

    // A named group at the end of a menu or tool bar as it stands: the actions placed in it
    // stay together there, in the order placed, before whatever the container received
    // after the group was declared. Groups declared one after another keep that order. A
    // separated group shows a separator before its first action.
    void addGroup(const QString& group, QWidget* container, bool separated = false);
    // Places an action (a command's, by its id) at the end of a group; an action placed
    // before its group is declared waits for it.
    void placeInGroup(const QString& group, QAction* action);
    void addToGroup(const QString& group, const QString& id);
    QList<QAction*> groupActions(const QString& group) const;
    QStringList groups() const { return m_groupOrder; }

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
    // Sets whether a feature's named condition holds (its commands follow).
    void setCondition(const QString& name, bool holds);
    bool allows(int needs, const QStringList& conditions = {}) const;
    // Whether a command with these needs and conditions may run in a given state (a
    // window asks for its own, as its editor's hot keys do).
    static bool allows(int needs, const State& state);
    static bool allows(int needs, const QStringList& conditions, const State& state);
    // What a command needs, when it is registered.
    std::optional<int> needsOf(const QString& id) const;

private:
    struct Entry
    {
        QList<QPointer<QObject>> objects;
        int needs = Always;
        QStringList conditions;
    };
    struct Group
    {
        QPointer<QWidget> container;
        // What the container held last when the group was declared (null: nothing).
        QPointer<QAction> anchor;
        bool separated = false;
        QPointer<QAction> separator;
        QList<QPointer<QAction>> actions;
    };
    void addObject(const QString& id, QObject* object, int needs,
                   const QStringList& conditions = {});
    void apply(const Entry& entry) const;
    void insert(const QString& name, QAction* action);
    // The last action of a group or of the groups declared just before it at the same
    // place, else the group's anchor: what the group's next action follows.
    QAction* lastBefore(const QString& name) const;
    void removeCommand(const QString& id);

    QHash<QString, Entry> m_entries;
    QList<QString> m_order;
    State m_state;
    QHash<QString, Group> m_groups;
    QStringList m_groupOrder;
    QHash<QString, QList<QPointer<QAction>>> m_waiting; // placed before their group exists
    // The commands made here, and their actions.
    QHash<QString, QSharedPointer<Command>> m_commands;
    QHash<QString, QPointer<QAction>> m_commandActions;
    bool m_attached = false;
};

} // namespace Tagomat
