#include "app/SaveCommand.h"

#include "app/DataDirectory.h"
#include "app/Output.h"

#include "engine/core/Application.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveValues.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr const char* kUsage = "usage: qel save show [FILE] [--data-dir DIR] | qel save import FILE [--data-dir DIR]";

int usage(std::ostream& err, const std::string& problem) {
    err << "qel save: " << problem << " (" << kUsage << ")\n";
    return 2;
}

// Reads a save for either action; prints the one-line reason when it cannot be used.
std::optional<ApplicationData> load(const std::string& path, std::ostream& err) {
    // The reader stops one byte past its limit; the file's own size is the one worth reporting.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec && size > SaveFormat::kMaxFileBytes) {
            err << "qel save: " << path << ": the file is too large to be a save (" << size << " bytes, at most "
                << SaveFormat::kMaxFileBytes << ")\n";
            return std::nullopt;
        }
    }
    SaveFile::ReadOutcome file = SaveFile::read(path);
    if (!file.exists) {
        err << "qel save: no save file at " << path << "\n";
        return std::nullopt;
    }
    if (file.error) {
        err << "qel save: " << path << ": " << *file.error << "\n";
        return std::nullopt;
    }
    return std::move(file.data);
}

// Prints the command's result; a result that cannot be written fails the command.
int print(std::ostream& out, std::ostream& err, const std::string& text) {
    std::string why;
    if (writeOut(out, text, why)) return 0;
    err << "qel save: cannot write to standard output: " << why << "\n";
    return 1;
}

} // namespace

int importSave(const std::string& file, bool lockDataDirectory, std::ostream& out, std::ostream& err) {
    std::optional<ApplicationData> data = load(file, err);
    if (!data) return 1;
    // The data directory gets only what a game run would take from the file.
    SaveValues::Checked checked = SaveValues::check(*data);
    if (checked.refused) {
        err << "qel save: " << file << ": the saved game cannot be continued: " << *checked.refused << "\n";
        return 1;
    }
    std::string error;
    // Held until the import is done, so no game run or other import writes in between.
    std::optional<DataDirectoryLock> lock;
    if (lockDataDirectory && !(lock = openDataDirectory(error))) {
        err << "qel save: " << error << "\n";
        return 1;
    }
    std::string target = SaveFile::defaultPath();
    // The file is checked whole before anything changes; the write replaces the old save only once complete.
    if (SaveResult r = SaveFile::write(target, *data); !r) {
        err << "qel save: " << *r.error << "\n";
        return 1;
    }
    SaveFile::restoreSettings(*data);
    if (SaveFile::holdsSavedGame(*data)) SaveFile::restoreSavedGame(*data);
    for (const std::string& line : checked.changed)
        err << "qel save: " << file << ": out of range, imported as held: " << line << "\n";
    // The save is in place whatever happens to the note: a lost stdout is reported, and the import still succeeded.
    std::string why;
    if (!writeOut(out, "imported " + file + " as " + target + "\n", why))
        err << "qel save: imported " << file << " as " << target << ", but could not say so on standard output: " << why
            << "\n";
    return 0;
}

int runSaveCommand(const std::vector<std::string>& words, const std::string& dataDir, std::ostream& out,
                   std::ostream& err) {
    if (!dataDir.empty()) Application::setPersistentDataPath(dataDir);
    if (words.empty()) return usage(err, "no action given");
    const std::string& action = words[0];

    if (action == "show") {
        if (words.size() > 2) return usage(err, "show takes at most one file");
        std::string path = words.size() == 2 ? words[1] : SaveFile::defaultPath();
        std::optional<ApplicationData> data = load(path, err);
        if (!data) return 1;
        return print(out, err, SaveFormat::toJson(*data).dump(2) + "\n");
    }
    if (action == "import") {
        if (words.size() != 2) return usage(err, "import takes one file");
        return importSave(words[1], true, out, err);
    }
    return usage(err, "unknown action " + action);
}
