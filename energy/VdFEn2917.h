// VdFEn2917.h
#pragma once

#include "energy/VdFEnNPR.h"

#include <QPointer>

class QLabel;

// The result of an outside NPR 2917 calculation of a new utility building: the posts in MJ with their
// carriers and shares, the building function, the EPC with its requirement, and the import of the NPR
// program's export, which must name the requirement of the building's own function.
class Tfrm_EnNPR2917 final : public Tfrm_EnNPR {
    Q_OBJECT
public:
    // The rows of the form in order.
    enum TPost : int { pVerw, pVent, pTap, pPomp, pKoel, pBev, pVl, pPv, pCompWk, pPresTot, pPresToel };

    explicit Tfrm_EnNPR2917(QWidget *parent = nullptr);

    void SetGebrFuncCaption(const QString &value);

    // Asks for an export, reads it and, when it is sound and names the requirement shown on the form, puts
    // it into the form; a refused export changes nothing. The import button then always tells the node.
    void ImportEPU();

private:
    QLabel *FGebrFuncCaption = nullptr;
};

// The application's instance, null while there is none.
extern QPointer<Tfrm_EnNPR2917> frm_EnNPR2917;
