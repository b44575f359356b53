// The form's timers on the page's clock. Like the desktop timer, a running
// clock keeps its phase: expiries fall at start + n * interval (late ones are
// coalesced), and switching on a clock that runs does not restart it.
class Clock {
  constructor(fire) {
    this.fire = fire;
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
    this.due = performance.now() + this.interval;
    this.arm();
  }

  stop() {
    if (this.handle !== null) clearTimeout(this.handle);
    this.handle = null;
  }

  arm() {
    this.handle = setTimeout(() => this.expire(), Math.max(0, this.due - performance.now()));
  }

  expire() {
    const now = performance.now();
    this.due += this.interval;
    if (this.due <= now) this.due += Math.ceil((now - this.due) / this.interval) * this.interval;
    this.arm();
    this.fire();  // may stop or restart this clock through sync
  }
}

export class FormTimers {
  constructor(fire) {
    this.fire = fire;
    this.clocks = [];
  }

  // states: [interval, enabled] per timer, in the form's order.
  sync(states) {
    states.forEach(([interval, enabled], index) => {
      if (!this.clocks[index]) this.clocks[index] = new Clock(() => this.fire(index));
      this.clocks[index].sync(interval, enabled);
    });
  }

  stopAll() {
    for (const clock of this.clocks) clock.stop();
  }
}
