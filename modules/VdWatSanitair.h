// VdWatSanitair.h
#pragma once

#include "modules/VdWatAlgemeen.h"

#include <functional>

// The sanitary fittings of a building.
class TWatSanitair : public TWatAlgemeen {
public:
    explicit TWatSanitair(TDataNode *parent);

    QString ClassName() const override;
};

// Fittings of a dwelling. The tap types are the codes of SanitairKlasseList1 (wash basins: 0, 1, 2),
// SanitairKlasseList2 (sinks: 0, 1, 3) and SanitairKlasseList3 (showers: 0, 1, 4); the toilet type the
// code of ToiletTypeList (0 9 litre, 1 7 litre, 2 4 litre, 3 compost toilet). Lengths in m, the flow
// of the shower panel in dm³/min.
class TWatSanitairW : public TWatSanitair {
public:
    using TWatSanitair::TWatSanitair;

    QString ClassName() const override;

    bool GetDouchPanAanw() const { return FDouchPanAanw; }
    void SetDouchPanAanw(bool value) { FDouchPanAanw = value; }
    bool GetBadAanwezig() const { return FBadAanwezig; }
    void SetBadAanwezig(bool value) { FBadAanwezig = value; }
    bool GetSpoelOndBreker() const { return FSpoelOndBreker; }
    void SetSpoelOndBreker(bool value) { FSpoelOndBreker = value; }
    double GetLeidLengAanr() const { return FLeidLengAanr; }
    void SetLeidLengAanr(double value) { FLeidLengAanr = value; }
    double GetLeidLengBad() const { return FLeidLengBad; }
    void SetLeidLengBad(double value) { FLeidLengBad = value; }
    double GetVolumeStroom() const { return FVolumeStroom; }
    void SetVolumeStroom(double value) { FVolumeStroom = value; }
    int GetTypeKraanWasT() const { return FTypeKraanWasT; }
    void SetTypeKraanWasT(int value) { FTypeKraanWasT = value; }
    int GetTypeKraanDouc() const { return FTypeKraanDouc; }
    void SetTypeKraanDouc(int value) { FTypeKraanDouc = value; }
    int GetTypeToilet() const { return FTypeToilet; }
    void SetTypeToilet(int value) { FTypeToilet = value; }
    int GetTypeKraanAanr() const { return FTypeKraanAanr; }
    void SetTypeKraanAanr(int value) { FTypeKraanAanr = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    bool FDouchPanAanw = true;
    bool FBadAanwezig = false;
    bool FSpoelOndBreker = true;
    double FLeidLengAanr = 10.0;
    double FLeidLengBad = 8.0;
    double FVolumeStroom = 0.0;
    int FTypeKraanWasT = 1;
    int FTypeKraanDouc = 1;
    int FTypeToilet = 1;
    int FTypeKraanAanr = 1;
};

// Fittings of a utility building: the shares (%) of the kinds of toilets, the traditional 9 litre
// toilets being the remainder, and the kinds of taps and showers (codes of KraanTypeList and
// DouchekopList).
class TWatSanitairU : public TWatSanitair {
public:
    using TWatSanitair::TWatSanitair;

    QString ClassName() const override;

    double GetPerc4liter() const { return FPerc4liter; }
    void SetPerc4liter(double value) { FPerc4liter = value; }
    double GetPercUrinoir() const { return FPercUrinoir; }
    void SetPercUrinoir(double value) { FPercUrinoir = value; }
    double GetPerc6liter() const { return FPerc6liter; }
    void SetPerc6liter(double value) { FPerc6liter = value; }
    double GetPercSpOndbreking() const { return FPercSpOndbreking; }
    void SetPercSpOndbreking(double value) { FPercSpOndbreking = value; }
    double GetPercCompost() const { return FPercCompost; }
    void SetPercCompost(double value) { FPercCompost = value; }
    // The share of traditional 9 litre toilets: what the other five leave of 100.
    double GetPerc9liter() const;
    int GetXKraanToilet() const { return FXKraanToilet; }
    void SetXKraanToilet(int value) { FXKraanToilet = value; }
    int GetXKraanSportvoorz() const { return FXKraanSportvoorz; }
    void SetXKraanSportvoorz(int value) { FXKraanSportvoorz = value; }
    int GetXDouches() const { return FXDouches; }
    void SetXDouches(int value) { FXDouches = value; }
    int GetXKraanKookvoorz() const { return FXKraanKookvoorz; }
    void SetXKraanKookvoorz(int value) { FXKraanKookvoorz = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    double FPerc4liter = 0.0;
    double FPercUrinoir = 0.0;
    double FPerc6liter = 0.0;
    double FPercSpOndbreking = 0.0;
    double FPercCompost = 0.0;
    int FXKraanToilet = 0;
    int FXKraanSportvoorz = 0;
    int FXDouches = 0;
    int FXKraanKookvoorz = 0;
};

class TWatSanitairW_UI final : public TWatSanitairW {
public:
    explicit TWatSanitairW_UI(TDataNode *parent);

    void FillForm() override;
    bool ReadForm() override;
};

class TWatSanitairU_UI final : public TWatSanitairU {
public:
    explicit TWatSanitairU_UI(TDataNode *parent);
    ~TWatSanitairU_UI() override;

    void FillForm() override;
    bool ReadForm() override;
    // Also refills the form after a share changed, so that the 9 litre share shows the new remainder.
    void SetActions() override;
};
