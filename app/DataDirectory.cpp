/*
 * Prepares the data directory for a run, recognises paths that would land on its files, and words
 * the count of failed saves. The returned lock carries the claim on the directory, so the caller
 * has to keep it while it uses the files there.
 */
#include "app/DataDirectory.h"

#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveScript.h"

#include <filesystem>
#include <system_error>

std::optional<DataDirectoryLock> openDataDirectory(std::string& error) {
    namespace fs = std::filesystem;
    const std::string& dir = Application::persistentDataPath();
    std::error_code ec;
    fs::file_status status = fs::status(dir, ec);
    if (fs::exists(status) && !fs::is_directory(status)) {
        error = "cannot use the data directory " + dir + ": it is not a directory";
        return std::nullopt;
    }
    // create_directories also returns false, with no error, when the directory already exists, so
    // only a set ec counts as a failure.
    if (!fs::exists(status) && !fs::create_directories(dir, ec) && ec) {
        error = "cannot create the data directory " + dir + ": " + ec.message();
        return std::nullopt;
    }
    DataDirectoryLock lock;
    if (lock.acquire(dir, error) != DataDirectoryLock::Outcome::Held) return std::nullopt;
    // Holding the lock, every temporary file beside the save is a leftover of a killed write.
    SaveFile::removeStaleTemporaries(SaveFile::defaultPath());
    return lock;
}

bool isDataDirectoryFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::weakly_canonical(fs::absolute(Application::persistentDataPath(), ec), ec);
    const fs::path save = SaveFile::defaultPath();
    const std::string saveName = save.filename().string();
    const std::string kept = saveName + ".unreadable";
    // Another name for an existing file of ours (a hard link) is the same file.
    for (const std::string& own : {saveName, kept, std::string(DataDirectoryLock::kFileName)})
        if (fs::equivalent(path, dir / own, ec)) return true;
    // The target need not exist yet: weakly_canonical resolves the part that does and normalises
    // the rest, so its parent can be compared with dir.
    const fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec || target.parent_path() != dir) return false;
    const std::string name = target.filename().string();
    // rfind from position 0 is a prefix test: a temporary file matches whatever follows the
    // suffix.
    return name == saveName || name == kept || name == DataDirectoryLock::kFileName ||
           name.rfind(saveName + SaveFile::kTempSuffix, 0) == 0;
}

// With no failed save, message is left as it was.
int failedSavesReport(std::string& message) {
    int failed = SaveScript::failedWrites;
    if (failed > 0)
        message = "the game could not be saved (" + std::to_string(failed) + (failed == 1 ? " save" : " saves") +
                  " failed; see the log above)";
    return failed;
}
