#pragma once
// `grep -c -F` over files, as the search benchmarks' floor.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

// grep in the C locale compares bytes, as the walks do. Its counts come back through a pipe: with
// its output going to /dev/null, grep would stop at the first match.
inline std::string GrepCounts(const std::vector<std::string>& patterns,
                              const std::vector<std::string>& files) {
    std::vector<std::string> words = {"grep", "-c", "-F"};
    for (const auto& p : patterns) {
        words.push_back("-e");
        words.push_back(p);
    }
    words.insert(words.end(), files.begin(), files.end());
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string locale = "LC_ALL=C";
    char* env[] = {locale.data(), nullptr};

    int out[2];
    if (::pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "grep", &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string counts;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        counts.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (spawned == 0)
        waitpid(pid, &status, 0);
    // 0: lines found, 1: none; anything else means grep did not search.
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "grep failed\n");
        std::exit(1);
    }
    return counts;
}

} // namespace bench
