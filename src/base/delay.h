#pragma once

// Waits the given seconds while windows stay painted and responsive. The
// cycle's tick is not run again meanwhile (its timer guards against that).
void DelayMBS(double seconds);
