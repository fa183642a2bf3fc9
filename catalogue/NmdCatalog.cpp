// NmdCatalog.cpp
#include "catalogue/NmdCatalog.h"

#include "catalogue/VdDataUnit.h"
#include "core/VdMessages.h"
#include "core/VdNumbers.h"
#include "core/VdSqlite.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <array>
#include <functional>

// Loads a product catalogue from an SQLite database into collections of elements, profiles and
// products, and answers lookups on them. A catalogue is first constructed, which checks the
// database, prepares the repeated queries and reads the shadow prices if the program has none yet;
// Load then fills the collections. Rows reach the objects through column lists whose positions
// match an enum. Each product reads its own parts and variants through the catalogue while its row
// is loaded. Objects find their way back through the parent of the collection they sit in, and
// quantities per variant are fetched at first use and kept.
std::unique_ptr<TnmdCatalogus> NmdCatalogue;

namespace {

// Hands out a reference, so that SetCatalogueCheck can replace the stored check and Initialise can
// call it. As a static inside the function it is created at the first call, which makes it usable
// even while globals of other source files are still being set up.
TCatalogueCheck &CatalogueCheck()
{
    static TCatalogueCheck check;
    return check;
}

// Looked up in the folder of the catalogue file itself, not in the working directory.
const QString kVdDataFileName = QStringLiteral("vddata.sqlite");

// Dates the catalogue cannot read: a creation date falls back to the zero date, an end of validity to
// "valid for ever".
const QDateTime kNulDatum(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
const QDateTime kAltijdGeldig(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC);

// The display texts of the quantity units, in TUnits order.
constexpr std::array<const char *, 9> kUnitTexts = {"stk", "%", "kg", "m", "m²", "m³", "mm", "mm²", "m²BVO"};

// Reads count decimal digits from position from; "1899" builds up as 1, 18, 189, 1899. It gives -1
// at the first character that is no digit. The caller must have checked that the text is long
// enough, since at() does not accept a position past the end.
int Digits(const QString &text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        // isDigit also accepts the digits of other scripts, which lie above '9' in Unicode;
        // subtracting '0' from those would give a wrong number.
        if (!c.isDigit() || c.unicode() > '9')
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// A catalogue date: "yyyy-MM-dd", optionally followed by a blank (or "T") and "hh:mm:ss". Written out by
// hand, since every product has three of them and the loading of a full catalogue must stay quick. The
// dates carry no zone: they are kept as UTC, which also spares a time-zone lookup per date.
bool ParseDatum(const QString &text, QDateTime &result)
{
    // These two lengths are what makes the fixed positions below valid: up to 9 for a bare date,
    // up to 18 with a time. Any other length, an empty text included, is refused here.
    if (text.size() != 10 && text.size() != 19)
        return false;
    if (text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return false;
    // QDate checks the calendar as well, so 2023-02-30 is refused although its form is right.
    const QDate date(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
    if (!date.isValid())
        return false;
    // A date without a time stands for midnight at the start of that day.
    QTime time(0, 0);
    if (text.size() == 19) {
        if ((text.at(10) != QLatin1Char(' ') && text.at(10) != QLatin1Char('T')) ||
            text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':'))
            return false;
        time = QTime(Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2));
        if (!time.isValid())
            return false;
    }
    // Written at the very end, so a refused text leaves the caller's value untouched.
    result = QDateTime(date, time, Qt::UTC);
    return true;
}

// The creation, change and validity dates of a row into the three fields of an item.
void ReadDatums(const TnmdRow &row, int aanmaakColumn, int wijzigingColumn, int geldigheidColumn,
                QDateTime &aanmaak, QDateTime &wijziging, QDateTime &geldigheid)
{
    // The creation date has to be settled first, because an unreadable change date takes it over.
    // With both unreadable, both become kNulDatum.
    if (!ParseDatum(row.AsString(aanmaakColumn), aanmaak))
        aanmaak = kNulDatum;
    if (!ParseDatum(row.AsString(wijzigingColumn), wijziging))
        wijziging = aanmaak;
    if (!ParseDatum(row.AsString(geldigheidColumn), geldigheid))
        geldigheid = kAltijdGeldig;
}

// An item is still valid on its last day, and the time of day plays no part. With a validity date
// of 2024-06-30 it counts as valid on 30 June and as expired from 1 July.
template <class T> bool Verlopen(const T &item, const QDate &today)
{
    return today > item.GetGeldigheidsdatum().date();
}

// The fallback in force: fallback 2, or while that has expired its own fallback in force; failing that
// fallback 1 likewise. A chain that leads back to an item whose answer is still being worked out (the
// start itself included) is a cycle and is cut there: an item is never its own fallback. Answers are
// kept, so no item is followed twice.
template <class T> T *TerugvaloptieInWerking(const T &start, const QDate &today)
{
    // Holds nullptr answers too. That is why the lookup below tests whether an entry exists and
    // not whether its value is set.
    QHash<const T *, T *> answered;
    // The items on the path now being followed, from start down to the current one. An option
    // found here closes a cycle.
    QSet<const T *> busy;
    // A std::function and not a plain auto lambda, because the body has to call itself by name. It
    // captures the two local sets by reference and so must not outlive this call.
    std::function<T *(const T &)> follow = [&](const T &item) -> T * {
        if (const auto found = answered.constFind(&item); found != answered.cend())
            return *found;
        busy.insert(&item);
        const auto inForce = [&](T *option) -> T * {
            if (!option || busy.contains(option))
                return nullptr;
            // Say A has expired option B as its fallback 2. B's fallback 2 is A, which is busy and
            // gives nothing; B's fallback 1 is C, still valid. Following B then yields C, and C
            // becomes the answer for A as well.
            return Verlopen(*option, today) ? follow(*option) : option;
        };
        T *result = inForce(item.GetTerugvaloptie2());
        // Reached also when fallback 2 exists but has expired without any usable successor, not
        // just when it is absent.
        if (!result)
            result = inForce(item.GetTerugvaloptie1());
        // The item leaves the path once its answer is known. Another branch that meets it later
        // gets the kept answer and does not mistake it for a cycle.
        busy.remove(&item);
        answered.insert(&item, result);
        return result;
    };
    return follow(start);
}

// The item with the id in the same collection as the asking item; nullptr when none.
template <class TCollection> auto *InSameCollection(const TnmdDBCollection *collection, int64_t id)
{
    // An unchecked cast: the caller must name the collection type that really holds its kind of
    // item. An item outside any collection has a null pointer here and gets nullptr back.
    const auto *items = static_cast<const TCollection *>(collection);
    return items ? items->FindByID(id) : nullptr;
}

// The parent of an element, profile or product collection is the catalogue that created it. The
// dynamic_cast turns a parent of another kind into nullptr, so callers have one case to test for.
TnmdCatalogus *CatalogusOf(const TnmdDBCollection *collection)
{
    return collection ? dynamic_cast<TnmdCatalogus *>(collection->GetParent()) : nullptr;
}

// The same step for parts and variants, whose collections have the product as parent. The
// catalogue is then one level further up, by way of TnmdProduct::GetCatalogus.
TnmdProduct *ProductOf(const TnmdDBCollection *collection)
{
    return collection ? dynamic_cast<TnmdProduct *>(collection->GetParent()) : nullptr;
}

// Gives the display text for a unit code. It is empty without a catalogue, and also for a code
// that the unit table does not hold.
QString Eenheid(const TnmdCatalogus *catalogus, const QString &code)
{
    return catalogus ? catalogus->EenheidFromCode(code) : QString();
}

QString MissingFileText(const QString &what, const QString &fileName)
{
    return QStringLiteral("%1 is niet gevonden: %2").arg(what, QDir::toNativeSeparators(fileName));
}

// Runs a step of reading the catalogue or its prices; a failure of the database becomes the catalogue's
// error under a Dutch lead line (with the file's name), the database's own text after it.
template <class Step> void ReadingFile(const QString &lead, const QString &fileName, Step step)
{
    // Only database exceptions are translated. Other types thrown by the step pass through with
    // their own text. The lead must contain a %1, which receives the file name.
    try {
        step();
    } catch (const ESQLiteException &e) {
        throw ENmdCatalogusError(
            LeadAndDetail(lead.arg(QDir::toNativeSeparators(fileName)), e.SQLiteMessage()));
    }
}

// Reads the shadow prices from the file beside the catalogue and makes them the program's. Only a
// complete read replaces the (absent) prices, so a failure leaves nothing half-filled for the next try.
void LaadSchaduwprijzen(const QString &catalogusFile)
{
    // Made absolute first, so that a catalogue given by a relative name still leads to the right
    // folder.
    const QString fileName = QFileInfo(catalogusFile).absoluteDir().filePath(kVdDataFileName);
    if (!QFileInfo(fileName).isFile())
        throw ENmdCatalogusError(MissingFileText(QStringLiteral("Het bestand met schaduwprijzen"), fileName));
    auto prices = std::make_unique<TVdData>();
    int priced = 0;
    ReadingFile(kLeadPricesUnusable, fileName, [&] {
        // Database and statement live inside the step: the statement is declared last and so is
        // destroyed first, and the file is closed again before the prices are handed over.
        TSQLiteDatabase db(fileName, TSQLiteDatabase::TOpenMode::ReadOnly);
        TSQLiteStatement query = db.Prepare(
            QStringLiteral("SELECT milieucategorie_id, prijs FROM milieukosten ORDER BY milieucategorie_id"));
        while (query.Step()) {
            // Ids count from 1 while the enum counts from 0, so id 1 fills aspect 0 and id
            // kMilieuAspectCount the last one. Ids outside that range are skipped and do not count
            // as priced.
            const int64_t id = query.ColumnInt64(0);
            if (id < 1 || id > kMilieuAspectCount)
                continue;
            prices->SetSchaduwKosten(static_cast<TMilieuAspect>(id - 1), query.ColumnDouble(1));
            ++priced;
        }
    });
    // Pricing every category at 0 would make every result 0 without a word: refuse instead.
    if (priced == 0)
        throw ENmdCatalogusError(
            QStringLiteral("Het bestand met schaduwprijzen bevat geen schaduwprijzen: %1")
                .arg(QDir::toNativeSeparators(fileName)));
    // Reached only without an exception and with at least one price set. Every earlier failure
    // drops the local object and leaves VdDataInstance as it was.
    VdDataInstance = std::move(prices);
}

} // namespace

// ---- TnmdElement ------------------------------------------------------------------------------------------

namespace {
// Each enumerator is the position of its name in kElementColumns, and LoadFromRow reads by that
// position. A new column must go into both lists at the same place, or all later fields read their
// neighbour's value. The other column enums here follow the same rule.
enum ElementColumn { elId, elCode, elNaam, elVersie, elAanmaak, elWijziging, elGeldigheid };
constexpr std::array<const char *, 7> kElementColumns = {
    "id", "code", "elementnaam", "dataversie", "aanmaakdatum", "wijzigingsdatum", "geldigheidsdatum"};
} // namespace

std::span<const char *const> TnmdElement::ColumnNames()
{
    return kElementColumns;
}

// Fills the element from the current row. The dates go through ReadDatums, so an unreadable one
// gets its fallback and does not make the load fail.
void TnmdElement::LoadFromRow(const TnmdRow &row)
{
    SetID(row.AsInt64(elId));
    FVersie = row.AsInteger(elVersie);
    FCode = row.AsString(elCode);
    FNaam = row.AsString(elNaam);
    ReadDatums(row, elAanmaak, elWijziging, elGeldigheid, FAanmaakdatum, FWijzigingsdatum, FGeldigheidsdatum);
}

QString TnmdElement::GetDisplayName() const
{
    return QStringLiteral("%1 %2").arg(FCode, FNaam);
}

// Works by way of the collection, so an element that is in no collection has no catalogue and gets
// nullptr.
TnmdCatalogus *TnmdElement::GetCatalogus() const
{
    return CatalogusOf(GetCollection());
}

// ---- TnmdProfiel ------------------------------------------------------------------------------------------

namespace {
// Positions in kProfielColumns; keep the eleven entries of both lists in step.
enum ProfielColumn {
    prId,
    prCode,
    prOmschrijving,
    prEenheid,
    prCommentaar,
    prVersie,
    prAanmaak,
    prWijziging,
    prGeldigheid,
    prTerugval1,
    prTerugval2
};
constexpr std::array<const char *, 11> kProfielColumns = {
    "id",           "profielcode",     "omschrijving",     "eenheid",        "commentaar",    "dataversie",
    "aanmaakdatum", "wijzigingsdatum", "geldigheidsdatum", "terugvaloptie1", "terugvaloptie2"};
} // namespace

std::span<const char *const> TnmdProfiel::ColumnNames()
{
    return kProfielColumns;
}

void TnmdProfiel::LoadFromRow(const TnmdRow &row)
{
    SetID(row.AsInt64(prId));
    FVersie = row.AsInteger(prVersie);
    FCode = row.AsString(prCode);
    FOmschrijving = row.AsString(prOmschrijving);
    FEenheidcode = row.AsString(prEenheid);
    // Needs the profile to be in its collection already and the units to have been read; otherwise
    // the text stays empty. The code itself is kept beside it.
    FEenheid = Eenheid(GetCatalogus(), FEenheidcode);
    FCommentaar = row.AsString(prCommentaar);
    ReadDatums(row, prAanmaak, prWijziging, prGeldigheid, FAanmaakdatum, FWijzigingsdatum, FGeldigheidsdatum);
    // Just the ids are stored. The profile they point to may come later in the table, so
    // GetTerugvaloptie1 and GetTerugvaloptie2 look it up when asked.
    FTerugvaloptieID1 = row.AsInt64(prTerugval1);
    FTerugvaloptieID2 = row.AsInt64(prTerugval2);
}

TnmdCatalogus *TnmdProfiel::GetCatalogus() const
{
    return CatalogusOf(GetCollection());
}

// Gives the option as recorded, expired or not. GetTerugvaloptie is the one that takes dates into
// account.
TnmdProfiel *TnmdProfiel::GetTerugvaloptie1() const
{
    return InSameCollection<TnmdProfielCollection>(GetCollection(), FTerugvaloptieID1);
}

TnmdProfiel *TnmdProfiel::GetTerugvaloptie2() const
{
    return InSameCollection<TnmdProfielCollection>(GetCollection(), FTerugvaloptieID2);
}

// Does not look at whether this profile itself has expired; that decision stays with the caller.
// Gives nullptr when no option in the chain is valid on the given day.
TnmdProfiel *TnmdProfiel::GetTerugvaloptie(const QDate &today) const
{
    return TerugvaloptieInWerking(*this, today);
}

// ---- TnmdProductonderdeel ---------------------------------------------------------------------------------

namespace {
// Positions in kOnderdeelColumns, 23 in each list. The catalogue resolves the names once for its
// part query, and TnmdRow then serves every product.
enum OnderdeelColumn {
    ooId,
    ooTypeCode,
    ooOmschrijving,
    ooBasisprofiel,
    ooHoeveelheid,
    ooEenheid,
    ooSchaalfactor,
    ooOpslagOngetoetst,
    ooVolumetransportfactor,
    ooBouwafval,
    ooLevensduur,
    ooAfvalcode,
    ooStort,
    ooVerbranding,
    ooRecycling,
    ooHergebruik,
    ooEigenProfiel,
    ooTranspAfstEigenProfiel,
    ooBouwplaatstransportOH,
    ooBouwplaatstransportafstandOH,
    ooVolumetransportfactorPRAfval,
    ooVolumetransportfactorOHAfval,
    ooAfvaltransportPR
};
constexpr std::array<const char *, 23> kOnderdeelColumns = {"id",
                                                            "type_code",
                                                            "omschrijving",
                                                            "basisprofiel_id",
                                                            "hoeveelheid",
                                                            "eenheid",
                                                            "schaalfactor",
                                                            "opslag_ongetoetst",
                                                            "volumetransportfactor",
                                                            "bouwafval",
                                                            "levensduur",
                                                            "afvalcode",
                                                            "stort",
                                                            "verbranding",
                                                            "recycling",
                                                            "hergebruik",
                                                            "eigen_profiel",
                                                            "transp_afst_eigen_profiel",
                                                            "bouwplaatstransport_OH_id",
                                                            "bouwplaatstransportafstand_OH",
                                                            "volumetransportfactor_PR_afval",
                                                            "volumetransportfactor_OH_afval",
                                                            "afvaltransport_PR_id"};
} // namespace

std::span<const char *const> TnmdProductonderdeel::ColumnNames()
{
    return kOnderdeelColumns;
}

void TnmdProductonderdeel::LoadFromRow(const TnmdRow &row)
{
    SetID(row.AsInt64(ooId));
    const QString typeCode = row.AsString(ooTypeCode);
    // Assumed known until the last branch says otherwise. For an unknown code FOnderdeelType is
    // not assigned, so it means something only while FHasOnderdeelType is true.
    FHasOnderdeelType = true;
    if (typeCode.compare(QLatin1String("PR"), Qt::CaseInsensitive) == 0)
        FOnderdeelType = potProductsamenstelling;
    else if (typeCode.compare(QLatin1String("OH"), Qt::CaseInsensitive) == 0)
        FOnderdeelType = potOnderhoud;
    else if (typeCode.compare(QLatin1String("GF"), Qt::CaseInsensitive) == 0)
        FOnderdeelType = potGebruiksfase;
    else
        FHasOnderdeelType = false;

    FOmschrijving = row.AsString(ooOmschrijving);
    FBasisprofielID = row.AsInt64(ooBasisprofiel);
    FHoeveelheid = row.AsDouble(ooHoeveelheid);
    FEenheidcode = row.AsString(ooEenheid);
    const TnmdProduct *product = GetProduct();
    // A part has no direct link to the catalogue, so its unit text is found through the product
    // that owns its collection.
    FEenheid = Eenheid(product ? product->GetCatalogus() : nullptr, FEenheidcode);
    FSchaalfactor = row.AsDouble(ooSchaalfactor);
    FOpslagOngetoetst = row.AsDouble(ooOpslagOngetoetst);
    FVolumetransportfactor = row.AsDouble(ooVolumetransportfactor);
    FBouwafval = row.AsDouble(ooBouwafval);
    FLevensduur = row.AsInteger(ooLevensduur);
    FAfvalcode = row.AsString(ooAfvalcode);
    FStort = row.AsDouble(ooStort);
    FVerbranding = row.AsDouble(ooVerbranding);
    FRecycling = row.AsDouble(ooRecycling);
    FHergebruik = row.AsDouble(ooHergebruik);
    FEigenProfiel = row.AsDouble(ooEigenProfiel);
    FTransportafstEigenProfiel = row.AsDouble(ooTranspAfstEigenProfiel);
    FBouwplaatstransportProfielID = row.AsInt64(ooBouwplaatstransportOH);
    FBouwplaatstransportafstand = row.AsInteger(ooBouwplaatstransportafstandOH);

    // Both phases name their waste transport in the product-make-up column.
    FVolumetransportfactorAfval = 0.0;
    // Zeros stand for "no waste transport" and are set first, because the branches below cover two
    // of the three types.
    FAfvaltransportprofielID = 0;
    // The factor has a column for each phase, while the profile id comes from the same column in
    // both branches. Parts of type GF and parts of unknown type keep the zeros.
    if (FHasOnderdeelType && FOnderdeelType == potProductsamenstelling) {
        FVolumetransportfactorAfval = row.AsDouble(ooVolumetransportfactorPRAfval);
        FAfvaltransportprofielID = row.AsInt64(ooAfvaltransportPR);
    } else if (FHasOnderdeelType && FOnderdeelType == potOnderhoud) {
        FVolumetransportfactorAfval = row.AsDouble(ooVolumetransportfactorOHAfval);
        FAfvaltransportprofielID = row.AsInt64(ooAfvaltransportPR);
    }
}

TnmdProduct *TnmdProductonderdeel::GetProduct() const
{
    return ProductOf(GetCollection());
}

// Walks from part to product to catalogue and searches the profiles there. A missing link on the
// way or an unknown id gives nullptr, so callers must test the result.
TnmdProfiel *TnmdProductonderdeel::GetBasisprofiel() const
{
    const TnmdProduct *product = GetProduct();
    const TnmdCatalogus *catalogus = product ? product->GetCatalogus() : nullptr;
    return catalogus ? catalogus->GetProfielen().FindByID(FBasisprofielID) : nullptr;
}

// The quantity recorded for this part in combination with one variant, which is separate from the
// part's own FHoeveelheid. Without a catalogue, or without a record for the pair, it is 0.
double TnmdProductonderdeel::GetHoeveelheid(const TnmdProductvariant &variant) const
{
    const TnmdProduct *product = GetProduct();
    const TnmdCatalogus *catalogus = product ? product->GetCatalogus() : nullptr;
    return catalogus ? catalogus->Productonderdeelhoeveelheid(variant.GetID(), GetID()) : 0.0;
}

// ---- TnmdProductvariant -----------------------------------------------------------------------------------

namespace {
// Positions in kVariantColumns; both lists hold twelve entries in the same order.
enum VariantColumn {
    pvId,
    pvOmschrijving,
    pvDim1,
    pvDim2,
    pvDim3,
    pvUwaarde,
    pvZta,
    pvRcWaarde,
    pvLambda,
    pvBimCode,
    pvToelichtingUser,
    pvToelichtingAdmin
};
constexpr std::array<const char *, 12> kVariantColumns = {"id",
                                                          "omschrijving",
                                                          "dimensie_1",
                                                          "dimensie_2",
                                                          "dimensie_3",
                                                          "u_waarde",
                                                          "zta",
                                                          "rc_waarde",
                                                          "lambda",
                                                          "bim_code",
                                                          "toelichting_eindgebruiker",
                                                          "toelichting_beheer"};
} // namespace

std::span<const char *const> TnmdProductvariant::ColumnNames()
{
    return kVariantColumns;
}

void TnmdProductvariant::LoadFromRow(const TnmdRow &row)
{
    SetID(row.AsInt64(pvId));
    FOmschrijving = row.AsString(pvOmschrijving);
    // Counts the filled dimensions up to the first gap. With dimension 1 and 3 filled but 2 null
    // the count is 1, and GetDisplayName then shows the first one alone.
    if (row.IsNull(pvDim1))
        FAantalDimensies = 0;
    else if (row.IsNull(pvDim2))
        FAantalDimensies = 1;
    else if (row.IsNull(pvDim3))
        FAantalDimensies = 2;
    else
        FAantalDimensies = 3;
    FDim1 = row.AsDouble(pvDim1);
    FDim2 = row.AsDouble(pvDim2);
    FDim3 = row.AsDouble(pvDim3);
    FUwaarde = row.AsDouble(pvUwaarde);
    FZTA = row.AsDouble(pvZta);
    FRcWaarde = row.AsDouble(pvRcWaarde);
    FLambda = row.AsDouble(pvLambda);
    FBIMCode = row.AsString(pvBimCode);
    FToelichtingUser = row.AsString(pvToelichtingUser);
    FToelichtingAdmin = row.AsString(pvToelichtingAdmin);
}

// Falls back to the base class name when there is no description. Dimensions are added in one
// bracket with a multiplication sign between them, so 50 and 100 give "[50×100 mm]" after the
// name. The unit is fixed text here.
QString TnmdProductvariant::GetDisplayName() const
{
    QString result = FOmschrijving.isEmpty() ? TnmdDBObject::GetDisplayName() : FOmschrijving;
    if (FAantalDimensies > 0) {
        // Room for three values, which matches the highest count LoadFromRow can set.
        const std::array<double, 3> dims = {FDim1, FDim2, FDim3};
        QStringList texts;
        for (int i = 0; i < FAantalDimensies; ++i)
            texts << FloatToStr(dims[static_cast<size_t>(i)]);
        result += QStringLiteral(" [%1 mm]").arg(texts.join(QChar(0x00D7)));
    }
    return result;
}

TnmdProduct *TnmdProductvariant::GetProduct() const
{
    return ProductOf(GetCollection());
}

// The same figure as TnmdProductonderdeel::GetHoeveelheid, asked from the side of the variant;
// both end in the same catalogue lookup.
double TnmdProductvariant::GetHoeveelheid(const TnmdProductonderdeel &onderdeel) const
{
    const TnmdProduct *product = GetProduct();
    const TnmdCatalogus *catalogus = product ? product->GetCatalogus() : nullptr;
    return catalogus ? catalogus->Productonderdeelhoeveelheid(GetID(), onderdeel.GetID()) : 0.0;
}

// ---- TnmdProductCollection --------------------------------------------------------------------------------

TnmdProduct *TnmdProductCollection::FindByCode(const QString &code) const
{
    // The index is built at the first search and rebuilt once the number of products differs from
    // the number it was built for. It holds positions in the collection, not pointers.
    if (FIndexedCount != Count()) {
        FIndexOfCode.clear();
        FIndexOfCode.reserve(Count());
        // Backwards, so that of equal codes the first product is the one kept.
        for (int i = Count(); i-- > 0;)
            FIndexOfCode.insert(GetItem(i)->GetCode().toCaseFolded(), i);
        FIndexedCount = Count();
    }
    // Both sides are case-folded, here and when the index is filled, so "ab12" finds "AB12".
    const auto found = FIndexOfCode.constFind(code.toCaseFolded());
    return found == FIndexOfCode.cend() ? nullptr : GetItem(*found);
}

// ---- TnmdProduct ------------------------------------------------------------------------------------------

namespace {
// Positions in kProductColumns, 33 in each list. The three names ending in _display are no table
// columns but aliases from the query in LoadTables, so a product row has to come from a query that
// supplies them.
enum ProductColumn {
    pdId,
    pdVersie,
    pdCode,
    pdNaam,
    pdElement,
    pdEenheid,
    pdLevensduur,
    pdTransportafstand,
    pdTransportprofiel,
    pdSchalingstype,
    pdDim1,
    pdDim2,
    pdSchaalDim1,
    pdSchaalDim2,
    pdGrootheidDim1,
    pdEenheidDim1,
    pdGrootheidDim2,
    pdEenheidDim2,
    pdMassaGrootheid,
    pdMassaEenheid,
    pdUwaarde,
    pdZta,
    pdRcWaarde,
    pdLambda,
    pdBimCode,
    pdToelichtingUser,
    pdToelichtingAdmin,
    pdKaartType,
    pdAanmaak,
    pdWijziging,
    pdGeldigheid,
    pdTerugval1,
    pdTerugval2
};
constexpr std::array<const char *, 33> kProductColumns = {"id",
                                                          "dataversie",
                                                          "productcode",
                                                          "productnaam",
                                                          "element_id",
                                                          "functionele_eenheid",
                                                          "productlevensduur",
                                                          "bouwpltransportafstand",
                                                          "bouwpltransportprofiel_id",
                                                          "schalingstype_id",
                                                          "dimensie_1",
                                                          "dimensie_2",
                                                          "schaalbare_dimensie_1",
                                                          "schaalbare_dimensie_2",
                                                          "rechtev_grootheid_dim1",
                                                          "rechtev_eenheid_dim1_display",
                                                          "rechtev_grootheid_dim2",
                                                          "rechtev_eenheid_dim2_display",
                                                          "massa_volgens_tabel_grootheid",
                                                          "massa_volgens_tabel_eenheid_display",
                                                          "u_waarde",
                                                          "zta",
                                                          "rc_waarde",
                                                          "lambda",
                                                          "bim_code",
                                                          "toelichting_eindgebruiker",
                                                          "toelichting_beheer",
                                                          "type_kaart_id",
                                                          "aanmaakdatum",
                                                          "wijzigingsdatum",
                                                          "geldigheidsdatum",
                                                          "terugvaloptie1",
                                                          "terugvaloptie2"};

// The second dimension counts only if the first is filled: null and 40 gives 0, 40 and null gives
// 1. Used for the dimensions themselves and for the scalable ones.
int AantalDimensies(const TnmdRow &row, int first, int second)
{
    if (row.IsNull(first))
        return 0;
    return row.IsNull(second) ? 1 : 2;
}
} // namespace

// Both collections get this product as their parent. ProductOf depends on that to lead a part or
// variant back to its product.
TnmdProduct::TnmdProduct()
    : FProductonderdelen(std::make_unique<TnmdProductonderdeelCollection>(this)),
      FProductVarianten(std::make_unique<TnmdProductvariantCollection>(this))
{
}

TnmdProduct::~TnmdProduct() = default;

std::span<const char *const> TnmdProduct::ColumnNames()
{
    return kProductColumns;
}

// Expects the product to be in the catalogue's collection, with units and elements already loaded.
// Without a catalogue the plain fields are still filled, but the element, the unit text, the parts
// and the variants are not.
void TnmdProduct::LoadFromRow(const TnmdRow &row)
{
    TnmdCatalogus *catalogus = GetCatalogus();
    SetID(row.AsInt64(pdId));
    FVersie = row.AsInt64(pdVersie);
    FCode = row.AsString(pdCode);
    FNaam = row.AsString(pdNaam);
    FElementID = row.AsInt64(pdElement);
    // The pointer leads into the catalogue's element collection, which must therefore outlive the
    // products. It is null when the id is not found.
    FElement = catalogus ? catalogus->GetElementen().FindByID(FElementID) : nullptr;
    FEenheidcode = row.AsString(pdEenheid);
    FEenheid = Eenheid(catalogus, FEenheidcode);
    FLevensduur = row.AsInteger(pdLevensduur);
    FTransportafstandBpl = row.AsInteger(pdTransportafstand);
    FTransportProfielIDBpl = row.AsInt64(pdTransportprofiel);
    FSchalingstype = row.AsInteger(pdSchalingstype);

    FAantalDimensies = AantalDimensies(row, pdDim1, pdDim2);
    FDim1 = row.AsDouble(pdDim1);
    FDim2 = row.AsDouble(pdDim2);
    FAantalSchaalDim = AantalDimensies(row, pdSchaalDim1, pdSchaalDim2);
    FSchaalbareDim1 = row.AsDouble(pdSchaalDim1);
    FSchaalbareDim2 = row.AsDouble(pdSchaalDim2);

    // Emptied first, because a scaling type other than the two below assigns none of these, and
    // the table type assigns just the first pair.
    FGrootheidDim1.clear();
    FEenheidDim1.clear();
    FGrootheidDim2.clear();
    FEenheidDim2.clear();
    if (FSchalingstype == kSchalingDimensies) {
        FGrootheidDim1 = row.AsString(pdGrootheidDim1);
        FEenheidDim1 = row.AsString(pdEenheidDim1);
        FGrootheidDim2 = row.AsString(pdGrootheidDim2);
        FEenheidDim2 = row.AsString(pdEenheidDim2);
    } else if (FSchalingstype == kSchalingTabel) {
        // Table scaling has one dimension, whose quantity and unit come from the massa columns.
        // The texts for the second dimension stay empty.
        FGrootheidDim1 = row.AsString(pdMassaGrootheid);
        FEenheidDim1 = row.AsString(pdMassaEenheid);
    }

    FUwaarde = row.AsDouble(pdUwaarde);
    FZTA = row.AsDouble(pdZta);
    FRCwaarde = row.AsDouble(pdRcWaarde);
    FLambda = row.AsDouble(pdLambda);
    FBIMCode = row.AsString(pdBimCode);
    FToelichtingUser = row.AsString(pdToelichtingUser);
    FToelichtingAdmin = row.AsString(pdToelichtingAdmin);
    FKaartType = row.AsInteger(pdKaartType);
    ReadDatums(row, pdAanmaak, pdWijziging, pdGeldigheid, FAanmaakdatum, FWijzigingsdatum, FGeldigheidsdatum);
    FTerugvaloptieID1 = row.AsInt64(pdTerugval1);
    FTerugvaloptieID2 = row.AsInt64(pdTerugval2);

    // Parts and variants are read with their product, not on demand.
    if (catalogus)
        catalogus->LoadProduct(*this);
}

QString TnmdProduct::GetDisplayName() const
{
    return QStringLiteral("%1 %2").arg(FCode, FNaam);
}

TnmdCatalogus *TnmdProduct::GetCatalogus() const
{
    return CatalogusOf(GetCollection());
}

// Looked up at each call from the stored id; nullptr without a catalogue or when the profile does
// not exist.
TnmdProfiel *TnmdProduct::GetTransportprofielBouwpl() const
{
    const TnmdCatalogus *catalogus = GetCatalogus();
    return catalogus ? catalogus->GetProfielen().FindByID(FTransportProfielIDBpl) : nullptr;
}

QString TnmdProduct::CompName() const
{
    return FElement ? QStringLiteral("%1 [%2]").arg(FNaam, FElement->GetNaam()) : FNaam;
}

// Index 0 belongs to the functional unit, which has no default dimension, hence the 0. The
// dimensions follow at 1 and 2, the same indexing as DimUnits and DimUnitString.
TDimValues TnmdProduct::DimDefValues() const
{
    return {0.0, FDim1, FDim2};
}

// Turns unit texts into TUnits by their position in kUnitTexts, so "m²" at position 4 becomes the
// value 4 of the enum. That list and the enum must keep the same order. A text not in the list
// falls back to metres for the functional unit and to millimetres for the dimensions.
TDimUnits TnmdProduct::DimUnits() const
{
    const auto unitOf = [](const QString &text, TUnits fallback) {
        for (size_t i = 0; i < kUnitTexts.size(); ++i)
            if (text.compare(QString::fromUtf8(kUnitTexts[i]), Qt::CaseInsensitive) == 0)
                return static_cast<TUnits>(i);
        return fallback;
    };
    return {unitOf(FEenheid, muM1), unitOf(FEenheidDim1, muMM1), unitOf(FEenheidDim2, muMM1)};
}

// Index 0 is the functional unit, 1 and 2 are the dimensions. A product with one dimension gives
// an empty text for index 2, even when FEenheidDim2 is filled.
QString TnmdProduct::DimUnitString(int index) const
{
    if (index > FAantalDimensies)
        return QString();
    switch (index) {
    case 0:
        return FEenheid;
    case 1:
        return FEenheidDim1;
    case 2:
        return FEenheidDim2;
    default:
        return QString();
    }
}

// Unlike DimUnitString this does not look at the number of dimensions, and index 0 has no
// quantity.
QString TnmdProduct::GetDimensionPhysicalQuantity(int index) const
{
    switch (index) {
    case 1:
        return FGrootheidDim1;
    case 2:
        return FGrootheidDim2;
    default:
        return QString();
    }
}

// The list has three entries whatever the number of dimensions; unused ones are empty, so indexes
// 0 to 2 can be read.
QStringList TnmdProduct::GetAllDimDefValuesAsString() const
{
    return {QString(), FAantalDimensies >= 1 ? FloatToStr(FDim1) : QString(),
            FAantalDimensies >= 2 ? FloatToStr(FDim2) : QString()};
}

// Here the length does vary: one entry for the functional unit plus one for each dimension, so 1
// to 3. Check the size before reading index 1 or 2.
QStringList TnmdProduct::GetAllDimUnitsAsString() const
{
    QStringList result{DimUnitString(0)};
    for (int i = 1; i <= FAantalDimensies; ++i)
        result << DimUnitString(i);
    return result;
}

TnmdProduct *TnmdProduct::GetTerugvaloptie1() const
{
    return InSameCollection<TnmdProductCollection>(GetCollection(), FTerugvaloptieID1);
}

TnmdProduct *TnmdProduct::GetTerugvaloptie2() const
{
    return InSameCollection<TnmdProductCollection>(GetCollection(), FTerugvaloptieID2);
}

// Same search as for profiles, over the products of this collection. The product's own validity is
// left to the caller.
TnmdProduct *TnmdProduct::GetTerugvaloptie(const QDate &today) const
{
    return TerugvaloptieInWerking(*this, today);
}

// ---- TnmdCatalogus ----------------------------------------------------------------------------------------

TnmdCatalogus::TnmdCatalogus(const QString &fileName)
{
    // Opened read-only, so that a wrong name never leaves an empty database behind.
    if (!QFileInfo(fileName).isFile())
        throw ENmdCatalogusError(MissingFileText(QStringLiteral("De productcatalogus"), fileName));
    // Opening and Initialise share one step, so a file that is no usable database gives the same
    // kind of error whether opening it or preparing a query fails.
    ReadingFile(kLeadCatalogueUnusable, fileName, [&] {
        FOwnedDB = std::make_unique<TSQLiteDatabase>(fileName, TSQLiteDatabase::TOpenMode::ReadOnly);
        // All other code works through FDB. FOwnedDB exists just to close the database, and is set
        // by this constructor alone.
        FDB = FOwnedDB.get();
        FDB->SetForeignKeys(true);
        // In milliseconds: when another connection holds a lock, SQLite keeps trying for up to 2.5
        // seconds before it reports the database as busy.
        FDB->SetBusyTimeout(2500);
        Initialise();
    });
}

// Borrows an open database. The caller must keep it alive longer than the catalogue, since the
// prepared statements run on it. Its foreign key and timeout settings are left alone, and database
// errors during Initialise are not reworded here.
TnmdCatalogus::TnmdCatalogus(TSQLiteDatabase &database) : FDB(&database)
{
    Initialise();
}

TnmdCatalogus::~TnmdCatalogus()
{
    // Products, profiles and elements first, then the statements, then the database they run on.
    FProducten.reset();
    FProfielen.reset();
    FElementen.reset();
    // The row readers were built on the two statements below, so they go before them.
    FOnderdeelRow.reset();
    FVariantRow.reset();
    FsqlProductonderdelen.reset();
    FsqlProductvarianten.reset();
    FsqlProductonderdeelhoeveelheid.reset();
    // Empty when the database was borrowed, in which case that connection stays open.
    FOwnedDB.reset();
}

// Affects catalogues constructed afterwards, because Initialise consults the check once. An empty
// check turns the test off.
void SetCatalogueCheck(TCatalogueCheck check)
{
    CatalogueCheck() = std::move(check);
}

// Shared by both constructors and needs FDB to be set. The check runs before any statement is
// prepared, so its list of missing items appears in place of SQLite's message about the first
// absent table.
void TnmdCatalogus::Initialise()
{
    // A catalogue that lacks what the calculation reads would load and then fail the first project:
    // refuse it here, naming what is missing.
    const QStringList missing =
        CatalogueCheck() ? CatalogueCheck()(*FDB, QStringLiteral("main")) : QStringList();
    if (!missing.isEmpty())
        throw ENmdCatalogusError(
            LeadAndDetail(kLeadCatalogueUnusable.arg(QDir::toNativeSeparators(FDB->FileName())),
                          QStringLiteral("De berekening heeft wat ontbreekt: %1.")
                              .arg(missing.join(QStringLiteral(", ")))));
    // Prepared once and run again for every product, which saves parsing the same SQL thousands of
    // times in a large catalogue.
    FsqlProductonderdelen = std::make_unique<TSQLiteStatement>(
        FDB->Prepare(QStringLiteral("SELECT * FROM Productonderdeel WHERE product_id = :ProductID")));
    FsqlProductvarianten = std::make_unique<TSQLiteStatement>(
        FDB->Prepare(QStringLiteral("SELECT * FROM Productvariant WHERE product_id = :ProductID")));
    FsqlProductonderdeelhoeveelheid = std::make_unique<TSQLiteStatement>(FDB->Prepare(
        QStringLiteral("SELECT productonderdeel_id, hoeveelheid FROM Productonderdeelhoeveelheid "
                       "WHERE productvariant_id = :PVID")));
    FProductIDOnderdelen = FsqlProductonderdelen->ParamIndex(QStringLiteral(":ProductID"));
    FProductIDVarianten = FsqlProductvarianten->ParamIndex(QStringLiteral(":ProductID"));
    // Resolves the column names to positions in the result of the statement. The row depends on
    // that statement, so the order of these two steps is fixed.
    FOnderdeelRow = std::make_unique<TnmdRow>(*FsqlProductonderdelen, TnmdProductonderdeel::ColumnNames());
    FVariantRow = std::make_unique<TnmdRow>(*FsqlProductvarianten, TnmdProductvariant::ColumnNames());
    // This catalogue becomes the parent of the three collections, which is what CatalogusOf relies
    // on.
    FElementen = std::make_unique<TnmdElementCollection>(this);
    FProducten = std::make_unique<TnmdProductCollection>(this);
    FProfielen = std::make_unique<TnmdProfielCollection>(this);
    // Prices are shared by the whole program: the first catalogue brings them in, and a later one
    // leaves existing prices as they are, even if it comes from another folder.
    if (!VdDataInstance)
        LaadSchaduwprijzen(FDB->FileName());
}

// Separate from construction, so a new catalogue has empty collections until this is called.
void TnmdCatalogus::Load()
{
    ReadingFile(kLeadCatalogueUnusable, FDB->FileName(), [this] { LoadTables(); });
}

// The order matters: units first because profiles, parts and products look up their unit text
// while loading, and elements before products because a product stores a pointer to its element.
// Changing it would leave texts empty or pointers null without an error.
void TnmdCatalogus::LoadTables()
{
    // One read transaction for the whole load: outside one, every run of a per-product query would start
    // its own, with a look at the file's journal each time.
    TSQLiteSavepoint lezen(*FDB, QStringLiteral("nmd_laden"));
    // Quantities kept from an earlier load could differ from what the database holds now.
    FVariantQuantities.clear();
    TSQLiteStatement eenheden = FDB->Prepare(QStringLiteral("SELECT code, weergave FROM Eenheid"));
    while (eenheden.Step())
        FEenheden.insert(eenheden.ColumnText(0), eenheden.ColumnText(1));

    TSQLiteStatement elementen =
        FDB->Prepare(QStringLiteral("SELECT * FROM Element ORDER BY code ASC, elementnaam ASC"));
    FElementen->LoadFromTable(elementen);

    TSQLiteStatement profielen = FDB->Prepare(QStringLiteral("SELECT * FROM Basisprofiel"));
    FProfielen->LoadFromTable(profielen);

    // A product without a bugww mark is offered as well; only mark 2 keeps a product out.
    TSQLiteStatement producten = FDB->Prepare(QStringLiteral(
        "SELECT p.*,"
        "      coalesce(ere1.weergave, p.rechtev_eenheid_dim1) AS rechtev_eenheid_dim1_display,"
        "      coalesce(ere2.weergave, p.rechtev_eenheid_dim2) AS rechtev_eenheid_dim2_display,"
        "      coalesce(emvt.weergave, p.massa_volgens_tabel_eenheid) AS massa_volgens_tabel_eenheid_display"
        "  FROM Product p"
        "       LEFT JOIN Eenheid ere1 ON p.rechtev_eenheid_dim1 = ere1.code"
        "       LEFT JOIN Eenheid ere2 ON p.rechtev_eenheid_dim2 = ere2.code"
        "       LEFT JOIN Eenheid emvt ON p.massa_volgens_tabel_eenheid = emvt.code"
        " WHERE p.bugww_id IS NOT 2"));
    // Each row loaded here makes its product call LoadProduct, so the part and variant queries run
    // while this query is still being stepped. The LEFT JOINs keep products whose unit is unknown,
    // with the raw code as text. IS NOT also lets a null mark through, where <> would drop it.
    FProducten->LoadFromTable(producten);
    // Reached when all tables were read without an exception; it ends the read transaction that
    // the savepoint began.
    lezen.Release();
}

// Uses one pair of shared statements for all products, so one product must be finished before the
// next begins. The product needs its id and its place in the catalogue before this call.
void TnmdCatalogus::LoadProduct(TnmdProduct &product)
{
    // The statements, their parameter and their columns were looked up once, when they were prepared.
    FsqlProductonderdelen->Reset();
    // SQLite refuses a new value on a statement that is still being stepped, hence the Reset in
    // front of each binding.
    FsqlProductonderdelen->BindInt64(FProductIDOnderdelen, product.GetID());
    product.GetOnderdelen().LoadFromTable(*FsqlProductonderdelen, *FOnderdeelRow);
    FsqlProductvarianten->Reset();
    FsqlProductvarianten->BindInt64(FProductIDVarianten, product.GetID());
    product.GetVarianten().LoadFromTable(*FsqlProductvarianten, *FVariantRow);
}

QString TnmdCatalogus::Release() const
{
    return FDB->QueryValue(QStringLiteral("SELECT release_code FROM Dataversie")).toString();
}

// Joins release code and date, for example "3.1 - 2024-05-01". In SQL, null joined to a text is
// null, so a missing release code drops the dash with it and leaves the date alone. The creation
// date stands in for a missing change date. The text is queried once and then kept.
QString TnmdCatalogus::Versie() const
{
    if (!FVersieText)
        FVersieText =
            FDB->QueryValue(QStringLiteral("SELECT ifnull(release_code || ' - ', '') || "
                                           "coalesce(wijzigingsdatum, aanmaakdatum) FROM Dataversie"))
                .toString();
    return *FVersieText;
}

QString TnmdCatalogus::EenheidFromCode(const QString &code) const
{
    return FEenheden.value(code);
}

// Fetches all parts of a variant in one query at the first question about it, then answers from
// memory. Asking for ten parts of one variant thus costs one query. Though const, it changes the
// kept quantities and steps a shared statement.
double TnmdCatalogus::Productonderdeelhoeveelheid(int64_t variantID, int64_t onderdeelID) const
{
    auto known = FVariantQuantities.constFind(variantID);
    if (known == FVariantQuantities.cend()) {
        std::vector<std::pair<int64_t, double>> parts;
        TSQLiteStatement &query = *FsqlProductonderdeelhoeveelheid;
        query.Reset();
        query.Bind(QStringLiteral(":PVID"), variantID);
        // Read as a real: a quantity such as 0.012 kg must keep its fraction.
        while (query.Step())
            parts.emplace_back(query.ColumnInt64(0), query.ColumnDouble(1));
        // Ends the read now; otherwise the statement would stay active on the database until the
        // next variant is asked for.
        query.Reset();
        // A variant without rows is stored as an empty list, so it is not queried again either.
        known = FVariantQuantities.insert(variantID, std::move(parts));
    }
    // Of a part listed twice for the variant the first row counts, as a query for the pair would find it.
    for (const auto &[onderdeel, quantity] : *known)
        if (onderdeel == onderdeelID)
            return quantity;
    // The pair is not recorded. Callers cannot tell this from a recorded quantity of 0.
    return 0.0;
}
