#include "ui/document/SheetHost.h"

namespace skerrowin {

const std::array<SheetHost::Flag, 9>& SheetHost::flags() {
    static const std::array<Flag, 9> all{
        &ScoreStore::showPickup,     &ScoreStore::showInsert,       &ScoreStore::showAddLine,
        &ScoreStore::showOpenRepeat, &ScoreStore::showPrintMargins, &ScoreStore::showSpacing,
        &ScoreStore::showArrange,    &ScoreStore::showTopMargin,    &ScoreStore::showCloseRepeat,
    };
    return all;
}

SheetHost::SheetHost(std::shared_ptr<ScoreStore> store, QWidget& parent, Factory factory)
    : store_(std::move(store)), parent_(parent), factory_(std::move(factory)) {
    subscription_ =
        store_->subscribe({StoreField::showPickup, StoreField::showInsert, StoreField::showAddLine,
                           StoreField::showOpenRepeat, StoreField::showPrintMargins, StoreField::showSpacing,
                           StoreField::showArrange, StoreField::showTopMargin, StoreField::showCloseRepeat},
                          Delivery::immediate, [this] { refresh(); });
    refresh();
}

SheetHost::~SheetHost() {
    subscription_.reset();
    if (dialog_) {
        QObject::disconnect(dialog_, nullptr, nullptr, nullptr);
        dialog_->deleteLater();
    }
}

void SheetHost::refresh() {
    if (dialog_) {
        // The store took the flag back: the dialog goes, which clears nothing more.
        if (!((*store_).*shownFlag_)()) dialog_->reject();
        return;
    }
    if (!factory_) return;
    for (Flag flag : flags()) {
        if (!((*store_).*flag)()) continue;
        QDialog* dialog = factory_(flag, store_, &parent_);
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
    const Flag flag = shownFlag_;
    dialog_ = nullptr;
    shownFlag_ = nullptr;
    // Every way of closing the dialog clears its flag; the store's notice of
    // it shows the next dialog waiting.
    (*store_).*flag = false;
}

}  // namespace skerrowin
