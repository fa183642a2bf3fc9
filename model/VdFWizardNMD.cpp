// VdFWizardNMD.cpp
#include "model/VdFWizardNMD.h"

#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "controls/C_Edit.h"
#include "controls/ComponentValidator.h"
#include "core/VdDialogs.h"
#include "core/VdErrorBarrier.h"
#include "core/VdMessages.h"
#include "core/VdNodeClipboard.h"
#include "core/VdNumbers.h"
#include "core/VdReadWrite.h"
#include "core/VdSQLiteStore.h"
#include "core/VdSqlite.h"
#include "core/VdStringList.h"
#include "core/VdTolerance.h"
#include "core/VdTreeWalker.h"
#include "core/VdTypes.h"
#include "model/Factory.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <zip.h>

#include <array>
#include <memory>

namespace {

// Adds a building from an archive of example projects to a neighbourhood and scales its materials
// to a floor area the user enters. RunGebouwWizard drives it: open the archive, ask in the dialog,
// unpack the chosen item to a temporary file, read that into a separate project, and stream its
// design into a newly inserted building. The position in the dialog's list is the index into the
// archive's name and item lists, so the list must be filled in archive order. The steps after the
// dialog report trouble by throwing EGebouwWizard with text for the user, and RunGebouwWizard
// turns it into a message.
const QString kCaption = QStringLiteral("Gebouwwizard");
const QString kOK = QStringLiteral("OK");
const QString kExtension = QStringLiteral(".lumo");
// What OK says when a field of the dialog holds the new building up.
const QString kNotAdded = QStringLiteral("Het gebouw is nog niet toegevoegd.");

const QString kUitleg = QStringLiteral(
    "<b>Gebouwwizard</b><br><br>Kies uit de lijst met voorbeeldgebouwen een gebouw. Vul een bruto "
    "vloeroppervlakte (BVO) in m². Naar verhouding van het ingevulde BVO en het BVO uit het "
    "voorbeeldgebouw worden aangepaste hoeveelheden voor de producten uit het voorbeeldgebouw "
    "bepaald.<br><br>Er zal een nieuw gebouw toegevoegd worden aan het huidige project. Nieuw "
    "aangemaakte gebouwen zijn in de wizard niet meer wijzigbaar.");

TWizardDialogRunner &DialogRunner()
{
    // Made at the first call. An empty function is a valid state: RunGebouwWizard then falls back
    // to exec().
    static TWizardDialogRunner runner;
    return runner;
}

QString Native(const QString &fileName)
{
    return QDir::toNativeSeparators(fileName);
}

QString ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error struct, so it is copied into a QString before zip_error_fini
    // releases it.
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString Megabytes(int64_t bytes)
{
    // Bytes to binary megabytes with one decimal: 67108864 bytes is 64 × 1024 × 1024 and is shown
    // as 64 with one decimal.
    return FormatFixed(double(bytes) / (1024.0 * 1024.0), 1);
}

// Being noreturn matters to the callers: they use a pointer or index straight after the check that
// calls this, without an else.
[[noreturn]] void Fail(const QString &message)
{
    throw EGebouwWizard(message);
}

// A plain picture of a building for the dialog: a block of storeys with windows under a flat roof, and a
// house with a pitched roof beside it.
QPixmap BuildingPicture()
{
    QPixmap picture(120, 120);
    // A new QPixmap has undefined content, so it is cleared before anything is drawn around the
    // shapes.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));

    painter.setBrush(QColor(214, 196, 168));
    painter.drawRect(QRectF(10, 22, 56, 90));
    painter.setBrush(QColor(170, 205, 230));
    // Windows start at x 16, 33 and 50, so the last ends at 60, inside the block's right edge at
    // 66. The lowest row starts at y 94 and ends at 103, above the ground at 112.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRectF(16 + column * 17, 30 + row * 16, 10, 9));

    // The roof runs from x 64 to 112 and so overhangs the wall below it, 70 to 106, by 6 on both
    // sides.
    QPainterPath roof;
    roof.moveTo(64, 70);
    roof.lineTo(88, 46);
    roof.lineTo(112, 70);
    roof.closeSubpath();
    painter.setBrush(QColor(170, 70, 50));
    painter.drawPath(roof);
    painter.setBrush(QColor(236, 226, 206));
    painter.drawRect(QRectF(70, 70, 36, 42));
    painter.setBrush(QColor(120, 84, 52));
    painter.drawRect(QRectF(82, 88, 12, 24));
    // The ground goes last and thicker, at y 112, where the block (22 + 90), the house (70 + 42)
    // and the door (88 + 24) all end.
    painter.setPen(QPen(QColor(60, 60, 60), 2.0));
    painter.drawLine(QPointF(2, 112), QPointF(118, 112));
    return picture;
}

// Collects what reading the example says about products the catalogue lacks, for the warning afterwards.
class TLoadMessagesScope final {
public:
    // Redirects the global message list to this object. The earlier list is remembered, so scopes
    // can be nested, and copying is forbidden because a copy would restore it a second time.
    TLoadMessagesScope() : FPrevious(GetLoadMessages()) { SetLoadMessages(&FMessages); }
    // Runs before FMessages is destroyed, also when an exception unwinds, so the global pointer
    // does not keep referring to a list that is gone.
    ~TLoadMessagesScope() { SetLoadMessages(FPrevious); }
    TLoadMessagesScope(const TLoadMessagesScope &) = delete;
    TLoadMessagesScope &operator=(const TLoadMessagesScope &) = delete;

    // Gives a copy, so the lines can be kept after the scope has ended.
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < FMessages.Count(); ++i)
            lines << FMessages.Strings(i);
        return lines;
    }

private:
    TStringList FMessages;
    TStringList *FPrevious;
};

// The example, read into a project of its own that lives as long as the wizard needs it.
struct TVoorbeeld {
    // Owns the tree that Gebouw and Ontwerp point into: both are valid only while this project
    // lives. Moving the struct leaves them valid, because the project itself stays where it is.
    std::unique_ptr<TProject> Project;
    TGebouw *Gebouw = nullptr;
    TGebouwScenario *Ontwerp = nullptr;
    // The format the file was read in; AddVoorbeeldGebouw needs it again to read the design back
    // from its in-memory store.
    QString Cookie;
};

// Reads the file into its own project and picks the first building of the first neighbourhood. The
// result has both pointers filled, or the function has thrown; an EVdException from reading is
// turned into EGebouwWizard with the example's name in front.
TVoorbeeld ReadVoorbeeld(const QString &fileName, const QString &name)
{
    TFactory::Register();
    TVoorbeeld voorbeeld;
    voorbeeld.Project = std::make_unique<TProject>();
    TProject &project = *voorbeeld.Project;
    // A new project comes with an empty neighbourhood; the example's own must be the first.
    project.Clear();
    try {
        // An example is checked as every project file that is opened: a damaged one is not taken.
        project.RestoreFile(fileName, false);
        TSQLiteReader reader(project.GetDB());
        reader.ReadFileHeader(voorbeeld.Cookie);
        // Only the current format passes. The design is later written out by today's writer and
        // read back with this same cookie, and an older cookie would make the reader expect fields
        // that the writer does not produce.
        if (voorbeeld.Cookie != kCookieVDFL400)
            Fail(QStringLiteral("Het voorbeeldgebouw \"%1\" is niet met deze versie van het programma "
                                "opgeslagen en kan niet worden overgenomen.")
                     .arg(name));
        project.ReadFromStream(reader, voorbeeld.Cookie);
        NoteCutTexts(reader);
    } catch (const EGebouwWizard &) {
        // EGebouwWizard is itself an EVdException, so it must be caught first; otherwise the
        // message about the version would be wrapped in the general one below.
        throw;
    } catch (const EVdException &e) {
        Fail(QStringLiteral("Het voorbeeldgebouw \"%1\" kan niet worden ingelezen.").arg(name) +
             QStringLiteral("\n\n") + e.Message());
    }

    // The count is tested before the first node is asked for, and a first node that is not a TWijk
    // ends in the same message as an empty project.
    auto *wijk =
        project.GetWijkCount() > 0 ? dynamic_cast<TWijk *>(project.GetKidList().DataNodes(0)) : nullptr;
    if (!wijk || wijk->GetGebouwList().Count() == 0)
        Fail(QStringLiteral("Het voorbeeldproject \"%1\" bevat geen gebouw.").arg(name));
    voorbeeld.Gebouw = wijk->GetGebouwList().GetGebouw(0);
    // Only these two kinds can be inserted by AddVoorbeeldGebouw, which treats whatever is not WN
    // as UN. Letting another kind through here would create the wrong sort of building there.
    const TGebouwType kind = voorbeeld.Gebouw->GetGebruiksFunctie()->GetGebouwType();
    if (kind != TGebouwType::WN && kind != TGebouwType::UN)
        Fail(QStringLiteral("Het eerste gebouw van het voorbeeld \"%1\" is geen nieuwbouw. De gebouwwizard "
                            "neemt alleen een nieuwe woning of een nieuw utiliteitsgebouw over.")
                 .arg(name));
    voorbeeld.Ontwerp = voorbeeld.Gebouw->GetOntwerp();
    if (!voorbeeld.Ontwerp)
        Fail(QStringLiteral("Het eerste gebouw van het voorbeeld \"%1\" heeft geen ontwerp.").arg(name));
    return voorbeeld;
}

void ScaleQuantities(TGebouwScenario &scenario, double factor)
{
    // Only the material lines are scaled; a scenario without a material module is left as it is.
    TMatModule *materials = scenario.FirstKidOf<TMatModule>();
    if (!materials)
        return;
    const TBouwdeelList &parts = materials->GetBouwDeelList();
    // Each line of each building part is multiplied in place, so a second call would scale again:
    // with factor 2.5 a quantity of 80 becomes 200, and then 500.
    for (int p = 0; p < parts.Count(); ++p)
        for (const auto &line : parts.GetBouwdeel(p)->GetBouwDeelmatList())
            line->SetHoeveelheid(line->GetHoeveelheid() * factor);
}

// Adds the example's building to the neighbourhood of the scenario; answers the new building's scenario
// of that side. Nothing is left behind when the copy fails.
TGebouwScenario *AddVoorbeeldGebouw(TWijkScenario &scenario, const TVoorbeeld &voorbeeld, double bvo,
                                    const QString &name)
{
    TWijk *wijk = scenario.GetWijk();
    if (!wijk)
        Fail(QStringLiteral("Er is geen wijk om het gebouw aan toe te voegen."));

    // The example's design goes into a store of its own first, so that the neighbourhood changes only
    // once everything about the example is known to be in order.
    TSQLiteDatabase store(QStringLiteral(":memory:"));
    {
        // The writer has its own block so that it is finished and gone before a reader is opened
        // on the same store.
        TSQLiteWriter writer(store);
        voorbeeld.Ontwerp->WriteToStream(writer);
    }

    const bool woning = voorbeeld.Gebouw->GetGebruiksFunctie()->GetGebouwType() == TGebouwType::WN;
    TGebouw *building = nullptr;
    try {
        // From here on the neighbourhood holds the new building. A failure of the insert itself
        // leaves no pointer to remove, which is why it has a try block apart from the one that
        // cleans up.
        building = woning ? wijk->InsertWN() : wijk->InsertUN();
    } catch (const EVdException &e) {
        Fail(QStringLiteral("Het gebouw van het voorbeeld \"%1\" kan niet worden toegevoegd.").arg(name) +
             QStringLiteral("\n\n") + e.Message());
    }
    if (!building)
        Fail(QStringLiteral("Het gebouw van het voorbeeld \"%1\" kan niet worden toegevoegd.").arg(name));

    // Picks the scenario of the new building that lies on the side the wizard was started from,
    // which is null when the node found is not a TGebouwScenario.
    auto *target = dynamic_cast<TGebouwScenario *>(scenario.BuildingScenario(building));
    try {
        // The stream layout belongs to the class that wrote it, so the design is only read into a
        // scenario of exactly the same class name.
        if (!target || target->ClassName() != voorbeeld.Ontwerp->ClassName())
            Fail(QStringLiteral("Het ontwerp van het voorbeeld \"%1\" past niet bij het soort gebouw.")
                     .arg(name));
        {
            // Every node of the copy draws a new id: the example's ids may be anything.
            const TFreshNodeIds freshIds;
            TSQLiteReader reader(store);
            target->ReadFromStream(reader, voorbeeld.Cookie);
        }
        // The use function belongs to the building, not to the scenario: it comes along separately.
        building->SetGebruiksFunctie(*voorbeeld.Gebouw->GetGebruiksFunctie());
        // The example's own area has to be read before SetSurfaceBVO overwrites it. With 200 m² in
        // the example and 500 m² entered the factor is 2.5. An example whose area is 0 gives no
        // ratio and keeps its area and quantities as copied.
        const double exampleBVO = target->GetSurfaceBVO();
        if (!SameWithin(exampleBVO, 0.0, 1e-10)) {
            const double factor = bvo / exampleBVO;
            target->SetSurfaceBVO(bvo);
            ScaleQuantities(*target, factor);
        }
    } catch (const EVdException &e) {
        // Takes the half-made building out again before the error travels on; an index of -1 means
        // the list does not hold it.
        const int index = wijk->GetGebouwList().IndexOf(building);
        if (index >= 0)
            wijk->DeleteBuilding(index, nullptr);
        // A message already written for the user passes unchanged; another failure gets the
        // example's name in front.
        if (dynamic_cast<const EGebouwWizard *>(&e))
            throw;
        Fail(QStringLiteral("Het ontwerp van het voorbeeld \"%1\" kan niet worden overgenomen.").arg(name) +
             QStringLiteral("\n\n") + e.Message());
    }
    // The neighbourhood hands its province data and energy mix to the copied modules as to any new one.
    wijk->AfterInsertBuilding(building);
    return target;
}

// The work between the dialog and the result; raises EGebouwWizard with what the user must read. The
// warnings about products the catalogue lacks come back in loadMessages.
TGebouwScenario *RunChosenVoorbeeld(TWijkScenario &scenario, const TVoorbeeldArchief &archief, int index,
                                    double bvo, QStringList &loadMessages)
{
    // value() gives an empty name for an index outside the list; Extract then refuses that index
    // with its own message.
    const QString name = archief.Voorbeelden().value(index);
    // Qt replaces the X's with random characters and removes the file when this object goes out of
    // scope, after the design has been copied.
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("tmpXXXXXX") + kExtension));
    if (!file.open())
        Fail(
            QStringLiteral("Er kan geen tijdelijk bestand worden aangemaakt voor het voorbeeldgebouw \"%1\".")
                .arg(name));
    // Closing keeps the file and its name but releases the handle, so that Extract can open the
    // same path itself.
    file.close();
    archief.Extract(index, file.fileName());

    // Set up before both the reading and the copying, because the copy reads the design a second
    // time. When either throws, loadMessages stays as the caller passed it.
    TLoadMessagesScope messages;
    TVoorbeeld voorbeeld = ReadVoorbeeld(file.fileName(), name);
    TGebouwScenario *target = AddVoorbeeldGebouw(scenario, voorbeeld, bvo, name);
    loadMessages = messages.Lines();
    return target;
}

} // namespace

QString VoorbeeldArchiefFile()
{
    // Needs a living application object, since Qt derives the folder from it.
    return QDir(QCoreApplication::applicationDirPath()).filePath(kVoorbeeldArchief);
}

// ---- TVoorbeeldArchief -----------------------------------------------------------------------------------

TVoorbeeldArchief::TVoorbeeldArchief(const QString &fileName) : FFileName(fileName)
{
    // Checked apart from zip_open so that a missing file is not reported as a damaged one.
    if (!QFileInfo(fileName).isFile())
        Fail(QStringLiteral("Er zijn geen voorbeeldgebouwen gevonden: het bestand %1 ontbreekt.")
                 .arg(Native(fileName)));
    int error = 0;
    // ZIP_CHECKCONS makes the open itself do extra consistency checks, so a damaged archive is
    // refused here instead of after the user has made a choice.
    FZip = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // A constructor that throws gets no destructor call, and none is needed: FZip is null here, so
    // nothing is open.
    if (!FZip)
        Fail(QStringLiteral("Het bestand met voorbeeldgebouwen %1 is beschadigd en kan niet worden gelezen.")
                 .arg(Native(fileName)) +
             QStringLiteral("\n\n") + ZipErrorText(error));
    const zip_int64_t count = zip_get_num_entries(FZip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // With this flag libzip hands the name out as UTF-8 whatever encoding it guessed, which is
        // why it is decoded as UTF-8 below.
        const char *raw = zip_get_name(FZip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            continue;
        const QString item = QString::fromUtf8(raw);
        if (!item.endsWith(kExtension, Qt::CaseInsensitive) || item.endsWith(QLatin1Char('/')))
            continue;
        // "Huizen/Rij.LUMO" becomes "Huizen/Rij". An item called just ".lumo" or "Huizen/.lumo"
        // would leave no name to show and is skipped.
        const QString name = item.left(item.size() - kExtension.size());
        if (name.isEmpty() || name.endsWith(QLatin1Char('/')))
            continue;
        // The two lists grow together: position 0 here may be item 3 of the archive. Equal names
        // do no harm, since an example is chosen by position.
        FNames << name;
        FItems << uint64_t(i);
    }
}

TVoorbeeldArchief::~TVoorbeeldArchief()
{
    // Closes the archive without writing anything back.
    if (FZip)
        zip_discard(FZip);
}

// Copies one item to the target in blocks and keeps the first failure in a text, so that entry and
// file are closed before it is thrown. After a failed copy the target is empty rather than half a
// project.
void TVoorbeeldArchief::Extract(int index, const QString &targetFile) const
{
    if (index < 0 || index >= FItems.size())
        Fail(QStringLiteral("Het gekozen voorbeeldgebouw staat niet in het bestand %1.")
                 .arg(Native(FFileName)));
    const QString name = FNames.at(index);
    const zip_uint64_t item = FItems.at(index);
    const QString damaged =
        QStringLiteral(
            "Het voorbeeldgebouw \"%1\" in het bestand %2 is beschadigd en kan niet worden uitgepakt.")
            .arg(name, Native(FFileName));
    const QString tooLarge =
        QStringLiteral("Het voorbeeldgebouw \"%1\" is te groot om in te lezen (meer dan %2 MB).")
            .arg(name, Megabytes(kMaxVoorbeeldSize));

    zip_stat_t stat;
    // The valid mask tells which fields libzip could fill; the size is used only when its bit is
    // set.
    zip_stat_init(&stat);
    if (zip_stat_index(FZip, item, 0, &stat) != 0)
        Fail(damaged + QStringLiteral("\n\n") + QString::fromUtf8(zip_strerror(FZip)));
    // Refusing on the stated size comes before the target is opened, so an existing file there is
    // not truncated for an item that is too large anyway.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(kMaxVoorbeeldSize))
        Fail(tooLarge);

    QFile target(targetFile);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail(QStringLiteral("Het voorbeeldgebouw \"%1\" kan niet worden uitgepakt naar %2.")
                 .arg(name, Native(targetFile)));
    zip_file_t *entry = zip_fopen_index(FZip, item, 0);
    if (!entry)
        Fail(damaged + QStringLiteral("\n\n") + QString::fromUtf8(zip_strerror(FZip)));
    // The size in the archive's directory is a claim: the bound holds for what really comes out.
    std::array<char, 64 * 1024> buffer{};
    int64_t total = 0;
    QString failure;
    for (;;) {
        const zip_int64_t read = zip_fread(entry, buffer.data(), buffer.size());
        if (read < 0) {
            // The error text is taken while the entry is still open; it belongs to the entry,
            // which zip_fclose frees.
            failure = damaged + QStringLiteral("\n\n") + QString::fromUtf8(zip_file_strerror(entry));
            break;
        }
        if (read == 0)
            break;
        // The total is raised before the write, so no more than the limit reaches the disk:
        // exactly 67108864 bytes pass, one more is refused.
        total += read;
        if (total > kMaxVoorbeeldSize) {
            failure = tooLarge;
            break;
        }
        if (target.write(buffer.data(), read) != read) {
            failure = QStringLiteral("Het voorbeeldgebouw \"%1\" kan niet worden uitgepakt naar %2.")
                          .arg(name, Native(targetFile));
            break;
        }
    }
    // Closed on the failing paths too. It returns a libzip error code, hence ZipErrorText, and
    // reports an error that only shows at the end of the data.
    const int closed = zip_fclose(entry);
    if (failure.isEmpty() && closed != 0)
        failure = damaged + QStringLiteral("\n\n") + ZipErrorText(closed);
    // An item that ends with fewer or more bytes than stated counts as damaged even when each read
    // succeeded.
    if (failure.isEmpty() && (stat.valid & ZIP_STAT_SIZE) && zip_uint64_t(total) != stat.size)
        failure = damaged;
    target.close();
    if (!failure.isEmpty()) {
        // QFile can resize a closed file by its name, so this works after close().
        target.resize(0);
        Fail(failure);
    }
}

// ---- Tfrm_WizardNMD --------------------------------------------------------------------------------------

Tfrm_WizardNMD::Tfrm_WizardNMD(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_WizardNMD"));
    setWindowTitle(kCaption);
    setModal(true);

    lblWizardUitleg = new QLabel(this);
    lblWizardUitleg->setObjectName(QStringLiteral("lblWizardUitleg"));
    lblWizardUitleg->setTextFormat(Qt::RichText);
    lblWizardUitleg->setWordWrap(true);
    lblWizardUitleg->setText(kUitleg);
    lblWizardUitleg->setMinimumWidth(360);

    imgBuilding = new QLabel(this);
    imgBuilding->setObjectName(QStringLiteral("imgBuilding"));
    imgBuilding->setPixmap(BuildingPicture());
    imgBuilding->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *lblVoorbeeldgebouw = new QLabel(QStringLiteral("Voorbeeldgebouw"), this);
    lblVoorbeeldgebouw->setObjectName(QStringLiteral("lblVoorbeeldgebouw"));
    cbxVoorbeeldgebouw = new QComboBox(this);
    cbxVoorbeeldgebouw->setObjectName(QStringLiteral("cbxVoorbeeldgebouw"));
    cbxVoorbeeldgebouw->setEditable(false);
    cbxVoorbeeldgebouw->setMinimumContentsLength(24);
    lblVoorbeeldgebouw->setBuddy(cbxVoorbeeldgebouw);

    auto *lblBVO = new QLabel(QStringLiteral("Bruto vloeroppervlak [m² BVO]"), this);
    lblBVO->setObjectName(QStringLiteral("lblBVO"));
    edtBVO = new TTolvernDoubleEdit(this);
    edtBVO->setObjectName(QStringLiteral("edtBVO"));
    edtBVO->SetAlignment(taRightJustify);
    edtBVO->SetNumberOfDecimals(1);
    // The field itself lets 0 through; accept() turns it down with a message that says what is
    // asked.
    edtBVO->SetMinValue(0.0);
    edtBVO->SetMaxValue(kMaxWizardBVO);
    edtBVO->Loaded();
    lblBVO->setBuddy(edtBVO);

    btnOK = new QPushButton(kOK, this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    btnAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));
    // OK goes to the accept() of this class, so its checks come before closing, also when Enter
    // presses the default button.
    connect(btnOK, &QPushButton::clicked, this, &Tfrm_WizardNMD::accept);
    connect(btnAnnuleren, &QPushButton::clicked, this, &Tfrm_WizardNMD::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(lblWizardUitleg, 1);
    top->addWidget(imgBuilding, 0);

    auto *fields = new QGridLayout;
    fields->addWidget(lblVoorbeeldgebouw, 0, 0);
    fields->addWidget(cbxVoorbeeldgebouw, 0, 1);
    fields->addWidget(lblBVO, 1, 0);
    fields->addWidget(edtBVO, 1, 1);
    fields->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnnuleren);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // A valid start value, so that OK works without typing.
    SetBVO(100.0);
}

void Tfrm_WizardNMD::AddVoorbeeldgebouw(const QString &name)
{
    cbxVoorbeeldgebouw->addItem(name);
}

QStringList Tfrm_WizardNMD::Voorbeeldgebouwen() const
{
    QStringList names;
    for (int i = 0; i < cbxVoorbeeldgebouw->count(); ++i)
        names << cbxVoorbeeldgebouw->itemText(i);
    return names;
}

QString Tfrm_WizardNMD::GetActiveVoorbeeldgebouw() const
{
    return cbxVoorbeeldgebouw->currentText();
}

// Gives -1 when nothing is chosen, which accept() relies on.
int Tfrm_WizardNMD::GetActiveIndex() const
{
    return cbxVoorbeeldgebouw->currentIndex();
}

void Tfrm_WizardNMD::SetActiveIndex(int index)
{
    cbxVoorbeeldgebouw->setCurrentIndex(index);
}

double Tfrm_WizardNMD::GetBVO() const
{
    return edtBVO->GetValue();
}

void Tfrm_WizardNMD::SetBVO(double value)
{
    edtBVO->SetValue(value);
}

void Tfrm_WizardNMD::accept()
{
    // Validity is tested first, so the comparison with 0 further down looks at a value the field
    // has approved.
    if (!edtBVO->IsValid()) {
        edtBVO->ShowError();
        TellInvalidField(kNotAdded, edtBVO, edtBVO->GetErrorstring(), kCaption);
        return;
    }
    if (GetActiveIndex() < 0) {
        MessageDialogWarning(kCaption, QStringLiteral("Kies een voorbeeldgebouw."), {kOK});
        return;
    }
    if (GetBVO() <= 0.0) {
        MessageDialogWarning(kCaption, QStringLiteral("Vul een bruto vloeroppervlak groter dan 0 m² in."),
                             {kOK});
        edtBVO->setFocus();
        return;
    }
    // Only this call closes the dialog; the returns above leave it open with what was typed.
    QDialog::accept();
}

void SetWizardDialogRunner(TWizardDialogRunner runner)
{
    DialogRunner() = std::move(runner);
}

// ---- The wizard ------------------------------------------------------------------------------------------

void RunGebouwWizard(TWijkScenario &scenario, const QString &archiveFile)
{
    std::unique_ptr<TVoorbeeldArchief> archief;
    try {
        archief = std::make_unique<TVoorbeeldArchief>(archiveFile);
    } catch (const EGebouwWizard &e) {
        MessageDialogError(kCaption, e.Message(), {kOK});
        return;
    }
    if (archief->Voorbeelden().isEmpty()) {
        MessageDialogInfo(kCaption,
                          QStringLiteral("Er zijn geen voorbeeldgebouwen gevonden in het bestand %1.")
                              .arg(Native(archiveFile)),
                          {kOK});
        return;
    }

    int index = -1;
    double bvo = 0.0;
    {
        // The dialog has a block of its own so that it is gone before the work starts; choice and
        // area are copied out first.
        Tfrm_WizardNMD dialog(QApplication::activeWindow());
        for (const QString &name : archief->Voorbeelden())
            dialog.AddVoorbeeldgebouw(name);
        dialog.SetActiveIndex(0);
        const int answer = DialogRunner() ? DialogRunner()(dialog) : dialog.exec();
        if (answer != QDialog::Accepted)
            return;
        index = dialog.GetActiveIndex();
        bvo = dialog.GetBVO();
    }

    // From here a null pointer means that nothing was added, and a filled failure text is what the
    // user gets to read.
    TGebouwScenario *added = nullptr;
    QStringList loadMessages;
    QString failure;
    {
        // The block ends before the messages below, so the busy cursor is not shown over them.
        TBusyCursorGuard busy;
        try {
            added = RunChosenVoorbeeld(scenario, *archief, index, bvo, loadMessages);
        } catch (...) {
            // Asks for the exception being handled, so it has to be called inside the catch block.
            failure = CurrentFailureText();
        }
        if (added) {
            // The new building shows like any other: named, its reference hidden, everything recalculated.
            try {
                scenario.AfterInsertBuilding();
            } catch (...) {
                // A building whose calculation fails would fail every later edit too: it does not stay.
                failure = LeadAndDetail(
                    QStringLiteral(
                        "Het voorbeeldgebouw \"%1\" kan niet worden overgenomen: de berekening ervan "
                        "is mislukt.")
                        .arg(archief->Voorbeelden().value(index)),
                    CurrentFailureText());
                // The building is looked up through its scenario while that still exists; the
                // delete below takes both away, so added is cleared first.
                TWijk *wijk = scenario.GetWijk();
                const int building = wijk ? wijk->GetGebouwList().IndexOf(added->GetMother()) : -1;
                added = nullptr;
                if (building >= 0) {
                    try {
                        wijk->DeleteBuilding(building, &scenario);
                    } catch (...) {
                        // A failing removal is added to the first message instead of replacing it,
                        // so the original cause stays readable.
                        failure = LeadAndDetail(failure, CurrentFailureText());
                    }
                }
            }
        }
    }
    if (!failure.isEmpty())
        MessageDialogError(kCaption, failure, {kOK});
    if (!added)
        return;
    if (!loadMessages.isEmpty()) {
        // An empty line sets the advice apart from the list of products.
        loadMessages << QString() << QStringLiteral("Controleer de materialen in het project.");
        MessageDialogWarning(QStringLiteral("Waarschuwing"), loadMessages.join(QLatin1Char('\n')), {kOK});
    }
    if (added->GetTreeView())
        added->ShowAndSelect();
    scenario.FillGrid();
}
