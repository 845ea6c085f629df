// Linked into every program of a thread-sanitizer build.

/// The file tells which reports are the libraries' own: they are not instrumented, and the checker misreads them.
extern "C" const char* __tsan_default_options() { return "suppressions=" RUMBLY_RACE_SUPPRESSIONS; }

/// Libraries stay loaded: the checker cannot go on once a library that it ignores has gone.
extern "C" int dlclose(void*) { return 0; }
