// A message box is part of the game's state while it waits: input to the
// windows is refused, timers tick, and its answer carries out what follows.
#include <gtest/gtest.h>

#include "ShellSupport.h"

namespace zxj::testing {
namespace {

// A new game whose boxes wait for Game::answer, as before a player.
struct Waiting : TestGame {
  Waiting() {
    newGame(*this);
    game.setAnswerer(nullptr);
  }
};

TEST(WaitingBox, InputWaitsTimersTickAndTheAnswerDecides) {
  struct Case {
    const char* name;
    bool yes;
    bool exited;
  } cases[] = {{"否 keeps the game", false, false}, {"是 ends it", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Waiting t;
    ASSERT_EQ(t.click("main", "exit"), "");
    ASSERT_NE(t.game.pendingBox(), nullptr);
    EXPECT_EQ(t.game.pendingBox()->text, "真的要退出游戏吗？");
    EXPECT_TRUE(t.game.pendingBox()->yesNo);
    const GameState before = t.state();
    // Every kind of input to a window is refused and changes nothing.
    EXPECT_EQ(t.click("main", "shop"), "a message box is open");
    EXPECT_EQ(t.dblclick("main", "playergoods", 1), "a message box is open");
    EXPECT_EQ(t.game.closeBox("main"), "a message box is open");
    EXPECT_EQ(t.state(), before);
    EXPECT_FALSE(t.game.screen("shops") && t.game.screen("shops")->visible);
    // The regeneration timer does not wait for the player.
    EXPECT_EQ(t.game.tick("rqtime"), "");
    EXPECT_EQ(t.state().stamina, before.stamina + 1);
    EXPECT_EQ(t.game.answer(c.yes), "");
    EXPECT_EQ(t.game.pendingBox(), nullptr);
    EXPECT_EQ(t.game.exited(), c.exited);
    ASSERT_FALSE(t.messages.records.empty());
    EXPECT_EQ(t.messages.records.back().answer, c.yes);
  }
}

TEST(WaitingBox, AnAnswerWithNoBoxIsRefused) {
  Waiting t;
  EXPECT_EQ(t.game.answer(true), "no message box is open");
  EXPECT_TRUE(t.messages.records.empty());
}

TEST(WaitingBox, WhatFollowsAMessageWaitsForItsOk) {
  // A refused name empties the name box only once its message is closed.
  TestGame t;
  t.game.setAnswerer(nullptr);
  t.game.start();
  ASSERT_EQ(t.click("start", "Image2"), "");
  ASSERT_EQ(t.game.type("come", "Text1", -1, "a+b"), "");
  ASSERT_EQ(t.click("come", "enter"), "");
  ASSERT_NE(t.game.pendingBox(), nullptr);
  EXPECT_FALSE(t.game.pendingBox()->yesNo);
  EXPECT_EQ(text(t, "come", "Text1"), "a+b");
  EXPECT_EQ(t.game.answer(false), "");  // an OK box has only 确定
  EXPECT_EQ(text(t, "come", "Text1"), "");
  EXPECT_TRUE(t.messages.records.back().answer);
}

TEST(WaitingBox, ScriptedAnswersTakeTheQueueThenTheirDefault) {
  struct Case {
    const char* name;
    std::deque<Answer> queue;
    Answer whenEmpty;
    bool exited, waiting, unanswered;
  } cases[] = {
      {"queued 是", {Answer::Yes}, Answer::No, true, false, false},
      {"queued 否", {Answer::No}, Answer::Yes, false, false, false},
      {"empty queue: the default", {}, Answer::Yes, true, false, false},
      {"queued later waits", {Answer::Later}, Answer::Yes, false, true, false},
      {"empty queue, default later: remembered", {}, Answer::Later, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    newGame(t);
    t.answers.queue = c.queue;
    t.answers.whenEmpty = c.whenEmpty;
    ASSERT_EQ(t.click("main", "exit"), "");
    EXPECT_EQ(t.game.exited(), c.exited);
    EXPECT_EQ(t.game.pendingBox() != nullptr, c.waiting);
    EXPECT_EQ(t.answers.unanswered.has_value(), c.unanswered);
    EXPECT_TRUE(t.answers.queue.empty());
  }
}

}  // namespace
}  // namespace zxj::testing
