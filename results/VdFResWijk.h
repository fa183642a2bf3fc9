// VdFResWijk.h
#pragma once

#include "results/VdFResGebouw.h"

class TResultDataWijk;

// The overview of a neighbourhood's results: the building overview without index pair and without a
// mobility row.
class Tfrm_ResWijk final : public Tfrm_ResGebouw {
    Q_OBJECT
public:
    explicit Tfrm_ResWijk(QWidget *parent = nullptr);

    // Fills the tables from the neighbourhood scenario's results, design and reference.
    void FillResults(const TResultDataGebouw &ontw, const TResultDataGebouw &ref);
};
