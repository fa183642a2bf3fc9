// VdEnBouwGegU.h
#pragma once

#include "energy/VdEnBouwGegW.h"
#include "energy/VdEnergy.h"

#include <array>

// Building data of a utility building: the sun shading per facade orientation (object of the operation
// list: none, manual, automatic), the ground floor's perimeter, and for existing buildings the envelope
// type and the entrance doors (kept and shown only).
class TEnBouwGegU : public TEnBouwGeg {
public:
    explicit TEnBouwGegU(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnBouwGegU"); }

    int GetZonW(TWindOrientatie o) const { return FZonW[o]; }
    void SetZonW(TWindOrientatie o, int value) { FZonW[o] = value; }
    int GetTypeSchil() const { return FTypeSchil; }
    void SetTypeSchil(int value) { FTypeSchil = value; }
    int GetToegangsDeur() const { return FToegangsDeur; }
    void SetToegangsDeur(int value) { FToegangsDeur = value; }
    double GetOppToegangsDeur() const { return FOppToegangsDeur; } // m²
    void SetOppToegangsDeur(double value) { FOppToegangsDeur = value; }

    // Gives every transparent part of the first sector's constructions the sun shading of its
    // construction's orientation, in the engine's codes, and the ground floor's thermal bridge the
    // perimeter.
    void FillProject(TEpEngineObject *anEpProject) override;

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    std::array<int, kWindOrientatieCount> FZonW{};
    int FTypeSchil = 1;
    int FToegangsDeur = 0;
    double FOppToegangsDeur = 0.0;
};

class TEnBouwGegU_UI : public TEnBouwGegU {
public:
    explicit TEnBouwGegU_UI(TDataNode *parent);
    ~TEnBouwGegU_UI() override;

    void FillForm() override;
    bool ReadForm() override;
    // The shading events belong to the existing-building variant; the others leave them unbound.
    void SetActions() override;
};

// New buildings: the perimeter, no envelope type or doors.
class TEnBouwGegUN_UI : public TEnBouwGegU_UI {
public:
    explicit TEnBouwGegUN_UI(TDataNode *parent);

    void FillForm() override;
};

// Existing buildings: the envelope type and doors, no perimeter. A shading change raises the node's action
// of its orientation ("NChanged" .. "ZWChanged", named events that no menu shows and that do nothing of
// their own).
class TEnBouwGegUO_UI : public TEnBouwGegU_UI {
public:
    explicit TEnBouwGegUO_UI(TDataNode *parent);

    void FillForm() override;
    void SetActions() override;
};
