#include "TPCIForm.h"

#include "FitToControls.h"
#include "LLBRDLINK.h"
#include "system/TextCatalog.h"

#include <QPointer>

namespace {
constexpr int kButtonWidth = 73;
} // namespace

TPCIForm::TPCIForm(TComponent* AOwner) : TForm(AOwner) {}

TPCIForm* TPCIForm::Build(TForm* MainWindow, const QString& CardName, TNotifyEvent CloseClick) {
    auto* form = new TPCIForm(MainWindow);
    form->SetName(QStringLiteral("PCIForm"));
    // Shown as composed: the caption is nobody's key.
    //: Title of the card-list window; %1 is the card's model name, e.g. KP4-SS-30.
    form->SetCaption(tr("%1 Cards installed").arg(CardName));
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poDefaultPosOnly);
    form->Show();
    form->CreateControls(std::move(CloseClick));
    return form;
}

void TPCIForm::CreateControls(TNotifyEvent CloseClick) {
    PCIMemo = new TMemo(this);
    PCIMemo->SetName(QStringLiteral("PCIMemo"));
    PCIMemo->SetParent(this);
    PCIMemo->SetBounds(8, 8, 305, 89);
    PCIMemo->Font()->SetName(QStringLiteral("Tahoma"));
    PCIMemo->Font()->SetSize(10);
    PCIMemo->Font()->SetStyle(TFontStyles(fsBold));
    PCIMemo->SetReadOnly(true);
    PCIMemo->SetScrollBars(ssVertical);
    PCIMemo->Lines()->Clear();

    CloseButton = new TButton(this);
    CloseButton->SetName(QStringLiteral("CloseButton"));
    CloseButton->SetParent(this);
    // Centred on the outer width as it is now; the fit below moves it with the memo.
    CloseButton->SetBounds(Div(Width() - kButtonWidth, 2), 105, kButtonWidth, 25);
    CloseButton->SetCancel(true);
    //: Button that closes (hides) the card-list window.
    CloseButton->SetCaption(TextCatalog::Noted(staticMetaObject.className(), QT_TR_NOOP("Close")));
    CloseButton->SetTabOrder(0);
    CloseButton->OnClick = std::move(CloseClick);

    FitClientToControls(*this);

    PCIMemo->SetAnchors(TAnchors(akLeft) | akTop | akRight | akBottom);
    CloseButton->SetAnchors(TAnchors(akBottom));
}

bool TPCIForm::FillCardList(TPCIEvent GetCardString, TObject* Sender) {
    LLBRDLINK::BindBRDLINK();
    if (!LLBRDLINK::BRDLINKLoaded) {
        // Without the whole driver table the count cannot be asked for; say why the list is
        // empty rather than claim that no card is installed.
        //: The card list when the maker's driver library is missing or incomplete.
        PCIMemo->SetText(tr("The card maker's driver library could not be loaded, so the "
                            "installed cards cannot be listed."));
        return false;
    }
    bool found = false;
    const std::int32_t count = LLBRDLINK::GetNumCards();
    if (count > 0 && GetCardString) {
        PCIMemo->Lines()->Clear();
        // The page's handler may destroy this window (or its text box); the list then ends.
        const QPointer<TMemo> memo(PCIMemo);
        for (std::int32_t card = 0; card < std::min(count, kMaxListedCards); ++card) {
            const QString line = GetCardString(Sender, card);
            if (!memo) {
                return found;
            }
            if (!line.isEmpty()) {
                memo->Lines()->Add(line);
                found = true;
            }
        }
    }
    if (!found) {
        //: The card list when the driver reports none of the maker's cards.
        PCIMemo->SetText(tr("No Card Found"));
    }
    if (count > kMaxListedCards) {
        PCIMemo->Lines()->Add(UnlistedCardsNote(count - kMaxListedCards));
    }
    return found;
}

QString TPCIForm::UnlistedCardsNote(std::int32_t Unlisted) {
    // One card is worded apart, so that the English stays as it was; the plural form covers
    // every count above one, whatever a language's plural rules make of it.
    if (Unlisted == 1) {
        //: Last line of a card list that stops at 256 cards: one card more is not listed.
        return tr("The driver reports 1 more card, which is not listed.");
    }
    //: Last line of a card list that stops at 256 cards: %n more cards (always 2 or more) are
    //: not listed.
    return tr("The driver reports %n more cards, which are not listed.", nullptr, Unlisted);
}
