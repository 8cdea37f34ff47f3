#pragma once

#include "platform/modal.h"
#include "platform/yield.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the input as bytes and texts, one input's scope, and the
// application object for the readers that pose a box on a rejected input.
namespace fuzz {

inline QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// Typed text: the bytes as UTF-8, malformed sequences included.
inline QString utf8Of(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// An offscreen QApplication, made once: the boxes are widgets. Call it from
// LLVMFuzzerInitialize of a target whose reader can pose a box.
void startWidgetApplication();

// One input: every modal run is cancelled the moment it shows, yield() runs no events (the
// loop would only slow the fuzzer), and the error report is cleared afterwards so no input
// sees what the one before it left.
class InputScope
{
public:
    InputScope();
    ~InputScope();
    InputScope(const InputScope &) = delete;
    InputScope &operator=(const InputScope &) = delete;

private:
    platform::NoYieldScope m_noYield;
    platform::ResponderScope m_responder;
};

// The POSIX path of a file named `name` in a scratch folder of this run's own (made on first
// use; a folder that cannot be made stops the run).
QString scratchPath(const QString &name);

// Puts the input into the file at path (a POSIX path), for the readers that read files;
// a file that cannot be written stops the run.
void writeInputFile(const QString &path, const std::uint8_t *data, std::size_t size);

// A broken invariant: abort so the fuzzer keeps the input.
[[noreturn]] void fail(const char *what);

} // namespace fuzz
