// FileSizeLimit.h
#pragma once

#include <sys/resource.h>

// The file-size limit of the process, lowered for the life of the object: every write past that many
// bytes of a file fails, as on a full disk (the program's application object lets such a write fail
// instead of ending the process).
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        rlimit lower = FSaved;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &FSaved); }
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

private:
    rlimit FSaved{};
};
