// FMatLib.h
#pragma once

#include "controls/BaseForm.h"

#include <QPointer>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class TBouwDeelMat;
class TTolvernDoubleEdit;
class TTolvernMemo;
class TnmdProduct;
class TnmdProductonderdeel;
class TnmdProductvariant;
class TtolvernComboBox;
class TtolvernGrid;
class TtolvernStringEdit;

// The base of the forms that show one catalogue product: the material line shown and its product, both
// the caller's.
class TProductForm : public TBaseForm {
    Q_OBJECT
public:
    explicit TProductForm(QWidget *parent = nullptr);

    TBouwDeelMat *GetBouwdeelMat() const { return FBouwdeelMat; }
    TnmdProduct *GetProduct() const { return FProduct; }

    // The help topic the form's "Help" button opens.
    int GetHelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }

protected:
    TBouwDeelMat *FBouwdeelMat = nullptr;
    TnmdProduct *FProduct = nullptr;

private:
    int FHelpContext = 0;
};

// "Wijzig product": the product of a material line with its element, code, name, unit and explanation,
// the line's dimensions, the variant of a product scaled by table, and the line's remark. Docked beside a
// building part's grid it edits the line in place: leaving an edit or choosing a variant tells the part
// (OnMaterialChanged, then the data-changed event, then OnMaterialChanged again), which writes the form
// back through SaveBouwDeelMat and recalculates.
class Tfrm_MatLibBasic final : public TProductForm {
    Q_OBJECT
public:
    static constexpr int kDimensionRows = 5;

    explicit Tfrm_MatLibBasic(QWidget *parent = nullptr);

    // In dialog view the form is a window of its own with "OK", "Annuleren" and "Help"; otherwise it has
    // no border and fills the panel it is docked into.
    bool GetDialogView() const { return FDialogView; }
    void SetDialogView(bool value);
    // Shows or hides the unit label and drop-down.
    void SetShowUnit(bool value);
    void SetOnMaterialChanged(TNotifyEvent value) { FOnMaterialChanged = std::move(value); }

    // Shows a material line: its product (code and name read-only), dimensions, variant and remark.
    void SetBouwdeelMat(TBouwDeelMat *line);
    // Writes the dimensions, the remark and, for a product scaled by table, the variant back into the line.
    void SaveBouwDeelMat();
    // Shows a product's defaults, without remark.
    void SetProduct(TnmdProduct *product);
    // Shows the product of a product part with its defaults.
    void SetProductComponent(TnmdProductonderdeel *component);
    // Nothing is kept of a product or part shown by itself.
    void SaveProduct() {}
    void SaveProductComponent() {}

    // Puts the form into `panel` (filling it) and shows it.
    void DockProductDetails(QWidget *panel);
    // The form as a building part uses it: read-only or not, the line, docked into the panel.
    void ShowDocked(TBouwDeelMat &line, bool readOnly, QWidget *panel);

    // The controls of a dimension row by name: "Label", "Edit" or "Units" with the row 1 to 5; nullptr
    // for any other row.
    QLabel *DimLabel(int index) const;
    TTolvernDoubleEdit *DimEdit(int index) const;
    QLabel *DimUnits(int index) const;

    QLabel *GetElementLabel() const { return FLblElement; }
    TtolvernStringEdit *GetCodeEdit() const { return FEdtCode; }
    TtolvernStringEdit *GetNaamEdit() const { return FEdtNaam; }
    TtolvernComboBox *GetEenheidBox() const { return FCbxEenheid; }
    QLabel *GetVariantLabel() const { return FLblVariant; }
    TtolvernComboBox *GetVariantBox() const { return FCbxVariant; }
    TtolvernStringEdit *GetOpmerkingenEdit() const { return FEdtOpmerkingen; }
    QLabel *GetOpmerkingenLabel() const { return FLblOpmerkingen; }
    TTolvernMemo *GetToelichtingMemo() const { return FMemToelichting; }
    QPushButton *GetHelpButton() const { return FBtnHelp; }
    // The element name as the label shows it, shortened with "." when it does not fit.
    QString ElementText() const;
    void btnHelpClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    // Fills the form from the product, with the line's values when `line` is given, else the defaults.
    void FillFromProduct(TnmdProduct *product, const TBouwDeelMat *line);
    void ShowDimensionRow(int index, double value, bool editable);
    void SetDimensionEditable(int index, bool editable);
    void FitElementLabel();
    void VariantChosen();
    void ShowExplanation(const TnmdProductvariant *variant);
    // Leaving an edit, or choosing a variant.
    void FireExit();
    TnmdProductvariant *SelectedVariant() const;

    bool FDialogView = false;
    TnmdProductonderdeel *FProductComponent = nullptr;
    TNotifyEvent FOnMaterialChanged;
    QString FElementName; // the full name; the label may show it shortened
    bool FFilling = false;

    QGroupBox *FGroup = nullptr;
    QLabel *FLblElement = nullptr;
    TtolvernStringEdit *FEdtCode = nullptr;
    TtolvernStringEdit *FEdtNaam = nullptr;
    QLabel *FLblEenheid = nullptr;
    TtolvernComboBox *FCbxEenheid = nullptr;
    QLabel *FLblVariant = nullptr;
    TtolvernComboBox *FCbxVariant = nullptr;
    QLabel *FLblOpmerkingen = nullptr;
    TtolvernStringEdit *FEdtOpmerkingen = nullptr;
    TTolvernMemo *FMemToelichting = nullptr;
    QPushButton *FBtnOK = nullptr;
    QPushButton *FBtnAnnuleren = nullptr;
    QPushButton *FBtnHelp = nullptr;
};

// "Productsamenstelling": the parts of a composite product in a grid, with its environmental cost and its
// U and Rc values. No catalogue product is composite, so the program never shows it.
class Tfrm_MatLibSp final : public TProductForm {
    Q_OBJECT
public:
    explicit Tfrm_MatLibSp(QWidget *parent = nullptr);

    bool GetCanBeModified() const { return FCanBeModified; }
    void SetCanBeModified(bool value);
    bool GetUseCustomValue() const { return FUseCustomValue; }
    // Also enables the button that recalculates the values from the parts.
    void SetUseCustomValue(bool value);

    double GetRcVal() const;
    double GetUVal() const;
    // Column 0 and column 2 of the grid's current row.
    QString GetActiveComponentProductCode() const;
    double GetActiveComponentHoeveelheid() const;
    int GetActiveRow() const;

    TtolvernGrid *GetGrid() const { return FGrid; }
    TTolvernDoubleEdit *GetMilieukostenEdit() const { return FEdtMilieukosten; }
    TTolvernDoubleEdit *GetUEdit() const { return FEdtU; }
    TTolvernDoubleEdit *GetRcEdit() const { return FEdtRc; }
    QPushButton *GetRecalculateButton() const { return FBtnRecalculate; }

    TNotifyEvent OnGridRowChanged;
    TNotifyEvent OnRcChanged;
    TNotifyEvent OnRecalculate;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CellEdited(int row, int col);
    void ValueChanged();

    bool FCanBeModified = false;
    bool FUseCustomValue = false;
    TtolvernGrid *FGrid = nullptr;
    TTolvernDoubleEdit *FEdtMilieukosten = nullptr;
    TTolvernDoubleEdit *FEdtU = nullptr;
    TTolvernDoubleEdit *FEdtRc = nullptr;
    QPushButton *FBtnRecalculate = nullptr;
    QPushButton *FBtnWijzig = nullptr;
};

// The application's two product forms, made at start-up.
extern QPointer<Tfrm_MatLibBasic> frm_MatLibBasic;
extern QPointer<Tfrm_MatLibSp> frm_MatLibSp;

// Makes `form` the product detail form that building parts dock beside their grid.
void UseAsProductDetails(Tfrm_MatLibBasic &form);
