/*
 * Drives the catalogue browser through its real form, on a small database that is written anew for
 * each test of the fixture. Text typed in the filter, a chosen element and a clicked header each
 * change the search, and the tests read the outcome back from the grid. Picking a product is
 * tested with a script object that acts as the user while the form is open, and it has to exist
 * before the call that opens the form. The last tests replace the program's own catalogue for a
 * moment and run the browser on the shipped one.
 */
#include "catalogue/FnmdCatalog.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/NmdCatalog_UI.h"
#include "controls/C_Combo.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdDialogs.h"
#include "core/VdSqlite.h"

#include "support/ManualViewer.h"
#include "support/NmdTestCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Three elements and a handful of products that show each rule of the search:
// AB100 scaled by its dimensions; AB200 covers two elements and has variants; CD300 belongs to an element
// but covers none; EF400 has neither element nor coverage; EF401 is the near miss of EF400 ("axb" for
// "a_b"); GH600 is marked 2 and never offered; KL700 has a long explanation; MN800 has a quote in its name.
const QString kBrowserRows = QStringLiteral(R"(
INSERT INTO Dataversie VALUES ('R1', '2020-01-01', '2020-02-03');
INSERT INTO Eenheid VALUES ('mm', 'mm'), ('m2', 'm²'), ('p', 'stk');
INSERT INTO Element (id, code, elementnaam) VALUES (1, '21', 'Buitenwanden'), (2, '22', 'Binnenwanden'),
    (3, '27', 'Daken');
INSERT INTO Product (id, productcode, productnaam, element_id, functionele_eenheid, schalingstype_id,
                     dimensie_1, dimensie_2, rechtev_grootheid_dim1, rechtev_eenheid_dim1,
                     rechtev_grootheid_dim2, rechtev_eenheid_dim2, toelichting_eindgebruiker, bugww_id) VALUES
    (1, 'AB100', 'Betonplaat prefab', 1, 'm2', 2, 9.5, 600, 'dikte', 'mm', 'breedte', 'mm',
        'Voor gevels en borstweringen', 1),
    (2, 'AB200', 'Beton in het werk', 1, 'm2', 3, 200, NULL, 'dikte', 'mm', NULL, NULL, NULL, 1),
    (3, 'CD300', '50% gerecycled hout', 2, 'm2', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
    (4, 'EF400', 'a_b profiel', NULL, 'p', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (5, 'EF401', 'axb profiel 50 mm', 3, 'p', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
    (6, 'GH600', 'Verborgen beton', 1, 'm2', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2),
    (7, 'KL700', 'Dakpan keramisch', 3, 'm2', 1, NULL, NULL, NULL, NULL, NULL, NULL,
        'Keramische dakpannen van gebakken klei, verbeterde uitvoering met een langere levensduur en lagere onderhoudskosten-per-jaar dan gewone pannen.', 1),
    (8, 'MN800', 'Kozijn ''Delta'' hout', 1, 'p', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1);
INSERT INTO Productvariant (id, product_id, omschrijving, dimensie_1) VALUES (1, 2, 'Dun', 150), (2, 2, 'Dik', 250);
INSERT INTO Elementdekking (product_id, element_id) VALUES (1, 1), (2, 2), (2, 1), (5, 3), (6, 1), (7, 3), (8, 1);
)");

// Members are destroyed in reverse order, so the browser goes before the catalogue it refers to,
// and the catalogue before the files it was loaded from. Keep the declarations in this order.
class CatalogueBrowser : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both files have to be written before the catalogue is opened and loaded, and the browser
        // is made on a loaded catalogue. The first fill happens here, so a test starts with the
        // full list on screen.
        FFiles.WriteCatalogue(kBrowserRows);
        FFiles.WriteShadowPrices();
        FCatalogue = std::make_unique<TnmdCatalogus>(FFiles.CatalogueFile());
        FCatalogue->Load();
        FBrowser = std::make_unique<TnmdCatalogus_UI>(*FCatalogue);
        FBrowser->FillGrid();
    }

    Tfrm_Catalog &Form() const { return FBrowser->GetForm(); }
    TtolvernGrid &Grid() const { return *Form().GetGrid(); }
    TnmdProduct *Product(const char *code) const
    {
        return FCatalogue->GetProducten().FindByCode(QString::fromLatin1(code));
    }

    // The codes listed, top to bottom.
    QStringList Codes() const
    {
        QStringList codes;
        for (int i = 0; i < Form().GetNrRow(); ++i)
            codes << Grid().Cells(Tfrm_Catalog::kCodeColumn, Tfrm_Catalog::kFirstProductRow + i);
        return codes;
    }
    int RowOf(const char *code) const
    {
        // A code that is not listed gives -1, not a row. Listed products start at row 2, below the
        // header rows: AB200, second in the default order, is at index 1 and therefore in row 3.
        const int index = static_cast<int>(Codes().indexOf(QString::fromLatin1(code)));
        return index < 0 ? -1 : Tfrm_Catalog::kFirstProductRow + index;
    }

    // QLineEdit signals a change only when the text really differs, so typing the text that is
    // already there causes no new search.
    void Type(const QString &text) const { Form().GetFilterEdit()->setText(text); }
    // The user picks an element (index 0 is "##.## Alle producten").
    void ChooseElement(int index) const
    {
        // Setting the index from code does not send the activated signal, which Qt keeps for
        // choices made by the user. It is sent by hand so that the form reacts as it does to a
        // person.
        TtolvernComboBox *box = Form().GetElementBox();
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    int ElementIndex(int64_t id) const
    {
        // The id must be one from the test rows, since the element found is used straight away.
        // The position is looked up by display name, so it does not depend on the order of the
        // box.
        const TnmdElement *element = FCatalogue->GetElementen().FindByID(id);
        return Form().GetElementBox()->findText(element->GetDisplayName());
    }
    // A press of the left mouse button on a header cell.
    void ClickHeader(int column) const
    {
        // The header rows are drawn by a view of their own, so the click goes to the viewport of
        // that view. The point lies 5 pixels inside the left edge of the column. A press without a
        // release is enough, as sorting starts on the press.
        QTableView *headers = Grid().FrozenRowsView();
        const QPoint at(headers->columnViewportPosition(column) + 5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, headers->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(headers->viewport(), &press);
    }
    void PressKeyInFilter(int key) const
    {
        // sendEvent delivers the key directly and returns when it has been handled, so a test can
        // check the result on the next line without running an event loop.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Form().GetFilterEdit(), &press);
    }

    TShadowPriceScope FPrices;
    TNmdTestFiles FFiles;
    std::unique_ptr<TnmdCatalogus> FCatalogue;
    std::unique_ptr<TnmdCatalogus_UI> FBrowser;
};

} // namespace

// ---- The typed filter as a LIKE pattern ----------------------------------------------------------------

struct TermsCase {
    const char *typed;
    const char *terms;
};

class FilterTerms : public ::testing::TestWithParam<TermsCase> {};

// Typed %, _ and backslash get a backslash in front, so that LIKE takes them literally, while *
// becomes % and ? becomes _. Blanks at the ends are dropped and a blank between words becomes %.
// In the case of backslash, percent and star, the first is doubled, the second gets its backslash
// and the star turns into a bare percent sign. If the replacements are made one after another, the
// backslash has to come first, or the added ones would be doubled too.
TEST_P(FilterTerms, UserCharactersAreLiteralAndWildcardsBecomePatterns)
{
    EXPECT_EQ(TnmdCatalogus_UI::FilterTermsFromText(QString::fromUtf8(GetParam().typed)),
              QString::fromUtf8(GetParam().terms));
}

INSTANTIATE_TEST_SUITE_P(Cases, FilterTerms,
                         ::testing::Values(TermsCase{"beton*plaat", "beton%plaat"}, TermsCase{"50%", "50\\%"},
                                           TermsCase{"a_b", "a\\_b"}, TermsCase{"c\\d", "c\\\\d"},
                                           TermsCase{"x?y", "x_y"}, TermsCase{"  dak pan  ", "dak%pan"},
                                           TermsCase{"\\%*", "\\\\\\%%"}, TermsCase{"", ""}));

// ---- What a search lists -------------------------------------------------------------------------------

struct SearchCase {
    // The name becomes part of the test name, for which GoogleTest accepts only letters, digits
    // and underscores. The codes are given in the order in which they should be listed.
    const char *name;
    const char *typed;
    bool explanations;
    int64_t element; // 0: "##.## Alle producten"
    std::vector<const char *> codes;
};

class CatalogueSearch : public CatalogueBrowser, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(CatalogueSearch, ListsEachMatchingProductOnce)
{
    const SearchCase &c = GetParam();
    // For element 0 the box is left alone, since it starts on the line for all products.
    if (c.element != 0)
        ChooseElement(ElementIndex(c.element));
    Form().GetToelichtingenBox()->setChecked(c.explanations);
    Type(QString::fromUtf8(c.typed));
    // The search is started explicitly because a case with empty text leaves the edit unchanged,
    // so no signal would come from it.
    FBrowser->FilterChanged();

    QStringList expected;
    for (const char *code : c.codes)
        expected << QString::fromLatin1(code);
    // Whole lists are compared, so a wrong order or a double row fails as well. AB200 is the one
    // to watch: it covers two elements, and a plain join with the coverage table would list it
    // twice.
    EXPECT_EQ(Codes(), expected);
}

// The word "binnenwanden" is in no product name: AB200 is found through its coverage and CD300
// through its own element. GH600 has "beton" in its name, yet it is absent from each expected
// list. Products without an explanation must still be found when explanations are searched,
// although comparing NULL with LIKE yields NULL in SQL; EF400 and CD300 guard that.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueSearch,
    ::testing::Values(SearchCase{"EverythingOfferedWithoutFilter",
                                 "",
                                 false,
                                 0,
                                 {"AB100", "AB200", "CD300", "EF400", "EF401", "KL700", "MN800"}},
                      SearchCase{"WildcardKeepsOrderOfWords", "beton*plaat", false, 0, {"AB100"}},
                      SearchCase{"BlankSeparatesWords", "beton prefab", false, 0, {"AB100"}},
                      SearchCase{"QuestionMarkIsOneCharacter", "a?b", false, 0, {"EF400", "EF401"}},
                      SearchCase{"PercentIsLiteral", "50%", false, 0, {"CD300"}},
                      SearchCase{"UnderscoreIsLiteral", "a_b", false, 0, {"EF400"}},
                      SearchCase{"CaseDoesNotMatter", "BETON", false, 0, {"AB100", "AB200"}},
                      SearchCase{"ByCodeWithoutElementCoverage", "cd300", false, 0, {"CD300"}},
                      SearchCase{"ByNameWithoutElementOrCoverage", "profiel", false, 0, {"EF400", "EF401"}},
                      SearchCase{"ExplanationsMissingHideNothing", "profiel", true, 0, {"EF400", "EF401"}},
                      SearchCase{"ExplanationSearchedWhenAsked", "borstwering", true, 0, {"AB100"}},
                      SearchCase{"ExplanationIgnoredOtherwise", "borstwering", false, 0, {}},
                      SearchCase{
                          "ByNameOfACoveredOrOwnElement", "binnenwanden", false, 0, {"AB200", "CD300"}},
                      SearchCase{"QuoteIsPlainText", "'delta'", false, 0, {"MN800"}},
                      SearchCase{"SqlInTheFilterIsPlainText", "'; DROP TABLE Product; --", false, 0, {}},
                      SearchCase{"ElementByOwnOrCoverage", "", false, 2, {"AB200", "CD300"}},
                      SearchCase{"ElementAndText", "beton", false, 1, {"AB100", "AB200"}},
                      SearchCase{"ElementWithProductWithoutExplanation", "hout", true, 2, {"CD300"}}),
    [](const ::testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.name); });

TEST_F(CatalogueBrowser, SearchTextNeverBecomesQueryText)
{
    // If the typed text became part of the query, the condition 1=1 would let all products
    // through. Zero rows and a query without that text show that it is handed over as a value.
    Type(QStringLiteral("x' OR 1=1 --"));
    EXPECT_FALSE(FBrowser->SearchSql().contains(QStringLiteral("OR 1=1")));
    EXPECT_EQ(Form().GetNrRow(), 0);
    EXPECT_TRUE(FCatalogue->GetDB().TableExists(QStringLiteral("Product")));
}

// ---- The rows ------------------------------------------------------------------------------------------

TEST_F(CatalogueBrowser, RowsShowCodeDescriptionSizesAndExplanation)
{
    // The row is checked with ASSERT first because RowOf gives -1 for a missing code, and the cell
    // checks below it would then say nothing useful.
    const int ab100 = RowOf("AB100");
    ASSERT_GE(ab100, 2);
    EXPECT_EQ(Grid().Cells(1, ab100), QStringLiteral("Betonplaat prefab [Buitenwanden]"));
    EXPECT_EQ(Grid().Cells(2, ab100), QStringLiteral("9,5 mm"));
    EXPECT_EQ(Grid().Cells(3, ab100), QStringLiteral("600 mm"));
    EXPECT_EQ(Grid().Cells(10, ab100), QStringLiteral("Voor gevels en borstweringen"));

    // A product with variants shows their number in place of a size, even though AB200 has a
    // thickness of 200 itself, and the second size column stays empty.
    const int ab200 = RowOf("AB200");
    EXPECT_EQ(Grid().Cells(2, ab200), QStringLiteral("2 varianten"));
    EXPECT_EQ(Grid().Cells(3, ab200), QString());

    // Without any dimension the first size column holds a dash and the second one nothing.
    const int ef400 = RowOf("EF400");
    EXPECT_EQ(Grid().Cells(1, ef400), QStringLiteral("a_b profiel")); // no element: the plain name
    EXPECT_EQ(Grid().Cells(2, ef400), QStringLiteral("-"));
    EXPECT_EQ(Grid().Cells(3, ef400), QString());
}

TEST_F(CatalogueBrowser, ElementFilterShowsTheElementOnlyWhenItIsAnother)
{
    // Element 2 is Binnenwanden. It is the own element of CD300, so the name stands alone; AB200
    // is listed for its coverage but belongs to Buitenwanden, and the suffix tells the user so.
    ChooseElement(ElementIndex(2));
    EXPECT_EQ(FBrowser->GetFilterElementID(), 2);
    EXPECT_EQ(Grid().Cells(1, RowOf("CD300")), QStringLiteral("50% gerecycled hout"));
    EXPECT_EQ(Grid().Cells(1, RowOf("AB200")), QStringLiteral("Beton in het werk [Buitenwanden]"));

    ChooseElement(0);
    EXPECT_EQ(FBrowser->GetFilterElementID(), 0);
    // Of the eight products in the database seven are listed, as GH600 is not offered.
    EXPECT_EQ(Form().GetNrRow(), 7);
}

TEST_F(CatalogueBrowser, ElementListStartsWithAllProducts)
{
    // The box holds the line for all products plus the three elements. That first line stands for
    // no element at all: reading it gives null, and setting null goes back to it.
    const TtolvernComboBox *box = Form().GetElementBox();
    ASSERT_EQ(box->count(), 4);
    EXPECT_EQ(box->itemText(0), QStringLiteral("##.## Alle producten"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("21 Buitenwanden"));
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(FBrowser->GetActiefElement(), nullptr);
    FBrowser->SetActiefElement(FCatalogue->GetElementen().FindByID(3));
    EXPECT_EQ(box->currentText(), QStringLiteral("27 Daken"));
    FBrowser->SetActiefElement(nullptr);
    EXPECT_EQ(box->currentIndex(), 0);
}

TEST_F(CatalogueBrowser, EmptyResultDisablesSelecteer)
{
    // The grid keeps three rows when nothing matches: the two header rows and one product row,
    // which is hidden rather than removed. A caller must therefore use GetNrRow for the number of
    // products and not the row count of the grid.
    Type(QStringLiteral("bestaat niet"));
    EXPECT_EQ(Form().GetNrRow(), 0);
    EXPECT_EQ(Grid().RowCount(), 3);
    EXPECT_TRUE(Grid().isRowHidden(2));
    EXPECT_EQ(Form().GetActiveRow(), -1);
    EXPECT_EQ(FBrowser->GetActiefProduct(), nullptr);
    EXPECT_FALSE(Form().GetSelecteerButton()->isEnabled());

    // Clearing the filter has to undo all of it: the hidden row returns, the first product becomes
    // active and the button works again.
    Type(QString());
    EXPECT_FALSE(Grid().isRowHidden(2));
    EXPECT_EQ(Form().GetActiveRow(), 2);
    EXPECT_TRUE(Form().GetSelecteerButton()->isEnabled());
}

TEST_F(CatalogueBrowser, RefillKeepsTheSelectedProduct)
{
    // The selection follows the product and not the row number. Dakpan keramisch contains an "a",
    // so KL700 stays selected after the first refill; it does not match "beton", so the selection
    // then drops to the first product row.
    Form().Select(QStringLiteral("KL700"));
    EXPECT_EQ(FBrowser->GetActiefProduct(), Product("KL700"));
    Type(QStringLiteral("a"));
    EXPECT_EQ(FBrowser->GetActiefProduct(), Product("KL700"));
    Type(QStringLiteral("beton"));
    EXPECT_EQ(Form().GetActiveRow(), 2); // gone from the list: the first product
}

// ---- Sorting by the headers ------------------------------------------------------------------------------

TEST_F(CatalogueBrowser, HeaderClicksSortAndToggle)
{
    // The first click on another column sorts it ascending and adds the remaining columns as
    // tie-breakers, with the code ahead of the sizes. Further clicks on the same column flip only
    // its own direction; the tie-breakers stay ascending.
    EXPECT_EQ(FBrowser->GetSortOrder(), QStringLiteral("productcode ASC"));

    ClickHeader(Tfrm_Catalog::kDescriptionColumn);
    EXPECT_EQ(FBrowser->GetSortOrder(),
              QStringLiteral("productnaam ASC, productcode ASC, dimensie_1 ASC, dimensie_2 ASC"));
    EXPECT_EQ(Form().GetSortCol(), 1);
    EXPECT_EQ(Form().GetSortDir(), sdUp);
    EXPECT_EQ(Codes().first(), QStringLiteral("CD300")); // "50% ..." comes first

    ClickHeader(Tfrm_Catalog::kDescriptionColumn);
    EXPECT_EQ(FBrowser->GetSortOrder(),
              QStringLiteral("productnaam DESC, productcode ASC, dimensie_1 ASC, dimensie_2 ASC"));
    EXPECT_EQ(Form().GetSortDir(), sdDown);
    // The names "axb profiel" and "a_b profiel" are the last two, since capitals and digits come
    // before lower case letters. They differ in the second character, and "x" has a higher
    // character code than "_", which puts EF401 on top in descending order.
    EXPECT_EQ(Codes().first(), QStringLiteral("EF401")); // as the database compares: lower case last

    ClickHeader(Tfrm_Catalog::kDescriptionColumn);
    EXPECT_EQ(FBrowser->GetSortOrder(),
              QStringLiteral("productnaam ASC, productcode ASC, dimensie_1 ASC, dimensie_2 ASC"));

    // Going back to the code column starts ascending again. The sort order is now the full list of
    // columns, unlike the bare code order of a fresh browser, but since the codes differ the rows
    // come out the same.
    ClickHeader(Tfrm_Catalog::kCodeColumn);
    EXPECT_EQ(FBrowser->GetSortOrder(),
              QStringLiteral("productcode ASC, productnaam ASC, dimensie_1 ASC, dimensie_2 ASC"));
    EXPECT_EQ(Form().GetSortCol(), 0);
    EXPECT_EQ(Codes().first(), QStringLiteral("AB100"));
}

TEST_F(CatalogueBrowser, SortColumnIsShadedByDirection)
{
    // Colours are compared with the base colour and not with fixed values, so the test holds for
    // whatever base colour the form has. The clamp keeps the expected value within 0 to 255 when
    // the base is close to white or black.
    const QColor base = BaseFormColor();
    const auto cellColour = [this](int col, int row) {
        QColor background;
        QColor font;
        QFont cellFont;
        Grid().GetCellColor(col, row, background, font, cellFont);
        return background;
    };
    const int row = 3; // not the selected one
    const auto shifted = [&base](int delta) {
        return QColor(std::clamp(base.red() + delta, 0, 255), std::clamp(base.green() + delta, 0, 255),
                      std::clamp(base.blue() + delta, 0, 255));
    };
    // A fresh browser is sorted ascending by code, so that column is 8 lighter. One click on its
    // header turns the order around and makes it 8 darker. The column beside it keeps the base
    // colour.
    EXPECT_EQ(cellColour(0, row), shifted(8));
    EXPECT_EQ(cellColour(1, row), base);
    ClickHeader(Tfrm_Catalog::kCodeColumn);
    EXPECT_EQ(cellColour(0, row), shifted(-8));
    // The mask leaves out the vertical part of the alignment, which is not under test here.
    EXPECT_EQ(Grid().GetCellAlignment(2, row) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(Grid().GetCellAlignment(1, row) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// ---- Picking a product -----------------------------------------------------------------------------------

TEST_F(CatalogueBrowser, SelecteerReturnsTheChosenProduct)
{
    // The form is kept between calls, so text from an earlier use would still be in the filter.
    // Opening has to clear it, which the script checks, and all seven products are listed again.
    Type(QStringLiteral("leftover from last time"));
    QStringList seen;
    // SelectProduct returns only after the form has closed, so the steps of the user are given
    // beforehand and run while it is open. The rows are copied out to be counted afterwards.
    TCatalogBrowserScript person([&seen, this](Tfrm_Catalog &form) {
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.GetFilterEdit()->text().isEmpty());
        seen = Codes();
        form.Select(QStringLiteral("EF401"));
        form.GetSelecteerButton()->click();
    });
    TnmdProduct *product = Product("AB100");
    // The product goes in as the one to start from and comes out as the one chosen; it is replaced
    // only when the call returns true.
    EXPECT_TRUE(FBrowser->SelectProduct(QStringLiteral("Gevels"), product));
    EXPECT_EQ(product, Product("EF401"));
    EXPECT_EQ(seen.size(), 7);
    EXPECT_EQ(person.TimesShown(), 1);
    EXPECT_FALSE(Form().isVisible());
}

TEST_F(CatalogueBrowser, ClosingOtherwiseLeavesTheProduct)
{
    // Each way of closing is tried after another product has been selected in the grid, to show
    // that a selection alone is not a choice. The last handler does nothing itself, and that too
    // must end in false with the old product kept.
    for (const auto &close : std::vector<std::function<void(Tfrm_Catalog &)>>{
             [](Tfrm_Catalog &form) { form.GetSluitenButton()->click(); },
             [](Tfrm_Catalog &form) { form.GetAnnulerenButton()->click(); },
             [](Tfrm_Catalog &form) { form.close(); }, [](Tfrm_Catalog &) {}}) {
        TCatalogBrowserScript person([&close](Tfrm_Catalog &form) {
            form.Select(QStringLiteral("EF401"));
            close(form);
        });
        TnmdProduct *product = Product("AB100");
        EXPECT_FALSE(FBrowser->SelectProduct(QString(), product));
        EXPECT_EQ(product, Product("AB100"));
    }
}

TEST_F(CatalogueBrowser, DoubleClickOnAProductSelectsIt)
{
    TCatalogBrowserScript person([this](Tfrm_Catalog &form) {
        TtolvernGrid *grid = form.GetGrid();
        const QPoint at = grid->visualRect(grid->model()->index(RowOf("KL700"), 1)).center();
        // Qt reports a double click as press, release and then the double click event, and the row
        // has to become the current one along the way. On a release no button is down any more,
        // hence the empty button state.
        for (const QEvent::Type type :
             {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
            QMouseEvent mouse(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &mouse);
        }
    });
    TnmdProduct *product = nullptr;
    EXPECT_TRUE(FBrowser->SelectProduct(QString(), product));
    EXPECT_EQ(product, Product("KL700"));
}

TEST_F(CatalogueBrowser, NothingToPickCannotBeSelected)
{
    TCatalogBrowserScript person([this](Tfrm_Catalog &form) {
        Type(QStringLiteral("bestaat niet"));
        EXPECT_FALSE(form.GetSelecteerButton()->isEnabled());
        form.GetSelecteerButton()->click(); // a disabled button does nothing
        // Selecteer is the default button, so Enter on the form would press it. With the button
        // disabled the form must stay open, and the script then closes it with Sluiten so that the
        // outer call can return.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        EXPECT_TRUE(form.isVisible());
        form.GetSluitenButton()->click();
    });
    TnmdProduct *product = nullptr;
    EXPECT_FALSE(FBrowser->SelectProduct(QString(), product));
    EXPECT_EQ(product, nullptr);
}

TEST_F(CatalogueBrowser, OpeningTwiceAtOnceIsRefused)
{
    // The flag starts as true so that the test also fails if the script never runs. The second
    // call comes while the form is still open and must return false at once; the form is shown a
    // single time.
    bool inner = true;
    TCatalogBrowserScript person([this, &inner](Tfrm_Catalog &form) {
        TnmdProduct *again = nullptr;
        inner = FBrowser->SelectProduct(QString(), again);
        form.GetSluitenButton()->click();
    });
    TnmdProduct *product = nullptr;
    FBrowser->SelectProduct(QString(), product);
    EXPECT_FALSE(inner);
    EXPECT_EQ(person.TimesShown(), 1);
}

TEST_F(CatalogueBrowser, OpeningSelectsTheGivenProductAndHidesTheDetails)
{
    // isHidden looks at the panel's own state, whereas isVisible would be false for as long as the
    // form itself is not shown. This makes the check meaningful before the form opens.
    EXPECT_FALSE(Form().GetDetailPanel()->isHidden());
    TCatalogBrowserScript person([this](Tfrm_Catalog &form) {
        EXPECT_EQ(FBrowser->GetActiefProduct(), Product("KL700"));
        EXPECT_TRUE(form.GetDetailPanel()->isHidden());
    });
    TnmdProduct *product = Product("KL700");
    FBrowser->SelectProduct(QString(), product);
}

// The element box follows the product, the list keeps the user's element filter.
struct ElementFollowCase {
    const char *name;
    int64_t userElement;
    const char *product;
    int64_t shownElement; // 0: "##.## Alle producten"
    const char *selected;
};

class ElementFollowsProduct : public CatalogueBrowser,
                              public ::testing::WithParamInterface<ElementFollowCase> {};

TEST_P(ElementFollowsProduct, WithoutChangingTheFilter)
{
    // The element is chosen before the product, as the test is about what a later product does to
    // that choice. No element is written as 0 in the cases, so a null result is turned into 0 for
    // the comparison.
    const ElementFollowCase &c = GetParam();
    ChooseElement(ElementIndex(c.userElement));
    FBrowser->SetActiefProduct(Product(c.product));
    const TnmdElement *shown = FBrowser->GetActiefElement();
    EXPECT_EQ(shown ? shown->GetID() : 0, c.shownElement);
    EXPECT_EQ(FBrowser->GetFilterElementID(), c.userElement);
    EXPECT_EQ(Form().SelectedCode(), QString::fromLatin1(c.selected));
}

// In the first case the filter is Daken, which lists EF401 and KL700. The box moves to
// Binnenwanden for AB200, but the list does not, so AB200 is not in it and the first row, EF401,
// is selected instead.
INSTANTIATE_TEST_SUITE_P(Cases, ElementFollowsProduct,
                         ::testing::Values(
                             // AB200 covers Binnenwanden first, then Buitenwanden; Daken is not among them.
                             ElementFollowCase{"FirstCoveredElement", 3, "AB200", 2, "EF401"},
                             // AB200 covers Binnenwanden, the element chosen: it stays.
                             ElementFollowCase{"CoveredElementStays", 2, "AB200", 2, "AB200"},
                             // CD300 belongs to Binnenwanden but covers nothing: the first line.
                             ElementFollowCase{"NoCoverageShowsAllProducts", 3, "CD300", 0, "EF401"},
                             // The product's own element is the chosen one: nothing to look up.
                             ElementFollowCase{"OwnElementStays", 1, "AB100", 1, "AB100"}),
                         [](const ::testing::TestParamInfo<ElementFollowCase> &info) {
                             return std::string(info.param.name);
                         });

// ---- Keys, help, hints, layout
// -----------------------------------------------------------------------------

TEST_F(CatalogueBrowser, NavigationKeysInTheFilterMoveTheGridSelection)
{
    FBrowser->SetActiefProduct(Product("AB100")); // the details give way to the grid
    Form().show();                                // pages need a laid-out grid
    QApplication::processEvents();
    // Seven products are listed, so a page has to hold more than seven rows for Page Down to run
    // past the end. The later checks rest on this, which is why it is an ASSERT.
    ASSERT_GT(Form().VisibleRowCount(), 7);
    Form().Select(QStringLiteral("AB100"));
    PressKeyInFilter(Qt::Key_Down);
    EXPECT_EQ(Form().SelectedCode(), QStringLiteral("AB200"));
    PressKeyInFilter(Qt::Key_Up);
    // The second key press is one too many on purpose: the selection stops at the first product
    // and does not enter the header rows or jump to the end. The same is checked at the bottom
    // with Down on the last row.
    PressKeyInFilter(Qt::Key_Up);
    EXPECT_EQ(Form().GetActiveRow(), 2);
    PressKeyInFilter(Qt::Key_PageDown); // less than a page below: the last row
    EXPECT_EQ(Form().SelectedCode(), QStringLiteral("MN800"));
    PressKeyInFilter(Qt::Key_Down);
    EXPECT_EQ(Form().SelectedCode(), QStringLiteral("MN800"));
    PressKeyInFilter(Qt::Key_Up);
    PressKeyInFilter(Qt::Key_PageUp);
    EXPECT_EQ(Form().GetActiveRow(), 2);
    EXPECT_TRUE(Form().GetFilterEdit()->text().isEmpty()); // the keys did not reach the edit
    Form().hide();
}

TEST_F(CatalogueBrowser, HelpOpensTopic1100)
{
    QList<int> topics;
    // The handler is shared by the program and refers to a local list, so it is removed before the
    // test ends. F1 acts on the release of the key, so a release event is sent and no press.
    SetHelpHandler([&topics](int context) { topics << context; });
    Form().GetHelpButton()->click();
    QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&Form(), &f1);
    SetHelpHandler(nullptr);
    EXPECT_EQ(topics, (QList<int>{1100, 1100}));
}

TEST_F(CatalogueBrowser, HintShowsDescriptionAndWrappedExplanation)
{
    const QString hint = Form().RowHint(RowOf("KL700"));
    const QStringList lines = hint.split(QLatin1Char('\n'));
    // Four lines are the least possible here: the description, a blank line and an explanation
    // that is too long for one line of 80 characters.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Dakpan keramisch [Daken]"));
    EXPECT_EQ(lines[1], QString());
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 80) << line.toStdString();
    // Blanks are taken out on both sides because wrapping turns some of them into line ends and
    // may also break after a hyphen, as in onderhoudskosten-per-jaar. The comparison shows that no
    // text was lost, without fixing where the breaks fall.
    EXPECT_EQ(lines.mid(2).join(QLatin1Char(' ')).remove(QLatin1Char(' ')),
              QString(Product("KL700")->GetToelichtingUser()).remove(QLatin1Char(' ')));
    // Without an explanation the hint is the description alone, with no blank line after it. A
    // header row gives an empty hint.
    EXPECT_EQ(Form().RowHint(RowOf("EF400")), QStringLiteral("a_b profiel"));
    EXPECT_EQ(Form().RowHint(0), QString());
}

TEST_F(CatalogueBrowser, FormCarriesCaptionVersionAndButtons)
{
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Catalogus"));
    // Version and date come from the Dataversie row, and of its two dates it is the second one
    // that is shown.
    EXPECT_EQ(Form().GetVersionLabel()->text(),
              QStringLiteral("Databaseversie product&catalogus R1 - 2020-02-03"));
    EXPECT_EQ(Grid().Cells(0, 0), QStringLiteral("Code"));
    EXPECT_EQ(Grid().Cells(1, 0), QStringLiteral("Omschrijving"));
    EXPECT_EQ(Grid().Cells(2, 0), QStringLiteral("Dikte"));
    EXPECT_EQ(Grid().Cells(3, 0), QStringLiteral("Breedte"));
    EXPECT_TRUE(Form().GetSelecteerButton()->isDefault());
    // These buttons exist on the form but are hidden, so each is looked up by its object name and
    // must be found before its state is checked.
    for (const char *hidden :
         {"btnNieuw", "btnDupliceren", "btnWijzigen", "btnVerwijderen", "btnBedrijfscatalogus"}) {
        const auto *button = Form().findChild<QPushButton *>(QString::fromLatin1(hidden));
        ASSERT_NE(button, nullptr) << hidden;
        EXPECT_TRUE(button->isHidden()) << hidden;
    }
}

TEST_F(CatalogueBrowser, DescriptionColumnTakesTheSpareWidth)
{
    Form().resize(1000, 600);
    Form().show();
    // The layout is worked out while events are handled, so the widths are only final after this
    // call. The four columns must then fill the viewport exactly, with neither a gap nor a scroll
    // bar as the result.
    QApplication::processEvents();
    int total = 0;
    for (int col = 0; col <= 3; ++col)
        total += Grid().columnWidth(col);
    EXPECT_EQ(total, Grid().viewport()->width());
    Form().hide();
}

// ---- The program's entry point ----------------------------------------------------------------------------

TEST_F(CatalogueBrowser, EntryPointMakesTheBrowserOfTheProgramCatalogue)
{
    // The program's catalogue and browser are global, so they are set aside here and put back at
    // the end. Moving from a unique_ptr leaves it null, which gives the state of a program without
    // a catalogue for the first check.
    std::unique_ptr<TnmdCatalogus> savedCatalogue = std::move(NmdCatalogue);
    std::unique_ptr<TnmdCatalogus_UI> savedUI = std::move(NmdCatalogueUI);

    TnmdProduct *product = nullptr;
    EXPECT_FALSE(SelectCatalogueProduct(QString(), product)); // no catalogue loaded

    // Moving the pointer does not move the catalogue itself, so the fixture's browser and the
    // product pointers stay valid. The entry point makes a browser of its own on the first call
    // and keeps it in NmdCatalogueUI.
    NmdCatalogue = std::move(FCatalogue);
    {
        TCatalogBrowserScript person([](Tfrm_Catalog &form) {
            form.GetFilterEdit()->setText(QStringLiteral("dakpan"));
            form.GetSelecteerButton()->click();
        });
        EXPECT_TRUE(SelectCatalogueProduct(QStringLiteral("Daken"), product));
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->GetCode(), QStringLiteral("KL700"));
        ASSERT_NE(NmdCatalogueUI, nullptr);
        EXPECT_EQ(&NmdCatalogueUI->GetCatalogus(), NmdCatalogue.get());
    }
    // Both browsers refer to the catalogue and are dropped while it still exists. After that the
    // fixture gets its catalogue back and the saved globals return to their places.
    FBrowser.reset();
    NmdCatalogueUI.reset();
    FCatalogue = std::move(NmdCatalogue);
    NmdCatalogue = std::move(savedCatalogue);
    NmdCatalogueUI = std::move(savedUI);
}

TEST(ShippedCatalogueBrowser, ListsEveryOfferedProductOnceAndFindsByElement)
{
    TShadowPriceScope prices;
    TnmdCatalogus catalogue(ShippedCatalogueFile());
    catalogue.Load();
    TnmdCatalogus_UI browser(catalogue);
    browser.FillGrid();
    Tfrm_Catalog &form = browser.GetForm();
    // The number of rows must equal the number of products loaded, so a product that covers
    // several elements may not add rows and none may be left out.
    EXPECT_EQ(form.GetNrRow(), catalogue.GetProducten().Count());

    form.GetFilterEdit()->setText(QStringLiteral("kozijn"));
    QStringList codes;
    for (int i = 0; i < form.GetNrRow(); ++i)
        codes << form.GetGrid()->Cells(0, 2 + i);
    // At least three hits are asked for, so that the loop below has something to check. A set
    // drops doubles, so equal sizes mean that no code is listed twice.
    EXPECT_GE(codes.size(), 3);
    EXPECT_EQ(codes.size(), QSet<QString>(codes.begin(), codes.end()).size());
    for (const QString &code : codes)
        EXPECT_TRUE(browser.GetCatalogus().GetProducten().FindByCode(code)->GetNaam().contains(
            QStringLiteral("ozijn"), Qt::CaseInsensitive))
            << code.toStdString();
}

// A viewer, not part of the suite: shows the browser on the shipped sample for a person to look at, e.g.
// VD_SHOW_FORMS=1 test_catalogue --gtest_filter=*ShowBrowserOnTheSample
TEST(ShippedCatalogueBrowser, ShowBrowserOnTheSample)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    TShadowPriceScope prices;
    TnmdCatalogus catalogue(ShippedCatalogueFile());
    catalogue.Load();
    TnmdCatalogus_UI browser(catalogue);
    TnmdProduct *product = catalogue.GetProducten().FindByCode(QStringLiteral("GV205"));
    // The call returns when the person closes the form. The outcome is not checked, since this is
    // only for looking.
    browser.SelectProduct(QString(), product);
}
