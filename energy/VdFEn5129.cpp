// VdFEn5129.cpp
#include "energy/VdFEn5129.h"

#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Builds the form for an NPR 5129 result and fills it from an export. The constructor lays out the
// post rows, the loss area with its two notes and the EPC block, then ties the import button to
// ImportEPW. An import is read into a local record first, and the fields are written from it only
// once reading has succeeded. The instance pointer is a QPointer, which turns null by itself when
// the form is destroyed, so no destructor has to clear it.
QPointer<Tfrm_EnNPR5129> frm_EnNPR5129;

Tfrm_EnNPR5129::Tfrm_EnNPR5129(QWidget *parent)
    : Tfrm_EnNPR(QStringLiteral("frm_EnNPR5129"), QStringLiteral("Gegevens NPR 5129"), parent)
{
    // In the order of the export, which is the order of TNPR5129Post.
    AddPostRows({nrVerw, nrHulpVerw, nrTap, nrVent, nrVl, nrZomComf, nrKoel, nrBev, nrPv, nrCompWk, nrPresTot,
                 nrPresToel});

    FAverlies = MakeNumberEdit(Group(), QStringLiteral("edtAverlies"), 2, 0.0, kNPRMaxAverlies, 0.0);
    // The two notes are placed at row + 1 and row + 2, so a row put in between must move them
    // along.
    const int row = NextGridRow();
    AddLabelledRow(Grid(), row, QStringLiteral("lblAverlies"), QStringLiteral("Ag;verlies [m2]"), FAverlies);
    OnExit(FAverlies, [this] { DataChanged(); });
    Grid()->addWidget(
        MakeLabel(Group(), QStringLiteral("lblHulpVerwNoot1"),
                  QStringLiteral("* bijvoorbeeld ventilator cv-ketel, pompen in verwarmingssysteem"),
                  nullptr),
        row + 1, 0, 1, -1);
    Grid()->addWidget(
        MakeLabel(Group(), QStringLiteral("lblHulpVerwNoot2"),
                  QStringLiteral("** alleen van toepassing als een cv-ketel met waakvlam aanwezig is"),
                  nullptr),
        row + 2, 0, 1, -1);

    AddEpcBlock(QStringLiteral("btnImporteerEPW"),
                QStringLiteral("Importeren gegevens NPR 5129:2005 versie 2.10"));
    connect(ImportButton(), &QPushButton::clicked, this, [this] { ImportEPW(); });

    SetControls(this);
    frm_EnNPR5129 = this;
}

double Tfrm_EnNPR5129::GetAverlies() const
{
    return FAverlies->GetValue();
}

void Tfrm_EnNPR5129::SetAverlies(double value)
{
    FAverlies->SetValue(value);
}

void Tfrm_EnNPR5129::ImportEPW()
{
    TNPR5129Data data;
    QString fileName;
    if (!AskAndRead(QStringLiteral("*.CSV (EPW-export bestand)|*.CSV"), ReadNPR5129Export, data, fileName))
        return;
    // Qpres;toel first: the shares of the posts follow it.
    SetPost(n5129PresToel, data.Posts[n5129PresToel]);
    // One number serves as form row and as export post, so both must keep the order of
    // TNPR5129Post. The loop ends at n5129PresTot because n5129PresToel has already been set
    // above.
    for (int post = n5129Verw; post <= n5129PresTot; ++post)
        SetPost(post, data.Posts[post]);
    SetAverlies(data.Averlies);
    SetEpcEisCaption(data.EpcEis);
    SetEPCCaption(data.Epc);
    SetEpcVoldoetString(data.EpcVoldoet);
    RememberImportFile(fileName, QStringLiteral(".EPW"));
    // Reported once, after the last field, so a listener finds the complete import. The early
    // return above skips it.
    DataChanged();
}
