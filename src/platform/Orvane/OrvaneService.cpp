/*
 * Answers the game's calls to the games service from a local database. The storage opens on first
 * use and brings the signed-in profile with it, so methods reach both through storage(), records()
 * and profile(). Calls with a completion go through Request, which queues the work and turns its
 * outcome or error into a result. Where a call concerns the current player, the id is captured
 * when the call is made, so a switch before the answer does not redirect it. Blobs are named after
 * their player and open only to players who have signed in.
 */
#include "platform/Orvane/OrvaneService.h"

#include "engine/Core/Console.h"
#include "engine/Device/Platform.h"
#include "engine/Device/System.h"
#include "platform/Orvane/OrvaneStorage.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

OrvaneError Unreachable() {
    return {OrvaneError::Unreachable, "the service cannot be reached"};
}

std::string LanguageCode(std::string_view language) {
    constexpr std::pair<std::string_view, std::string_view> Codes[] = {
        {"Arabic", "ar"},  {"Chinese", "zh"},  {"English", "en"}, {"French", "fr"}, {"German", "de"},
        {"Italian", "it"}, {"Japanese", "ja"}, {"Korean", "ko"},  {"Polish", "pl"}, {"Portuguese", "pt"},
        {"Russian", "ru"}, {"Spanish", "es"},  {"Turkish", "tr"}};
    for (const auto& [name, code] : Codes) {
        // A prefix is enough: a name such as "ChineseSimplified" gives "zh". An unlisted language
        // gives an empty code.
        if (language.starts_with(name))
            return std::string(code);
    }
    return {};
}

} // namespace

// Runs the work and returns its error, or nothing on success. Storage failures are also logged;
// exceptions of other types pass through.
std::optional<OrvaneError> OrvaneService::Attempt(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const DatabaseError& error) {
        Console::Warning(fmt::format("[Orvane] Storage failed: {}", error.what()));
        return OrvaneError{OrvaneError::StorageFailed, error.what()};
    } catch (const OrvaneError& error) {
        return error;
    }
}

OrvaneService::OrvaneService(Platform& platform, std::string player)
    : _platform(platform), _profile{std::move(player)} {}

OrvaneService::~OrvaneService() {
    // Queued work uses the service through `this`, so the queue is drained while the members still
    // exist.
    _requests.Drain();
}

std::string OrvaneService::version() const {
    return "1.0.0";
}

OrvaneStorage& OrvaneService::storage() {
    if (_storage)
        return *_storage;
    // The game cannot start without a player, so a database that will not open gives way to one in memory.
    if (Attempt([&] { Open(_platform.platformFolder() / OrvaneStorage::FileName); }))
        Open({});
    return *_storage;
}

// Replaces the storage, then loads the player asked for or, without one, the device's default. If
// loading throws, `_profile` still holds the id asked for, and the second try in memory uses it.
void OrvaneService::Open(const std::filesystem::path& file) {
    _storage = std::make_unique<OrvaneStorage>(file, _platform.dataFolder());
    PlayerRecords& players = _storage->records;
    const std::string& asked = _profile.playerId;
    _profile = players.Profile(asked.empty() ? players.DefaultPlayer(_storage->deviceId) : asked);
    _signedIn.insert(_profile.playerId);
}

PlayerRecords& OrvaneService::records() {
    return storage().records;
}

const CurrentProfile& OrvaneService::profile() {
    storage();
    _profile.preferredLanguage = LanguageCode(_platform.system().language());
    return _profile;
}

// If the profile cannot be loaded, the old one stays and no event is raised. If only saving the
// default fails, the switch still holds and is announced.
void OrvaneService::SwitchPlayer(const std::string& player) {
    const std::string previous = profile().playerId;
    Attempt([&] {
        _profile = records().Profile(player);
        _signedIn.insert(_profile.playerId);
        records().SetDefaultPlayer(storage().deviceId, _profile.playerId);
    });
    const CurrentProfile current = profile();
    if (current.playerId == previous)
        return;
    playerSwitched.Raise(previous, current.playerId);
    profileUpdated.Raise(current);
}

void OrvaneService::CheckAccess(const std::string& blobName) {
    storage();
    // Open and SwitchPlayer add ids and leave the earlier ones in, so a pending blob call for the
    // previous player still passes after a switch.
    if (!_signedIn.contains(blobName))
        throw OrvaneError{OrvaneError::AccessDenied, "the blob belongs to a player who has not signed in"};
}

template <class T>
void OrvaneService::Request(OrvaneCall call, Lifetime owner, Completion<T> completion,
                            std::function<T(bool heard)> work) {
    // Whether the call fails is settled when it is made, not when it is answered.
    _requests.Add(call, [owner, completion, work, fails = _requests.Fails(call)](bool answered) {
        const bool heard = answered && completion && owner.alive();
        OrvaneResult<T> result;
        // The work runs even when nobody listens, so a write is still published after its owner is
        // gone; `heard` only tells it whether the result will be seen.
        result.error = fails ? Unreachable() : Attempt([&] { result.data = work(heard); });
        if (heard)
            completion(result);
    });
}

OrvaneResult<CurrentProfile> OrvaneService::GetCurrentProfile() {
    if (_requests.Fails(OrvaneCall::Profile))
        return {.error = Unreachable()};
    return {profile()};
}

void OrvaneService::RequestCurrentPlayer(Lifetime owner, Completion<std::string> completion) {
    Request<std::string>(OrvaneCall::Player, owner, std::move(completion),
                         [player = profile().playerId](bool) { return player; });
}

void OrvaneService::GetPlayerBlobs(Lifetime owner, Completion<std::vector<std::string>> completion) {
    // A game that lists the blobs is starting over, and has dropped any question that it had put to the
    // player.
    storage().blobs.ForgetConflicts();
    Request<std::vector<std::string>>(
        OrvaneCall::ListBlobs, owner, std::move(completion), [this, player = profile().playerId](bool) {
            return storage().blobs.Has(player) ? std::vector{player} : std::vector<std::string>();
        });
}

void OrvaneService::ReadPlayerBlob(const std::string& name, Lifetime owner,
                                   Completion<ReadPlayerBlobResult> completion) {
    storage();
    Request<ReadPlayerBlobResult>(OrvaneCall::ReadBlob, owner, std::move(completion),
                                  [this, name](bool heard) {
                                      CheckAccess(name);
                                      // An answer that nobody hears must not count as this device having read
                                      // the cloud's copy.
                                      return heard ? storage().blobs.Read(name) : ReadPlayerBlobResult();
                                  });
}

void OrvaneService::WritePlayerBlob(const std::string& name, const std::string& blob, Lifetime owner,
                                    Completion<WritePlayerBlobResult> completion) {
    // The blob is kept on the device at once, even if the service then cannot be reached; only
    // publishing waits. If two writes are made before the first is answered, the first request
    // publishes the newer blob and, without a conflict, the second finds nothing left to do.
    const std::optional<OrvaneError> refusal = Attempt([&] {
        CheckAccess(name);
        storage().blobs.Accept(name, blob);
    });
    Request<WritePlayerBlobResult>(OrvaneCall::WriteBlob, owner, std::move(completion),
                                   [this, name, refusal](bool heard) {
                                       // Thrown inside the work, so that a refusal reaches the
                                       // completion as a result with an error.
                                       if (refusal)
                                           throw *refusal;
                                       return WritePlayerBlobResult{storage().blobs.Publish(name, heard)};
                                   });
}

void OrvaneService::SubmitStatRecordNow(const StatRecord& record, Lifetime owner,
                                        Completion<StatRecord> completion) {
    Request<StatRecord>(OrvaneCall::SubmitStat, owner, std::move(completion),
                        [this, record, player = profile().playerId](bool) {
                            // The answer carries the value that the records return, not the one
                            // submitted.
                            return StatRecord{record.name, records().SubmitStat(player, record)};
                        });
}

void OrvaneService::UnlockAchievement(const std::string& name, Lifetime owner,
                                      Completion<Achievement> completion) {
    Request<Achievement>(OrvaneCall::Unlock, owner, std::move(completion),
                         [this, name, player = profile().playerId](bool) {
                             records().Unlock(player, name);
                             return Achievement{name, false};
                         });
}

void OrvaneService::LogEvent(const InGameEvent& event) {
    if (_requests.Fails(OrvaneCall::Telemetry))
        return;
    _requests.Add(OrvaneCall::Telemetry, [this, event, player = profile().playerId](bool) {
        // Nobody waits for an event's outcome, so an error ends here, with a console warning if
        // the storage failed.
        Attempt([&] { records().Log(player, event); });
    });
}

} // namespace quillrun
