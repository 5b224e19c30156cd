#pragma once

struct AudioFunctions;

// The sound and speech functions of this code, for a program that links it
// instead of loading the plug-in.
const AudioFunctions* LinkedAudioFunctions();
