// The one command list: whether a command may run follows its needs and the features'
// named conditions; a command is one action wherever it shows, in the groups of menus
// and tool bars it names, in their order; registering it again changes it in every host.
#include "host/action_registry.h"
#include "host/command_list.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace Tagomat;

using Need = ActionRegistry::Need;

namespace {

Command command(const QString& id, const QString& text, QStringList groups,
                Command::Operation run = {})
{
    Command c;
    c.id = id;
    c.text = text;
    c.groups = std::move(groups);
    c.run = std::move(run);
    return c;
}

QStringList texts(const QWidget* container)
{
    QStringList list;
    for (const QAction* a : container->actions())
        list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

} // namespace

class TestCommandList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        for (const QString& id : CommandList::ids())
            CommandList::remove(id);
    }

    // Every need against every part of the state it asks for, and a feature's condition.
    void needsFollowTheState_data()
    {
        QTest::addColumn<int>("needs");
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QStringList>("holding");
        QTest::addColumn<bool>("allowed");
        const QStringList none;
        const QStringList connected{QStringLiteral("connected")};
        // needs, conditions, document, unlocked, selection, conditions that hold, allowed
        QTest::newRow("always, nothing open")
            << int(Need::Always) << none << false << true << false << none << true;
        QTest::newRow("always, source locked")
            << int(Need::Always) << none << true << false << false << none << true;
        QTest::newRow("document, none open")
            << int(Need::Document) << none << false << true << false << none << false;
        QTest::newRow("document, open")
            << int(Need::Document) << none << true << true << false << none << true;
        QTest::newRow("document, open and locked")
            << int(Need::Document) << none << true << false << false << none << true;
        QTest::newRow("unlocked, locked")
            << int(Need::Unlocked) << none << true << false << false << none << false;
        QTest::newRow("unlocked, none open")
            << int(Need::Unlocked) << none << false << true << false << none << true;
        QTest::newRow("source view, none open")
            << int(Need::SourceView) << none << false << true << false << none << false;
        QTest::newRow("source view, locked")
            << int(Need::SourceView) << none << true << false << false << none << false;
        QTest::newRow("source view, shown")
            << int(Need::SourceView) << none << true << true << false << none << true;
        QTest::newRow("selection, none") << int(Need::SourceView | Need::Selection) << none << true
                                         << true << false << none << false;
        QTest::newRow("selection, made") << int(Need::SourceView | Need::Selection) << none << true
                                         << true << true << none << true;
        QTest::newRow("condition, not holding")
            << int(Need::Always) << connected << false << true << false << none << false;
        QTest::newRow("condition, holding")
            << int(Need::Always) << connected << false << true << false << connected << true;
        QTest::newRow("condition and document, none open")
            << int(Need::Document) << connected << false << true << false << connected << false;
        QTest::newRow("another condition holding")
            << int(Need::Always) << connected << true << true << true
            << QStringList{QStringLiteral("busy")} << false;
    }
    void needsFollowTheState()
    {
        QFETCH(int, needs);
        QFETCH(QStringList, conditions);
        QFETCH(bool, document);
        QFETCH(bool, unlocked);
        QFETCH(bool, selection);
        QFETCH(QStringList, holding);
        QFETCH(bool, allowed);
        ActionRegistry::State state;
        state.document = document;
        state.unlocked = unlocked;
        state.selection = selection;
        state.conditions = QSet<QString>(holding.begin(), holding.end());
        QCOMPARE(ActionRegistry::allows(needs, conditions, state), allowed);

        // A registered command's action is enabled by the same rule.
        ActionRegistry registry;
        Command c = command(QStringLiteral("test.command"), QStringLiteral("Příkaz"), {});
        c.needs = needs;
        c.conditions = conditions;
        QAction* action = registry.addCommand(c, nullptr);
        registry.setState(state);
        QCOMPARE(action->isEnabled(), allowed);
        // A feature's condition is set on its own: the rest of the state stays.
        registry.setCondition(QStringLiteral("busy"), !holding.contains(QStringLiteral("busy")));
        QCOMPARE(registry.state().document, document);
        QCOMPARE(registry.state().unlocked, unlocked);
        QCOMPARE(registry.state().selection, selection);
        QCOMPARE(action->isEnabled(), allowed);
    }

    // A command named in a menu group and a tool bar group is one action in both, with
    // one handler; the button is read by its tool tip.
    void oneActionWhereverShown()
    {
        QMenu menu;
        QToolBar bar;
        ActionRegistry registry;
        registry.addGroup(QStringLiteral("group.menu"), &menu);
        registry.addGroup(QStringLiteral("group.bar"), &bar);
        int runs = 0;
        Command c = command(QStringLiteral("test.save"), QStringLiteral("Uložit jako"),
                            {QStringLiteral("group.menu"), QStringLiteral("group.bar")},
                            [&runs](ProgramHost*) { ++runs; });
        c.toolTip = QStringLiteral("Uložit jako...");
        c.icon = QStringLiteral("saveas");
        c.iconLabel = QStringLiteral("U..");
        CommandList::add(c);
        registry.attach(nullptr);

        QAction* action = registry.action(QStringLiteral("test.save"));
        QVERIFY(action);
        QCOMPARE(menu.actions(), QList<QAction*>{action});
        QCOMPARE(bar.actions(), QList<QAction*>{action});
        QCOMPARE(registry.actionsOf(QStringLiteral("test.save")), QList<QAction*>{action});
        QCOMPARE(action->text(), QStringLiteral("Uložit jako"));
        QCOMPARE(bar.widgetForAction(action)->accessibleName(), QStringLiteral("Uložit jako..."));
        QVERIFY(!action->isIconVisibleInMenu());
        action->trigger();
        QCOMPARE(runs, 1);

        // Registered again (a feature replacing a placeholder), the same action changes.
        int replaced = 0;
        c.text = QStringLiteral("Uložit jinak");
        c.run = [&replaced](ProgramHost*) { ++replaced; };
        CommandList::add(c);
        QCOMPARE(registry.action(QStringLiteral("test.save")), action);
        QCOMPARE(menu.actions(), QList<QAction*>{action});
        QCOMPARE(action->text(), QStringLiteral("Uložit jinak"));
        action->trigger();
        QCOMPARE(runs, 1);
        QCOMPARE(replaced, 1);

        // Removed, it leaves the host.
        CommandList::remove(QStringLiteral("test.save"));
        QVERIFY(!registry.action(QStringLiteral("test.save")));
        QVERIFY(menu.actions().isEmpty());
    }

    // Groups keep their place in a container and their order, whatever order commands
    // come in; a separated group shows its separator only once it holds a command; a
    // command placed before its group is declared waits for it.
    void groupsKeepTheirPlace()
    {
        QMenu menu;
        ActionRegistry registry;
        registry.addGroup(QStringLiteral("group.first"), &menu);
        registry.addGroup(QStringLiteral("group.second"), &menu);
        menu.addAction(QStringLiteral("Vlastní položka"));
        registry.addGroup(QStringLiteral("group.third"), &menu, true);
        QCOMPARE(texts(&menu), QStringList{QStringLiteral("Vlastní položka")});

        registry.attach(nullptr);
        CommandList::add(command(QStringLiteral("c.second"), QStringLiteral("B"),
                                 {QStringLiteral("group.second")}));
        CommandList::add(command(QStringLiteral("c.third"), QStringLiteral("D"),
                                 {QStringLiteral("group.third")}));
        CommandList::add(command(QStringLiteral("c.first"), QStringLiteral("A"),
                                 {QStringLiteral("group.first")}));
        CommandList::add(command(QStringLiteral("c.second2"), QStringLiteral("C"),
                                 {QStringLiteral("group.second")}));
        CommandList::add(command(QStringLiteral("c.later"), QStringLiteral("E"),
                                 {QStringLiteral("group.later")}));
        QCOMPARE(texts(&menu), (QStringList{"A", "B", "C", "Vlastní položka", "-", "D"}));
        QCOMPARE(registry.groupActions(QStringLiteral("group.second")).size(), 2);

        menu.addAction(QStringLiteral("Konec"));
        registry.addGroup(QStringLiteral("group.later"), &menu);
        QCOMPARE(texts(&menu),
                 (QStringList{"A", "B", "C", "Vlastní položka", "-", "D", "Konec", "E"}));
    }

    // A window command opens its window as its registration says, and the list names it.
    void windowCommandsOpenAsRegistered()
    {
        QList<WindowOpening> asked;
        Command c = command(QStringLiteral("test.window"), QStringLiteral("Okno"), {});
        c.opening = WindowOpening::ModelessOwned;
        c.window = [&asked](ProgramHost*, const WindowRequest& r) { asked << r.opening; };
        CommandList::add(c);
        CommandList::add(command(QStringLiteral("test.operation"), QStringLiteral("Operace"), {},
                                 [](ProgramHost*) {}));
        QCOMPARE(CommandList::windowCommands(), QStringList{QStringLiteral("test.window")});
        CommandList::trigger(nullptr, QStringLiteral("test.window"));
        QVERIFY(CommandList::openWindow(nullptr, QStringLiteral("test.window"),
                                        WindowRequest{WindowOpening::ModelessUnowned}));
        QVERIFY(!CommandList::openWindow(nullptr, QStringLiteral("test.operation"), {}));
        QCOMPARE(asked, (QList<WindowOpening>{WindowOpening::ModelessOwned,
                                              WindowOpening::ModelessUnowned}));
    }
};

QTEST_MAIN(TestCommandList)
#include "tst_command_list.moc"
