// VdBouwdeel.cpp
#include "catalogue/VdBouwdeel.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdResData.h"
#include "core/VdIdDispatch.h"
#include "core/VdNodeCast.h"
#include "core/VdNumbers.h"
#include "core/VdReadWrite.h"
#include "core/VdStringList.h"
#include "core/VdTolerance.h"

#include <QLoggingCategory>

#include <array>
#include <cmath>

// Keeps the material lines of a building part: a line ties a catalogue product to dimensions, a
// variant and environmental effects, and the part adds up the costs of its lines. A change of a
// line's product or dimensions reaches the list that holds it, which then takes a new revision
// number. Saving nests part, list and line, and reading follows the same order. Lines store
// product codes, not products, so the global catalogue must be loaded before reading for the links
// to come back; what cannot be matched ends up in the load messages.
Q_LOGGING_CATEGORY(lcBouwdeel, "vd.catalogue.bouwdeel")

namespace {

const QString kSectionBouwdeelMat = QStringLiteral("BouwdeelMat");
const QString kSectionBouwdeelMatList = QStringLiteral("BouwdeelMatList");
const QString kSectionBouwdeel = QStringLiteral("TBouwdeel");
// The names under which the dimensions are stored: "Dim0" (the quantity), "Dim1", "Dim2".
const std::array<QString, 3> kDimKeys = {QStringLiteral("Dim0"), QStringLiteral("Dim1"),
                                         QStringLiteral("Dim2")};
const QString kMaatTeken = QStringLiteral("×");

[[noreturn]] void RaiseListIndex(int index)
{
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// Gives nullptr both for an unknown code and when no catalogue is loaded, so callers cannot tell
// the two apart.
TnmdProduct *FindProductInCatalogue(const QString &code)
{
    return NmdCatalogue ? NmdCatalogue->GetProducten().FindByCode(code) : nullptr;
}

QString LoadedCatalogueVersion()
{
    return NmdCatalogue ? NmdCatalogue->Versie() : QString();
}

// Not owned. While it is null, messages go to the log instead.
TStringList *gLoadMessages = nullptr;

TBouwdeelMaker &BouwdeelMaker()
{
    // Made on first use, so a maker can be set during start-up whatever the order in which source
    // files are initialised.
    static TBouwdeelMaker maker;
    return maker;
}

// The revisions of the material-line lists, counted up over all lists.
uint64_t NextRevision()
{
    // One counter serves all lists, so two lists do not share a number: a remembered revision
    // tells apart both different lists and different states of one list. The first number given is
    // 1.
    static uint64_t revision = 0;
    return ++revision;
}

} // namespace

// ---- TBouwDeelMat -----------------------------------------------------------------------------------------

TBouwDeelMat::TBouwDeelMat()
    : FID(TIdDispatch::GetId(kIdGroupMaterialLines)),
      FHoeveelheden(std::make_unique<TProductonderdeelHoeveelheden>())
{
}

TBouwDeelMat::~TBouwDeelMat() = default;

// A line outside a list has nobody to tell. Held sets FList and Extract clears it.
void TBouwDeelMat::Changed()
{
    if (FList)
        FList->Touch();
}

// The line keeps its own id and its own list. The variant is not copied: SetProduct chooses it
// again and also reports the change to the list.
void TBouwDeelMat::Assign(const TBouwDeelMat &source)
{
    FBegrenzing = source.FBegrenzing;
    FCode = source.FCode;
    FDimValues = source.FDimValues;
    FOpmerkingen = source.FOpmerkingen;
    FSchil = source.FSchil;
    FGlasGrenzendAan = source.FGlasGrenzendAan;
    SetProduct(source.FProduct);
}

double TBouwDeelMat::GetDimValue(int index) const
{
    if (index < 0 || index >= static_cast<int>(FDimValues.size()))
        RaiseListIndex(index);
    return FDimValues[static_cast<size_t>(index)];
}

void TBouwDeelMat::SetDimValue(int index, double value)
{
    if (index < 0 || index >= static_cast<int>(FDimValues.size()))
        RaiseListIndex(index);
    FDimValues[static_cast<size_t>(index)] = value;
    Changed();
}

// Resets what depends on the product: the code, dimensions 1 and 2, and the variant nearest to
// those. Dimension 0, the quantity, stays. A caller with dimensions of its own must therefore
// store them after this call, as ReadFromStream does.
void TBouwDeelMat::SetProduct(TnmdProduct *value)
{
    Changed();
    FProduct = value;
    if (!FProduct) {
        FCode = QStringLiteral("0");
        FProductVariant = nullptr;
        return;
    }
    FCode = FProduct->GetCode();
    const TDimValues defaults = FProduct->DimDefValues();
    FDimValues[1] = defaults[1];
    FDimValues[2] = defaults[2];
    // ReadFromStream stores its values before it calls SetProduct, so this rule also holds for
    // lines that come from a file.
    if (!FProduct->Samengesteld()) {
        FBegrenzing = kBegrenzingNvt;
        FSchil = false;
    }
    ChooseNearestVariant();
}

// Needs a product, as FProduct is used unchecked; SetProduct returns earlier when there is none.
void TBouwDeelMat::ChooseNearestVariant()
{
    // A variant of the previous product must never stay with the new one: without a variant that fits,
    // the line has none.
    TnmdProductvariant *chosen = nullptr;
    double best = 1e99;
    const int dimensies = FProduct->GetAantalDimensies();
    for (TnmdProductvariant *variant : FProduct->GetVarianten()) {
        // Without dimensions there is nothing to compare, so the first variant is taken.
        if (dimensies == 0) {
            chosen = variant;
            break;
        }
        double distance = std::fabs(FDimValues[1] - variant->GetDim1());
        // With two dimensions the distances multiply: a variant that matches one dimension exactly is
        // at distance 0 whatever the other.
        if (dimensies >= 2)
            distance *= std::fabs(FDimValues[2] - variant->GetDim2());
        // The comparison is strict, so of equally near variants the first wins: for size 100,
        // variants of 80 and 120 are both at 20 and 80 is kept. For 100×50, a variant of 90×40 is
        // at 10 × 10 = 100 and one of 100×80 at 0 × 30 = 0, so the latter is chosen.
        if (distance < best) {
            best = distance;
            chosen = variant;
        }
    }
    FProductVariant = chosen;
}

void TBouwDeelMat::SetProductCode(const QString &value)
{
    // Setting the same code again must not reach SetProduct, which would put the product's default
    // dimensions over the ones entered.
    if (value == FCode)
        return;
    Changed();
    FCode = value;
    if (!FProduct || value != FProduct->GetCode())
        SetProduct(FindProductInCatalogue(value));
}

QString TBouwDeelMat::GetEenheid() const
{
    return FProduct ? FProduct->GetEenheid() : QString();
}

// A line without a product gives 0 and no error, so 0 does not prove that a product has that
// value. The same goes for the two methods below.
double TBouwDeelMat::GetUVal() const
{
    return FProduct ? FProduct->GetUwaarde() : 0.0;
}

double TBouwDeelMat::GetRcVal() const
{
    return FProduct ? FProduct->GetRCwaarde() : 0.0;
}

double TBouwDeelMat::GetZTAterm() const
{
    return FProduct ? FProduct->GetZTA() : 0.0;
}

// A value that does not exceed 0 by more than the tolerance becomes exactly "0". GetMaat relies on
// that text to recognise a dimension that was not filled in.
QStringList TBouwDeelMat::GetAllDimValuesAsString() const
{
    QStringList result;
    for (const double value : FDimValues)
        result << (GreaterWithin(value, 0.0, 1e-10) ? FloatToStr(value) : QStringLiteral("0"));
    return result;
}

QString TBouwDeelMat::GetMaat() const
{
    if (!FProduct)
        return QString();
    const QStringList units = FProduct->GetAllDimUnitsAsString();
    const QStringList defaults = FProduct->GetAllDimDefValuesAsString();
    const QStringList values = GetAllDimValuesAsString();
    const int last = static_cast<int>(units.size()) - 1;
    // Position 0 belongs to the quantity, so the sizes start at 1. With one unit neither loop runs
    // and the result is empty.
    const QString &reference = units.size() >= 2 ? units.at(1) : units.at(0);
    bool allEqual = true;
    for (int i = 1; i <= last; ++i)
        allEqual = allEqual && units.at(i) == reference;

    // Equal units are named once, after the last value ("12,5×600 mm"); mixed ones after every value.
    QString result;
    for (int i = 1; i <= last; ++i) {
        const QString value = i < values.size() ? values.at(i) : QStringLiteral("0");
        // A "0" gives way to the product's default. Values 12 and 0 with defaults 10 and 600 give
        // "12×600 mm" when both units are mm, and "12 mm×600 m" when the second is m.
        result += value != QLatin1String("0") ? value : (i < defaults.size() ? defaults.at(i) : QString());
        if (!allEqual || i == last)
            result += QLatin1Char(' ') + units.at(i);
        if (i != last)
            result += kMaatTeken;
    }
    return result;
}

double TBouwDeelMat::EnvCost(int) const
{
    double result = 0.0;
    for (int c = 0; c < kMilieuAspectCount; ++c)
        result += FEnvCosts[static_cast<size_t>(c)] * FPrices[static_cast<size_t>(c)];
    return result;
}

TEnvCosts TBouwDeelMat::EnvCostDetails(int) const
{
    return FEnvCosts;
}

// Does not call Changed, so storing effects and prices leaves the list's revision as it was.
void TBouwDeelMat::SetEnvCostDetails(const TEnvCosts &effects, const TEnvCosts &prices)
{
    FEnvCosts = effects;
    FPrices = prices;
}

void TBouwDeelMat::WriteToStream(IWriter &writer) const
{
    writer.StartSection(kSectionBouwdeelMat, QString());
    writer.WriteInteger(FID, QStringLiteral("ID"));
    writer.WriteInteger(FBegrenzing, QStringLiteral("Begrenzing"));
    writer.WriteString(FCode, QStringLiteral("Code"));
    for (size_t i = 0; i < kDimKeys.size(); ++i)
        writer.WriteDouble(FDimValues[i], kDimKeys[i]);
    writer.WriteString(FOpmerkingen, QStringLiteral("Opmerkingen"));
    // Written beside FCode because reading looks the product up by this field. Empty text means
    // that the line had no product.
    writer.WriteString(FProduct ? FProduct->GetCode() : QString(), QStringLiteral("toegewezen Product Code"));
    writer.WriteBoolean(FSchil, QStringLiteral("Schilfunctie"));
    writer.WriteInteger(FGlasGrenzendAan, QStringLiteral("GlasGrenzendAan"));
    // 0 stands for no variant, and reading treats it that way.
    writer.WriteInt64(FProductVariant ? FProductVariant->GetID() : 0, QStringLiteral("ProductvariantID"));
    writer.EndSection();
}

void TBouwDeelMat::ReadFromStream(IReader &reader, const TCookie &)
{
    Changed();
    StartExpectedSection(reader, kSectionBouwdeelMat);
    int32_t storedId = 0;
    int32_t begrenzing = kBegrenzingNvt;
    QString code;
    TDimValues dimValues{};
    QString opmerkingen;
    QString productCode;
    bool schil = false;
    int32_t glasGrenzendAan = 0;
    // The line keeps the id it drew when it was made: ids are unique only within a run.
    reader.ReadInteger(storedId, QStringLiteral("ID"));
    reader.ReadInteger(begrenzing, QStringLiteral("Begrenzing"));
    reader.ReadString(code, QStringLiteral("Code"));
    for (size_t i = 0; i < kDimKeys.size(); ++i)
        reader.ReadDouble(dimValues[i], kDimKeys[i]);
    reader.ReadString(opmerkingen, QStringLiteral("Opmerkingen"));
    reader.ReadString(productCode, QStringLiteral("toegewezen Product Code"));
    reader.ReadBoolean(schil, QStringLiteral("Schilfunctie"));
    reader.ReadInteger(glasGrenzendAan, QStringLiteral("GlasGrenzendAan"));

    // These fields are set before the product, since SetProduct may still replace some of them.
    // The stored id is kept apart in FFileID and does not become the line's own id.
    FFileID = storedId;
    FBegrenzing = begrenzing;
    FCode = code;
    FOpmerkingen = opmerkingen;
    FSchil = schil;
    FGlasGrenzendAan = glasGrenzendAan;
    if (!productCode.isEmpty()) {
        TnmdProduct *product = FindProductInCatalogue(productCode);
        if (!product) {
            qCDebug(lcBouwdeel, "Product %s bestaat niet!", qUtf8Printable(productCode));
            AddLoadMessageOnce(QStringLiteral("Product %1 staat niet in de catalogus.").arg(productCode));
        }
        SetProduct(product);
    } else {
        // Cleared directly and not through SetProduct(nullptr), which would replace the code just
        // read with "0".
        FProduct = nullptr;
        FProductVariant = nullptr;
    }

    int64_t variantId = 0;
    reader.ReadInt64(variantId, QStringLiteral("ProductvariantID"));
    // Replaces the nearest variant that SetProduct chose with the stored one. An id of 0, or one
    // that the product does not have, leaves the line without a variant.
    FProductVariant = FProduct && variantId != 0 ? FProduct->GetVarianten().FindByID(variantId) : nullptr;
    // Must come after SetProduct, which fills dimensions 1 and 2 with the product's defaults: a
    // stored 12 would otherwise give way to a default of 10.
    FDimValues = dimValues;
    reader.EndSection();
}

// ---- TBouwdeelMatList -------------------------------------------------------------------------------------

TBouwdeelMatList::TBouwdeelMatList() : FRevision(NextRevision()) {}

TBouwdeelMatList::~TBouwdeelMatList()
{
    Clear();
}

void TBouwdeelMatList::Touch()
{
    FRevision = NextRevision();
}

// Shared last step of Add, Insert and SetBouwdeelMat: it makes this list the one that the line
// reports its changes to, and counts the new content as a change.
TBouwDeelMat *TBouwdeelMatList::Held(TBouwDeelMat *line)
{
    if (line)
        line->FList = this;
    Touch();
    return line;
}

void TBouwdeelMatList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        RaiseListIndex(index);
}

TBouwDeelMat *TBouwdeelMatList::GetBouwdeelMat(int index) const
{
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].get();
}

void TBouwdeelMatList::SetBouwdeelMat(int index, std::unique_ptr<TBouwDeelMat> line)
{
    CheckIndex(index);
    // Comes before the move, because `line` is empty afterwards. The assignment below destroys the
    // line that was at this position.
    Held(line.get());
    FItems[static_cast<size_t>(index)] = std::move(line);
}

// Compares addresses, not contents, so an equal copy is not found. Gives -1 when the line is not
// in the list.
int TBouwdeelMatList::IndexOf(const TBouwDeelMat *line) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)].get() == line)
            return i;
    return -1;
}

TBouwDeelMat *TBouwdeelMatList::Add(std::unique_ptr<TBouwDeelMat> line)
{
    FItems.push_back(std::move(line));
    // Taken from the list because the parameter has been moved from. The returned pointer stays
    // valid while the list grows, since the lines themselves do not move.
    return Held(FItems.back().get());
}

TBouwDeelMat *TBouwdeelMatList::Insert(int index, std::unique_ptr<TBouwDeelMat> line)
{
    // An index equal to Count() is allowed here, unlike in CheckIndex, and puts the line at the
    // end.
    if (index < 0 || index > Count())
        RaiseListIndex(index);
    return Held(FItems.insert(FItems.begin() + index, std::move(line))->get());
}

// Destroys the line, so pointers to it become invalid. Extract hands the line to the caller
// instead.
void TBouwdeelMatList::Delete(int index)
{
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
    Touch();
}

std::unique_ptr<TBouwDeelMat> TBouwdeelMatList::Extract(int index)
{
    CheckIndex(index);
    std::unique_ptr<TBouwDeelMat> result = std::move(FItems[static_cast<size_t>(index)]);
    FItems.erase(FItems.begin() + index);
    // Without this the line would keep reporting its changes to a list that no longer holds it, or
    // that no longer exists.
    if (result)
        result->FList = nullptr;
    Touch();
    return result;
}

// Removes the lines from last to first. The revision moves on even when the list was empty
// already.
void TBouwdeelMatList::Clear()
{
    while (!FItems.empty())
        FItems.pop_back();
    Touch();
}

void TBouwdeelMatList::WriteToStream(IWriter &writer) const
{
    writer.StartSection(kSectionBouwdeelMatList, QString());
    // Stored so that reading can tell whether the product codes came from another catalogue. Empty
    // when no catalogue is loaded.
    writer.WriteString(LoadedCatalogueVersion(), QStringLiteral("Standaard Catalogus versie"));
    writer.WriteInteger(Count(), QStringLiteral("aantal bouwdeelmaterialen"));
    for (const auto &line : FItems)
        line->WriteToStream(writer);
    writer.EndSection();
}

void TBouwdeelMatList::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    if (!IsEmpty())
        Clear();
    StartExpectedSection(reader, kSectionBouwdeelMatList);
    QString versie;
    reader.ReadString(versie, QStringLiteral("Standaard Catalogus versie"));
    // A different version gives a message and does not stop the reading; products are still looked
    // up by code.
    if (versie != LoadedCatalogueVersion())
        AddLoadMessageOnce(
            QStringLiteral("De producten komen uit een andere versie van de catalogus (%1).\r\n")
                .arg(versie));
    int32_t count = 0;
    reader.ReadInteger(count, QStringLiteral("aantal bouwdeelmaterialen"));
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<TBouwDeelMat>();
        // Read before it is added, so a line whose reading throws does not enter the list. Until
        // Add it has no list, and its calls to Changed do nothing.
        line->ReadFromStream(reader, magicCookie);
        Add(std::move(line));
    }
    reader.EndSection();
}

// ---- TBouwdeel --------------------------------------------------------------------------------------------

const TBouwdeelSoortInfo &BouwdeelSoortInfo(TBouwdeelSoort soort)
{
    static const std::array<TBouwdeelSoortInfo, 10> kInfo = {{
        {QString(), 1001, true},
        {kBouwdeelNames[0], 1103, true},
        {kBouwdeelNames[1], 1104, true},
        {kBouwdeelNames[2], 1105, true},
        {kBouwdeelNames[3], 1106, true},
        {kBouwdeelNames[4], 1107, true},
        {kBouwdeelNames[5], 1108, false},
        {kBouwdeelNames[6], 1109, false},
        {QStringLiteral("Wijkinstallaties"), 1101, false},
        {QStringLiteral("Wijkverharding"), 1102, false},
    }};
    const auto index = static_cast<size_t>(soort);
    return kInfo.at(index < kInfo.size() ? index : 0);
}

TBouwdeel::TBouwdeel(TDataNode *parent, TBouwdeelSoort soort)
    : TDataNode(parent), FSoort(soort), FBouwDeelmatList(std::make_unique<TBouwdeelMatList>())
{
    // For Geen the description, help context and FShowSchil keep their initial values. The result
    // data is made for every kind.
    if (soort != TBouwdeelSoort::Geen) {
        const TBouwdeelSoortInfo &info = BouwdeelSoortInfo(soort);
        SetDescription(info.Description);
        SetHelpContext(info.HelpContext);
        FShowSchil = info.ShowSchil;
    }
    SetResultData(std::make_unique<TResultData>());
}

TBouwdeel::~TBouwdeel() = default;

QString TBouwdeel::ClassName() const
{
    return kSectionBouwdeel;
}

// Gives 0 when the part has no parent or its parent is not a TModule.
int TBouwdeel::GetLevensDuurGebouw() const
{
    const auto *module = dynamic_cast<const TModule *>(GetParent());
    return module ? module->GetLevensDuur() : 0;
}

double TBouwdeel::EnvCost() const
{
    double result = 0.0;
    for (const auto &line : *FBouwDeelmatList)
        result += line->EnvCost(GetLevensDuurGebouw());
    return result;
}

// Adds the effects per aspect, without prices; EnvCost gives the priced total.
TEnvCosts TBouwdeel::EnvCostDetails() const
{
    TEnvCosts result{};
    for (const auto &line : *FBouwDeelmatList) {
        const TEnvCosts &effects = line->GetEnvCosts();
        for (size_t c = 0; c < result.size(); ++c)
            result[c] += effects[c];
    }
    return result;
}

// Unlike EnvCostDetails, this skips lines without a product. The aspect serves as an unchecked
// index, so it must be one that has a place in TEnvCosts.
double TBouwdeel::GetEnvFactors(TMilieuAspect milieuAspect) const
{
    double result = 0.0;
    for (const auto &line : *FBouwDeelmatList)
        if (line->GetProduct())
            result += line->GetEnvCosts()[static_cast<size_t>(milieuAspect)];
    return result;
}

// Matches by position: it finds the first kid of the parent with this part's class and kind, and
// takes the kid at that position in the other module. If that is position 2, the result is the
// other module's kid 2, whose own kind is not compared, or nullptr when it has only two kids.
TDataNode *TBouwdeel::GetBrotherPart(TDataNode *brotherModule) const
{
    if (!brotherModule || !GetParent())
        return nullptr;
    const TDataNodeList &own = GetParent()->GetKidList();
    for (int i = 0; i < own.Count(); ++i) {
        // The kind counts with the class: plain parts of different kinds share one class.
        const auto *kid = dynamic_cast<const TBouwdeel *>(own.DataNodes(i));
        if (kid && typeid(*kid) == typeid(*this) && kid->GetSoort() == FSoort) {
            const TDataNodeList &brothers = brotherModule->GetKidList();
            return i < brothers.Count() ? brothers.DataNodes(i) : nullptr;
        }
    }
    return nullptr;
}

TDataNode *TBouwdeel::GetOntwBrother()
{
    return GetParent() ? GetBrotherPart(GetParent()->GetOntwBrother()) : nullptr;
}

TDataNode *TBouwdeel::GetRefBrother()
{
    return GetParent() ? GetBrotherPart(GetParent()->GetRefBrother()) : nullptr;
}

// Gives the parent's result brother itself, not a part within it as the two methods above do.
TDataNode *TBouwdeel::GetResBrother()
{
    return GetParent() ? GetParent()->GetResBrother() : nullptr;
}

// Does nothing here and leaves both flags as the caller set them.
void TBouwdeel::SearchMaterials(const QString &, const QString &, bool &, bool &) {}

void TBouwdeel::LinesRemoved() {}

void TBouwdeel::WriteToStream(IWriter &writer) const
{
    // The node's own data comes before the lines, inside one section; ReadFromStream depends on
    // that order.
    writer.StartSection(kSectionBouwdeel, QString());
    TDataNode::WriteToStream(writer);
    FBouwDeelmatList->WriteToStream(writer);
    writer.EndSection();
}

void TBouwdeel::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, kSectionBouwdeel);
    TDataNode::ReadFromStream(reader, magicCookie);
    FBouwDeelmatList->ReadFromStream(reader, magicCookie);
    reader.EndSection();
}

// ---- TBouwdeelList ----------------------------------------------------------------------------------------

int TBouwdeelList::Count() const
{
    return FModule.GetKidList().Count();
}

TBouwdeel *TBouwdeelList::GetBouwdeel(int index) const
{
    // Every calculation asks every building for each of its parts: the cast is remembered per class.
    return NodeCast<TBouwdeel>(FModule.GetKidList().DataNodes(index));
}

// Gives the first part of the kind in kid order. Kids that are not a TBouwdeel are passed over,
// and nullptr means that no part matched.
TBouwdeel *TBouwdeelList::FindSoort(TBouwdeelSoort soort) const
{
    for (TDataNode *kid : FModule.GetKidList()) {
        auto *part = dynamic_cast<TBouwdeel *>(kid);
        if (part && part->GetSoort() == soort)
            return part;
    }
    return nullptr;
}

// ---- Seams ------------------------------------------------------------------------------------------------

void SetBouwdeelMaker(TBouwdeelMaker maker)
{
    BouwdeelMaker() = std::move(maker);
}

std::unique_ptr<TBouwdeel> CreateBouwdeel(TBouwdeelSoort soort, TDataNode *parent)
{
    // The maker may decline a kind by returning nullptr; the plain part below is then made, so the
    // caller gets a part either way.
    if (const TBouwdeelMaker &maker = BouwdeelMaker())
        if (auto part = maker(soort, parent))
            return part;
    return std::make_unique<TBouwdeel>(parent, soort);
}

// Keeps just the pointer, so the list must outlive its use here; pass nullptr before it is
// destroyed.
void SetLoadMessages(TStringList *messages)
{
    gLoadMessages = messages;
}

TStringList *GetLoadMessages()
{
    return gLoadMessages;
}

void AddLoadMessageOnce(const QString &text)
{
    // Without a list nothing is remembered, so repeated texts are logged each time. The text is
    // trimmed because some messages end in a line break.
    if (!gLoadMessages) {
        qCInfo(lcBouwdeel).noquote() << text.trimmed();
        return;
    }
    // The exact text, case and all: two codes that differ only in case are two messages.
    for (int i = 0; i < gLoadMessages->Count(); ++i)
        if (gLoadMessages->Strings(i) == text)
            return;
    gLoadMessages->Add(text);
}
