// A module with one thread-local variable, whose block the dynamic linker makes for each thread at its first use.
thread_local long value = 0;

extern "C" long* thread_local_value() { return &value; }
