// Epw11RekenTree.h
#pragma once

#include "Epw11TestTree.h"

#include "engines/dwelling/EpwReken11.h"

#include <gtest/gtest.h>

// Helpers of the tests of the existing-dwelling calculation steps: a real root, calculating from the start,
// so result getters answer at once and input setters store without starting a calculation. The first zone
// is the default tree's heated zone, made empty; a test sets the inputs and earlier results its step reads.
class EpwReken11 : public ::testing::Test {
protected:
    EpwReken11()
    {
        root.SetCalculating(true);
        zone = FirstZone11(root);
        Leeg(*zone);
    }
    ~EpwReken11() override { root.SetCalculating(false); }

    static void Leeg(TEpwZone11 &z) { z.GetScheidingsconstructies()->DestroyComponents(); }

    // A new zone without constructions at the end of the list.
    TEpwZone11 &AddZone(TEpwSoortZone11 soort, double ag = 0)
    {
        auto *z = root.GetGegevensZones()->CreateChild<TEpwZone11>();
        z->SetReference(root.NextReference());
        Leeg(*z);
        z->SetSoortZone(soort);
        z->SetAg(ag);
        return *z;
    }

    TEpwScheidingsconstructieData11 &AddConstructie(TEpwZone11 &z, int32_t begrenzing, uint8_t orientatie = 0)
    {
        auto *c = z.GetScheidingsconstructies()->CreateChild<TEpwScheidingsconstructieData11>();
        c->SetReference(root.NextReference());
        c->SetBegrenzing(begrenzing);
        c->SetOrientatie(orientatie);
        return *c;
    }

    // An opaque part with a U set (or 0, to be filled from its Rc).
    static TEpwDichtDeel11 &AddDicht(TEpwScheidingsconstructieData11 &c, double a, double u, double rc = 0)
    {
        auto *deel = c.GetDichteDelen()->CreateChild<TEpwDichtDeel11>();
        deel->SetA(a);
        deel->SetU(u);
        deel->SetRc(rc);
        return *deel;
    }

    static TEpwTransparantDeel11 &AddRaam(TEpwScheidingsconstructieData11 &c, double a, double u,
                                          double zta = 0.6, int16_t glasGrenzendAan = 0)
    {
        auto *raam = c.GetTranspDelen()->CreateChild<TEpwTransparantDeel11>();
        raam->SetA(a);
        raam->SetU(u);
        raam->SetZTA(zta);
        raam->SetGlasGrenzendAan(glasGrenzendAan);
        return *raam;
    }

    TEpwVerwarmingsInstallatie11 &Verwarming(int index = 0) const
    {
        return *root.GetVerwarmingssystemen()->GetItems(index);
    }

    TEpwWarmtapwaterInstallatie11 &Tapwater(int index = 0) const
    {
        return *root.GetWarmtapwatersystemen()->GetItems(index);
    }

    TEpwZonnecollector11 &AddCollector()
    {
        auto *collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector11>();
        collector->SetReference(root.NextReference());
        return *collector;
    }

    TEpwProjectData11 root{nullptr};
    TEpwZone11 *zone = nullptr;
};
