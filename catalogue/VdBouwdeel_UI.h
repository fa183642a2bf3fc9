// VdBouwdeel_UI.h
#pragma once

#include "catalogue/VdBouwdeel.h"
#include "controls/BaseForm.h"
#include "core/VdNodeLinks.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;
class TBouwdeelMatList;
class Tfrm_BouwdeelAll;
class TnmdProduct;

// The private clipboard format of material lines, as a MIME type of the system clipboard.
inline const QString kBouwDeelMatClipboardFormat = QStringLiteral("application/x-vd-TA-BouwDeelMat");

// Puts the lines first..last of the list on the clipboard: the count, then the "BouwdeelMat" section of
// each line, in the binary stream form. Indexes outside the list are left out; nothing at all is put on
// the clipboard when no line is left.
void CopyToClipboardBouwDeelMats(const TBouwdeelMatList &list, int first, int last);
// Appends copies of the lines on the clipboard (new ids; products looked up in the loaded catalogue) and
// answers how many. A clipboard without the format adds nothing; damaged data raises the stream's
// exception and adds nothing either.
int PasteFromClipboardBouwDeelMats(TBouwdeelMatList &list);
bool ClipboardHasBouwDeelMats();

// Picks a product in the catalogue browser: true with `product` set when the user chose one.
using TSelectProductFunc = std::function<bool(const QString &description, TnmdProduct *&product)>;
// The browser the parts open; an empty function restores the program's catalogue browser.
void SetSelectProductFunc(TSelectProductFunc func);

// What a building part uses of the product detail form that docks beside its grid. Without a view of
// its own (no Show member) a part uses the program's detail form frm_MatLibBasic.
struct TProductDetailsView {
    // Shows the line (read-only or not) docked into the panel.
    std::function<void(TBouwDeelMat &line, bool readOnly, QWidget *dock)> Show;
    std::function<void()> Hide;
    std::function<bool()> IsShowing;
    // Writes the form's values back into the line it shows.
    std::function<void()> Save;
    // Binds the form's material-changed and data-changed events (empty handlers unbind).
    std::function<void(TNotifyEvent onMaterialChanged, TBaseForm::TNotifyEvent onDataChanged)> Bind;
};
void SetProductDetailsView(TProductDetailsView view);

// "/mk" on the command line; noted at start-up and read by nothing.
bool MkSwitch();

// A building part as the user edits it: the node's actions, the shared materials grid form, the catalogue
// pick, the product details, search and replace of product codes, and copy and paste of lines.
class TBouwdeel_UI : public TBouwdeel {
public:
    TBouwdeel_UI(TDataNode *parent, TBouwdeelSoort soort);
    ~TBouwdeel_UI() override;

    // The grid form is showing this part.
    bool GetFormVisible() const;

    void CloseForm() override;
    void FillForm() override;
    void SetActions() override;
    void ShowForm(QWidget *parent) override;

    // Unbinds the grid form's and detail form's events and the first three buttons.
    void UnSetActions();
    // Fills the grid with one row per line.
    void SetGridData();
    // The product code of the line in the grid's active row; "S00003" without one.
    QString GetActiveMaterial() const;
    // Search (without replacement code) or replace of a product code over the lines, asking per match;
    // the two flags are shared by all parts of one walk.
    void SearchMaterials(const QString &zoekMateriaal, const QString &vervangMateriaal, bool &bConfirm,
                         bool &bQuit) override;
    // Refills the grid when it shows this part.
    void LinesRemoved() override;
    // Replaces the line at index by a new line of the product with the old quantity, boundary, remark and
    // shell flag.
    void ReplaceMaterial(TnmdProduct *newProduct, int index);

    // Action handlers.
    void InsertOnForm(QObject *sender = nullptr);
    void DeleteOnForm(QObject *sender = nullptr);
    void OnCatalog(QObject *sender = nullptr);
    void ChangeOnForm(QObject *sender = nullptr);
    void MaterialChanged(QObject *sender = nullptr);
    void DetailsChanged(QObject *sender = nullptr);
    void SetProductDetailsForm(QObject *sender = nullptr);
    void InsertNewEmptyProduct(QObject *sender = nullptr);
    void CopyOnForm(QObject *sender = nullptr);
    void PasteOnForm(QObject *sender = nullptr);
    // Asked before a boundary is chosen in the grid: a line with a single product has none.
    bool CheckBegrenzing(QObject *sender = nullptr);
    void UpdateActionStates();

private:
    Tfrm_BouwdeelAll *GridForm() const;
    bool IsBestaandeWoning() const;
    // The line of a grid row, or null.
    TBouwDeelMat *LineOfRow(int row) const;
    void SaveActiveMaterial();
    // False (after telling the user) when a typed code is not in the catalogue; the line is then unchanged.
    bool ApplyGridRow(TBouwDeelMat &line, const TBouwdeelMatGridData &data);
    void HideProductDetails();
    void ShowProductDetails(TBouwDeelMat *line);
    void SelectMaterialRow(int index);
    void SetActionEnabled(const QString &name, bool enabled);

    bool FFormVisible = false;
};

class TFundering_UI final : public TBouwdeel_UI {
public:
    explicit TFundering_UI(TDataNode *parent) : TBouwdeel_UI(parent, TBouwdeelSoort::Fundering) {}
};

class TGevels_UI final : public TBouwdeel_UI {
public:
    explicit TGevels_UI(TDataNode *parent) : TBouwdeel_UI(parent, TBouwdeelSoort::Gevels) {}
};

class TBinnenWand_UI final : public TBouwdeel_UI {
public:
    explicit TBinnenWand_UI(TDataNode *parent) : TBouwdeel_UI(parent, TBouwdeelSoort::Binnenwanden) {}
};

class TBeganeGrondVloer_UI final : public TBouwdeel_UI {
public:
    explicit TBeganeGrondVloer_UI(TDataNode *parent) : TBouwdeel_UI(parent, TBouwdeelSoort::Vloeren) {}
};

class TDak_UI final : public TBouwdeel_UI {
public:
    explicit TDak_UI(TDataNode *parent) : TBouwdeel_UI(parent, TBouwdeelSoort::Daken) {}
};

class TInstVoorzieningen_UI final : public TBouwdeel_UI {
public:
    explicit TInstVoorzieningen_UI(TDataNode *parent) : TBouwdeel_UI(parent, TBouwdeelSoort::Installaties) {}
};

class TVasteInrichting_UI final : public TBouwdeel_UI {
public:
    explicit TVasteInrichting_UI(TDataNode *parent) : TBouwdeel_UI(parent, TBouwdeelSoort::Inrichting) {}
};

class TWijkInstallaties_UI final : public TBouwdeel_UI {
public:
    explicit TWijkInstallaties_UI(TDataNode *parent) : TBouwdeel_UI(parent, TBouwdeelSoort::WijkInstallaties)
    {
    }
};

class TWijkVerharding_UI final : public TBouwdeel_UI {
public:
    explicit TWijkVerharding_UI(TDataNode *parent) : TBouwdeel_UI(parent, TBouwdeelSoort::WijkVerharding) {}
};

// The editing part of a kind, as the materials modules make them; null for TBouwdeelSoort::Geen.
std::unique_ptr<TBouwdeel_UI> CreateBouwdeel_UI(TBouwdeelSoort soort, TDataNode *parent);
// Lets the materials modules make the editing parts above (done once when this unit is loaded; start-up
// calls it again to be sure).
void RegisterBouwdeelParts();
