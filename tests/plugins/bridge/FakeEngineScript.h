// What the tests' fake engines share: their script and their log. An engine is scripted by
// its arguments:
//   --name TEXT        the name it gives
//   --script A,B,...   its answer to each move request in turn: legal (its first legal
//                      square), pass, garbage, illegal (an occupied square), hang (no answer),
//                      die (exits), endless (an answer that never ends: GTP "= " and a legal
//                      square, then lines without end; NBoard status lines without end), or a
//                      square such as f5; after the last, legal
//   --counter FILE     the requests are counted in FILE, so a restarted engine goes on with
//                      the script where the one before it stopped
//   --log FILE         every line it reads is appended to FILE, after a line "pid N"
//   --start hang|die   hangs or dies before it reads anything
//   --delay MS         waits MS milliseconds before it takes each line it reads
//   --helper           starts a helper process first (as "sh -c 'helper & exec engine'"
//                      would), logged as "helper N"; it ignores SIGTERM and sleeps for 30 s
#pragma once

#include <signal.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "plugins/bridge/CBridgeGame.h"

struct CFakeEngine {
    std::string m_name = "Fake";
    std::vector<std::string> m_script;
    std::string m_counter;
    std::string m_log;
    std::string m_start;
    bool m_helper = false;
    int m_delayMs = 0;
    int m_requests = 0;

    CFakeEngine(int argc, char** argv) {
        for (int i = 1; i < argc; i += 2) {
            const std::string option = argv[i];
            if (option == "--helper") {
                m_helper = true;
                --i;  // no value
                continue;
            }
            if (i + 1 >= argc) break;
            const std::string value = argv[i + 1];
            if (option == "--name") m_name = value;
            if (option == "--counter") m_counter = value;
            if (option == "--log") m_log = value;
            if (option == "--start") m_start = value;
            if (option == "--delay") m_delayMs = std::atoi(value.c_str());
            if (option == "--script") {
                std::size_t at = 0;
                while (at <= value.size()) {
                    const std::size_t comma = value.find(',', at);
                    m_script.push_back(
                        value.substr(at, comma == std::string::npos ? comma : comma - at));
                    if (comma == std::string::npos) break;
                    at = comma + 1;
                }
            }
        }
        Log("pid " + std::to_string(getpid()));
        if (m_helper) StartHelper();
        if (m_start == "die") std::exit(3);
        if (m_start == "hang") Hang();
    }

    void StartHelper() const {
        const pid_t helper = fork();
        if (helper == 0) {
            signal(SIGTERM, SIG_IGN);
            sleep(30);
            _exit(0);
        }
        if (helper > 0) Log("helper " + std::to_string(helper));
    }

    void Delay() const {
        if (m_delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs));
    }

    // Writes `first` and then the same line without end, until the reader goes away.
    [[noreturn]] static void Endless(const std::string& first, const std::string& line) {
        std::cout << first << '\n';
        for (;;) std::cout << line << '\n';
    }

    [[noreturn]] static void Hang() {
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    void Log(const std::string& line) const {
        if (m_log.empty()) return;
        std::ofstream(m_log, std::ios::app) << line << '\n';
    }

    bool ReadLine(std::string& line) {
        if (!std::getline(std::cin, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Log(line);
        return true;
    }

    // The next scripted answer.
    std::string Next() {
        int index = m_requests++;
        if (!m_counter.empty()) {
            std::ifstream in(m_counter);
            index = 0;
            in >> index;
            std::ofstream(m_counter) << index + 1;
        }
        return index < static_cast<int>(m_script.size()) ? m_script[static_cast<std::size_t>(index)]
                                                         : std::string("legal");
    }

    // The move text for `side` on `board` by the script; "" after hang or die never returns.
    std::string Answer(const orvalis::bridge::CBridgeBoard& board, int side) {
        const std::string what = Next();
        if (what == "hang") Hang();
        if (what == "die") std::exit(4);
        if (what == "pass") return "pass";
        if (what == "garbage") return "xyzzy";
        if (what == "illegal") {
            for (int square = 0; square < 64; ++square)
                if (board.At(square) >= 0) return Upper(orvalis::bridge::BridgeSquareText(square));
        }
        if (what == "legal") {
            const std::uint64_t moves = board.Moves(side);
            if (moves == 0) return "pass";
            return Upper(orvalis::bridge::BridgeSquareText(std::countr_zero(moves)));
        }
        return what;
    }

    static std::string Upper(std::string text) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return text;
    }
};
