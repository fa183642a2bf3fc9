// VdFSearchReplace.h
#pragma once

#include "controls/BaseForm.h"
#include "controls/VdModalRun.h"

#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class TDataNode;
class TMatModule;
class TtolvernGroupBox;
class TtolvernStringEdit;

// The small modal window in which the user gives the product code to search for in the material lines of
// a materials module and, when replacing, the code to put in its place. The search and the questions per
// match are the module's and its parts'.
class TfrmSearchReplace final : public TBaseForm {
    Q_OBJECT
public:
    using TModalResult = TModalRun::TModalResult;
    static constexpr TModalResult mrNone = TModalRun::mrNone;
    static constexpr TModalResult mrOk = TModalRun::mrOk;
    static constexpr TModalResult mrCancel = TModalRun::mrCancel;

    explicit TfrmSearchReplace(QWidget *parent = nullptr);
    ~TfrmSearchReplace() override;

    // Replace as well: shows the replace panel and the caption "Zoek en Vervang" (else "Zoeken").
    bool GetOokVervangen() const { return FOokVervangen; }
    void SetOokVervangen(bool value);
    TMatModule *GetMatModule() const { return FMatModule; }
    void SetMatModule(TMatModule *value) { FMatModule = value; }

    QString GetZoekMateriaal() const;
    void SetZoekMateriaal(const QString &value);
    QString GetVervangMateriaal() const;
    void SetVervangMateriaal(const QString &value);
    void SetActiveProductCodeAsAstring(const QString &value) { SetZoekMateriaal(value); }

    TtolvernStringEdit *GetZoekenNaarEdit() const { return dseZoekenNaar; }
    TtolvernStringEdit *GetVervangenDoorEdit() const { return dseVervangenDoor; }
    QLabel *GetZoekMatPanel() const { return pnlZoekMat; }
    QLabel *GetVervangMatPanel() const { return pnlVervangMat; }
    TtolvernGroupBox *GetVervangenPanel() const { return rzPnlVervangen; }
    QPushButton *GetOKButton() const { return btnOK; }
    QPushButton *GetAnnulerenButton() const { return btnAnnuleren; }

    // Runs the search (or replace) over the module; the window then closes with the OK result. A
    // replacement code that the catalogue does not know is refused with a message and the window stays.
    void btnOKClick();
    // The material layout: the second label lower down and every code control shown. Bound to nothing.
    void SetMaterialLayout();

    // Shows the window modally and answers how it was closed.
    int ShowModal();
    int GetModalResult() const { return FModalRun.Result(); }
    void CloseWith(TModalResult result);

    // A test's stand-in for the person: while set, ShowModal runs the script on the shown window in place
    // of the event loop; a window the script leaves open counts as cancelled.
    using TModalScript = std::function<void(TfrmSearchReplace &form)>;
    static void SetModalScript(TModalScript script);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool FOokVervangen = false;
    TMatModule *FMatModule = nullptr;
    TModalRun FModalRun;

    QLabel *lblZoekenNaar = nullptr;
    TtolvernStringEdit *dseZoekenNaar = nullptr;
    QLabel *pnlZoekMat = nullptr;
    QPushButton *btnZoekMat = nullptr;
    TtolvernGroupBox *rzPnlVervangen = nullptr;
    QLabel *lblVervangenDoor = nullptr;
    TtolvernStringEdit *dseVervangenDoor = nullptr;
    QLabel *pnlVervangMat = nullptr;
    QPushButton *btnVervangMat = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuleren = nullptr;
};

// Whether the search commands apply to the active node: a materials module or one of its building parts.
bool CanSearchMaterials(const TDataNode *activeNode);
// The search command (replace off) or the search-and-replace command (replace on) on the active node: the
// module is the node itself or, for a building part, its module, whose selected line's code is proposed.
// Nothing happens for other nodes.
void ExecuteSearchReplace(TDataNode *activeNode, bool ookVervangen, QWidget *owner = nullptr);
