// VdEnBouwGegU.h
#pragma once

#include "energy/VdEnergy.h"

// Building data of a utility building.
class TEnBouwGegU : public TEnBouwGeg {
public:
    explicit TEnBouwGegU(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnBouwGegU"); }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
};

class TEnBouwGegUN_UI : public TEnBouwGegU {
public:
    explicit TEnBouwGegUN_UI(TDataNode *parent);
};

class TEnBouwGegUO_UI : public TEnBouwGegU {
public:
    explicit TEnBouwGegUO_UI(TDataNode *parent);
};
