// VdFEnNPR.h
#pragma once

#include "controls/BaseForm.h"
#include "core/VdOwnedEvent.h"
#include "core/VdTypes.h"
#include "energy/VdNPRImport.h"

#include <QList>

#include <functional>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QPushButton;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TtolvernGroupBox;
class TtolvernRadioGroup;

// Tells the person why an export was refused: a missing header in a plain message, the rest as errors;
// nothing for an export that was taken.
void ShowNPRImportRefusal(TNPRImportStatus status, const TNPRExportData &data);

// What the NPR 5129 and NPR 2917 result forms share: a table of energy posts in MJ, each with its share
// of the permitted primary energy (Qpres;toel) and, for some, the carrier that supplies it; the EPC, its
// requirement and the compliance text; and the button that imports an NPR export.
//
// Leaving a post's MJ edit tells the node that the data changed and then that the total changed, so it
// shows the new total, shares and EPC; an entry the edit refuses stays as typed. The share and total
// fields are always read-only.
class Tfrm_EnNPR : public TBaseForm {
    Q_OBJECT
public:
    // The MJ of post `post` (a row of the derived form's post enumeration).
    int GetPost(int post) const;
    // Sets the MJ and the shares of every post, which follow Qpres;toel.
    void SetPost(int post, int value);
    // The carrier of a post with a carrier group: item 1 is gas, 2 heat, any other electricity.
    TOpwekking GetOpwekking(int post) const;
    void SetOpwekking(int post, TOpwekking value);

    QString GetEpcEisCaption() const;
    void SetEpcEisCaption(const QString &value);
    void SetEPCCaption(const QString &value);
    void SetEpcVoldoetString(const QString &value);
    // The node's description as the caption of the group.
    void SetGroupCaption(const QString &value);
    QPushButton *ImportButton() const { return FImportButton; }
    // Makes the share and total fields read-only again after the form's read-only state was set.
    void LockComputedFields();

    // Raised after the data-changed event when a post or Qpres;toel was left.
    TOwnedEvent OnQpresTotChanged;

    TTolvernIntegerEdit *PostEdit(int post) const;
    TTolvernDoubleEdit *RatioEdit(int post) const;
    TtolvernRadioGroup *CarrierGroup(int post) const;

protected:
    Tfrm_EnNPR(const QString &name, const QString &title, QWidget *parent);

    // The posts the NPR forms show, each with its caption, its edits and, for some, its carriers.
    enum TNPRRow {
        nrVerw,
        nrHulpVerw,
        nrTap,
        nrVent,
        nrPomp,
        nrVl,
        nrZomComf,
        nrKoel,
        nrBev,
        nrPv,
        nrCompWk,
        nrPresTot,
        nrPresToel
    };
    // Adds the rows of the table in this order: the form's post i is rows[i].
    void AddPostRows(std::initializer_list<TNPRRow> rows);
    // A row of the table under the posts (the loss area, notes); answers the grid row.
    int NextGridRow() const;
    QGridLayout *Grid() const { return FGrid; }
    TtolvernGroupBox *Group() const { return FGroup; }
    // Adds a caption and a label for a value text to the EPC texts under the table.
    QLabel *AddEpcRow(const QString &caption, const QString &name);
    // The requirement, the EPC and the compliance text after the derived form's own EPC rows, and the
    // import button under them.
    void AddEpcBlock(const QString &buttonName, const QString &buttonCaption);

    // The file to import, asked through the dialog seam: the previous file's folder and name proposed
    // with `extension`. Empty when the person cancelled.
    QString AskImportFile(const QString &filter);
    void RememberImportFile(const QString &fileName, const QString &extension);
    // Asks for an export and reads it; false when the person cancelled or the export was refused (and the
    // person was told why).
    template <class TData>
    bool AskAndRead(const QString &filter, TNPRImportStatus (*read)(const QString &, TData &), TData &data,
                    QString &fileName)
    {
        fileName = AskImportFile(filter);
        if (fileName.isEmpty())
            return false;
        const TNPRImportStatus status = read(fileName, data);
        ShowNPRImportRefusal(status, data);
        return status == TNPRImportStatus::Ok;
    }

private:
    enum TRowKind { rkPost, rkTotal, rkToel };
    void AddPostRow(TNPRRow row);
    struct TRow {
        TTolvernIntegerEdit *Edit = nullptr;
        TTolvernDoubleEdit *Ratio = nullptr;
        TtolvernRadioGroup *Carrier = nullptr;
        TRowKind Kind = rkPost;
    };
    void UpdateRatios();

    TtolvernGroupBox *FGroup = nullptr;
    QGridLayout *FGrid = nullptr;
    QGridLayout *FEpcGrid = nullptr;
    QList<TRow> FRows;
    int FToelRow = -1;
    QLabel *FEpcEisCaption = nullptr;
    QLabel *FEPCCaption = nullptr;
    QLabel *FEpcVoldoetString = nullptr;
    QPushButton *FImportButton = nullptr;
    QString FImportFolder;
    QString FImportFileName;
};

// The requirement and EPC as the forms show them: fixed, two decimals, the user's separators.
QString NPREpcText(double value);

// The binding of the NPR result nodes to their forms.
class TDataNode;
// A stored MJ as the form's whole MJ, halves to the even neighbour, kept within the edits' range.
int NPRWholeMJ(double mj);
// Gives the node its action "QpresTotChanged", which runs `handler` only while the node's form is valid:
// a refused entry stays as typed, marked with its reason, instead of being filled over.
void AddQpresTotChangedAction(TDataNode &node, std::function<void()> handler);
// Binds the node's form's QpresTot-changed event to that action; releases it again.
void BindQpresTotChanged(TDataNode &node);
void ReleaseQpresTotChanged(TDataNode &node);
// The end of filling: the node's description as the group caption, the data-changed event set to
// `onDataChanged`, the import button enabled, the node's common fill (which applies the read-only state)
// and the computed fields read-only again.
void FinishNPRFill(TDataNode &node, Tfrm_EnNPR &form, TBaseForm::TNotifyEvent onDataChanged);
