/*
 * Reads music and sound effects from one JSON file and answers lookups in them. `Load` fills the
 * music library, a map of all effects by clip name, and a second library of just those effects
 * that have a key. An effect is thus found by key through `AudioLibrarySO` or by name through
 * `Sfx`. A lookup that fails gives null, so callers have to check.
 */
#include "data/AudioAssets.h"

#include <cctype>

#include "data/ConfigReader.h"
#include "data/Lookup.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace Brindlecove::Data {

/// An effect as the file lists it.
struct ListedEffect {
    AudioKey key = AudioKey::None;
    SfxClipSO effect;
};

static void ReadClipAndVolume(ConfigReader& in, auto& out) {
    out.Clip = Engine::AudioClip(in.Get<std::string>("name"));
    in.Optional(FIELDS(out.Volume));
    // A volume that the file leaves out keeps its default, and that is checked as well.
    in.Check(out.Volume >= 0 && out.Volume <= 1, "Volume", "must be from 0 to 1");
}

static void Read(ConfigReader& in, ListedEffect& out) {
    ReadClipAndVolume(in, out.effect);
    in.Optional(FIELDS(out.key, out.effect.FrequentSound));
}

static void Read(ConfigReader& in, MusicLibrarySO::Entry& out) {
    ReadClipAndVolume(in, out.Track);
    in.Required(FIELDS(out.Key));
    in.Optional(FIELDS(out.Track.Loop));
}

const SfxClipSO* AudioLibrarySO::GetSfxClipSO(AudioKey key) const {
    // An entry without a clip counts as not found.
    if (const Entry* entry = FindBy(entries, &Entry::Key, key); entry && entry->Clip) return &*entry->Clip;
    Engine::Log::Warning("[AudioLibrarySO] No clip found for key: {}", EnumName(key));
    return nullptr;
}

const MusicTrackSO* MusicLibrarySO::GetTrack(const std::string& key) const {
    if (const Entry* entry = FindBy(entries, &Entry::Key, key)) return &entry->Track;
    Engine::Log::Warning("[MusicLibrarySO] No track found for key '{}'", key);
    return nullptr;
}

const MusicTrackSO* MusicLibrarySO::GetTrack(int index) const {
    return HasIndex(entries, index) ? &entries[index].Track : nullptr;
}

const AudioAssets& AudioAssets::Get() {
    // The first call loads the file and later ones share the result; if `Load` throws, the next
    // call tries again. What `Sfx` returns points into this object, so it stays valid as long as
    // the object does.
    static const AudioAssets assets = Load(Engine::AssetPath("config/audio.json"));
    return assets;
}

AudioAssets AudioAssets::Load(const std::filesystem::path& file) {
    AudioAssets assets;
    ConfigReader::ReadFile(file, [&](ConfigReader& in) {
        assets.musicLibrary.entries = in.Get<std::vector<MusicLibrarySO::Entry>>("music");
        for (const auto& [key, effect] : in.Get<std::vector<ListedEffect>>("effects")) {
            const std::string name(effect.Clip.Name());
            // For a name already present `emplace` keeps the first effect and returns false, which
            // fails the check.
            in.Check(assets.effects.emplace(name, effect).second, "effects", name + " is listed twice");
            // An effect without a key stays out of the library and can only be found by name.
            if (key != AudioKey::None) assets.audioLibrary.entries.push_back({key, effect});
        }
    });
    return assets;
}

const SfxClipSO* Sfx(std::string name) {
    // `std::tolower` is undefined for most negative values, which a plain char may hold, hence the
    // cast. Names in the map have to be in lower case to be found.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto& effects = AudioAssets::Get().effects;
    if (const auto found = effects.find(name); found != effects.end()) return &found->second;
    Engine::Log::Error("Unknown sound effect: {}", name);
    return nullptr;
}

}  // namespace Brindlecove::Data
