// VdWatVoorz.h
#pragma once

#include "modules/VdWatAlgemeen.h"

// The water-using provisions of a building: what besides the sanitary fittings draws drinking water.
class TWatVoorziening : public TWatAlgemeen {
public:
    explicit TWatVoorziening(TDataNode *parent);

    QString ClassName() const override;
};

// Provisions of a dwelling. The types are the codes of ZuinigStandaardList: 0 "zuinig", 1 "standaard".
class TWatVoorzieningW : public TWatVoorziening {
public:
    using TWatVoorziening::TWatVoorziening;

    // This name is also the section name that WriteToStream writes and ReadFromStream expects;
    // changing it breaks the match with data stored earlier.
    QString ClassName() const override;

    bool GetGevelKraan() const { return FGevelKraan; }
    void SetGevelKraan(bool value) { FGevelKraan = value; }
    bool GetAfwasMach() const { return FAfwasMach; }
    void SetAfwasMach(bool value) { FAfwasMach = value; }
    int GetTypeAfwasMach() const { return FTypeAfwasMach; }
    // Stores the code as given, without checking that it is 0 or 1.
    void SetTypeAfwasMach(int value) { FTypeAfwasMach = value; }
    int GetTypeWasMach() const { return FTypeWasMach; }
    void SetTypeWasMach(int value) { FTypeWasMach = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    bool FGevelKraan = false;
    bool FAfwasMach = false;
    // Starts at 1, "standaard". Nothing here ties it to FAfwasMach, so look at that flag before
    // using the type.
    int FTypeAfwasMach = 1;
    int FTypeWasMach = 1;
};

// Provisions of a utility building. KookVoorz is a code of KeukenTypeList: 0 "restaurant", 1 "pantry",
// 2 "geen".
class TWatVoorzieningU : public TWatVoorziening {
public:
    using TWatVoorziening::TWatVoorziening;

    QString ClassName() const override;

    bool GetBesproeiing() const { return FBesproeiing; }
    void SetBesproeiing(bool value) { FBesproeiing = value; }
    int GetKookVoorz() const { return FKookVoorz; }
    void SetKookVoorz(int value) { FKookVoorz = value; }
    bool GetSportVoorz() const { return FSportVoorz; }
    void SetSportVoorz(bool value) { FSportVoorz = value; }

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    bool FBesproeiing = false;
    // The default 0 is "restaurant", so a new node starts with a kitchen; having none must be set
    // explicitly with 2.
    int FKookVoorz = 0;
    bool FSportVoorz = false;
};

// Adds only the link to a form; the values stay in the base class, where the stream methods find
// them.
class TWatVoorzieningW_UI final : public TWatVoorzieningW {
public:
    explicit TWatVoorzieningW_UI(TDataNode *parent);

    void FillForm() override;
    // False means that the form refused its input; a missing form gives true.
    bool ReadForm() override;
};

class TWatVoorzieningU_UI final : public TWatVoorzieningU {
public:
    explicit TWatVoorzieningU_UI(TDataNode *parent);

    void FillForm() override;
    // Follows the same rule as for dwellings: either all three fields are taken from the form or
    // none is.
    bool ReadForm() override;
};
