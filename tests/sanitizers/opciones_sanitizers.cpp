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

// Reports inside third-party libraries, each with its reason. On an X display: the X keyboard library
// copies names out of the server's replies with strndup, which reads no further than its length, but
// the strict string checks look for a terminating zero that these buffers do not have.
const char* __asan_default_suppressions() { return "interceptor_via_lib:libxkbcommon-x11.so\n"; }

const char* __lsan_default_suppressions() {
    // On an X display the platform reaches the session bus, whose library keeps a buffer of its own
    // connection for the life of the process.
    return "leak:libdbus-1.so\n";
}

}
