// ScriptedDialogs.cpp
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

TScriptedDialogs::TScriptedDialogs() : FPrevious(DialogScript())
{
    SetDialogScript(this);
}

// Puts the previous script back before reporting, so scopes can nest; ADD_FAILURE is nonfatal, so
// leftover answers are reported after the problems.
TScriptedDialogs::~TScriptedDialogs()
{
    SetDialogScript(FPrevious);
    for (const QString &problem : Problems())
        ADD_FAILURE() << problem.toStdString();
    if (PendingAnswers() > 0)
        ADD_FAILURE() << PendingAnswers() << " scripted dialog answer(s) were never asked for";
}
