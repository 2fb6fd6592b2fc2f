#pragma once
// The platform's exceptions: every failure the system reports is one of these.

#include <QString>
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(QString message)
        : FMessage(std::move(message)), FUtf8(FMessage.toStdString()) {}
    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    QString FMessage;
    std::string FUtf8;
};

// A stored layout that cannot be read.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// Picture data that cannot be decoded or a graphic class that is not known.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A component name that is invalid or already taken.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// A control operation that cannot be done (a parent of the wrong kind, a bad index).
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// Structured text (rich text) that cannot be parsed.
class EParserError : public Exception {
public:
    using Exception::Exception;
};

// A system resource (a timer, a window) that the system refused.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// A widget-set object asked for while no widget set is registered.
class EWidgetSetError : public Exception {
public:
    using Exception::Exception;
};

// The text of any exception: an Exception's message, else what() in the local encoding.
inline QString ExceptionText(const std::exception& E) {
    const auto* ours = dynamic_cast<const Exception*>(&E);
    return ours != nullptr ? ours->Message() : QString::fromLocal8Bit(E.what());
}
