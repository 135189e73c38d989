/*
 * Opens, lists and closes the screens of three layers: windows, pop-ups and toasts. Each layer has
 * a panel list and a name list that run in parallel, newest last, so both must change together.
 * Opening makes a panel from its template, lists it and runs its init; closing by name goes to the
 * screen's own close step, which comes back through a CleanClose call to unlist and destroy the
 * panel. Exclusive pop-ups that cannot open yet wait in a priority queue, and the destruction of a
 * pop-up lets the next one out. Changes to the windows recount which of them are hidden.
 */
#include "app/ui/UIMgr.h"

#include <algorithm>

#include "app/ui/BaseAlert.h"
#include "app/ui/BaseTips.h"
#include "app/ui/BaseWin.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplate.h"

namespace Core::Managers {

using Kesto::UI::BaseAlert;
using Kesto::UI::BaseTips;
using Kesto::UI::BaseWin;

UIMgr::UIMgr() {
  // The maker is a replaceable member; this default gives null when the template or the world is
  // missing, which CreatePanel passes on as a failed open.
  m_MakeInstance = [](const std::string& name) -> bw::GameObject* {
    auto tpl = bw::UiTemplate::Load("Prefab/UI/" + name);
    bw::World* world = bw::World::Current();
    return tpl && world ? tpl->Instantiate(*world, nullptr) : nullptr;
  };
}

UIMgr& UIMgr::g_Ins() { return bw::PureSingleton<UIMgr>::Instance(); }

void UIMgr::InitUIRoot(bw::GameObject* pRoot, bw::GameObject* mainCamera, bw::GameObject* mainCanvas,
                       bw::GameObject* WinRoot, bw::GameObject* AlertRoot, bw::GameObject* TipsRoot) {
  if (mainCanvas) {
    mainCanvas->SetLayer(m_UILayer);
    if (pRoot) mainCanvas->SetParent(pRoot);
  }
  for (bw::GameObject* g : {WinRoot, AlertRoot, TipsRoot, mainCamera})
    if (g) g->SetLayer(m_UILayer);
  m_WinRootTrans = WinRoot;
  m_AlertRootTrans = AlertRoot;
  m_TipsRootTrans = TipsRoot;
}

// The result points at the member lists themselves, so changes made through it are changes to the
// manager. Types other than alert and tips, comPart among them, share the window lists.
UIMgr::Layer UIMgr::LayerOf(EM_UIType type) {
  switch (type) {
    case EM_UIType::alert: return {m_AlertRootTrans, &m_AlertPanelList, &m_AlertName};
    case EM_UIType::tips: return {m_TipsRootTrans, &m_TipsPanelList, &m_TipsName};
    default: return {m_WinRootTrans, &m_WinPanelList, &m_WinNameList};
  }
}

bw::GameObject* UIMgr::Root(EM_UIType type) const { return LayerOf(type).root.Get(); }

// Searches from the newest entry down, so of two panels with the same name the one opened last is
// found.
int UIMgr::FindLast(const std::vector<std::string>& names, const std::string& name) {
  for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

bw::GameObject* UIMgr::CreatePanel(const std::string& name, EM_UIType type, bool isExcTag) {
  Layer layer = LayerOf(type);
  bw::GameObject* root = layer.root.Get();
  // Tells a root that was set and has since been destroyed from one that was never set. The first
  // refuses the panel; the second goes on without a parent and takes the default size below.
  if (!root && !layer.root.Ref().Empty()) return nullptr;  // the UI is being torn down
  bw::GameObject* inst = m_MakeInstance ? m_MakeInstance(name) : nullptr;
  if (!inst) return nullptr;
  inst->SetName(name);
  inst->SetLayer(m_UILayer);
  inst->SetParent(root);  // last child: above every earlier panel of the layer
  auto* rt = bw::RectTransform::Ensure(inst);
  auto* rootRt = root ? bw::RectTransform::Of(root) : nullptr;
  rt->SetSize(rootRt ? rootRt->size() : bw::Vec2{static_cast<float>(m_UIWidth), static_cast<float>(m_UIHeight)});
  rt->SetLocalPosition({0, 0, 0});
  rt->SetLocalRotation(0);
  rt->SetLocalScale({1, 1, 1});
  inst->SetActive(true);
  (void)isExcTag;
  return inst;
}

// Removes the entry from both lists at the same index to keep them paired. The panel object itself
// is left to the caller.
void UIMgr::Unlist(EM_UIType type, int index) {
  Layer l = LayerOf(type);
  l.panels->erase(l.panels->begin() + index);
  l.names->erase(l.names->begin() + index);
}

// Opening --------------------------------------------------------------------

void UIMgr::ShowWin(const std::string& pWinName, bool /*pIsAsync*/) {
  if (IsExistWin(pWinName)) return;
  bw::GameObject* inst = CreatePanel(pWinName, EM_UIType::windows, false);
  if (!inst) return;
  // Listed before OnWindowInit, because that runs the screen's hooks at once: a hook that closes
  // or looks up this window by name has to find it.
  m_WinPanelList.push_back({inst, false});
  m_WinNameList.push_back(pWinName);
  CountHideWindows();
  if (auto* win = inst->GetComponent<BaseWin>()) win->OnWindowInit(inst);
}

// Returns 1 when the pop-up opened, 0 when it was queued or dropped as a duplicate, and -1 when no
// panel could be made or the panel has no BaseAlert.
int UIMgr::ShowAlert(const std::string& pAlertName, const std::string& pPar, AlertCallBack pCloseCallBack,
                     bool pIsAsync, bool isExcTag, int priority) {
  auto queue = [&] {
    Enqueue({pAlertName, pPar, std::move(pCloseCallBack), pIsAsync, priority});
    return 0;
  };
  // A pop-up of this name is already open: an exclusive request waits its turn, a plain one is
  // dropped and its callback is not run.
  if (IsExitsAlert(pAlertName)) return isExcTag ? queue() : 0;
  // Only an open exclusive pop-up blocks another; plain ones neither block nor wait.
  if (isExcTag)
    for (auto& p : m_AlertPanelList)
      if (p.isExcTag) return queue();

  bw::GameObject* inst = CreatePanel(pAlertName, EM_UIType::alert, isExcTag);
  if (!inst) return -1;
  m_AlertPanelList.push_back({inst, isExcTag});
  m_AlertName.push_back(pAlertName);
  CountHideWindows();
  auto* alert = inst->GetComponent<BaseAlert>();
  if (!alert) {
    bw::Log::Error(pAlertName, "没有挂接baseAlert脚本");
    // Without its screen class the panel could never close: take it away.
    int at = FindLast(m_AlertName, pAlertName);
    if (at >= 0) Unlist(EM_UIType::alert, at);
    inst->world().Destroy(inst);
    return -1;
  }
  alert->OnAlertInit(inst, pPar, std::move(pCloseCallBack));
  return 1;
}

void UIMgr::ShowTips(const std::string& pTipsName, const std::string& pPar) {
  // An open toast is reused and given the new text, so a name is not stacked twice by repeated
  // requests.
  int at = FindLast(m_TipsName, pTipsName);
  if (at >= 0) {
    bw::GameObject* inst = m_TipsPanelList[static_cast<size_t>(at)].Get();
    auto* tips = inst ? inst->GetComponent<BaseTips>() : nullptr;
    if (tips) tips->ShowNewInfo(pPar);
    else bw::Log::Error(pTipsName, "没有挂接baseTips脚本");
    return;
  }
  bw::GameObject* inst = CreatePanel(pTipsName, EM_UIType::tips, false);
  if (!inst) return;
  if (auto* tips = inst->GetComponent<BaseTips>()) tips->OnTipsInit(inst, pPar);
  else bw::Log::Error(pTipsName, "没有挂接baseTips脚本");
  m_TipsPanelList.push_back({inst, false});
  m_TipsName.push_back(pTipsName);
}

// Insert takes the whole queue and returns its head, which may be the new node, so the result has
// to be stored back.
void UIMgr::Enqueue(AlertStructData data) {
  m_SaveAlertData = AlertListNode::Insert(std::move(m_SaveAlertData), std::make_unique<AlertListNode>(std::move(data)));
}

size_t UIMgr::QueuedAlerts() const {
  size_t n = 0;
  for (const AlertListNode* at = m_SaveAlertData.get(); at; at = at->child.get()) ++n;
  return n;
}

void UIMgr::ShowSaveAlertView() {
  if (!m_SaveAlertData) return;
  // The head leaves the member before ShowAlert runs, since ShowAlert may queue into
  // m_SaveAlertData again. The local pointer keeps the request alive during that call.
  std::unique_ptr<AlertListNode> head = std::move(m_SaveAlertData);
  m_SaveAlertData = head->RemoveMySelf();
  AlertStructData& v = head->value;
  // A request that still cannot open queues itself again behind its equals.
  ShowAlert(v.pAlertName, v.pPar, std::move(v.pCloseCallBack), v.pIsAsync, true, v.priority);
}

// Closing --------------------------------------------------------------------

void UIMgr::CloseWin(const std::string& pWinName) {
  int at = FindLast(m_WinNameList, pWinName);
  if (at < 0) return;
  bw::GameObject* inst = m_WinPanelList[static_cast<size_t>(at)].Get();
  // Goes through the virtual close step instead of unlisting here, so a screen's own override
  // takes part.
  if (auto* win = inst ? inst->GetComponent<BaseWin>() : nullptr) win->ClickCloseBtn(nullptr);
}

void UIMgr::CloseAlert(const std::string& pAlertName) {
  int at = FindLast(m_AlertName, pAlertName);
  if (at < 0) {
    bw::Log::Error("无法关闭不存在的窗口", pAlertName);
    return;
  }
  bw::GameObject* inst = m_AlertPanelList[static_cast<size_t>(at)].Get();
  if (auto* alert = inst ? inst->GetComponent<BaseAlert>() : nullptr) alert->ClickCloseBtn(nullptr);
}

void UIMgr::CloseTips(const std::string& pTipsName) {
  // Collected first, because each close edits the lists this loop reads; weak references cover a
  // toast that is destroyed by an earlier close.
  std::vector<bw::Weak<bw::GameObject>> hits;
  for (size_t i = m_TipsName.size(); i-- > 0;)
    if (m_TipsName[i] == pTipsName) hits.push_back(m_TipsPanelList[i].instance);
  if (hits.empty()) {
    bw::Log::Error("无法关闭不存在的tips", pTipsName);
    return;
  }
  for (auto& w : hits)
    if (auto* tips = w.Get() ? w.Get()->GetComponent<BaseTips>() : nullptr) tips->ClickCloseBtn(nullptr);
}

bool UIMgr::CleanClose(EM_UIType type, const std::string& name) {
  Layer l = LayerOf(type);
  int at = FindLast(*l.names, name);
  if (at < 0) return false;
  bw::GameObject* inst = (*l.panels)[static_cast<size_t>(at)].Get();
  // Unlisted now although the object dies later. With exclusive A open and B queued, A's destroy
  // step calls ShowSaveAlertView, which finds no exclusive entry left and opens B; were A still
  // listed, B would be queued again.
  Unlist(type, at);
  if (inst) {
    inst->SetActive(false);
    inst->world().Destroy(inst);  // its destroy step runs at the end of the frame
  }
  return true;
}

void UIMgr::CleanCloseWinInfo(const std::string& pWinName) {
  // A closed window may have covered others, so the rest are counted again.
  if (CleanClose(EM_UIType::windows, pWinName)) CountHideWindows();
}

void UIMgr::CleanCloseAlertInfo(const std::string& pAlertName) {
  if (!CleanClose(EM_UIType::alert, pAlertName)) bw::Log::Error("无法关闭不存在的窗口", pAlertName);
}

void UIMgr::CleanCloseTipsInfo(const std::string& pTipsName) {
  if (!CleanClose(EM_UIType::tips, pTipsName)) bw::Log::Error("无法关闭不存在的窗口", pTipsName);
}

void UIMgr::CloseAll(EM_UIType type) {
  Layer l = LayerOf(type);
  // Sweep what is open now, newest first. A destroy step may open a queued
  // pop-up; it is appended above the sweep and stays open.
  std::vector<bw::Weak<bw::GameObject>> sweep;
  for (auto& p : *l.panels) sweep.push_back(p.instance);
  for (size_t i = sweep.size(); i-- > 0;) {
    // The index is looked up afresh by instance for each panel, because a destroy step in this
    // loop may have changed the list since the sweep was taken.
    for (size_t k = 0; k < l.panels->size(); ++k)
      if ((*l.panels)[k].instance == sweep[i]) {
        Unlist(type, static_cast<int>(k));
        break;
      }
    if (bw::GameObject* inst = sweep[i].Get()) {
      inst->SetActive(false);
      // Destroys at once, so the destroy step runs inside this loop, after the entry is gone from
      // the lists.
      inst->world().DestroyImmediate(inst);
    }
  }
}

void UIMgr::CloseAllWin() { CloseAll(EM_UIType::windows); }
void UIMgr::CloseAllAlert() { CloseAll(EM_UIType::alert); }
void UIMgr::CloseAllTips() { CloseAll(EM_UIType::tips); }

void UIMgr::CleanUIInfo() {
  CloseAllWin();
  CloseAllAlert();
  CloseAllTips();
}

// Closes from the top down until the named window is the newest: with A, B, C open, keeping B
// closes C and leaves A. When the name is not open, all windows are closed and an error is logged.
// The panels are destroyed directly, without their close step.
void UIMgr::CloseOtherWin(const std::string& pWinName) {
  bool found = false;
  while (!m_WinPanelList.empty()) {
    int top = static_cast<int>(m_WinPanelList.size()) - 1;
    bw::GameObject* inst = m_WinPanelList.back().Get();
    if (m_WinNameList.back() == pWinName) {
      if (inst) inst->SetActive(true);
      found = true;
      break;
    }
    Unlist(EM_UIType::windows, top);
    if (inst) {
      inst->SetActive(false);
      inst->world().Destroy(inst);
    }
  }
  if (!found) bw::Log::Error("无法保留不存在的窗口", pWinName);
  CountHideWindows();
}

// Queries ----------------------------------------------------------------------

bool UIMgr::IsExistWin(const std::string& pWinName) const { return FindLast(m_WinNameList, pWinName) >= 0; }
bool UIMgr::IsExitsAlert(const std::string& pAlertName) const { return FindLast(m_AlertName, pAlertName) >= 0; }
bool UIMgr::IsExitsTips(const std::string& tipName) const { return FindLast(m_TipsName, tipName) >= 0; }

// Null both for a name that is not open and for a listed panel whose object is already destroyed.
bw::GameObject* UIMgr::GetWinComponentByName(const std::string& pWinName) const {
  int at = FindLast(m_WinNameList, pWinName);
  return at < 0 ? nullptr : m_WinPanelList[static_cast<size_t>(at)].Get();
}

bw::GameObject* UIMgr::GetAlertComponentByName(const std::string& pAlertName) const {
  int at = FindLast(m_AlertName, pAlertName);
  return at < 0 ? nullptr : m_AlertPanelList[static_cast<size_t>(at)].Get();
}

std::string UIMgr::GetActiveWindow() const {
  if (m_WinNameList.empty()) {
    bw::Log::Error("当前没有能够显示的窗口？");
    return {};
  }
  return m_WinNameList.back();
}

std::string UIMgr::GetActiveAlert() const {
  if (m_AlertName.empty()) {
    bw::Log::Error("当前没有能够显示的窗口？");
    return {};
  }
  return m_AlertName.back();
}

void UIMgr::SetWinPeak(const std::string& pWinName) {
  int at = FindLast(m_WinNameList, pWinName);
  bw::GameObject* inst = at < 0 ? nullptr : m_WinPanelList[static_cast<size_t>(at)].Get();
  if (!inst) {
    bw::Log::Error("无法设置不存在的窗口", pWinName);
    return;
  }
  bw::GameObject* newest = m_WinPanelList.back().Get();
  if (newest && newest != inst) {
    int target = newest->SiblingIndex();
    // Moving up, taking inst out shifts the newest down by one, so its old index is already the
    // place after it: from 1 with the newest at 3, the target is 3. From 5, nothing below shifts
    // and the target is 4.
    if (inst->SiblingIndex() > target) target += 1;  // one position after the newest
    inst->SetSiblingIndex(target);
  }
  // It is the top window from now on, for the visibility counts as well: a
  // later count must not hide it under the full background it was lifted
  // over.
  const auto index = static_cast<size_t>(at);
  // Rotating by one moves the entry to the end and keeps the order of the others: lifting A in A,
  // B, C gives B, C, A. Both lists rotate over the same range, or names and panels would no longer
  // match.
  std::rotate(m_WinPanelList.begin() + static_cast<long>(index), m_WinPanelList.begin() + static_cast<long>(index) + 1,
              m_WinPanelList.end());
  std::rotate(m_WinNameList.begin() + static_cast<long>(index), m_WinNameList.begin() + static_cast<long>(index) + 1,
              m_WinNameList.end());
  inst->SetActive(true);
}

// Matches any window whose name contains the text, so "Top" finds "WinTop"; only the newest match
// changes, and no match is silently ignored. The next count may override the state set here.
void UIMgr::SetWinActiveByName(const std::string& pWinName, bool pIsShow) {
  for (size_t i = m_WinNameList.size(); i-- > 0;)
    if (m_WinNameList[i].find(pWinName) != std::string::npos) {
      if (bw::GameObject* inst = m_WinPanelList[i].Get()) inst->SetActive(pIsShow);
      return;
    }
}

// Walks from the newest window down and hides everything below the first full background. With A
// full, B partial, C full and D partial, oldest first, D and C are shown and B and A hidden.
void UIMgr::CountHideWindows() {
  bool metFull = false;
  for (size_t i = m_WinPanelList.size(); i-- > 0;) {
    bw::GameObject* inst = m_WinPanelList[i].Get();
    if (!inst) continue;
    bool isTop = i + 1 == m_WinPanelList.size();
    if (metFull) {
      inst->SetActive(false);
      continue;
    }
    auto* win = inst->GetComponent<BaseWin>();
    // A panel without a BaseWin counts as covering the screen.
    bool full = win ? win->m_IsFullBG : true;
    // A partial window that is neither on top nor covered keeps the state it had.
    if (isTop || full) inst->SetActive(true);
    if (full) metFull = true;
  }
}

}  // namespace Core::Managers
