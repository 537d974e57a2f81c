#pragma once

// Makes writing past the first few bytes of any file fail, as a full disk
// would, also for root. It holds for the whole process, the test's own
// output to a file included, so it is lifted as soon as the call is over.

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit
{
public:
    void set(rlim_t bytes)
    {
        if (active)
            return;
        getrlimit(RLIMIT_FSIZE, &saved);
        // Going over the limit would otherwise kill the test.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    void lift()
    {
        if (active)
            setrlimit(RLIMIT_FSIZE, &saved);
        active = false;
        if (oldHandler != SIG_ERR)
            std::signal(SIGXFSZ, oldHandler);
        oldHandler = SIG_ERR;
    }
    ~FileSizeLimit() { lift(); }

private:
    rlimit saved {};
    bool active = false;
    void (*oldHandler)(int) = SIG_ERR;
};
