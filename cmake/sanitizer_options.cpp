// Settings of the address sanitizer for every program of a sanitizer build; ASAN_OPTIONS can still add to them.
//
// The sanitizer's own record of dynamic thread-local storage goes wrong once the media library has loaded its
// plugins: the leak check at exit then now and then reads a block that is no longer there, and the tracer dies
// before it can report anything. Without that record the check still scans every thread's stack and static
// thread-local storage.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The software GL driver now and then leaves a block of its own behind when a context ends while its drawing
// threads are still winding down. The driver is built without frame pointers, so the report shows no caller
// beyond it and cannot be told apart from anything else; it is not counted. Leaks of our own still are, and
// memory errors inside the driver are still caught.
extern "C" const char* __lsan_default_suppressions() { return "leak:*_dri.so\n"; }
