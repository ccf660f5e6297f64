#pragma once

#include "playtest/Playtest.h"

#include <nlohmann/json.hpp>

// What a command has to say, besides whether it went well. It is printed even if the command throws.
using Report = nlohmann::ordered_json;

struct CampaignOptions {
    std::string until = "end";
    std::filesystem::path shots;
    float killEvery = 0;
    bool careless = false;
};

void RunCampaign(Playtest& game, Report& report, const CampaignOptions& options);
void RunKills(const LaunchOptions& options, Report& report, int times);
void RunMonkey(Playtest& game, Report& report, float minutes);

// Given a save folder, it starts from copies of that instead of playing the campaign first.
void RunBench(const LaunchOptions& options, Report& report, const std::string& only);
