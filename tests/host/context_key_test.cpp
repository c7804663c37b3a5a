// The context key of the prompts (the shop's buy prompt, the jacuzzi, the
// dock) as the settings file moves it: read at start-up, then the new control
// and key answer and the old ones do not.
#include <string>
#include <vector>

#include "host/keyboard_state.h"
#include "tests/support/harness.h"

namespace {

class ContextKeyTest : public harness::ScriptTest {
protected:
    // The settings file as the player left it, then the script as the game loads it.
    void StartWith(const std::string& settings) {
        WriteFile("Brinecrest/Brinecrest.ini", settings);
        LoadScript();
        RunFrames(2);
    }

    // Controls asked and async key reads made by one test of the context key.
    struct Asked {
        bool pressed;
        std::vector<int> controls;
        int keyReads;
    };
    static Asked Ask() {
        const size_t from = sim::Log().Size();
        const int reads = sim::AsyncKeyReads();
        Asked asked{IsContextKeyPressed(), {}, 0};
        const auto& calls = sim::Log().All();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].role == "IsDisabledControlPressed") {
                EXPECT_EQ(calls[i].args[0].Int(), 2) << "the context control is in group 2";
                asked.controls.push_back(calls[i].args[1].Int());
            }
        asked.keyReads = sim::AsyncKeyReads() - reads;
        return asked;
    }
};

TEST_F(ContextKeyTest, AMovedKeyAndControlAnswerAndTheOldOnesDoNot) {
    StartWith("[Keys]\nContextKey=f\nContextControl=51\n");

    Asked a = Ask();
    EXPECT_FALSE(a.pressed);
    EXPECT_EQ(a.controls, std::vector<int>{51});
    EXPECT_EQ(a.keyReads, 1);

    sim::SetControlPressed(2, 74, true);
    a = Ask();
    EXPECT_FALSE(a.pressed) << "control 74 no longer counts";
    EXPECT_EQ(a.controls, std::vector<int>{51});
    sim::SetControlPressed(2, 74, false);

    // E is no longer the key, but in the game it also presses control 51.
    sim::SetAsyncKey(0x45, true);
    a = Ask();
    EXPECT_TRUE(a.pressed) << "E, through control 51";
    EXPECT_EQ(a.keyReads, 0);
    sim::SetAsyncKey(0x45, false);

    sim::SetControlPressed(2, 51, true);
    a = Ask();
    EXPECT_TRUE(a.pressed);
    EXPECT_EQ(a.keyReads, 0) << "the control answered: the keyboard is not read";
    sim::SetControlPressed(2, 51, false);

    sim::HoldKey(0x46);
    a = Ask();
    EXPECT_TRUE(a.pressed) << "F held";
    EXPECT_EQ(a.keyReads, 1);
}

TEST_F(ContextKeyTest, WithoutAControlOnlyTheKeyIsRead) {
    StartWith("[Keys]\nContextKey=0x47\nContextControl=None\n");
    sim::SetControlPressed(2, 74, true);
    Asked a = Ask();
    EXPECT_FALSE(a.pressed);
    EXPECT_TRUE(a.controls.empty()) << "no control asked at all";
    EXPECT_EQ(a.keyReads, 1);
    sim::SetAsyncKey(0x47, true);
    EXPECT_TRUE(Ask().pressed) << "G held";
}

// No key ("None"), a mouse button, an unknown name, controls out of range:
// the prompts keep E and control 74, asked as before.
TEST_F(ContextKeyTest, BrokenValuesKeepEAndControl74) {
    const char* const files[] = {
        "[Keys]\nContextKey=None\nContextControl=361\n",
        "[Keys]\nContextKey=0x01\nContextControl=-1\n",
        "[Keys]\nContextKey=Spacebar\nContextControl=seventy-four\n",
    };
    // Each start after one with a moved key, so a value kept from it shows.
    for (const char* file : files) {
        StartWith("[Keys]\nContextKey=G\nContextControl=51\n");
        ASSERT_EQ(Ask().controls, std::vector<int>{51});
        UnloadScript();
        StartWith(file);
        sim::SetAsyncKey(0x45, true);
        Asked a = Ask();
        EXPECT_TRUE(a.pressed) << file;
        EXPECT_EQ(a.controls, std::vector<int>{74}) << file;
        sim::SetAsyncKey(0x45, false);
        sim::SetControlPressed(2, 74, true);
        EXPECT_TRUE(Ask().pressed) << file;
        sim::SetControlPressed(2, 74, false);
        UnloadScript();
    }
}

}  // namespace
