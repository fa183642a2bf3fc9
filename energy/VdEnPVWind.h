// VdEnPVWind.h
#pragma once

#include "energy/VdEnergy.h"

// PV field and wind turbines of a building.
class TEnPVWind : public TEnAlgemeen {
public:
    explicit TEnPVWind(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnPVWind"); }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
};

class TEnPVWindW_UI : public TEnPVWind {
public:
    explicit TEnPVWindW_UI(TDataNode *parent);
};

class TEnPVWindU_UI : public TEnPVWind {
public:
    explicit TEnPVWindU_UI(TDataNode *parent);
};
