#pragma once
// Opens and closes every screen by name, on three layers: windows, alerts
// (pop-ups) and tips (toasts), each under its own root. At most one
// instance of a name is open per layer; a newly opened panel draws above
// the earlier ones of its layer. Exclusive pop-ups wait in a priority queue
// while another exclusive one is open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/AlertListNode.h"
#include "app/ui/EM_UIType.h"
#include "app/ui/UIPanel.h"
#include "engine/core/GameObject.h"

namespace Kesto::UI {
class BaseWin;
class BaseAlert;
class BaseTips;
}  // namespace Kesto::UI

namespace Core::Managers {

class UIMgr {
 public:
  UIMgr();
  static UIMgr& g_Ins();

  static constexpr int m_UIWidth = 1080;
  static constexpr int m_UIHeight = 1920;
  int m_UILayer = 5;  // the render layer "UI"

  // Makes an instance of the screen template `name` (null when there is no
  // such template). Defaults to the template loader; tests may replace it.
  using InstanceMaker = std::function<bw::GameObject*(const std::string& name)>;
  void SetInstanceMaker(InstanceMaker maker) { m_MakeInstance = std::move(maker); }

  void InitUIRoot(bw::GameObject* pRoot, bw::GameObject* mainCamera, bw::GameObject* mainCanvas,
                  bw::GameObject* WinRoot, bw::GameObject* AlertRoot, bw::GameObject* TipsRoot);

  // Opening ----------------------------------------------------------------
  void ShowWin(const std::string& pWinName, bool pIsAsync = false);
  // 1 opened (its start step has run), 0 refused or queued, -1 failed.
  int ShowAlert(const std::string& pAlertName, const std::string& pPar = "", AlertCallBack pCloseCallBack = nullptr,
                bool pIsAsync = false, bool isExcTag = false, int priority = 0);
  void ShowTips(const std::string& pTipsName, const std::string& pPar);
  // Opens the head of the exclusive queue (called when a pop-up goes).
  void ShowSaveAlertView();

  // Closing ----------------------------------------------------------------
  void CloseWin(const std::string& pWinName);
  void CloseAlert(const std::string& pAlertName);
  void CloseTips(const std::string& pTipsName);
  void CleanCloseWinInfo(const std::string& pWinName);
  void CleanCloseAlertInfo(const std::string& pAlertName);
  void CleanCloseTipsInfo(const std::string& pTipsName);
  void CloseAllWin();
  void CloseAllAlert();
  void CloseAllTips();
  void CleanUIInfo();
  void CloseOtherWin(const std::string& pWinName);

  // Queries and adjustments ------------------------------------------------
  bool IsExistWin(const std::string& pWinName) const;
  bool IsExitsAlert(const std::string& pAlertName) const;
  bool IsExitsTips(const std::string& tipName) const;
  bool CheckAlertIsExist(const std::string& pWinName) const { return IsExitsAlert(pWinName); }
  bw::GameObject* GetWinComponentByName(const std::string& pWinName) const;
  bw::GameObject* GetAlertComponentByName(const std::string& pAlertName) const;
  std::string GetActiveWindow() const;
  std::string GetActiveAlert() const;
  void SetWinPeak(const std::string& pWinName);
  void SetWinActiveByName(const std::string& pWinName, bool pIsShow);
  void CountHideWindows();

  // Inspection.
  const std::vector<std::string>& WinNames() const { return m_WinNameList; }
  const std::vector<std::string>& AlertNames() const { return m_AlertName; }
  const std::vector<std::string>& TipsNames() const { return m_TipsName; }
  size_t QueuedAlerts() const;
  bw::GameObject* Root(EM_UIType type) const;

 private:
  struct Layer {
    bw::Weak<bw::GameObject> root;
    std::vector<UIPanel>* panels;
    std::vector<std::string>* names;
  };
  Layer LayerOf(EM_UIType type);
  const Layer LayerOf(EM_UIType type) const { return const_cast<UIMgr*>(this)->LayerOf(type); }
  bw::GameObject* CreatePanel(const std::string& name, EM_UIType type, bool isExcTag);
  static int FindLast(const std::vector<std::string>& names, const std::string& name);
  void Unlist(EM_UIType type, int index);
  // Hides, unlists and destroys the newest panel of that name; false when
  // none is open.
  bool CleanClose(EM_UIType type, const std::string& name);
  void Enqueue(AlertStructData data);
  void CloseAll(EM_UIType type);

  bw::Weak<bw::GameObject> m_WinRootTrans, m_AlertRootTrans, m_TipsRootTrans;
  std::vector<UIPanel> m_WinPanelList, m_AlertPanelList, m_TipsPanelList;
  std::vector<std::string> m_WinNameList, m_AlertName, m_TipsName;
  std::unique_ptr<AlertListNode> m_SaveAlertData;
  InstanceMaker m_MakeInstance;
};

}  // namespace Core::Managers
