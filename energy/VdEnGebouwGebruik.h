// VdEnGebouwGebruik.h
#pragma once

#include "energy/VdEnergy.h"

// How a utility building is used: its daily operating time, the days per week and the floor area per
// person. It gives the engine the ventilation operating fraction and the occupancy class.
class TEnGebouwGebruik : public TEnAlgemeen {
public:
    explicit TEnGebouwGebruik(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnGebouwGebruik"); }

    // Times of day as fractions of a day (8:00 is 1/3).
    double GetBedrijfTijdVan() const { return FBedrijfTijdVan; }
    void SetBedrijfTijdVan(double value) { FBedrijfTijdVan = value; }
    double GetBedrijfTijdTot() const { return FBedrijfTijdTot; }
    void SetBedrijfTijdTot(double value) { FBedrijfTijdTot = value; }
    // Days per week (the object of the days choice list, 0 to 7).
    int GetAantalDagen() const { return FAantalDagen; }
    void SetAantalDagen(int value) { FAantalDagen = value; }
    // Floor-area class per person (the object of the area-class list, 0 to 4).
    int GetOppWerkNemer() const { return FOppWerkNemer; }
    void SetOppWerkNemer(int value) { FOppWerkNemer = value; }
    // Operating hours per day; an operating time that passes midnight counts on into the next day, and
    // equal start and end count as 24 hours.
    double GetTdag() const;
    // The fraction of the year's 8760 hours in which the building operates.
    double GetFvent() const;

    // Stores the function; an office or shop then takes area class 3, the schools and health care 1.
    void SetGebruiksFunctie(TGebruiksFunctie *value) override;
    // Hands the operating fraction to the new-utility module, which the appliances read later in the
    // same fill, and to the engine's ventilation; the area class becomes the engine's occupancy class.
    void FillProject(TEpEngineObject *anEpProject) override;

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    double FBedrijfTijdVan = 1.0 / 3.0;
    double FBedrijfTijdTot = 0.75;
    int FAantalDagen = 5;
    int FOppWerkNemer = 3;
    double FStoredTdag = 0.0; // kept in the stream, used by nothing
};

class TEnGebouwgebruik_UI : public TEnGebouwGebruik {
public:
    explicit TEnGebouwgebruik_UI(TDataNode *parent);
    ~TEnGebouwgebruik_UI() override;

    // Fills the form with its change handlers unhooked; the area classes offered follow the building
    // function.
    void FillForm() override;
    bool ReadForm() override;
    // Every change of the form fills it anew after the recalculation.
    void SetActions() override;
};
