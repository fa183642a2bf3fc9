// VdFProject.cpp
#include "model/VdFProject.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Memo.h"
#include "controls/C_Panel.h"
#include "core/VdChoiceLists.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

// Shows the project's data in one group box and gives typed access to it. The widgets hold the
// values themselves: setters write straight into them and getters read them back, so there is no
// second copy to keep in step. The status combos carry each choice's code as item data, and
// callers exchange those codes rather than positions. The three line edits and both combos report
// changes through DataChanged, while typing in the name also fires OnProjectNameChanged. The
// global pointer follows the most recently constructed form.
Tfrm_Project *frm_Project = nullptr;

namespace {

// The code is stored beside the text as item data, so the setters can find an item by its code and
// the list may be reordered without changing what a stored status means.
void FillStatusCombo(TtolvernComboBox *combo, const TStringList &list)
{
    for (int i = 0; i < list.Count(); ++i)
        combo->addItem(list.Strings(i), list.Code(i));
}

// No selection reads as 0, so a caller cannot tell it apart from an item whose code is 0.
int SelectedCode(const TtolvernComboBox *combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

// An invalid date gives an empty text. The time of day is dropped, and the format follows the
// default locale at the moment of the call.
QString DateText(const QDateTime &value)
{
    return value.isValid() ? QLocale().toString(value.date(), QLocale::ShortFormat) : QString();
}

} // namespace

Tfrm_Project::Tfrm_Project(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_Project"));
    setWindowTitle(QStringLiteral("Project"));

    grpProject = new TtolvernGroupBox(QStringLiteral("Projectgegevens"), this);
    grpProject->setObjectName(QStringLiteral("grpProject"));
    auto makeEdit = [this](const char *name, int maxLength) {
        auto *edit = new TtolvernStringEdit(grpProject);
        edit->setObjectName(QString::fromLatin1(name));
        // QLineEdit applies this limit to text set with setText as well as to typing, so a text of
        // 90 characters in a field of 80 keeps its first 80.
        edit->setMaxLength(maxLength);
        return edit;
    };
    edtProjectNr = makeEdit("edtProjectNr", 30);
    edtDossierNr = makeEdit("edtDossierNr", 30);
    edtProjectNaam = makeEdit("edtProjectNaam", 80);
    cbxStatusProject = new TtolvernComboBox(grpProject);
    cbxStatusProject->setObjectName(QStringLiteral("cbxStatusProject"));
    FillStatusCombo(cbxStatusProject, ProjectFaseList);
    cbxStatusBerekening = new TtolvernComboBox(grpProject);
    cbxStatusBerekening->setObjectName(QStringLiteral("cbxStatusBerekening"));
    FillStatusCombo(cbxStatusBerekening, StatusBerekeningList);
    memBeschrijving = new TTolvernMemo(grpProject);
    memBeschrijving->setObjectName(QStringLiteral("memBeschrijving"));
    lblAanmaakdatumWaarde = new QLabel(grpProject);
    lblAanmaakdatumWaarde->setObjectName(QStringLiteral("lblAanmaakdatumWaarde"));
    lblGewijzigdWaarde = new QLabel(grpProject);
    lblGewijzigdWaarde->setObjectName(QStringLiteral("lblGewijzigdWaarde"));

    auto *grid = new QGridLayout(grpProject);
    const QList<QPair<QString, QWidget *>> rows{{QStringLiteral("CERTAVO-NL Registratienr."), edtProjectNr},
                                                {QStringLiteral("Dossiernummer"), edtDossierNr},
                                                {QStringLiteral("Projectnaam"), edtProjectNaam},
                                                {QStringLiteral("Status project"), cbxStatusProject},
                                                {QStringLiteral("Status berekening"), cbxStatusBerekening},
                                                {QStringLiteral("Beschrijving"), memBeschrijving},
                                                {QStringLiteral("Aanmaakdatum"), lblAanmaakdatumWaarde},
                                                {QStringLiteral("Laatst gewijzigd op"), lblGewijzigdWaarde}};
    for (int row = 0; row < rows.size(); ++row) {
        auto *label = new QLabel(rows[row].first, grpProject);
        label->setBuddy(rows[row].second);
        // Top alignment keeps the label beside the first line of the description, whose editor can
        // be taller than one line.
        grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(rows[row].second, row, 1);
    }
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpProject);
    layout->addStretch(1);

    // textEdited fires for typing but not for setText, unlike textChanged. The handler is looked
    // up at each edit, so it may be assigned after construction or left empty.
    connect(edtProjectNaam, &QLineEdit::textEdited, this, [this] {
        if (OnProjectNameChanged)
            OnProjectNameChanged(this);
    });
    // editingFinished comes on Enter or when the field loses focus, so DataChanged is not run for
    // each keystroke.
    for (auto *edit : {edtProjectNr, edtDossierNr, edtProjectNaam})
        connect(edit, &QLineEdit::editingFinished, this, [this] { DataChanged(); });
    // OnChange is a single callback slot, not a signal: assigning another handler to it would cut
    // off DataChanged.
    cbxStatusProject->OnChange = [this] { DataChanged(); };
    cbxStatusBerekening->OnChange = [this] { DataChanged(); };

    SetControls(this);
    // Set last, when all widgets exist, so code that goes through the global pointer finds a
    // complete form.
    frm_Project = this;
}

// The pointer is cleared only if it still refers to this form. If form A is followed by form B,
// destroying A leaves the pointer at B.
Tfrm_Project::~Tfrm_Project()
{
    if (frm_Project == this)
        frm_Project = nullptr;
}

QString Tfrm_Project::GetProjectNr() const
{
    return edtProjectNr->GetValue();
}
void Tfrm_Project::SetProjectNr(const QString &value)
{
    edtProjectNr->SetValue(value);
}
QString Tfrm_Project::GetDossierNr() const
{
    return edtDossierNr->GetValue();
}
void Tfrm_Project::SetDossierNr(const QString &value)
{
    edtDossierNr->SetValue(value);
}
QString Tfrm_Project::GetProjectName() const
{
    return edtProjectNaam->GetValue();
}
void Tfrm_Project::SetProjectName(const QString &value)
{
    edtProjectNaam->SetValue(value);
}
QStringList Tfrm_Project::GetProjectDescr() const
{
    return memBeschrijving->GetLines();
}
void Tfrm_Project::SetProjectDescr(const QStringList &value)
{
    memBeschrijving->SetLines(value);
}
int Tfrm_Project::GetStatusProject() const
{
    return SelectedCode(cbxStatusProject);
}
// findData gives -1 for an unknown code, which clears the selection. The number itself is not
// kept: after setting a code the list lacks, GetStatusProject returns 0.
void Tfrm_Project::SetStatusProject(int value)
{
    cbxStatusProject->setCurrentIndex(cbxStatusProject->findData(value));
}
int Tfrm_Project::GetStatusBerekening() const
{
    return SelectedCode(cbxStatusBerekening);
}
// Works as SetStatusProject does, but looks the code up in the calculation statuses, so the codes
// of the two lists are not interchangeable.
void Tfrm_Project::SetStatusBerekening(int value)
{
    cbxStatusBerekening->setCurrentIndex(cbxStatusBerekening->findData(value));
}
// Only the formatted text is kept, so the original QDateTime cannot be recovered from the form; an
// invalid value empties the label.
void Tfrm_Project::SetCreateDate(const QDateTime &value)
{
    lblAanmaakdatumWaarde->setText(DateText(value));
}
void Tfrm_Project::SetModifiedDate(const QDateTime &value)
{
    lblGewijzigdWaarde->setText(DateText(value));
}
QString Tfrm_Project::CreateDateText() const
{
    return lblAanmaakdatumWaarde->text();
}
QString Tfrm_Project::ModifiedDateText() const
{
    return lblGewijzigdWaarde->text();
}

// Read-only edits still let the user select and copy their text, which disabling them would
// prevent. SetControls runs after the flags have changed, so it meets the form in its new state.
void Tfrm_Project::SetFormReadOnly(bool value)
{
    for (auto *edit : {edtProjectNr, edtDossierNr, edtProjectNaam})
        edit->setReadOnly(value);
    memBeschrijving->SetReadOnly(value);
    SetControls(this);
}
