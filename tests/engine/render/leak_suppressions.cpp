// The software GL driver that tests draw with keeps a few blocks of its own to the end of the process.
// They are not the game's: the leak checker leaves out blocks that the driver allocated itself.
// (The desktop message bus that a real window opens is left out by tools/lsan.supp.)
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libLLVM\n"; }
