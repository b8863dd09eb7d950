#include "game/persistence/SaveFile.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ReplaceFile.h"
#include "game/persistence/SaveFields.h"
#include "game/persistence/SaveValues.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The shared state keeps absent text as an empty string; the file keeps it as a null object.
SaveText toFile(const std::string& s) { return s.empty() ? SaveText{} : SaveText{s}; }
std::string fromFile(const SaveText& s) { return s.value_or(std::string()); }
template <class T>
T toFile(const T& v) { return v; }
template <class T>
T fromFile(const T& v) { return v; }

// Every member of `record` from its shared value, or back into it (SaveFields.h).
template <class R>
void capture(R& record) {
    SaveFields::walk(static_cast<const R*>(nullptr),
                     [&](const char*, auto member, auto shared) { record.*member = toFile(shared.get()); });
}
template <class R>
void restore(const R& record) {
    SaveFields::walk(static_cast<const R*>(nullptr),
                     [&](const char*, auto member, auto shared) { shared.get() = fromFile(record.*member); });
}

std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

} // namespace

namespace SaveFile {

std::string defaultPath() { return Application::persistentDataPath() + kFileName; }

ApplicationData captureSavedGame() {
    ApplicationData d;
    capture(d.savedGameData.SceneInfo);
    capture(d.savedGameData.MainPlayer);
    capture(d.savedGameData.AllyHealth);
    capture(d);
    return d;
}

ApplicationData cleared(ApplicationData data) {
    std::string clear(SaveFormat::kClear);
    data.savedGameData = SavedGameData{};
    data.savedGameData.SceneInfo = {clear, clear, clear, 0};
    return data;
}

ApplicationData captureCleared() { return cleared(captureSavedGame()); }

bool holdsSavedGame(const ApplicationData& data) {
    return data.savedGameData.SceneInfo.escenaActual != SaveText(std::string(SaveFormat::kClear));
}

void restoreSettings(const ApplicationData& d) { restore(d); }

void restoreSavedGame(const ApplicationData& d) {
    restore(d.savedGameData.SceneInfo);
    restore(d.savedGameData.MainPlayer);
    restore(d.savedGameData.AllyHealth);
}

SaveResult write(const std::string& path, const ApplicationData& data) {
    if (int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); fd >= 0) {
        ::close(fd);
    } else if (errno != ENOENT) {
        return SaveResult::failure(systemError("cannot read the save file, so it is not written over:", path));
    }
    return replaceWith(path, SaveFormat::encode(data));
}

SaveResult replaceWith(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string reason;
    // The first save of an installation may come before anything made the data directory.
    if (!replaceFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, reason, {.makeFolders = true}))
        return SaveResult::failure("cannot write " + path + ": " + reason);
    return {};
}

int removeStaleTemporaries(const std::string& path) {
    std::filesystem::path p(path);
    std::filesystem::path dir = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
    std::string prefix = p.filename().string() + kTempSuffix;
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Only regular files: anything else under that name was not left by a write.
        if (name.rfind(prefix, 0) == 0 && it->is_regular_file(ec) && std::filesystem::remove(it->path(), ec))
            ++removed;
    }
    return removed;
}

ReadOutcome read(const std::string& path) {
    ReadOutcome out;
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return out;
    out.exists = true;
    if (!std::filesystem::is_regular_file(status)) {
        out.error = path + " is not a file";
        return out;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        out.error = systemError("cannot open", path);
        out.cannotOpen = true;
        return out;
    }
    // Read at most one byte past the limit, so a huge file is refused without being loaded.
    std::vector<std::uint8_t> bytes(SaveFormat::kMaxFileBytes + 1);
    std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    if (std::ferror(f) != 0) {
        out.error = systemError("cannot read", path);
        out.cannotOpen = true;
    }
    std::fclose(f);
    if (out.error) return out;
    bytes.resize(n);
    SaveFormat::Decoded d = SaveFormat::decode(bytes);
    if (!d) {
        out.error = *d.error;
        return out;
    }
    out.data = std::move(d.data);
    return out;
}

Loaded load(const std::string& path) {
    ReadOutcome file = read(path);
    Loaded out;
    if (!file.exists) {
        Log::warning("No Existen Datos del juego");
        return out;
    }
    out.error = file.error;
    if (file.cannotOpen) {
        // Every write refuses to replace it too: the player's progress may be in there.
        Log::error("The save file cannot be read, so the game plays without saving and leaves the file as it is: " +
                   *file.error);
        out.found = Loaded::Found::CannotOpen;
        return out;
    }
    if (file.error) {
        Log::error("The save file could not be loaded: " + *file.error);
        keepUnreadable(path);
        out.found = Loaded::Found::Damaged;
        return out;
    }
    out.data = std::move(file.data);
    SaveValues::checkForPlay(out.data);
    restoreSettings(out.data);
    out.found = holdsSavedGame(out.data) ? Loaded::Found::SavedGame : Loaded::Found::Settings;
    return out;
}

void keepUnreadable(const std::string& path) {
    // Only a file can hold a save; anything else in its place is left for its owner, and writes fail on it.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    const std::string kept = path + ".unreadable";
    if (::rename(path.c_str(), kept.c_str()) == 0)
        Log::warning("The unreadable save file was kept as " + kept);
    else
        Log::error(systemError("cannot set the unreadable save file aside as", kept));
}

} // namespace SaveFile
