// VdFEnGebGebruik.cpp
#include "energy/VdFEnGebGebruik.h"

#include "controls/C_Combo.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Shows the operating hours, days per week and area class of a building and converts between the
// clock times on screen and the day fractions its callers use. Changes of the four inputs come
// together in CompChange, which raises the data-changed event and then OnFormChanged unless the
// handlers are unhooked. Code that fills the form has to unhook them first, because setting a time
// from code also signals a change. The constructor and destructor keep the global pointer.
Tfrm_GebGebruik *frm_GebGebruik = nullptr;

namespace {

const QString kVanCaption = QStringLiteral("Bedrijfstijd gebouw van");
const QString kAantalDgnCaption = QStringLiteral("Aantal dagen per week dat gebouw gebruikt wordt");
const QString kOppWerknemerCaption = QStringLiteral("Oppervlakte gebruiksoppervlakte per persoon");

constexpr int kMSecsPerDay = 24 * 60 * 60 * 1000;
constexpr int kSecsPerHour = 60 * 60;
constexpr int kSecsPerMinute = 60;
// The days item selected on a new form: a five-day week.
constexpr int kStandaardDagenItem = 5;

QTime TimeOfDay(double fraction)
{
    const auto msecs = static_cast<int>(std::lround(fraction * kMSecsPerDay));
    return QTime::fromMSecsSinceStartOfDay(std::clamp(msecs, 0, kMSecsPerDay - 1));
}

double DayFraction(const QTime &time)
{
    // The cast forces a floating-point division; in whole numbers every time would give 0. 06:00
    // is 21,600,000 ms and gives 0.25.
    return static_cast<double>(time.msecsSinceStartOfDay()) / kMSecsPerDay;
}

} // namespace

TBedrijfstijdEdit::TBedrijfstijdEdit(QWidget *parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm"));
    setToolTip(QStringLiteral("PageUp/PageDown voor uren. Pijltjes toetsen voor minuten."));
}

// Handles four keys itself, so that their step does not depend on whether the cursor is in the
// hours or the minutes. The step is added to the whole time: Up at 08:59 gives 09:00, and PageUp
// at 23:30 gives 00:30. Other keys keep the normal behaviour of the time edit.
void TBedrijfstijdEdit::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_PageUp:
        step = kSecsPerHour;
        break;
    case Qt::Key_PageDown:
        step = -kSecsPerHour;
        break;
    case Qt::Key_Up:
        step = kSecsPerMinute;
        break;
    case Qt::Key_Down:
        step = -kSecsPerMinute;
        break;
    default:
        QTimeEdit::keyPressEvent(event);
        return;
    }
    // Accepted for a read-only edit too, so that the key does not travel on to the parent widget.
    event->accept();
    if (!isReadOnly())
        setTime(time().addSecs(step));
}

Tfrm_GebGebruik::Tfrm_GebGebruik(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_GebGebruik"));
    setWindowTitle(QStringLiteral("Gebouw gebruik"));

    grpGebouwgebruik = new TtolvernGroupBox(QStringLiteral("Gebouwgebruik"), this);
    grpGebouwgebruik->setObjectName(QStringLiteral("grpGebouwgebruik"));
    QWidget *g = grpGebouwgebruik;
    rzDTVan = new TBedrijfstijdEdit(g);
    rzDTVan->setObjectName(QStringLiteral("rzDTVan"));
    rzDTTot = new TBedrijfstijdEdit(g);
    rzDTTot->setObjectName(QStringLiteral("rzDTTot"));
    rzCbxAantalDgn = MakeChoiceCombo(g, QStringLiteral("rzCbxAantalDgn"), DagenList);
    // The starting selections are made before the change handlers are attached below, so building
    // the form raises no event.
    rzCbxAantalDgn->setCurrentIndex(kStandaardDagenItem);
    rzCbxOppWerknemer = MakeChoiceCombo(g, QStringLiteral("rzCbxOppWerknemer"), OppervlakteBKlasseList);
    rzCbxOppWerknemer->setCurrentIndex(0);
    lblMIGwarning = MakeLabel(g, QStringLiteral("lblMIGwarning"), ProfileWarningText(), nullptr);
    lblMIGwarning->setWordWrap(true);

    auto *times = new QHBoxLayout;
    times->addWidget(rzDTVan);
    times->addWidget(MakeLabel(g, QStringLiteral("lblTot"), QStringLiteral("tot"), rzDTTot));
    times->addWidget(rzDTTot);
    times->addStretch(1);
    auto *grid = new QGridLayout(grpGebouwgebruik);
    lblVan = MakeLabel(g, QStringLiteral("lblVan"), kVanCaption, rzDTVan);
    grid->addWidget(lblVan, 0, 0);
    grid->addLayout(times, 0, 1);
    lblAantalDgn = AddLabelledRow(grid, 1, QStringLiteral("lblAantalDgn"), kAantalDgnCaption, rzCbxAantalDgn);
    lblOppWerknemer =
        AddLabelledRow(grid, 2, QStringLiteral("lblOppWerknemer"), kOppWerknemerCaption, rzCbxOppWerknemer);
    grid->addWidget(lblMIGwarning, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpGebouwgebruik);
    layout->addStretch(1);

    for (TBedrijfstijdEdit *edit : {rzDTVan, rzDTTot})
        connect(edit, &QTimeEdit::timeChanged, this, [this] { CompChange(); });
    for (TtolvernComboBox *combo : {rzCbxAantalDgn, rzCbxOppWerknemer})
        combo->OnChange = [this] { CompChange(); };

    // Rewrites the captions of three labels, so it has to come after the rows that create them.
    SetShowMIGWarning(false);
    SetControls(this);
    frm_GebGebruik = this;
}

Tfrm_GebGebruik::~Tfrm_GebGebruik()
{
    if (frm_GebGebruik == this)
        frm_GebGebruik = nullptr;
}

void Tfrm_GebGebruik::CompChange()
{
    // Without this stop, a node that fills the form in answer to OnFormChanged would set off the
    // same event again through the time edits.
    if (!FHooked)
        return;
    DataChanged();
    OnFormChanged(this);
}

double Tfrm_GebGebruik::GetBedrijfTijdVan() const
{
    return DayFraction(rzDTVan->time());
}

void Tfrm_GebGebruik::SetBedrijfTijdVan(double value)
{
    rzDTVan->setTime(TimeOfDay(value));
}

double Tfrm_GebGebruik::GetBedrijfTijdTot() const
{
    return DayFraction(rzDTTot->time());
}

void Tfrm_GebGebruik::SetBedrijfTijdTot(double value)
{
    rzDTTot->setTime(TimeOfDay(value));
}

int Tfrm_GebGebruik::GetAantalDagen(int fallback) const
{
    return ChoiceCode(rzCbxAantalDgn, fallback);
}

void Tfrm_GebGebruik::SetAantalDagen(int value)
{
    SelectChoiceCode(rzCbxAantalDgn, value);
}

// Gives the code of the selected class, whereas SetOppWerkNemer takes its position in the list;
// the two values are not interchangeable.
int Tfrm_GebGebruik::GetOppWerkNemer(int fallback) const
{
    return ChoiceCode(rzCbxOppWerknemer, fallback);
}

void Tfrm_GebGebruik::SetOppWerkNemer(int count, int index)
{
    if (count < 1 || count > OppervlakteBKlasseList.Count())
        count = OppervlakteBKlasseList.Count();
    // The items are the first ones of a fixed list, so an equal count means equal items and the
    // combo can stay as it is. Rebuilding loses the selection, which is why the index is set
    // afterwards.
    if (rzCbxOppWerknemer->count() != count) {
        rzCbxOppWerknemer->clear();
        for (int i = 0; i < count; ++i)
            rzCbxOppWerknemer->addItem(OppervlakteBKlasseList.Strings(i), OppervlakteBKlasseList.Code(i));
    }
    // A negative index also selects the last item: with 3 classes, both -1 and 5 select item 2.
    rzCbxOppWerknemer->setCurrentIndex(index >= 0 && index < count ? index : count - 1);
}

int Tfrm_GebGebruik::OppWerkNemerCount() const
{
    return rzCbxOppWerknemer->count();
}

void Tfrm_GebGebruik::SetShowMIGWarning(bool value)
{
    // The captions are built from the fixed texts rather than from what the labels show, so
    // repeated calls do not pile up stars.
    ShowProfileWarning(lblMIGwarning, value);
    lblOppWerknemer->setText(ProfileStarCaption(kOppWerknemerCaption, value));
    lblAantalDgn->setText(ProfileStarCaption(kAantalDgnCaption, value));
    lblVan->setText(ProfileStarCaption(kVanCaption, value));
}
