// The error barrier: a failure of an event never reaches Qt's event loop. The places where events enter
// the program (node actions, form changes) and the application's own event dispatch show it to the
// person, a Dutch lead line first, and the program goes on.
#include "core/VdErrorBarrier.h"

#include "controls/BaseForm.h"
#include "core/VdActions.h"
#include "core/VdException.h"
#include "core/VdMessages.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// One row of the table of failures. Raise throws, and Detail is what the body must hold after the
// lead and the blank line.
struct TFailureCase {
    const char *Name;
    std::function<void()> Raise;
    QString Detail; // what follows the lead line
};

// gtest finds this overload through the type's namespace and prints the row's name; without it a
// failing case would be reported as raw bytes.
void PrintTo(const TFailureCase &c, std::ostream *os)
{
    *os << c.Name;
}

class ErrorBarrier : public ::testing::TestWithParam<TFailureCase> {};

TEST_P(ErrorBarrier, ShowsTheFailureUnderItsLeadAndGoesOn)
{
    TScriptedDialogs dialogs;
    // The answer is queued before the failure is raised, because the message asks for it while
    // RunGuarded is still running.
    dialogs.Press(QStringLiteral("OK"));
    EXPECT_FALSE(RunGuarded(GetParam().Raise, kLeadCalculationFailed));
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    const TMessageRequest &message = dialogs.AskedMessages()[0];
    EXPECT_EQ(message.MessageType, TMessageType::MtError);
    EXPECT_EQ(message.Body, kLeadCalculationFailed + QStringLiteral("\n\n") + GetParam().Detail);
}

// The rows differ in what can be read from the thrown object. bad_alloc is itself a
// std::exception, so it has to be told apart before the general case, or its what() text would
// appear instead of kLeadOutOfMemory. A thrown int has no text at all and gets a fixed sentence.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorBarrier,
    ::testing::Values(TFailureCase{"ProgramError",
                                   [] { throw ERangeError(QStringLiteral("Waarde buiten bereik")); },
                                   QStringLiteral("Waarde buiten bereik")},
                      TFailureCase{"OutOfMemory", [] { throw std::bad_alloc(); }, kLeadOutOfMemory},
                      TFailureCase{"StandardError",
                                   [] { throw std::runtime_error("vector::_M_range_check"); },
                                   QStringLiteral("vector::_M_range_check")},
                      TFailureCase{"AnythingElse", [] { throw 42; }, QStringLiteral("Onbekende fout.")}),
    [](const ::testing::TestParamInfo<TFailureCase> &info) { return std::string(info.param.Name); });

TEST(ErrorBarrierRun, WorkThatGoesThroughShowsNothing)
{
    // No answer is queued: a message that came up anyway would be found in AskedMessages.
    TScriptedDialogs dialogs;
    int runs = 0;
    EXPECT_TRUE(RunGuarded([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
}

TEST(ErrorBarrierRun, AFailureThatCarriesItsLeadIsShownAlone)
{
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("OK"));
    // The text already consists of lead, blank line and detail. With the empty lead given to
    // RunGuarded it must come out unchanged, with no second lead or blank line before it.
    const QString own = LeadAndDetail(kLeadCatalogueUnusable.arg(QStringLiteral("NMD.sqlite")),
                                      QStringLiteral("no such table: Afval"));
    EXPECT_FALSE(RunGuarded([&] { throw EVdException(own); }, QString()));
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(
        dialogs.AskedMessages()[0].Body,
        QStringLiteral("De productcatalogus NMD.sqlite kan niet worden gebruikt.\n\nno such table: Afval"));
}

// ---- The places where events enter ---------------------------------------------------------------------

class TChangingForm final : public TBaseForm {
public:
    using TBaseForm::DataChanged;
    using TBaseForm::DescriptionChanged;
    using TBaseForm::OnlyReadForm;
};

TEST(ErrorBarrierAtTheEntries, AFormsChangeAndANodesActionShowTheirFailure)
{
    TScriptedDialogs dialogs;
    TChangingForm form;
    const auto failing = [](TBaseForm *) { throw EVdException(QStringLiteral("Rekenfout")); };
    form.SetOnDataChanged(failing);
    form.SetOnOnlyReadForm(failing);
    form.SetOnDescriptionChanged(failing);
    TLogAbleAction action;
    action.SetOnLogExecute([](QObject *) { throw std::bad_alloc(); });
    // One OK for each failure below: three changes of the form and two runs of the action.
    for (int i = 0; i < 5; ++i)
        dialogs.Press(QStringLiteral("OK"));

    form.DataChanged();
    form.OnlyReadForm();
    form.DescriptionChanged();
    // The action is run twice, through Qt's trigger and by calling LogExecute directly, and each
    // way has to show its own message.
    action.trigger();
    action.LogExecute(&action);

    ASSERT_EQ(dialogs.AskedMessages().size(), 5);
    // Messages are recorded in the order of the calls, so 0 to 2 belong to the form and 3 and 4 to
    // the action.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialogs.AskedMessages()[i].Body, kLeadCommandFailed + QStringLiteral("\n\nRekenfout"));
    for (int i = 3; i < 5; ++i)
        EXPECT_EQ(dialogs.AskedMessages()[i].Body,
                  kLeadCommandFailed + QStringLiteral("\n\n") + kLeadOutOfMemory);
}

// ---- The application's last line ------------------------------------------------------------------------

// An object whose own event handling fails, as a control of the program's may.
class TFailingReceiver final : public QObject {
public:
    int Handled = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Counted before the throw, so Handled shows that an event arrived even though its
        // handling failed.
        ++Handled;
        throw EVdException(QStringLiteral("Fout in een gebeurtenis"));
    }
};

TEST(ApplicationBarrier, AFailureInAnyEventIsShownAndTheEventLoopGoesOn)
{
    // The catching is done by the dispatch of the application object, so the test means something
    // only when the running application is a TVdApplication.
    ASSERT_NE(qobject_cast<TVdApplication *>(QCoreApplication::instance()), nullptr);
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("OK")).Press(QStringLiteral("OK"));
    TFailingReceiver receiver;
    QEvent sent(QEvent::User);
    // The failure comes back to the sender as false, the same as an event nobody handled. The
    // event lives on the stack, since sendEvent does not take ownership, while postEvent does.
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &sent));
    // A posted event fails in the event loop itself; the loop goes on with the next.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    EXPECT_EQ(receiver.Handled, 2);
    ASSERT_EQ(dialogs.AskedMessages().size(), 2);
    for (const TMessageRequest &message : dialogs.AskedMessages())
        EXPECT_EQ(message.Body, kLeadCommandFailed + QStringLiteral("\n\nFout in een gebeurtenis"));
}

} // namespace
