#pragma once

#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "core/Singleton.h"
#include "persistence/ISynchronizable.h"
#include "persistence/SaveLoadSystem.h"

namespace Brindlecove::Managers {

/// The keeper of one domain of the player's profile. It owns the one live record, loads or creates it at each start,
/// and writes it whole after every change, before anybody is told.
template <class Manager, class Record>
class DomainManager : public Core::PersistentSingleton<Manager>, public Persistence::ISynchronizable {
public:
    void OnCreated() override {
        Core::PersistentSingleton<Manager>::OnCreated();
        persistence = Persistence::SaveLoadSystem::Instance();
    }

    /// Run at every start and restart. The file is only written when the record is new or had to be mended.
    void Initialize(const std::string& profileId = Manager::kProfileId) {
        std::optional<Record> stored = persistence->template TryLoad<Record>(profileId);
        const bool wasStored = stored.has_value();
        data = wasStored ? std::move(*stored) : CreateFirst(profileId);
        const bool completed = Complete(wasStored);
        if (!wasStored || data->WasRepaired() || completed) Save();
        OnLoaded();
        initialized = true;
        OnInitialized();
    }

    bool IsInitialized() const { return initialized; }

    /// The live record. Throws before there is one.
    Record& Data() { return const_cast<Record&>(std::as_const(*this).Data()); }
    const Record& Data() const {
        if (!data) throw std::logic_error(Core::SimpleName(typeid(Manager)) + " Data is not initialized.");
        return *data;
    }

    const Record* LocalData() const final { return data ? &*data : nullptr; }

    /// Throws for a missing record and for one of another type, and then leaves the live one as it is.
    void Synchronize(const Data::ISaveable* saveable) final {
        if (!saveable) throw std::invalid_argument("No record to adopt: saveable");
        Record adopted = dynamic_cast<const Record&>(*saveable);
        adopted.SetId(Data().Id());
        data = std::move(adopted);
        Save();
        OnAdopted();
    }

protected:
    void Save() { persistence->Save(Data()); }

    virtual Record CreateFirst(const std::string& profileId) const = 0;
    /// Adds what the record lacks, and says whether that changed it.
    virtual bool Complete(bool /*wasStored*/) { return false; }

    // The record is in place and saved: just before `IsInitialized` holds, just after, and when it came from the cloud.
    virtual void OnLoaded() {}
    virtual void OnInitialized() {}
    virtual void OnAdopted() {}

private:
    Ref<Persistence::SaveLoadSystem> persistence;
    std::optional<Record> data;
    bool initialized = false;
};

}  // namespace Brindlecove::Managers
