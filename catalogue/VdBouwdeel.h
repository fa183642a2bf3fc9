// VdBouwdeel.h
#pragma once

#include "core/VdDataNode.h"
#include "core/VdItemList.h"
#include "core/VdTypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IReader;
class IWriter;
class TBouwdeelMatList;
class TStringList;
class TnmdProduct;
class TnmdProductonderdeel;
class TnmdProductvariant;

// The boundary of a line that bounds no transmission surface ("n.v.t.").
constexpr int kBegrenzingNvt = 13;

// Quantity per product part that replaces the catalogue quantity when a line has no variant.
class TProductonderdeelHoeveelheden final : public TGENItemList<TnmdProductonderdeel *, double> {};

// One material line of a building part: a catalogue product with its chosen variant, the quantity and up
// to two dimensions, the boundary it faces and whether it is part of the building shell. The effects and
// shadow prices arrive from the project's calculation; until then the line costs nothing.
class TBouwDeelMat final {
public:
    // A line without product ("0"), boundary 13, quantities 0, with a fresh id of the material-line group.
    TBouwDeelMat();
    ~TBouwDeelMat();
    TBouwDeelMat(const TBouwDeelMat &) = delete;
    TBouwDeelMat &operator=(const TBouwDeelMat &) = delete;

    // Copies boundary, code, dimensions, remark, shell flag and glazing border, then sets the other
    // line's product anew (so the variant is chosen again and dimensions 1 and 2 become the product's
    // defaults). The id, effects and prices stay this line's own.
    void Assign(const TBouwDeelMat &source);

    int GetID() const { return FID; }
    // The id the line had when its file was saved (the file's calculation rows name it); 0 for a line
    // that was not read from a file.
    int GetFileID() const { return FFileID; }
    int GetBegrenzing() const { return FBegrenzing; }
    void SetBegrenzing(int value)
    {
        FBegrenzing = value;
        Changed();
    }
    const QString &GetProductCode() const { return FCode; }
    // Nothing when the code is the current one; else the product is looked up in the loaded catalogue
    // (an unknown code leaves the line without product, code "0").
    void SetProductCode(const QString &value);
    const TDimValues &GetDimValues() const { return FDimValues; }
    void SetDimValues(const TDimValues &value)
    {
        FDimValues = value;
        Changed();
    }
    // Index 0 the quantity, 1 and 2 the dimensions.
    double GetDimValue(int index) const;
    void SetDimValue(int index, double value);
    double GetHoeveelheid() const { return FDimValues[0]; }
    void SetHoeveelheid(double value)
    {
        FDimValues[0] = value;
        Changed();
    }
    const QString &GetOpmerkingen() const { return FOpmerkingen; }
    void SetOpmerkingen(const QString &value)
    {
        FOpmerkingen = value;
        Changed();
    }
    TnmdProduct *GetProduct() const { return FProduct; }
    // Takes the product's code and default dimensions (the quantity stays), resets boundary and shell
    // flag, and chooses the variant nearest to the dimensions. Without product the code is "0".
    void SetProduct(TnmdProduct *value);
    bool GetSchil() const { return FSchil; }
    void SetSchil(bool value)
    {
        FSchil = value;
        Changed();
    }
    int GetGlasGrenzendAan() const { return FGlasGrenzendAan; }
    void SetGlasGrenzendAan(int value)
    {
        FGlasGrenzendAan = value;
        Changed();
    }
    TnmdProductvariant *GetProductVariant() const { return FProductVariant; }
    void SetProductVariant(TnmdProductvariant *value)
    {
        FProductVariant = value;
        Changed();
    }
    // The quantities to change: the line counts as changed.
    TProductonderdeelHoeveelheden &GetHoeveelheden()
    {
        Changed();
        return *FHoeveelheden;
    }
    const TProductonderdeelHoeveelheden &GetHoeveelheden() const { return *FHoeveelheden; }
    const TEnvCosts &GetEnvCosts() const { return FEnvCosts; }
    const TEnvCosts &GetPrices() const { return FPrices; }

    // The product's unit text; empty without product.
    QString GetEenheid() const;
    // The product's own U value, Rc value and ZTA (not the variant's); 0 without product.
    double GetUVal() const;
    double GetRcVal() const;
    double GetZTAterm() const;
    // The dimension text, such as "12,5×600 mm"; empty without product.
    QString GetMaat() const;

    // Effect times shadow price, summed over the categories. The life span is accepted for the callers'
    // sake and not used: the calculation has already spread the effects over the building's life.
    double EnvCost(int levensDuur = 0) const;
    TEnvCosts EnvCostDetails(int levensDuur = 0) const;
    void SetEnvCostDetails(const TEnvCosts &effects, const TEnvCosts &prices);

    // The three values as the user reads them: the number when above 0, else "0".
    QStringList GetAllDimValuesAsString() const;

    // The section "BouwdeelMat".
    void WriteToStream(IWriter &writer) const;
    // Reads the section; the line keeps its own id, and the product is looked up in the loaded catalogue.
    void ReadFromStream(IReader &reader, const TCookie &magicCookie);

private:
    friend class TBouwdeelMatList;

    void ChooseNearestVariant();
    // A new revision of the list that holds the line.
    void Changed();

    TBouwdeelMatList *FList = nullptr; // the list that holds the line, if any
    int FBegrenzing = kBegrenzingNvt;
    QString FCode = QStringLiteral("0");
    TDimValues FDimValues{};
    int FID = 0;
    int FFileID = 0;
    QString FOpmerkingen;
    TnmdProduct *FProduct = nullptr;
    bool FSchil = false;
    int FGlasGrenzendAan = 0;
    TnmdProductvariant *FProductVariant = nullptr;
    std::unique_ptr<TProductonderdeelHoeveelheden> FHoeveelheden;
    TEnvCosts FEnvCosts{};
    TEnvCosts FPrices{};
};

// The lines of a building part, owned, in their order.
class TBouwdeelMatList final {
public:
    TBouwdeelMatList();
    ~TBouwdeelMatList();
    TBouwdeelMatList(const TBouwdeelMatList &) = delete;
    TBouwdeelMatList &operator=(const TBouwdeelMatList &) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    // An index out of range raises "List index out of bounds (%d)".
    TBouwDeelMat *GetBouwdeelMat(int index) const;
    // Puts the line at index in place of the one there, which is freed.
    void SetBouwdeelMat(int index, std::unique_ptr<TBouwDeelMat> line);
    TBouwDeelMat *Last() const { return GetBouwdeelMat(Count() - 1); }
    int IndexOf(const TBouwDeelMat *line) const;

    // Appends the line and answers it.
    TBouwDeelMat *Add(std::unique_ptr<TBouwDeelMat> line);
    TBouwDeelMat *Insert(int index, std::unique_ptr<TBouwDeelMat> line);
    // Frees the line at index and removes it.
    void Delete(int index);
    // Removes the line at index and hands it to the caller.
    std::unique_ptr<TBouwDeelMat> Extract(int index);
    // Frees every line, from the last to the first.
    void Clear();

    std::vector<std::unique_ptr<TBouwDeelMat>>::const_iterator begin() const { return FItems.cbegin(); }
    std::vector<std::unique_ptr<TBouwDeelMat>>::const_iterator end() const { return FItems.cend(); }

    // The section "BouwdeelMatList": the loaded catalogue's version, the count and each line.
    void WriteToStream(IWriter &writer) const;
    // Empties the list, then reads the lines as new lines appended in order.
    void ReadFromStream(IReader &reader, const TCookie &magicCookie);

    // Changes with every change to the list or to a line in it, and never takes a value any list had
    // before: the project's calculation sees by it whether the lines can say other than it last wrote.
    uint64_t GetRevision() const { return FRevision; }

private:
    friend class TBouwDeelMat;

    void CheckIndex(int index) const;
    // Takes the line in: it belongs to this list from now on.
    TBouwDeelMat *Held(TBouwDeelMat *line);
    void Touch();

    std::vector<std::unique_ptr<TBouwDeelMat>> FItems;
    uint64_t FRevision;
};

// The kinds of building part that the materials modules create: seven of a building, two of a
// neighbourhood. The kind fixes a part's description, help context and whether its grid shows the shell
// column.
enum class TBouwdeelSoort : int {
    Geen,
    Fundering,
    Gevels,
    Binnenwanden,
    Vloeren,
    Daken,
    Installaties,
    Inrichting,
    WijkInstallaties,
    WijkVerharding
};

struct TBouwdeelSoortInfo {
    QString Description;
    int HelpContext = 0;
    bool ShowSchil = true;
};
const TBouwdeelSoortInfo &BouwdeelSoortInfo(TBouwdeelSoort soort);

// A building part: a data node under a materials module holding an ordered list of material lines.
class TBouwdeel : public TDataNode {
public:
    // A part of the given kind takes that kind's description, help context and shell-column flag.
    explicit TBouwdeel(TDataNode *parent, TBouwdeelSoort soort = TBouwdeelSoort::Geen);
    ~TBouwdeel() override;

    QString ClassName() const override;

    TBouwdeelSoort GetSoort() const { return FSoort; }
    TBouwdeelMatList &GetBouwDeelmatList() { return *FBouwDeelmatList; }
    const TBouwdeelMatList &GetBouwDeelmatList() const { return *FBouwDeelmatList; }
    bool GetShowSchil() const { return FShowSchil; }
    void SetShowSchil(bool value) { FShowSchil = value; }
    // The life span of the owning materials module in years; 0 outside a module.
    int GetLevensDuurGebouw() const;

    // The sum of the lines' environmental costs.
    double EnvCost() const;
    // Per category the sum of the lines' effects.
    TEnvCosts EnvCostDetails() const;
    // The sum of one category's effect over the lines that have a product.
    double GetEnvFactors(TMilieuAspect milieuAspect) const;

    // The part at the same position in the counterpart module; the result brother is the result node's
    // module itself.
    TDataNode *GetOntwBrother() override;
    TDataNode *GetRefBrother() override;
    TDataNode *GetResBrother() override;
    // The kid of brotherModule at the position of the first kid of the own module that has exactly this
    // part's class and kind; null when there is none.
    TDataNode *GetBrotherPart(TDataNode *brotherModule) const;

    // Search, or search and replace, of a product code in the lines, asking the user as it goes; the two
    // flags are shared by every part of the walk. The editing class of the parts does it; a plain part
    // has no form to show a match on and leaves its lines alone.
    virtual void SearchMaterials(const QString &zoekMateriaal, const QString &vervangMateriaal,
                                 bool &bConfirm, bool &bQuit);
    // Told after lines were removed from outside the part's own form, so that a form showing the part is
    // refilled. Base: nothing.
    virtual void LinesRemoved();

    // The section "TBouwdeel": the node's values, then the line list.
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    TBouwdeelSoort FSoort;
    std::unique_ptr<TBouwdeelMatList> FBouwDeelmatList;
    bool FShowSchil = true;
};

// The kid list of a materials module seen as its building parts.
class TBouwdeelList final {
public:
    explicit TBouwdeelList(TDataNode &module) : FModule(module) {}

    int Count() const;
    // The part at a position; an index out of range raises "List index out of bounds (%d)".
    TBouwdeel *GetBouwdeel(int index) const;
    // The first part of the kind, null when none.
    TBouwdeel *FindSoort(TBouwdeelSoort soort) const;

    TBouwdeel *Fundering() const { return FindSoort(TBouwdeelSoort::Fundering); }
    // The first facade part, null when none.
    TBouwdeel *GetGevels() const { return FindSoort(TBouwdeelSoort::Gevels); }
    TBouwdeel *Binnenwanden() const { return FindSoort(TBouwdeelSoort::Binnenwanden); }
    TBouwdeel *Vloeren() const { return FindSoort(TBouwdeelSoort::Vloeren); }
    // The first roof part, null when none.
    TBouwdeel *GetDaken() const { return FindSoort(TBouwdeelSoort::Daken); }
    TBouwdeel *Installaties() const { return FindSoort(TBouwdeelSoort::Installaties); }
    TBouwdeel *Inrichting() const { return FindSoort(TBouwdeelSoort::Inrichting); }

private:
    TDataNode &FModule;
};

// How the materials modules make their parts. The editing classes of the parts install a maker at
// start-up; without one a module gets plain parts of the kind, which calculate and stream the same.
using TBouwdeelMaker = std::function<std::unique_ptr<TBouwdeel>(TBouwdeelSoort soort, TDataNode *parent)>;
// An empty maker restores the plain parts.
void SetBouwdeelMaker(TBouwdeelMaker maker);
std::unique_ptr<TBouwdeel> CreateBouwdeel(TBouwdeelSoort soort, TDataNode *parent);

// The warnings collected while a project file is read, shown to the user when it is loaded. The project
// points this at its own list for the time it loads; while none is set the warnings go to the debug log.
void SetLoadMessages(TStringList *messages);
TStringList *GetLoadMessages();
// Adds the text to the load messages unless that exact text is there already.
void AddLoadMessageOnce(const QString &text);
