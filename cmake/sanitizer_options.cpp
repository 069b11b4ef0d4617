// Settings of the address sanitizer for every program of a sanitizer build; ASAN_OPTIONS can still add to them.
//
// The sanitizer's own record of dynamic thread-local storage goes wrong once the media library has loaded its
// plugins: the leak check at exit then now and then reads a block that is no longer there, and the tracer dies
// before it can report anything. Without that record the check still scans every thread's stack and static
// thread-local storage.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The software GL driver now and then leaves a block of its own behind that the leak check finds at exit. The driver
// is built without frame pointers, so the report shows no caller beyond it and cannot be traced to anything of ours;
// such blocks are not counted. The pattern is matched against every frame of a leak's stack, not only the one that
// allocated, so a leak is skipped whenever the driver shows anywhere in its stack: also a block that the driver
// allocates for a call of ours when the fault is ours, or one that our code allocates inside a call from the driver.
// Leaks whose stacks do not reach into the driver are still counted. The address checks are unchanged, but the
// driver's own code is not instrumented, so only what it passes through the sanitizer's interceptors is checked there.
extern "C" const char* __lsan_default_suppressions() { return "leak:*_dri.so\n"; }
