// NmdCatalog.h
#pragma once

#include "catalogue/NmdObject.h"
#include "core/VdException.h"
#include "core/VdTypes.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class TSQLiteDatabase;
class TnmdCatalogus;
class TnmdProduct;
class TnmdProductvariant;

// A catalogue or shadow-price file that cannot be used: missing, or without shadow prices.
VD_DECLARE_EXCEPTION(ENmdCatalogusError, EVdException);

// An element of the building-element classification.
class TnmdElement final : public TnmdDBObject {
public:
    static std::span<const char *const> ColumnNames();
    void LoadFromRow(const TnmdRow &row) override;
    // Code, a blank, name.
    QString GetDisplayName() const override;

    const QString &GetCode() const { return FCode; }
    const QString &GetNaam() const { return FNaam; }
    int GetVersie() const { return FVersie; }
    const QDateTime &GetAanmaakdatum() const { return FAanmaakdatum; }
    const QDateTime &GetWijzigingsdatum() const { return FWijzigingsdatum; }
    const QDateTime &GetGeldigheidsdatum() const { return FGeldigheidsdatum; }
    TnmdCatalogus *GetCatalogus() const;

protected:
    QString ClassName() const override { return QStringLiteral("TnmdElement"); }

private:
    QString FCode;
    QString FNaam;
    int FVersie = 0;
    QDateTime FAanmaakdatum;
    QDateTime FWijzigingsdatum;
    QDateTime FGeldigheidsdatum;
};

// An environmental profile of a material or process (a base profile).
class TnmdProfiel final : public TnmdDBObject {
public:
    static std::span<const char *const> ColumnNames();
    void LoadFromRow(const TnmdRow &row) override;

    const QString &GetCode() const { return FCode; }
    const QString &GetOmschrijving() const { return FOmschrijving; }
    const QString &GetEenheidcode() const { return FEenheidcode; }
    const QString &GetEenheid() const { return FEenheid; }
    const QString &GetCommentaar() const { return FCommentaar; }
    int GetVersie() const { return FVersie; }
    const QDateTime &GetAanmaakdatum() const { return FAanmaakdatum; }
    const QDateTime &GetWijzigingsdatum() const { return FWijzigingsdatum; }
    const QDateTime &GetGeldigheidsdatum() const { return FGeldigheidsdatum; }
    int64_t GetTerugvaloptieID1() const { return FTerugvaloptieID1; }
    int64_t GetTerugvaloptieID2() const { return FTerugvaloptieID2; }
    TnmdCatalogus *GetCatalogus() const;

    // The profiles of the fallback ids, in the same collection; nullptr when none.
    TnmdProfiel *GetTerugvaloptie1() const;
    TnmdProfiel *GetTerugvaloptie2() const;
    // The fallback in force on the given day (see TnmdProduct::GetTerugvaloptie).
    TnmdProfiel *GetTerugvaloptie(const QDate &today = QDate::currentDate()) const;

protected:
    QString ClassName() const override { return QStringLiteral("TnmdProfiel"); }

private:
    QString FCode;
    QString FOmschrijving;
    QString FEenheidcode;
    QString FEenheid;
    QString FCommentaar;
    int FVersie = 0;
    QDateTime FAanmaakdatum;
    QDateTime FWijzigingsdatum;
    QDateTime FGeldigheidsdatum;
    int64_t FTerugvaloptieID1 = 0;
    int64_t FTerugvaloptieID2 = 0;
};

// The phase of a product part: product make-up, maintenance, use.
enum TProductonderdeeltype : int { potProductsamenstelling, potOnderhoud, potGebruiksfase };

// One material or process of a product in one phase, per functional unit of the product.
class TnmdProductonderdeel final : public TnmdDBObject {
public:
    static std::span<const char *const> ColumnNames();
    void LoadFromRow(const TnmdRow &row) override;

    TnmdProduct *GetProduct() const;
    // The phase; false for a part whose type code is none of PR, OH and GF.
    bool HasOnderdeelType() const { return FHasOnderdeelType; }
    TProductonderdeeltype GetOnderdeelType() const { return FOnderdeelType; }
    const QString &GetOmschrijving() const { return FOmschrijving; }
    int64_t GetBasisprofielID() const { return FBasisprofielID; }
    // The base profile in the catalogue's profiles; nullptr when none.
    TnmdProfiel *GetBasisprofiel() const;
    // The catalogue quantity, in the base profile's unit.
    double GetHoeveelheid() const { return FHoeveelheid; }
    // The quantity of this part in a variant of its product; 0 when the catalogue has none.
    double GetHoeveelheid(const TnmdProductvariant &variant) const;
    const QString &GetEenheidcode() const { return FEenheidcode; }
    const QString &GetEenheid() const { return FEenheid; }
    double GetSchaalfactor() const { return FSchaalfactor; }
    double GetOpslagOngetoetst() const { return FOpslagOngetoetst; }
    double GetVolumetransportfactor() const { return FVolumetransportfactor; }
    double GetVolumetransportfactorAfval() const { return FVolumetransportfactorAfval; }
    double GetBouwafval() const { return FBouwafval; }
    int GetLevensduur() const { return FLevensduur; }
    const QString &GetAfvalcode() const { return FAfvalcode; }
    double GetFractieStort() const { return FStort; }
    double GetFractieVerbranding() const { return FVerbranding; }
    double GetFractieRecycling() const { return FRecycling; }
    double GetFractieHergebruik() const { return FHergebruik; }
    double GetFractieEigenProfiel() const { return FEigenProfiel; }
    double GetTransportafstEigenProfiel() const { return FTransportafstEigenProfiel; }
    int64_t GetBouwplaatstransportProfielID() const { return FBouwplaatstransportProfielID; }
    int GetBouwplaatstransportafstand() const { return FBouwplaatstransportafstand; }
    int64_t GetAfvaltransportprofielID() const { return FAfvaltransportprofielID; }

protected:
    QString ClassName() const override { return QStringLiteral("TnmdProductonderdeel"); }

private:
    TProductonderdeeltype FOnderdeelType = potProductsamenstelling;
    bool FHasOnderdeelType = false;
    QString FOmschrijving;
    int64_t FBasisprofielID = 0;
    double FHoeveelheid = 0.0;
    QString FEenheidcode;
    QString FEenheid;
    double FSchaalfactor = 0.0;
    double FOpslagOngetoetst = 0.0;
    double FVolumetransportfactor = 0.0;
    double FVolumetransportfactorAfval = 0.0;
    double FBouwafval = 0.0;
    int FLevensduur = 0;
    QString FAfvalcode;
    double FStort = 0.0;        // share to landfill
    double FVerbranding = 0.0;  // share incinerated
    double FRecycling = 0.0;    // share recycled
    double FHergebruik = 0.0;   // share reused
    double FEigenProfiel = 0.0; // share of the waste code's own route
    double FTransportafstEigenProfiel = 0.0;
    int64_t FBouwplaatstransportProfielID = 0;
    int FBouwplaatstransportafstand = 0;
    int64_t FAfvaltransportprofielID = 0;
};

// One size of a product scaled by table.
class TnmdProductvariant final : public TnmdDBObject {
public:
    static std::span<const char *const> ColumnNames();
    void LoadFromRow(const TnmdRow &row) override;
    // Its description (or the default name) and, with dimensions, " [12,5×600 mm]".
    QString GetDisplayName() const override;

    TnmdProduct *GetProduct() const;
    const QString &GetOmschrijving() const { return FOmschrijving; }
    double GetDim1() const { return FDim1; }
    double GetDim2() const { return FDim2; }
    double GetDim3() const { return FDim3; }
    double GetUwaarde() const { return FUwaarde; }
    double GetZTA() const { return FZTA; }
    double GetRcWaarde() const { return FRcWaarde; }
    double GetLambda() const { return FLambda; }
    const QString &GetBIMCode() const { return FBIMCode; }
    const QString &GetToelichtingUser() const { return FToelichtingUser; }
    const QString &GetToelichtingAdmin() const { return FToelichtingAdmin; }
    int GetAantalDimensies() const { return FAantalDimensies; }
    // The quantity of a part of the product in this variant; 0 when the catalogue has none.
    double GetHoeveelheid(const TnmdProductonderdeel &onderdeel) const;

protected:
    QString ClassName() const override { return QStringLiteral("TnmdProductvariant"); }

private:
    QString FOmschrijving;
    double FDim1 = 0.0;
    double FDim2 = 0.0;
    double FDim3 = 0.0;
    double FUwaarde = 0.0;
    double FZTA = 0.0;
    double FRcWaarde = 0.0;
    double FLambda = 0.0;
    QString FBIMCode;
    QString FToelichtingUser;
    QString FToelichtingAdmin;
    int FAantalDimensies = 0;
};

class TnmdElementCollection final : public TnmdDBCollectionT<TnmdElement> {
public:
    using TnmdDBCollectionT::TnmdDBCollectionT;
};

class TnmdProfielCollection final : public TnmdDBCollectionT<TnmdProfiel> {
public:
    using TnmdDBCollectionT::TnmdDBCollectionT;
};

class TnmdProductonderdeelCollection final : public TnmdDBCollectionT<TnmdProductonderdeel> {
public:
    using TnmdDBCollectionT::TnmdDBCollectionT;
};

class TnmdProductvariantCollection final : public TnmdDBCollectionT<TnmdProductvariant> {
public:
    using TnmdDBCollectionT::TnmdDBCollectionT;
};

class TnmdProductCollection final : public TnmdDBCollectionT<TnmdProduct> {
public:
    using TnmdDBCollectionT::TnmdDBCollectionT;
    // The first product with the code, compared without regard to case; nullptr when none.
    TnmdProduct *FindByCode(const QString &code) const;

private:
    mutable QHash<QString, int> FIndexOfCode; // lower-case code → first position
    mutable int FIndexedCount = 0;
};

// A product of the catalogue, with its parts (the material make-up per phase) and its variants (sizes).
class TnmdProduct final : public TnmdDBObject {
public:
    // Scaling types: 2 scaled in proportion to its dimensions, 3 quantities by table; others not scaled.
    static constexpr int kSchalingDimensies = 2;
    static constexpr int kSchalingTabel = 3;

    TnmdProduct();
    ~TnmdProduct() override;

    static std::span<const char *const> ColumnNames();
    void LoadFromRow(const TnmdRow &row) override;
    // Code, a blank, name.
    QString GetDisplayName() const override;

    TnmdProductonderdeelCollection &GetOnderdelen() const { return *FProductonderdelen; }
    TnmdProductvariantCollection &GetVarianten() const { return *FProductVarianten; }
    int64_t GetVersie() const { return FVersie; }
    const QString &GetCode() const { return FCode; }
    const QString &GetNaam() const { return FNaam; }
    const QString &GetName() const { return FNaam; }
    int64_t GetElementID() const { return FElementID; }
    TnmdElement *GetElement() const { return FElement; }
    const QString &GetEenheidcode() const { return FEenheidcode; }
    const QString &GetEenheid() const { return FEenheid; }
    int GetLevensduur() const { return FLevensduur; }
    int GetTransportafstandBouwpl() const { return FTransportafstandBpl; }
    int64_t GetTransportprofielIDBouwpl() const { return FTransportProfielIDBpl; }
    // The site-transport profile in the catalogue's profiles; nullptr when none.
    TnmdProfiel *GetTransportprofielBouwpl() const;
    int GetSchalingstype() const { return FSchalingstype; }
    double GetDimensie1() const { return FDim1; }
    double GetDimensie2() const { return FDim2; }
    double GetSchaalbareDimensie1() const { return FSchaalbareDim1; }
    double GetSchaalbareDimensie2() const { return FSchaalbareDim2; }
    const QString &GetGrootheidDimensie1() const { return FGrootheidDim1; }
    const QString &GetEenheidDimensie1() const { return FEenheidDim1; }
    const QString &GetGrootheidDimensie2() const { return FGrootheidDim2; }
    const QString &GetEenheidDimensie2() const { return FEenheidDim2; }
    double GetUwaarde() const { return FUwaarde; }
    double GetUVal() const { return FUwaarde; }
    double GetZTA() const { return FZTA; }
    double GetRCwaarde() const { return FRCwaarde; }
    double GetRcVal() const { return FRCwaarde; }
    double GetLambda() const { return FLambda; }
    const QString &GetBIMCode() const { return FBIMCode; }
    const QString &GetToelichtingUser() const { return FToelichtingUser; }
    const QString &GetToelichtingAdmin() const { return FToelichtingAdmin; }
    int GetKaartType() const { return FKaartType; }
    const QDateTime &GetAanmaakdatum() const { return FAanmaakdatum; }
    const QDateTime &GetWijzigingsdatum() const { return FWijzigingsdatum; }
    const QDateTime &GetGeldigheidsdatum() const { return FGeldigheidsdatum; }
    int64_t GetTerugvaloptieID1() const { return FTerugvaloptieID1; }
    int64_t GetTerugvaloptieID2() const { return FTerugvaloptieID2; }
    int GetAantalDimensies() const { return FAantalDimensies; }
    int GetAantalSchaalDim() const { return FAantalSchaalDim; }
    TnmdCatalogus *GetCatalogus() const;

    QString GetProductCodeAsString() const { return FCode; }
    // The name, with " [element name]" when the product has an element.
    QString CompName() const;
    // No catalogue product is composed of others.
    bool Samengesteld() const { return false; }
    // 0, Dimensie1, Dimensie2.
    TDimValues DimDefValues() const;
    // The unit of the quantity (metres when not a known unit text) and of the two dimensions
    // (millimetres when not known).
    TDimUnits DimUnits() const;
    // 0 the quantity's unit, 1 and 2 the dimensions' units; empty above AantalDimensies.
    QString DimUnitString(int index) const;
    QString GetDimensionPhysicalQuantity(int index) const;
    // Three lines: empty, then each dimension as text as far as the product has it.
    QStringList GetAllDimDefValuesAsString() const;
    // The quantity's unit and one line per dimension.
    QStringList GetAllDimUnitsAsString() const;

    // The products of the fallback ids, in the same collection; nullptr when none.
    TnmdProduct *GetTerugvaloptie1() const;
    TnmdProduct *GetTerugvaloptie2() const;
    // The fallback in force on the given day: fallback 2, or while that has expired its own fallback;
    // failing that fallback 1 likewise. A chain that comes back on itself ends where it would repeat.
    TnmdProduct *GetTerugvaloptie(const QDate &today = QDate::currentDate()) const;

protected:
    QString ClassName() const override { return QStringLiteral("TnmdProduct"); }

private:
    friend class TnmdCatalogus;

    std::unique_ptr<TnmdProductonderdeelCollection> FProductonderdelen;
    std::unique_ptr<TnmdProductvariantCollection> FProductVarianten;
    int64_t FVersie = 0;
    QString FCode;
    QString FNaam;
    int64_t FElementID = 0;
    TnmdElement *FElement = nullptr;
    QString FEenheidcode;
    QString FEenheid;
    int FLevensduur = 0; // years
    int FTransportafstandBpl = 0;
    int64_t FTransportProfielIDBpl = 0;
    int FSchalingstype = 0;
    double FDim1 = 0.0;
    double FDim2 = 0.0;
    double FSchaalbareDim1 = 0.0;
    double FSchaalbareDim2 = 0.0;
    QString FGrootheidDim1;
    QString FEenheidDim1;
    QString FGrootheidDim2;
    QString FEenheidDim2;
    double FUwaarde = 0.0;
    double FZTA = 0.0;
    double FRCwaarde = 0.0;
    double FLambda = 0.0;
    QString FBIMCode;
    QString FToelichtingUser;
    QString FToelichtingAdmin;
    int FKaartType = 0;
    QDateTime FAanmaakdatum;
    QDateTime FWijzigingsdatum;
    QDateTime FGeldigheidsdatum;
    int64_t FTerugvaloptieID1 = 0;
    int64_t FTerugvaloptieID2 = 0;
    int FAantalDimensies = 0;
    int FAantalSchaalDim = 0;
};

// The product catalogue in memory: units, elements, base profiles and products with their parts and
// variants, read once from the product database and not changed afterwards. The first catalogue made
// also reads the shadow prices from "vddata.sqlite" beside the database file.
class TnmdCatalogus final : public TnmdObject {
public:
    // Opens the database file read-only and owns it. A missing file, a database that cannot be read and
    // one without every table and column the calculation reads raise ENmdCatalogusError with a Dutch lead
    // line naming the file.
    explicit TnmdCatalogus(const QString &fileName);
    // Uses an open database without owning it.
    explicit TnmdCatalogus(TSQLiteDatabase &database);
    ~TnmdCatalogus() override;

    // Reads units, elements, profiles and products with their parts and variants. A database failure
    // raises ENmdCatalogusError with a Dutch lead line.
    void Load();

    TSQLiteDatabase &GetDB() const { return *FDB; }
    TnmdElementCollection &GetElementen() const { return *FElementen; }
    TnmdProductCollection &GetProducten() const { return *FProducten; }
    TnmdProfielCollection &GetProfielen() const { return *FProfielen; }

    // The release code, read from the database on each call; "release - date" of the data version, read
    // once: every building part's list writes and checks it, and the catalogue is opened read-only.
    QString Release() const;
    QString Versie() const;

    // The display text of a unit code; empty when unknown.
    QString EenheidFromCode(const QString &code) const;

    // The quantity of a product part in a variant; 0 when the database has no such row. A variant's
    // quantities are read together at the first question about it and kept: a fill of the calculation asks
    // for every part of every line with a variant, and the catalogue does not change while it is loaded.
    double Productonderdeelhoeveelheid(int64_t variantID, int64_t onderdeelID) const;

private:
    friend class TnmdProduct;
    void Initialise();
    void LoadTables();
    // Reads the parts and variants of a product that has just been read.
    void LoadProduct(TnmdProduct &product);

    std::unique_ptr<TSQLiteDatabase> FOwnedDB;
    TSQLiteDatabase *FDB = nullptr;
    QHash<QString, QString> FEenheden; // unit code → display text; codes compared with regard to case
    std::unique_ptr<TnmdElementCollection> FElementen;
    std::unique_ptr<TnmdProductCollection> FProducten;
    std::unique_ptr<TnmdProfielCollection> FProfielen;
    std::unique_ptr<TSQLiteStatement> FsqlProductonderdelen;
    std::unique_ptr<TSQLiteStatement> FsqlProductvarianten;
    std::unique_ptr<TSQLiteStatement> FsqlProductonderdeelhoeveelheid;
    int FProductIDOnderdelen = 0;
    int FProductIDVarianten = 0;
    std::unique_ptr<TnmdRow> FOnderdeelRow;
    std::unique_ptr<TnmdRow> FVariantRow;
    mutable std::optional<QString> FVersieText;
    // Per variant read so far: its parts and their quantities, in the order the query found them.
    mutable QHash<int64_t, std::vector<std::pair<int64_t, double>>> FVariantQuantities;
};

// The catalogue of the whole program.
extern std::unique_ptr<TnmdCatalogus> NmdCatalogue;

// What the project calculation reads of a catalogue and the catalogue in the schema lacks, one text per
// missing piece (TProjectCalculator::MissingCatalogueParts). The calculation stands above the catalogue:
// the program and the test programs install its check at start-up, and a catalogue that lacks a piece is
// refused on loading. Without a check none is refused for it.
using TCatalogueCheck = std::function<QStringList(TSQLiteDatabase &database, const QString &schema)>;
void SetCatalogueCheck(TCatalogueCheck check);
