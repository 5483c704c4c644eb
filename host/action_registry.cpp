#include "host/action_registry.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace Tagomat {

ActionRegistry::ActionRegistry(QObject* parent) : QObject(parent) {}

QAction* ActionRegistry::add(const QString& id, const QString& text, int needs,
                             std::function<void()> run)
{
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    add(id, action, needs);
    return action;
}

void ActionRegistry::addObject(const QString& id, QObject* object, int needs)
{
    if (!m_entries.contains(id))
        m_order.append(id);
    Entry& entry = m_entries[id];
    // Closed windows leave their actions behind as null pointers.
    entry.objects.removeIf([](const QPointer<QObject>& o) { return o.isNull(); });
    entry.objects.append(object);
    entry.needs = needs;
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

bool ActionRegistry::allows(int needs) const
{
    return allows(needs, m_state);
}

bool ActionRegistry::allows(int needs, const State& state)
{
    if ((needs & Document) && !state.document)
        return false;
    if ((needs & Unlocked) && !state.unlocked)
        return false;
    if ((needs & Selection) && !state.selection)
        return false;
    return true;
}

std::optional<int> ActionRegistry::needsOf(const QString& id) const
{
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd())
        return std::nullopt;
    return it->needs;
}

void ActionRegistry::apply(const Entry& entry) const
{
    if (entry.needs & OwnState)
        return;
    const bool on = allows(entry.needs);
    for (const QPointer<QObject>& object : entry.objects) {
        if (auto* menu = qobject_cast<QMenu*>(object.data())) {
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
    m_state = state;
    for (const Entry& entry : std::as_const(m_entries))
        apply(entry);
}

} // namespace Tagomat
