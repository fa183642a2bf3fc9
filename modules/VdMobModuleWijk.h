// VdMobModuleWijk.h
#pragma once

#include "modules/VdMobModule.h"

class TResultDataMobWyk;

// The mobility module of a neighbourhood scenario. It holds the neighbourhood's ten answers, which the
// dwellings of the neighbourhood compute with (they do not enter the neighbourhood's own figures), and it
// sums the travel of the neighbourhood's buildings, counting part of the utility buildings' travel off
// when homes and work are mixed.
class TMob_Wijk : public TMobModule {
public:
    // Every answer "gemiddeld"; the result is a neighbourhood mobility result.
    explicit TMob_Wijk(TDataNode *parent);

    QString ClassName() const override;

    const TMobWijkAnswers &GetAnswers() const { return FAnswers; }
    void SetAnswers(const TMobWijkAnswers &value) { FAnswers = value; }
    int GetAfstNonFood() const { return FAnswers.AfstNonFood; }
    int GetAfstBasis() const { return FAnswers.AfstBasis; }
    int GetAfstMiddSchool() const { return FAnswers.AfstMiddSchool; }
    int GetAfstWeekBood() const { return FAnswers.AfstWeekBood; }
    int GetPercGroen() const { return FAnswers.PercGroen; }
    int GetAfstNS() const { return FAnswers.AfstNS; }
    int GetDertigKM() const { return FAnswers.DertigKM; }
    int GetAfstHalte() const { return FAnswers.AfstHalte; }
    int GetAfstDagBood() const { return FAnswers.AfstDagBood; }
    int GetFietsSit() const { return FAnswers.FietsSit; }

    TResultDataMobWyk *WijkResult() const;

    // Copies the ten answers into the mobility module of every dwelling scenario of the neighbourhood.
    void WijkDataToWoning();

    // Section "TMob_Wijk": the node's own values and the ten answers.
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    // Sums the buildings' mobility results into the neighbourhood's result.
    void Calculate() override;

private:
    TMobWijkAnswers FAnswers;
};

// The share of the utility buildings' travel that a neighbourhood counts off for the people who live and
// work in it: 0.2 times the ratio of the smaller to the larger number of inhabitants and employees, 0.2
// when they are equal.
double MobAftrekFactor(double personenW, double personenU);

class TMob_Wijk_UI final : public TMob_Wijk {
public:
    // The neighbourhood mobility form, a fixed description, help context 1501, hidden in the trees.
    explicit TMob_Wijk_UI(TDataNode *parent);

    QString ClassName() const override;

    // Validates the form and, when it passes, reads the answers; in both cases the neighbourhood's
    // answers then go to its dwellings.
    bool ReadForm() override;
    // The answers, with the form's data-changed event detached meanwhile.
    void FillForm() override;
};
