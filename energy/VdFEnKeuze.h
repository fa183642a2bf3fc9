// VdFEnKeuze.h
#pragma once

#include "controls/BaseForm.h"
#include "core/VdOwnedEvent.h"

#include <QPointer>

class QWidget;
class TStringList;
class TtolvernRadioGroup;

// The energy module of a new building: the choice of its calculation method, from the methods of the
// building's kind. Choosing tells the module (OnRekenMethChanged) and then that the data changed.
class Tfrm_EnNPRKeuze final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_EnNPRKeuze(QWidget *parent = nullptr);

    // The index of the chosen method in the list shown, -1 for none.
    int GetKeuze() const;
    void SetKeuze(int value);
    // Shows the methods of a list (each with its method as object) and chooses `current`; raises nothing.
    void ShowMethods(const TStringList &methods, int current);
    // The method of the chosen item, -1 for none.
    int ChosenMethod() const;
    TtolvernRadioGroup *RadioGroup() const { return rzRgbxNPRKeuze; }

    // Raised by a choice, before the data-changed event.
    TOwnedEvent OnRekenMethChanged;

private:
    void rzRgbxNPRKeuzeClick();

    QWidget *pnlNPRKeuze = nullptr;
    TtolvernRadioGroup *rzRgbxNPRKeuze = nullptr;
};

// The application's instance, null while there is none.
extern QPointer<Tfrm_EnNPRKeuze> frm_EnNPRKeuze;

// The binding of a new building's energy module to the form.
class TEnModule;
// The node's common fill, then the kind's methods with the module's method chosen.
void FillNPRKeuze(TEnModule &module, const TStringList &methods);
// Validates the form and, when it passes, gives the module the chosen method.
bool ReadNPRKeuze(TEnModule &module);
// The chosen method to the module (the form's OnRekenMethChanged).
void RekenMethFromNPRKeuze(TEnModule &module);
// Binds the form's OnRekenMethChanged to the module's RekenMethChanged; releases it again.
void BindNPRKeuze(TEnModule &module);
void ReleaseNPRKeuze(TEnModule &module);
