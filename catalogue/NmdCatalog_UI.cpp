// NmdCatalog_UI.cpp
#include "catalogue/NmdCatalog_UI.h"

#include "catalogue/FMatLib.h"
#include "catalogue/FnmdCatalog.h"
#include "catalogue/NmdCatalog.h"
#include "controls/C_Combo.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdNumbers.h"
#include "core/VdSqlite.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>

#include <vector>

// Runs the window in which the user searches the product catalogue, sorts it and picks one
// product. The filter and sort callbacks store the user's choice in fields and then call FillGrid,
// which lets SQLite find the matching ids and shows the products already in memory.
// SelectCatalogueProduct is the way in: it makes the window for the current catalogue when needed,
// and SelectProduct refills the grid, selects the caller's product and waits for the modal result.
// The element box holds plain pointers into the catalogue, so the catalogue must outlive this
// object.
Q_LOGGING_CATEGORY(lcCatalogBrowser, "vd.catalogue.browser", QtInfoMsg)

std::unique_ptr<TnmdCatalogus_UI> NmdCatalogueUI;

namespace {

const QString kAlleProducten = QStringLiteral("##.## Alle producten");
const QString kAsc = QStringLiteral("ASC");
const QString kDesc = QStringLiteral("DESC");

// A sort entry reads "column=direction": "productcode=ASC" gives "productcode" here and "ASC" from
// SortValue.
QString SortName(const QString &entry)
{
    return entry.section(QLatin1Char('='), 0, 0);
}

QString SortValue(const QString &entry)
{
    return entry.section(QLatin1Char('='), 1);
}

} // namespace

TnmdCatalogus_UI::TnmdCatalogus_UI(TnmdCatalogus &catalogus, QWidget *owner)
    : FCatalogus(&catalogus), FDB(&catalogus.GetDB()), FForm(std::make_unique<Tfrm_Catalog>()), FOwner(owner)
{
    // The parent form deletes the detail form; the Dialog flag makes it a window of its own in
    // spite of that parent.
    FDetailForm = new Tfrm_Catalog(FForm.get());
    FDetailForm->setWindowFlags(Qt::Dialog);
    FDetailForm->hide();

    Tfrm_Catalog &form = *FForm;
    form.SetVersie(FCatalogus->Versie());
    form.OnGroepChanged = [this] { ElementChanged(); };
    form.OnSortColumn = [this](int column) { SortColumn(column); };
    form.OnSelectionChanged = [this] { SelectionChanged(); };
    form.OnFilterChanged = [this] { FilterChanged(); };

    TtolvernComboBox *elements = form.GetElementBox();
    elements->clear();
    // The first entry carries no data, so GetActiefElement returns nullptr for it, which stands
    // for no element filter.
    elements->addItem(kAlleProducten);
    for (TnmdElement *element : FCatalogus->GetElementen())
        elements->addItem(element->GetDisplayName(), QVariant::fromValue(static_cast<void *>(element)));
    elements->setCurrentIndex(0);

    TStringList &sortColumns = form.GetSortColumns();
    sortColumns.Clear();
    // The position in this list is the sort priority, and the attached column number links a grid
    // header to its entry. The names go into the ORDER BY as they are, so they must be columns of
    // Product.
    sortColumns.AddObject(QStringLiteral("productcode=ASC"), Tfrm_Catalog::kCodeColumn);
    sortColumns.AddObject(QStringLiteral("productnaam=ASC"), Tfrm_Catalog::kDescriptionColumn);
    sortColumns.AddObject(QStringLiteral("dimensie_1=ASC"), Tfrm_Catalog::kSize1Column);
    sortColumns.AddObject(QStringLiteral("dimensie_2=ASC"), Tfrm_Catalog::kSize2Column);
    FSortOrder = SortName(sortColumns.Strings(0)) + QLatin1Char(' ') + SortValue(sortColumns.Strings(0));
    form.SetSortCol(Tfrm_Catalog::kCodeColumn);
    form.SetSortDir(sdUp);
}

TnmdCatalogus_UI::~TnmdCatalogus_UI() = default;

// Turns the user's text into a LIKE pattern with * and ? as wildcards and a blank as "anything
// between". Words must therefore occur in the order typed: "a_b c*" becomes "a\_b%c%".
QString TnmdCatalogus_UI::FilterTermsFromText(const QString &text)
{
    QString terms = text.trimmed();
    // The backslash goes first, or it would double the ones added for % and _. Those two are
    // escaped before * and ? are translated, or the new wildcards would be turned into literal
    // characters.
    terms.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    terms.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    terms.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    terms.replace(QLatin1Char('*'), QLatin1Char('%'));
    terms.replace(QLatin1Char('?'), QLatin1Char('_'));
    terms.replace(QLatin1Char(' '), QLatin1Char('%'));
    return terms;
}

void TnmdCatalogus_UI::FilterChanged()
{
    FFilterTerms = FilterTermsFromText(FForm->GetFilterEdit()->text());
    FSearchExplanations = FForm->GetToelichtingenBox()->isChecked();
    FillGrid();
}

void TnmdCatalogus_UI::ElementChanged()
{
    const TnmdElement *element = GetActiefElement();
    FFilterElementID = element ? element->GetID() : 0;
    FillGrid();
}

// A click on another column moves it to the front, ascending, and leaves the rest in order as
// lower keys; a click on the leading column reverses it. From the initial list, a click on the
// description gives "productnaam ASC, productcode ASC, dimensie_1 ASC, dimensie_2 ASC".
void TnmdCatalogus_UI::SortColumn(int column)
{
    TStringList &sortColumns = FForm->GetSortColumns();
    const int index = sortColumns.IndexOfCode(column);
    if (index < 0)
        return; // a column the list is not sorted on
    if (index > 0) {
        const QString name = SortName(sortColumns.Strings(index));
        sortColumns.Delete(index);
        sortColumns.InsertObject(0, name + QLatin1Char('=') + kAsc, column);
        FForm->SetSortDir(sdUp);
    } else {
        const QString name = SortName(sortColumns.Strings(0));
        const bool ascending = SortValue(sortColumns.Strings(0)) == kAsc;
        sortColumns.SetString(0, name + QLatin1Char('=') + (ascending ? kDesc : kAsc));
        FForm->SetSortDir(ascending ? sdDown : sdUp);
    }
    FForm->SetSortCol(column);
    UpdateSortOrder();
    FillGrid();
}

void TnmdCatalogus_UI::UpdateSortOrder()
{
    const TStringList &sortColumns = FForm->GetSortColumns();
    QStringList keys;
    for (int i = 0; i < sortColumns.Count(); ++i)
        keys << SortName(sortColumns.Strings(i)) + QLatin1Char(' ') + SortValue(sortColumns.Strings(i));
    FSortOrder = keys.join(QStringLiteral(", "));
}

void TnmdCatalogus_UI::SelectionChanged()
{
    const TnmdProduct *product = GetActiefProduct();
    // The category starts at info level, so this line stays silent until debug output is switched
    // on for it.
    qCDebug(lcCatalogBrowser, "Selection changed; actief product: %s",
            qUtf8Printable(product ? product->CompName() : QStringLiteral("nil")));
}

// Builds the query for the product ids from the element filter, the explanations choice and the
// sort order. Values are left as :Term and :ElementID for FillGrid to bind; the backslash named
// after ESCAPE must stay the one FilterTermsFromText writes.
QString TnmdCatalogus_UI::SearchSql() const
{
    // Every piece of the searched text may be NULL in the product database; a NULL piece counts as empty
    // so that it cannot hide a product whose code or name matches.
    const QString codeAndName =
        QStringLiteral("ifnull(p.productcode, '') || ' ' || ifnull(p.productnaam, '')");
    const QString explanation = FSearchExplanations
                                    ? QStringLiteral(" || ' ' || ifnull(p.toelichting_eindgebruiker, '')")
                                    : QString();
    const QString like = QStringLiteral(" LIKE '%' || :Term || '%' ESCAPE '\\'");

    // IS NOT also keeps rows whose bugww_id is NULL; with <> the comparison would yield NULL and
    // drop them.
    QString sql = QStringLiteral("SELECT p.id\nFROM Product p\nWHERE p.bugww_id IS NOT 2\n");
    if (FFilterElementID != 0) {
        sql += QStringLiteral("  AND (:Term IS NULL OR ") + codeAndName + explanation + like +
               QStringLiteral(")\n");
        // A product counts under an element when it belongs to it or when Elementdekking lists it
        // as covering that element.
        sql += QStringLiteral("  AND (p.element_id = :ElementID OR p.id IN (SELECT product_id FROM "
                              "Elementdekking WHERE element_id = :ElementID))\n");
    } else {
        // One row per product: the product matches on its own text or on its text with the name of an
        // element it belongs to or covers.
        sql += QStringLiteral("  AND (:Term IS NULL OR ") + codeAndName + explanation + like;
        // EXISTS keeps a product with several matching elements to one row, where a join would
        // repeat it. The separate test on its own text is still needed for a product without any
        // element.
        sql += QStringLiteral(
                   "\n       OR EXISTS (SELECT 1 FROM Element e WHERE (e.id = p.element_id OR e.id IN "
                   "(SELECT ed.element_id FROM Elementdekking ed WHERE ed.product_id = p.id)) AND ") +
               codeAndName + QStringLiteral(" || ' [' || ifnull(e.elementnaam, '') || '] '") + explanation +
               like + QStringLiteral("))\n");
    }
    // The id as last key gives products with equal sort values a fixed order.
    if (!FSortOrder.isEmpty())
        sql += QStringLiteral("ORDER BY ") + FSortOrder + QStringLiteral(", p.id\n");
    return sql;
}

// Shows one decimal below 10 and none from 10 up, so 9.5 keeps its decimal and 120 has none. A
// dimension the product lacks gives an empty text.
QString TnmdCatalogus_UI::SizeText(const TnmdProduct &product, int dimension) const
{
    if (dimension > product.GetAantalDimensies())
        return QString();
    const double value = dimension == 1 ? product.GetDimensie1() : product.GetDimensie2();
    return FormatFixed(value, value < 10.0 ? 1 : 0) + QLatin1Char(' ') + product.DimUnitString(dimension);
}

void TnmdCatalogus_UI::FillGrid()
{
    Tfrm_Catalog &form = *FForm;
    // Taken before the rows are rewritten, so that the same product can be selected again at the
    // end.
    const QString remembered = form.SelectedCode();

    TSQLiteStatement query = FDB->Prepare(SearchSql());
    // One binding serves each place where :Term occurs. When it is NULL, the text condition is
    // true for every product.
    query.BindTextOrNull(QStringLiteral(":Term"), FFilterTerms);
    // The parameter exists only when SearchSql wrote the element condition, so both tests must
    // stay the same.
    if (FFilterElementID != 0)
        query.Bind(QStringLiteral(":ElementID"), FFilterElementID);
    std::vector<TnmdProduct *> products;
    while (query.Step())
        // Both the loading and the search leave out the products marked 2, so every row is loaded.
        if (TnmdProduct *product = FCatalogus->GetProducten().FindByID(query.ColumnInt64(0)))
            products.push_back(product);

    TtolvernGrid *grid = form.GetGrid();
    grid->setUpdatesEnabled(false);
    form.SetNrRow(static_cast<int>(products.size()));
    for (int i = 0; i < static_cast<int>(products.size()); ++i) {
        const TnmdProduct &product = *products[static_cast<size_t>(i)];
        QString description = product.CompName();
        // The element name is left out where it would only repeat the chosen element. A product
        // found through its coverage keeps the name of its own element in brackets.
        if (FFilterElementID != 0 &&
            (product.GetElement() == nullptr || product.GetElement()->GetID() == FFilterElementID))
            description = product.GetNaam();
        QString size1;
        QString size2;
        switch (product.GetSchalingstype()) {
        case TnmdProduct::kSchalingDimensies:
            size1 = SizeText(product, 1);
            size2 = SizeText(product, 2);
            break;
        case TnmdProduct::kSchalingTabel:
            size1 = QStringLiteral("%1 varianten").arg(product.GetVarianten().Count());
            break;
        default:
            size1 = QStringLiteral("-");
            break;
        }
        form.SetProductRow(i, product.GetCode(), description, size1, size2, product.GetToelichtingUser());
    }
    grid->setUpdatesEnabled(true);
    form.Select(remembered);
}

// Goes by the code of the selected row, not by FActiefProduct, so it follows what the user selects
// in the grid.
TnmdProduct *TnmdCatalogus_UI::GetActiefProduct() const
{
    const QString code = FForm->SelectedCode();
    return code.isEmpty() ? nullptr : FCatalogus->GetProducten().FindByCode(code);
}

// Selects the product in the grid and brings the element box in line with it. The grid is not
// refilled here, so it has to be filled beforehand.
void TnmdCatalogus_UI::SetActiefProduct(TnmdProduct *product)
{
    FActiefProduct = product;
    const TnmdElement *selected = GetActiefElement();
    if (product && selected && product->GetElement() != selected) {
        TSQLiteStatement covered = FDB->Prepare(
            QStringLiteral("SELECT element_id FROM Elementdekking WHERE product_id = :ProductID"));
        covered.Bind(QStringLiteral(":ProductID"), product->GetID());
        int64_t first = 0;
        bool found = false;
        bool keep = false;
        while (covered.Step()) {
            const int64_t id = covered.ColumnInt64(0);
            if (!found) {
                first = id;
                found = true;
            }
            // With element 7 shown, coverage rows 3 and 7 keep it; rows 3 and 5 switch the box to
            // 3, the first row read; no rows switch it to the entry for all products.
            keep = keep || id == selected->GetID();
        }
        if (!keep)
            // The combo box only shows the element; the filter stays the user's own choice.
            SetActiefElement(found ? FCatalogus->GetElementen().FindByID(first) : nullptr);
    }
    FForm->Select(product ? product->GetCode() : QString());
    FForm->GetDetailPanel()->hide();
    if (frm_MatLibBasic && frm_MatLibBasic->isVisible())
        frm_MatLibBasic->hide();
}

TnmdElement *TnmdCatalogus_UI::GetActiefElement() const
{
    const TtolvernComboBox *elements = FForm->GetElementBox();
    // The cast back from void pointer is valid because the constructor stored exactly a
    // TnmdElement pointer; both places must use the same type.
    return static_cast<TnmdElement *>(elements->currentData().value<void *>());
}

void TnmdCatalogus_UI::SetActiefElement(TnmdElement *element)
{
    TtolvernComboBox *elements = FForm->GetElementBox();
    int index = 0;
    // Starts at 1 because entry 0 stands for all products; a null or unknown element ends there
    // too.
    for (int i = 1; element && i < elements->count(); ++i)
        if (elements->itemData(i).value<void *>() == element) {
            index = i;
            break;
        }
    elements->setCurrentIndex(index);
}

// The product passed in is preselected and is replaced only when the result is true; after a
// cancel or without a selection the caller keeps its own.
bool TnmdCatalogus_UI::SelectProduct(const QString &description, TnmdProduct *&product)
{
    Q_UNUSED(description)
    Tfrm_Catalog &form = *FForm;
    // The form is shared, so a second call while it is open is turned down instead of showing it
    // again.
    if (form.isVisible())
        return false;
    form.GetFilterEdit()->clear(); // refills the grid when it held text
    // Needed even after the clear, which changes nothing when the edit was already empty. The
    // element filter of an earlier showing still applies.
    FillGrid();
    SetActiefProduct(product);
    QWidget *centreOn = FOwner ? FOwner.data() : QApplication::activeWindow();
    if (centreOn == &form)
        centreOn = nullptr;
    if (form.ShowModal(centreOn) != Tfrm_Catalog::mrOk)
        return false;
    TnmdProduct *chosen = GetActiefProduct();
    if (!chosen)
        return false;
    product = chosen;
    return true;
}

bool SelectCatalogueProduct(const QString &description, TnmdProduct *&product)
{
    if (!NmdCatalogue)
        return false;
    // The window keeps a pointer to its catalogue and fills its element box once, so another
    // catalogue object needs a new window.
    if (!NmdCatalogueUI || &NmdCatalogueUI->GetCatalogus() != NmdCatalogue.get())
        NmdCatalogueUI = std::make_unique<TnmdCatalogus_UI>(*NmdCatalogue);
    return NmdCatalogueUI->SelectProduct(description, product);
}

// Installs a function that receives the form through the modal script. The script belongs to the
// form class, not to one form, so a later instance replaces an earlier one.
TCatalogBrowserScript::TCatalogBrowserScript(std::function<void(Tfrm_Catalog &form)> act)
    : FTimesShown(std::make_shared<int>(0))
{
    // The script holds its own share of the counter and does not refer to this object; showings
    // are counted even when no function was given.
    Tfrm_Catalog::SetModalScript([act = std::move(act), times = FTimesShown](Tfrm_Catalog &form) {
        ++*times;
        if (act)
            act(form);
    });
}

// Clears the script for the whole class, whichever instance installed it, so these objects should
// not overlap in lifetime.
TCatalogBrowserScript::~TCatalogBrowserScript()
{
    Tfrm_Catalog::SetModalScript(nullptr);
}
