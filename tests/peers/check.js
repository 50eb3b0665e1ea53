// Drives timing-server with independent classic hub clients: the official client (jQuery, under jsdom)
// over WebSockets and long polling, and node-signalr over WebSockets. Each must connect, receive the
// Subscribe result and every feed call, and stop with an abort. Usage: node check.js <timing-server>
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const server = process.argv[2];
const topics = ['TrackStatus', 'LapCount'];
const expectedFeeds = 2 + 9;
const windows = [];

function writeArchive() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'timing-peers-'));
  const folder = path.join(root, '2026', '2026-05-01_Test', '2026-05-01_Race');
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, 'TrackStatus.jsonStream'),
    '\ufeff00:00:00.100{"Status":"1"}\r\n00:00:00.200{"Status":"2"}\r\n00:00:00.300{"Status":"1"}\r\n');
  let laps = '00:00:00.000{"CurrentLap":1,"TotalLaps":10}\n';
  for (let lap = 2; lap <= 10; ++lap) laps += `00:00:0${Math.floor(lap / 10)}.${lap % 10}50{"CurrentLap":${lap}}\n`;
  fs.writeFileSync(path.join(folder, 'LapCount.jsonStream'), laps);
  return { root, session: '2026/2026-05-01_Test/2026-05-01_Race' };
}

function startServer(archive) {
  return new Promise((resolve, reject) => {
    const child = spawn(server, ['--content', archive.root, '--session', archive.session, '--port', '0',
      '--speed', '4', '--seconds', '60'], { stdio: ['ignore', 'pipe', 'inherit'] });
    const log = [];
    let buffered = '';
    child.stdout.on('data', (chunk) => {
      buffered += chunk;
      let newline;
      while ((newline = buffered.indexOf('\n')) >= 0) {
        const line = buffered.slice(0, newline);
        buffered = buffered.slice(newline + 1);
        log.push(line);
        const match = /listening on http:\/\/127\.0\.0\.1:(\d+)/.exec(line);
        if (match) resolve({ child, log, port: Number(match[1]) });
      }
    });
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`timing-server exited with ${code}`)));
  });
}

function withTimeout(promise, ms, what) {
  let timer;
  return Promise.race([promise, new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer in ${ms} ms`)), ms);
  })]).finally(() => clearTimeout(timer));
}

function until(condition, ms, what) {
  return withTimeout(new Promise((resolve) => {
    const poll = setInterval(() => { if (condition()) { clearInterval(poll); resolve(); } }, 10);
  }), ms, what);
}

async function officialClient(port, transport) {
  const { JSDOM } = require('jsdom');
  const dom = new JSDOM('<!doctype html><html><body></body></html>',
    { url: `http://127.0.0.1:${port}/`, runScripts: 'outside-only' });
  const window = dom.window;
  window.eval(fs.readFileSync(require.resolve('jquery/dist/jquery.js'), 'utf8'));
  window.eval(fs.readFileSync(require.resolve('signalr/jquery.signalR.js'), 'utf8'));
  const connection = window.jQuery.hubConnection(`http://127.0.0.1:${port}/signalr`,
    { useDefaultPath: false, qs: { sessionPath: 'a/b' } });
  const hub = connection.createHubProxy('Streaming');
  const feeds = [];
  hub.on('feed', (topic) => feeds.push(topic));
  await withTimeout(new Promise((resolve, reject) => {
    connection.start({ transport, waitForPageLoad: false }).done(resolve).fail(reject);
  }), 10000, `official ${transport} start`);
  const result = await withTimeout(new Promise((resolve, reject) => {
    hub.invoke('Subscribe', topics).done(resolve).fail(reject);
  }), 10000, `official ${transport} Subscribe`);
  await until(() => feeds.length >= expectedFeeds, 10000, `official ${transport} feed`);
  connection.stop();
  windows.push(window); // closed at the end: the abort is sent after stop returns
  return { result, feeds };
}

async function nodeSignalr(port) {
  const signalr = require('node-signalr');
  const client = new signalr.Client(`http://127.0.0.1:${port}/signalr`, ['Streaming']);
  client.qs = { sessionPath: 'a/b' };
  client.callTimeout = 10000;
  const feeds = [];
  client.connection.hub.on('Streaming', 'feed', (topic) => feeds.push(topic));
  const connected = new Promise((resolve) => client.on('connected', resolve));
  client.start();
  await withTimeout(connected, 10000, 'node-signalr connect');
  const result = await withTimeout(client.connection.hub.call('Streaming', 'Subscribe', topics), 10000,
    'node-signalr Subscribe');
  await until(() => feeds.length >= expectedFeeds, 10000, 'node-signalr feed');
  client.end();
  return { result, feeds };
}

function check(name, outcome) {
  const keys = Object.keys(outcome.result || {}).sort().join(',');
  if (keys !== 'LapCount,TrackStatus') throw new Error(`${name}: Subscribe result holds ${keys}`);
  if (outcome.feeds.length !== expectedFeeds) throw new Error(`${name}: ${outcome.feeds.length} feed calls`);
  console.log(`${name}: connected, keyframe of ${keys}, ${outcome.feeds.length} feed calls`);
}

(async () => {
  const archive = writeArchive();
  const { child, log, port } = await startServer(archive);
  try {
    check('official client, webSockets', await officialClient(port, 'webSockets'));
    check('official client, longPolling', await officialClient(port, 'longPolling'));
    check('node-signalr', await nodeSignalr(port));
    await until(() => log.filter((line) => line.includes('/signalr/abort')).length >= 3, 5000, 'abort');
    console.log('every client stopped with an abort');
  } finally {
    windows.forEach((window) => window.close());
    child.kill();
    fs.rmSync(archive.root, { recursive: true, force: true });
  }
})().then(() => process.exit(0), (error) => {
  console.error(`peer check failed: ${error.message}`);
  process.exit(1);
});
