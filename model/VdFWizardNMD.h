// VdFWizardNMD.h
#pragma once

#include "core/VdException.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class TTolvernDoubleEdit;
class TWijkScenario;

// The largest gross floor area the wizard takes for the new building, m².
inline constexpr double kMaxWizardBVO = 100000000000.0;

// The archive of example projects that ships beside the program.
inline const QString kVoorbeeldArchief = QStringLiteral("voorbeeldprojecten.zip");
// The archive in the program's own folder.
QString VoorbeeldArchiefFile();

// A failure of the building wizard, with the message the user reads.
VD_DECLARE_EXCEPTION(EGebouwWizard, EVdException);

// The example-projects archive: a zip archive whose items with the extension ".lumo" (in any case) are
// project files, one example each. Items are only ever extracted into a file the caller names, never
// under their own name.
class TVoorbeeldArchief final {
public:
    // No example is larger than this; an item that claims or turns out to be larger is refused.
    static constexpr int64_t kMaxVoorbeeldSize = int64_t(64) * 1024 * 1024;

    // Opens the archive; a missing or damaged archive raises EGebouwWizard.
    explicit TVoorbeeldArchief(const QString &fileName);
    ~TVoorbeeldArchief();
    TVoorbeeldArchief(const TVoorbeeldArchief &) = delete;
    TVoorbeeldArchief &operator=(const TVoorbeeldArchief &) = delete;

    // The examples in archive order: each item's name without its extension (a folder part stays).
    const QStringList &Voorbeelden() const { return FNames; }
    // Writes the example at that position of Voorbeelden into the file (made or replaced). An item that
    // is too large or cannot be read whole raises EGebouwWizard.
    void Extract(int index, const QString &targetFile) const;

private:
    QString FFileName;
    struct zip *FZip = nullptr;
    QStringList FNames;
    QList<uint64_t> FItems; // the archive index of each example
};

// The wizard's dialog: choose an example building and enter the floor area the new building gets.
class Tfrm_WizardNMD final : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_WizardNMD(QWidget *parent = nullptr);

    void AddVoorbeeldgebouw(const QString &name);
    QStringList Voorbeeldgebouwen() const;
    // The text of the chosen example.
    QString GetActiveVoorbeeldgebouw() const;
    int GetActiveIndex() const;
    void SetActiveIndex(int index);
    double GetBVO() const;
    void SetBVO(double value);

    // "OK": closes only with a valid floor area above 0 m²; otherwise says why and stays open.
    void accept() override;

private:
    QLabel *lblWizardUitleg = nullptr;
    QLabel *imgBuilding = nullptr;
    QComboBox *cbxVoorbeeldgebouw = nullptr;
    TTolvernDoubleEdit *edtBVO = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuleren = nullptr;
};

// How the wizard's dialog is put before the user: it answers QDialog::Accepted or Rejected. Without a
// runner the dialog runs modally; tests install one that fills in the dialog and presses a button.
using TWizardDialogRunner = std::function<int(Tfrm_WizardNMD &dialog)>;
void SetWizardDialogRunner(TWizardDialogRunner runner);

// The building wizard on a neighbourhood scenario, with the examples of the archive: the chosen
// example's first building is added to the neighbourhood as a new building of its kind, its design
// copied and its quantities scaled to the floor area entered. Whatever fails is told to the user and
// leaves the project as it was.
void RunGebouwWizard(TWijkScenario &scenario, const QString &archiveFile);
