// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/qt/drawing_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/qt/drawing_area.h"

namespace platform::qt {

namespace {

// The drawing's child that carries the announcements; it has no object of
// its own and no area on the screen.
class TAnnouncementAccessible : public QAccessibleInterface {
 public:
  explicit TAnnouncementAccessible(QAccessibleInterface& drawing) : drawing_(drawing) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return drawing_.window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return &drawing_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  // Only the name carries a message; a request for a description, help or value gets an empty
  // string.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Name) text_ = text;
  }
  QRect rect() const override { return drawing_.rect(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }

 private:
  // The parent owns this child's lifetime: it removes the child in its own destructor, so the
  // reference stays valid as long as the child exists.
  QAccessibleInterface& drawing_;
  QString text_;
};

class TDrawingAccessible : public QAccessibleWidget {
 public:
  // Registering hands the new child to Qt's cache and yields the id needed to remove it again. The
  // child must exist before it is registered, which holds because announcement_ is declared before
  // announcementId_ and members are initialised in that order.
  explicit TDrawingAccessible(TDrawingArea& area)
      : QAccessibleWidget(&area, QAccessible::Canvas),
        announcement_(new TAnnouncementAccessible(*this)),
        announcementId_(QAccessible::registerAccessibleInterface(announcement_)) {}
  // Removal by id makes the cache delete the child, so a delete of announcement_ here would free
  // it twice.
  ~TDrawingAccessible() override { QAccessible::deleteAccessibleInterface(announcementId_); }

  QString text(QAccessible::Text t) const override {
    // The texts are read from the form at each query, so no copy here can go stale.
    const TForm& form = static_cast<TDrawingArea*>(widget())->Form();
    switch (t) {
      case QAccessible::Name:
        return QString::fromStdString(form.AccessibleName);
      case QAccessible::Description:
        return QString::fromStdString(form.AccessibleDescription());
      case QAccessible::Help:
        return QString::fromStdString(form.AccessibleHelp);
      default:
        return QAccessibleWidget::text(t);
    }
  }
  // The drawing's child controls come first, as Qt lists them.
  int childCount() const override { return QAccessibleWidget::childCount() + 1; }
  // The announcement child sits one past the last control: with two child controls, 0 and 1 go to
  // the base class and 2 is the announcement. childCount() and indexOfChild() must keep to the
  // same numbering.
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    return index == widgets ? announcement_ : QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == announcement_ ? QAccessibleWidget::childCount()
                                  : QAccessibleWidget::indexOfChild(child);
  }

  // The name is set before either event goes out, so whoever reads it on being notified finds the
  // new message. Texts are not compared, so the same message twice is reported twice.
  void Announce(const QString& text) {
    announcement_->setText(QAccessible::Name, text);
    QAccessibleEvent named(announcement_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(announcement_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
  QString Last() const { return announcement_->text(QAccessible::Name); }

 private:
  TAnnouncementAccessible* announcement_;  // owned by Qt's accessibility cache
  QAccessible::Id announcementId_;
};

// Returning null for other objects lets Qt go on to the factories installed earlier.
QAccessibleInterface* DrawingFactory(const QString&, QObject* object) {
  if (auto* area = dynamic_cast<TDrawingArea*>(object)) return new TDrawingAccessible(*area);
  return nullptr;
}

// Null when Qt has no interface for the area or it is of another type; both callers check for
// that.
TDrawingAccessible* AccessibleOf(const TDrawingArea& area) {
  return dynamic_cast<TDrawingAccessible*>(
      QAccessible::queryAccessibleInterface(const_cast<TDrawingArea*>(&area)));
}

}  // namespace

void InstallDrawingAccessibility() {
  // The static's initialiser runs once per process, so repeated calls do not install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(DrawingFactory);
    return true;
  }();
  (void)installed;
}

void NotifyDescriptionChanged(TDrawingArea& area) {
  QAccessibleEvent event(&area, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void AnnounceFor(TDrawingArea& area, const QString& text) {
  // Without an accessible interface the message is dropped, and LastAnnouncement() will not return
  // it later.
  if (TDrawingAccessible* accessible = AccessibleOf(area)) accessible->Announce(text);
}

QString LastAnnouncement(const TDrawingArea& area) {
  const TDrawingAccessible* accessible = AccessibleOf(area);
  return accessible ? accessible->Last() : QString();
}

}  // namespace platform::qt
