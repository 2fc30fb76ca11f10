#pragma once

// Marks a function or template specialisation as part of the plug-in's
// interface. The library compiles with hidden visibility, so everything the
// host calls carries this mark.
#define VORDA_EXPORT __attribute__((visibility("default")))
