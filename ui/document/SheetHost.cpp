/*
 * Turns raised flags of the store into window-modal dialogs, one at a time. A notice from the
 * store runs refresh(), which either closes a dialog whose flag has fallen or opens one for the
 * first raised flag that the factory serves. The dialog's finished signal leads to closed(), which
 * lowers the flag, and that notice brings refresh() round again for the next one.
 */
#include "ui/document/SheetHost.h"

#include "store/EditDialogValues.h"
#include "store/ScoreStore.h"

namespace skerrowin {

const std::array<SheetHost::Flag, 9>& SheetHost::flags() {
    static const std::array<Flag, 9> all{
        &EditDialogValues::showPickup,       &EditDialogValues::showInsert,
        &EditDialogValues::showAddLine,      &EditDialogValues::showOpenRepeat,
        &EditDialogValues::showPrintMargins, &EditDialogValues::showSpacing,
        &EditDialogValues::showArrange,      &EditDialogValues::showTopMargin,
        &EditDialogValues::showCloseRepeat,
    };
    return all;
}

SheetHost::SheetHost(std::shared_ptr<ScoreStore> store, QWidget& parent, Factory factory)
    : store_(std::move(store)), parent_(parent), factory_(std::move(factory)) {
    subscription_ = store_->subscribe(
        {DialogField::showPickup, DialogField::showInsert, DialogField::showAddLine,
         DialogField::showOpenRepeat, DialogField::showPrintMargins, DialogField::showSpacing,
         DialogField::showArrange, DialogField::showTopMargin, DialogField::showCloseRepeat},
        Delivery::immediate, [this] { refresh(); });
    refresh();
}

SheetHost::~SheetHost() {
    subscription_.reset();
    if (dialog_) {
        // The finished handler holds this host, while the dialog lives on until the event loop
        // deletes it, so the connection is cut first.
        QObject::disconnect(dialog_, nullptr, nullptr, nullptr);
        dialog_->deleteLater();
    }
}

void SheetHost::refresh() {
    if (dialog_) {
        // The store took the flag back: the dialog goes, which clears nothing more.
        if (!(store_->dialogs.*shownFlag_)()) dialog_->reject();
        return;
    }
    if (!factory_) return;
    for (Flag flag : flags()) {
        if (!(store_->dialogs.*flag)()) continue;
        QDialog* dialog = factory_(flag, store_, &parent_);
        // A raised flag without a dialog is passed over, so it can't hold up those after it.
        if (dialog == nullptr) continue;
        dialog_ = dialog;
        shownFlag_ = flag;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::WindowModal);
        QObject::connect(dialog, &QDialog::finished, dialog, [this] { closed(); });
        dialog->open();
        return;
    }
}

void SheetHost::closed() {
    // Both members are emptied before the flag is written, since refresh() must find no dialog
    // shown when that write's notice arrives.
    const Flag flag = shownFlag_;
    dialog_ = nullptr;
    shownFlag_ = nullptr;
    // Every way of closing the dialog clears its flag; the store's notice of
    // it shows the next dialog waiting.
    store_->dialogs.*flag = false;
}

}  // namespace skerrowin
