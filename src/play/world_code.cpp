// "コードの実行": the code text evaluated by the code checker's own evaluator, with the
// play's variables and status values behind its names.
#include "flow/expr_evaluator.h"
#include "play/world.h"

namespace mn::play {

class cWorldCodeScope : public flow::cExprScope {
 public:
  cWorldCodeScope(cWorld& world, int user) : m_world(world), m_nUser(user) {}

  std::int32_t Read(const flow::cExprRef& ref) override {
    if (ref.m_nKind == flow::cExprToken::kVariable) {
      const std::int32_t* v = m_world.Variable(ref.m_cScope == 'C' ? 0 : 1, ref.m_nNumber);
      return v ? *v : 0;
    }
    if (ref.m_nKind == flow::cExprToken::kSystemMember) return m_world.SystemStatus(ref.m_nMember);
    const cPlayChara* chara = Chara(ref.m_nObject);
    if (!chara) return 0;
    return ref.m_nMember < 8 ? m_world.CharaStatus(*chara, kStatusVar, ref.m_nMember + 1)
                             : m_world.CharaStatus(*chara, ref.m_nMember - 7, 0);
  }

  void Write(const flow::cExprRef& ref, std::int32_t value) override {
    if (ref.m_nKind == flow::cExprToken::kVariable) {
      if (std::int32_t* v = m_world.Variable(ref.m_cScope == 'C' ? 0 : 1, ref.m_nNumber)) *v = value;
      return;
    }
    if (ref.m_nKind == flow::cExprToken::kSystemMember) {
      m_world.SetSystemStatus(ref.m_nMember, value);
      return;
    }
    cPlayChara* chara = Chara(ref.m_nObject);
    if (!chara) return;
    if (ref.m_nMember < 8) m_world.SetCharaStatus(*chara, kStatusVar, ref.m_nMember + 1, value);
    else m_world.SetCharaStatus(*chara, ref.m_nMember - 7, 0, value);
  }

  std::int32_t Random(std::int64_t lo, std::int64_t hi) override {
    return static_cast<std::int32_t>(m_world.m_random.Range(lo, hi));
  }

 private:
  // "my" is the user, "tg" its target, "pl" the hero; a character member of "sys" is none.
  cPlayChara* Chara(int object) {
    cPlayChara* user = m_world.Chara(m_nUser);
    switch (object) {
      case flow::kObjectMy: return user;
      case flow::kObjectTarget: return m_world.Subject(user, 1);
      case flow::kObjectPlayer: return m_world.Chara(m_world.m_nHero);
      default: return nullptr;
    }
  }

  cWorld& m_world;
  int m_nUser;
};

void cWorld::RunCode(int user, const std::string& code) {
  cWorldCodeScope scope(*this, user);
  flow::cExprEvaluator evaluator(scope);
  // An error (a division by zero, a text the check would refuse) makes the text it
  // stands in yield 0 without its assignments; what groups assigned before stays.
  evaluator.Evaluate(code);
}

}  // namespace mn::play
