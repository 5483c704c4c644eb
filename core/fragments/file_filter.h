#pragma once

#include <QString>

namespace Tagomat {

// Turns a file-chooser filter written as "description|patterns|description|patterns|"
// (patterns separated by ";") into the name filter list of the file dialog:
// entries separated by ";;", each "description (pattern pattern ...)".
// A description that already ends with its own patterns in parentheses is kept as it
// is, so "BMP soubor(*.bmp)|*.bmp|" gives "BMP soubor(*.bmp)". The pattern "*.*"
// means every file and becomes "*", since names on this system need not have a dot.
// Order is kept, so the first entry stays the one selected at first.
QString qtNameFilter(const QString& filter);

} // namespace Tagomat
