// VdEnNPR2917.h
#pragma once

#include "energy/VdEnergy.h"

// The result of an outside NPR 2917 calculation of a new utility building: primary energy per post (MJ),
// the permitted primary energy, the carrier of four posts and the EPC with its compliance text.
class TEnNPR2917 : public TEnAlgemeen {
public:
    explicit TEnNPR2917(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnNPR2917"); }

    // Copies another node through the binary stream, as a file of the current version would.
    void Assign(const TEnNPR2917 &source);

    // Each getter answers the post with the carrier's amount from its MJ and keeps that as the post.
    TEnGebrArray GetQprimVerw();
    TEnGebrArray GetQprimVent();
    TEnGebrArray GetQprimTap();
    TEnGebrArray GetQprimKoel();
    TEnGebrArray GetQprimPomp();
    TEnGebrArray GetQprimBev();
    TEnGebrArray GetQprimVl();
    TEnGebrArray GetQprimPv();
    TEnGebrArray GetQprimCompWk();
    void SetQprimVerw(const TEnGebrArray &value) { FQprimVerw = value; }
    void SetQprimVent(const TEnGebrArray &value) { FQprimVent = value; }
    void SetQprimTap(const TEnGebrArray &value) { FQprimTap = value; }
    void SetQprimKoel(const TEnGebrArray &value) { FQprimKoel = value; }
    void SetQprimPomp(const TEnGebrArray &value) { FQprimPomp = value; }
    void SetQprimBev(const TEnGebrArray &value) { FQprimBev = value; }
    void SetQprimVl(const TEnGebrArray &value) { FQprimVl = value; }
    void SetQprimPv(const TEnGebrArray &value) { FQprimPv = value; }
    void SetQprimCompWk(const TEnGebrArray &value) { FQprimCompWk = value; }

    // The total of the nine posts; refreshes the EPC and the compliance text.
    TEnGebrArray GetQpresTot();

    int GetQpresToel() const { return FQpresToel; }
    void SetQpresToel(int value) { FQpresToel = value; }
    double GetEpc() const { return FEpc; }
    void SetEpc(double value) { FEpc = value; }
    bool GetEpcVoldoet() const { return FEpcVoldoet; }
    void SetEpcVoldoet(bool value) { FEpcVoldoet = value; }
    const QString &GetEpcVoldoetAan() const { return FEpcVoldoetAan; }
    void SetEpcVoldoetAan(const QString &value) { FEpcVoldoetAan = value; }
    const QString &GetImportFileName() const { return FImportFileName; }
    void SetImportFileName(const QString &value) { FImportFileName = value; }

    TOpwekking GetVerwOpwekking() const { return FVerwOpwekking; }
    void SetVerwOpwekking(TOpwekking value) { FVerwOpwekking = value; }
    TOpwekking GetTapOpwekking() const { return FTapOpwekking; }
    void SetTapOpwekking(TOpwekking value) { FTapOpwekking = value; }
    TOpwekking GetKoelOpwekking() const { return FKoelOpwekking; }
    void SetKoelOpwekking(TOpwekking value) { FKoelOpwekking = value; }
    TOpwekking GetBevOpwekking() const { return FBevOpwekking; }
    void SetBevOpwekking(TOpwekking value) { FBevOpwekking = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    double FEpc = 0.0;
    bool FEpcVoldoet = false;
    QString FEpcVoldoetAan;
    QString FImportFileName;
    TEnGebrArray FQprimVerw{}, FQprimVent{}, FQprimTap{}, FQprimKoel{}, FQprimPomp{}, FQprimBev{}, FQprimVl{},
        FQprimPv{}, FQprimCompWk{};
    int FQpresToel = 0; // MJ
    TOpwekking FBevOpwekking = owElectriciteit;
    TOpwekking FTapOpwekking = owElectriciteit;
    TOpwekking FVerwOpwekking = owGas;
    TOpwekking FKoelOpwekking = owElectriciteit;
};

// Bound to the form Tfrm_EnNPR2917. Its action "QpresTotChanged" reads the form and fills it again, so
// that the total, the shares and the EPC follow a changed post.
class TEnNPR2917_UI : public TEnNPR2917 {
public:
    explicit TEnNPR2917_UI(TDataNode *parent);
    ~TEnNPR2917_UI() override;

    // Qpres;toel first (the shares follow it), then the posts in whole MJ, the carriers, the total, the
    // building function and the EPC texts; raises nothing.
    void FillForm() override;
    // The posts, Qpres;toel and the carriers, when the form is valid.
    bool ReadForm() override;
    void SetActions() override;
};
