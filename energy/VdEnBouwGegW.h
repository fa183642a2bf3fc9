// VdEnBouwGegW.h
#pragma once

#include "energy/VdEnergy.h"

// Building data of a dwelling.
class TEnBouwGegW : public TEnBouwGeg {
public:
    explicit TEnBouwGegW(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnBouwGegW"); }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
};

class TEnBouwGegWN_UI : public TEnBouwGegW {
public:
    explicit TEnBouwGegWN_UI(TDataNode *parent);
};

class TEnBouwGegWO_UI : public TEnBouwGegW {
public:
    explicit TEnBouwGegWO_UI(TDataNode *parent);
};
