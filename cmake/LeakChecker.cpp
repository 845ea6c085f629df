// Linked into every program of a sanitizer build.

/// The font cache lives to the end, and holds its parts by offsets that the leak checker cannot follow.
/// The window library never shuts its message bus down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// Libraries stay loaded, or all that the graphics driver holds would count as lost once it had gone.
extern "C" int dlclose(void*) { return 0; }
