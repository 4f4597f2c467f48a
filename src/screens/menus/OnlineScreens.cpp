// Laying out and opening the online sub-windows.
#include "screens/menus/OnlineScreens.h"

#include "hud/HUDManager.h"
#include "hud/dialogs/DecisionWidgets.h"
#include "infra/ImageUtil.h"
#include "infra/LocalizeManager.h"
#include "persistence/UserData.h"
#include "screens/menus/FindOpponentViewController.h"
#include "screens/menus/InAppMessageViewController.h"
#include "screens/menus/LoginViewController.h"
#include "screens/menus/ProfileViewController.h"
#include "screens/menus/SettingsViewControllerControls.h"
#include "screens/menus/StatisticsViewController.h"
#include "screens/menus/UIButtonNew2POnlineGame.h"
#include "state/Player.h"
#include "widgets/ToggleGroupAdvanced.h"
#include "widgets/Tooltips.h"
#include "widgets/UIButtonActions.h"
#include "widgets/UIEditText.h"
#include "widgets/UILocalizedText.h"
#include "widgets/UIToolkit.h"

namespace {

using engine::SceneObject;

// Builds the five online sub-windows, the user panel and the two-player switch out of scene
// objects, and opens the windows through the HUD. A window's builder creates the widgets first,
// then adds the controller, hands it the widgets it must reach, and binds the clicks. From then on
// the controller drives the window, and the pointers returned here stay valid only while the scene
// tree holds the objects. The Show functions return null when there is no HUD; ShowLogin and
// ShowMessage also prepare their window before it appears, while the other three show it as it is.
const Color kParchment{0.95f, 0.90f, 0.78f, 1};
const Color kErrorRed{0.95f, 0.30f, 0.25f, 1};

// The local reference to the object ends with the call, so the returned label lives on through its
// parent. Without a key the label gets no UILocalizedText, which leaves its text to a controller;
// titles, errors and data columns are made this way.
UITextLabel* Text(SceneObject* parent, const char* name, int size, Color color, const char* key = nullptr) {
  auto object = SceneObject::Create(name, parent);
  auto* label = object->AddComponent<UITextLabel>();
  label->fontSize = size;
  label->color = color;
  if (key) object->AddComponent<UILocalizedText>()->key = key;
  return label;
}

// A drawn button with its icon and its tooltip.
UIButton* Button(SceneObject* parent, const char* name, const char* key, const char* icon, Vector2 size) {
  auto object = SceneObject::Create(name, parent);
  auto* button = object->AddComponent<UIButton>();
  button->preferredSize = size;
  button->tint = {0.36f, 0.20f, 0.08f, 1};
  button->fontSize = 19;
  // A null icon leaves the picture unset.
  if (icon) button->picture = icon;
  object->AddComponent<UILocalizedText>()->key = key;
  object->AddComponent<UIButtonScaleOnMouseOver>();
  // The tooltip key is derived from the caption key: "Login_OK" looks up "Login_OK_Tooltip". A new
  // button therefore needs both entries in the localized texts.
  UITooltipComponent::AttachTo(button, std::string(key) + "_Tooltip", TooltipPositionType::Up);
  return button;
}

// A modal sub-window with its title band; the title is set by the window's controller.
SceneObject* Dialog(SceneObject* subWindows, const char* name, float width, UITextLabel** title, int lines = 1) {
  // The window is returned and its title label comes back through the out parameter, which is
  // written unconditionally, so callers must pass a valid address. The next line relies on
  // ModalDialog having put a UIPanel on the object.
  SceneObject* object = DecisionWidgets::ModalDialog(subWindows, name, width, {0.2f, 0.15f}, {0.8f, 0.85f});
  object->GetComponent<UIPanel>()->background = {0.12f, 0.09f, 0.06f, 0.98f};
  auto* band = SceneObject::Create("TitleBg", object)->AddComponent<UIBackground>();
  band->color = ImageUtil::colorMainThemeBrown;
  // The band grows with the title: one line gives 30 + 34 = 64, the two lines of the opponent
  // window give 30 + 68 = 98.
  band->height = 30.0f + 34.0f * float(lines);
  auto* label = Text(band->Object(), "Title", 28, kParchment);
  label->bold = true;
  label->alignment = UITextAlignment::Centre;
  label->margin = 10;
  *title = label;
  return object;
}

// The label starts inactive, and the controller that gets it has to activate it together with a
// text, as ProfileViewController::ShowError does. It is created at the point of the call, which
// the builders place between the content and the action buttons.
UITextLabel* ErrorText(SceneObject* window) {
  auto* error = Text(window, "ErrorMessage", 18, kErrorRed);
  error->bold = true;
  error->Object()->SetActive(false);
  return error;
}

// Whatever is created under the returned object is laid out side by side, so callers must pass the
// row, not the window, as the parent of its buttons.
SceneObject* Row(SceneObject* parent, const char* name, float spacing = 10) {
  auto object = SceneObject::Create(name, parent);
  object->AddComponent<UIHorizontalLayout>()->spacing = spacing;
  return object.get();
}

// An input field under its label.
SceneObject* FieldPanel(SceneObject* window, const char* name, const char* key, const char* placeholderKey,
                        bool password) {
  // The panel is returned rather than the input, so that label and input can be shown or hidden as
  // one. The children have the same names, "Label" and "Input", in each panel and can be told
  // apart only through the panel.
  auto panel = SceneObject::Create(name, window);
  Text(panel.get(), "Label", 18, kParchment, key)->bold = true;
  auto* input = SceneObject::Create("Input", panel.get())->AddComponent<UIInputField>();
  input->preferredSize = {600, 40};
  input->password = password;
  // The placeholder is turned into text once, at build time, whereas the label above keeps its key
  // in a UILocalizedText.
  input->placeholder = L::Str(placeholderKey);
  return panel.get();
}

// One window serves signing up, logging in and a forgotten password. All three field panels are
// built at once, and the controller receives them with the mode buttons so that it can switch
// between the modes.
LoginViewController* BuildLogin(SceneObject* subWindows) {
  UITextLabel* title = nullptr;
  SceneObject* window = Dialog(subWindows, "LoginWindow", 640, &title);
  auto* success = Text(window, "SuccessMessage", 20, kParchment);
  success->Object()->SetActive(false);
  SceneObject* email = FieldPanel(window, "PanelEmail", "Login_Email", "Login_Email_Placeholder", false);
  SceneObject* password = FieldPanel(window, "PanelPassword", "Login_Password", "Login_Password_Placeholder", true);
  SceneObject* nickName = FieldPanel(window, "PanelNickName", "Login_NickName", "Login_NickName_Placeholder", false);
  UITextLabel* error = ErrorText(window);
  SceneObject* modes = Row(window, "Modes");
  auto* signUp = Button(modes, "ButtonSignUp", "Login_GoToSignUp", "Icon_Edit", {190, 44});
  auto* login = Button(modes, "ButtonLogin", "Login_GoToLogin", "Icon_Arrow", {190, 44});
  auto* forgot = Button(modes, "ButtonForgotPassword", "Login_GoToForgotPassword", "Icon_Lock", {260, 44});
  SceneObject* actions = Row(window, "Actions", 16);
  auto* ok = Button(actions, "ButtonOK", "Login_OK", "Icon_Launch", {200, 48});
  auto* close = Button(actions, "ButtonClose", "Login_Close", "Icon_Clear", {200, 48});
  // The controller's fields are filled only after AddComponent returns, so nothing it does while
  // being added may count on them.
  auto* controller = window->AddComponent<LoginViewController>();
  controller->Title = title;
  controller->ErrorMessage = error;
  controller->SuccessMessage = success;
  controller->ButtonOK = ok;
  controller->ButtonSignUp = signUp;
  controller->ButtonLogin = login;
  controller->ButtonForgotPassword = forgot;
  controller->PanelEmail = email->GetHandle();
  controller->PanelPassword = password->GetHandle();
  controller->PanelNickName = nickName->GetHandle();
  using C = LoginViewController;
  // OK goes to the same Validate in each mode, so the controller has to know its current mode when
  // the click arrives.
  BindClick(ok, controller, &C::Validate);
  BindClick(close, controller, &C::Close);
  BindClick(signUp, controller, &C::GoToFSignUp);
  BindClick(login, controller, &C::GoToLogin);
  BindClick(forgot, controller, &C::GoToForGotPassword);
  // The lambda below holds a raw controller pointer, which cannot tell that its window is gone.
  // The handle can, so it is tested before the pointer is used.
  engine::Handle<SceneObject> alive = window->GetHandle();
  // Escape takes the same path as the Close button, so whatever Close does on leaving happens both
  // ways.
  window->GetComponent<UIPanel>()->onEscape = [controller, alive] {
    if (alive) controller->Close();
  };
  return controller;
}

ProfileViewController* BuildProfile(SceneObject* subWindows) {
  UITextLabel* title = nullptr;
  SceneObject* window = Dialog(subWindows, "ProfileWindow", 760, &title);
  // This title is the same at each opening, so it gets a key here; the login title has none
  // because it is left to the controller.
  title->Object()->AddComponent<UILocalizedText>()->key = "Profile_Title";
  // The order of the three Build calls is a contract: ProfileViewController finds these fields by
  // position, 0 for the nickname, 1 for the email and 2 for the password. Swapping two calls would
  // send one value to the other's update, and a UIEditText added before them would shift them all.
  UIEditText::Build(window, "Profile_NickName");
  UIEditText::Build(window, "Profile_Email");
  UIEditText* password = UIEditText::Build(window, "Profile_Password");
  // The input is reached through a handle that can be empty, hence the test before it is masked.
  if (UIInputField* input = password->_Input.Get()) input->password = true;
  // Editing the password starts from an empty field, never from the stars shown.
  password->resetBeforeEdit = true;
  UITextLabel* error = ErrorText(window);
  SceneObject* actions = Row(window, "Actions", 16);
  auto* ok = Button(actions, "ButtonOK", "Profile_OK", "Icon_Launch", {220, 48});
  auto* controller = window->AddComponent<ProfileViewController>();
  controller->Title = title;
  controller->ErrorMessage = error;
  BindClick(ok, controller, &ProfileViewController::OnConfirm);
  engine::Handle<SceneObject> alive = window->GetHandle();
  // Escape confirms, just like OK. There is nothing to cancel at that point, since each field
  // sends its own change through its callback.
  window->GetComponent<UIPanel>()->onEscape = [controller, alive] {
    if (alive) controller->OnConfirm();
  };
  return controller;
}

// The three mode buttons switch how the opponent is chosen. The search row and the dropdown are
// both built here, and the controller is given each of them to match the mode.
FindOpponentViewController* BuildFindOpponent(SceneObject* subWindows) {
  UITextLabel* title = nullptr;
  // Its title has two lines: the question, then the mode.
  SceneObject* window = Dialog(subWindows, "FindOpponentWindow", 720, &title, 2);
  auto* explanation = Text(window, "Explanation", 18, kParchment);
  SceneObject* modes = Row(window, "Modes");
  auto* online = Button(modes, "ButtonOnline", "OnlineGame_FinOpponent_ByName", "Icon_Journal", {300, 44});
  auto* device = Button(modes, "ButtonDevice", "OnlineGame_FinOpponent_Device", "Icon_Settings", {300, 44});
  auto* any = Button(modes, "ButtonAny", "OnlineGame_FinOpponent_Any", "Icon_Arrow", {300, 44});
  SceneObject* area = Row(window, "InputArea");
  auto* search = SceneObject::Create("InputSearch", area)->AddComponent<UIInputField>();
  search->preferredSize = {440, 40};
  search->placeholder = L::Str("OnlineGame_FinOpponent_Search_Placeholder");
  auto* searchButton = Button(area, "ButtonSearch", "OnlineGame_FinOpponent_Search", "Icon_Journal", {200, 40});
  auto* dropdown = SceneObject::Create("Dropdown", window)->AddComponent<UIDropdown>();
  dropdown->preferredSize = {440, 40};
  UITextLabel* error = ErrorText(window);
  SceneObject* actions = Row(window, "Actions", 16);
  auto* ok = Button(actions, "ButtonOK", "OnlineGame_FinOpponent_OK", "Icon_Launch", {200, 48});
  auto* cancel = Button(actions, "ButtonCancel", "OnlineGame_FinOpponent_Cancel", "Icon_Clear", {200, 48});
  auto* controller = window->AddComponent<FindOpponentViewController>();
  controller->Title = title;
  controller->Explanation = explanation;
  controller->ErrorMessage = error;
  controller->ButtonOK = ok;
  controller->ButtonOnline = online;
  controller->ButtonDevice = device;
  controller->ButtonAny = any;
  // The whole row is handed over, so the search field and its button can be hidden together.
  controller->InputArea = area->GetHandle();
  controller->InputSearch = search;
  controller->Dropdown = dropdown;
  using C = FindOpponentViewController;
  BindClick(ok, controller, &C::Validate);
  // Cancel needs nothing from the controller, so it gets the general UIButtonCancel instead of a
  // bound method.
  cancel->Object()->AddComponent<UIButtonCancel>();
  BindClick(online, controller, &C::GoToOnline);
  BindClick(device, controller, &C::GoToDevice);
  BindClick(any, controller, &C::GoToAny);
  BindClick(searchButton, controller, &C::SearchByName);
  engine::Handle<SceneObject> alive = window->GetHandle();
  // Submitting the search field starts the same search as the button beside it. The handle guards
  // the raw controller pointer in case the event outlives the window.
  search->onSubmit.Add([controller, alive](const std::string&) {
    if (alive) controller->SearchByName();
  });
  return controller;
}

// Only the title has a key. The subtitle and the two columns start empty and are filled by the
// controller.
StatisticsViewController* BuildStatistics(SceneObject* subWindows) {
  UITextLabel* title = nullptr;
  SceneObject* window = Dialog(subWindows, "StatisticsWindow", 820, &title);
  title->Object()->AddComponent<UILocalizedText>()->key = "Stats_Title";
  auto* subTitle = Text(window, "SubTitle", 18, ImageUtil::colorMainThemeOrange);
  subTitle->alignment = UITextAlignment::Centre;
  subTitle->bold = true;
  SceneObject* columns = Row(window, "Columns", 30);
  auto* left = Text(columns, "TextLeft", 19, kParchment);
  // Two columns of 370 and the row's spacing of 30 make 770, which fits the window's width of 820.
  // Widening a column means checking this sum again.
  left->preferredSize = {370, 0};
  auto* right = Text(columns, "TextRight", 19, kParchment);
  right->preferredSize = {370, 0};
  SceneObject* actions = Row(window, "Actions", 16);
  auto* close = Button(actions, "ButtonClose", "Stats_Close", "Icon_Clear", {200, 48});
  auto* controller = window->AddComponent<StatisticsViewController>();
  controller->subTitle = subTitle;
  controller->textLeft = left;
  controller->textRight = right;
  close->Object()->AddComponent<UIButtonCancel>();
  return controller;
}

// Title and text come from the message given to the controller, so neither has a key. Unlike the
// statistics window, closing runs through the controller's OnClose, so a plain UIButtonCancel here
// would skip that step.
InAppMessageViewController* BuildMessage(SceneObject* subWindows) {
  UITextLabel* title = nullptr;
  SceneObject* window = Dialog(subWindows, "InAppMessageWindow", 680, &title);
  auto* text = Text(window, "Text", 19, kParchment);
  SceneObject* actions = Row(window, "Actions", 16);
  auto* link = Button(actions, "LinkButton", "InAppMessage_Link", "Icon_Launch", {240, 48});
  auto* close = Button(actions, "ButtonClose", "InAppMessage_Close", "Icon_Clear", {200, 48});
  auto* controller = window->AddComponent<InAppMessageViewController>();
  controller->Title = title;
  controller->Text = text;
  controller->linkButton = link;
  BindClick(link, controller, &InAppMessageViewController::OnLink);
  BindClick(close, controller, &InAppMessageViewController::OnClose);
  return controller;
}

}  // namespace

// Each call creates a new set of five windows under the given parent. The result holds raw
// pointers and owns none of them.
OnlineScreens::Windows OnlineScreens::Build(SceneObject* subWindows) {
  Windows windows;
  windows.login = BuildLogin(subWindows);
  windows.profile = BuildProfile(subWindows);
  windows.findOpponent = BuildFindOpponent(subWindows);
  windows.statistics = BuildStatistics(subWindows);
  windows.message = BuildMessage(subWindows);
  return windows;
}

LoginUserInfo* OnlineScreens::BuildUserPanel(SceneObject* parent) {
  auto object = SceneObject::Create("_UserPanel", parent);
  // The panel is built inactive, and nothing here activates it; that is left to whoever uses the
  // returned LoginUserInfo.
  object->SetActive(false);
  object->AddComponent<UIHorizontalLayout>()->spacing = 10;
  auto* name = Text(object.get(), "NickName", 20, ImageUtil::colorMainThemeOrange);
  name->bold = true;
  // With wrapping off and a fixed width, a long nickname stays on one line beside the buttons.
  name->wrap = false;
  name->preferredSize = {220, 40};
  // No clicks are bound here: the buttons are handed to LoginUserInfo, which has to connect them
  // itself.
  auto* panel = object->AddComponent<LoginUserInfo>();
  panel->NickName = name;
  panel->ButtonLogin = Button(object.get(), "ButtonProfile", "UserInfo_Profile", "Icon_Edit", {150, 40});
  panel->ButtonStats = Button(object.get(), "ButtonStats", "UserInfo_Stats", "Icon_Journal", {150, 40});
  panel->ButtonSignOut = Button(object.get(), "ButtonSignOut", "UserInfo_SignOut", "Icon_Clear", {150, 40});
  return panel;
}

// The toggle sits on a child object, and UIButtonNew2POnlineGame is added to the parent last, so
// the child and its Toggle already exist when that component is created.
UIButtonNew2POnlineGame* OnlineScreens::BuildOnlineSwitch(SceneObject* parent) {
  auto object = SceneObject::Create("_Online2P", parent);
  auto toggleObject = SceneObject::Create("Toggle", object.get());
  toggleObject->AddComponent<Toggle>();
  auto* look = toggleObject->AddComponent<UIToggleGraphic>();
  look->caption = L::Str("OnlineGame_2PToggle");
  look->preferredSize = {0, 40};
  UITooltipComponent::AttachTo(look, "OnlineGame_2PToggle_Tooltip", TooltipPositionType::Up);
  return object->AddComponent<UIButtonNew2POnlineGame>();
}

LoginViewController* OnlineScreens::ShowLogin(std::function<void()> afterLogin) {
  HUDManager* hud = HUDManager::Instance();
  // The window is fetched without being shown, because clearing it, setting the callback and
  // choosing the mode must come before it appears.
  LoginViewController* login = hud ? hud->GetSubWindow<LoginViewController>() : nullptr;
  if (!login) return nullptr;
  login->ClearInputArea();
  // Each call replaces the callback, even with an empty one, so an action left over from an
  // earlier opening cannot run after this sign-in.
  login->callback = std::move(afterLogin);
  auto user = UD::shared()->user;
  // A missing user, a missing cloud id and an empty cloud id all count as unknown and lead to
  // SignUp.
  const bool known = user && user->cloudID && !user->cloudID->empty();
  login->SetMode(known ? LoginCommandType::Login : LoginCommandType::SignUp, false);
  return hud->ShowSubWindow<LoginViewController>(nullptr, nullptr, true);
}

// Nothing is passed in, because ProfileViewController reads the current user itself in
// OnEnableView.
ProfileViewController* OnlineScreens::ShowProfile() {
  HUDManager* hud = HUDManager::Instance();
  return hud ? hud->ShowSubWindow<ProfileViewController>(nullptr, nullptr, true) : nullptr;
}

StatisticsViewController* OnlineScreens::ShowStatistics() {
  HUDManager* hud = HUDManager::Instance();
  return hud ? hud->ShowSubWindow<StatisticsViewController>(nullptr, nullptr, true) : nullptr;
}

FindOpponentViewController* OnlineScreens::ShowFindOpponent() {
  HUDManager* hud = HUDManager::Instance();
  return hud ? hud->ShowSubWindow<FindOpponentViewController>(nullptr, nullptr, true) : nullptr;
}

InAppMessageViewController* OnlineScreens::ShowMessage(std::shared_ptr<InAppMessage> message) {
  HUDManager* hud = HUDManager::Instance();
  InAppMessageViewController* window = hud ? hud->GetSubWindow<InAppMessageViewController>() : nullptr;
  // Both checks come before the message is moved away. With a null message nothing is shown, and
  // the window keeps the message it had.
  if (!window || !message) return nullptr;
  // The message is set before the window is shown, so the window never opens with the previous
  // one.
  window->SetMessage(std::move(message));
  return hud->ShowSubWindow<InAppMessageViewController>(nullptr, nullptr, true);
}
