// EpwReken11.h
#pragma once

class TEpwProjectData11;

// The calculation of an existing-dwelling tree: reads the inputs of the tree and writes its results. The
// root's Calculate runs it with the tree's Calculating flag set, so the results it reads on the way are the
// stored ones and the inputs it writes do not mark the tree.
void BerekenProject11(TEpwProjectData11 &project);
