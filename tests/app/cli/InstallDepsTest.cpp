#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/RunApp.h"
#include "support/TempFolder.h"

namespace {

// install-deps.sh as root on a machine missing every package, with stand-ins for the package
// tools on PATH: apt-get answers with the lock held by another install `busyCalls` times, then
// works; sleep returns at once. Returns the script's output; `calls` gets apt-get's argument lines.
AppRun InstallWithLockHeld(const TempFolder& bin, int busyCalls) {
    auto tool = [&](const std::string& name, const std::string& body) {
        bin.Write(name, "#!/bin/sh\n" + body);
        chmod(bin.File(name).c_str(), 0755);
    };
    tool("dpkg-query", "exit 1\n");
    tool("id", "echo 0\n");
    tool("sleep", "exit 0\n");
    tool("apt-get", "echo \"$*\" >> " + bin.File("calls") + "\n" +
                        "n=$(wc -l < " + bin.File("calls") + ")\n" +
                        "if [ \"$n\" -le " + std::to_string(busyCalls) + " ]; then\n" +
                        "  echo 'E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 7 (apt-get)' >&2\n"
                        "  exit 100\nfi\nexit 0\n");
    std::string script = std::string(std::getenv("NC_CONTENT_DIR")) + "/../tools/install-deps.sh";
    AppRun run;
    std::string cmd = "PATH=" + bin.Path() + ":$PATH " + script + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace

TEST(InstallDeps, AnotherInstallHoldingTheLockIsWaitedForNotAFailure) {
    TempFolder bin;
    auto run = InstallWithLockHeld(bin, 3);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("waiting for it"), std::string::npos) << run.output;
    std::string calls = bin.Read("calls");
    // Three refusals, then the install goes through; every call lets apt wait for the lock itself.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), '\n'), 4) << calls;
    EXPECT_NE(calls.find("-o DPkg::Lock::Timeout=600 install -y"), std::string::npos) << calls;
}

TEST(InstallDeps, ALockHeldForTenMinutesEndsTheWaitWithTheFailure) {
    TempFolder bin;
    auto run = InstallWithLockHeld(bin, 1000);
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Could not get lock"), std::string::npos) << run.output;
}
