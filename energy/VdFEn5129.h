// VdFEn5129.h
#pragma once

#include "energy/VdFEnNPR.h"

#include <QPointer>

class TTolvernDoubleEdit;

// The result of an outside NPR 5129 calculation of a new dwelling: the posts in MJ with their carriers
// and shares, the loss area, the EPC with its requirement, and the import of the NPR program's export.
// The rows are numbered as TNPR5129Post.
class Tfrm_EnNPR5129 final : public Tfrm_EnNPR {
    Q_OBJECT
public:
    explicit Tfrm_EnNPR5129(QWidget *parent = nullptr);

    double GetAverlies() const;
    void SetAverlies(double value);

    // The import button's work: asks for an export, reads it and, when it is sound, puts it into the form
    // and tells the node; a refused export changes nothing.
    void ImportEPW();

private:
    TTolvernDoubleEdit *FAverlies = nullptr;
};

// The application's instance, null while there is none.
extern QPointer<Tfrm_EnNPR5129> frm_EnNPR5129;
