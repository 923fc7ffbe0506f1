/*
 * Supplies screens that append lines to a log shared with the test, so the order in which screens
 * start and end can be compared as text. The log is held by reference and must outlive the screens
 * that write to it. What a screen builds is passed in as a function, run after its start is
 * logged, so one class serves many cases.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "kit/screens/main_screen.h"
#include "kit/screens/overlay_main_screen.h"

namespace kit::test {

/// A screen that logs its initialize and terminate, and runs a given build step on arrival.
class ProbeScreen : public BaseScreen {
public:
    ProbeScreen(rt::Movie& movie, std::vector<std::string>& log, std::string tag,
                std::function<void(ProbeScreen&)> build = {})
        : BaseScreen(movie), log_(log), tag_(std::move(tag)), build_(std::move(build)) {}
    using BaseScreen::container;
    using BaseScreen::setUI;
    using BaseScreen::UI;
    // With the tag "menu", note("init") appends "menu.init".
    void note(const std::string& what) { log_.push_back(tag_ + "." + what); }

protected:
    void initialize() override {
        note("init");
        if (build_) build_(*this);
    }
    void terminate(rt::Event& removed) override {
        // The base goes first, so anything logged during its clean-up comes before this screen's
        // own line.
        BaseScreen::terminate(removed);
        note("terminate");
    }

private:
    std::vector<std::string>& log_;
    std::string tag_;
    std::function<void(ProbeScreen&)> build_;
};

/// A module's Main over either main screen, logging like ProbeScreen; initMain runs a given step.
template <class Base>
class ProbeMain : public Base {
public:
    // The extra arguments are handed on to Base, so one template can wrap main screens whose
    // constructors differ.
    template <class... Args>
    ProbeMain(rt::Movie& movie, std::vector<std::string>& log, std::function<void(ProbeMain&)> start, Args... args)
        : Base(movie, args...), log_(log), start_(std::move(start)) {}
    using BaseScreen::container;

protected:
    void initMain() override {
        log_.push_back("main.initMain");
        if (start_) start_(*this);
    }
    void terminate(rt::Event& removed) override {
        Base::terminate(removed);
        log_.push_back("main.terminate");
    }

private:
    std::vector<std::string>& log_;
    std::function<void(ProbeMain&)> start_;
};

using Main = ProbeMain<MainScreen>;
using OverlayMain = ProbeMain<OverlayMainScreen>;

}  // namespace kit::test
