// VdMobModuleU.h
#pragma once

#include "modules/VdMobModule.h"

struct TPKData;

// The ten answers of the utility mobility form, each the object of the chosen answer (0 "gemiddeld").
struct TMobUAnswers {
    int ParkeerAantal = 0;
    int BereikFietspaden = 0;
    int BereikOV = 0;
    int OmgGebouw = 0;
    int EigFietsStall = 0;
    int AfstNSStation = 0;
    int AfstOVHalte = 0;
    int GebrAuto = 0;
    int EigParkeerPl = 0;
    int Frequentie = 0;

    bool operator==(const TMobUAnswers &) const = default;
};

// The mobility module of a utility-building scenario: the answers about the building's surroundings and
// parking, and per mode a correction of the average trips per day and of the average distance per trip of
// an employee, typed by the user. Travel per employee follows from the utility tables of the province
// and grade and the number of employees.
class TMob_U : public TMobModule {
public:
    explicit TMob_U(TDataNode *parent);

    QString ClassName() const override;

    const TMobUAnswers &GetAnswers() const { return FAnswers; }
    void SetAnswers(const TMobUAnswers &value) { FAnswers = value; }

    // The user's additive corrections per mode (car, public transport, bicycle, walking): of the trips
    // per day and of the kilometres per trip. Files store the trip corrections under the keys
    // "CorrAfstandPerRit..." and the distance corrections under "CorrAantalRitten...".
    const TVervoersData &GetCorrectieRitten() const { return FCorrectieRitten; }
    void SetCorrectieRitten(const TVervoersData &value) { FCorrectieRitten = value; }
    const TVervoersData &GetCorrectieAfstand() const { return FCorrectieAfstand; }
    void SetCorrectieAfstand(const TVervoersData &value) { FCorrectieAfstand = value; }

    // Trips per day and kilometres per trip of one employee, corrected, from the last calculation.
    const TVervoersData &GetCorrRit() const { return FCorrRit; }
    const TVervoersData &GetCorrAfst() const { return FCorrAfst; }

    // The form's averages: reference plus the answers' corrections, without the user's corrections and
    // without the floor; zeros without coefficient data.
    TVervoersData GemiddeldeRitten() const;
    TVervoersData GemiddeldeAfstand() const;

    // The building data record of a utility building; mobility takes nothing from it.
    void FillBuilding_PK(const TPKData &data);

    // Section "TMob_U": the node's own values, the ten answers and the eight corrections (these read only
    // from files of version 114 on).
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    void Calculate() override;

    // The reference of any utility function answers "gemiddeld" everywhere and keeps the corrections.
    void GenRefModuleKantoor(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolBasis(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolMiddel(const TRefInvoerFields &fields) override;
    void GenRefModuleSchoolHoger(const TRefInvoerFields &fields) override;
    void GenRefModuleGezondh(const TRefInvoerFields &fields) override;

private:
    // The number of employees as the Werknemr tables take it: rounded, halves to even.
    int Werknemers() const;
    double SumCoeffRit(int mode) const;
    double SumCoeffAfst(int mode) const;
    TVervoersData CalcCorrRit() const;
    TVervoersData CalcCorrAfst() const;

    TMobUAnswers FAnswers;
    TVervoersData FCorrectieRitten{};
    TVervoersData FCorrectieAfstand{};
    TVervoersData FCorrRit{};
    TVervoersData FCorrAfst{};
};

class TMob_U_UI final : public TMob_U {
public:
    // Help context 1502, the utility mobility form, a fixed description, hidden in the trees.
    explicit TMob_U_UI(TDataNode *parent);
    ~TMob_U_UI() override;

    QString ClassName() const override;

    // Validates the form; when it passes, the answers and corrections go into the node.
    bool ReadForm() override;
    // The answers, the averages (read-only) and the corrections.
    void FillForm() override;
    // Also binds the form's request to be filled again after a change.
    void SetActions() override;
    void FillFormAgain(QObject *sender = nullptr);
};
