// VdEnApparatuurW.h
#pragma once

#include "energy/VdEnergy.h"

// Appliances of a dwelling.
class TEnApparatuurW : public TEnAlgemeen {
public:
    explicit TEnApparatuurW(TDataNode *parent);

    QString ClassName() const override { return QStringLiteral("TEnApparatuurW"); }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
};

class TEnApparatuurW_UI : public TEnApparatuurW {
public:
    explicit TEnApparatuurW_UI(TDataNode *parent);
};
