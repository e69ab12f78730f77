/*
 * Holds the constant table that ties each widget class to its header, group, family and factory
 * function. all() hands out the whole table and find() searches it by class name; both refer to
 * the static array itself, so what they return stays valid and needs no freeing.
 */
#include "ControlKinds.h"

#include "TBevel.h"
#include "TBitBtn.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TParamLabel.h"
#include "TShape.h"
#include "TStaticText.h"
#include "TVrAngularMeter.h"
#include "TVrCounter.h"
#include "TVrNumEdit.h"
#include "TVrShadowButton.h"
#include "TVrStrEdit.h"
#include "TVrTrackBar.h"
#include "TVrWebLabel.h"

namespace ControlKinds {

namespace {

// A constructor has no address to store, so this gives the table a plain function pointer for each
// class.
template <class Widget> QWidget *create(QWidget *parent) { return new Widget(parent); }

template <class Widget> constexpr Kind row(const char *header, Group group, bool container, Family family)
{
    return {&Widget::staticMetaObject, header, group, container, family, &create<Widget>};
}

using enum Group;
using enum Family;

const Kind kinds[] = {
    row<TPanel>("TPanel.h", Controls, true, Panel),
    row<TPageControl>("TPageControl.h", Controls, true, PageControl),
    row<TLabel>("TLabel.h", Controls, false, Caption),
    row<TStaticText>("TStaticText.h", Controls, false, Caption),
    row<TShape>("TShape.h", Controls, false, Shape),
    row<TBevel>("TBevel.h", Controls, false, Bevel),
    row<TBitBtn>("TBitBtn.h", Controls, false, PushButton),
    row<TParamLabel>("TParamLabel.h", Controls, false, TextPanel),
    row<TVrTrackBar>("TVrTrackBar.h", Instruments, false, Slider),
    row<TVrStrEdit>("TVrStrEdit.h", Instruments, false, EditBox),
    row<TVrNumEdit>("TVrNumEdit.h", Instruments, false, EditBox),
    row<TVrCounter>("TVrCounter.h", Instruments, false, Counter),
    row<TVrAngularMeter>("TVrAngularMeter.h", Instruments, false, Meter),
    row<TVrShadowButton>("TVrShadowButton.h", Instruments, false, PushButton),
    row<TVrWebLabel>("TVrWebLabel.h", Instruments, false, Link),
};

}  // namespace

// The name comes from the meta-object, so a class needs its own Q_OBJECT: without it the inherited
// meta-object would give the base class's name.
QString Kind::className() const { return QString::fromLatin1(metaObject->className()); }

std::span<const Kind> all() { return kinds; }

const Kind *find(const QString &className)
{
    // Only an exact name matches: a subclass of a listed control is not found through its base.
    for (const Kind &kind : kinds)
        if (className == QLatin1String(kind.metaObject->className()))
            return &kind;
    return nullptr;
}

}  // namespace ControlKinds
