/*
 * Sends messages by name to a behaviour whose constructor registers one handler for each kind of
 * parameter, then checks what the handlers stored. A number is converted to the type the handler
 * takes, while a handler taking the argument type itself gets the value as it was sent.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class Receiver : public Behaviour {
public:
    Receiver() {
        RegisterMethod("Int", [this](int v) { ints.push_back(v); });
        RegisterMethod("Float", [this](float v) { floats.push_back(v); });
        RegisterMethod("Text", [this](const std::string& v) { texts.push_back(v); });
        RegisterMethod("Any", [this](const MethodArg& v) { anys.push_back(v); });
    }
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
    std::vector<MethodArg> anys;
};

class NamedMethodArguments : public EngineTest {};
}  // namespace

TEST_F(NamedMethodArguments, EachHandlerKindGetsItsArgumentUnchanged) {
    auto r = GameObject::Create("R")->AddComponent<Receiver>();
    auto go = r->GetGameObject();
    go->SendMessage("Int", 3);
    // A float sent to an int handler loses its fraction, so 2.75 arrives as 2; the int 2 sent to
    // "Float" below arrives as 2.0.
    go->SendMessage("Int", 2.75f);
    go->SendMessage("Float", 0.5f);
    go->SendMessage("Float", 2);
    go->SendMessage("Text", std::string("hi"));
    // One argument of each kind, starting with the empty one that stands for no value.
    for (const MethodArg& arg : {MethodArg{}, MethodArg{7}, MethodArg{0.25f}, MethodArg{std::string("s")}})
        go->SendMessage("Any", arg);

    EXPECT_EQ(r->ints, (std::vector<int>{3, 2}));
    EXPECT_EQ(r->floats, (std::vector<float>{0.5f, 2.f}));
    EXPECT_EQ(r->texts, std::vector<std::string>{"hi"});
    ASSERT_EQ(r->anys.size(), 4u);
    // Asks for the held type as well as the value, so a silent conversion on the way would be
    // noticed.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r->anys[0]));
    EXPECT_EQ(std::get<int>(r->anys[1]), 7);
    EXPECT_EQ(std::get<float>(r->anys[2]), 0.25f);
    EXPECT_EQ(std::get<std::string>(r->anys[3]), "s");
}
