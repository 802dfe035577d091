// Runs in every page the live preview draws, in a world of its own: it reports clicks as DOM
// places (a path of child indices from <html>, an offset in a text node), keeps links and forms
// from going anywhere, and draws outlines in an overlay that is not part of the page.
(function () {
  'use strict';
  if (window.__vek) return;
  let host = null;   // the overlay's element, the last child of <html>; skipped by paths
  let shadow = null;
  let caretPath = null;
  let findings = []; // {path, message}
  let hovered = '';

  function report(what) { console.log('\x01vek ' + JSON.stringify(what)); }

  function pathOf(node) {
    const root = document.documentElement, path = [];
    while (node && node !== root) {
      const parent = node.parentNode;
      if (!parent) return null;
      let i = 0;
      for (let c = parent.firstChild; c && c !== node; c = c.nextSibling) if (c !== host) ++i;
      path.unshift(i);
      node = parent;
    }
    return node === root ? path : null;
  }

  function nodeOf(path) {
    let node = document.documentElement;
    for (const step of path) {
      let c = node ? node.firstChild : null, i = 0;
      for (; c; c = c.nextSibling) {
        if (c === host) continue;
        if (i === step) break;
        ++i;
      }
      node = c;
    }
    return node;
  }

  // Whether the point lies on the characters either side of a text offset.
  function onText(text, offset, x, y) {
    for (const [a, b] of [[offset, offset + 1], [offset - 1, offset]]) {
      if (a < 0 || b > text.length) continue;
      const r = document.createRange();
      r.setStart(text, a);
      r.setEnd(text, b);
      for (const q of r.getClientRects())
        if (x >= q.left - 1 && x <= q.right + 1 && y >= q.top - 1 && y <= q.bottom + 1) return true;
    }
    return false;
  }

  function placeAt(event) {
    const r = document.caretRangeFromPoint(event.clientX, event.clientY);
    if (r && r.startContainer.nodeType === Node.TEXT_NODE &&
        onText(r.startContainer, r.startOffset, event.clientX, event.clientY)) {
      const p = pathOf(r.startContainer);
      if (p) return { path: p, offset: r.startOffset };
    }
    const p = pathOf(event.target);
    return p ? { path: p, offset: -1 } : null;
  }

  addEventListener('click', function (event) {
    event.preventDefault();
    const link = event.target.closest ? event.target.closest('a[href], area[href]') : null;
    if (link && event.ctrlKey) {
      report({ open: link.href });
      return;
    }
    const place = placeAt(event);
    if (place) report({ click: place });
  }, true);
  addEventListener('auxclick', function (event) { event.preventDefault(); }, true);
  addEventListener('submit', function (event) { event.preventDefault(); }, true);

  function overlay() {
    if (!host || !host.isConnected) {
      host = document.createElement('vek-overlay');
      host.setAttribute('style', 'all: initial !important; position: fixed !important; ' +
        'left: 0 !important; top: 0 !important; width: 0 !important; height: 0 !important; ' +
        'overflow: visible !important; z-index: 2147483647 !important; ' +
        'pointer-events: none !important; display: block !important');
      shadow = host.attachShadow({ mode: 'closed' });
      document.documentElement.appendChild(host);
    }
    return shadow;
  }

  function box(rect, colour, width) {
    const d = document.createElement('div');
    d.style.cssText = 'position: fixed; box-sizing: border-box; pointer-events: none; ' +
      `left: ${rect.left - width}px; top: ${rect.top - width}px; ` +
      `width: ${rect.width + 2 * width}px; height: ${rect.height + 2 * width}px; ` +
      `border: ${width}px solid ${colour};`;
    return d;
  }

  function drawOverlay() {
    if (!document.documentElement) return;
    if (!caretPath && !findings.length && !host) return;
    const s = overlay();
    s.replaceChildren();
    for (const f of findings) {
      const el = nodeOf(f.path);
      if (el && el.getBoundingClientRect) s.appendChild(box(el.getBoundingClientRect(), 'red', 2));
    }
    const el = caretPath ? nodeOf(caretPath) : null;
    if (el && el.getBoundingClientRect) s.appendChild(box(el.getBoundingClientRect(), '#1a73e8', 1));
  }

  let redraw = 0;
  function later() {
    if (!redraw) redraw = requestAnimationFrame(function () { redraw = 0; drawOverlay(); });
  }
  addEventListener('scroll', later, true);
  addEventListener('resize', later);
  addEventListener('load', later);

  addEventListener('mousemove', function (event) {
    let message = '';
    for (const f of findings) {
      const el = nodeOf(f.path);
      if (!el || !el.getBoundingClientRect) continue;
      const r = el.getBoundingClientRect();
      if (event.clientX >= r.left - 2 && event.clientX <= r.right + 2 &&
          event.clientY >= r.top - 2 && event.clientY <= r.bottom + 2) message = f.message;
    }
    if (message !== hovered) {
      hovered = message;
      report({ hover: message });
    }
  }, true);

  window.__vek = {
    // Outlines the element at the path and scrolls it into sight when it is out of it.
    outline(path) {
      caretPath = path;
      drawOverlay();
      const el = path ? nodeOf(path) : null;
      if (el && el.getBoundingClientRect) {
        const r = el.getBoundingClientRect();
        if (r.bottom < 0 || r.top > innerHeight || r.right < 0 || r.left > innerWidth)
          el.scrollIntoView({ block: 'center', inline: 'nearest' });
      }
      report({ outlined: el && el.tagName ? el.tagName.toLowerCase() : '' });
    },
    findings(list) {
      findings = list;
      drawOverlay();
    },
    // What the page shows as text, for whoever asks.
    text() { report({ text: document.body ? document.body.innerText : '' }); },
  };
})();
