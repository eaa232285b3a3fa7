/*
 * Keeps numbers and texts by key in memory and mirrors them in one JSON file. The constructor
 * loads the file; setters only mark the values as changed, and Save, which Update also calls,
 * writes them out. Save first collects a finished background write through Settle, then lets Write
 * start the next, so one write ends before another begins. A failed write marks the values as
 * changed again and delays the next try. If Load has to leave something unusable at the path,
 * Write does nothing.
 */
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <utility>

#include "platform/Json.h"

namespace Brindlecove::Platform {

namespace {

bool IsInt(double number) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside the range of int is undefined, so this must hold before such a
    // cast. 2147483648, 2.5 and NaN all fail.
    return number >= Limits::min() && number <= Limits::max() && number == std::trunc(number);
}

nlohmann::json ToJson(const std::string& text) { return text; }
nlohmann::json ToJson(double number) {
    if (IsInt(number)) return static_cast<int>(number);
    return number;
}

}  // namespace

Preferences::Preferences(std::filesystem::path path, Files files, LogFile& log)
    : path(std::move(path)), files(std::move(files)), log(log) {
    Load();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* number = Find<double>(key);
    return number && IsInt(*number) ? static_cast<int>(*number) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* number = Find<double>(key);
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key));
    // A new key starts with a default value, so `added` counts on its own; otherwise setting it to
    // that same value would not be saved. Storing an equal value again causes no write.
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::Update(float realSeconds) {
    secondsToRetry -= realSeconds;
    Save();
}

void Preferences::Save() {
    // Writes follow each other in order, so that the last one on the disk is the newest. No frame waits for one: a
    // change made while a write is under way goes out at the first call after it is over.
    if (held || (writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) return;
    Settle();
    if (secondsToRetry <= 0) Write();
}

std::string Preferences::Text() const {
    // Begun as an object so that an empty set gives {} and not null, which Load would take for
    // damage.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) object[key] = std::visit([](const auto& v) { return ToJson(v); }, value);
    return JsonText(object);
}

void Preferences::Adopt(const std::string& text) {
    const auto object = ParseJsonObject(text);
    if (!object) return;
    values.clear();
    Take(*object);
    changed = true;
}

void Preferences::Write() {
    if (!changed || !writable) return;

    // Cleared before the write starts, so a change made meanwhile sets it again. Text() runs here
    // on the calling thread and the task works on copies, so later setters cannot disturb it.
    changed = false;
    writing =
        std::async(std::launch::async, [files = files, path = path, text = Text()] { return files.Write(path, text); });
}

void Preferences::Settle() {
    if (!writing.valid()) return;
    const FileResult result = writing.get();
    // A failed write stays to do, and is tried again once the disk has had a while to mend.
    if (result.Failed() && !failing) log.Write(LogLevel::Warning, "Could not save the preferences: " + result.error);
    failing = result.Failed();
    // Joined rather than assigned, so that a change made during a successful write is kept for the
    // next.
    changed |= failing;
    secondsToRetry = failing ? Files::kRetrySeconds : 0;
}

void Preferences::Load() {
    if (const auto obstacle = Files::MakeWay(path, Files::Kind::File)) {
        writable = !obstacle->aside.Failed();
        log.Write(LogLevel::Warning,
                  writable ? fmt::format("The preferences were {}, which is moved aside; they start anew: {}",
                                         obstacle->what, path.string())
                           : fmt::format("The preferences are {}, which cannot be moved aside: {}", obstacle->what,
                                         obstacle->aside.error));
        return;
    }
    const FileResult file = Files::Read(path);
    if (file.Missing()) return;
    if (file.Failed()) {
        // The file may still hold good preferences, so this run must not replace it.
        writable = false;
        log.Write(LogLevel::Warning, "Could not read the preferences: " + file.error);
        return;
    }

    const auto object = ParseJsonObject(file.text);
    if (!object) {
        writable = !Files::SetAside(path).Failed();
        log.Write(LogLevel::Warning, "The preferences are damaged and start anew: " + path.string());
        return;
    }
    Take(*object);
}

// Numbers become double whatever their JSON form. Values of other kinds, such as true or a list,
// are skipped and so vanish at the next write.
void Preferences::Take(const nlohmann::json& object) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_number()) values[key] = value.get<double>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

}  // namespace Brindlecove::Platform
