/*
 * Drives the product detail form with simulated input against a small catalogue written to test
 * files, checking what the form shows and what ends up in a building part's line. The fixture
 * loads the catalogue, creates the form and hooks its callbacks; a test then hands it a line,
 * imitates typing or choosing, and compares form, line and recorded events. The material-changed
 * callback saves the form into the line, so a line must outlive its use by the form. A separate
 * test covers the composition form's grid, and the last one is for viewing by hand.
 */
#include "catalogue/FMatLib.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Memo.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdDialogs.h"

#include "support/ManualViewer.h"
#include "support/NmdTestCatalogue.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// PLAAT is scaled by its two dimensions; PAAL by table, with two variants; ZAND has no dimensions.
const QString kProductRows = QStringLiteral(R"(
INSERT INTO Eenheid VALUES ('mm', 'mm'), ('m2', 'm²'), ('m1', 'm'), ('m3', 'm³');
INSERT INTO Element (id, code, elementnaam) VALUES (1, '21', 'buitenwanden'), (2, '17', 'Paalfunderingen');
INSERT INTO Product (id, productcode, productnaam, element_id, functionele_eenheid, schalingstype_id,
                     dimensie_1, dimensie_2, rechtev_grootheid_dim1, rechtev_eenheid_dim1,
                     rechtev_grootheid_dim2, rechtev_eenheid_dim2, massa_volgens_tabel_grootheid,
                     massa_volgens_tabel_eenheid, toelichting_eindgebruiker, bugww_id) VALUES
    (1, 'PLAAT', 'Gipsplaat', 1, 'm2', 2, 12.5, 600, 'dikte', 'mm', 'breedte', 'mm', NULL, NULL,
        'Plaat op regelwerk', 1),
    (2, 'PAAL', 'Betonpaal prefab', 2, 'm1', 3, 250, 250, NULL, NULL, NULL, NULL, 'doorsnede', 'mm',
        '  Prefab paal  ', 1),
    (3, 'ZAND', 'Zand', 1, 'm3', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1);
INSERT INTO Productvariant (id, product_id, omschrijving, dimensie_1, dimensie_2, toelichting_eindgebruiker)
    VALUES (1, 2, 'Paal 220', 220, 220, NULL), (2, 2, 'Paal 320', 320, 320, 'Zware belasting');
)");

// Members are destroyed in reverse order of declaration, so the form goes before the catalogue
// whose products it shows.
class ProductForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The files must be on disk before the catalogue is built on them and loaded, and the
        // products must be loaded before a test looks one up.
        FFiles.WriteCatalogue(kProductRows);
        FFiles.WriteShadowPrices();
        FCatalogue = std::make_unique<TnmdCatalogus>(FFiles.CatalogueFile());
        FCatalogue->Load();
        FForm = std::make_unique<Tfrm_MatLibBasic>();
        // Records the event first and then writes the form's values into the line, so the log
        // keeps the order in which the form raised its callbacks.
        FForm->SetOnMaterialChanged([this](TBaseForm *) {
            FEvents << QStringLiteral("M");
            FForm->SaveBouwDeelMat(); // as the building part does
        });
        FForm->SetOnDataChanged([this](TBaseForm *) { FEvents << QStringLiteral("D"); });
    }

    TnmdProduct *Product(const char *code) const
    {
        // The product stays owned by the catalogue; callers just borrow the pointer.
        return FCatalogue->GetProducten().FindByCode(QString::fromLatin1(code));
    }
    // A line with the product (its default dimensions and nearest variant).
    TBouwDeelMat &Line(const char *code)
    {
        // One line lives at a time: a second call frees the earlier one, so references to it are
        // dead and the form must be given the new line before it is used again.
        FLine = std::make_unique<TBouwDeelMat>();
        FLine->SetProduct(Product(code));
        FLine->SetHoeveelheid(10.0);
        return *FLine;
    }
    // The user types a value into an edit and leaves it.
    static void TypeAndLeave(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        // setText clears Qt's modified flag, so it is set by hand to make the text look typed
        // rather than filled in by the program.
        edit->setModified(true);
        // Sending the event directly avoids needing a visible window or real keyboard focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    }
    int VisibleRows() const
    {
        int rows = 0;
        // Rows count from 1. isHidden looks at the widget's own state; isVisible would be false
        // for every row here, as most tests leave the form itself unshown.
        for (int i = 1; i <= Tfrm_MatLibBasic::kDimensionRows; ++i)
            rows += FForm->DimEdit(i)->isHidden() ? 0 : 1;
        return rows;
    }
    void ChooseVariant(int index) const
    {
        FForm->GetVariantBox()->setCurrentIndex(index);
        // Qt emits activated for a choice by the user, not for setCurrentIndex, so the signal is
        // raised by hand after the index is in place.
        Q_EMIT FForm->GetVariantBox()->activated(index);
    }

    TShadowPriceScope FPrices;
    TNmdTestFiles FFiles;
    std::unique_ptr<TnmdCatalogus> FCatalogue;
    std::unique_ptr<Tfrm_MatLibBasic> FForm;
    std::unique_ptr<TBouwDeelMat> FLine;
    // One letter per callback in order of arrival: M for material changed, D for data changed.
    QStringList FEvents;
};

} // namespace

TEST_F(ProductForm, ProportionalProductShowsItsTwoDimensionRows)
{
    TBouwDeelMat &line = Line("PLAAT");
    // Differs from the product's default of 12.5, so the check on 15 further down proves that the
    // form shows the line's own value; the second dimension keeps its default of 600.
    line.SetDimValue(1, 15.0);
    line.SetOpmerkingen(QStringLiteral("achterwand"));
    FForm->SetBouwdeelMat(&line);

    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Wijzig product"));
    EXPECT_EQ(FForm->ElementText(), QStringLiteral("Buitenwanden")); // first letter raised
    EXPECT_EQ(FForm->GetCodeEdit()->text(), QStringLiteral("PLAAT"));
    EXPECT_TRUE(FForm->GetCodeEdit()->GetReadOnly());
    EXPECT_EQ(FForm->GetNaamEdit()->text(), QStringLiteral("Gipsplaat"));
    EXPECT_TRUE(FForm->GetNaamEdit()->GetReadOnly());
    // The product row stores the unit as m2; the box shows the matching display text from the unit
    // table.
    EXPECT_EQ(FForm->GetEenheidBox()->currentText(), QStringLiteral("m²"));
    EXPECT_EQ(FForm->GetToelichtingMemo()->toPlainText(), QStringLiteral("Plaat op regelwerk"));
    EXPECT_TRUE(FForm->GetVariantBox()->isHidden());
    EXPECT_TRUE(FForm->GetVariantLabel()->isHidden());
    EXPECT_EQ(FForm->GetOpmerkingenEdit()->text(), QStringLiteral("achterwand"));
    EXPECT_FALSE(FForm->GetOpmerkingenEdit()->isHidden());

    EXPECT_EQ(VisibleRows(), 2);
    EXPECT_EQ(FForm->DimLabel(1)->text(), QStringLiteral("dikte"));
    EXPECT_EQ(FForm->DimUnits(1)->text(), QStringLiteral("[mm]"));
    EXPECT_DOUBLE_EQ(FForm->DimEdit(1)->GetValue(), 15.0);
    EXPECT_EQ(FForm->DimLabel(2)->text(), QStringLiteral("breedte"));
    EXPECT_DOUBLE_EQ(FForm->DimEdit(2)->GetValue(), 600.0);
    EXPECT_FALSE(FForm->DimEdit(1)->GetReadOnly());
    EXPECT_FALSE(FForm->DimEdit(2)->GetReadOnly());
}

TEST_F(ProductForm, ProductWithoutDimensionsShowsNoRows)
{
    FForm->SetBouwdeelMat(&Line("ZAND"));
    EXPECT_EQ(VisibleRows(), 0);
    EXPECT_TRUE(FForm->GetVariantBox()->isHidden());
    // The explanation is NULL in the catalogue row, and the form puts this fixed text in its
    // place.
    EXPECT_EQ(FForm->GetToelichtingMemo()->toPlainText(),
              QStringLiteral("(er is geen toelichting beschikbaar)"));
}

TEST_F(ProductForm, DimensionRowsAreFoundByNameOneToFive)
{
    for (int i = 1; i <= 5; ++i) {
        // The lookup by number must give the same widget as the object name, Edit1 up to Edit5.
        EXPECT_EQ(FForm->DimEdit(i), FForm->findChild<TTolvernDoubleEdit *>(QStringLiteral("Edit%1").arg(i)));
        EXPECT_NE(FForm->DimLabel(i), nullptr);
        EXPECT_NE(FForm->DimUnits(i), nullptr);
    }
    // Just below, just above and negative: numbers outside the range give null instead of a
    // neighbouring row.
    for (int i : {0, 6, -1}) {
        EXPECT_EQ(FForm->DimEdit(i), nullptr);
        EXPECT_EQ(FForm->DimLabel(i), nullptr);
        EXPECT_EQ(FForm->DimUnits(i), nullptr);
    }
}

TEST_F(ProductForm, LeavingADimensionEditAppliesItAndRecalculates)
{
    TBouwDeelMat &line = Line("PLAAT");
    FForm->SetBouwdeelMat(&line);
    // A decimal comma is accepted: 1200,5 arrives in the line as 1200.5, while the other dimension
    // and the quantity stay as they were.
    TypeAndLeave(FForm->DimEdit(2), QStringLiteral("1200,5"));
    EXPECT_DOUBLE_EQ(line.GetDimValue(2), 1200.5);
    EXPECT_DOUBLE_EQ(line.GetDimValue(1), 12.5);
    EXPECT_DOUBLE_EQ(line.GetHoeveelheid(), 10.0);
    // A single edit raises three callbacks, and the fixture saves on both M's, so saving again has
    // to be harmless.
    EXPECT_EQ(FEvents, (QStringList{"M", "D", "M"}));
}

TEST_F(ProductForm, EnterInADimensionEditEndsTheInput)
{
    TBouwDeelMat &line = Line("PLAAT");
    FForm->SetBouwdeelMat(&line);
    FForm->DimEdit(1)->setText(QStringLiteral("18"));
    FForm->DimEdit(1)->setModified(true);
    // The key press alone must not commit the value; the release that follows does, with the same
    // event sequence as leaving the edit.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(FForm->DimEdit(1), &down);
    EXPECT_TRUE(FEvents.isEmpty()); // swallowed on the way down
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(FForm->DimEdit(1), &up);
    EXPECT_DOUBLE_EQ(line.GetDimValue(1), 18.0);
    EXPECT_EQ(FEvents, (QStringList{"M", "D", "M"}));
}

TEST_F(ProductForm, RemarkGoesBackIntoTheLine)
{
    TBouwDeelMat &line = Line("ZAND");
    FForm->SetBouwdeelMat(&line);
    TypeAndLeave(FForm->GetOpmerkingenEdit(), QStringLiteral("onder de vloer"));
    EXPECT_EQ(line.GetOpmerkingen(), QStringLiteral("onder de vloer"));
}

TEST_F(ProductForm, ReadOnlyFormChangesNoDimension)
{
    // Set before any line is shown, and it must hold for each line loaded afterwards.
    FForm->SetAlleenLezen(true);
    FForm->SetBouwdeelMat(&Line("PLAAT"));
    EXPECT_TRUE(FForm->DimEdit(1)->GetReadOnly());
    EXPECT_TRUE(FForm->DimEdit(2)->GetReadOnly());
    EXPECT_TRUE(FForm->GetOpmerkingenEdit()->GetReadOnly());

    // A table-scaled product adds the variant box, which is disabled because choosing a variant
    // would change the dimensions too.
    FForm->SetBouwdeelMat(&Line("PAAL"));
    EXPECT_TRUE(FForm->DimEdit(1)->GetReadOnly());
    EXPECT_FALSE(FForm->GetVariantBox()->isEnabled());

    // Sent straight to the edit, so the unchanged text shows that the control itself refuses
    // typing.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    const QString before = FForm->DimEdit(1)->text();
    QApplication::sendEvent(FForm->DimEdit(1), &typed);
    EXPECT_EQ(FForm->DimEdit(1)->text(), before);
}

TEST_F(ProductForm, TableScaledProductOffersItsVariants)
{
    TBouwDeelMat &line = Line("PAAL"); // nearest to 250×250: the first variant (220)
    // 220 lies 30 from the default 250 and 320 lies 70 away, which is why the line already has the
    // first variant.
    ASSERT_NE(line.GetProductVariant(), nullptr);
    FForm->SetBouwdeelMat(&line);

    const TtolvernComboBox *box = FForm->GetVariantBox();
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(FForm->GetVariantLabel()->isHidden());
    // Two variants plus the entry for own values at index 0, so variant n of the list, counted
    // from 0, sits at box index n + 1.
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), QStringLiteral("(eigen waarden)"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Paal 220 [220×220 mm]"));
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(VisibleRows(), 2);
    // This product has no names for its separate dimensions; the label comes from the quantity
    // given for scaling by table.
    EXPECT_EQ(FForm->DimLabel(1)->text(), QStringLiteral("doorsnede"));
    EXPECT_TRUE(FForm->DimEdit(1)->GetReadOnly()); // a variant fixes the dimensions
    EXPECT_TRUE(FForm->DimEdit(2)->GetReadOnly());
    // The catalogue text has spaces around it, which the form trims.
    EXPECT_EQ(FForm->GetToelichtingMemo()->toPlainText(), QStringLiteral("Prefab paal"));
}

TEST_F(ProductForm, ChoosingAVariantTakesItsDimensionsAndExplanation)
{
    TBouwDeelMat &line = Line("PAAL");
    FForm->SetBouwdeelMat(&line);
    // Box index 2 is the second variant, item 1 in the product's list, because index 0 is taken by
    // the own values.
    ChooseVariant(2);
    EXPECT_DOUBLE_EQ(FForm->DimEdit(1)->GetValue(), 320.0);
    EXPECT_DOUBLE_EQ(FForm->DimEdit(2)->GetValue(), 320.0);
    // The variant's explanation comes first, followed by the product's own on a new line.
    EXPECT_EQ(FForm->GetToelichtingMemo()->toPlainText(), QStringLiteral("Zware belasting\nPrefab paal"));
    EXPECT_EQ(FEvents, (QStringList{"M", "D", "M"}));
    EXPECT_EQ(line.GetProductVariant(), Product("PAAL")->GetVarianten().GetItem(1));
    EXPECT_DOUBLE_EQ(line.GetDimValue(1), 320.0);
}

TEST_F(ProductForm, OwnValuesMakeDimensionOneEditableAndLeaveNoVariant)
{
    TBouwDeelMat &line = Line("PAAL");
    FForm->SetBouwdeelMat(&line);
    // Index 0 stands for own values: the line loses its variant, and just the first dimension
    // opens for editing.
    ChooseVariant(0);
    EXPECT_FALSE(FForm->DimEdit(1)->GetReadOnly());
    EXPECT_TRUE(FForm->DimEdit(2)->GetReadOnly());
    EXPECT_EQ(line.GetProductVariant(), nullptr);
    // 275 lies between the variants, 45 from 320 and 55 from 220. The line must keep the typed
    // value without snapping to the nearest variant.
    TypeAndLeave(FForm->DimEdit(1), QStringLiteral("275"));
    EXPECT_DOUBLE_EQ(line.GetDimValue(1), 275.0);
    EXPECT_EQ(line.GetProductVariant(), nullptr);
}

TEST_F(ProductForm, ProductDefaultsShowNoRemark)
{
    // Shows a product without a line. A remark belongs to a line, so its edit is hidden, and the
    // dimensions come from the product's defaults.
    FForm->SetProduct(Product("PLAAT"));
    EXPECT_TRUE(FForm->GetOpmerkingenEdit()->isHidden());
    EXPECT_DOUBLE_EQ(FForm->DimEdit(1)->GetValue(), 12.5);
    FForm->SaveBouwDeelMat(); // no line: nothing to write
    FForm->SetProduct(Product("PAAL"));
    // Without a line no nearest variant is picked, so the box stands on the own values; the same
    // product in a line starts at its first variant.
    EXPECT_EQ(FForm->GetVariantBox()->currentIndex(), 0);
}

TEST_F(ProductForm, LongElementNameIsShortenedWithADot)
{
    FForm->resize(400, 400);
    FForm->show();
    // The width is fixed before the line is set, so that the name is fitted to these 60 pixels.
    FForm->GetElementLabel()->setFixedWidth(60);
    FForm->SetBouwdeelMat(&Line("PAAL"));
    const QString shown = FForm->ElementText();
    EXPECT_TRUE(shown.endsWith(QLatin1Char('.'))) << shown.toStdString();
    // Without its dot the text must be a leading part of the full name. The exact cut is left open
    // because it depends on the font.
    EXPECT_TRUE(QStringLiteral("Paalfunderingen").startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(FForm->GetElementLabel()->font()).horizontalAdvance(shown), 60);
    FForm->hide();
}

TEST_F(ProductForm, DockedFormFillsItsPanelWithoutButtons)
{
    QWidget panel;
    panel.resize(300, 400);
    FForm->ShowDocked(Line("PLAAT"), false, &panel);
    EXPECT_EQ(FForm->parentWidget(), &panel);
    EXPECT_FALSE(FForm->isWindow());
    EXPECT_TRUE(FForm->GetHelpButton()->isHidden());
    // Dialog view turns the docked form into a window of its own and brings the help button back.
    FForm->SetDialogView(true);
    EXPECT_TRUE(FForm->isWindow());
    EXPECT_FALSE(FForm->GetHelpButton()->isHidden());
    QList<int> topics;
    SetHelpHandler([&topics](int context) { topics << context; });
    FForm->SetHelpContext(1103);
    FForm->GetHelpButton()->click();
    // The handler holds a reference to the local list, so it is removed before that list goes out
    // of scope.
    SetHelpHandler(nullptr);
    EXPECT_EQ(topics, QList<int>{1103});
    FForm->SetDialogView(false);
    // The fixture owns the form, but a Qt parent deletes its children. Detaching it keeps the
    // panel, which is destroyed first, from deleting the form a second time.
    FForm->setParent(nullptr);
}

TEST(ProductCompositionForm, EditsOnlyWhatMayBeModified)
{
    Tfrm_MatLibSp form;
    TtolvernGrid *grid = form.GetGrid();
    // Cells and CanEditCell take the column first and then the row, and row 0 holds the headings;
    // Qt's own setCurrentCell and index calls below take the row first.
    EXPECT_EQ(grid->Cells(0, 0), QStringLiteral("Code"));
    EXPECT_EQ(grid->Cells(5, 0), QStringLiteral("Milieukosten"));
    EXPECT_EQ(grid->GetCellAlignment(2, 1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The grid starts locked. Once modification is allowed, columns 0 and 2 open up while column 1
    // stays closed.
    EXPECT_FALSE(grid->CanEditCell(0, 1));
    form.SetCanBeModified(true);
    EXPECT_TRUE(grid->CanEditCell(0, 1));
    EXPECT_TRUE(grid->CanEditCell(2, 1));
    EXPECT_FALSE(grid->CanEditCell(1, 1));

    int gridChanges = 0;
    int rcChanges = 0;
    int dataChanges = 0;
    form.OnGridRowChanged = [&gridChanges](TBaseForm *) { ++gridChanges; };
    form.OnRcChanged = [&rcChanges](TBaseForm *) { ++rcChanges; };
    form.SetOnDataChanged([&dataChanges](TBaseForm *) { ++dataChanges; });
    // Text set by the program must not count as a change by the user, so the counter stays at 0.
    grid->SetCells(2, 1, QStringLiteral("2")); // the program's own text
    EXPECT_EQ(gridChanges, 0);
    form.show();
    grid->setCurrentCell(1, 2);
    // The cast selects the base class's edit for a model index, which opens the cell editor on row
    // 1, column 2.
    static_cast<QAbstractItemView *>(grid)->edit(grid->model()->index(1, 2));
    // Qt places a cell editor inside the grid's viewport, so it is looked up there after editing
    // has started.
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("3"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents(); // the editor hands its text back once the key is handled
    EXPECT_EQ(gridChanges, 1);
    // The quantity is read from the current row, which setCurrentCell put at row 1 above.
    EXPECT_DOUBLE_EQ(form.GetActiveComponentHoeveelheid(), 3.0);
    EXPECT_FALSE(form.GetRecalculateButton()->isEnabled());
    form.GetUEdit()->setText(QStringLiteral("0,35"));
    form.GetUEdit()->setModified(true);
    // Calling the change handler directly stands in for typing. The value then counts as custom,
    // which enables the button for going back to calculated values.
    form.GetUEdit()->OnChange();
    EXPECT_TRUE(form.GetUseCustomValue());
    EXPECT_TRUE(form.GetRecalculateButton()->isEnabled());
    EXPECT_EQ(rcChanges, 1);
    // The total of two matches the two user edits, one in the grid and one in the separate value.
    EXPECT_EQ(dataChanges, 2);
    EXPECT_EQ(form.GetRecalculateButton()->toolTip(),
              QStringLiteral("Bereken waarden volgens productsamenstelling"));
}

// A viewer, not part of the suite: shows the form docked beside a panel for a person to look at, e.g.
// VD_SHOW_FORMS=1 test_catalogue --gtest_filter=*ShowProductFormOnTheSample
TEST(ShippedProductForm, ShowProductFormOnTheSample)
{
    // Keeps an ordinary test run from opening a window and waiting for someone to close it.
    VD_VIEWER_ONLY_WHEN_ASKED();
    TShadowPriceScope prices;
    TnmdCatalogus catalogue(ShippedCatalogueFile());
    catalogue.Load();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Wijzig product"));
    auto *panel = new QWidget(&window);
    panel->setGeometry(10, 10, 400, 500);
    TBouwDeelMat line;
    line.SetProduct(catalogue.GetProducten().FindByCode(QStringLiteral("FU101")));
    line.SetOpmerkingen(QStringLiteral("palen onder de gevels"));
    // Declared after the window, so it is destroyed first and leaves the panel's children;
    // otherwise the panel would try to delete a form that lives on the stack.
    Tfrm_MatLibBasic form;
    form.ShowDocked(line, false, panel);
    ShowUntilClosed(window, 420, 520);
}
