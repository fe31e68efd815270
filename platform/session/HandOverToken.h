#pragma once

#include <cstdint>
#include <optional>

// Who decides where a later start's files open. A start that offers its files
// to the running program sends one end of a pipe that holds a single byte;
// the running program opens the files only if it takes that byte, and the
// start runs on its own only if it takes it. A read of one byte from a pipe
// is atomic, so exactly one of the two takes it, whatever order their steps,
// stalls and deadlines fall in: the start never has to learn whether an
// answer it gave up waiting for was sent.
namespace skerrowin::platform {

// The start's side: the pipe with its byte, closed with the object. The write
// end is kept open, so that the running program can tell a start that has
// ended (and will never run on its own) from one that still may.
class HandOverToken {
public:
    // A new token; nothing when no pipe can be made.
    static std::optional<HandOverToken> make();

    HandOverToken(HandOverToken&& other) noexcept;
    HandOverToken& operator=(HandOverToken&& other) noexcept;
    HandOverToken(const HandOverToken&) = delete;
    HandOverToken& operator=(const HandOverToken&) = delete;
    ~HandOverToken();

    // The end to pass to the running program (not closed on exec: a child
    // process that makes the call passes it on).
    int passedEnd() const { return readEnd_; }
    // Closes the end that keeps the start known as alive, in a child process
    // that inherited it: only the start itself may hold it.
    void closeWriteEndInChild();
    // Takes the byte: true when this side has it (the start decides to run on
    // its own), false when the running program took it first (the files are
    // its to open). Never blocks.
    bool take();

private:
    HandOverToken(int readEnd, int writeEnd) : readEnd_(readEnd), writeEnd_(writeEnd) {}
    void close();

    int readEnd_ = -1;
    int writeEnd_ = -1;
};

// The running program's side, on the end a request carried.
enum class PassedToken : std::uint8_t {
    taken,     // the program took the byte: the request is its to carry out
    gone,      // the start took the byte back, or has ended: drop the request
    unusable,  // not a pipe end, or unreadable
};
// Takes the byte from `fd` (a duplicate of the start's read end; it is made
// non-blocking here) unless the start that made it has ended. Never blocks.
PassedToken takePassed(int fd);

}  // namespace skerrowin::platform
