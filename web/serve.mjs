// Serves the browser build (build/web/site): `node web/serve.mjs DIR [PORT [HOST]]`
// (PORT 0: the system picks one; HOST 127.0.0.1 unless given). The build runs on
// one thread, so no cross-origin isolation headers are needed. Files go out gzip-compressed when the
// browser accepts it. Also imported by the browser test.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";
import { gzipSync } from "node:zlib";

const kTypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
};

// Resolves with { server, port }.
export function serve(root, port = 0, host = "127.0.0.1") {
    const compressed = new Map();
    const server = createServer(async (request, response) => {
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, "http://x").pathname);
        } catch {
            response.writeHead(400, { "Content-Type": "text/plain" }).end("bad address\n");
            return;
        }
        // The page has no icon; browsers ask for one anyway.
        if (path === "/favicon.ico") {
            response.writeHead(204).end();
            return;
        }
        const file = normalize(join(root, path === "/" ? "index.html" : path));
        const type = kTypes[extname(file)];
        if (!file.startsWith(normalize(root) + sep) || !type || request.method !== "GET") {
            response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
            return;
        }
        try {
            let body = await readFile(file);
            const headers = { "Content-Type": type, "Cache-Control": "no-cache" };
            if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
                const key = file + ":" + body.length;
                if (!compressed.has(key)) compressed.set(key, gzipSync(body));
                body = compressed.get(key);
                headers["Content-Encoding"] = "gzip";
            }
            response.writeHead(200, headers).end(body);
        } catch {
            response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        }
    });
    return new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(port, host, () => resolve({ server, port: server.address().port }));
    });
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [root = "build/web/site", port = "8080", host = "127.0.0.1"] = process.argv.slice(2);
    const { port: bound } = await serve(root, Number(port), host);
    console.log(`Checkpoint is served at http://${host}:${bound}/ (Ctrl-C stops)`);
}
