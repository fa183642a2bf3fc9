// VdFResWijk.cpp
#include "results/VdFResWijk.h"

#include "catalogue/VdResData.h"

// Extends the building results form for a neighbourhood: one fill call clears the grid, then
// writes the design's description and each design cost beside its reference, with a remark when
// the energy mix is not the default.
Tfrm_ResWijk::Tfrm_ResWijk(QWidget *parent) : Tfrm_ResGebouw(parent)
{
    setObjectName(QStringLiteral("frm_ResWijk"));
}

void Tfrm_ResWijk::FillResults(const TResultDataGebouw &ontw, const TResultDataGebouw &ref)
{
    ClearGrid(false);
    SetGebDescr(ontw.GetDescription());
    SetKostenMat(ontw.GetKostenMat(), ref.GetKostenMat(), 0, 0);
    SetKostenEn(ontw.GetKostenEn(), ref.GetKostenEn(), 0, 0);
    SetKostenWat(ontw.GetKostenWat(), ref.GetKostenWat(), 0, 0);
    SetMilieuTotaal(ontw.GetMilieuKostTot(), ref.GetMilieuKostTot(), 0, 0);
    if (!ontw.GetIsEnergieMixDefault())
        SetOpmerking(kEnergieMixAangepast);
}
