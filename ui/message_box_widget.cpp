/*
 * Builds a QMessageBox from the program's icon, button set and texts, and maps the clicked button
 * back to a DialogAnswer. Each button carries its answer in a dynamic property. The box itself
 * carries the escape answer, so MessageBoxAnswer reads the clicked button's answer and falls back
 * to the box's when the clicked button has none. MakeMessageBox comes first, then the box is run,
 * then MessageBoxAnswer is read.
 */
#include "ui/message_box_widget.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

#include "ui/display_text.h"

namespace ordwright {
namespace {

// Each button carries the answer it gives.
constexpr const char *kAnswerProperty = "ordwrightAnswer";

// MessageIcon::None leaves the switch and gets NoIcon.
QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: break;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The answers a box offers, in the order its buttons are added.
std::vector<DialogAnswer> Answers(MessageButtons buttons) {
  // MessageButtons::Ok leaves the switch and gets a single Ok answer.
  switch (buttons) {
    case MessageButtons::Ok: break;
    case MessageButtons::OkCancel: return {DialogAnswer::Ok, DialogAnswer::Cancel};
    case MessageButtons::YesNo: return {DialogAnswer::Yes, DialogAnswer::No};
    case MessageButtons::YesNoCancel: return {DialogAnswer::Yes, DialogAnswer::No, DialogAnswer::Cancel};
    case MessageButtons::SaveSaveAsCancel: return {DialogAnswer::Save, DialogAnswer::SaveAs, DialogAnswer::Cancel};
  }
  return {DialogAnswer::Ok};
}

QAbstractButton *AddButton(QMessageBox &box, DialogAnswer answer) {
  QAbstractButton *button = nullptr;
  switch (answer) {
    case DialogAnswer::Ok: button = box.addButton(QMessageBox::Ok); break;
    case DialogAnswer::Cancel: button = box.addButton(QMessageBox::Cancel); break;
    case DialogAnswer::Yes: button = box.addButton(QMessageBox::Yes); break;
    case DialogAnswer::No: button = box.addButton(QMessageBox::No); break;
    case DialogAnswer::Save: button = box.addButton(QMessageBox::Save); break;
    // Qt has no standard Save As button.
    case DialogAnswer::SaveAs: button = box.addButton(QObject::tr("Save &As..."), QMessageBox::AcceptRole); break;
  }
  // The answer is stored as an int, which MessageBoxAnswer casts back to DialogAnswer.
  button->setProperty(kAnswerProperty, static_cast<int>(answer));
  return button;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *owner, MessageBoxType type, const std::string &caption,
                                            const std::string &text, const std::string &details) {
  auto box = std::make_unique<QMessageBox>(QtIcon(type.icon), DisplayText(caption), DisplayText(text),
                                           QMessageBox::NoButton, owner);
  // The button whose answer equals KeepingAnswer becomes the escape button, so Esc gives that
  // answer.
  const DialogAnswer escape = KeepingAnswer(type.buttons);
  const DialogAnswer return_answer = DefaultAnswer(type);
  for (const DialogAnswer answer : Answers(type.buttons)) {
    QAbstractButton *button = AddButton(*box, answer);
    if (answer == escape) box->setEscapeButton(button);
    // setDefaultButton also gives the button the focus.
    if (answer == return_answer) box->setDefaultButton(qobject_cast<QPushButton *>(button));
  }
  if (!details.empty()) box->setDetailedText(DisplayText(details));
  // The box keeps the escape answer too, for a close with no answered button clicked.
  box->setProperty(kAnswerProperty, static_cast<int>(escape));
  return box;
}

DialogAnswer MessageBoxAnswer(const QMessageBox &box) {
  const QAbstractButton *clicked = box.clickedButton();
  // "Show Details..." carries no answer, and does not close the box.
  const QVariant answer = clicked != nullptr ? clicked->property(kAnswerProperty) : QVariant();
  // If the clicked button has no answer property, or nothing was clicked, the box's own property
  // gives the answer stored at creation.
  return static_cast<DialogAnswer>((answer.isValid() ? answer : box.property(kAnswerProperty)).toInt());
}

}  // namespace ordwright
