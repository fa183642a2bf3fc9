// VdFProject.h
#pragma once

#include "controls/BaseForm.h"

#include <QDateTime>

class QLabel;
class TtolvernComboBox;
class TtolvernGroupBox;
class TTolvernMemo;
class TtolvernStringEdit;

// The project's own data: numbers, name, statuses, description and dates.
class Tfrm_Project final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_Project(QWidget *parent = nullptr);
    ~Tfrm_Project() override;

    QString GetProjectNr() const;
    void SetProjectNr(const QString &value);
    QString GetDossierNr() const;
    void SetDossierNr(const QString &value);
    QString GetProjectName() const;
    void SetProjectName(const QString &value);
    QStringList GetProjectDescr() const;
    void SetProjectDescr(const QStringList &value);
    // The status numbers of the two choice lists; a number the list lacks selects nothing.
    int GetStatusProject() const;
    void SetStatusProject(int value);
    int GetStatusBerekening() const;
    void SetStatusBerekening(int value);
    // Shown as dates in the user's short date format.
    void SetCreateDate(const QDateTime &value);
    void SetModifiedDate(const QDateTime &value);
    QString CreateDateText() const;
    QString ModifiedDateText() const;

    void SetFormReadOnly(bool value);

    // Fired while the user types the project name.
    TNotifyEvent OnProjectNameChanged;

private:
    TtolvernGroupBox *grpProject = nullptr;
    TtolvernStringEdit *edtProjectNr = nullptr;
    TtolvernStringEdit *edtDossierNr = nullptr;
    TtolvernStringEdit *edtProjectNaam = nullptr;
    TtolvernComboBox *cbxStatusProject = nullptr;
    TtolvernComboBox *cbxStatusBerekening = nullptr;
    TTolvernMemo *memBeschrijving = nullptr;
    QLabel *lblAanmaakdatumWaarde = nullptr;
    QLabel *lblGewijzigdWaarde = nullptr;
};

// The application's instance, null while there is none.
extern Tfrm_Project *frm_Project;
