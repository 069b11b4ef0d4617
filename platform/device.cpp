/*
 * Gathers the model from the kernel's DMI entry, the system from uname and the language from the
 * locale variables, answering "Unknown" where a source gives nothing usable.
 */
#include "platform/device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <map>
#include <string_view>

#include "platform/files.h"

namespace platform::device {
namespace {

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

std::string model() {
    const auto name = files::read("/sys/devices/virtual/dmi/id/product_name");
    const std::string line = name ? firstLine(*name) : "";
    return line.empty() ? "Unknown" : line;
}

std::string system() {
    utsname about{};
    if (uname(&about) != 0) return "Unknown";
    return std::string(about.sysname) + " " + about.release + " " + about.machine;
}

std::string language() {
    static const std::map<std::string, std::string, std::less<>> kNames{
        {"de", "German"},   {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"}};
    // The first of these that is set names the locale, as the C library reads them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, so the next one is tried.
        if (!value || !*value) continue;
        const std::string_view locale(value);
        // Cuts off territory, encoding and modifier: "pt_BR.UTF-8" is looked up as "pt". "C.UTF-8"
        // becomes "C", which is not listed, and gives "Unknown" without trying later variables.
        const auto found = kNames.find(locale.substr(0, locale.find_first_of("_.@")));
        return found != kNames.end() ? found->second : "Unknown";
    }
    return "Unknown";
}

}  // namespace platform::device
