/*
 * Sends a typed name and ID number to the verification service and decides from the reply where
 * the player goes next. A press runs OnSubmit, Request and BuildForm; the reply arrives later and
 * passes through OnReply, ParseReply and CheckResult. The ID number that was sent travels with the
 * callback, because the holder's age is worked out from it here. A TestVo starts with errcode and
 * status at -1, so a reply that lacks them counts as neither a success nor a known status.
 */
#include "app/gate/AlertVerified.h"

#include <simdjson.h>

#include <cstdlib>

#include "app/core/Utils.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

using Core::Managers::UIMgr;

namespace {

void Toast(const char* text) { UIMgr::g_Ins().ShowTips("TipsTipView", text); }

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// m must be 1 to 12, as it indexes the table. February has 29 days in 2000 and 2024 but 28 in
// 1900.
int DaysIn(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

// An integer member given as a number or as decimal text.
bool ReadInt(simdjson::dom::element e, int& out) {
  int64_t i;
  if (e.get_int64().get(i) == simdjson::SUCCESS) {
    out = static_cast<int>(i);
    return true;
  }
  // simdjson does not give 2.0 as an integer, so such a number is read as a double and its
  // fraction cut off.
  double d;
  if (e.get_double().get(d) == simdjson::SUCCESS) {
    out = static_cast<int>(d);
    return true;
  }
  std::string_view s;
  if (e.get_string().get(s) == simdjson::SUCCESS && !s.empty()) {
    std::string t(s);
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    // The whole text must be a number: "12" is taken, while "12a" stops at the letter and leaves
    // out unchanged.
    if (*end == 0) {
      out = static_cast<int>(v);
      return true;
    }
  }
  return false;
}

std::string ReadText(simdjson::dom::element e) {
  std::string_view s;
  if (e.get_string().get(s) == simdjson::SUCCESS) return std::string(s);
  // A value that is not a string is kept as its compact JSON text.
  return simdjson::minify(e);
}

}  // namespace

void AlertVerified::WindowStart() {
  bw::GameObject* ui = gameObject();
  if (bw::GameObject* f = ui->Find("Bg/InputFieldName")) inputField_name = f->GetComponent<bw::InputField>();
  if (bw::GameObject* f = ui->Find("Bg/InputFieldId")) InputField_id = f->GetComponent<bw::InputField>();
  if (bw::GameObject* b = ui->Find("Bg/Button")) BtnVerified = b->GetComponent<bw::Button>();
  if (BtnVerified) BtnVerified->onClick.AddListener(this, &AlertVerified::OnSubmit);
}

void AlertVerified::OnSubmit() {
  const std::string name = inputField_name ? inputField_name->text() : std::string();
  const std::string id = InputField_id ? InputField_id->text() : std::string();
  // Only emptiness is checked before sending; a field missing from the template counts as empty.
  if (name.empty()) return Toast("请输入真实姓名");
  if (id.empty()) return Toast("请输入真实的身份证号");
  Request(id, name);
}

std::vector<bw::net::FormField> AlertVerified::BuildForm(const std::string& uid, const std::string& idcard,
                                                         const std::string& name, int64_t timeMs,
                                                         const std::string& salt, const std::string& appid,
                                                         const std::string& package) {
  // One string serves both the time field and the signature, so the two agree. With uid "u1", time
  // 1000 and salt "s" the hash is taken over "u11000s".
  const std::string time = std::to_string(timeMs);
  return {{"uid", uid},
          {"idcard", idcard},
          {"name", name},
          {"time", time},
          {"sign", Utils::Md5Sum(uid + time + salt)},
          {"appid", appid},
          {"package", package}};
}

std::string AlertVerified::ServiceUrl() {
  std::string host = bw::Settings::GetString("verify.host", "");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host.empty() ? std::string() : host + "/Home/GameAuth/check";
}

void AlertVerified::Request(const std::string& idcard, const std::string& name) {
  // What the player typed here never reaches analytics.
  TAMgr::AddPrivateText(name);
  TAMgr::AddPrivateText(idcard);
  auto form = BuildForm(bw::Platform::DeviceUniqueIdentifier(), idcard, name, Utils::clockGetRealTimeHaoMiao(),
                        bw::Settings::GetString("verify.salt", ""), bw::Settings::GetString("verify.appid", ""),
                        bw::Settings::GetString("verify.package", "com.vask.morv"));
  bw::net::HttpOptions options;
  options.caInfo = bw::Settings::GetString("verify.cainfo", "");
  // The reply belongs to this pop-up: once it is gone the reply is dropped.
  bw::Weak<AlertVerified> self(this);
  // idcard is captured by copy, since the field may be edited before the reply arrives.
  bw::net::HttpHost::Client(world()).PostForm(
      ServiceUrl(), std::move(form),
      [self, idcard](const bw::net::HttpReply& reply) {
        if (AlertVerified* me = self.Get()) me->OnReply(reply, idcard);
      },
      options);
}

AlertVerified::TestVo AlertVerified::ParseReply(const std::string& body) {
  TestVo vo;
  // The texts are copied into vo, because simdjson's views do not outlive the parser.
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(body).get(root) != simdjson::SUCCESS || !root.is_object()) return vo;
  simdjson::dom::element e;
  if (root["errcode"].get(e) == simdjson::SUCCESS) ReadInt(e, vo.errcode);
  if (root["errmsg"].get(e) == simdjson::SUCCESS) vo.errmsg = ReadText(e);
  if (root["data"].get(e) == simdjson::SUCCESS) {
    vo.data = ReadText(e);
    simdjson::dom::element m;
    // simdjson carries a failed look-up along the chain, so data that is no object, or has no
    // result, just leaves status at -1.
    if (e["result"]["status"].get(m) == simdjson::SUCCESS) ReadInt(m, vo.status);
    if (e["result"]["pi"].get(m) == simdjson::SUCCESS) vo.pi = ReadText(m);
  }
  return vo;
}

void AlertVerified::OnReply(const bw::net::HttpReply& reply, const std::string& idSent) {
  // A refused connection, a refused address and an HTTP error status are
  // all the network failing us.
  if (!reply.answered || reply.status < 200 || reply.status >= 300) return Toast("网络错误，请重试！");
  CheckResult(ParseReply(reply.body), idSent);
}

void AlertVerified::CheckResult(const TestVo& vo, const std::string& idSent) {
  // A body that could not be parsed ends here too, its errcode still being -1.
  if (vo.errcode != 0) return Toast("认证失败，请重试！");
  switch (vo.status) {
    case 0: {
      PlayerDataUtil::pUid(vo.pi);
      // Judged on the number that was verified, not on what the field
      // holds now.
      const bool adult = CheckIsAdult(idSent, world().clock().Local());
      PlayerDataUtil::isAdult(adult);
      UIMgr& ui = UIMgr::g_Ins();
      if (adult) {
        ui.ShowAlert(PlayerDataUtil::isProtocol() ? "AlertInputName" : "AlertProtocol");
        Toast("认证成功");
      } else {
        ui.ShowAlert("AlertLoginTip");
      }
      ui.CloseAlert("AlertVerified");
      return;
    }
    case 1:
      return Toast("认证中");
    case 2:
      return Toast("认证失败");
    // Any other status, the default -1 included, leaves the pop-up open without a toast.
    default:
      return;
  }
}

bool AlertVerified::CheckIsAdult(const std::string& num, const bw::LocalTime& today) {
  int year = 0, month = 0, day = 0;
  if (num.size() == 18) {
    // Only the eight date characters are examined; the rest of the number, its last character
    // included, plays no part in the answer.
    std::string_view d = std::string_view(num).substr(6, 8);
    if (!AllDigits(d)) return false;
    year = std::atoi(std::string(d.substr(0, 4)).c_str());
    month = std::atoi(std::string(d.substr(4, 2)).c_str());
    day = std::atoi(std::string(d.substr(6, 2)).c_str());
  } else if (num.size() == 15) {
    std::string_view d = std::string_view(num).substr(6, 6);
    if (!AllDigits(d)) return false;
    int yy = std::atoi(std::string(d.substr(0, 2)).c_str());
    // 05 becomes 2005 and 85 becomes 1985.
    year = yy <= 29 ? 2000 + yy : 1900 + yy;
    month = std::atoi(std::string(d.substr(2, 2)).c_str());
    day = std::atoi(std::string(d.substr(4, 2)).c_str());
  } else {
    return false;
  }
  // The month is tested before DaysIn uses it as an index. 29 February 2023 is refused here.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)) return false;
  const int age = today.year - year;
  // Month and day matter only in the year of the 18th birthday. A holder born on 15 June 2006 is
  // not adult on 14 June 2024 but is on the 15th; one born on 29 February 2004 is adult from 1
  // March 2022.
  if (age != 18) return age > 18;
  return today.month > month || (today.month == month && today.day >= day);
}
