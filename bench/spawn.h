// Starting a program of ours as a separate process and reading the one line it reports.
#ifndef STOWLET_BENCH_SPAWN_H
#define STOWLET_BENCH_SPAWN_H

#include <string>
#include <vector>

struct ChildResult
{
    bool ok = false; // the line was read and the child exited normally
    std::string line; // the first stdout line that starts with the prefix
    double seconds = 0; // from just before the fork until that line was read
    std::string error; // why it failed
};

// Runs argv (argv[0] a path) in cwd (empty: ours) and reads its standard output until a line
// starting with prefix. The child is waited for; past timeoutSeconds it is killed.
ChildResult RunChild(const std::vector<std::string>& argv, const std::string& cwd,
    const std::string& prefix, double timeoutSeconds);

#endif
