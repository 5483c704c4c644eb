#include "platform/messages.h"

#include "platform/error_window.h"
#include "platform/help_window.h"

#include <QMessageBox>
#include <QPointer>

namespace Tagomat::Messages {

namespace {

Responder& responder()
{
    static Responder r;
    return r;
}

// Message boxes carry no title of their own: they show the program's name.
const QString BoxTitle = QStringLiteral("Tagomat");

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton boxButton(Answer a)
{
    switch (a) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::NoButton;
}

} // namespace

void setResponder(Responder r)
{
    responder() = std::move(r);
}

void notice(QWidget* parent, const QString& text)
{
    notice(parent, text, Icon::None, BoxTitle);
}

void notice(QWidget* parent, const QString& text, Icon icon, const QString& title)
{
    if (responder()) {
        responder()(Request{Kind::Notice, text, title, icon, Choice::YesNo, Answer::Ok, true});
        return;
    }
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

void warning(QWidget* parent, const QString& title, const QString& text)
{
    notice(parent, text, Icon::Exclamation, title);
}

Answer ask(QWidget* parent, const QString& text, Icon icon, Choice choice, Answer defaultAnswer)
{
    if (responder())
        return responder()(Request{Kind::Question, text, {}, icon, choice, defaultAnswer, true});
    QMessageBox::StandardButtons buttons;
    switch (choice) {
    case Choice::YesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case Choice::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Choice::OkCancel:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Choice::RetryCancel:
        buttons = QMessageBox::Retry | QMessageBox::Cancel;
        break;
    }
    QMessageBox box(boxIcon(icon), BoxTitle, text, buttons, parent);
    box.setDefaultButton(boxButton(defaultAnswer));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Cancel;
    }
}

void error(QWidget* parent, const QString& text, bool modal)
{
    if (responder()) {
        responder()(
            Request{Kind::Error, text, {}, Icon::Critical, Choice::YesNo, Answer::Ok, modal});
        return;
    }
    auto* window = new ErrorWindow(parent);
    window->setMessage(text);
    if (modal) {
        window->exec();
        delete window;
    } else {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
}

void error(QWidget* parent, const QString& caption, const QString& label, const QString& text)
{
    if (responder()) {
        responder()(
            Request{Kind::Error, text, caption, Icon::Critical, Choice::YesNo, Answer::Ok, true});
        return;
    }
    ErrorWindow window(parent);
    window.setWindowTitle(caption);
    window.setLabel(label);
    window.setMessage(text);
    window.exec();
}

void help(QWidget* parent, const QString& dialogCaption, const QString& text)
{
    if (responder()) {
        responder()(
            Request{Kind::Help, text, dialogCaption, Icon::None, Choice::YesNo, Answer::Ok, true});
        return;
    }
    HelpWindow window(parent);
    window.setTopic(dialogCaption, text);
    window.exec();
}

} // namespace Tagomat::Messages
