#include "app/SaveCommand.h"

#include "app/DataDirectory.h"
#include "engine/core/Application.h"
#include "game/persistence/SaveFile.h"

#include <optional>

namespace {

constexpr const char* kUsage = "usage: qel save show [FILE] | qel save import FILE [--data-dir DIR]";

int usage(std::ostream& err, const std::string& problem) {
    err << "qel save: " << problem << " (" << kUsage << ")\n";
    return 2;
}

// Reads a save for either action; prints the one-line reason when it cannot be used.
std::optional<ApplicationData> load(const std::string& path, std::ostream& err) {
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

} // namespace

int runSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> words;
    std::optional<std::string> dataDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data-dir") {
            if (i + 1 >= args.size()) return usage(err, "--data-dir needs a directory");
            dataDir = args[++i];
        } else if (a.rfind("--data-dir=", 0) == 0) {
            dataDir = a.substr(11);
        } else if (a.size() > 1 && a[0] == '-') {
            return usage(err, "unknown option " + a);
        } else {
            words.push_back(a);
        }
    }
    if (!words.empty() && words.front() == "save") words.erase(words.begin());
    if (dataDir) {
        if (dataDir->empty()) return usage(err, "--data-dir needs a directory");
        Application::setPersistentDataPath(*dataDir);
    }
    if (words.empty()) return usage(err, "no action given");
    const std::string& action = words[0];

    if (action == "show") {
        if (words.size() > 2) return usage(err, "show takes at most one file");
        std::string path = words.size() == 2 ? words[1] : SaveFile::defaultPath();
        std::optional<ApplicationData> data = load(path, err);
        if (!data) return 1;
        out << SaveFormat::toJson(*data).dump(2) << "\n";
        return 0;
    }
    if (action == "import") {
        if (words.size() != 2) return usage(err, "import takes one file");
        std::optional<ApplicationData> data = load(words[1], err);
        if (!data) return 1;
        std::string error;
        // Held until the import is done, so no game run or other import writes in between.
        std::optional<DataDirectoryLock> lock = openDataDirectory(error);
        if (!lock) {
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
        out << "imported " << words[1] << " as " << target << "\n";
        return 0;
    }
    return usage(err, "unknown action " + action);
}
