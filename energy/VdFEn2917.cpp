// VdFEn2917.cpp
#include "energy/VdFEn2917.h"

#include "core/VdDialogs.h"

#include <QLabel>
#include <QPushButton>

QPointer<Tfrm_EnNPR2917> frm_EnNPR2917;

namespace {

const QStringList kCarriers = {QStringLiteral("Elektriciteit"), QStringLiteral("Gas"),
                               QStringLiteral("Warmte")};

// The requirement on the form and the one in the export name the same number. Both are read from their
// texts, so "1,50" and "1.5" read as the very same double and no tolerance is needed. A text that is no
// number is reported here, so the import stops without leaving the button's handler by an exception.
bool SameRequirement(const QString &shown, const QString &imported)
{
    try {
        if (NPRRequirementValue(shown) == NPRRequirementValue(imported))
            return true;
        MessageDialogWarning(
            QString(),
            QStringLiteral("De EPC-eiskomt niet overeen met de ge-importeerde EPC-eis. "
                           "Waarschijnlijk corresponeren gebruiksfuncties niet. Importeren is "
                           "mislukt."),
            {QStringLiteral("OK")});
    } catch (const EConvertError &e) {
        MessageDialogError(QString(), e.Message(), {QStringLiteral("OK")});
    }
    return false;
}

} // namespace

Tfrm_EnNPR2917::Tfrm_EnNPR2917(QWidget *parent)
    : Tfrm_EnNPR(QStringLiteral("frm_EnNPR2917"), QStringLiteral("Gegevens NPR 2917"), parent)
{
    // In the order of the export, which is the order of TPost.
    AddPostRows({nrVerw, nrVent, nrTap, nrPomp, nrKoel, nrBev, nrVl, nrPv, nrCompWk, nrPresTot, nrPresToel});

    FGebrFuncCaption = AddEpcRow(QStringLiteral("Gebouwfunctie"), QStringLiteral("lblGebrFuncCaption"));
    AddEpcBlock(QStringLiteral("btnImporteerEPU"),
                QStringLiteral("Importeren gegevens NPR 2917:2005 versie 2.10"));
    connect(ImportButton(), &QPushButton::clicked, this, [this] {
        ImportEPU();
        DataChanged();
    });

    SetControls(this);
    frm_EnNPR2917 = this;
}

void Tfrm_EnNPR2917::SetGebrFuncCaption(const QString &value)
{
    FGebrFuncCaption->setText(value);
}

void Tfrm_EnNPR2917::ImportEPU()
{
    TNPR2917Data data;
    QString fileName;
    if (!AskAndRead(QStringLiteral("*.csv (EPU-export bestand)|*.csv"), ReadNPR2917Export, data, fileName))
        return;
    if (!SameRequirement(GetEpcEisCaption(), data.EpcEis))
        return;
    // Qpres;toel first: the shares of the posts follow it. Qpres;woon is 0 in every export taken.
    SetPost(pPresToel, data.Posts[n2917PresToel]);
    const std::pair<TPost, TNPR2917Post> posts[] = {
        {pVerw, n2917Verw},     {pVent, n2917Vent},      {pTap, n2917Tap}, {pPomp, n2917Pomp},
        {pKoel, n2917Koel},     {pBev, n2917Bev},        {pVl, n2917Vl},   {pPv, n2917Pv},
        {pCompWk, n2917CompWk}, {pPresTot, n2917PresTot}};
    for (const auto &[row, post] : posts)
        SetPost(row, data.Posts[post]);
    SetGebrFuncCaption(data.GebruiksFunctie);
    SetEpcEisCaption(data.EpcEis);
    SetEPCCaption(data.Epc);
    SetEpcVoldoetString(data.EpcVoldoet);
    RememberImportFile(fileName, QStringLiteral(".EPU"));
}
