// Runs before the program: the data directory (/data) is a folder of the
// browser's IndexedDB, read back before main() starts; Module.checkpointPersist
// writes it through (one write at a time; a request during one follows it).
// Module.checkpointStorage counts the requests, and how many of them are in
// IndexedDB: a request is written once `written` reaches its number.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("checkpoint-storage");
    FS.syncfs(true, function (error) {
        if (error) console.warn("checkpoint: the saved data cannot be read back: " + error);
        removeRunDependency("checkpoint-storage");
    });

    const storage = { requested: 0, written: 0, failed: 0 };
    Module.checkpointStorage = storage;
    let running = false;
    let again = false;
    function writeThrough() {
        running = true;
        const covers = storage.requested;
        FS.syncfs(false, function (error) {
            running = false;
            if (error) {
                storage.failed++;
                console.warn("checkpoint: the saved data cannot be written: " + error);
            } else {
                storage.written = covers;
            }
            if (again) {
                again = false;
                writeThrough();
            }
        });
    }
    Module.checkpointPersist = function () {
        storage.requested++;
        if (running) again = true;
        else writeThrough();
    };
});
