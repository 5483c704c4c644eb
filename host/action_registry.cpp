/*
 * Keeps commands, and the actions, menus and widgets they enable, under string ids, and places
 * actions into named groups of menus and tool bars. addCommand builds or reuses one QAction per
 * command id, passes it to addObject, which stores it in an Entry and applies the current State,
 * then places it in its groups through insert, which positions it after lastBefore. attach
 * registers the command list once and follows later additions and removals. setState and
 * setCondition reapply every entry whenever the state really changes.
 */
#include "host/action_registry.h"

#include "host/command_list.h"
#include "platform/icons.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace Tagomat {

ActionRegistry::ActionRegistry(QObject* parent) : QObject(parent) {}

ActionRegistry::~ActionRegistry()
{
    // The listener added in attach captures this, so it must go before the registry does.
    CommandList::removeListener(this);
}

QAction* ActionRegistry::addCommand(const Command& command, ProgramHost* host)
{
    // The trigger lambda looks the command up by id on each trigger, so a later re-registration
    // under the same id takes effect without a new connection.
    auto stored = QSharedPointer<Command>::create(command);
    m_commands.insert(command.id, stored);
    // operator[] creates an empty slot on first use. The QAction and its connection are made only
    // then; later calls for the same id only update that action.
    QPointer<QAction>& action = m_commandActions[command.id];
    if (!action) {
        action = new QAction(this);
        const QString id = command.id;
        connect(action, &QAction::triggered, this, [this, id, host] {
            // A copy: the command may be registered anew while it runs.
            const QSharedPointer<Command> c = m_commands.value(id);
            if (!c)
                return;
            // A command with a window opens it with its opening request, otherwise its run
            // operation is called; one with neither does nothing.
            if (c->window)
                c->window(host, WindowRequest{c->opening, FramePart::None});
            else if (c->run)
                c->run(host);
        });
    }
    action->setText(command.text);
    action->setToolTip(command.toolTip.isEmpty() ? command.text : command.toolTip);
    if (!command.icon.isEmpty()) {
        action->setIcon(Icons::get(command.icon, command.iconLabel));
        // Menus show their entries' texts alone.
        action->setIconVisibleInMenu(false);
    }
    action->setShortcut(command.keys);
    action->setShortcutContext(command.keysContext);
    if (!command.objectName.isEmpty())
        action->setObjectName(command.objectName);
    action->setCheckable(command.checkable);
    // The checked state is read once here, and only when the command supplies a getter.
    if (command.checkable && command.checked)
        action->setChecked(command.checked());
    // addObject never adds the same action twice but takes the newest needs and conditions.
    addObject(command.id, action, command.needs, command.conditions);
    for (const QString& group : command.groups)
        placeInGroup(group, action);
    return action;
}

void ActionRegistry::removeCommand(const QString& id)
{
    m_commands.remove(id);
    // Taking the slot means a later addCommand for this id makes a fresh action. The entry's
    // pointer to the deleted action turns null and is dropped on the next addObject for the id.
    if (QPointer<QAction> action = m_commandActions.take(id))
        delete action.data();
}

void ActionRegistry::attach(ProgramHost* host)
{
    // Repeated calls are ignored, so the command list is not registered twice and only the first
    // host is captured.
    if (m_attached)
        return;
    m_attached = true;
    for (const QString& id : CommandList::ids())
        if (const Command* command = CommandList::find(id))
            addCommand(*command, host);
    CommandList::addListener(this,
                             {[this, host](const Command& command) { addCommand(command, host); },
                              [this](const QString& id) { removeCommand(id); }});
}

void ActionRegistry::addGroup(const QString& group, QWidget* container, bool separated)
{
    // A name declared twice keeps its first place. A null container declares nothing, so actions
    // placed in that group keep waiting.
    if (m_groups.contains(group) || !container)
        return;
    Group g;
    g.container = container;
    const QList<QAction*> held = container->actions();
    // The group's actions go after this anchor, so anything the container receives later stays
    // after the group.
    g.anchor = held.isEmpty() ? nullptr : held.constLast();
    g.separated = separated;
    m_groups.insert(group, g);
    m_groupOrder.append(group);
    // Actions placed before the declaration are inserted now, in the order placed; those destroyed
    // meanwhile are skipped.
    for (const QPointer<QAction>& waiting : m_waiting.take(group))
        if (waiting)
            insert(group, waiting);
}

QAction* ActionRegistry::lastBefore(const QString& name) const
{
    const Group& group = m_groups[name];
    // Walks back from this group through the groups declared before it, skipping those at another
    // container or anchor. Groups declared at the same spot therefore chain. Example: A, then B at
    // the same anchor; with B empty and without a separator, and A holding x and y, the result is
    // y.
    for (qsizetype i = m_groupOrder.indexOf(name); i >= 0; --i) {
        const Group& g = m_groups[m_groupOrder.at(i)];
        if (g.container != group.container || g.anchor != group.anchor)
            continue;
        for (qsizetype k = g.actions.size() - 1; k >= 0; --k)
            if (g.actions.at(k))
                return g.actions.at(k);
        if (g.separator)
            return g.separator;
    }
    return group.anchor;
}

void ActionRegistry::insert(const QString& name, QAction* action)
{
    Group& group = m_groups[name];
    QWidget* container = group.container;
    if (!container || group.actions.contains(action))
        return;
    // Before whatever follows the place the group reaches to.
    const auto next = [container](QAction* after) -> QAction* {
        const QList<QAction*> held = container->actions();
        // With no action to follow, at is -1 and the first action is returned, so the group goes
        // at the front. Past the end, value gives null, which makes insertAction append.
        const qsizetype at = after ? held.indexOf(after) : -1;
        return held.value(at + 1, nullptr);
    };
    // The separator is made with the group's first insertion and reused for every later one.
    if (group.separated && !group.separator) {
        auto* separator = new QAction(container);
        separator->setSeparator(true);
        container->insertAction(next(lastBefore(name)), separator);
        group.separator = separator;
    }
    // lastBefore is asked again, so the action lands after a separator just added.
    container->insertAction(next(lastBefore(name)), action);
    group.actions.append(action);
    // A tool bar button is read by its tool tip as it stands: the name Qt takes from the
    // button's text drops a "...".
    if (auto* bar = qobject_cast<QToolBar*>(container))
        if (QWidget* button = bar->widgetForAction(action))
            button->setAccessibleName(action->toolTip());
}

void ActionRegistry::placeInGroup(const QString& group, QAction* action)
{
    if (!m_groups.contains(group)) {
        // Kept until addGroup declares the group.
        m_waiting[group].append(action);
        return;
    }
    insert(group, action);
}

void ActionRegistry::addToGroup(const QString& group, const QString& id)
{
    // An unknown id does nothing.
    if (QAction* a = action(id))
        placeInGroup(group, a);
}

QList<QAction*> ActionRegistry::groupActions(const QString& group) const
{
    QList<QAction*> list;
    for (const QPointer<QAction>& a : m_groups.value(group).actions)
        if (a)
            list.append(a);
    return list;
}

QAction* ActionRegistry::add(const QString& id, const QString& text, int needs,
                             std::function<void()> run)
{
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    add(id, action, needs);
    return action;
}

void ActionRegistry::addObject(const QString& id, QObject* object, int needs,
                               const QStringList& conditions)
{
    // m_order keeps ids in first registration order for ids().
    if (!m_entries.contains(id))
        m_order.append(id);
    Entry& entry = m_entries[id];
    // Closed windows leave their actions behind as null pointers.
    entry.objects.removeIf([](const QPointer<QObject>& o) { return o.isNull(); });
    if (!entry.objects.contains(object))
        entry.objects.append(object);
    // Needs and conditions belong to the id, shared by all its objects; the last call wins. add,
    // addMenu and addWidget pass no conditions and so clear earlier ones.
    entry.needs = needs;
    entry.conditions = conditions;
    apply(entry);
}

void ActionRegistry::add(const QString& id, QAction* action, int needs)
{
    addObject(id, action, needs);
}

void ActionRegistry::addMenu(const QString& id, QMenu* menu, int needs)
{
    addObject(id, menu, needs);
}

void ActionRegistry::addWidget(const QString& id, QWidget* widget, int needs)
{
    addObject(id, widget, needs);
}

QList<QAction*> ActionRegistry::actionsOf(const QString& id) const
{
    QList<QAction*> result;
    for (const QPointer<QObject>& object : m_entries.value(id).objects)
        if (auto* action = qobject_cast<QAction*>(object.data()))
            result.append(action);
    return result;
}

QAction* ActionRegistry::action(const QString& id) const
{
    const QList<QAction*> list = actionsOf(id);
    return list.isEmpty() ? nullptr : list.first();
}

QMenu* ActionRegistry::menu(const QString& id) const
{
    for (const QPointer<QObject>& object : m_entries.value(id).objects)
        if (auto* menu = qobject_cast<QMenu*>(object.data()))
            return menu;
    return nullptr;
}

QStringList ActionRegistry::ids() const
{
    return m_order;
}

bool ActionRegistry::allows(int needs, const QStringList& conditions) const
{
    return allows(needs, conditions, m_state);
}

bool ActionRegistry::allows(int needs, const State& state)
{
    return allows(needs, {}, state);
}

bool ActionRegistry::allows(int needs, const QStringList& conditions, const State& state)
{
    // Each set need bit must hold and every listed condition must be in the state's set. Example:
    // SourceView (3) with a document open but a preview in front fails on Unlocked.
    if ((needs & Document) && !state.document)
        return false;
    if ((needs & Unlocked) && !state.unlocked)
        return false;
    if ((needs & Selection) && !state.selection)
        return false;
    for (const QString& condition : conditions)
        if (!state.conditions.contains(condition))
            return false;
    return true;
}

void ActionRegistry::setCondition(const QString& name, bool holds)
{
    // The change goes through setState, so setting a condition to the value it already has
    // reapplies nothing.
    State state = m_state;
    if (holds)
        state.conditions.insert(name);
    else
        state.conditions.remove(name);
    setState(state);
}

std::optional<int> ActionRegistry::needsOf(const QString& id) const
{
    const auto it = m_entries.constFind(id);
    // Only an id never registered gives no value; an id whose objects are all gone still answers.
    if (it == m_entries.constEnd())
        return std::nullopt;
    return it->needs;
}

void ActionRegistry::apply(const Entry& entry) const
{
    // Entries with OwnState are never enabled or disabled, whatever the state.
    if (entry.needs & OwnState)
        return;
    const bool on = allows(entry.needs, entry.conditions);
    for (const QPointer<QObject>& object : entry.objects) {
        if (auto* menu = qobject_cast<QMenu*>(object.data())) {
            // The menu's own action is set too, so the entry that opens the menu in a parent menu
            // or bar is greyed out with it.
            menu->menuAction()->setEnabled(on);
            menu->setEnabled(on);
        } else if (auto* action = qobject_cast<QAction*>(object.data())) {
            action->setEnabled(on);
        } else if (auto* widget = qobject_cast<QWidget*>(object.data())) {
            widget->setEnabled(on);
        }
    }
}

void ActionRegistry::setState(const State& state)
{
    // Asked at every move of a selection: nothing to do while the state stays.
    if (state == m_state)
        return;
    // Every entry is reapplied, including those the change does not touch.
    m_state = state;
    for (const Entry& entry : std::as_const(m_entries))
        apply(entry);
}

} // namespace Tagomat
