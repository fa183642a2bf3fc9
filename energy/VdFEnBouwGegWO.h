// VdFEnBouwGegWO.h
#pragma once

#include "controls/BaseForm.h"
#include "core/VdTypes.h"

#include <QPointer>

#include <array>

class TtolvernComboBox;

// Building data of an existing dwelling: airtightness, dwelling and roof type, and two saving measures
// (a conservatory or a balcony enclosure), each with the controls that its type asks for. The form also
// carries the glass lines of the dwelling's facades and roofs for its node; no control shows them.
class Tfrm_BouwkGegWO final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_BouwkGegWO(QWidget *parent = nullptr);

    // Getters answer the object of the selected item, `fallback` when none is selected.
    int GetKierdichting(int fallback) const;
    void SetKierdichting(int value);
    int GetTypeWoningKD(int fallback) const;
    void SetTypeWoningKD(int value);
    int GetDakTypeKD(int fallback) const;
    void SetDakTypeKD(int value);

    // The two measures, 1 and 2, in the order type, orientation, pre-heating, storeys, width, glass.
    // Setting a type enables the controls that type asks for; measure 2 is "geen" while measure 1 is.
    int GetBesp1Type(int fallback) const { return Keuze(0, kType, fallback); }
    void SetBesp1Type(int value) { SetKeuze(0, kType, value); }
    int GetBesp1Orientatie(int fallback) const { return Keuze(0, kOrientatie, fallback); }
    void SetBesp1Orientatie(int value) { SetKeuze(0, kOrientatie, value); }
    bool GetBesp1Voorverw(bool fallback) const { return Keuze(0, kVoorverw, fallback ? 1 : 0) != 0; }
    void SetBesp1Voorverw(bool value) { SetKeuze(0, kVoorverw, value ? 1 : 0); }
    int GetBesp1Bouwlagen(int fallback) const { return Keuze(0, kBouwlagen, fallback); }
    void SetBesp1Bouwlagen(int value) { SetKeuze(0, kBouwlagen, value); }
    int GetBesp1Breedte(int fallback) const { return Keuze(0, kBreedte, fallback); }
    void SetBesp1Breedte(int value) { SetKeuze(0, kBreedte, value); }
    int GetBesp1Glas(int fallback) const { return Keuze(0, kGlas, fallback); }
    void SetBesp1Glas(int value) { SetKeuze(0, kGlas, value); }
    int GetBesp2Type(int fallback) const { return Keuze(1, kType, fallback); }
    void SetBesp2Type(int value) { SetKeuze(1, kType, value); }
    int GetBesp2Orientatie(int fallback) const { return Keuze(1, kOrientatie, fallback); }
    void SetBesp2Orientatie(int value) { SetKeuze(1, kOrientatie, value); }
    bool GetBesp2Voorverw(bool fallback) const { return Keuze(1, kVoorverw, fallback ? 1 : 0) != 0; }
    void SetBesp2Voorverw(bool value) { SetKeuze(1, kVoorverw, value ? 1 : 0); }
    int GetBesp2Bouwlagen(int fallback) const { return Keuze(1, kBouwlagen, fallback); }
    void SetBesp2Bouwlagen(int value) { SetKeuze(1, kBouwlagen, value); }
    int GetBesp2Breedte(int fallback) const { return Keuze(1, kBreedte, fallback); }
    void SetBesp2Breedte(int value) { SetKeuze(1, kBreedte, value); }
    int GetBesp2Glas(int fallback) const { return Keuze(1, kGlas, fallback); }
    void SetBesp2Glas(int value) { SetKeuze(1, kGlas, value); }

    // The glass lines of the facades and then the roofs, handed back as they came.
    const TBouwdeelMatGridDataArray &GetGridData() const { return FGridData; }
    void SetGridData(TBouwdeelMatGridDataArray value) { FGridData = std::move(value); }

private:
    enum TVeld : int { kType, kOrientatie, kVoorverw, kBouwlagen, kBreedte, kGlas, kVeldCount };

    int Keuze(int besparing, TVeld veld, int fallback) const;
    void SetKeuze(int besparing, TVeld veld, int value);
    // The measure controls as the two types ask.
    void ApplyBesparingen();

    TtolvernComboBox *rzCbxKierdichting = nullptr;
    TtolvernComboBox *rzCbxTypeWoningKD = nullptr;
    TtolvernComboBox *rzCbxDakTypeKD = nullptr;
    std::array<std::array<TtolvernComboBox *, kVeldCount>, 2> FBesparing{};
    TBouwdeelMatGridDataArray FGridData;
};

// The application's form; null while there is none.
extern QPointer<Tfrm_BouwkGegWO> frm_BouwkGegWO;
