// NodeTestTree.cpp
#include "support/NodeTestTree.h"

#include "controls/C_Edit.h"
#include "core/VdReadWrite.h"

TTestNode::TTestNode(TDataNode *parent, const QString &name, QStringList *log) : TDataNode(parent), Log(log)
{
    SetDescription(name);
}

TTestNode *TTestNode::AddKid(const QString &name)
{
    // The kid gets the same log pointer, so a whole tree writes its calculations into one list in
    // the order they run. The list belongs to the test and must outlive the nodes.
    auto *kid = new TTestNode(this, name, Log);
    InsertKid(kid);
    return kid;
}

void TTestNode::Calculate()
{
    TDataNode::Calculate();
    // Logged before the throw below, so a node whose calculation fails is in the log as well.
    if (Log)
        Log->append(GetDescription());
    if (ThrowOnCalculate)
        throw EVdException(QStringLiteral("Berekening mislukt"));
}

void TTestNode::WriteToStream(IWriter &writer) const
{
    writer.StartSection(ClassName(), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteInteger(Amount, QStringLiteral("Amount"));
    // The count goes before the kids, because ReadFromStream has to know how many sections follow.
    // Both methods must keep the same order of fields.
    writer.WriteInteger(GetKidList().Count(), QStringLiteral("KidCount"));
    for (const TDataNode *kid : GetKidList())
        kid->WriteToStream(writer);
    writer.EndSection();
}

void TTestNode::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, ClassName());
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadInteger(Amount, QStringLiteral("Amount"));
    int32_t kidCount = 0;
    reader.ReadInteger(kidCount, QStringLiteral("KidCount"));
    for (int i = 0; i < kidCount; ++i) {
        // The unique_ptr frees the half-read kid when reading throws; only a complete kid is
        // inserted. It takes this node's log, so a tree read back logs to the same list.
        auto kid = std::make_unique<TTestNode>(this, QString(), Log);
        kid->ReadFromStream(reader, magicCookie);
        InsertKid(std::move(kid));
    }
    reader.EndSection();
}

TTestRoot::TTestRoot(const QString &name)
{
    SetDescription(name);
}

TTestNode *TTestRoot::AddKid(const QString &name)
{
    auto *kid = new TTestNode(this, name);
    InsertKid(kid);
    return kid;
}

void TTestRoot::WriteToStream(IWriter &writer) const
{
    writer.StartSection(ClassName(), QString());
    TDataNode::WriteToStream(writer);
    // Unlike TTestNode, the root writes no kid count.
    for (const TDataNode *kid : GetKidList())
        kid->WriteToStream(writer);
    writer.EndSection();
}

QStringList Descriptions(const QList<TDataNode *> &nodes)
{
    QStringList names;
    for (const TDataNode *node : nodes)
        names.append(node->GetDescription());
    return names;
}

TFakeForm::TFakeForm(bool withDescriptionField)
{
    // Without the field, GetDescriptionField has nothing to answer, the case that DescriptionText
    // checks for.
    if (withDescriptionField)
        SetDescriptionField(new TtolvernStringEdit(this));
}

QString TFakeForm::DescriptionText() const
{
    // An empty text can mean an empty field or a form without one.
    return GetDescriptionField() ? GetDescriptionField()->GetValue() : QString();
}

void TFakeForm::SetDescriptionText(const QString &text)
{
    // Only for a form made with its description field; there is no check here as in
    // DescriptionText.
    GetDescriptionField()->SetValue(text);
}
