// EpwRekenTree.h
#pragma once

#include "engines/dwelling/EpwReken.h"
#include "engines/dwelling/Epw_Data.h"

#include <gtest/gtest.h>

// Helpers of the tests of the calculation steps: a real root, calculating from the start, so result
// getters answer at once and input setters store without starting a calculation; zones and constructions
// are made empty, and a test sets the inputs and earlier results that its step reads.
class EpwReken : public ::testing::Test {
protected:
    EpwReken()
    {
        root.SetCalculating(true);
        zone = FirstZone();
        Leeg(*zone);
    }
    ~EpwReken() override { root.SetCalculating(false); }

    TEpwZone *FirstZone() const { return root.GetGegevensZones()->GetItems(0); }

    static void Leeg(TEpwZone &z) { z.GetScheidingsconstructies()->DestroyComponents(); }

    static int32_t ReferenceOf(const TEpBaseData &object)
    {
        return static_cast<const TEpEngineObject &>(object).GetReference();
    }

    // A new zone without constructions at the end of the list.
    TEpwZone &AddZone(TEpwSoortZone soort, double ag = 0)
    {
        auto *z = root.GetGegevensZones()->CreateChild<TEpwZone>();
        z->SetReference(root.NextReference());
        Leeg(*z);
        z->SetSoortZone(soort);
        z->SetAg(ag);
        return *z;
    }

    TEpwScheidingsconstructieData &AddConstructie(TEpwZone &z, int32_t begrenzing, uint8_t orientatie = 0)
    {
        auto *c = z.GetScheidingsconstructies()->CreateChild<TEpwScheidingsconstructieData>();
        c->SetReference(root.NextReference());
        c->SetBegrenzing(begrenzing);
        c->SetOrientatie(orientatie);
        return *c;
    }

    static TEpwDichtDeel &AddDicht(TEpwScheidingsconstructieData &c, double rc, double a, double hkr = 0)
    {
        auto *deel = c.GetDichteDelen()->CreateChild<TEpwDichtDeel>();
        deel->SetRc(rc);
        deel->SetA(a);
        deel->SetHkr(hkr);
        return *deel;
    }

    // A window without frame share unless one is given.
    static TEpwTransparantDeel &AddRaam(TEpwScheidingsconstructieData &c, double a, double u = 1.8,
                                        double fKozijn = 0)
    {
        auto *raam = c.GetTranspDelen()->CreateChild<TEpwTransparantDeel>();
        raam->SetA(a);
        raam->SetU(u);
        raam->GetURaam()->SetHulpKeuzeEigenFKozijn(true);
        raam->GetURaam()->SetHulpEigenFkozijn(fKozijn);
        return *raam;
    }

    void SetMethode(TKoudebrugMethode methode) { root.GetGegevensZones()->SetKoudebrugMethode(methode); }

    TEpwVentilatieSysteem &Systeem(int index = 0) const
    {
        return *root.GetVentilatieSystemen()->GetItems(index);
    }

    TEpwResultaten &Resultaten() const { return *root.GetResultaten(); }

    TEpwProjectData root{nullptr};
    TEpwZone *zone = nullptr;
};
