#pragma once

#include <QList>
#include <QString>

// What a fixed-fragment tag command leaves in the line "ab" + selection + "cd": once with
// nothing selected and once with "XY" selected. ‸ marks the caret. Written out in full so
// that the tables of commands and the widgets that run them are both checked against them.
struct FragmentCase
{
    QString id; // the command (TagCommandId)
    QString withoutSelection;
    QString withSelection;
};

// One case for every fixed-fragment tag command.
QList<FragmentCase> fragmentCases();
