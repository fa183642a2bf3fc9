// VdEnBouwGegW.h
#pragma once

#include "energy/VdEnergy.h"

#include <array>
#include <memory>

// The eight window orientations of a dwelling, in the order the properties are named.
enum TWindOrientatie : int { woN, woNO, woO, woZO, woZ, woZW, woW, woNW };
constexpr int kWindOrientatieCount = 8;

// Building data of a new dwelling: the ground floor's perimeter and, per orientation, the shading (object
// of the none/full list) and the sun blinds (object of the present/absent list) of its windows.
class TEnBouwGegWN : public TEnBouwGeg {
public:
    explicit TEnBouwGegWN(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnBouwGegW"); }

    int GetSchaduwW(TWindOrientatie o) const { return FSchaduwW[o]; }
    void SetSchaduwW(TWindOrientatie o, int value) { FSchaduwW[o] = value; }
    int GetZonwerW(TWindOrientatie o) const { return FZonwerW[o]; }
    void SetZonwerW(TWindOrientatie o, int value) { FZonwerW[o] = value; }

    // The shading and sun blinds of the windows of a construction with an engine boundary code: -1 south,
    // -2 south-west, -3 west, -4 north-west, -5 north, -6 north-east, -7 east, -8 south-east; any other
    // code 1, except that shading of a horizontal construction (0) is 0.
    int SchaduwVoorBegrenzing(int code) const;
    int ZonweringVoorBegrenzing(int code) const;

    // Gives every window of every construction of a new-dwelling engine tree the sun blinds and shading of
    // its construction's boundary, obstruction angles of 20° and overhang angles of 20° (90° without
    // shading), and the first ground bridge of each construction the perimeter as its length.
    void FillProject(TEpEngineObject *anEpProject) override;

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    std::array<int, kWindOrientatieCount> FSchaduwW{};
    std::array<int, kWindOrientatieCount> FZonwerW{};
};

// A saving measure of an existing dwelling: a conservatory or a balcony enclosure.
class TBesparing {
public:
    TBsType GetBesparingsType() const { return FBesparingsType; }
    void SetBesparingsType(TBsType value) { FBesparingsType = value; }
    int GetBsOrientatie() const { return FBsOrientatie; }
    void SetBsOrientatie(int value) { FBsOrientatie = value; }
    bool GetVoorverwVentLucht() const { return FVoorverwVentLucht; }
    void SetVoorverwVentLucht(bool value) { FVoorverwVentLucht = value; }
    int GetAantalBouwlagen() const { return FAantalBouwlagen; }
    void SetAantalBouwlagen(int value) { FAantalBouwlagen = value; }
    int GetBespBreedte() const { return FBespBreedte; }
    void SetBespBreedte(int value) { FBespBreedte = value; }
    int GetGlasInGevel() const { return FGlasInGevel; }
    void SetGlasInGevel(int value) { FGlasInGevel = value; }

    void Write(IWriter &writer) const;
    void Read(IReader &reader);

private:
    TBsType FBesparingsType = btGeen;
    int FBsOrientatie = 5;
    bool FVoorverwVentLucht = false;
    int FAantalBouwlagen = 1;
    int FBespBreedte = 0;
    int FGlasInGevel = 0;
};

// Building data of an existing dwelling: airtightness, dwelling and roof type, and two saving measures.
class TEnBouwGegWO : public TEnBouwGeg {
public:
    explicit TEnBouwGegWO(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnBouwGegW"); }

    int GetKierdichting() const { return FKierdichting; }
    void SetKierdichting(int value) { FKierdichting = value; }
    int GetWoningTypeKD() const { return FWoningTypeKD; }
    void SetWoningTypeKD(int value) { FWoningTypeKD = value; }
    int GetDakTypeKD() const { return FDakTypeKD; }
    void SetDakTypeKD(int value) { FDakTypeKD = value; }
    TBesparing &GetBesparing1() { return *FBesparing1; }
    TBesparing &GetBesparing2() { return *FBesparing2; }
    const TBesparing &GetBesparing1() const { return *FBesparing1; }
    const TBesparing &GetBesparing2() const { return *FBesparing2; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    int FKierdichting = 1;
    int FWoningTypeKD = 4;
    int FDakTypeKD = 2;
    std::unique_ptr<TBesparing> FBesparing1 = std::make_unique<TBesparing>();
    std::unique_ptr<TBesparing> FBesparing2 = std::make_unique<TBesparing>();
};

// Bound to Tfrm_BouwkGegWN.
class TEnBouwGegWN_UI : public TEnBouwGegWN {
public:
    explicit TEnBouwGegWN_UI(TDataNode *parent);

    void FillForm() override;
    bool ReadForm() override;
};

// Bound to Tfrm_BouwkGegWO, which also carries the glass lines of the dwelling's facades and roofs.
class TEnBouwGegWO_UI : public TEnBouwGegWO {
public:
    explicit TEnBouwGegWO_UI(TDataNode *parent);

    // The values, the measures, then the glass lines of the facade part and of the roof part of the
    // scenario's materials module: the lines with a U value whose product lets light through (ZTA above
    // 0.01) and that belong to the envelope.
    void FillForm() override;
    // Validates first; the glass lines' "bordering on" goes back to the lines with the same id.
    bool ReadForm() override;

    // The glass lines found by the last filling, of the facades and of the roofs.
    int GetGevMats() const { return FGevMats; }
    int GetDakMats() const { return FDakMats; }

private:
    int FGevMats = 0;
    int FDakMats = 0;
};
