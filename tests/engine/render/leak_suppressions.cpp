// The software GL driver that tests draw with keeps a few blocks of its own to the end of the process,
// and so does the desktop message bus library that a real window opens. They are not the game's: the
// leak checker leaves out blocks that those libraries allocated themselves.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libLLVM\nleak:libdbus-1.so\n"; }
