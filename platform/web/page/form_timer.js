// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The form's timers on the page's clock. Like the desktop timer, a running
// clock keeps its phase: expiries fall at start + n * interval (late ones are
// coalesced), and switching on a clock that runs does not restart it.
class Clock {
  constructor(fire, now) {
    this.fire = fire;
    this.now = now;
    this.interval = 0;
    this.handle = null;
  }

  get running() {
    return this.handle !== null;
  }

  sync(interval, enabled) {
    if (interval !== this.interval) {
      this.stop();
      this.interval = interval;
    }
    if (!enabled || interval <= 0) this.stop();
    else if (!this.running) this.start();
  }

  start() {
    this.due = this.now() + this.interval;
    this.arm();
  }

  stop() {
    if (this.handle !== null) clearTimeout(this.handle);
    this.handle = null;
  }

  arm() {
    this.handle = setTimeout(() => this.expire(), Math.max(0, this.due - this.now()));
  }

  expire() {
    const now = this.now();
    this.due += this.interval;
    if (this.due <= now) this.due += Math.ceil((now - this.due) / this.interval) * this.interval;
    this.arm();
    this.fire();  // may stop or restart this clock through sync
  }
}

export class FormTimers {
  // now: the clock in milliseconds (tests pass their own).
  constructor(fire, now = () => performance.now()) {
    this.fire = fire;
    this.now = now;
    this.clocks = [];
  }

  // states: [interval, enabled] per timer, in the form's order.
  sync(states) {
    states.forEach(([interval, enabled], index) => {
      if (!this.clocks[index]) this.clocks[index] = new Clock(() => this.fire(index), this.now);
      this.clocks[index].sync(interval, enabled);
    });
  }

  // How many of the timers run.
  running() {
    return this.clocks.filter((clock) => clock.running).length;
  }

  stopAll() {
    for (const clock of this.clocks) clock.stop();
  }
}
