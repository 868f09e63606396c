// What a sanitized build needs in order to report our leaks and nobody else's.

#if __has_feature(address_sanitizer)
extern "C" {

// The graphics drivers keep their state in globals; unloading them would turn it into leaks.
int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
#endif
