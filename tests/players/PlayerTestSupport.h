// Shared helpers of the players' tests: fixture paths and a recording message sink.
#pragma once

#include <string>
#include <vector>

#include "players/IPlayerMessages.h"

inline std::string Fixture(const char* file) {
    return std::string(ORVALIS_FIXTURE_DIR "/") + file;
}

struct CRecordingMessages : IPlayerMessages {
    std::vector<std::string> calls;  // "info:<caption>:<text>", "message:<text>", "out:<line>"
    void ShowInformation(const std::string& text, const std::string& caption) override {
        calls.push_back("info:" + caption + ":" + text);
    }
    void ShowMessage(const std::string& text) override { calls.push_back("message:" + text); }
    void AppendOutput(const std::string& line) override { calls.push_back("out:" + line); }
};
