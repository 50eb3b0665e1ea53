// The application as the operating system sees it: target frame rate, URL opening, system language,
// platform, data folders, version, pause state and quitting. A headless run or a test sets the device
// values. Main thread only; values return to their defaults when a PlayerLoop ends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platforms the module tells apart: the Android host, and the desktop program.
enum class RuntimePlatform { LinuxPlayer, Android };

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

std::string ToString(RuntimePlatform platform);
std::string ToString(SystemLanguage language);
// The language of a POSIX locale name ("de_DE.UTF-8" is German); Unknown when none matches.
SystemLanguage LanguageOfLocale(std::string_view locale);

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Hands the URL to the installed opener (the host's); without one it is only logged. Either way it is
    // recorded in openedURLs(). The URL never reaches a shell.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedURLs();
    using UrlOpener = std::function<void(const std::string& url)>;
    // Returns the opener it replaces.
    static UrlOpener SetUrlOpener(UrlOpener opener);

    // From LANG / LC_ALL / LC_MESSAGES unless set.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);

    // The per-user data folder (the settings store's).
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The read-only content folder: the override, else an installed copy beside the program, else the
    // content of the source tree the build was configured from.
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    static const std::string& version();
    static void SetVersion(std::string version);

    // Accepted; loads here have no priority.
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);

    // Whether the device has a network beyond loopback (an interface up with an address), unless set.
    static NetworkReachability internetReachability();
    // A host or a test sets it; nullopt reads the device again.
    static void SetInternetReachability(std::optional<NetworkReachability> reachability);

    static bool isPaused();
    // A change reaches OnApplicationPause(paused) of every active and enabled component, now.
    static void SetPaused(bool paused);

    // Ends the running PlayerLoop::Run after the current frame.
    static void Quit();

    static void Reset();
};

} // namespace engine
