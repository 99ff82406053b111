/*
 * Records each box's text, answers 确定 boxes at once and questions from the queue, and remembers
 * the first question left waiting.
 */
#include "Answers.h"

namespace zxj {

std::optional<bool> ScriptedAnswers::answerNow(const MessageBox& box) {
  shown.push_back(box.text);
  if (!box.yesNo) return true;
  Answer a = whenEmpty;
  if (!queue.empty()) {
    a = queue.front();
    queue.pop_front();
  } else if (a == Answer::Later && !unanswered) {
    unanswered = box.text;
  }
  if (a == Answer::Later) return std::nullopt;
  return a == Answer::Yes;
}

}  // namespace zxj
