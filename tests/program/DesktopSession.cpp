/*
 * Runs a program as a child process on an X display and drives it from outside: short runs of
 * xdotool, xprop and xwininfo do the typing and the looking, and their printed text is parsed into
 * ids, sizes and rectangles. Window ids travel between the methods as decimal text, so hexadecimal
 * ids are converted before they are returned. A session starts from settings written at
 * construction, then start() launches the program in the session's own folder, and the waiting
 * methods poll through eventually() until the display shows the expected state. The window manager
 * is spoken to directly through xcb in one place, to know when it has caught up.
 */
#include "tests/program/DesktopSession.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "tests/program/ChildProcesses.h"
#include "tests/program/TestApplication.h"

namespace skerrowin::testing {

namespace {

// `ok` means exit code 0. `out` is kept for other exit codes too, so a caller may read it without
// asking whether the run succeeded.
struct Run {
    bool ok = false;
    QString out;
};

Run xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // waitForFinished also returns false when the tool could not be started, so a missing tool,
    // one that takes over 10 seconds and one that crashes all give the same result: not ok, with
    // no output.
    if (!process.waitForFinished(10'000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode() == 0, QString::fromUtf8(process.readAllStandardOutput())};
}

// xdotool matches titles as case-insensitive regular expressions.
QString exactTitle(const QString& title) {
    // The anchors make the match cover the whole title, and escaping makes its signs literal:
    // "Nuovo brano" does not find "Nuovo brano 2". Titles that differ in case alone still match
    // each other.
    return QStringLiteral("^") + QRegularExpression::escape(title) + QStringLiteral("$");
}

QStringList visibleWindows(const QString& title) {
    const Run run = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), exactTitle(title)});
    // Skipping empty parts drops the piece after the last newline: "12\n34\n" gives two ids. `ok`
    // is not asked, so a search that fails gives an empty list just as one that finds nothing.
    return run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

// Gives the first reason that applies. A DISPLAY that is set but empty counts as no display.
std::optional<std::string> DesktopSession::missing() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return "no X display: Xvfb is missing (scripts/install-deps.sh installs xvfb)";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return "xdotool is missing (scripts/install-deps.sh installs it)";
    return std::nullopt;
}

DesktopSession::DesktopSession(QString program) : program_(std::move(program)) {
    ensureApplication();

    // This file lies in the folder that start() hands over as XDG_CONFIG_HOME. It has to be
    // written before the program starts, and setting() reads the same path, so the three places
    // must change together.
    QSettings settings(path(QStringLiteral("config/skerrowin/skerrowin.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("language"), QStringLiteral("it"));
    settings.sync();
}

// The wait of 0 ms takes note of an exit without blocking. It can change the state of process_,
// which is why this method is not const.
bool DesktopSession::running() {
    // QProcess learns that the program ended only while someone waits for it.
    if (process_.state() != QProcess::NotRunning) process_.waitForFinished(0);
    return process_.state() != QProcess::NotRunning;
}

// The program has to be gone before the members are destroyed, as work_ removes the folder it runs
// in. Waiting after the kill makes sure of that.
DesktopSession::~DesktopSession() {
    if (!running()) return;
    process_.kill();
    process_.waitForFinished();
}

std::optional<QString> DesktopSession::setting(const QString& key) const {
    // A new QSettings for each call takes in what the program has written to the file since the
    // last one. An invalid value means the key is absent; a key stored with empty text comes back
    // as an empty string instead.
    const QVariant value =
        QSettings(path(QStringLiteral("config/skerrowin/skerrowin.conf")), QSettings::IniFormat).value(key);
    if (!value.isValid()) return std::nullopt;
    return value.toString();
}

bool DesktopSession::start(const QStringList& arguments) {
    // This is a copy, so the changes below reach the program and leave the environment of the test
    // itself alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tests' own platform is offscreen; the program uses the display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    // The runtime folder must exist and be open to its owner alone, as the XDG rules ask; Qt
    // complains about one with wider permissions.
    QDir().mkpath(path(QStringLiteral("runtime")));
    QFile::setPermissions(path(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
    // Never the caller's session bus, where the program would hand its files
    // to a program of another test or of the user: an address where no bus
    // listens (set, so that no bus is launched for the display either),
    // unless the test gives one of its own.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + path(QStringLiteral("no-bus")));
    // No startup id of the caller's start.
    environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    // Inserted after the defaults above, so a test's own value replaces them, and the last of two
    // values for one name wins. LSAN_OPTIONS is set after this and cannot be replaced that way.
    for (const auto& [name, value] : variables_) environment.insert(name, value);
    // Leaks inside the system's libraries (D-Bus, fontconfig) are not the
    // program's; its own still end it with a failure.
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" SKERROWIN_LSAN_SUPPRESSIONS ":print_suppressions=0"));
    // QProcess takes the environment, the folder and the redirections when it starts, so they all
    // have to be set before process_.start().
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(work_.path());
    // Into a file, so that a talkative program never blocks on a full pipe.
    process_.setStandardOutputFile(QProcess::nullDevice());
    // The file is emptied at each start, so errors() shows the latest run.
    process_.setStandardErrorFile(path(QStringLiteral("stderr.txt")));
    endWithThisProgram(process_);
    process_.start(program_, arguments);
    // True once the process exists, which says nothing about its windows; waitForWindow is the way
    // to wait for those.
    return process_.waitForStarted();
}

std::optional<QString> DesktopSession::focusedWindow() const {
    const Run run = xdotool({QStringLiteral("getwindowfocus")});
    if (!run.ok) return std::nullopt;
    // The trailing newline has to go, as waitForFocus compares this text with an id for equality.
    return run.out.trimmed();
}

bool DesktopSession::waitForFocus(const QString& window, Duration timeout) const {
    // A failed query gives nothing, which equals no id, so it counts as not focused yet and is
    // tried again.
    return eventually([&] { return focusedWindow() == window; }, timeout);
}

QStringList DesktopSession::shownWindows() const {
    // The search by process goes by the process id that a window itself declares as a property.
    const Run run = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--pid"), QString::number(processId())});
    return run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QString> DesktopSession::waitForWindow(const QString& title, Duration timeout) const {
    QStringList found;
    // The check stores the list it judged, so the id returned comes from the very search that
    // ended the wait, not from a later one that might differ. When several windows share the
    // title, the first one listed is taken.
    eventually([&] { return !(found = visibleWindows(title)).isEmpty(); }, timeout);
    if (found.isEmpty()) return std::nullopt;
    return found.front();
}

bool DesktopSession::waitForNoWindow(const QString& title, Duration timeout) const {
    // A window that has not appeared yet passes at once, so wait for it to appear before waiting
    // for it to go, as answerPanel does.
    return eventually([&] { return visibleWindows(title).isEmpty(); }, timeout);
}

bool DesktopSession::hasWindow(const QString& title) const { return !visibleWindows(title).isEmpty(); }

std::optional<QSize> DesktopSession::windowSize(const QString& window) const {
    const Run run = xdotool({QStringLiteral("getwindowgeometry"), window});
    // "Geometry: 1010x500" gives a size of 1010 by 500.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(run.out);
    if (!run.ok || !size.hasMatch()) return std::nullopt;
    return QSize(size.captured(1).toInt(), size.captured(2).toInt());
}

std::optional<qint64> DesktopSession::windowProcess(const QString& window) const {
    const Run run = xdotool({QStringLiteral("getwindowpid"), window});
    // The flag tells text that is no number from a real value, as toLongLong returns 0 for both a
    // failure and "0".
    bool number = false;
    const qint64 pid = run.out.trimmed().toLongLong(&number);
    if (!run.ok || !number) return std::nullopt;
    return pid;
}

std::optional<QString> DesktopSession::property(const QString& window, const QString& name) const {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, name});
    if (!xprop.waitForFinished(10'000) || xprop.exitStatus() != QProcess::NormalExit || xprop.exitCode() != 0)
        return std::nullopt;
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    // The value must follow the type in brackets: "NAME(TYPE) = 5" gives "5", while "NAME:  not
    // found." has no bracket and gives nothing. The dot stops at a newline, so a value printed
    // over several lines, as sizeLimits reads, does not match here.
    const QRegularExpressionMatch value =
        QRegularExpression(QStringLiteral("^[^:=]*\\)(?: = |: )(.*)$")).match(out);
    if (!value.hasMatch()) return std::nullopt;
    return value.captured(1);
}

DesktopSession::SizeLimits DesktopSession::sizeLimits(const QString& window) const {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("WM_NORMAL_HINTS")});
    SizeLimits limits;
    if (!xprop.waitForFinished(10'000) || xprop.exitStatus() != QProcess::NormalExit) return limits;
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
    // "program specified minimum size: 56 by 379"
    const auto size = [&](const char* which) -> std::optional<QSize> {
        // Each limit is looked for by itself, so a window that gives just a minimum leaves the
        // maximum empty. The line above gives 56 by 379.
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(which) + QStringLiteral(" size: (\\d+) by (\\d+)"))
                .match(out);
        if (!match.hasMatch()) return std::nullopt;
        return QSize(match.captured(1).toInt(), match.captured(2).toInt());
    };
    limits.minimum = size("minimum");
    limits.maximum = size("maximum");
    return limits;
}

std::optional<QString> DesktopSession::transientFor(const QString& window) const {
    const std::optional<QString> value = property(window, QStringLiteral("WM_TRANSIENT_FOR"));
    // "window id # 0x200006"
    static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    const QRegularExpressionMatch match = id.match(value.value_or(QString()));
    if (!match.hasMatch()) return std::nullopt;
    // xprop prints the id in hexadecimal and xdotool in decimal: 0x200006 becomes "2097158", which
    // can be compared with the ids of the other methods.
    const qint64 number = match.captured().toLongLong(nullptr, 16);
    // Id 0 is X's way of saying no window.
    if (number == 0) return std::nullopt;
    return QString::number(number);
}

bool DesktopSession::underWindowManager() {
    return !qEnvironmentVariableIsEmpty("SKERROWIN_TEST_WINDOW_MANAGER");
}

namespace {

// What a program printed, when it ended well.
std::optional<QString> output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Unlike xdotool(), this drops the output of a run with an exit code other than 0, so an empty
    // string means that the program succeeded and printed nothing.
    if (!process.waitForFinished(10'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The numbers of a property of the root window or of `window`.
std::vector<qint64> numbers(const QStringList& xpropArguments) {
    std::vector<qint64> found;
    const std::optional<QString> out = output(QStringLiteral("xprop"), xpropArguments);
    // "NAME(TYPE) = 1, 2" or "NAME(TYPE): window id # 0x1, 0x2"; "NAME:  not found."
    if (!out || !out->contains(QLatin1Char(')'))) return found;
    // The hexadecimal form comes first, or "0x1" would be read as the two numbers 0 and 1. The
    // text up to the first closing bracket is cut off before matching, so digits in a property's
    // name are not taken for values. Base 0 then lets the prefix decide how each number is read.
    static const QRegularExpression number(QStringLiteral("0x[0-9a-f]+|\\d+"));
    for (const QRegularExpressionMatch& match : number.globalMatch(out->section(QLatin1Char(')'), 1)))
        found.push_back(match.captured().toLongLong(nullptr, 0));
    return found;
}

}  // namespace

QStringList DesktopSession::stackingTopFirst() {
    QStringList windows;
    if (underWindowManager()) {
        // The window manager lists the lowest window first, so prepending turns the order round:
        // ids 1, 2, 3 become "3", "2", "1". Windows it does not manage, such as open menus, are
        // not in this list.
        for (const qint64 id :
             numbers({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}))
            windows.prepend(QString::number(id));
        return windows;
    }
    // The root's children, which xwininfo lists topmost first.
    const std::optional<QString> out =
        output(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    // A child's line starts with spaces and then its id. The lines about the root and the parent
    // carry an id too, but have words before it and so do not match.
    static const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "));
    for (const QString& line : out.value_or(QString()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = child.match(line);
        if (match.hasMatch()) windows.append(QString::number(match.captured(1).toLongLong(nullptr, 16)));
    }
    return windows;
}

std::optional<QString> DesktopSession::topmostWindow() const {
    // The stacking order covers the windows of other programs as well, so the first entry that is
    // also among this program's visible windows is the answer.
    const QStringList shown = shownWindows();
    for (const QString& window : stackingTopFirst())
        if (shown.contains(window)) return window;
    return std::nullopt;
}

bool DesktopSession::syncWithWindowManager() {
    // A window manager answers a request for the frame a window would have
    // by setting it on the window, in turn with everything it was asked
    // before (openbox answers it for a window it does not manage, as this
    // one, never mapped).
    int screenNumber = 0;
    // xcb_connect returns an object even when it fails, so the error is asked for separately and
    // the object is released on every way out.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) return false;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // The display's name may choose a screen other than the first: for screen 1 the iterator takes
    // one step. `rem` reaching 0 means that there is no such screen.
    for (int i = 0; i < screenNumber && screen.rem > 0; ++i) xcb_screen_next(&screen);
    if (screen.rem == 0) return false;
    // The 0 passed to xcb_intern_atom creates a name not known yet, so XCB_ATOM_NONE comes back
    // just when the reply fails.
    const auto atom = [&](const char* name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection.get(),
                xcb_intern_atom(connection.get(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    const xcb_window_t window = xcb_generate_id(connection.get());
    // Property changes are selected as the window is created, before the request is sent, so that
    // the answer cannot arrive unheard.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, window, screen.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    // The message goes to the root window with the substructure masks, which is where a window
    // manager listens for requests; `request.window` names the window that the answer is to be set
    // on.
    xcb_send_event(connection.get(), 0, screen.data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    // xcb keeps requests in a buffer and polling for events does not send them. Without the flush
    // the request could stay here until the wait runs out.
    xcb_flush(connection.get());
    const bool answered = eventually(
        [&] {
            // Takes every event that has arrived before sleeping again, and frees each one, as xcb
            // hands over ownership.
            while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
                xcb_poll_for_event(connection.get()), &std::free}) {
                // The top bit marks an event sent by another client and is no part of the type, so
                // it is masked off before comparing.
                if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
                const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
                // The change itself is the answer; the sizes in the property do not matter here.
                if (notify->window == window && notify->atom == extents) return true;
            }
            return false;
        },
        std::chrono::seconds(10));
    xcb_destroy_window(connection.get(), window);
    xcb_flush(connection.get());
    return answered;
}

std::optional<QRect> DesktopSession::placeOf(const QString& window) {
    const std::optional<QString> out = output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    if (!out) return std::nullopt;
    const auto field = [&](const char* name) {
        // The sign is allowed because a window can stand partly left of or above the screen. A
        // field that is not found reads as 0.
        const QRegularExpression pattern(QString::fromUtf8(name) + QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(*out).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

std::optional<QRect> DesktopSession::frameOf(const QString& window) {
    const std::optional<QRect> place = placeOf(window);
    if (!place) return std::nullopt;
    QRect frame = *place;
    // With the window at 100, 100 and 300 by 200 in size, extents of 1, 2, 20, 5 give a frame at
    // 99, 80 of 303 by 225. A window without the property yields no numbers and keeps its place
    // unchanged.
    const std::vector<qint64> extents =
        numbers({QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
    // Left, right, top, bottom.
    if (extents.size() == 4)
        frame.adjust(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                     static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    return frame;
}

std::optional<QRect> DesktopSession::workArea() {
    const std::vector<qint64> area = numbers({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    // The property holds four numbers, x, y, width and height, for each desktop in turn. The first
    // four are used, so the area is that of the first desktop.
    if (area.size() < 4) return std::nullopt;
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
}

bool DesktopSession::press(const QString& window, const QString& keys) const {
    // The window is given the input focus directly, as no window manager
    // would at once, then the keys go through XTEST.
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).ok &&
           xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}).ok;
}

bool DesktopSession::pressOn(const QString& keys) const {
    // Leaves the focus where it is, unlike press(), so the keys can go to a window that the
    // program itself has just brought up.
    return xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}).ok;
}

bool DesktopSession::type(const QString& window, const QString& text) const {
    // If the focus cannot be given, nothing is typed, so the text does not end up in another
    // window. The delay between the characters is 20 ms.
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).ok &&
           xdotool({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                    QStringLiteral("20"), text})
               .ok;
}

// The button press goes to whatever lies under the pointer, so a window covering `point` would get
// it instead.
bool DesktopSession::click(const QString& window, QPoint point) const {
    // No --sync: it would wait for a motion that never comes when the
    // pointer stands there already.
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                    QString::number(point.x()), QString::number(point.y())})
               .ok &&
           xdotool({QStringLiteral("click"), QStringLiteral("1")}).ok;
}

bool DesktopSession::fillPanel(const QString& panel, const QString& path) const {
    // Selecting everything first makes the typed path replace the proposed name instead of adding
    // to it.
    return press(panel, QStringLiteral("ctrl+a")) && type(panel, path) &&
           press(panel, QStringLiteral("Return"));
}

bool DesktopSession::answerPanel(const QString& title, const QString& path) const {
    const std::optional<QString> panel = waitForWindow(title);
    // Each of the two waits has its own full timeout. A panel that stays open, for instance
    // because it did not accept the path, makes this false.
    return panel && fillPanel(*panel, path) && waitForNoWindow(title);
}

namespace {

// The program's menus open now: its windows that no window manager handles
// (a menu opened again no longer says its type).
QStringList openMenus(const DesktopSession& session) {
    // Each window is asked about in a run of its own. One that closes between the listing and its
    // turn gives no output and is left out.
    QStringList menus;
    for (const QString& window : session.shownWindows())
        if (output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
                .value_or(QString())
                .contains(QStringLiteral("Override Redirect State: yes")))
            menus << window;
    return menus;
}

// Opens the menu `right` places right of File, then types `keys` in it;
// returns once it has closed. Each key waits for the menu it is meant for: a
// key typed before the program has opened a menu and taken the keyboard for
// it reaches the program ahead of that taking, and Qt then holds the menu,
// closed by then, for the active window a moment, where the next key is
// lost.
bool typeInMenu(const DesktopSession& session, const QString& window, int right, const QStringList& keys) {
    QStringList menus;
    // Holds once the open menus differ from those seen last. An empty list means that the next
    // menu is not up yet, and an unchanged one that the key has not taken effect; both keep the
    // wait going.
    const auto another = [&] {
        const QStringList open = openMenus(session);
        if (open.isEmpty() || open == menus) return false;
        menus = open;
        return true;
    };
    if (!session.click(window, {18, 10}) || !DesktopSession::eventually(another)) return false;
    // One menu at a time: for `right` 3, Right is pressed three times, each after the menu before
    // it has shown.
    for (int i = 0; i < right; ++i)
        if (!session.press(window, QStringLiteral("Right")) || !DesktopSession::eventually(another))
            return false;
    // Moving within an open menu brings up no new window, so there is nothing to wait for between
    // these keys.
    for (const QString& key : keys)
        if (!session.press(window, key)) return false;
    return session.press(window, QStringLiteral("Return")) &&
           DesktopSession::eventually([&] { return openMenus(session).isEmpty(); });
}

}  // namespace

bool DesktopSession::chooseInMenu(const QString& window, int right, int position) const {
    QStringList keys;
    // The first item is chosen already, so position 1 needs no Down and position 3 needs two. That
    // holds for menus reached with Right, so `right` should be at least 1; chooseInFileMenu serves
    // the File menu.
    for (int i = 1; i < position; ++i) keys.append(QStringLiteral("Down"));
    return typeInMenu(*this, window, right, keys);
}

bool DesktopSession::chooseInFileMenu(const QString& window, int position) const {
    QStringList keys;
    // Nothing is chosen yet in a menu opened with the mouse, so the first Down reaches item 1: one
    // Down more than in chooseInMenu for the same position.
    for (int i = 0; i < position; ++i) keys.append(QStringLiteral("Down"));
    return typeInMenu(*this, window, 0, keys);
}

bool DesktopSession::chooseLastInMenu(const QString& window, int right, int fromLast) const {
    QStringList keys;
    // The first Up goes round from the first item to the last, so `fromLast` 1 is the last item
    // and 2 the one before it. With 0 the first item would be taken.
    for (int i = 0; i < fromLast; ++i) keys.append(QStringLiteral("Up"));
    return typeInMenu(*this, window, right, keys);
}

std::optional<QString> DesktopSession::startWithTestMarch() {
    // The program gets a copy, so whatever it saves leaves the test data as it was.
    if (!start({copyOfAppData(QStringLiteral("march.skwin"))})) return std::nullopt;
    return waitForWindow(QStringLiteral("Marcia di prova"));
}

std::optional<std::pair<QString, QString>> DesktopSession::openKeysAndPlayback(const QString& document) {
    // Tools: the keys window is its first item, the playback window its third.
    if (!chooseInMenu(document, 3, 1)) return std::nullopt;
    const std::optional<QString> keys = waitForWindow(QStringLiteral("Scegli valori e abbellimenti"));
    // The keys window has to be up before the menu is opened again, or it could appear in the
    // middle of the keystrokes for the second item.
    if (!keys || !chooseInMenu(document, 3, 3)) return std::nullopt;
    const std::optional<QString> playback = waitForWindow(QStringLiteral("Playback"));
    if (!playback) return std::nullopt;
    return std::pair{*keys, *playback};
}

std::optional<int> DesktopSession::waitForExit(Duration timeout) {
    // waitForFinished returns false for a process that has already ended, so running() is asked
    // first; otherwise an early exit would look like a timeout.
    if (running() && !process_.waitForFinished(static_cast<int>(timeout.count()))) return std::nullopt;
    if (process_.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return process_.exitCode();
}

QString DesktopSession::copyOfAppData(const QString& name) const {
    const QString target = path(name);
    // QFile::copy does not overwrite, so a second call with the same name keeps the file already
    // there, with any changes. It also copies the permissions, so write access is set afterwards
    // in case the original is read-only.
    QFile::copy(QDir(QStringLiteral(SKERROWIN_TEST_DATA "/app")).filePath(name), target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

std::string DesktopSession::errors() const {
    QFile file(path(QStringLiteral("stderr.txt")));
    // Before the first start there is no such file, and the result is empty. It can be read while
    // the program is still running.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

}  // namespace skerrowin::testing
