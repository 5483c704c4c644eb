#include "platform/option_group_focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QPointer>

namespace Tagomat::OptionGroupFocus {

namespace {

bool isOption(const QAbstractButton* button)
{
    if (!button || !button->isCheckable())
        return false;
    if (const QButtonGroup* group = button->group())
        return group->exclusive();
    return button->autoExclusive();
}

// The options of a group with one checked are Tab stops no more but the checked one (as
// the buttons themselves set it once one of them has had the focus); a group with none
// checked keeps them all.
QAbstractButton* settleTabStops(const QList<QAbstractButton*>& group)
{
    QAbstractButton* checked = nullptr;
    for (QAbstractButton* b : group)
        if (b->isChecked())
            checked = b;
    for (QAbstractButton* b : group) {
        const Qt::FocusPolicy policy = b->focusPolicy();
        if (!(policy & Qt::ClickFocus))
            continue; // a button that takes no focus at all stays so
        b->setFocusPolicy((!checked || b == checked) ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                     : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
    return checked;
}

void settleWindow(QWidget* window)
{
    QList<QAbstractButton*> seen;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (seen.contains(b) || !isOption(b))
            continue;
        const QList<QAbstractButton*> group = groupOf(b);
        seen << group;
        settleTabStops(group);
    }
}

class Filter : public QObject
{
public:
    using QObject::QObject;

    // Unchecked by the undefined-behaviour sanitizer: focus events reach the items of the
    // web engine's Qt Quick scene, whose types live in the plug-in loaded on its own, where
    // the sanitizer cannot see them and takes every call on such an object for a call
    // through an invalid object.
    __attribute__((no_sanitize("undefined"))) bool eventFilter(QObject* watched,
                                                               QEvent* event) override
    {
        switch (event->type()) {
        // Focus events also reach objects that are not widgets (the widgets' style, the
        // items of a Qt Quick scene, some while they are being destroyed): only widgets
        // count, told apart without a virtual call.
        case QEvent::Show:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
                settleWindow(static_cast<QWidget*>(watched));
            return false;
        case QEvent::FocusOut:
            if (watched->isWidgetType())
                m_previous = static_cast<QWidget*>(watched);
            return false;
        case QEvent::FocusIn:
            if (!m_moving && watched->isWidgetType())
                onFocusIn(qobject_cast<QAbstractButton*>(watched),
                          static_cast<QFocusEvent*>(event)->reason());
            return false;
        default:
            return false;
        }
    }

private:
    // An option that came to be checked in code since the window was shown leaves the
    // Tab stops stale: Tab onto another option of its group goes on to the checked one,
    // or past the group when it came from inside it.
    void onFocusIn(QAbstractButton* option, Qt::FocusReason reason)
    {
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return;
        if (!option || option->isChecked() || !isOption(option))
            return;
        const QList<QAbstractButton*> group = groupOf(option);
        QAbstractButton* checked = settleTabStops(group);
        if (!checked || !checked->isVisible() || !checked->isEnabled())
            return;
        QWidget* target = checked;
        if (m_previous && group.contains(m_previous)) {
            const bool forward = reason == Qt::TabFocusReason;
            QWidget* window = option->window();
            target = nullptr;
            for (QWidget* w = forward ? option->nextInFocusChain() : option->previousInFocusChain();
                 w && w != option;
                 w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
                const auto* button = qobject_cast<QAbstractButton*>(w);
                if (w->window() == window && w->isVisibleTo(window) && w->isEnabled() &&
                    (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
                    !(button && group.contains(button))) {
                    target = w;
                    break;
                }
            }
            if (!target)
                target = checked;
        }
        m_moving = true;
        target->setFocus(reason);
        m_moving = false;
    }

    QPointer<QWidget> m_previous;
    bool m_moving = false;
};

QPointer<Filter>& installed()
{
    static QPointer<Filter> filter;
    return filter;
}

} // namespace

void install()
{
    if (installed() || !qApp)
        return;
    installed() = new Filter(qApp);
    qApp->installEventFilter(installed());
}

void uninstall()
{
    delete installed().data();
}

QList<QAbstractButton*> groupOf(QAbstractButton* option)
{
    if (!isOption(option))
        return {};
    QList<QAbstractButton*> members;
    if (QButtonGroup* group = option->group()) {
        members = group->buttons();
    } else if (QWidget* parent = option->parentWidget()) {
        for (QAbstractButton* b :
             parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (b->autoExclusive() && b->isCheckable() && !b->group())
                members << b;
    }
    // In the order Tab visits them.
    QList<QAbstractButton*> ordered;
    QWidget* w = option;
    do {
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && members.contains(b))
            ordered << b;
        w = w->nextInFocusChain();
    } while (w && w != option);
    for (QAbstractButton* b : std::as_const(members))
        if (!ordered.contains(b))
            ordered << b;
    return ordered;
}

} // namespace Tagomat::OptionGroupFocus
