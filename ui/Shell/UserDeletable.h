#pragma once

// Whether the desktop user could delete what a scan without the task server
// found, or rewrite a store the engine rewrites: the file system is asked
// for the calling thread's own identity (its file-system user and groups),
// the one the program runs with. Results pages lock the items that fail it,
// since a clean of them would only fail again. Interface thread.

#include <string>

class CUserDeletable
{
public:
    // Whether the entry at this absolute path may be deleted: the engine's
    // rule its clean applies (brevox::DeleteRefusal, any owner's entry): the
    // folder holding it may be changed (written and searched), and a sticky
    // folder (as /tmp) lets only the owners of the entry or of the folder
    // delete it. A path that is not absolute, or an entry that is gone,
    // counts as deletable (a clean of it then finds nothing to do).
    static bool MayDelete(const std::string& path);

    // Whether a refusal to delete the entry at this absolute path is one
    // administrator rights would lift: the entry, or the folder holding it,
    // is not the desktop user's own. A refusal in the user's own folder (one
    // they made read-only, "chmod 555") is theirs to lift, and the system's
    // reason tells them so. A path that is not absolute (a network's name)
    // or an entry that is gone names nothing the user owns: true.
    static bool OnlyAnAdministratorMayLift(const std::string& path);

    // Whether this file may be rewritten in place (a preferences file the
    // engine rewrites): it may be written, and so may its folder (the
    // rewrite goes through a temporary file renamed over it). A file that is
    // not there counts as rewritable, as MayDelete's gone entries do.
    static bool MayRewrite(const std::string& path);
};
