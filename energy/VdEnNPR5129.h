// VdEnNPR5129.h
#pragma once

#include "energy/VdEnergy.h"

// The result of an outside NPR 5129 calculation of a new dwelling: the characteristic primary energy per
// post (MJ), the permitted primary energy, the loss area, the carrier of five posts, and the EPC with its
// compliance text. A post stores its MJ in element 0; its getter fills the carrier's element.
class TEnNPR5129 : public TEnAlgemeen {
public:
    explicit TEnNPR5129(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnNPR5129"); }

    // Each getter answers the post with the carrier's amount from its MJ and keeps that as the post;
    // the setters store the record as given.
    TEnGebrArray GetQprimVerw();
    TEnGebrArray GetQprimHulpVerw();
    TEnGebrArray GetQprimTap();
    TEnGebrArray GetQprimKoel();
    TEnGebrArray GetQprimBev();
    TEnGebrArray GetQprimVent();
    TEnGebrArray GetQprimVl();
    TEnGebrArray GetQprimPv();
    TEnGebrArray GetQprimWkk();
    void SetQprimVerw(const TEnGebrArray &value) { FQprimVerw = value; }
    void SetQprimHulpVerw(const TEnGebrArray &value) { FQprimHulpVerw = value; }
    void SetQprimTap(const TEnGebrArray &value) { FQprimTap = value; }
    void SetQprimKoel(const TEnGebrArray &value) { FQprimKoel = value; }
    void SetQprimBev(const TEnGebrArray &value) { FQprimBev = value; }
    void SetQprimVent(const TEnGebrArray &value) { FQprimVent = value; }
    void SetQprimVl(const TEnGebrArray &value) { FQprimVl = value; }
    void SetQprimPv(const TEnGebrArray &value) { FQprimPv = value; }
    void SetQprimWkk(const TEnGebrArray &value) { FQprimWkk = value; }

    // The total of the nine posts and the summer-comfort surcharge; refreshes the EPC and its text.
    TEnGebrArray GetQpresTot();
    void SetQpresTot(const TEnGebrArray &value) { FQpresTot = value; }

    int GetQpresToel() const { return FQpresToel; }
    void SetQpresToel(int value) { FQpresToel = value; }
    double GetEPC() const { return FEPC; }
    void SetEPC(double value) { FEPC = value; }
    const QString &GetEpcVoldoet() const { return FEpcVoldoet; }
    void SetEpcVoldoet(const QString &value) { FEpcVoldoet = value; }
    const QString &GetImportFileName() const { return FImportFileName; }
    void SetImportFileName(const QString &value) { FImportFileName = value; }
    int GetNwaakvlam() const { return FNwaakvlam; }
    void SetNwaakvlam(int value) { FNwaakvlam = value; }
    double GetQzomComf() const { return FQzomComf; }
    void SetQzomComf(double value) { FQzomComf = value; }
    double GetAverlies() const { return FAverlies; }
    void SetAverlies(double value) { FAverlies = value; }

    TOpwekking GetVerwOpwekking() const { return FVerwOpwekking; }
    void SetVerwOpwekking(TOpwekking value) { FVerwOpwekking = value; }
    TOpwekking GetHulpVerwOpwekking() const { return FHulpVerwOpwekking; }
    void SetHulpVerwOpwekking(TOpwekking value) { FHulpVerwOpwekking = value; }
    TOpwekking GetTapOpwekking() const { return FTapOpwekking; }
    void SetTapOpwekking(TOpwekking value) { FTapOpwekking = value; }
    TOpwekking GetKoelOpwekking() const { return FKoelOpwekking; }
    void SetKoelOpwekking(TOpwekking value) { FKoelOpwekking = value; }
    TOpwekking GetBevOpwekking() const { return FBevOpwekking; }
    void SetBevOpwekking(TOpwekking value) { FBevOpwekking = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    double FEPC = 0.0;
    QString FEpcVoldoet;
    QString FImportFileName;
    int FNwaakvlam = 0;
    int FQpresToel = 0; // MJ
    TEnGebrArray FQpresTot{}, FQprimVerw{}, FQprimHulpVerw{}, FQprimTap{}, FQprimVent{}, FQprimVl{},
        FQprimKoel{}, FQprimBev{}, FQprimPv{}, FQprimWkk{};
    double FQzomComf = 0.0; // MJ
    double FAverlies = 0.0; // m²
    TOpwekking FVerwOpwekking = owGas;
    TOpwekking FHulpVerwOpwekking = owElectriciteit;
    TOpwekking FTapOpwekking = owGas;
    TOpwekking FKoelOpwekking = owElectriciteit;
    TOpwekking FBevOpwekking = owElectriciteit;
};

// Bound to the form Tfrm_EnNPR5129. Its action "QpresTotChanged" fills the form again, so that the total,
// the shares and the EPC follow a changed post.
class TEnNPR5129_UI : public TEnNPR5129 {
public:
    explicit TEnNPR5129_UI(TDataNode *parent);
    ~TEnNPR5129_UI() override;

    // Qpres;toel first (the shares follow it), then the posts in whole MJ, the loss area, the carriers,
    // the total and the EPC texts; raises nothing.
    void FillForm() override;
    // The posts, Qpres;toel, the loss area and the carriers, when the form is valid.
    bool ReadForm() override;
    void SetActions() override;
};

// Shared by the two imports: a post whose MJ is in element 0, with the carrier's amount filled in.
TEnGebrArray NPRPost(const TEnGebrArray &stored, TOpwekking opwekking);
// A post of `mj` MJ alone; the carrier's element is filled by the post's getter.
TEnGebrArray NPRMJPost(double mj);
// Reads a post as its MJ alone; an MJ the field cannot hold refuses the file.
void ReadNPRPost(IReader &reader, TEnGebrArray &post, const TStoredReal &field, const TDataNode &owner);
// Reads an integer carrier; a number that names no carrier keeps the current one.
void ReadOpwekking(IReader &reader, TOpwekking &value, const QString &name);
