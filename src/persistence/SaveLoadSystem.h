#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/Singleton.h"
#include "persistence/IDataService.h"
#include "persistence/IPersistence.h"
#include "persistence/JsonSerializer.h"
#include "platform/BackgroundWrite.h"
#include "platform/Files.h"

namespace Brindlecove::Persistence {

/// The store of the player's records, each in a file `Saves/<type>/<id>.json` of the data folder. It keeps no record
/// itself: every save writes the whole file, and tells the cloud sync about it while a player is signed in. A write
/// that fails is tried again every few seconds, until the disk has room or the folder can be written again.
///
/// A guardian's wounds are saved at every hit, so they are written beside the game, and no frame waits for the disk:
/// each write as soon as the one before is over, with the newest wounds. A kill loses only the last of them.
///
/// What changes several records at once, such as coins spent on a level, saves them inside a `SaveUnit`. They are then
/// written together: first all of them into one file of their own, then each to its place. A start that finds that
/// file has been cut short in the middle, and finishes the writing before any record is read. Until that file is
/// down, no record of the unit is written alone: the unit waits whole, takes the later saves of its records, and is
/// tried again as one.
class SaveLoadSystem : public Core::PersistentSingleton<SaveLoadSystem>, public IPersistence {
public:
    static constexpr float kRetrySeconds = Platform::Files::kRetrySeconds;

    void OnCreated() override;
    void OnFrame() override;
    void OnTeardown() override;

    void Save(const Data::ISaveable& data) override;
    /// Writes a file of the data folder that is no record but must reach the disk as surely, such as the sync's notes.
    /// It is written beside the game, after what was handed over before it, and waits for the disk there.
    void SaveText(const std::filesystem::path& path, std::string text);
    /// Whether a text handed over for the file is still on its way to the disk. Once it is not, the file holds it, or
    /// its write has failed and is retried.
    bool IsWriting(const std::filesystem::path& path);
    /// Reads such a file, after moving aside what stands in its place and could never be one.
    static Platform::FileResult ReadText(const std::filesystem::path& path);

    /// Waits until every save is on the disk, or has failed to get there.
    void Settle();

    /// Whether some of the player's progress is not reaching the disk.
    bool IsFailing() const { return !pending.empty() || !unreadable.empty() || heldWaiting; }

    /// Where the saves of a unit wait while they are put in place, beside the folder "Saves".
    static std::filesystem::path UnitPath();

    /// Makes the type's folder when it is missing.
    template <class T>
    static std::filesystem::path GetPath(const std::string& id) {
        return PathOf(T::kTypeName, id);
    }

private:
    friend class SaveUnit;

    /// The newest text of a file, saved inside a unit or waiting to be written beside the game.
    struct Held {
        std::filesystem::path path;
        std::string text;
        bool flush;
    };

    static std::filesystem::path PathOf(std::string_view typeName, const std::string& id);

    void Read(Data::ISaveable& record, const std::string& id) override;
    bool TryRead(Data::ISaveable& record, const std::string& id) override;
    bool Contains(std::string_view typeName, const std::string& id) override;
    void Remove(std::string_view typeName, const std::string& id) override;
    void Write(const std::filesystem::path& path, std::string text, const Platform::Files& files);
    /// Takes note of how a write went.
    void Written(const std::filesystem::path& path, std::string text, const Platform::FileResult& result);
    /// Writes beside the game, after whatever is being written there.
    void WriteLater(const std::filesystem::path& path, std::string text, bool flush);
    void Unqueue(const std::filesystem::path& path);
    /// Takes note of the write beside the game when it is over, and starts the next.
    void WriteOn();
    /// Waits for the write beside the game, and takes note of how it went.
    void Finish();
    bool IsWritingBeside(const std::filesystem::path& path) const {
        return writing.Started() && writing.Path() == path;
    }
    bool IsOnItsWay(const std::filesystem::path& path) const {
        return std::ranges::find(later, path, &Held::path) != later.end() || IsWritingBeside(path);
    }
    void Retry();
    void OpenUnit();
    void CloseUnit();
    bool IsHeld(const std::filesystem::path& path) const;
    void Hold(Held record);
    /// Writes what the units have held, whole, or keeps it waiting until it can be.
    void WriteHeld();
    /// Puts in place what a unit that was cut short had written down.
    void FinishUnit();
    /// Fills the record from the text of its file, and keeps a copy of a file that it could not use whole.
    bool Populate(Data::ISaveable& record, const std::string& id, const std::filesystem::path& path,
                  const std::string& text);

    JsonSerializer serializer;
    std::unique_ptr<IDataService> dataService;
    /// Files that may hold the player's progress although they could not be read. They are not written over.
    std::set<std::filesystem::path> unreadable;
    /// What could not be written yet, by file: always the newest state of its record.
    std::map<std::filesystem::path, std::string> pending;
    float secondsToRetry = kRetrySeconds;
    /// What waits to be written beside the game, one text a file, always the newest state of its record, in the order
    /// of the last hand-over: a note written after another reaches the disk after it.
    std::vector<Held> later;
    Platform::BackgroundWrite writing;
    /// What the units save, in the order in which it was first saved, from when one opens until all of it is down.
    std::vector<Held> held;
    /// The units have changed the preferences too, which are held back meanwhile.
    bool heldPreferences = false;
    /// What they held could not be written yet.
    bool heldWaiting = false;
    int openUnits = 0;
};

/// While one lives, the records that are saved, and the preferences that change, are written as one when it ends: a
/// crash leaves all of them or none. Every purchase spends and receives inside one, and every daily gift is marked and
/// given inside one. One opened inside another belongs to the outer one.
class SaveUnit {
public:
    SaveUnit() : store(SaveLoadSystem::Instance()) { store.OpenUnit(); }
    ~SaveUnit() { store.CloseUnit(); }
    SaveUnit(const SaveUnit&) = delete;
    SaveUnit& operator=(const SaveUnit&) = delete;

private:
    SaveLoadSystem& store;
};

}  // namespace Brindlecove::Persistence
