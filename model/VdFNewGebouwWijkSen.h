// VdFNewGebouwWijkSen.h
#pragma once

#include "controls/BaseForm.h"
#include "controls/VdModalRun.h"

#include <QStringList>

#include <functional>

class QPushButton;
class TTolvernIntegerEdit;
class TtolvernComboBox;
class TtolvernStringEdit;

// The number of identical buildings a row may stand for.
constexpr int kMinGebouwAantal = 0;
constexpr int kMaxGebouwAantal = 1000;
// What the dialog and the buildings grid say about a wrong entry.
inline const QString kGebouwAantalFout =
    QStringLiteral("Het aantal gebouwen moet een geheel getal van 0 tot en met 1000 zijn.");
inline const QString kGebouwOmschrijvingFout = QStringLiteral("Vul een omschrijving van het gebouw in.");

// The categories of the buildings a neighbourhood holds, by the building kind's ordinal: "Woning / Nieuw",
// "Woning / Bestaand", "Utiliteit / Nieuw", "Utiliteit / Bestaand". The grid names each building's own
// kind with them; the dialog adds new buildings only and offers NieuwGebouwTypeList.
const QStringList &GebouwCategorieList();

// The dialog's categories, by item index in NieuwGebouwTypeList.
enum TNieuwGebouwCategorie { ngWoningNieuw = 0, ngUtiliteitNieuw = 1 };

// The small dialog "Nieuw gebouw": a description, a category and a number of identical buildings for the
// building that the neighbourhood's grid is about to add.
class TfrmNewGebouw final : public TBaseForm {
    Q_OBJECT
public:
    using TModalResult = TModalRun::TModalResult;
    static constexpr TModalResult mrNone = TModalRun::mrNone;
    static constexpr TModalResult mrOk = TModalRun::mrOk;
    static constexpr TModalResult mrCancel = TModalRun::mrCancel;

    explicit TfrmNewGebouw(QWidget *parent = nullptr);

    QString GetOmschrijving() const;
    void SetOmschrijving(const QString &value);
    // The category's item index in NieuwGebouwTypeList (TNieuwGebouwCategorie), -1 for none.
    int GetCategory() const;
    void SetCategory(int value);
    int GetAantal();
    void SetAantal(int value);

    // OK: closes with mrOk when the entries are sound; otherwise says what is wrong in Dutch and stays.
    void btnOKClick();
    void btnAnnulerenClick();

    // Shows the dialog modally and answers how it was closed.
    int ShowModal();
    int GetModalResult() const { return FModalRun.Result(); }

    // A test's stand-in for the person: while set, ShowModal runs the script on the shown dialog in place
    // of the event loop; a dialog the script leaves open counts as cancelled.
    using TModalScript = std::function<void(TfrmNewGebouw &dialog)>;
    static void SetModalScript(TModalScript script);

    TtolvernStringEdit *GetOmschrijvingEdit() const { return dseOmschrijving; }
    TTolvernIntegerEdit *GetAantalEdit() const { return dieAantal; }
    TtolvernComboBox *GetCategorieCombo() const { return rzCbxCategorie; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CloseWith(int result);

    TtolvernStringEdit *dseOmschrijving = nullptr;
    TtolvernComboBox *rzCbxCategorie = nullptr;
    TTolvernIntegerEdit *dieAantal = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuleren = nullptr;
    TModalRun FModalRun;
};
