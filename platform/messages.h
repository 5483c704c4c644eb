#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace Tagomat::Messages {

// Every message box, the error window and the help window of the program go
// through these functions, so that tests can answer them without a person.

enum class Kind
{
    Notice,   // a plain message box with one "OK" button
    Question, // a message box with a choice of answers
    Error,    // the error window "Chyba"
    Help      // the help window "Nápověda - "
};

enum class Icon
{
    None,
    Question,
    Exclamation,
    Critical,
    Information
};

enum class Answer
{
    Ok,
    Yes,
    No,
    Cancel,
    Retry
};

enum class Choice
{
    YesNo,
    YesNoCancel,
    OkCancel,
    RetryCancel
};

struct Request
{
    Kind kind = Kind::Notice;
    QString text;
    QString caption; // for help: the dialog's caption appended to "Nápověda - ";
                     // for a notice or an error window with a title of its own: that title
    Icon icon = Icon::None;
    Choice choice = Choice::YesNo;
    Answer defaultAnswer = Answer::Ok;
    bool modal = true;
};

// Shows a plain message box with an OK button.
void notice(QWidget* parent, const QString& text);
// The same with an icon and a title of its own (the request's caption).
void notice(QWidget* parent, const QString& text, Icon icon, const QString& title);
// Shows a warning box with a title of its own, an exclamation icon and an OK button
// (the request's caption holds the title).
void warning(QWidget* parent, const QString& title, const QString& text);
// Asks a question; returns the button pressed (Cancel when the box is closed).
Answer ask(QWidget* parent, const QString& text, Icon icon, Choice choice, Answer defaultAnswer);
// Shows the error window with a code or a sentence; modal unless told otherwise.
void error(QWidget* parent, const QString& text, bool modal = true);
// The same window with a caption and a first label of its own ("Nový projekt-chyba",
// "Pozor: "), modal.
void error(QWidget* parent, const QString& caption, const QString& label, const QString& text);
// Shows the help window with a dialog's caption and its help text, modally.
void help(QWidget* parent, const QString& dialogCaption, const QString& text);

// Replaces the windows by a function that answers every request (tests).
// An empty function restores the real windows.
using Responder = std::function<Answer(const Request&)>;
void setResponder(Responder responder);

} // namespace Tagomat::Messages
