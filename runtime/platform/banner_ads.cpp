/*
 * Holds the state of one banner and traces each command and report on the "banner" channel.
 * create() resets that state; the setters, show() and hide() change it without dispatching
 * anything. The report methods run inside runtime().enter and trace before they dispatch, so a
 * report's line comes ahead of whatever its listeners write.
 */
#include "runtime/platform/banner_ads.h"

#include <cmath>
#include <cstdio>

#include "runtime/movie/runtime.h"

namespace rt {

namespace {

constexpr std::string_view kChannel = "banner";

std::string number(double v) {
    char buf[32];
    // Whole values print without a fraction: 320 gives "320", 0.5 gives "0.5". The 1e15 bound
    // keeps the "%.0f" text to 15 digits and a sign, which fits buf; larger values use "%g".
    std::snprintf(buf, sizeof buf, v == std::floor(v) && std::abs(v) < 1e15 ? "%.0f" : "%g", v);
    return buf;
}

std::string sizeText(BannerSize s) { return number(s.width) + "x" + number(s.height); }

}  // namespace

BannerAds::BannerAds(Runtime& runtime) : EventTarget(runtime.systemMovie()) {}

void BannerAds::record(std::string details) { runtime().trace().write(kChannel, std::move(details)); }

void BannerAds::create(std::string unitId, BannerSize size) {
    unitId_ = std::move(unitId);
    // Both sizes start equal, but setWidth() and setHeight() change only size_, and a loaded
    // creative changes only creative_.
    size_ = creative_ = size;
    x_ = y_ = 0;
    visible_ = false;
    created_ = true;
    record("create unit=" + Trace::quote(unitId_) + " size=" + sizeText(size));
}

void BannerAds::load() { record("load"); }

void BannerAds::show() {
    visible_ = true;
    record("show");
}

void BannerAds::hide() {
    visible_ = false;
    record("hide");
}

void BannerAds::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
    record("position x=" + number(x) + " y=" + number(y));
}

void BannerAds::setWidth(double width) {
    size_.width = width;
    record("width " + number(width));
}

void BannerAds::setHeight(double height) {
    size_.height = height;
    record("height " + number(height));
}

void BannerAds::reportLoaded(std::optional<BannerSize> creative) {
    // A report without a size keeps the last known creative size.
    if (creative) creative_ = *creative;
    runtime().enter([&] {
        record("loaded creative=" + sizeText(creative_));
        Event e(kBannerLoaded);
        dispatchEvent(e);
    });
}

void BannerAds::reportFailed(std::string reason) {
    runtime().enter([&] {
        record("failed reason=" + Trace::quote(reason));
        TextEvent e(kBannerFailed, std::move(reason));
        dispatchEvent(e);
    });
}

void BannerAds::reportClicked() {
    runtime().enter([&] {
        record("clicked");
        Event e(kBannerClicked);
        dispatchEvent(e);
    });
}

}  // namespace rt
