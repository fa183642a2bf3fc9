// VdEnNPR5129.cpp
#include "energy/VdEnNPR5129.h"

#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdFEn5129.h"
#include "energy/VdNPRImport.h"

#include <cmath>

namespace {

// The posts as the form's MJ edits take them; the EPC and the total follow from them.
constexpr double kMaxPost = kNPRMaxMJ;
// The same descriptors are used for writing and reading, so both keep to one name and one range
// per field.
constexpr TStoredReal kStoredEPC{"EPC", -kMaxComputedReal, kMaxComputedReal};
// The total adds nine posts and a surcharge, so it can pass the limit of a single post and needs
// the wider range.
constexpr TStoredReal kStoredQpresTot{"QpresTot", -kMaxComputedReal, kMaxComputedReal};
constexpr TStoredReal kStoredQprimBev{"QprimBev", -kMaxPost, kMaxPost};
constexpr TStoredReal kStoredQprimHulpVerw{"QprimHulpVerw", -kMaxPost, kMaxPost};
constexpr TStoredReal kStoredQprimKoel{"QprimKoel", -kMaxPost, kMaxPost};
constexpr TStoredReal kStoredQprimPv{"QprimPv", -kMaxPost, kMaxPost};
constexpr TStoredReal kStoredQprimTap{"QprimTap", -kMaxPost, kMaxPost};
constexpr TStoredReal kStoredQprimVent{"QprimVent", -kMaxPost, kMaxPost};
constexpr TStoredReal kStoredQprimVerw{"QprimVerw", -kMaxPost, kMaxPost};
constexpr TStoredReal kStoredQprimVl{"QprimVl", -kMaxPost, kMaxPost};
constexpr TStoredReal kStoredQprimWkk{"QprimWkk", -kMaxPost, kMaxPost};
constexpr TStoredReal kStoredQzomComf{"QzomComf", -kMaxPost, kMaxPost};
// An area has no negative values, so this range starts at zero, unlike those of the posts.
constexpr TStoredReal kStoredAverlies{"Averlies", 0.0, kNPRMaxAverlies};

// The text itself is stored in the file, not a flag. Changed wording reaches a node read from an
// older file only when GetQpresTot runs.
const QString kVoldoetNiet = QStringLiteral("EPC voldoet niet");
const QString kVoldoet = QStringLiteral("EPC voldoet");

} // namespace

// Element 0 holds MJ, 1 kWh, 2 m³ of gas and 3 GJ of heat. The result starts at zero and takes
// only the MJ over, so an amount left from an earlier carrier disappears. With owWarmte, 5000 MJ
// becomes {5000, 0, 0, 5}.
TEnGebrArray NPRPost(const TEnGebrArray &stored, TOpwekking opwekking)
{
    TEnGebrArray post{};
    post[0] = stored[0];
    switch (opwekking) {
    case owGas:
        post[2] = MJToM3Gas(stored[0]);
        break;
    case owWarmte:
        post[3] = MJToGJ(stored[0]);
        break;
    // owElectriciteit arrives here, as would any value without a case of its own.
    default:
        post[1] = MJPrimToKWh(stored[0]);
        break;
    }
    return post;
}

TEnGebrArray NPRMJPost(double mj)
{
    TEnGebrArray post{};
    post[0] = mj;
    return post;
}

// The whole post is replaced, not just element 0. Otherwise a node that already held values would
// keep carrier amounts belonging to its previous MJ.
void ReadNPRPost(IReader &reader, TEnGebrArray &post, const TStoredReal &field, const TDataNode &owner)
{
    double mj = 0.0;
    ReadStoredReal(reader, mj, field, owner);
    post = NPRMJPost(mj);
}

// The number is checked before the cast, so no value outside the enumeration gets into the node.
// The check relies on owElectriciteit being the lowest carrier and owWarmte the highest; a carrier
// added beyond them needs a wider check.
void ReadOpwekking(IReader &reader, TOpwekking &value, const QString &name)
{
    int32_t stored = 0;
    reader.ReadInteger(stored, name);
    if (stored >= owElectriciteit && stored <= owWarmte)
        value = static_cast<TOpwekking>(stored);
}

// Starts as not complying, in line with a permitted energy that is still zero.
TEnNPR5129::TEnNPR5129(TDataNode *parent) : TEnAlgemeen(parent), FEpcVoldoet(kVoldoetNiet) {}

// Stores the recalculated post as well as returning it, because GetQpresTot reads the field and
// not this getter. The setters do not recalculate, so the amounts are stale until this call.
TEnGebrArray TEnNPR5129::GetQprimVerw()
{
    return FQprimVerw = NPRPost(FQprimVerw, FVerwOpwekking);
}

TEnGebrArray TEnNPR5129::GetQprimHulpVerw()
{
    return FQprimHulpVerw = NPRPost(FQprimHulpVerw, FHulpVerwOpwekking);
}

TEnGebrArray TEnNPR5129::GetQprimTap()
{
    return FQprimTap = NPRPost(FQprimTap, FTapOpwekking);
}

TEnGebrArray TEnNPR5129::GetQprimKoel()
{
    return FQprimKoel = NPRPost(FQprimKoel, FKoelOpwekking);
}

TEnGebrArray TEnNPR5129::GetQprimBev()
{
    return FQprimBev = NPRPost(FQprimBev, FBevOpwekking);
}

// No carrier can be chosen for this post; it always counts as electricity.
TEnGebrArray TEnNPR5129::GetQprimVent()
{
    return FQprimVent = NPRPost(FQprimVent, owElectriciteit);
}

TEnGebrArray TEnNPR5129::GetQprimVl()
{
    return FQprimVl = NPRPost(FQprimVl, owElectriciteit);
}

TEnGebrArray TEnNPR5129::GetQprimPv()
{
    return FQprimPv = NPRPost(FQprimPv, owElectriciteit);
}

TEnGebrArray TEnNPR5129::GetQprimWkk()
{
    return FQprimWkk = NPRPost(FQprimWkk, owElectriciteit);
}

// Adds the stored posts element by element, so the units do not mix. The carrier elements are
// current only if the post getters ran first. The result is kept in FQpresTot, which WriteToStream
// saves, so after a change this has to run before the total in a file is up to date.
TEnGebrArray TEnNPR5129::GetQpresTot()
{
    TEnGebrArray r{};
    for (const TEnGebrArray *post : {&FQprimVerw, &FQprimHulpVerw, &FQprimVent, &FQprimTap, &FQprimKoel,
                                     &FQprimBev, &FQprimVl, &FQprimPv, &FQprimWkk})
        for (int i = 0; i < 4; ++i)
            r[i] += (*post)[i];
    // The surcharge is known in MJ only and has no carrier, so elements 1 to 3 do not include it.
    r[0] += FQzomComf;
    FQpresTot = r;
    FEpcVoldoet = kVoldoetNiet;
    // Prevents division by zero; at 1 or below, FEPC keeps its last value and the text stays at
    // not complying. Rounding up makes a small excess count: with a requirement of 0.8, a total of
    // 80080 MJ against 80000 gives 0.8008, which becomes 0.81 and fails.
    if (FQpresToel > 1) {
        const double eis = EPCEis();
        // Rounded up to two decimals; the tolerance keeps an exact 0.64 from becoming 0.65 through the
        // binary representation of the quotient.
        FEPC = std::ceil(r[0] / FQpresToel * eis / 0.01 - 1e-7) * 0.01;
        // Hundredths times 0.01 may lie just above the requirement of the same two decimals (70 × 0.01
        // is above 0.7): an EPC shown equal to its requirement complies.
        if (FEPC <= eis + 1e-10)
            FEpcVoldoet = kVoldoet;
    }
    return r;
}

// Fields are written in the order in which ReadFromStream expects them. All of them are written
// without regard to version, so the result can only be read back with a cookie version above 209.
void TEnNPR5129::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnNPR5129"), QString());
    TDataNode::WriteToStream(writer);
    WriteStoredReal(writer, FEPC, kStoredEPC);
    writer.WriteString(FEpcVoldoet, QStringLiteral("EpcVoldoet"));
    writer.WriteString(FImportFileName, QStringLiteral("ImportFileName"));
    writer.WriteInteger(FNwaakvlam, QStringLiteral("Nwaakvlam"));
    writer.WriteInteger(FQpresToel, QStringLiteral("QpresToel"));
    // The total goes out as last calculated, set or read; writing does not recalculate it.
    WriteStoredReal(writer, FQpresTot[0], kStoredQpresTot);
    WriteStoredReal(writer, FQprimBev[0], kStoredQprimBev);
    WriteStoredReal(writer, FQprimHulpVerw[0], kStoredQprimHulpVerw);
    WriteStoredReal(writer, FQprimKoel[0], kStoredQprimKoel);
    WriteStoredReal(writer, FQprimPv[0], kStoredQprimPv);
    WriteStoredReal(writer, FQprimTap[0], kStoredQprimTap);
    WriteStoredReal(writer, FQprimVent[0], kStoredQprimVent);
    WriteStoredReal(writer, FQprimVerw[0], kStoredQprimVerw);
    WriteStoredReal(writer, FQprimVl[0], kStoredQprimVl);
    WriteStoredReal(writer, FQprimWkk[0], kStoredQprimWkk);
    WriteStoredReal(writer, FQzomComf, kStoredQzomComf);
    WriteStoredReal(writer, FAverlies, kStoredAverlies);
    writer.WriteInteger(FBevOpwekking, QStringLiteral("BevOpwekking"));
    writer.WriteInteger(FTapOpwekking, QStringLiteral("TapOpwekking"));
    writer.WriteInteger(FVerwOpwekking, QStringLiteral("VerwOpwekking"));
    writer.WriteInteger(FKoelOpwekking, QStringLiteral("KoelOpwekking"));
    writer.WriteInteger(FHulpVerwOpwekking, QStringLiteral("HulpVerwOpwekking"));
    writer.EndSection();
}

// Posts come back with their MJ only, and the total, EPC and text as they were stored. The getters
// and GetQpresTot bring the rest up to date.
void TEnNPR5129::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnNPR5129"));
    TDataNode::ReadFromStream(reader, magicCookie);
    const int version = GetCookieVersion(magicCookie);
    ReadStoredReal(reader, FEPC, kStoredEPC, *this);
    reader.ReadString(FEpcVoldoet, QStringLiteral("EpcVoldoet"));
    reader.ReadString(FImportFileName, QStringLiteral("ImportFileName"));
    reader.ReadInteger(FNwaakvlam, QStringLiteral("Nwaakvlam"));
    reader.ReadInteger(FQpresToel, QStringLiteral("QpresToel"));
    ReadNPRPost(reader, FQpresTot, kStoredQpresTot, *this);
    ReadNPRPost(reader, FQprimBev, kStoredQprimBev, *this);
    ReadNPRPost(reader, FQprimHulpVerw, kStoredQprimHulpVerw, *this);
    ReadNPRPost(reader, FQprimKoel, kStoredQprimKoel, *this);
    ReadNPRPost(reader, FQprimPv, kStoredQprimPv, *this);
    ReadNPRPost(reader, FQprimTap, kStoredQprimTap, *this);
    ReadNPRPost(reader, FQprimVent, kStoredQprimVent, *this);
    ReadNPRPost(reader, FQprimVerw, kStoredQprimVerw, *this);
    ReadNPRPost(reader, FQprimVl, kStoredQprimVl, *this);
    ReadNPRPost(reader, FQprimWkk, kStoredQprimWkk, *this);
    // Files up to version 199 have no surcharge and those up to 209 no loss area. A field that is
    // not in the file keeps its current value, which is zero in a new node.
    if (version > 199)
        ReadStoredReal(reader, FQzomComf, kStoredQzomComf, *this);
    if (version > 209)
        ReadStoredReal(reader, FAverlies, kStoredAverlies, *this);
    ReadOpwekking(reader, FBevOpwekking, QStringLiteral("BevOpwekking"));
    ReadOpwekking(reader, FTapOpwekking, QStringLiteral("TapOpwekking"));
    ReadOpwekking(reader, FVerwOpwekking, QStringLiteral("VerwOpwekking"));
    ReadOpwekking(reader, FKoelOpwekking, QStringLiteral("KoelOpwekking"));
    ReadOpwekking(reader, FHulpVerwOpwekking, QStringLiteral("HulpVerwOpwekking"));
    reader.EndSection();
}

TEnNPR5129_UI::TEnNPR5129_UI(TDataNode *parent) : TEnNPR5129(parent)
{
    SetHelpContext(1203);
    SetDescription(QStringLiteral("Gegevens NPR 5129"));
    SetCanChangeDescription(false);
    SetVisible(false);
    Form = frm_EnNPR5129;
    // This action does not read the form. Edits have to be in the node through ReadForm before it
    // runs, or FillForm replaces them with the stored values.
    AddQpresTotChangedAction(*this, [this] { FillForm(); });
}

// The action captured `this`, so it must not outlive the node.
TEnNPR5129_UI::~TEnNPR5129_UI()
{
    ReleaseQpresTotChanged(*this);
}

void TEnNPR5129_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_EnNPR5129 *>(Form.data());
    if (!form)
        return;
    form->SetPost(n5129PresToel, GetQpresToel());
    form->SetOnDataChanged(nullptr);
    // Calling the getters here is more than display: it renews the carrier amounts that
    // GetQpresTot adds up below. The surcharge is a plain number and needs no such step.
    const std::pair<TNPR5129Post, double> posts[] = {
        {n5129Verw, GetQprimVerw()[0]}, {n5129HulpVerw, GetQprimHulpVerw()[0]},
        {n5129Tap, GetQprimTap()[0]},   {n5129Vent, GetQprimVent()[0]},
        {n5129Vl, GetQprimVl()[0]},     {n5129ZomComf, GetQzomComf()},
        {n5129Koel, GetQprimKoel()[0]}, {n5129Bev, GetQprimBev()[0]},
        {n5129Pv, GetQprimPv()[0]},     {n5129CompWk, GetQprimWkk()[0]}};
    for (const auto &[post, mj] : posts)
        form->SetPost(post, NPRWholeMJ(mj));
    form->SetAverlies(GetAverlies());
    form->SetOpwekking(n5129Verw, GetVerwOpwekking());
    form->SetOpwekking(n5129HulpVerw, GetHulpVerwOpwekking());
    form->SetOpwekking(n5129Tap, GetTapOpwekking());
    form->SetOpwekking(n5129Koel, GetKoelOpwekking());
    form->SetOpwekking(n5129Bev, GetBevOpwekking());
    // The total comes before the EPC and its text, because GetQpresTot works both out. Read
    // earlier, they would belong to the previous posts.
    form->SetPost(n5129PresTot, NPRWholeMJ(GetQpresTot()[0]));
    form->SetEPCCaption(NPREpcText(GetEPC()));
    form->SetEpcEisCaption(NPREpcText(EPCEis()));
    form->SetEpcVoldoetString(GetEpcVoldoet());
    // Unlike in TEnNPR2917_UI, the earlier handler is not kept: a new one that calls CalculateAll
    // on this node is passed on.
    FinishNPRFill(*this, *form, [this](TBaseForm *sender) { CalculateAll(sender); });
}

// Returns false only for a form that fails validation, and then before any field is changed.
// FNwaakvlam and the import file name are not on the form's list here and keep their values.
bool TEnNPR5129_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_EnNPR5129 *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    // NPRMJPost clears the carrier amounts, so a carrier set further down cannot be combined with
    // an amount from the old one. The getters fill them in later.
    SetQprimVerw(NPRMJPost(form->GetPost(n5129Verw)));
    SetQprimHulpVerw(NPRMJPost(form->GetPost(n5129HulpVerw)));
    SetQprimTap(NPRMJPost(form->GetPost(n5129Tap)));
    SetQprimVent(NPRMJPost(form->GetPost(n5129Vent)));
    SetQprimVl(NPRMJPost(form->GetPost(n5129Vl)));
    SetQzomComf(form->GetPost(n5129ZomComf));
    SetQprimKoel(NPRMJPost(form->GetPost(n5129Koel)));
    SetQprimBev(NPRMJPost(form->GetPost(n5129Bev)));
    SetQprimPv(NPRMJPost(form->GetPost(n5129Pv)));
    SetQprimWkk(NPRMJPost(form->GetPost(n5129CompWk)));
    SetQpresToel(form->GetPost(n5129PresToel));
    SetAverlies(form->GetAverlies());
    SetVerwOpwekking(form->GetOpwekking(n5129Verw));
    SetHulpVerwOpwekking(form->GetOpwekking(n5129HulpVerw));
    SetTapOpwekking(form->GetOpwekking(n5129Tap));
    SetKoelOpwekking(form->GetOpwekking(n5129Koel));
    SetBevOpwekking(form->GetOpwekking(n5129Bev));
    return true;
}

void TEnNPR5129_UI::SetActions()
{
    // The base class sets up its actions first; then the action registered in the constructor is
    // bound.
    TEnNPR5129::SetActions();
    BindQpresTotChanged(*this);
}
