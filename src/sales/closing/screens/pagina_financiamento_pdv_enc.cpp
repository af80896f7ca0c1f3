/*
 * Builds the financing page of the closing screen: the company and plan, the coefficients, the
 * amounts and the instalment summary. Controls are laid out by hand here and each one the engine
 * needs is registered under its name. Afterwards typing, focus changes, choices and buttons are
 * connected to the financing topic, which is looked up at the moment of each event. Apart from
 * opening the company list on focus, the handlers run inside Protegido.
 */
#include "sales/closing/financiamento_pdv_enc.h"
#include "sales/closing/screens/f_pdv_enc.h"
#include "sales/closing/screens/paginas_pdv_enc.h"

#include "core/screens/num_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs its action when the widget it watches gains or loses the focus.
class TFocoFinanciamentoPDVEnc : public QObject {
public:
    // Installs itself on Alvo and becomes its child, so a bare new is enough: the filter works at
    // once and is freed with the widget.
    TFocoFinanciamentoPDVEnc(QWidget* Alvo, QEvent::Type Tipo, std::function<void()> Acao)
        : QObject(Alvo), tipo_(Tipo), acao_(std::move(Acao))
    {
        Alvo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        // acao_ is not tested for empty, so each caller must pass something callable.
        if (Evento->type() == tipo_)
            acao_();
        return QObject::eventFilter(Objeto, Evento);
    }

private:
    QEvent::Type tipo_;
    std::function<void()> acao_;
};

TNumEdit* financNumero(QWidget* Dono, int Casas)
{
    auto* e = new TNumEdit(Dono);
    e->SetDecimals(Casas);
    // The thousands separator goes with the decimals: 2 places give a money box with it, while 0
    // places give a plain count such as NumParc without it.
    e->SetShowSeparator(Casas > 0);
    return e;
}

}  // namespace

QWidget* paginasPDVEnc::Financiamento(TFPDVEnc& Tela)
{
    TControlesNomeados& controles = Tela.Controles();
    auto* p = new QWidget;
    p->setObjectName(u"TabFinanciamento"_s);
    auto* coluna = new QVBoxLayout(p);
    // The name is set before Registrar so that the control is already named when it enters the
    // registry. The result is a plain QWidget, which is why callers cast it back to the type they
    // have just created.
    const auto registra = [&](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles.Registrar(W);
        return W;
    };

    // The company, its lookup, the form of the financing and the plan.
    auto* linhaFinanc = new QHBoxLayout;
    linhaFinanc->addWidget(new QLabel(u"Financeira:"_s, p));
    auto* codFinanc = static_cast<QLineEdit*>(registra(new QLineEdit(p), u"CodFinanc"_s));
    codFinanc->setMaxLength(2);
    codFinanc->setFixedWidth(40);
    linhaFinanc->addWidget(codFinanc);
    auto* mostraFinanc = static_cast<QComboBox*>(registra(new QComboBox(p), u"MostraFinanc"_s));
    mostraFinanc->setMinimumWidth(260);
    linhaFinanc->addWidget(mostraFinanc);
    linhaFinanc->addStretch();
    coluna->addLayout(linhaFinanc);

    auto* linhaPlano = new QHBoxLayout;
    auto* formaCaixa = new QGroupBox(u"Forma de Pagamento"_s, p);
    auto* formaLayout = new QHBoxLayout(formaCaixa);
    // A radio group read and set by its item index.
    auto* forma = static_cast<QComboBox*>(registra(new QComboBox(formaCaixa), u"rgFormaPgto"_s));
    // The position is the value: 0 is Carnet, 1 Cheque and 2 Cartão, and the item data repeats it
    // as text. Inserting or reordering items would change what a stored or compared index means.
    forma->addItem(u"Carnet"_s, u"0"_s);
    forma->addItem(u"Cheque"_s, u"1"_s);
    forma->addItem(u"Cartão"_s, u"2"_s);
    forma->setCurrentIndex(0);
    formaLayout->addWidget(forma);
    linhaPlano->addWidget(formaCaixa);
    linhaPlano->addWidget(new QLabel(u"Plano:"_s, p));
    auto* codPlano = static_cast<QLineEdit*>(registra(new QLineEdit(p), u"CodPlano"_s));
    codPlano->setMaxLength(4);
    codPlano->setFixedWidth(60);
    linhaPlano->addWidget(codPlano);
    linhaPlano->addStretch();
    coluna->addLayout(linhaPlano);

    // The coefficients of the plan, one per offset of the first due date.
    auto* coefCaixa = new QGroupBox(u"Coeficientes  usados para cálculo do financiamento"_s, p);
    auto* grade = new QGridLayout(coefCaixa);
    auto* coeficientes = static_cast<QComboBox*>(registra(new QComboBox(coefCaixa), u"rgCoeficientes"_s));
    // Spans eight columns, the width of the four label and box pairs in each row below.
    grade->addWidget(coeficientes, 0, 0, 1, 8);
    // The table is static, so the page can read it before the engine exists. Its entries supply
    // both the captions and the control names, so a new coefficient needs no change here.
    const auto& itens = TFinanciamentoPDVEnc::Coeficientes();
    for (int i = 0; i < itens.size(); ++i) {
        coeficientes->addItem(itens[i].Legenda, QString::number(i));
        auto* e = static_cast<QLineEdit*>(registra(new QLineEdit(u"0"_s, coefCaixa), itens[i].Edit));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(80);
        // Four pairs fit in a row, starting under the combo in row 0. For i = 5 the row is 1 + 5 /
        // 4 = 2, the label goes to column (5 % 4) * 2 = 2 and the box to column 3.
        grade->addWidget(new QLabel(itens[i].Legenda, coefCaixa), 1 + i / 4, (i % 4) * 2);
        grade->addWidget(e, 1 + i / 4, (i % 4) * 2 + 1);
    }
    // Selects the fourth entry, as the index starts at zero. Doing so from code does not emit
    // activated, so no calculation is started by it.
    coeficientes->setCurrentIndex(3);
    coluna->addWidget(coefCaixa);

    // Fee, insurance (kept off), amount and total.
    auto* linhaValores = new QHBoxLayout;
    linhaValores->addWidget(new QLabel(u"TAC:"_s, p));
    auto* tac = static_cast<TNumEdit*>(registra(financNumero(p, 2), u"Tac"_s));
    tac->setEnabled(false);
    linhaValores->addWidget(tac);
    auto* seguro = static_cast<QCheckBox*>(registra(new QCheckBox(u"Seguro"_s, p), u"ChSeguro"_s));
    seguro->setEnabled(false);
    linhaValores->addWidget(seguro);
    auto* rotuloSeguro = registra(new QLabel(u"Valor Seguro:"_s, p), u"LVlrSeguro"_s);
    rotuloSeguro->setEnabled(false);
    linhaValores->addWidget(rotuloSeguro);
    auto* vlrSeguro = static_cast<TNumEdit*>(registra(financNumero(p, 2), u"VlrSeguro"_s));
    vlrSeguro->setEnabled(false);
    // Hidden but still registered, so code that looks the box up by name finds it. Its caption
    // stays visible and greyed.
    vlrSeguro->setVisible(false);
    linhaValores->addWidget(vlrSeguro);
    linhaValores->addWidget(new QLabel(u"Valor Financ."_s, p));
    auto* vlrFinanciar = static_cast<TNumEdit*>(registra(financNumero(p, 2), u"VlrFinanciar"_s));
    linhaValores->addWidget(vlrFinanciar);
    linhaValores->addWidget(new QLabel(u"Total a Financiar"_s, p));
    auto* totalFinanc = static_cast<TNumEdit*>(registra(financNumero(p, 2), u"TotalFinanc"_s));
    totalFinanc->setEnabled(false);
    linhaValores->addWidget(totalFinanc);
    linhaValores->addStretch();
    coluna->addLayout(linhaValores);

    auto* mensal = new QGroupBox(u"Mensalidade"_s, p);
    auto* linhaMensal = new QHBoxLayout(mensal);
    // Registers, disables and places a result box in one step. Each call appends to the row, so
    // the calls and the labels between them must keep the order in which the line reads: down
    // payment + instalments X monthly value, then the total.
    const auto desligado = [&](TNumEdit* E, const QString& Nome) {
        registra(E, Nome);
        E->setEnabled(false);
        linhaMensal->addWidget(E);
    };
    desligado(financNumero(mensal, 0), u"EntradaF"_s);
    linhaMensal->addWidget(new QLabel(u"+"_s, mensal));
    desligado(financNumero(mensal, 0), u"NumParc"_s);
    linhaMensal->addWidget(new QLabel(u"X"_s, mensal));
    desligado(financNumero(mensal, 2), u"Mensalidade"_s);
    linhaMensal->addWidget(new QLabel(u"Total"_s, mensal));
    desligado(financNumero(mensal, 2), u"TotalParc"_s);
    linhaMensal->addStretch();
    coluna->addWidget(mensal);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* ok = static_cast<QPushButton*>(registra(new QPushButton(u"Ok"_s, p), u"btOkFinanc"_s));
    auto* cancela = static_cast<QPushButton*>(registra(new QPushButton(u"Cancelar"_s, p), u"btCancelFinanc"_s));
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    coluna->addLayout(botoes);
    coluna->addStretch();

    // --- handlers
    TFPDVEnc* tela = &Tela;
    const auto financiamento = [tela]() -> TFinanciamentoPDVEnc& { return tela->Motor().Financiamento(); };
    QObject::connect(codFinanc, &QLineEdit::textEdited, p,
                     [tela, financiamento] { tela->Protegido([&] { financiamento().CodFinancChange(); }); });
    // FocusOut comes for any way of leaving the box; only leaving with Enter runs the company
    // check.
    new TFocoFinanciamentoPDVEnc(codFinanc, QEvent::FocusOut, [tela, financiamento] {
        if (tela->SaiuComEnter())
            tela->Protegido([&] { financiamento().CodFinancExit(); });
    });
    // Both steps run for a choice made by the user, click first and close-up second.
    QObject::connect(mostraFinanc, &QComboBox::activated, p, [tela, financiamento] {
        tela->Protegido([&] {
            financiamento().MostraFinancClick();
            financiamento().MostraFinancCloseUp();
        });
    });
    // Entering the lookup with no code drops it down.
    new TFocoFinanciamentoPDVEnc(mostraFinanc, QEvent::FocusIn, [mostraFinanc, codFinanc] {
        // Only widgets are involved, so the engine is not called. A code made of spaces counts as
        // blank.
        if (codFinanc->text().trimmed().isEmpty())
            mostraFinanc->showPopup();
    });
    // Covers leaving the list without choosing anything. After a choice the same method has
    // already run from activated, so it must tolerate being called again.
    new TFocoFinanciamentoPDVEnc(mostraFinanc, QEvent::FocusOut, [tela, financiamento] {
        tela->Protegido([&] { financiamento().MostraFinancCloseUp(); });
    });
    // Unlike the company code, the plan has no Enter test: any loss of focus runs its exit.
    new TFocoFinanciamentoPDVEnc(codPlano, QEvent::FocusOut,
                                 [tela, financiamento] { tela->Protegido([&] { financiamento().CodPlanoExit(); }); });
    // Choosing another coefficient reuses the plan's exit routine, so both ways in give the same
    // result. A change to CodPlanoExit affects both.
    QObject::connect(coeficientes, &QComboBox::activated, p,
                     [tela, financiamento] { tela->Protegido([&] { financiamento().CodPlanoExit(); }); });
    // Runs at each edit by the user, so the method meets half-typed amounts and an empty box.
    // Values set by the program do not trigger it.
    QObject::connect(vlrFinanciar, &QLineEdit::textEdited, p,
                     [tela, financiamento] { tela->Protegido([&] { financiamento().VlrFinanciarChange(); }); });
    QObject::connect(ok, &QPushButton::clicked, p,
                     [tela, financiamento] { tela->Protegido([&] { financiamento().btOkFinancClick(); }); });
    QObject::connect(cancela, &QPushButton::clicked, p,
                     [tela, financiamento] { tela->Protegido([&] { financiamento().btCancelFinancClick(); }); });
    return p;
}
