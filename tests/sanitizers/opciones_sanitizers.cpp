// Default options of the sanitizers for every test program: any report ends the run with a failure.
// Leak suppressions name third-party libraries only, each with its reason.

extern "C" {

const char* __asan_default_options() { return "halt_on_error=1:detect_leaks=1:strict_string_checks=1"; }

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

const char* __lsan_default_suppressions() {
    return "";
}

}
