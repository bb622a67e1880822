// Built into every test program of a ThreadSanitizer build: points the sanitizer at the suppressions for
// the third-party libraries built without it (tests/sanitizers/tsan.supp), however the program is started. A
// TSAN_OPTIONS variable still adds to these or overrides them.
extern "C" const char* __tsan_default_options() {
    return "suppressions=" HALVICAP_TSAN_SUPPRESSIONS;
}
