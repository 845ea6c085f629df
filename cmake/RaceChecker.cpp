// Linked into every program of a thread-sanitizer build.

/// The file tells which reports are the libraries' own: they are not instrumented, and the checker misreads them.
/// The store's tests fork writers while a thread of ours may still wait for the disk, and each writer starts threads
/// of its own, which the checker would otherwise die of; it leaves such children unchecked.
extern "C" const char* __tsan_default_options() {
    return "suppressions=" RUMBLY_RACE_SUPPRESSIONS " die_after_fork=0";
}

/// Libraries stay loaded: the checker cannot go on once a library that it ignores has gone.
extern "C" int dlclose(void*) { return 0; }
