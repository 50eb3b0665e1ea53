/*
 * Keeps application-wide values in one ApplicationState, which the static Application methods read
 * and write through State(). The language and the content folder are worked out on first request
 * and then kept, while network reachability is read from the system at each request unless a value
 * was set. The frame rate is forwarded to PlayerLoop and the data folder to SettingsStore, so
 * these two live outside the state. Reset, also run by a shutdown hook, therefore has to restore
 * them separately.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/SettingsStore.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <ifaddrs.h>
#include <net/if.h>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Reset assigns a fresh ApplicationState, so the values given here are the defaults and a new
// field is reset without further code.
struct ApplicationState {
    std::vector<std::string> openedURLs;
    Application::UrlOpener opener;
    std::optional<SystemLanguage> language;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool persistentPathSet = false;
    std::string streamingAssetsPath;
    std::string version = "0.1";
    ThreadPriority loadingPriority = ThreadPriority::BelowNormal;
    bool paused = false;
    std::optional<NetworkReachability> reachability;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

const PlayerLoop::Hook resetAtShutdown = PlayerLoop::AddShutdownHook([] { Application::Reset(); });

// Indexed by the SystemLanguage value, so the order must match the enum exactly; a new language
// takes the same position in both.
constexpr std::array<const char*, 43> LanguageNames{"Afrikaans",
                                                    "Arabic",
                                                    "Basque",
                                                    "Belarusian",
                                                    "Bulgarian",
                                                    "Catalan",
                                                    "Chinese",
                                                    "Czech",
                                                    "Danish",
                                                    "Dutch",
                                                    "English",
                                                    "Estonian",
                                                    "Faroese",
                                                    "Finnish",
                                                    "French",
                                                    "German",
                                                    "Greek",
                                                    "Hebrew",
                                                    "Hungarian",
                                                    "Icelandic",
                                                    "Indonesian",
                                                    "Italian",
                                                    "Japanese",
                                                    "Korean",
                                                    "Latvian",
                                                    "Lithuanian",
                                                    "Norwegian",
                                                    "Polish",
                                                    "Portuguese",
                                                    "Romanian",
                                                    "Russian",
                                                    "SerboCroatian",
                                                    "Slovak",
                                                    "Slovenian",
                                                    "Spanish",
                                                    "Swedish",
                                                    "Thai",
                                                    "Turkish",
                                                    "Ukrainian",
                                                    "Vietnamese",
                                                    "ChineseSimplified",
                                                    "ChineseTraditional",
                                                    "Unknown"};

// Several codes may lead to one language, such as nb, nn and no for Norwegian. Chinese is absent
// because LanguageOfLocale decides it from the rest of the locale name.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 46> LanguageCodes{{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
}};

SystemLanguage LanguageFromEnvironment() {
    // The first variable that is set and not empty decides, even if it matches no language: with
    // LC_ALL=C and LANG=de_DE.UTF-8 the result is Unknown.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageOfLocale(value);
    }
    return SystemLanguage::Unknown;
}

// /proc/self/exe is the kernel's link to the running binary, so the way the program was started
// does not matter. If the link cannot be read, the current directory is used.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

// An installed copy beside the program (<prefix>/bin and <prefix>/<data dir>) first, so that an install
// runs on its own; then the content of the source tree the build was configured from.
std::string FindAssetsFolder() {
    std::error_code error;
    // For a program at /opt/game/bin/app the program folder is /opt/game/bin and its parent
    // /opt/game, to which the content path is added.
    const auto installed = (ProgramFolder().parent_path() / ENGINE_INSTALLED_CONTENT).lexically_normal();
    if (std::filesystem::is_directory(installed, error)) return installed.string();
    return ENGINE_CONFIGURED_CONTENT;
}

// Walks the list from getifaddrs and stops at the first usable entry. A true result means that the
// device has an address, not that a remote host answers.
bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        const bool up = (each->ifa_flags & IFF_UP) && (each->ifa_flags & IFF_RUNNING);
        const bool loopback = each->ifa_flags & IFF_LOOPBACK;
        // ifa_addr may be null, so it is tested before the family is read; entries of other
        // families, such as link-layer ones, do not count.
        const bool addressed =
            each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
        found = up && !loopback && addressed;
    }
    // The caller owns the list, so the loop ends through its condition and not by a return, which
    // would skip this call.
    freeifaddrs(interfaces);
    return found;
}

} // namespace

std::string ToString(RuntimePlatform platform) {
    static constexpr std::array<const char*, 2> names{"LinuxPlayer", "Android"};
    return names[static_cast<std::size_t>(platform)];
}

std::string ToString(SystemLanguage language) {
    return LanguageNames[static_cast<std::size_t>(language)];
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // The code ends at the first separator: de_DE.UTF-8 and de@euro both give de. Without a
    // separator the search returns npos, and min cuts at the full length instead. The comparisons
    // below are case-sensitive.
    const std::string_view code = locale.substr(0, std::min(locale.find_first_of("_.@-"), locale.size()));
    // Chinese needs the region or script too: zh_TW.UTF-8 and zh-Hant give ChineseTraditional,
    // while zh_CN and a bare zh give ChineseSimplified. The plain Chinese value is not returned.
    if (code == "zh") {
        const bool traditional = locale.find("TW") != std::string_view::npos ||
                                 locale.find("HK") != std::string_view::npos ||
                                 locale.find("Hant") != std::string_view::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (auto& [name, language] : LanguageCodes) {
        if (name == code) return language;
    }
    return SystemLanguage::Unknown;
}

int Application::targetFrameRate() {
    return PlayerLoop::targetFrameRate();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    PlayerLoop::SetTargetFrameRate(framesPerSecond);
}

void Application::OpenURL(std::string_view url) {
    auto& state = State();
    state.openedURLs.emplace_back(url);
    if (state.opener) {
        // Calls a copy, so an opener that installs another through SetUrlOpener does not destroy
        // the function that is still running.
        auto opener = state.opener;
        opener(state.openedURLs.back());
    } else {
        Log::Info("OpenURL {0}", url);
    }
}

const std::vector<std::string>& Application::openedURLs() {
    return State().openedURLs;
}

Application::UrlOpener Application::SetUrlOpener(UrlOpener opener) {
    return std::exchange(State().opener, std::move(opener));
}

SystemLanguage Application::systemLanguage() {
    auto& state = State();
    // Read once and kept, Unknown included, so later changes to the environment are not noticed
    // before Reset.
    if (!state.language) state.language = LanguageFromEnvironment();
    return *state.language;
}

void Application::SetSystemLanguage(SystemLanguage language) {
    State().language = language;
}

RuntimePlatform Application::platform() {
    return State().platform;
}

void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

std::string Application::persistentDataPath() {
    return SettingsStore::DataFolder().string();
}

void Application::SetPersistentDataPath(std::string path) {
    // Worked out before the path is moved from. The flag tells Reset to put the store's folder
    // back; an empty path clears it.
    State().persistentPathSet = !path.empty();
    SettingsStore::SetDataFolder(std::move(path));
}

std::string Application::streamingAssetsPath() {
    auto& state = State();
    // The search touches the file system, so its result is kept; setting an empty path makes the
    // next call search again.
    if (state.streamingAssetsPath.empty()) state.streamingAssetsPath = FindAssetsFolder();
    return state.streamingAssetsPath;
}

void Application::SetStreamingAssetsPath(std::string path) {
    State().streamingAssetsPath = std::move(path);
}

const std::string& Application::version() {
    return State().version;
}

void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}

ThreadPriority Application::backgroundLoadingPriority() {
    return State().loadingPriority;
}

void Application::SetBackgroundLoadingPriority(ThreadPriority priority) {
    State().loadingPriority = priority;
}

NetworkReachability Application::internetReachability() {
    // Tests whether the optional holds a value, so an explicit NotReachable also overrides the
    // device. The carrier network value can come only from an override, as the device reading
    // below does not return it.
    if (auto set = State().reachability) return *set;
    return HasNetworkInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                 : NetworkReachability::NotReachable;
}

void Application::SetInternetReachability(std::optional<NetworkReachability> reachability) {
    State().reachability = reachability;
}

bool Application::isPaused() {
    return State().paused;
}

void Application::SetPaused(bool paused) {
    if (State().paused == paused) return;
    // Stored before the notification, so a component that asks isPaused() in its handler gets the
    // new value.
    State().paused = paused;
    PlayerLoop::SendApplicationPause(paused);
}

void Application::Quit() {
    PlayerLoop::Quit();
}

void Application::Reset() {
    auto& state = State();
    // Must come before the state is replaced, which clears the flag.
    if (state.persistentPathSet) SettingsStore::SetDataFolder({});
    // A paused application becomes unpaused here without a notification, as SetPaused is not used.
    state = ApplicationState{};
    PlayerLoop::SetTargetFrameRate(30);
}

} // namespace engine
