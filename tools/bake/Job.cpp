/*
 * Gives a bake its access to files and notes each path it touches. Every read, listing or
 * existence test goes through DependOn, which fingerprints the path on first use and returns its
 * full location. Writes are checked, noted as outputs and then passed on to WriteFile.
 */
#include "bake/Job.h"

#include "bake/ContentError.h"
#include "bake/Files.h"

namespace gorath::bake {

Job::Job(std::string source, std::filesystem::path sourceDir, std::filesystem::path outputDir)
    : sourcePath(std::move(source)),
      sourceDir(std::move(sourceDir)),
      outputDir(std::move(outputDir)) {
    DependOn(sourcePath);
}

std::string Job::stem() const {
    return WithoutExtension(sourcePath);
}

bool Job::Exists(const std::string& path) {
    // An absent path is recorded too, with fingerprint zero, so creating it later counts as a
    // change.
    return std::filesystem::exists(DependOn(path));
}

std::string Job::Read(const std::string& path) {
    std::optional<std::string> bytes = ReadFile(DependOn(path));
    if (!bytes) throw ContentError(sourcePath + ": cannot read " + path);
    return std::move(*bytes);
}

Node Job::ReadYaml(const std::string& path) {
    return Node::ParseYaml(Read(path), path);
}

std::vector<std::string> Job::List(const std::string& folder) {
    return ListFiles(DependOn(folder));
}

void Job::Write(const std::string& path, std::string_view bytes) {
    // Normalising comes first so that "a/../../b" turns into "../b" and the test below catches it.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.is_absolute() || relative.generic_string().starts_with("..")) {
        throw ContentError(sourcePath + ": " + path + " lies outside the output folder");
    }
    touched.outputs.insert(relative.generic_string());
    WriteFile(outputDir / relative, bytes);
}

std::filesystem::path Job::DependOn(const std::string& path) {
    // An absolute `path` replaces `sourceDir` here, which is how files outside the content folder
    // are reached.
    const std::filesystem::path full = sourceDir / path;
    // Taken before the read: an edit made during the bake then shows as a change next time.
    if (!touched.inputs.contains(path)) touched.inputs[path] = Fingerprint(full);
    return full;
}

}  // namespace gorath::bake
