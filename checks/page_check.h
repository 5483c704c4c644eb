#pragma once

#include "core/checks/link_check.h"

#include <QList>
#include <QString>

namespace Tagomat {

// The problems of a page's markup as the HTML checker of tidy-html5 finds them: its
// warnings and errors, each with its line and column (from 0, in characters) and its
// text ("Chyba: …", "Varování: …", the rest in tidy's words). Reads a copy of the text
// and writes nothing, nor to the program's output; may run on any thread.
QList<CheckProblem> checkPageMarkup(const QString& html);

} // namespace Tagomat
