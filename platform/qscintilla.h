#pragma once

// QScintilla's headers are written with Qt's lower-case keywords, which this program
// switches off (QT_NO_KEYWORDS); they are read here with those words standing for the
// macros. Include QScintilla only through this header, and only in .cpp files of
// platform/, the lexer's header and the tests that reach the control itself.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexercustom.h>
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots
