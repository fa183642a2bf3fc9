// ScriptedDialogs.h
#pragma once

#include "core/VdDialogs.h"

// Answers the program's dialogs for the length of a test: queue the person's answers, run the code,
// then look at what was asked. A question without a fitting answer, or an answer left over at the end,
// fails the test.
class TScriptedDialogs final : public TDialogScript {
public:
    TScriptedDialogs();
    ~TScriptedDialogs() override;

private:
    TDialogScript *FPrevious = nullptr;
};
