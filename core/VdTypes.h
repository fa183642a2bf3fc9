// VdTypes.h
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <vector>

class IReader;
class IWriter;

// The file cookie handed to every reader (at most 8 characters), a description (at most 255) and a
// user name (at most 45).
using TCookie = QString;
using TDescription = QString;
using TUserNameType = QString;

// The cookie of the current file format, written first into every project file and used when nodes are
// read from the clipboard, and the two older formats that building parts still recognise.
inline const TCookie kCookieVDFL400 = QStringLiteral("VDFL400");
inline const TCookie kCookieVDFL111 = QStringLiteral("VDFL111");
inline const TCookie kCookieVDFL110 = QStringLiteral("VDFL110");

// Ordinals are stored in files: never reorder the members of these enumerations.

// Building kind: dwelling (W) or utility building (U), new (N) or existing (O).
enum class TGebouwType : int { WN, WO, UN, UO, None };

enum TGebouwFunctie : int {
    gfAppart,
    gfRijtjes,
    gfTweeOnderEen,
    gfVrijstaand,
    gfKantoor,
    gfSchool,
    gfGezondheid,
    gfWinkel,
    gfSchoolMiddel,
    gfSchoolHoger
};
constexpr int kGebouwFunctieCount = 10;

// Energy calculation methods: the first four for dwellings, the last four for utility buildings.
enum TEnRekenMethode : int {
    rmVDNEN5128,
    rmImpNPR5129,
    rmVDEPAW,
    rmWerkGebrW,
    rmVDNEN2916,
    rmImpNPR2917,
    rmVDEPAU,
    rmWerkGebrU
};

enum TOpwekking : int { owElectriciteit, owGas, owWarmte };

// The twelve provinces, in the order of the province choice list.
enum TProv : int { ptDr, ptFl, ptFr, ptGe, ptGr, ptLi, ptNB, ptNH, ptOv, ptUt, ptZH, ptZe };
constexpr int kProvCount = 12;

enum TSortDir : int { sdUp, sdDown };

// Quantity units; shown as "stk", "%", "kg", "m", "m²", "m³", "mm", "mm²", "m²BVO".
enum TUnits : int { muPiece, muPerc, muKG, muM1, muM2, muM3, muMM1, muMM2, muM2BVO };

enum TProductOrigin : int { moStandaard, moUSER, moProject };

enum TCatalogMode : int { cmOpen, cmSearch, cmSelect, cmMaintainUser, cmMaintainStandaard, cmMaintainSelect };

// Sun space: none, conservatory, balcony enclosure.
enum TBsType : int { btGeen, btSerre, btBalkonAfdichting };

// The 15 environmental categories; this order indexes every array of effects and costs.
enum TMilieuAspect : int {
    maExhausAbiotic,
    maExhausEnergy,
    maExhausBiotic,
    maGlobalWarming,
    maOzonDepletion,
    maPhotochemical,
    maAcidification,
    maEutrophication,
    maHumanToxicity,
    maAquaticToxFreshwater,
    maAquaticToxFreshwaterSoil,
    maAquaticToxSeawater,
    maAquaticToxSeawaterSoil,
    maTerrestrialToxicity,
    maLanduse
};
constexpr int kMilieuAspectCount = 15;

// Ambition level.
enum class TAmb : int { A, B, C, D };

using TDimUnits = std::array<TUnits, 3>;
using TDimValues = std::array<double, 3>;
// One energy post: primary energy in MJ, electricity in kWh, gas in m³, heat in GJ, environmental cost.
using TEnGebrArray = std::array<double, 5>;
// One value per TMilieuAspect.
using TEnvCosts = std::array<double, kMilieuAspectCount>;
using TOnSortColumn = std::function<void(int column)>;

// One grid row of a building part.
struct TBouwdeelMatGridData {
    int ID = 0;
    QString Code; // product code
    QString Name;
    double Hoeveelheid = 0.0; // amount
    QString Eenheid;          // unit text
    QString Maat;             // dimension text
    bool Schil = false;       // part of the building envelope
    int Begrenzing = 0;       // boundary kind
    int GlasGrenzendAan = 0;  // what the glass borders on
    double Kosten = 0.0;
    QString LangeOmschrijving;
};
using TBouwdeelMatGridDataArray = std::vector<TBouwdeelMatGridData>;

// The building data handed to the utility modules. The integer codes mean what the receiving module
// makes of them.
struct TPKData {
    int FTE = 0;
    int GroeneStroom = 0;
    int AantBouwlagen = 0;
    int TypeKantoor = 0;
    int TypeGev = 0;
    int TypeOpen = 0;
    int TypeBinnw = 0;
    int TypeZonw = 0;
    double BVO = 0.0;
    double OppGevel = 0.0;
    double OppOpen = 0.0;
    double OppBinnw = 0.0;
    double OppBG = 0.0;
    double OppVerd = 0.0;
    bool GroenEco = false;
    bool NatVent = false;
    bool HRKetel = false;
    bool VRKetel = false;
    bool GeenKoeling = false;
    bool CompressKoelMach = false;
    bool KoudeDistr = false;
    TAmb AmbTherm = TAmb::A;
    TAmb AmbEn = TAmb::A;
    TAmb AmbVerl = TAmb::A;
    TAmb AmbLucht = TAmb::A;
    TAmb AmbWater = TAmb::A;
    int BelastingICT = 0;
};

// Display names kept with the types; the certificate and the choice lists carry their own copies.
inline const std::array<QString, 5> kGebouwTypeNames = {
    QStringLiteral("woning nieuw"), QStringLiteral("woning bestaand"), QStringLiteral("utiliteit nieuw"),
    QStringLiteral("utiliteit bestaand"), QStringLiteral("(geen)")};
inline const std::array<QString, 7> kBouwdeelNames = {
    QStringLiteral("Fundering"), QStringLiteral("Gevels"), QStringLiteral("Binnenwanden"),
    QStringLiteral("Vloeren"),   QStringLiteral("Daken"),  QStringLiteral("Installaties"),
    QStringLiteral("Inrichting")};
inline const std::array<QString, 9> kEnergieNames = {
    QStringLiteral("elektriciteit"), QString(), QString(), QString(),
    QStringLiteral("gas"),           QString(), QString(), QString(),
    QStringLiteral("warmte")};
inline const std::array<QString, 4> kVervoerswijzeNames = {QStringLiteral("Auto"), QStringLiteral("O.V."),
                                                           QStringLiteral("Fiets"), QStringLiteral("Lopen")};

// The object of an item of the energy-supply choice lists: the option's id and its integer factor.
class TCFactor {
public:
    TCFactor(int aId, const QString &aDesc, int aCFac);
    virtual ~TCFactor() = default;

    int GetCFactor() const { return FCFactor; }
    void SetCFactor(int value) { FCFactor = value; }
    int GetId() const { return FId; }
    void SetId(int value) { FId = value; }
    const QString &GetDesc() const { return FDesc; }
    void SetDesc(const QString &value) { FDesc = value; }

private:
    int FCFactor = 0;
    int FId = 0;
    QString FDesc;
};

// The object of an item of the appliance choice lists.
class TApparatuur {
public:
    TApparatuur(const QString &aName, int aId, int aQiWerkTijd, double aFGelijk, int aFApp);
    virtual ~TApparatuur() = default;

    int GetID() const { return FID; }
    void SetID(int value) { FID = value; }
    const QString &GetDesc() const { return FDesc; }
    void SetDesc(const QString &value) { FDesc = value; }
    int GetQiAppWerkTijd() const { return FQiAppWerkTijd; }
    void SetQiAppWerkTijd(int value) { FQiAppWerkTijd = value; }
    int GetFApp() const { return FFApp; }
    void SetFApp(int value) { FFApp = value; }
    double GetFGelijk() const { return FFGelijk; }
    void SetFGelijk(double value) { FFGelijk = value; }

private:
    int FQiAppWerkTijd = 0;
    int FID = 0;
    QString FDesc;
    int FFApp = 0;
    double FFGelijk = 0.0;
};

// The use function of a building: its function, description, kind and EPC requirement. Each instance
// draws a serial from id group 1; the serial is neither copied nor stored.
class TGebruiksFunctie {
public:
    TGebruiksFunctie();
    virtual ~TGebruiksFunctie() = default;
    TGebruiksFunctie(const TGebruiksFunctie &) = delete;
    TGebruiksFunctie &operator=(const TGebruiksFunctie &) = delete;

    // Copies function, description, kind and EPC requirement; keeps this instance's serial.
    void Assign(const TGebruiksFunctie &source);

    // The section "TGebouwFunctie" with the function, description and kind; the EPC requirement is not
    // stored, as reading takes it from the EPC-requirement choice list whatever the file holds.
    void Write(IWriter &writer) const;
    // Raises ERWInvalidHeader on another head, and EStringListError for a function the EPC-requirement
    // list does not know.
    void Read(IReader &reader, const TCookie &magicCookie);

    int GetCountID() const { return FCountID; }
    TGebouwFunctie GetID() const { return FID; }
    void SetID(TGebouwFunctie value) { FID = value; }
    const QString &GetDescr() const { return FDescr; }
    void SetDescr(const QString &value) { FDescr = value; }
    double GetEPCEis() const { return FEPCEis; }
    void SetEPCEis(double value) { FEPCEis = value; }
    TGebouwType GetGebouwType() const { return FGebouwType; }
    void SetGebouwType(TGebouwType value) { FGebouwType = value; }

private:
    int FCountID = 0;
    double FEPCEis = 0.0;
    TGebouwFunctie FID = gfAppart;
    QString FDescr;
    TGebouwType FGebouwType = TGebouwType::WN;
};

// The input from which the reference modules are generated.
class TRefInvoerFields {
public:
    TRefInvoerFields() = default;
    virtual ~TRefInvoerFields() = default;

    double GetPeoples() const { return FPeoples; }
    void SetPeoples(double value) { FPeoples = value; }
    double GetBVO() const { return FBVO; }
    void SetBVO(double value) { FBVO = value; }
    int GetBouwlagen() const { return FBouwlagen; }
    void SetBouwlagen(int value) { FBouwlagen = value; }
    int GetKookvrzU() const { return FKookvrzU; }
    void SetKookvrzU(int value) { FKookvrzU = value; }
    double GetGebrOpp() const { return FGebrOpp; }
    void SetGebrOpp(double value) { FGebrOpp = value; }
    double GetFNO() const { return FFNO; }
    void SetFNO(double value) { FFNO = value; }
    double GetLengKopGevel() const { return FLengKopGevel; }
    void SetLengKopGevel(double value) { FLengKopGevel = value; }
    double GetLengLangsGevel() const { return FLengLangsGevel; }
    void SetLengLangsGevel(double value) { FLengLangsGevel = value; }
    double GetBeganeGrond() const { return FBeganeGrond; }
    void SetBeganeGrond(double value) { FBeganeGrond = value; }
    double GetVerdHoogte() const { return FVerdHoogte; }
    void SetVerdHoogte(double value) { FVerdHoogte = value; }
    double GetDakOppHell() const { return FDakOppHell; }
    void SetDakOppHell(double value) { FDakOppHell = value; }
    double GetDakOppPlat() const { return FDakOppPlat; }
    void SetDakOppPlat(double value) { FDakOppPlat = value; }
    double GetBalkonBrdte() const { return FBalkonBrdte; }
    void SetBalkonBrdte(double value) { FBalkonBrdte = value; }
    double GetGaleryBrdte() const { return FGaleryBrdte; }
    void SetGaleryBrdte(double value) { FGaleryBrdte = value; }

private:
    double FPeoples = 0.0;
    double FBVO = 0.0;  // gross floor area
    int FBouwlagen = 0; // storeys
    int FKookvrzU = 0;
    double FGebrOpp = 0.0; // usable floor area
    double FFNO = 0.0;
    double FLengKopGevel = 0.0;   // length of the end facade
    double FLengLangsGevel = 0.0; // length of the long facade
    double FBeganeGrond = 0.0;    // ground floor
    double FVerdHoogte = 3.9;     // storey height
    double FDakOppHell = 0.0;     // pitched roof area
    double FDakOppPlat = 0.0;     // flat roof area
    double FBalkonBrdte = 0.0;
    double FGaleryBrdte = 0.0;
};

// The format version in a cookie: its characters 5 to 7 as an integer ("VDFL400" gives 400). Raises
// EConvertError when they are not a number.
int GetCookieVersion(const QString &cookie);

// Energy-unit conversions: primary MJ and kWh electricity (13 kWh per 120 MJ), MJ and m³ natural gas
// (35.1 MJ per m³), MJ and GJ.
double MJPrimToKWh(double x);
double KWhToMJPrim(double x);
double MJToM3Gas(double x);
double M3GasToMJ(double x);
double MJToGJ(double x);
double GJToMJ(double x);
