/*
 * Turns catalogue updates and asset loads into operations that finish on the frame loop. A call
 * returns its operation at once, and even an outcome known immediately goes through QueueNext, so
 * callers can attach callbacks first. Slow work runs on the transfer thread and the worker pool,
 * which write into a shared job or fetch record; the queued delivery then reads that record and
 * updates the AssetSystem maps. CheckForCatalogUpdates leaves changed catalogues in `fetched`,
 * where UpdateCatalogs picks them up without a second download.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/FileIo.h"
#include "engine/assets/Sha256.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Catalogues are small; anything larger is not one.
constexpr std::int64_t kMaxCatalogBytes = 16 << 20;
// A download is held in memory until its hash is checked, so a catalogue may not ask for more.
constexpr std::int64_t kMaxDownloadBytes = std::int64_t{256} << 20;

AssetSystem& Sys() { return AssetSystem::Get(); }

using IdsOperation = AssetOperation<std::vector<std::string>>;

// An empty list gives an empty string, which Initialize takes as success.
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "; ") + p;
    return out;
}

// The server's content root ending in '/', or empty: with `error` empty there is no server.
std::string ServerBase(const AssetSettings& s, std::string* error) {
    if (s.serverUrl.empty()) return {};
    const bool http = s.serverUrl.rfind("http://", 0) == 0 || s.serverUrl.rfind("https://", 0) == 0;
    // Spaces and control bytes are refused, and so are '?' and '#': the content path is appended
    // to this address and would otherwise land in its query or fragment.
    const bool plain = std::none_of(s.serverUrl.begin(), s.serverUrl.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '?' || c == '#';
    });
    if (!http || !plain) {
        *error = "the content server address is not a plain http(s) address";
        return {};
    }
    // The variant becomes one segment of the URL, so it has to pass the same test as a catalogue
    // id.
    if (!IsCatalogId(s.variant)) {
        *error = "the content variant '" + s.variant + "' is not a plain name";
        return {};
    }
    // Trailing slashes are dropped so that exactly one separates the parts: "game//" with variant
    // "test" ends as "game/test/".
    std::string base = s.serverUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + s.variant + "/";
}

// A path of the content tree as a URL path: every byte but the unreserved ones and '/' escaped.
std::string EscapePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        // Made unsigned before the shift, since a negative char would index outside kHex. A space,
        // 0x20, becomes "%20".
        const auto u = static_cast<unsigned char>(c);
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out.push_back(c);
        } else {
            out += {'%', kHex[u >> 4], kHex[u & 0xf]};
        }
    }
    return out;
}

// Copies the limits out of the settings, so a later Configure does not affect a transfer already
// requested.
TransferRequest Request(const AssetSettings& s, std::string url, std::int64_t maxBytes) {
    return {std::move(url), maxBytes, s.lowSpeedBytesPerSecond, s.lowSpeedSeconds, s.connectTimeoutSeconds};
}

// One catalogue fetched from the server, parsed on the transfer thread.
struct FetchedCatalog {
    std::string id;
    std::string url;
    // Set only once the catalogue is parsed and its id matches; an item without it counts as not
    // fetched or failed.
    std::optional<Catalog> catalog;
    std::string error;
    RemoteFailure remote;
};

// Catalogues fetched at once; those that already hold a catalogue are not fetched again.
struct CatalogFetch {
    std::vector<FetchedCatalog> items;
    // Transfers still to finish. The one that brings it to zero runs the follow-up.
    std::atomic<int> left{0};

    // Before a fetch this also tells whether anything still has to be downloaded, which is how
    // UpdateCatalogs uses it. The pointer leads into `items`, so the vector must not grow while it
    // is in use.
    const FetchedCatalog* FirstFailure() const {
        for (const auto& item : items) {
            if (!item.catalog) return &item;
        }
        return nullptr;
    }
};

// Runs on the transfer thread and touches its own item alone, so several fetches need no lock
// between them.
void OnCatalogFetched(FetchedCatalog& item, TransferResult r) {
    if (!r.ok) {
        item.error = "catalogue '" + item.id + "' could not be fetched: " + r.error;
    } else if (auto c = Catalog::Parse(r.body, &item.error); !c) {
        item.error = "catalogue '" + item.id + "' from the server is malformed: " + item.error;
    } else if (c->id != item.id) {
        // A catalogue under another id is refused, because it would otherwise be applied to the
        // wrong part of the content.
        item.error = "the server sent catalogue '" + c->id + "' for '" + item.id + "'";
    } else {
        item.catalog = std::move(c);
        item.error.clear();
        return;
    }
    // Reached by all three failures, so a malformed catalogue also carries the response code it
    // came with.
    item.remote = {r.responseCode, item.url};
}

// `then` runs on the transfer thread after the last fetch, or here when nothing is to be fetched.
void StartFetch(const std::shared_ptr<CatalogFetch>& fetch, const std::string& base, std::function<void()> then) {
    std::vector<size_t> wanted;
    for (size_t i = 0; i < fetch->items.size(); ++i) {
        if (!fetch->items[i].catalog) wanted.push_back(i);
    }
    // The full count is set before the first transfer starts. Counting up as they start would let
    // a quick first one reach zero and run `then` while others are still to come.
    fetch->left = static_cast<int>(wanted.size());
    if (wanted.empty()) then();
    for (const size_t i : wanted) {
        FetchedCatalog& item = fetch->items[i];
        item.url = base + std::string(kCatalogFolder) + "/" + item.id + ".json";
        Sys().transfers().Start(Request(Sys().settings, item.url, kMaxCatalogBytes),
                                [fetch, i, then](TransferResult r) {
                                    OnCatalogFetched(fetch->items[i], std::move(r));
                                    // The decrement and its result are one atomic step, so exactly
                                    // one callback sees zero, after all the items have been
                                    // written.
                                    if (--fetch->left == 0) then();
                                });
    }
}

// The location and the loader are copied into the closure, so the worker reads neither the
// catalogues nor the loader table. Any failure leaves job->asset null, which the delivery in
// LoadErased reports with job->error.
void LoadLocal(const std::shared_ptr<LoadJob>& job, const AssetLocation& at, const AssetLoaders::Entry& loader) {
    Sys().pool().Post(
        [job, at, loader] {
            auto path = ResolveBelow(at.root, at.entry.file, &job->error);
            auto data = path ? ReadWholeFile(*path, &job->error) : std::nullopt;
            if (!data) return;
            // A truncated file is refused here, with both sizes in the message, before its loader
            // sees it.
            if (static_cast<std::int64_t>(data->size()) != at.entry.size) {
                job->error = "the file has " + std::to_string(data->size()) + " bytes, its catalogue lists " +
                             std::to_string(at.entry.size);
                return;
            }
            job->asset =
                AssetLoaders::Run(loader, {at.address, AssetNameOf(at.address), std::move(*data)}, &job->error);
        },
        job->task);
}

// Works in two steps: the transfer thread receives the bytes, then a worker checks, stores and
// parses them. The task ends in one of two places: here when the transfer fails, or with the
// posted work, which takes the task along.
void LoadRemote(const std::shared_ptr<LoadJob>& job, const AssetLocation& at, const AssetLoaders::Entry& loader,
                const std::string& base) {
    const std::string url = base + EscapePath(at.entry.file);
    // Taken here: the pool is made on first use, which must not happen on the transfer thread.
    WorkerPool* pool = &Sys().pool();
    // The listed size is also the transfer's byte limit, so a longer body need not be held in
    // memory.
    job->transfer = Sys().transfers().Start(
        Request(Sys().settings, url, at.entry.size), [job, at, loader, url, pool](TransferResult r) {
            if (!r.ok) {
                job->error = "download failed: " + r.error;
                job->remote = {r.responseCode, url};
                job->task->MarkDone();
                return;
            }
            // Hashing, storing and parsing stay off the transfer thread.
            pool->Post(
                [job, at, loader, url, code = r.responseCode, body = std::move(r.body)]() mutable {
                    if (static_cast<std::int64_t>(body.size()) != at.entry.size) {
                        job->error = "the download has " + std::to_string(body.size()) +
                                     " bytes, its catalogue lists " + std::to_string(at.entry.size);
                    } else if (Sha256Hex(body) != at.entry.sha256) {
                        job->error = "the download does not match its catalogue's SHA-256";
                    }
                    // Either mismatch ends the job before the bytes reach the cache or a loader.
                    // The remote details are filled in so the caller can tell which URL answered
                    // and how.
                    if (!job->error.empty()) {
                        job->remote = {code, url};
                        return;
                    }
                    // Kept apart from job->error, because failing to store the file does not fail
                    // the load: the bytes in memory have already matched their hash. The problem
                    // travels as a warning, logged on delivery.
                    std::string error;
                    if (!at.cacheFile.empty() && !WriteFileAtomically(at.cacheFile, body, &error)) {
                        job->warning = "download of '" + at.address + "' not kept: " + error;
                    }
                    // The body is moved away here, so the cache write has to come first.
                    job->asset =
                        AssetLoaders::Run(loader, {at.address, AssetNameOf(at.address), std::move(body)}, &job->error);
                },
                job->task);
        });
}

}  // namespace

namespace detail {
// One shared operation serves the empty handles of all asset types. It is finished inside the
// initialiser because the static itself is const.
const AsyncOperation& NothingLoaded() {
    static const AsyncOperation op = [] {
        AsyncOperation o;
        o.Finish("nothing was loaded");
        return o;
    }();
    return op;
}
}  // namespace detail

void Assets::Configure(AssetSettings settings) { Sys().settings = std::move(settings); }

const AssetSettings& Assets::settings() { return Sys().settings; }

// The catalogues are read during this call if they were not yet loaded; only the outcome waits for
// the next frame.
std::shared_ptr<AssetOperation<std::vector<std::string>>> Assets::Initialize() {
    auto op = std::make_shared<IdsOperation>();
    CatalogSet& catalogs = Sys().catalogs();
    std::vector<std::string> ids;
    for (const auto& [id, catalog] : catalogs.active()) ids.push_back(id);
    const std::string error = Join(Sys().initErrors);
    // Any load error fails the operation, though catalogues that did load stay in use.
    Sys().QueueNext([op, ids, error] { error.empty() ? op->Succeed(ids) : op->Fail(error); });
    return op;
}

std::shared_ptr<AssetOperation<std::vector<std::string>>> Assets::CheckForCatalogUpdates() {
    auto op = std::make_shared<IdsOperation>();
    AssetSystem& sys = Sys();
    CatalogSet& catalogs = sys.catalogs();
    std::string error;
    const std::string base = ServerBase(sys.settings, &error);
    // Without a server, or with no catalogue in use, the check succeeds with an empty list. An
    // unusable server setting still fails it.
    if (base.empty() || catalogs.active().empty()) {
        sys.QueueNext([op, error] { error.empty() ? op->Succeed({}) : op->Fail(error); });
        return op;
    }
    auto fetch = std::make_shared<CatalogFetch>();
    for (const auto& [id, catalog] : catalogs.active()) fetch->items.push_back({id});
    auto task = std::make_shared<Task>();
    StartFetch(fetch, base, [task] { task->MarkDone(); });
    // Not joined: the frame loop polls the task instead of blocking on the network.
    sys.Queue(task, false, [op, fetch] {
        // One failed catalogue fails the whole check, and none of the others is kept.
        if (const FetchedCatalog* bad = fetch->FirstFailure()) {
            op->Fail(bad->error, bad->remote);
            return;
        }
        AssetSystem& s = Sys();
        std::vector<std::string> changed;
        for (FetchedCatalog& item : fetch->items) {
            // Looked up again because the set in use may have changed while the fetch ran.
            // Versions are compared for equality only, so any different version counts as an
            // update, not just a newer one.
            const auto in = s.catalogs().active().find(item.id);
            if (in == s.catalogs().active().end() || in->second.version == item.catalog->version) continue;
            changed.push_back(item.id);
            s.fetched.insert_or_assign(item.id, std::move(*item.catalog));
        }
        op->Succeed(changed);
    });
    return op;
}

// Runs in three stages: gather the catalogues, from the last check or the server; save them all on
// a worker; put them into use on the frame loop. An empty list of ids passes through and succeeds
// with nothing updated.
std::shared_ptr<AssetOperation<std::vector<std::string>>> Assets::UpdateCatalogs(const std::vector<std::string>& ids) {
    auto op = std::make_shared<IdsOperation>();
    AssetSystem& sys = Sys();
    CatalogSet& catalogs = sys.catalogs();
    std::string error;
    const std::string base = ServerBase(sys.settings, &error);
    auto fetch = std::make_shared<CatalogFetch>();
    // The packaged version each update replaces.
    std::map<std::string, std::string> replaces;
    for (const std::string& id : ids) {
        // An id that is not in use fails the whole call; with several of them the last one is
        // named.
        if (!catalogs.active().count(id)) error = "no catalogue '" + id + "' is in use";
        fetch->items.push_back({id});
        if (const auto it = sys.fetched.find(id); it != sys.fetched.end()) fetch->items.back().catalog = it->second;
        replaces[id] = catalogs.PackagedVersion(id);
    }
    // True when some catalogue was not left behind by an earlier check.
    const bool needsServer = fetch->FirstFailure() != nullptr;
    if (error.empty() && needsServer && base.empty()) error = "no content server is set";
    if (!error.empty()) {
        sys.QueueNext([op, error] { op->Fail(error); });
        return op;
    }
    // Every update is on disk before any goes into use.
    auto store = [fetch, replaces, to = catalogs.store()] {
        // One missing catalogue means nothing is saved, so an update is not stored in part.
        if (fetch->items.empty() || fetch->FirstFailure()) return;
        std::map<std::string, StoredUpdate> updates;
        // Copied, not moved, because the delivery still has to put the same catalogue into use.
        for (const auto& item : fetch->items) updates[item.id] = {replaces.at(item.id), *item.catalog};
        std::string why;
        if (!to->Save(updates, &why)) {
            FetchedCatalog& first = fetch->items.front();
            first.error = "the updates could not be stored: " + why;
            // Clearing the catalogue is what makes FirstFailure find the failed save, so the
            // delivery needs no separate error path.
            first.catalog.reset();
        }
    };
    auto task = std::make_shared<Task>();
    // The pool is fetched here, on the calling thread, for the same reason as in LoadRemote. With
    // nothing to download, the save is posted straight away.
    StartFetch(fetch, base, [store, task, pool = &sys.pool()] { pool->Post(store, task); });
    // When only the disk write remains, the next frame waits for it; with downloads involved, the
    // task is polled.
    sys.Queue(task, !needsServer, [op, fetch] {
        if (const FetchedCatalog* bad = fetch->FirstFailure()) {
            op->Fail(bad->error, bad->remote);
            return;
        }
        AssetSystem& s = Sys();
        std::vector<std::string> updated;
        for (FetchedCatalog& item : fetch->items) {
            // Removed so that a later update fetches afresh instead of reusing this catalogue.
            s.fetched.erase(item.id);
            log::Info("assets: catalogue {} now at version {}", item.id, item.catalog->version);
            updated.push_back(item.id);
            // Comes last for the item, since the move empties the catalogue whose version was just
            // logged.
            s.catalogs().Apply(std::move(*item.catalog));
        }
        op->Succeed(updated);
    });
    return op;
}

// Content already on the device gives 0, while an address that does not resolve fails the
// operation.
std::shared_ptr<AssetOperation<std::int64_t>> Assets::GetDownloadSize(std::string_view address) {
    auto op = std::make_shared<AssetOperation<std::int64_t>>();
    std::string error;
    const auto at = Sys().catalogs().Resolve(address, &error);
    const std::int64_t size = at && at->remote ? at->entry.size : 0;
    const std::string reason = "no download size for '" + std::string(address) + "': " + error;
    Sys().QueueNext([op, size, reason, found = at.has_value()] { found ? op->Succeed(size) : op->Fail(reason); });
    return op;
}

// Tries the cheapest answer first: an error, then an asset still alive, then a load already
// running, and last a new job.
std::shared_ptr<LoadOperation> Assets::LoadErased(std::type_index type, std::string_view address) {
    auto op = std::make_shared<LoadOperation>(std::string(address));
    AssetSystem& sys = Sys();
    std::string error;
    const AssetLoaders::Entry* loader = AssetLoaders::Find(type);
    const auto at = loader ? sys.catalogs().Resolve(address, &error) : std::nullopt;
    std::string base;
    if (!loader) error = "no loader is registered for this asset type";
    if (at && at->remote) {
        base = ServerBase(sys.settings, &error);
        if (base.empty() && error.empty()) error = "it is not on this device and no content server is set";
        // The listed size is tested before anything is requested, as it later serves as the
        // transfer's limit.
        if (at->entry.size > kMaxDownloadBytes) error = "its catalogue lists more bytes than a download may have";
    }
    if (!error.empty()) {
        sys.QueueNext([op, error] { op->Fail("cannot load '" + op->address() + "': " + error); });
        return op;
    }
    // With the hash in the key, an address whose content changed in a catalogue update misses the
    // old asset and loads anew. The type keeps a text and a JSON load of one address apart.
    const AssetSystem::AssetKey key{type, at->address, at->entry.sha256};
    if (const auto hit = sys.loaded.find(key); hit != sys.loaded.end()) {
        // The closure holds this strong reference, so the asset cannot expire before the next
        // frame delivers it.
        if (auto asset = hit->second.lock()) {
            sys.QueueNext([op, asset] { op->Succeed(asset); });
            return op;
        }
    }
    if (const auto running = sys.inflight.find(key); running != sys.inflight.end()) {
        // Shares the running read or download; the delivery finishes this operation together with
        // the others.
        running->second->ops.push_back(op);
        return op;
    }
    auto job = std::make_shared<LoadJob>();
    job->ops.push_back(op);
    job->size = at->entry.size;
    sys.inflight[key] = job;
    if (at->remote) {
        LoadRemote(job, *at, *loader, base);
    } else {
        LoadLocal(job, *at, *loader);
    }
    auto progress = [job] {
        // Local loads have no transfer and report no progress here; the size test also guards the
        // division.
        if (!job->transfer || job->size <= 0) return;
        // 512 of 1024 bytes gives 0.5. The cap of 0.99 leaves room for the hashing, storing and
        // parsing that follow the last byte.
        const float done = static_cast<float>(job->transfer->received()) / static_cast<float>(job->size);
        for (auto& o : job->ops) o->SetProgress(std::min(done, 0.99f));
    };
    sys.Queue(
        job->task, !at->remote,
        [key, job] {
            AssetSystem& s = Sys();
            // Removed before any operation finishes: a callback that loads the same asset would
            // otherwise add itself to job->ops during the loop below.
            s.inflight.erase(key);
            if (!job->warning.empty()) log::Warn("assets: {}", job->warning);
            if (job->asset) {
                s.ForgetExpired();
                // Recorded before the callbacks run, so a load started from one of them finds the
                // asset. Only a weak reference is kept, which leaves the asset's lifetime to its
                // holders.
                s.loaded[key] = job->asset;
            }
            // An operation released in the meantime has already failed and ignores this result.
            for (auto& o : job->ops) {
                if (job->asset) {
                    o->Succeed(job->asset);
                } else {
                    o->Fail("cannot load '" + o->address() + "': " + job->error, job->remote);
                }
            }
            // The worker may still hold the job for a moment; only the handles keep the asset.
            job->asset.reset();
            job->ops.clear();
        },
        progress);
    return op;
}

int Assets::loadedCount() {
    // Expired entries go first, so the count covers just the assets that somebody still holds.
    Sys().ForgetExpired();
    return static_cast<int>(Sys().loaded.size());
}

std::map<std::string, std::string> Assets::catalogVersions() {
    std::map<std::string, std::string> versions;
    for (const auto& [id, catalog] : Sys().catalogs().active()) versions[id] = catalog.version;
    return versions;
}

}  // namespace engine
