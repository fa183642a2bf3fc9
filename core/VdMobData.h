// VdMobData.h
#pragma once

#include "core/VdTypes.h"

#include <array>

class TStringList;

// One value per transport mode, always in this order: 0 car, 1 public transport, 2 bicycle, 3 walking.
using TVervoersData = std::array<double, 4>;

// The mobility coefficients and household sizes of one province: reference trips per day and kilometres
// per trip by urbanisation grade, the additive corrections per answer to the mobility questions, and the
// car's primary energy per kilometre. One object exists per province, shared by every mobility module in
// that province; the neighbourhood writes its urbanisation grade into it before handing it on.
//
// Trip values are per household for dwellings and per employee for utility buildings. A row or cell
// outside a table raises ERangeError; the forms offer only valid answers, so only damaged stored data
// can cause it.
class TMobData final {
public:
    // AVerstedList: the urbanisation grades the province has (its objects are the grade numbers); not
    // owned. The grade starts at 2.
    TMobData(const TStringList *AVerstedList, TProv AProvType);

    int GetProvIndex() const { return FProvIndex; }
    void SetProvIndex(int value) { FProvIndex = value; }
    int GetVerstedIndex() const { return FVerstedIndex; }
    void SetVerstedIndex(int value) { FVerstedIndex = value; }
    const TStringList *GetVerstedStrList() const { return FVerstedStrList; }

    // Average household size of the province at the current grade.
    double GetGemHHGrootte() const;

    // Reference trips per day and kilometres per trip of the province at the current grade; index 0 the
    // dwellings' tables, 1 the utility buildings'; any other index gives four zeros.
    TVervoersData GetGemRefRit(int index) const;
    TVervoersData GetGemRefAfst(int index) const;

    // Primary energy of the car in MJ per kilometre for an average trip of AAfstand km; 0 below 1.25 km.
    double GetEa(double AAfstand) const;

    // Corrections for dwellings, by the object of the chosen answer. The 30 km zone answer "gemiddeld"
    // carries object 5 and reads row 0.
    TVervoersData GetCoeffRit30KMZone(int index) const;
    TVervoersData GetCoeffAfst30KMZone(int index) const;
    TVervoersData GetCoeffRitFietsSit(int index) const;
    TVervoersData GetCoeffAfstFietsSit(int index) const;
    TVervoersData GetCoeffRitHalte(int index) const;
    TVervoersData GetCoeffAfstHalte(int index) const;
    TVervoersData GetCoeffRitNS(int index) const;
    TVervoersData GetCoeffAfstNS(int index) const;
    TVervoersData GetCoeffRitDgBood(int index) const;
    TVervoersData GetCoeffAfstDgBood(int index) const;
    TVervoersData GetCoeffRitWkBood(int index) const;
    TVervoersData GetCoeffAfstWkBood(int index) const;
    TVervoersData GetCoeffRitNonFood(int index) const;
    TVervoersData GetCoeffAfstNonFood(int index) const;
    TVervoersData GetCoeffRitBasis(int index) const;
    TVervoersData GetCoeffAfstBasis(int index) const;
    TVervoersData GetCoeffRitPercGroen(int index) const;
    TVervoersData GetCoeffAfstPercGroen(int index) const;
    // AKM: the distance to the secondary school in whole kilometres.
    TVervoersData GetCoeffRitMiddSchool(double AKM) const;
    TVervoersData GetCoeffAfstMiddSchool(double AKM) const;
    // AWonType: 0 apartment building, 1 terraced, 2 semi-detached, 3 detached (the dwelling functions).
    TVervoersData GetWonCoeffRit(int AWonType) const;
    TVervoersData GetWonCoeffAfst(int AWonType) const;

    // Corrections for utility buildings. Werknemr takes the number of employees: below 10, 10 to 99,
    // 100 and more (a negative number counts as many).
    TVervoersData GetCoeffRitWerknemr(int index) const;
    TVervoersData GetCoeffAfstWerknemr(int index) const;
    TVervoersData GetCoeffRitOmgvGeb(int index) const;
    TVervoersData GetCoeffAfstOmgvGeb(int index) const;
    TVervoersData GetCoeffRitEigenPP(int index) const;
    TVervoersData GetCoeffAfstEigenPP(int index) const;
    TVervoersData GetCoeffRitPPAantal(int index) const;
    TVervoersData GetCoeffAfstPPAantal(int index) const;
    TVervoersData GetCoeffRitEigFiets(int index) const;
    TVervoersData GetCoeffAfstEigFiets(int index) const;
    TVervoersData GetCoeffRitGebrAuto(int index) const;
    TVervoersData GetCoeffAfstGebrAuto(int index) const;
    TVervoersData GetCoeffRitBerFiets(int index) const;
    TVervoersData GetCoeffAfstBerFiets(int index) const;
    TVervoersData GetCoeffRitBereikOV(int index) const;
    TVervoersData GetCoeffAfstBereikOV(int index) const;
    TVervoersData GetCoeffRitHalteOV(int index) const;
    TVervoersData GetCoeffAfstHalteOV(int index) const;
    TVervoersData GetCoeffRitFreqOV(int index) const;
    TVervoersData GetCoeffAfstFreqOV(int index) const;
    TVervoersData GetCoeffRitNStation(int index) const;
    TVervoersData GetCoeffAfstNStation(int index) const;

    // Whether the province's reference trips and distances are estimates rather than surveyed figures.
    static bool ReferenceIsEstimate(TProv province);

private:
    // The cell [province][grade] of a province-and-grade table, range-checked.
    double Cell(const std::array<std::array<double, 5>, kProvCount> &table) const;
    TVervoersData Reference(int kind, int quantity) const;

    int FProvIndex = 0;
    int FVerstedIndex = 2;
    const TStringList *FVerstedStrList = nullptr;
};
