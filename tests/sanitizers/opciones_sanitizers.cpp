// Default options of the sanitizers for every test program: any report ends the run with a failure.
// Leak suppressions name third-party libraries only, each with its reason.

extern "C" {

// The leak checker's tracking of dynamically loaded libraries' thread-local blocks records garbage
// ranges with this glibc (one block seen as spanning gigabytes), and its tracer then crashes
// at exit after a passing test; without the tracking those blocks are not scanned for pointers.
const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1:strict_string_checks=1:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

const char* __lsan_default_suppressions() {
    return "";
}

}
