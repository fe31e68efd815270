// The token that decides where a later start's files open: of the start and
// the running program, exactly one takes it, in either order; a start that
// has ended leaves it to nobody; and nothing a caller passes instead of it
// makes the program block or take.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "platform/session/HandOverToken.h"

namespace skerrowin::platform {
namespace {

// The running program's own copy of the start's end, as a call carries it.
struct PassedEnd {
    explicit PassedEnd(const HandOverToken& token) : fd(::dup(token.passedEnd())) {}
    ~PassedEnd() {
        if (fd >= 0) ::close(fd);
    }
    PassedEnd(const PassedEnd&) = delete;
    PassedEnd& operator=(const PassedEnd&) = delete;
    int fd;
};

TEST(HandOverToken, ExactlyOneSideTakesIt) {
    {
        SCOPED_TRACE("the program first: the files are its own, the start ends");
        std::optional<HandOverToken> token = HandOverToken::make();
        ASSERT_TRUE(token);
        const PassedEnd program(*token);
        EXPECT_EQ(takePassed(program.fd), PassedToken::taken);
        EXPECT_FALSE(token->take());
        EXPECT_EQ(takePassed(program.fd), PassedToken::gone) << "a request repeated takes nothing";
    }
    {
        SCOPED_TRACE("the start first, at its deadline: the program drops the request");
        std::optional<HandOverToken> token = HandOverToken::make();
        ASSERT_TRUE(token);
        const PassedEnd program(*token);
        EXPECT_TRUE(token->take());
        EXPECT_EQ(takePassed(program.fd), PassedToken::gone);
        EXPECT_FALSE(token->take()) << "taken once";
    }
}

// A start killed before its deadline neither runs on its own nor learns of a
// hand-over: its request opens nothing, however late the program gets to it.
TEST(HandOverToken, AStartThatHasEndedLeavesItToNobody) {
    std::optional<HandOverToken> token = HandOverToken::make();
    ASSERT_TRUE(token);
    const PassedEnd program(*token);
    token.reset();
    EXPECT_EQ(takePassed(program.fd), PassedToken::gone);
}

// The child that makes the call inherits the token and may outlive the
// start for a moment: only the start's own end tells that the start lives.
TEST(HandOverToken, TheCallingChildDoesNotKeepTheStartAlive) {
    std::optional<HandOverToken> token = HandOverToken::make();
    ASSERT_TRUE(token);
    const PassedEnd program(*token);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        token->closeWriteEndInChild();
        const char byte = 'r';
        if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    token.reset();
    EXPECT_EQ(takePassed(program.fd), PassedToken::gone);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(HandOverToken, WhatIsNoTokenIsRefusedWithoutBlocking) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);  // blocking, empty, the writer open
    EXPECT_EQ(takePassed(ends[0]), PassedToken::gone) << "an empty pipe does not block the program";
    ::close(ends[0]);
    ::close(ends[1]);

    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    ASSERT_EQ(::write(pair[1], "t", 1), 1);
    EXPECT_EQ(takePassed(pair[0]), PassedToken::unusable);
    ::close(pair[0]);
    ::close(pair[1]);

    const int file = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(file, 0);
    EXPECT_EQ(takePassed(file), PassedToken::unusable);
    ::close(file);
    EXPECT_EQ(takePassed(-1), PassedToken::unusable);
}

}  // namespace
}  // namespace skerrowin::platform
