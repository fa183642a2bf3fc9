// UDConstr.cpp
#include "engines/utility/UDConstr.h"

#include "engines/utility/EPOrientatie.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

// The fixed codes 0..-13 are the boundaries that both engines know; the crawl space keeps its whole name
// in the short text.
constexpr char kKruipruimteKort[] = "kruipruimte";

// The façades, south (-1) round to south-east (-8).
constexpr int32_t kGevelZ = -1;
constexpr int32_t kGevelZO = -8;
constexpr int32_t kBovenkant = 0;
constexpr int32_t kOnderkant = -9;

// Codes run downwards from -1, so the numerically lowest façade code, -8, is the lower bound; 0
// (above) and -9 (below) fall just outside the range.
bool IsGevel(int32_t orientatie)
{
    return orientatie >= kGevelZO && orientatie <= kGevelZ;
}

// The Code of the adjacent unheated space with that Reference in the root's list "AORs"; none when the
// tree has no such space. The space is asked for its streamed Code, so the envelope need not know the
// class of the zones.
std::optional<QString> AorCode(const TEpBaseData &object, int32_t reference)
{
    const TEpComponent *aors = object.GetRoot()->FindComponent(QStringLiteral("AORs"));
    if (aors == nullptr)
        return std::nullopt;
    for (const TEpComponent *child : aors->Components()) {
        // Children of another type are skipped by the cast, and the first space with the wanted
        // Reference ends the search.
        const auto *space = dynamic_cast<const TEpEngineObject *>(child);
        if (space == nullptr || space->GetReference() != reference)
            continue;
        const TEpPropInfo *code = space->ClassInfo().FindProperty(QStringLiteral("Code"));
        // A space that is found but has no Code property gives an empty text, not none.
        // OrientatieText therefore still writes "AOR-" for it, while a missing space gives "AOR"
        // without the dash.
        return code != nullptr ? code->Get(*space).Text : QString();
    }
    return std::nullopt;
}

} // namespace

QString EpuOrientatieStr(int32_t code)
{
    return GrensTekst(code);
}

QString EpuOrientatieShortStr(int32_t code)
{
    return GrensTekstKort(code, kKruipruimteKort);
}

// ---------------------------------------------------------------------------------------------------------
// TEpuURaam

TEpuURaam::TEpuURaam(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateUKozijnHulp();
    CreatePhiRandHulp();
    CreateUGlasHulp();
    CreateUfrHulp();
}

// Not const, because a read can add a child to the window: the constructor normally made the
// object, and this covers the case where the field is null again.
TEpuUGlas *TEpuURaam::GetUGlasHulp()
{
    if (FUGlasHulp == nullptr)
        CreateUGlasHulp();
    return FUGlasHulp;
}

TEpuHulpUfr *TEpuURaam::GetUfrHulp()
{
    if (FUfrHulp == nullptr)
        CreateUfrHulp();
    return FUfrHulp;
}

// Looks at the field itself and not through GetUfrHulp, so asking for the fraction never creates a
// frame object. An own fraction is returned as entered, even when it is 0.
double TEpuURaam::GetFkozijn() const
{
    if (FUfrHulp != nullptr && FUfrHulp->GetHulpKeuzeEigenFKozijn())
        return FUfrHulp->GetHulpEigenFkozijn();
    return 0.25;
}

// ---------------------------------------------------------------------------------------------------------
// TEpuDichtDeel

TEpuDichtDeel::TEpuDichtDeel(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateRcGemiddeld();
}

// ---------------------------------------------------------------------------------------------------------
// TEpuTransparantDeel

TEpuTransparantDeel::TEpuTransparantDeel(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateURaam();
    CreateULuik();
    CreateZTApas();
}

void TEpuTransparantDeel::SetZTA(double value)
{
    // Down to a step of 0.05. Dividing the whole steps by 20 gives the double nearest to the step (0.6, where
    // 12 × 0.05 gives 0.6000000000000001).
    double stap = std::trunc((value + 0.001) * 20) / 20;
    // Input under the first step, such as 0.04 (0.82, so 0 steps), and negative input end here, so
    // the stored value is always above 0.
    if (stap < 0.0001)
        stap = 0.00001;
    SetInput(FZTA, stap);
}

double TEpuTransparantDeel::GetFactorNEN1068() const
{
    // The limit includes 0.0001 itself, the value the setter stores for 0. Smaller and negative
    // values also read as 0; the two limits have to change together.
    return FFactorNEN1068 <= 0.0001 ? 0.0 : FFactorNEN1068;
}

void TEpuTransparantDeel::SetFactorNEN1068(double value)
{
    // A factor of 0 is kept as 0.0001, so it is not taken for "not entered".
    SetInput(FFactorNEN1068, value == 0.0 ? 0.0001 : value);
}

double TEpuTransparantDeel::GetFKozijn() const
{
    return FURaam != nullptr ? FURaam->GetFkozijn() : 0.25;
}

// ---------------------------------------------------------------------------------------------------------
// TEpuScheidingsConstructieData

TEpuScheidingsConstructieData::TEpuScheidingsConstructieData(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateDichteDelen();
    CreateTranspDelen();
    CreateKoudebruggenLD();
    CreateKoudebruggenLS();
}

// Setting the code it already has does nothing, so neither the calculated state nor a separately
// entered OrientatieExtra is touched. For a Reference above 0 the old position stays: going from
// -9 to 4 keeps 2, and the space then counts as lying below until OrientatieExtra is set.
void TEpuScheidingsConstructieData::SetOrientatie(int32_t value)
{
    if (value == FOrientatie)
        return;
    SetCalculated(false);
    FOrientatie = value;
    if (value == kOnderkant)
        FOrientatieExtra = 2;
    else if (IsGevel(value))
        FOrientatieExtra = 1;
    else if (value == kBovenkant)
        FOrientatieExtra = 0;
}

QString TEpuScheidingsConstructieData::OrientatieText(bool longForm) const
{
    // Only the fixed codes have a separate long and short form; from here on longForm plays no
    // part, and both texts of an adjacent unheated space are equal.
    if (FOrientatie <= 0)
        return longForm ? EpuOrientatieStr(FOrientatie) : EpuOrientatieShortStr(FOrientatie);
    // The position is an entered number, so it is checked before it is used as an index; outside
    // the table the text simply has no position. With Code "A" and position 1 the result is
    // "AOR-A, gevel".
    const QString positie =
        FOrientatieExtra >= 0 && FOrientatieExtra < static_cast<int32_t>(kAorPosities.size())
            ? QString::fromUtf8(kAorPosities[static_cast<std::size_t>(FOrientatieExtra)])
            : QString();
    const std::optional<QString> code = AorCode(*this, FOrientatie);
    if (!code)
        return QStringLiteral("AOR") + positie;
    return QStringLiteral("AOR-") + *code + positie;
}

QString TEpuScheidingsConstructieData::GetOrientatieStr() const
{
    // The Code of a space comes from elsewhere and may be long, so the composed text is cut to
    // what a TLongname holds.
    return EpCutText(OrientatieText(true), EpMaxLength("TLongname"));
}

QString TEpuScheidingsConstructieData::GetOrientatieShortStr() const
{
    return EpCutText(OrientatieText(false), EpMaxLength("TLongname"));
}

// The turning helper counts the façades as 1 to 8, hence the sign change on the way in and out:
// one step takes -1 to 1, then 8, and stores -8. A façade stays a façade, so OrientatieExtra
// remains right without going through SetOrientatie.
void TEpuScheidingsConstructieData::Rotate(uint8_t aantalStappen, bool /*inclCollectoren*/)
{
    if (IsGevel(FOrientatie))
        FOrientatie = -DraaiOrientatie(-FOrientatie, aantalStappen);
}

// Uses the same sign change as Rotate. Unlike a turn, a mirroring also exchanges the two sides of
// a façade, so the angles of its windows must follow.
void TEpuScheidingsConstructieData::Mirror(int mirrorLine, bool /*inclCollectoren*/)
{
    if (!IsGevel(FOrientatie))
        return;
    FOrientatie = -SpiegelOrientatie(-FOrientatie, mirrorLine);
    if (FTranspDelen == nullptr)
        return;
    // Only the transparent parts carry such angles; the opaque parts have nothing to turn around.
    for (int i = 0; i < FTranspDelen->Count(); ++i) {
        TEpuTransparantDeel &deel = *FTranspDelen->GetItems(i);
        // The four fields are handed over together and changed in place, past their setters, so
        // this marks nothing as changed; that is left to the caller, as with the orientation.
        SpiegelSectoren(deel.FBelemmering1, deel.FBelemmering2, deel.FBelemmering3, deel.FBelemmering4);
        SpiegelSectoren(deel.FOverstek1, deel.FOverstek2, deel.FOverstek3, deel.FOverstek4);
    }
}

void RegisterUDConstrClasses()
{
    // Parts come before the lists and objects that hold them. A new envelope class has to be added
    // here before a stream can name it.
    RegisterEpClasses<TEpuUGlas, TEpuHulpUfr, TEpuZTApas, TURcGemiddeld, TEpuUKozijn, TEpuPhiRand, TEpuULuik,
                      TEpuURaam, TEpuDichtDeel, TEpuTransparantDeel, TEpuKoudebrugLD, TEpuKoudebrugLS,
                      TEpuDichteDelen, TEpuTranspDelen, TEpuKoudebruggenLD, TEpuKoudebruggenLS,
                      TEpuScheidingsConstructieData, TEpuScheidingsconstructiesData>();
}
