// VdEnNPR2917.cpp
#include "energy/VdEnNPR2917.h"

#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdFEn2917.h"

#include <QBuffer>

#include <cmath>

namespace {

// A reference building's posts come from its calculation, beyond what the form's MJ edits take; the EPC
// follows from them.
constexpr TStoredReal kStoredEPC{"EPC", -kMaxComputedReal, kMaxComputedReal};
// Each descriptor serves both WriteStoredReal and ReadStoredReal, so a field's name and limits
// stay the same in both directions. The lower limits are below zero, so a post that reduces the
// total can be stored.
constexpr TStoredReal kStoredQprimVerw{"QprimVerw", -kMaxComputedReal, kMaxComputedReal};
constexpr TStoredReal kStoredQprimVent{"QprimVent", -kMaxComputedReal, kMaxComputedReal};
constexpr TStoredReal kStoredQprimTap{"QprimTap", -kMaxComputedReal, kMaxComputedReal};
constexpr TStoredReal kStoredQprimKoel{"QprimKoel", -kMaxComputedReal, kMaxComputedReal};
constexpr TStoredReal kStoredQprimPomp{"QprimPomp", -kMaxComputedReal, kMaxComputedReal};
constexpr TStoredReal kStoredQprimBev{"QprimBev", -kMaxComputedReal, kMaxComputedReal};
constexpr TStoredReal kStoredQprimVl{"QprimVl", -kMaxComputedReal, kMaxComputedReal};
constexpr TStoredReal kStoredQprimPv{"QprimPv", -kMaxComputedReal, kMaxComputedReal};
constexpr TStoredReal kStoredQprimCompWk{"QprimCompWk", -kMaxComputedReal, kMaxComputedReal};

// Both texts are written to the file as they stand. After a change of wording, a node read from an
// older file keeps the old text until GetQpresTot runs.
const QString kVoldoetNietAan = QStringLiteral("EPC voldoet niet aan, EPC-eisen Bouwbesluit 1 januari 2009");
const QString kVoldoetAan = QStringLiteral("EPC voldoet aan, EPC-eisen Bouwbesluit 1 januari 2009");

} // namespace

// A new node has no permitted energy yet, so it starts with the text GetQpresTot also gives in
// that case.
TEnNPR2917::TEnNPR2917(TDataNode *parent) : TEnAlgemeen(parent), FEpcVoldoetAan(kVoldoetNietAan) {}

// Only what WriteToStream writes is carried over. Of each post that is the MJ in element 0; the
// carrier amounts stay zero in the copy until the post getters run.
void TEnNPR2917::Assign(const TEnNPR2917 &source)
{
    QByteArray bytes;
    {
        // The inner block ends the writer and then its buffer before the bytes are read back. The
        // source is written out in full before this node changes, so a node can also be assigned
        // to itself.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        auto writer = TWriterFactory::CreateFromStream(buffer);
        source.WriteToStream(*writer);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromStream(buffer);
    ReadFromStream(*reader, kCookieVDFL400);
}

// The amount is derived anew from element 0 on each call, so repeated calls give the same post.
// After a change from owGas to owWarmte, element 2 returns to zero and element 3 is filled.
TEnGebrArray TEnNPR2917::GetQprimVerw()
{
    return FQprimVerw = NPRPost(FQprimVerw, FVerwOpwekking);
}

// This post has no carrier field of its own: its amount is always the kWh in element 1.
TEnGebrArray TEnNPR2917::GetQprimVent()
{
    return FQprimVent = NPRPost(FQprimVent, owElectriciteit);
}

TEnGebrArray TEnNPR2917::GetQprimTap()
{
    return FQprimTap = NPRPost(FQprimTap, FTapOpwekking);
}

TEnGebrArray TEnNPR2917::GetQprimKoel()
{
    return FQprimKoel = NPRPost(FQprimKoel, FKoelOpwekking);
}

TEnGebrArray TEnNPR2917::GetQprimPomp()
{
    return FQprimPomp = NPRPost(FQprimPomp, owElectriciteit);
}

TEnGebrArray TEnNPR2917::GetQprimBev()
{
    return FQprimBev = NPRPost(FQprimBev, FBevOpwekking);
}

TEnGebrArray TEnNPR2917::GetQprimVl()
{
    return FQprimVl = NPRPost(FQprimVl, owElectriciteit);
}

TEnGebrArray TEnNPR2917::GetQprimPv()
{
    return FQprimPv = NPRPost(FQprimPv, owElectriciteit);
}

TEnGebrArray TEnNPR2917::GetQprimCompWk()
{
    return FQprimCompWk = NPRPost(FQprimCompWk, owElectriciteit);
}

// Sums the posts as they are stored, without calling their getters. Element 0 is therefore right
// at any time, but elements 1 to 3 include a post only once its getter has run since it was last
// set or read. The EPC uses element 0 alone.
TEnGebrArray TEnNPR2917::GetQpresTot()
{
    TEnGebrArray r{};
    for (const TEnGebrArray *post : {&FQprimVerw, &FQprimPomp, &FQprimVent, &FQprimTap, &FQprimKoel,
                                     &FQprimBev, &FQprimVl, &FQprimPv, &FQprimCompWk})
        for (int i = 0; i < 4; ++i)
            r[i] += (*post)[i];
    // The failing text is set first, so it stands whenever the EPC cannot be worked out. FEpc then
    // keeps its last value.
    FEpcVoldoetAan = kVoldoetNietAan;
    // Keeps a permitted energy of zero out of the division. A total equal to the permitted energy
    // gives exactly the requirement. With a requirement of 1.4, a total of 100100 MJ against
    // 100000 gives 1.4014, which is rounded down to 1.40 and complies.
    if (FQpresToel > 1) {
        const double eis = EPCEis();
        // Rounded down to two decimals; the tolerance keeps an exact 1.41 from becoming 1.40 through the
        // binary representation of the quotient.
        FEpc = std::floor(r[0] / FQpresToel * eis / 0.01 + 1e-7) * 0.01;
        // Hundredths times 0.01 may lie just above the requirement of the same two decimals (140 × 0.01
        // is above 1.4): an EPC shown equal to its requirement complies.
        if (FEpc <= eis + 1e-10)
            FEpcVoldoetAan = kVoldoetAan;
    }
    return r;
}

// The order of the fields is the file format and has to match ReadFromStream. Elements 1 to 3 of a
// post and the total are left out, since both can be derived again.
void TEnNPR2917::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnNPR2917"), QString());
    TDataNode::WriteToStream(writer);
    WriteStoredReal(writer, FEpc, kStoredEPC);
    writer.WriteBoolean(FEpcVoldoet, QStringLiteral("EpcVoldoet"));
    writer.WriteString(FEpcVoldoetAan, QStringLiteral("EpcVoldoetAan"));
    writer.WriteString(FImportFileName, QStringLiteral("ImportFileName"));
    WriteStoredReal(writer, FQprimVerw[0], kStoredQprimVerw);
    WriteStoredReal(writer, FQprimVent[0], kStoredQprimVent);
    WriteStoredReal(writer, FQprimTap[0], kStoredQprimTap);
    WriteStoredReal(writer, FQprimKoel[0], kStoredQprimKoel);
    WriteStoredReal(writer, FQprimPomp[0], kStoredQprimPomp);
    WriteStoredReal(writer, FQprimBev[0], kStoredQprimBev);
    WriteStoredReal(writer, FQprimVl[0], kStoredQprimVl);
    WriteStoredReal(writer, FQprimPv[0], kStoredQprimPv);
    WriteStoredReal(writer, FQprimCompWk[0], kStoredQprimCompWk);
    writer.WriteInteger(FQpresToel, QStringLiteral("QpresToel"));
    // Carriers are stored as the numbers of their enumerators, so renumbering TOpwekking would
    // change the meaning of existing files.
    writer.WriteInteger(FBevOpwekking, QStringLiteral("BevOpwekking"));
    writer.WriteInteger(FTapOpwekking, QStringLiteral("TapOpwekking"));
    writer.WriteInteger(FVerwOpwekking, QStringLiteral("VerwOpwekking"));
    writer.WriteInteger(FKoelOpwekking, QStringLiteral("KoelOpwekking"));
    writer.EndSection();
}

// The cookie matters only to the base class here; the fields of this class are read alike for
// every version. The EPC and its text are taken as stored until GetQpresTot works them out again.
void TEnNPR2917::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnNPR2917"));
    TDataNode::ReadFromStream(reader, magicCookie);
    ReadStoredReal(reader, FEpc, kStoredEPC, *this);
    reader.ReadBoolean(FEpcVoldoet, QStringLiteral("EpcVoldoet"));
    reader.ReadString(FEpcVoldoetAan, QStringLiteral("EpcVoldoetAan"));
    reader.ReadString(FImportFileName, QStringLiteral("ImportFileName"));
    ReadNPRPost(reader, FQprimVerw, kStoredQprimVerw, *this);
    ReadNPRPost(reader, FQprimVent, kStoredQprimVent, *this);
    ReadNPRPost(reader, FQprimTap, kStoredQprimTap, *this);
    ReadNPRPost(reader, FQprimKoel, kStoredQprimKoel, *this);
    ReadNPRPost(reader, FQprimPomp, kStoredQprimPomp, *this);
    ReadNPRPost(reader, FQprimBev, kStoredQprimBev, *this);
    ReadNPRPost(reader, FQprimVl, kStoredQprimVl, *this);
    ReadNPRPost(reader, FQprimPv, kStoredQprimPv, *this);
    ReadNPRPost(reader, FQprimCompWk, kStoredQprimCompWk, *this);
    reader.ReadInteger(FQpresToel, QStringLiteral("QpresToel"));
    ReadOpwekking(reader, FBevOpwekking, QStringLiteral("BevOpwekking"));
    ReadOpwekking(reader, FTapOpwekking, QStringLiteral("TapOpwekking"));
    ReadOpwekking(reader, FVerwOpwekking, QStringLiteral("VerwOpwekking"));
    ReadOpwekking(reader, FKoelOpwekking, QStringLiteral("KoelOpwekking"));
    reader.EndSection();
}

TEnNPR2917_UI::TEnNPR2917_UI(TDataNode *parent) : TEnNPR2917(parent)
{
    SetHelpContext(1218);
    SetDescription(QStringLiteral("Gegevens NPR 2917"));
    SetCanChangeDescription(false);
    SetVisible(false);
    Form = frm_EnNPR2917;
    // The form has to be read first, because FillForm overwrites its edits with the node's values.
    // If the form is not valid, ReadForm changes nothing and FillForm puts the node's earlier
    // values back.
    AddQpresTotChangedAction(*this, [this] {
        ReadForm();
        FillForm();
    });
}

// The action's lambda holds `this`, so the tie is released while the node still exists.
TEnNPR2917_UI::~TEnNPR2917_UI()
{
    ReleaseQpresTotChanged(*this);
}

void TEnNPR2917_UI::FillForm()
{
    // The cast gives null both for a missing form and for one of another class; there is nothing
    // to fill then.
    auto *form = qobject_cast<Tfrm_EnNPR2917 *>(Form.data());
    if (!form)
        return;
    using F = Tfrm_EnNPR2917;
    // The handler is taken off before the first SetPost and handed to FinishNPRFill at the end. A
    // return added in between would leave the form without it.
    TBaseForm::TNotifyEvent kept = form->GetOnDataChanged();
    form->SetOnDataChanged(nullptr);
    form->SetPost(F::pPresToel, GetQpresToel());
    // These getter calls also bring the carrier amounts up to date, which GetQpresTot below adds
    // up from the stored posts.
    const std::pair<F::TPost, double> posts[] = {
        {F::pVerw, GetQprimVerw()[0]}, {F::pVent, GetQprimVent()[0]}, {F::pTap, GetQprimTap()[0]},
        {F::pPomp, GetQprimPomp()[0]}, {F::pKoel, GetQprimKoel()[0]}, {F::pBev, GetQprimBev()[0]},
        {F::pVl, GetQprimVl()[0]},     {F::pPv, GetQprimPv()[0]},     {F::pCompWk, GetQprimCompWk()[0]}};
    for (const auto &[post, mj] : posts)
        form->SetPost(post, NPRWholeMJ(mj));
    form->SetOpwekking(F::pVerw, GetVerwOpwekking());
    form->SetOpwekking(F::pTap, GetTapOpwekking());
    form->SetOpwekking(F::pKoel, GetKoelOpwekking());
    form->SetOpwekking(F::pBev, GetBevOpwekking());
    // GetQpresTot has to come before GetEpc and GetEpcVoldoetAan, since it refreshes both. It
    // works with the stored MJ, not with the whole numbers shown.
    form->SetPost(F::pPresTot, NPRWholeMJ(GetQpresTot()[0]));
    form->SetEPCCaption(NPREpcText(GetEpc()));
    const TGebruiksFunctie *functie = Functie();
    form->SetGebrFuncCaption(functie ? functie->GetDescr() : QString());
    form->SetEpcEisCaption(NPREpcText(EPCEis()));
    form->SetEpcVoldoetString(GetEpcVoldoetAan());
    FinishNPRFill(*this, *form, std::move(kept));
}

// Without a form there is nothing to refuse, so the answer is true. Validation comes before the
// first setter, so a refused form leaves the node entirely unchanged.
bool TEnNPR2917_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_EnNPR2917 *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    using F = Tfrm_EnNPR2917;
    // Each post is replaced by its MJ alone, with the carrier amounts at zero. The total and the
    // EPC are not read, as they follow from the posts when the form is filled again.
    SetQprimVerw(NPRMJPost(form->GetPost(F::pVerw)));
    SetQprimVent(NPRMJPost(form->GetPost(F::pVent)));
    SetQprimTap(NPRMJPost(form->GetPost(F::pTap)));
    SetQprimPomp(NPRMJPost(form->GetPost(F::pPomp)));
    SetQprimKoel(NPRMJPost(form->GetPost(F::pKoel)));
    SetQprimBev(NPRMJPost(form->GetPost(F::pBev)));
    SetQprimVl(NPRMJPost(form->GetPost(F::pVl)));
    SetQprimPv(NPRMJPost(form->GetPost(F::pPv)));
    SetQprimCompWk(NPRMJPost(form->GetPost(F::pCompWk)));
    SetQpresToel(form->GetPost(F::pPresToel));
    SetVerwOpwekking(form->GetOpwekking(F::pVerw));
    SetTapOpwekking(form->GetOpwekking(F::pTap));
    SetKoelOpwekking(form->GetOpwekking(F::pKoel));
    SetBevOpwekking(form->GetOpwekking(F::pBev));
    return true;
}

void TEnNPR2917_UI::SetActions()
{
    TEnNPR2917::SetActions();
    BindQpresTotChanged(*this);
}
