// VdNodeClipboard.cpp
#include "core/VdNodeClipboard.h"

#include "core/VdDataNode.h"
#include "core/VdDialogs.h"
#include "core/VdErrorBarrier.h"
#include "core/VdIdDispatch.h"
#include "core/VdMessages.h"
#include "core/VdReadWrite.h"
#include "core/VdTreeView.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

int FreshIdDepth = 0;

const QString kPasteCancelledCaption = QStringLiteral("Plakken geannuleerd");
const QString kPasteCancelledBody = QStringLiteral(
    "Gebouwtype, gebouwcategorie of de rekenmethode van het te plakken gebouw komt niet overeen "
    "met het ontwerp gebouw. Het plakken wordt afgebroken.");

QString TreeViewName(const TDataNode &node)
{
    return node.GetTreeView() ? node.GetTreeView()->objectName() : QString();
}

// The clipboard's node payload, or an empty array when it holds none.
QByteArray ClipboardPayload()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(NodeClipboardMimeType()))
        return {};
    return mime->data(NodeClipboardMimeType());
}

// Takes a node that GetPasteTargetNode made out of its owner again, the way the owner deletes its kids.
void DiscardPasteTarget(TDataNode *target)
{
    if (TDataNode *owner = target->GetParent())
        owner->DeleteKid(target);
}

} // namespace

QString NodeClipboardMimeType()
{
    return QStringLiteral("application/x-vd-") + kNodeClipboardFormat;
}

QByteArray NodeClipboardPayload(const TDataNode &node)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        const std::unique_ptr<IWriter> writer = TWriterFactory::CreateFromBinStream(buffer);
        writer->WriteFileHeader(node.ClassName());
        writer->WriteFileHeader(TreeViewName(node));
        node.WriteToStream(*writer);
    }
    return buffer.data();
}

bool ClipboardHoldsNode()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    return mime && mime->hasFormat(NodeClipboardMimeType());
}

TFreshNodeIds::TFreshNodeIds()
{
    ++FreshIdDepth;
}

TFreshNodeIds::~TFreshNodeIds()
{
    --FreshIdDepth;
}

bool TFreshNodeIds::Active()
{
    return FreshIdDepth > 0;
}

// ---- The data node's clipboard operations ------------------------------------------------------------

void TDataNode::CopyToClipBoard() const
{
    // The payload is complete before the clipboard changes: a failing write leaves the clipboard as it was.
    auto mime = std::make_unique<QMimeData>();
    mime->setData(NodeClipboardMimeType(), NodeClipboardPayload(*this));
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

void TDataNode::PasteFromClipBoard(bool asRef)
{
    QByteArray payload = ClipboardPayload();
    if (payload.isEmpty())
        return;
    // Any program can put data under the format: a payload that cannot be read whole changes nothing.
    TDataNode *target = nullptr;
    try {
        QBuffer buffer(&payload);
        buffer.open(QIODevice::ReadOnly);
        const std::unique_ptr<IReader> reader = TReaderFactory::CreateFromBinStream(buffer);
        QString className;
        QString treeName;
        reader->ReadFileHeader(className);
        reader->ReadFileHeader(treeName);

        if (asRef) {
            bool accepted = false;
            {
                const TFreshNodeIds freshIds;
                accepted = PasteAsRefFromClipBoard(*reader, className, treeName);
            }
            if (!accepted)
                MessageDialogInfo(kPasteCancelledCaption, kPasteCancelledBody, {QStringLiteral("OK")});
            return;
        }

        target = GetPasteTargetNode(className, this);
        if (!target)
            return;
        {
            const TFreshNodeIds freshIds;
            target->ReadFromStream(*reader, kCookieVDFL400);
        }
    } catch (...) {
        // The node made to read into goes again, with whatever it had read.
        if (target)
            DiscardPasteTarget(target);
        ShowCurrentFailure(kLeadPasteFailed);
        return;
    }
    // The paste is whole only when the project calculates with it: a copy the calculation fails on would
    // fail every later edit too, so it goes again and the project is calculated as it was.
    TDataNode *show = nullptr;
    QString failure;
    try {
        show = target->AfterPasteFromClipBoard(this);
        CalculateAll();
    } catch (...) {
        failure = LeadAndDetail(kLeadPasteNotCalculated, CurrentFailureText());
    }
    if (!failure.isEmpty()) {
        try {
            DiscardPasteTarget(target);
            CalculateAll();
        } catch (...) {
            failure = LeadAndDetail(failure, CurrentFailureText());
        }
        MessageDialogError(QString(), failure, {QStringLiteral("OK")});
        return;
    }
    if (!show)
        return;
    show->FillTreeView(nullptr);
    if (show->GetTreeNode())
        PostSelectTreeNode(TreeItemAbsoluteIndex(show->GetTreeNode()));
}

TDataNode *TDataNode::GetPasteTargetNode(const QString & /*aClassName*/, TDataNode * /*pasteSourceNode*/)
{
    return nullptr;
}

TDataNode *TDataNode::AfterPasteFromClipBoard(TDataNode * /*pasteSourceNode*/)
{
    return this;
}

bool TDataNode::PasteAsRefFromClipBoard(IReader & /*reader*/, const QString & /*className*/,
                                        const QString & /*treeName*/)
{
    return false;
}
