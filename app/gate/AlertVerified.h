#pragma once
// The identity check: the holder's full name and national ID number, sent
// once per press to the real-name verification service as a signed HTTPS
// form post. A verified reply stores the identity token and whether the
// holder is an adult; adults go on to the agreement (or the name), others
// get the minors' notice. Neither the name nor the ID number is logged or
// stored.
#include <string>
#include <vector>

#include "app/ui/BaseAlert.h"
#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"

namespace bw {
class InputField;
class Button;
}  // namespace bw

class AlertVerified : public Kesto::UI::BaseAlert {
 public:
  // The parsed reply.
  struct TestVo {
    int errcode = -1;
    std::string errmsg;
    std::string data;
    int status = -1;
    std::string pi;
  };

  bw::InputField* inputField_name = nullptr;
  bw::InputField* InputField_id = nullptr;
  bw::Button* BtnVerified = nullptr;

  void WindowStart() override;
  void OnSubmit();

  // The form, fields in the service's order.
  static std::vector<bw::net::FormField> BuildForm(const std::string& uid, const std::string& idcard,
                                                   const std::string& name, int64_t timeMs, const std::string& salt,
                                                   const std::string& appid, const std::string& package);
  // The service's address: setting "verify.host" + "/Home/GameAuth/check".
  static std::string ServiceUrl();
  // A reply body as a TestVo; a body that is not a JSON object, or lacks
  // members, leaves the defaults (errcode -1, status -1).
  static TestVo ParseReply(const std::string& body);
  // Adult on `today`: 18 characters "yyyyMMdd" at 7-14, or 15 characters
  // "yyMMdd" at 7-12 (00-29: 2000s, 30-99: 1900s), 18 or more years before.
  // Any other length, or a date that does not exist, is not adult.
  static bool CheckIsAdult(const std::string& num, const bw::LocalTime& today);

  // What the pop-up does with a reply to the ID number it sent.
  void OnReply(const bw::net::HttpReply& reply, const std::string& idSent);
  void CheckResult(const TestVo& vo, const std::string& idSent);

 private:
  void Request(const std::string& idcard, const std::string& name);
};
