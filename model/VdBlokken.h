// VdBlokken.h
#pragma once

#include "core/VdTypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class IReader;
class IWriter;

// One box-shaped volume of a building wizard: dimensions, storeys, glazing and orientation, with the
// areas derived from them (or entered by hand when OppGewijzigd is set).
class TBlok final {
public:
    TBlok();

    void Clear();
    void ClearOpp();
    // Copies through the binary stream, as the clipboard does.
    void Assign(const TBlok &aBlok);

    void WriteToStream(IWriter &writer) const;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie);

    int AantalBouwLagen = 1;
    TGebouwType GebouwType = TGebouwType::WN;
    int ID = 0;
    double M2_BVO = 0, M2_Dak = 0, M2_N = 0, M2_NO = 0, M2_NW = 0, M2_O = 0, M2_Vloer = 0, M2_W = 0, M2_Z = 0,
           M2_ZO = 0, M2_ZW = 0;
    QString Omschrijving;
    bool OppGewijzigd = false;
    int PercentageGlas = 20;
    QString Voorbeeld_Description;
    int Voorbeeld_ID = 0;
    TProductOrigin Voorbeeld_Origin = moStandaard;
    double Hoogte = 0, Lengte = 0, Breedte = 0;
    int OrientatieHoek = 0;
};

// The building blocks of a building scenario together with the installation choices and roof surfaces
// entered for the wizard. Owns its blocks.
class TBlokkenLijst final {
public:
    TBlokkenLijst() = default;
    TBlokkenLijst(const TBlokkenLijst &) = delete;
    TBlokkenLijst &operator=(const TBlokkenLijst &) = delete;

    int Count() const { return static_cast<int>(FBlokken.size()); }
    TBlok *GetBlok(int index) const; // ERangeError outside 0..Count-1
    TBlok *Add();                    // appends a new block, owned by the list
    void ClearBlokkenLijst();

    // The entered storeys, else the largest of the blocks (0 without blocks).
    int GetAantalBouwlagen() const;
    void SetAantalBouwlagen(int value) { FBouwLagen = value; }
    // The entered perimeter, else the one CalculateOppervlaktes summed.
    double GetPerimeter() const;
    void SetPerimeter(double value) { FPerimeter = value; }
    const QString &ErrorString() const { return FErrorString; }

    void CalculateOppervlaktes();
    static void SetOppervlaktes(TBlok &aBlok, const std::array<double, 6> &oppervlaktePerVlak);
    // The facade report, per block; the caller owns the list.
    QStringList GetGevelStrings();

    void CopyToClipBoard() const;
    void PasteFromClipBoard();
    void Assign(const TBlokkenLijst &aList);

    void WriteToStream(IWriter &writer) const;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie);

    int Koeling = 0;
    double PVSysteemOpp = 0;
    int Regenwater = 0;
    double RegenWatOppBitumen = 0, RegenWatOppDakpannen = 0, RegenWatOppVegetatie = 0;
    int Sanitair = 0, VentilatieSysteem = 0, VerlichtingApparatuur = 0, Verwarming = 0;
    bool GroeneStroom = false;

private:
    QByteArray ToBytes() const;
    void FromBytes(const QByteArray &bytes);

    std::vector<std::unique_ptr<TBlok>> FBlokken;
    int FBouwLagen = 0;
    QString FErrorString;
    double FPerimeter = 0;
    double FPerimeterCalculated = 0;
};

struct TLPoint {
    int x = 0;
    int y = 0;
};

struct TGeoLPoint {
    int x = 0;
    int y = 0;
    int m = 0;
    int h = 0;
    TLPoint Pos() const { return {x, y}; }
};

// The polygon that blocks carried in files of format 399 and older; it is read and dropped.
class TGeoInfo final {
public:
    void ReadFromStream(IReader &reader);

    std::vector<TGeoLPoint> FGeoLPointArray;
    int FID = 0;
};

// The private clipboard format of building blocks.
inline const QString kBlokClipboardFormat = QStringLiteral("application/x-vd-VdBlok");
