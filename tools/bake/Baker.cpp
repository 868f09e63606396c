/*
 * Bakes source files into an output directory and skips those whose result still holds. Bake loads
 * the manifest of the last run, lets worker threads check or bake one source each into a slot of
 * its own, then merges the slots on the calling thread. From the merged records it finds clashing
 * outputs, deletes files that are no longer made, writes the sprite index and saves the new
 * manifest.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "bake/ContentError.h"
#include "bake/Files.h"
#include "bake/Manifest.h"
#include "bake/SourceKinds.h"
#include "bake/sprites/Atlas.h"

namespace gorath::bake {
namespace {

namespace fs = std::filesystem;

// An empty `error` means success.
struct Outcome {
    JobRecord record;
    bool wasBaked = false;
    std::string error;
};

bool IsUpToDate(const JobRecord& record, const fs::path& sourceDir, const fs::path& outputDir) {
    const auto isUnchanged = [&](const auto& input) {
        return Fingerprint(sourceDir / input.first) == input.second;
    };
    const auto isPresent = [&](const std::string& path) { return fs::exists(outputDir / path); };
    // The check for empty inputs is needed because all_of is true for an empty range. Inputs cover
    // the files that a job read, not just its source.
    return !record.inputs.empty() && std::ranges::all_of(record.inputs, isUnchanged) &&
           std::ranges::all_of(record.outputs, isPresent);
}

Outcome Run(Job job) {
    std::string error;
    try {
        BakeSource(job);
    } catch (const ContentError& fault) {
        error = fault.what();
        // The fault may lie in a file that this one uses.
        if (!error.starts_with(job.source())) error += " (baking " + job.source() + ")";
    } catch (const std::exception& fault) {
        error = job.source() + ": " + fault.what();
    }
    // The record is taken after a fault too, so the outputs it lists still count as made and Bake
    // does not delete them.
    Outcome outcome{job.record(), true, error};
    // Without inputs, a job is never up to date.
    if (!error.empty()) outcome.record.inputs.clear();
    return outcome;
}

void ForEachInParallel(std::size_t count, const auto& work) {
    // Declared before the workers, so that it outlives them: their destructors join the threads,
    // and the work is done when this function returns.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may give 0, hence at least one worker.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

/// Of two sources that make the same file, both are marked to be baked again, since either may have
/// written last.
std::set<std::string> CollectOutputs(Manifest& manifest, BakeReport& report) {
    std::set<std::string> outputs;
    std::map<std::string, std::string> makers;
    for (auto& [source, record] : manifest.jobs) {
        for (const std::string& output : record.outputs) {
            // emplace keeps the first maker, so a third source with the same output is reported
            // against the first as well.
            const std::string& maker = makers.emplace(output, source).first->second;
            if (outputs.insert(output).second) continue;
            report.errors.push_back(source + ": " + maker + " also makes " + output);
            record.inputs.clear();
            manifest.jobs.at(maker).inputs.clear();
        }
    }
    return outputs;
}

}  // namespace

BakeReport Bake(const fs::path& sourceDir, const fs::path& outputDir, std::uint64_t bakerVersion) {
    const Manifest before = Manifest::Load(outputDir);
    const std::vector<std::string> sources = ListFiles(sourceDir);

    std::vector<Outcome> outcomes(sources.size());
    ForEachInParallel(sources.size(), [&](std::size_t index) {
        const auto last = before.jobs.find(sources[index]);
        // The manifest is shared by the threads but only read.
        const bool canKeep = before.bakerVersion == bakerVersion && last != before.jobs.end() &&
                             IsUpToDate(last->second, sourceDir, outputDir);
        outcomes[index] = canKeep ? Outcome{last->second, false, ""}
                                  : Run(Job(sources[index], sourceDir, outputDir));
    });

    BakeReport report;
    Manifest after{bakerVersion, {}};
    // Merging in source order keeps the errors in the same order however the threads ran.
    for (std::size_t index = 0; index < sources.size(); ++index) {
        Outcome& outcome = outcomes[index];
        // A source that failed counts as baked.
        ++(outcome.wasBaked ? report.baked : report.upToDate);
        if (!outcome.error.empty()) report.errors.push_back(outcome.error);
        after.jobs[sources[index]] = std::move(outcome.record);
    }

    const std::set<std::string> outputs = CollectOutputs(after, report);
    for (const auto& [source, record] : before.jobs) {
        for (const std::string& output : record.outputs) {
            // remove returns false for a file that is already gone, so `removed` counts real
            // deletions.
            if (!outputs.contains(output) && fs::remove(outputDir / output)) ++report.removed;
        }
    }
    std::ranges::move(WriteSpriteIndex(outputDir, outputs), std::back_inserter(report.errors));
    // Saved last: if an earlier step throws, the old manifest stays for the next run to compare
    // with.
    after.Save(outputDir);
    return report;
}

}  // namespace gorath::bake
