package org.lanque.mjclient;

import java.util.concurrent.Executor;
import java.util.concurrent.Executors;

/** The Java side's own threads. They start on first use and never keep the process alive. */
final class Workers {
    private Workers() {}

    static Executor named(String name, int threads) {
        return Executors.newFixedThreadPool(threads, task -> {
            Thread thread = new Thread(task, name);
            thread.setDaemon(true);
            return thread;
        });
    }
}
