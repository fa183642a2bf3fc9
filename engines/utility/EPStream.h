// EPStream.h
#pragma once

#include "core/VdBinStream.h"
#include "engines/utility/EPComponent.h"

#include <memory>
#include <vector>

class QIODevice;

// The component stream of an engine tree, in two forms that convert into each other.
//
// Binary (through the core's binary stream): the file header "TPF0", then one section per object headed by
// its class name, holding its object name, its written properties (name, value type, value; an empty
// name ends them) and then the sections of its children in order.
//
// Text:
//     object TEpuProjectData
//       Version = 256
//       Dataversie = 'V1.8'
//       object Reference: TReferenceData
//         LastReference = 8
//       end
//     end
// Integers decimal; reals in the shortest form that reads back to the same double, always with a leading
// digit and a decimal point or an exponent; strings in single quotes with a quote doubled and control
// characters as #nn; enumerations, Booleans and object references as identifiers; string lists in
// parentheses. Converting binary to text and back gives the same bytes.
//
// Damaged or truncated input raises the core's read errors; a class or property that the program does not
// know, a value that does not fit its property, or a child that an object's class requires (EP_CHILD) and
// the stream lacks, raises EReadError naming it.

// The signature at the head of every binary component stream.
inline constexpr char kEpStreamSignature[] = "TPF0";

// The binary form, one call per element, shared by the writer and the text conversion so both write the
// same bytes.
class TEpBinaryEmitter {
public:
    // Writes the signature at the stream's current position; the stream stays the caller's.
    explicit TEpBinaryEmitter(QIODevice &stream);

    void BeginObject(const QString &className, const QString &objectName);
    void Property(const QString &name, const TEpValue &value);
    void EndProperties();
    void EndObject();

private:
    TBinWriter FWriter;
};

// Reads the binary form element by element, with the bounds checks of the core's binary reader.
class TEpBinaryScanner {
public:
    // Checks the signature at the stream's current position.
    explicit TEpBinaryScanner(QIODevice &stream);

    void BeginObject(QString &className, QString &objectName);
    // The next property of the current object; false at the end of its properties.
    bool NextProperty(QString &name, TEpValue &value);
    // Whether the current object has another child section.
    bool HasChild();
    void EndObject();

private:
    TBinReader FReader;
};

// Writes a component and every child that its child enumeration yields, recursively. Each object is in the
// writing state while the tree is written, so its result getters give the stored values. The writer
// leaves out an object property that holds nothing (or no named child of its object) and a property that
// holds its stored default.
class TEpWriter {
public:
    // Writes from the stream's current position; the stream must be seekable and stays the caller's.
    explicit TEpWriter(QIODevice &stream);

    void WriteRootComponent(TEpComponent &root);

private:
    // Sets csWriting on every object of the tree being written (those not in it already).
    static void MarkWriting(TEpComponent &component, std::vector<TEpComponent *> &marked);
    void WriteComponent(TEpComponent &component);
    void WriteProperties(const TEpComponent &component);

    TEpBinaryEmitter FEmitter;
};

// Reads component streams. Objects are made through the class registry with the reader's current owner;
// the loading state lasts until the whole stream is read, then every object read gets its Loaded hook in
// the order they were made; then every object must hold each child that its class requires. While a read
// runs no engine object draws a reference number (EpStreamReadInProgress). When the read fails, the objects
// read so far leave the loading state and stay where they are.
class TEpReader {
public:
    explicit TEpReader(QIODevice &stream);

    // Reads the stream into an existing root object; the stream's root must be of its class.
    void ReadRootComponent(TEpComponent &root);
    // Makes the stream's root object (without owner) and reads it.
    std::unique_ptr<TEpComponent> ReadRootComponent();

    // For the read-state hooks: reads an object's name, its properties (an absent property gets its stored
    // default) and its children.
    void ReadData(TEpComponent *instance);
    // The object that owns the children made from here on.
    TEpComponent *GetOwner() const { return FOwner; }
    void SetOwner(TEpComponent *owner) { FOwner = owner; }

private:
    void ReadRoot(TEpComponent &root);
    void ReadComponent();
    void ReadProperties(TEpComponent *instance);

    TEpBinaryScanner FScanner;
    std::vector<TEpComponent *> FLoaded;
    TEpComponent *FOwner = nullptr;
    TEpComponent *FParent = nullptr;
    int FDepth = 0;
};

// Whether a component stream is being read at this moment.
bool EpStreamReadInProgress();

// Converts a binary component stream (from the input's current position) to the text form.
void EpObjectBinaryToText(QIODevice &input, QIODevice &output);
// Converts the text form (the input's remaining content, UTF-8) to a binary component stream.
void EpObjectTextToBinary(QIODevice &input, QIODevice &output);
