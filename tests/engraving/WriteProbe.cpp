// Writes an output as the program does, from a start of its own, so that
// the descriptors it was started with are those its caller left open for it:
//
//   write-probe PATH TEXT [REPEAT [PRINTED]]
//
// writes TEXT, REPEAT times over (once without it), to PATH, where "%p"
// stands for the probe's own process id; PRINTED goes to standard output
// first, through iostreams and left unflushed. Ends with 0 when the write
// succeeded, 1 with the reason on standard error when it failed, and 3 when
// a SIGPIPE is left pending after it.
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engraving/UserFiles.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const QString path =
        QString::fromLocal8Bit(argv[1]).replace(QStringLiteral("%p"), QString::number(::getpid()));
    const QByteArray data = QByteArray(argv[2]).repeated(argc > 3 ? std::atoi(argv[3]) : 1);
    if (argc > 4) std::cout << argv[4];
    const std::optional<QString> reason = skerrowin::UserFiles::writeAtomically(path, data);
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) == 1) return 3;
    if (!reason) return 0;
    std::cerr << reason->toStdString();
    return 1;
}
