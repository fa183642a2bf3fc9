// VdMobModule.h
#pragma once

#include "core/VdDataNode.h"
#include "core/VdMobData.h"

#include <QString>

#include <array>
#include <cstddef>

class TResultDataMobGeb;

// What the neighbourhood's mobility module reads of a building scenario: the number of identical buildings,
// which all travel as much.
class IMobGebouwScenario {
public:
    virtual ~IMobGebouwScenario() = default;
    virtual int GetMobBuildingCount() const = 0;
};

// The common base of the mobility modules: the persons travel is computed for, the province's coefficient
// object and the two daily energy totals of the last calculation. The result data is a building's
// mobility result; the neighbourhood module replaces it with its own.
class TMobModule : public TModule {
public:
    explicit TMobModule(TDataNode *parent);

    QString ClassName() const override;

    // Persons: the inhabitants of a dwelling (times the households of an apartment building) or the
    // employees of a utility building; the scenario sets it.
    double GetPeopleCnt() const { return FPeopleCnt; }
    void SetPeopleCnt(double value) { FPeopleCnt = value; }
    // The province's coefficient object; shared, not owned. The neighbourhood hands it on. A module
    // without one computes no travel.
    TMobData *GetMobData() const { return FMobData; }
    void SetMobData(TMobData *value) { FMobData = value; }
    TMobData *MobData() const { return FMobData; }

    // Primary energy of car and public-transport travel per day of the whole building [MJ].
    double GetEnGebTotAuto() const { return FEnGebTotAuto; }
    double GetEnGebTotOV() const { return FEnGebTotOV; }

    // The building's mobility result (null for the neighbourhood module, whose result is another class).
    TResultDataMobGeb *MobResult() const;

protected:
    void SetEnGebTotAuto(double value) { FEnGebTotAuto = value; }
    void SetEnGebTotOV(double value) { FEnGebTotOV = value; }
    // Province, urbanisation grade and description texts of the result, from the coefficient object and
    // the parent scenario. Needs MobData.
    QString ProvincieText() const;
    QString VerstedText() const;
    QString ParentDescription() const;
    // Whether the parent scenario is shown; a module of a hidden scenario does not calculate.
    bool ParentVisible() const;
    // Fills the yearly energies and the shares of car and public transport in the cost of a building
    // result from the daily totals.
    void FillYearlyResult(TResultDataMobGeb &result) const;
    // The start of a building module's calculation: clears the daily totals and answers the building result
    // with the scenario's description and, when the province's tables are there, the province and the
    // urbanisation grade; null while the parent scenario is hidden or there is no building result.
    TResultDataMobGeb *StartResult();
    // Daily primary energy [MJ] of one household or employee from its trips per day and kilometres per
    // trip: car, public transport, and zeros for cycling and walking.
    TVervoersData DailyEnergy(const TVervoersData &ritten, const TVervoersData &afstanden) const;

private:
    double FPeopleCnt = 0.0;
    TMobData *FMobData = nullptr;
    double FEnGebTotAuto = 0.0;
    double FEnGebTotOV = 0.0;
};

// A corrected value is never 0 or negative: the smallest value stands in, so that a mode's travel
// becomes negligible rather than a division or a negative energy.
double FloorTravelValue(double value);
// Primary energy of public transport per passenger kilometre [MJ].
constexpr double kEaOV = 0.988;

// One answer's pair of coefficient tables, trips and distances, and where the answers keep it.
template <class TAnswers> struct TMobCoeffTables {
    TVervoersData (TMobData::*Rit)(int) const;
    TVervoersData (TMobData::*Afst)(int) const;
    int TAnswers::*Answer;
};

// `sum` plus one mode's element of each answer's trip (or distance) table at the answer, added one at a
// time in the tables' order (the order fixes the rounding of the partial sums).
template <class TAnswers, size_t N>
double AddAnswerCoeffs(double sum, const TMobData &data,
                       const std::array<TMobCoeffTables<TAnswers>, N> &tables, const TAnswers &answers,
                       int mode, bool afstand)
{
    const auto m = static_cast<size_t>(mode);
    for (const TMobCoeffTables<TAnswers> &table : tables)
        sum += (data.*(afstand ? table.Afst : table.Rit))(answers.*table.Answer)[m];
    return sum;
}

// The ten neighbourhood answers that the dwellings compute with, each the object of the chosen answer.
struct TMobWijkAnswers {
    int AfstNonFood = 0;
    int AfstBasis = 0;
    int AfstMiddSchool = 0; // whole kilometres
    int AfstWeekBood = 0;
    int PercGroen = 0;
    int AfstNS = 0;
    int DertigKM = 5; // "gemiddeld" carries object 5 in the 30 km zone list
    int AfstHalte = 0;
    int AfstDagBood = 0;
    int FietsSit = 0;

    bool operator==(const TMobWijkAnswers &) const = default;
};

// Writes and reads the ten answers under their keys, in their stored order.
void WriteMobWijkAnswers(IWriter &writer, const TMobWijkAnswers &answers);
void ReadMobWijkAnswers(IReader &reader, TMobWijkAnswers &answers);

// The mobility module of a dwelling scenario. It has no form and never shows in the trees: its answers
// come from the neighbourhood's mobility module. It computes the trips and distances of one household
// for each dwelling form and the daily and yearly energy of car and public transport of its own form.
class TMob_W : public TMobModule {
public:
    explicit TMob_W(TDataNode *parent);

    QString ClassName() const override;

    const TMobWijkAnswers &GetAnswers() const { return FAnswers; }
    void SetAnswers(const TMobWijkAnswers &value) { FAnswers = value; }
    int GetAfstNonFood() const { return FAnswers.AfstNonFood; }
    void SetAfstNonFood(int value) { FAnswers.AfstNonFood = value; }
    int GetAfstBasis() const { return FAnswers.AfstBasis; }
    void SetAfstBasis(int value) { FAnswers.AfstBasis = value; }
    int GetAfstMiddSchool() const { return FAnswers.AfstMiddSchool; }
    void SetAfstMiddSchool(int value) { FAnswers.AfstMiddSchool = value; }
    int GetAfstWeekBood() const { return FAnswers.AfstWeekBood; }
    void SetAfstWeekBood(int value) { FAnswers.AfstWeekBood = value; }
    int GetPercGroen() const { return FAnswers.PercGroen; }
    void SetPercGroen(int value) { FAnswers.PercGroen = value; }
    int GetAfstNS() const { return FAnswers.AfstNS; }
    void SetAfstNS(int value) { FAnswers.AfstNS = value; }
    int GetDertigKM() const { return FAnswers.DertigKM; }
    void SetDertigKM(int value) { FAnswers.DertigKM = value; }
    int GetAfstHalte() const { return FAnswers.AfstHalte; }
    void SetAfstHalte(int value) { FAnswers.AfstHalte = value; }
    int GetAfstDagBood() const { return FAnswers.AfstDagBood; }
    void SetAfstDagBood(int value) { FAnswers.AfstDagBood = value; }
    int GetFietsSit() const { return FAnswers.FietsSit; }
    void SetFietsSit(int value) { FAnswers.FietsSit = value; }

    // Trips per household per day and kilometres per trip of the four dwelling forms (apartment
    // building, terraced, semi-detached, detached), from the last calculation.
    const TVervoersData &GetCorrRitApp() const { return FCorrRitApp; }
    const TVervoersData &GetCorrRitRij() const { return FCorrRitRij; }
    const TVervoersData &GetCorrRit2_1() const { return FCorrRit2_1; }
    const TVervoersData &GetCorrRitVry() const { return FCorrRitVry; }
    const TVervoersData &GetCorrAfstApp() const { return FCorrAfstApp; }
    const TVervoersData &GetCorrAfstRij() const { return FCorrAfstRij; }
    const TVervoersData &GetCorrAfst2_1() const { return FCorrAfst2_1; }
    const TVervoersData &GetCorrAfstVry() const { return FCorrAfstVry; }

    // Always hides the node, whatever the value: the module never shows in the trees.
    void SetVisible(bool value) override;
    // Section "TMob_W": the node's own values and the ten answers.
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    void Calculate() override;

private:
    double SumCoeffRit(int mode) const;
    double SumCoeffAfst(int mode) const;
    TVervoersData CalcCorrRit(const TVervoersData &wonCoeff) const;
    TVervoersData CalcCorrAfst(const TVervoersData &wonCoeff) const;

    TMobWijkAnswers FAnswers;
    TVervoersData FCorrRitApp{};
    TVervoersData FCorrRitRij{};
    TVervoersData FCorrRit2_1{};
    TVervoersData FCorrRitVry{};
    TVervoersData FCorrAfstApp{};
    TVervoersData FCorrAfstRij{};
    TVervoersData FCorrAfst2_1{};
    TVervoersData FCorrAfstVry{};
};

class TMob_W_UI final : public TMob_W {
public:
    // Help context 1501, hidden, no form.
    explicit TMob_W_UI(TDataNode *parent);

    QString ClassName() const override;
};
