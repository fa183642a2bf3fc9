// NmdCatalog_UI.h
#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TSQLiteDatabase;
class Tfrm_Catalog;
class TnmdCatalogus;
class TnmdElement;
class TnmdProduct;

// The catalogue browser's controller: knows the catalogue, keeps the filters and the sort order between
// openings, searches the product database and fills the browser form.
//
// The text the user types reaches the search only as the bound parameter ":Term"; the query text itself
// is built from fixed pieces and the fixed column names of the sort list.
class TnmdCatalogus_UI final {
public:
    // Makes the form (centred on `owner` when it is shown), fills the element list with "##.## Alle
    // producten" first and the catalogue's elements after it, and sorts by code, name and the two sizes.
    explicit TnmdCatalogus_UI(TnmdCatalogus &catalogus, QWidget *owner = nullptr);
    ~TnmdCatalogus_UI();
    TnmdCatalogus_UI(const TnmdCatalogus_UI &) = delete;
    TnmdCatalogus_UI &operator=(const TnmdCatalogus_UI &) = delete;

    // Clears the text filter, makes `product` active and shows the browser modally. True when the user
    // picked a product with "Selecteer" (or a double click); `product` is then that product. False, with
    // `product` unchanged, when the user closed the browser otherwise or when it is open already.
    // `description` (the building part asking) is not shown.
    bool SelectProduct(const QString &description, TnmdProduct *&product);

    // The product of the selected grid row; nullptr when no row is selected or the list is empty.
    TnmdProduct *GetActiefProduct() const;
    // Makes a product active: the element list shows an element the product is meant for (without
    // changing the element filter), its row is selected and the details below the grid give way.
    void SetActiefProduct(TnmdProduct *product);
    // The element selected in the element list; nullptr for "##.## Alle producten".
    TnmdElement *GetActiefElement() const;
    void SetActiefElement(TnmdElement *element);

    TnmdCatalogus &GetCatalogus() const { return *FCatalogus; }
    Tfrm_Catalog &GetForm() const { return *FForm; }
    Tfrm_Catalog &GetDetailForm() const { return *FDetailForm; }
    int64_t GetFilterElementID() const { return FFilterElementID; }
    const QString &GetFilterTerms() const { return FFilterTerms; }
    const QString &GetSortOrder() const { return FSortOrder; }
    bool GetSearchExplanations() const { return FSearchExplanations; }

    // Searches with the current filters and sort order and lists the result; the product selected before
    // stays selected when it is still listed.
    void FillGrid();
    // The search as it runs: parameters ":Term" (NULL for no text filter) and, with an element filter,
    // ":ElementID".
    QString SearchSql() const;

    // The typed filter as the pattern of a LIKE with "\" as escape character: the user's "\", "%" and "_"
    // match themselves, "*" matches any text, "?" one character, and a blank anything between words.
    static QString FilterTermsFromText(const QString &text);

    // The form's events.
    void FilterChanged();
    void ElementChanged();
    void SortColumn(int column);
    void SelectionChanged();

private:
    void UpdateSortOrder();
    QString SizeText(const TnmdProduct &product, int dimension) const;

    TnmdCatalogus *FCatalogus;
    TSQLiteDatabase *FDB;
    std::unique_ptr<Tfrm_Catalog> FForm;
    Tfrm_Catalog *FDetailForm = nullptr; // a window of its own, owned by FForm
    TnmdProduct *FActiefProduct = nullptr;
    int64_t FFilterElementID = 0;
    QString FFilterTerms;
    QString FSortOrder;
    bool FSearchExplanations = false;
    QPointer<QWidget> FOwner;
};

// The browser of the program's catalogue, made once the catalogue is loaded.
extern std::unique_ptr<TnmdCatalogus_UI> NmdCatalogueUI;

// Lets the user pick a product from the program's catalogue (NmdCatalogue) in the modal browser; see
// TnmdCatalogus_UI::SelectProduct. Makes NmdCatalogueUI first when there is none or when it belongs to
// another catalogue. False without a loaded catalogue.
bool SelectCatalogueProduct(const QString &description, TnmdProduct *&product);

// For tests: while one lives, every modal opening of the browser runs `act` on the shown form in place of
// a person (e.g. form.Select("AB123"); form.GetSelecteerButton()->click();) and returns at once. A browser
// that `act` leaves open counts as closed with "Sluiten".
class TCatalogBrowserScript final {
public:
    explicit TCatalogBrowserScript(std::function<void(Tfrm_Catalog &form)> act);
    ~TCatalogBrowserScript();
    TCatalogBrowserScript(const TCatalogBrowserScript &) = delete;
    TCatalogBrowserScript &operator=(const TCatalogBrowserScript &) = delete;

    int TimesShown() const { return *FTimesShown; }

private:
    std::shared_ptr<int> FTimesShown;
};
