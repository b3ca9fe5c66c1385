/*
 * Turns the argument list into an AppOptions by way of one table, which holds for each option
 * whether it takes a value, its help text and a function that checks and stores the value. Parse
 * splits an argument into name and value, resolves short spellings, finds the table entry and
 * calls its function; the first failure ends the parse. Usage prints from the same table, so a new
 * entry is accepted and listed without further code. The checks here look at the text alone:
 * whether a scene or folder exists is tested by StartChecks, when the run is prepared.
 */
#include "CommandLine.h"

#include "NumberText.h"

#include <functional>
#include <map>

namespace app {
namespace {
struct OptionSpec {
    // When true, Parse uses the text after '=' or else consumes the next argument; when false,
    // text after '=' is an error and the next argument is read as an option.
    bool takesValue;
    // For an option with a value the text opens with a placeholder, as in "DIR: ...", because
    // Usage prints nothing but the spelling before it.
    std::string help;
    // Applies the value; returns an error text (without the option name) or empty.
    std::function<std::string(AppOptions&, const std::string&)> apply;
};

// Built on the first call and kept until the program ends, so the references Parse holds into it
// stay valid. The map sorts by name, and Usage lists the options in that order, not in the order
// written here.
const std::map<std::string, OptionSpec>& Specs() {
    static const std::map<std::string, OptionSpec> specs = {
        {"--headless", {false, "run without a window on a fixed 1/60 s clock",
                        [](AppOptions& o, const std::string&) { o.headless = true; return std::string(); }}},
        {"--check-content", {false, "load every content file, list its problems; exit 0 only when all is well",
                             [](AppOptions& o, const std::string&) { o.checkContent = true; return std::string(); }}},
        {"--audio", {false, "play sound on the audio device (headless runs are silent without it)",
                     [](AppOptions& o, const std::string&) { o.audio = true; return std::string(); }}},
        {"--help", {false, "print this help", [](AppOptions& o, const std::string&) { o.help = true; return std::string(); }}},
        {"--data-dir", {true, "DIR: the persistent data folder",
                        [](AppOptions& o, const std::string& v) {
                            // `--data-dir=` arrives here with an empty value. An empty dataDir
                            // counts as "not given" when the settings are applied, so storing it
                            // would silently ignore the option.
                            if (v.empty()) return std::string("needs a folder");
                            o.dataDir = v;
                            return std::string();
                        }}},
        {"--seed", {true, "N: seed of the shared random generator",
                    [](AppOptions& o, const std::string& v) {
                        // Parse writes n only on success, and the failure path returns without
                        // reading it. The unsigned 32-bit type sets the range: both -1 and
                        // 4294967296 fail.
                        uint32_t n;
                        if (!NumberText::Parse(v, n)) return std::string("needs a whole number from 0 to 4294967295");
                        o.seed = n;
                        return std::string();
                    }}},
        {"--seconds", {true, "S: stop after that much time",
                       [](AppOptions& o, const std::string& v) {
                           double s;
                           // from_chars accepts "inf" and "nan", so a plain Parse would not do: a
                           // NaN passes the `s < 0` test and would then never reach the time
                           // limit.
                           if (!NumberText::ParseFinite(v, s) || s < 0)
                               return std::string("needs a number of seconds, 0 or more");
                           o.seconds = s;
                           return std::string();
                       }}},
        {"--frames", {true, "N: stop after that many frames",
                      [](AppOptions& o, const std::string& v) {
                          long n;
                          // The type is signed, so negatives have to be turned away here. 0 is
                          // valid and runs no frame, since the loops compare the count with the
                          // limit before the first one. "12.5" fails on its trailing ".5".
                          if (!NumberText::Parse(v, n) || n < 0) return std::string("needs a whole number, 0 or more");
                          o.frames = n;
                          return std::string();
                      }}},
        {"--scene", {true, "NAME: start in another registered scene",
                     [](AppOptions& o, const std::string& v) {
                         // The name is compared with the registered scenes later, in StartChecks.
                         // Without this option the scene stays SplashScene.
                         if (v.empty()) return std::string("needs a scene name");
                         o.scene = v;
                         return std::string();
                     }}},
        {"--dump-state", {true, "FILE: write the state as JSON at exit",
                          [](AppOptions& o, const std::string& v) {
                              if (v.empty()) return std::string("needs a file name");
                              o.dumpState = v;
                              return std::string();
                          }}},
        {"--script", {true, "FILE: run the automation script (wait, click, key, axis, pointer, screenshot, dump, quit)",
                      [](AppOptions& o, const std::string& v) {
                          if (v.empty()) return std::string("needs a file name");
                          o.script = v;
                          return std::string();
                      }}},
        {"--screenshot", {true, "FILE: write a PNG of the last frame at exit",
                          [](AppOptions& o, const std::string& v) {
                              if (v.empty()) return std::string("needs a file name");
                              o.screenshot = v;
                              return std::string();
                          }}},
        {"--device-id", {true, "ID: use this device identifier",
                         [](AppOptions& o, const std::string& v) {
                             if (v.empty()) return std::string("needs a non-empty identifier");
                             o.deviceId = v;
                             return std::string();
                         }}},
        {"--remote-config", {true, "FILE: the remote-configuration values to fetch",
                             [](AppOptions& o, const std::string& v) {
                                 if (v.empty()) return std::string("needs a file name");
                                 o.remoteConfig = v;
                                 return std::string();
                             }}},
        {"--ads", {true, "fill|nofill|decline|asked: how the stand-in ad networks answer: every ad fills as on a phone, "
                         "none does, rewarded ads are closed unearned, or only the ads a player asks for fill "
                         "(default: asked in the window, nofill headless)",
                   [](AppOptions& o, const std::string& v) {
                       // The match is exact, so `Fill` is refused. An empty value is refused as
                       // well, because an empty ads field makes AdsMode pick a default.
                       if (v != "fill" && v != "nofill" && v != "decline" && v != "asked")
                           return std::string("must be fill, nofill, decline or asked");
                       o.ads = v;
                       return std::string();
                   }}},
        {"--autoplay", {true, "on|off|nosteer: the automatic player plays the night through the joystick, the buttons "
                              "and the task popups (on), feeds no input at all (off), or plays without the "
                              "joystick (nosteer); a headless run ends 2 s after the night's result",
                        [](AppOptions& o, const std::string& v) {
                            // The word is stored as text and handed to AutoPlayer::ParseMode in
                            // DesktopApp::Run, so the two lists of modes have to agree.
                            if (v != "on" && v != "off" && v != "nosteer") return std::string("must be on, off or nosteer");
                            o.autoplay = v;
                            return std::string();
                        }}},
        {"--offline", {false, "report no network reachability",
                       [](AppOptions& o, const std::string&) { o.offline = true; return std::string(); }}},
        {"--verbose", {false, "log the debug lines too (the services' diagnostics, events nobody listens to, ad-load retries)",
                       [](AppOptions& o, const std::string&) { o.verbose = true; return std::string(); }}},
    };
    return specs;
}

// Short spellings of options.
const std::map<std::string, std::string>& Aliases() {
    // The right-hand side must be a full name from Specs(): Parse replaces an alias once and does
    // not resolve the result again.
    static const std::map<std::string, std::string> aliases = {{"-h", "--help"}};
    return aliases;
}
}  // namespace

// The default is worked out on request rather than during parsing, so `--headless` counts wherever
// it stands among the arguments. An explicit `--ads` wins over it either way.
std::string AppOptions::AdsMode() const {
    if (!ads.empty()) return ads;
    // Headless runs see no ads unless they ask, so automation stays deterministic; a desktop
    // player sees the ads they ask for and is not interrupted by the others.
    return headless ? "nofill" : "asked";
}

// The arguments must not include the program's own name, which would be refused as an unknown
// option. On failure `options` keeps what was set before the bad argument, so use it only when
// `ok` is true. A repeated option is no error and the last one counts: `--frames 10 --frames 20`
// gives 20.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result r;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        // Tells `--seed=` from a bare `--seed`: the value is empty in both cases, but only the
        // bare form may take the next argument.
        bool inlineValue = false;
        // The split is at the first '=', so `--dump-state=a=b.json` yields the value `a=b.json`.
        // Names with a single dash are not split: `-h=1` stays whole and ends as an unknown
        // option.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            // The value has to be copied out before the next line cuts it off the name.
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        if (auto alias = Aliases().find(name); alias != Aliases().end()) name = alias->second;
        auto it = Specs().find(name);
        if (it == Specs().end()) {
            r.ok = false;
            r.error = "unknown option " + name;
            return r;
        }
        const OptionSpec& option = it->second;
        if (option.takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                r.ok = false;
                r.error = name + " needs a value";
                return r;
            }
            // Moves the loop past the value so that it is not read as an option. The argument is
            // taken whatever it looks like: `--seconds -1` gets as far as the range check, and
            // `--scene --headless` asks for a scene called `--headless`.
            value = args[++i];
        } else if (!option.takesValue && inlineValue) {
            r.ok = false;
            r.error = name + " takes no value";
            return r;
        }
        // For a flag the value is empty and its function ignores it. A refusal reads, for `--seed
        // abc`: "--seed needs a whole number from 0 to 4294967295, got 'abc'".
        if (std::string err = option.apply(r.options, value); !err.empty()) {
            r.ok = false;
            r.error = name + " " + err + ", got '" + value + "'";
            return r;
        }
    }
    return r;
}

std::string CommandLine::Usage() {
    std::string text = "usage: nightcrew [options]\n";
    for (auto& [name, option] : Specs()) {
        // Aliases map short to full, so the short spellings are found by searching the targets;
        // `--help` becomes "--help, -h".
        std::string spelled = name;
        for (auto& [alias, full] : Aliases())
            if (full == name) spelled += ", " + alias;
        text += "  " + spelled + "  " + option.help + "\n";
    }
    return text;
}

}  // namespace app
