// VdException.h
#pragma once

#include <QString>

#include <exception>

// The one base of every failure the program raises. It carries the message as the user (or, for the
// persistence layer, the developer) is meant to read it; what() gives the same text in UTF-8.
class EVdException : public std::exception {
public:
    explicit EVdException(QString message);

    const QString &Message() const { return FMessage; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// Declares a named exception class derived from a base, with the base's constructor.
#define VD_DECLARE_EXCEPTION(Name, Base)                                                                      \
    class Name : public Base {                                                                              \
    public:                                                                                                 \
        using Base::Base;                                                                                   \
    }

VD_DECLARE_EXCEPTION(EConvertError, EVdException);
VD_DECLARE_EXCEPTION(ERangeError, EVdException);
// A whole number that does not fit its type any more.
VD_DECLARE_EXCEPTION(EIntOverflow, EVdException);

// Raises the platform's range-check failure: an index outside a fixed table or list, or a value that
// does not fit the type it must be stored in.
[[noreturn]] void RangeCheckError();
