/*
 * Builds the installment screen of a counter sale by hand and connects it to its engine, which
 * does the calculations. Each editable or computed control is registered under its object name,
 * and that name is how the engine reads and writes it through the view interface. Button clicks,
 * typing in the interest rate and focus changes become engine calls, wrapped so that an exception
 * ends as an error message. The closing opens the screen through a registered dialog object and
 * gets back whether the installments were confirmed.
 */
#include "sales/closing/screens/f_par_lanc.h"

#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "sales/closing/dialogo_par_lanc.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The closing's slot answered by the screen.
class ParLancTelaDialogo : public IDialogoParLanc {
public:
    bool Executar(TMotorPDVEnc& Fechamento) override { return TFParLanc::Executar(Fechamento); }
};

// The thousands separator is set only for fields with decimals, so the installment count goes
// without it. Read-only fields refuse focus, which keeps them out of the Tab sequence and of
// focoMudou.
TNumEdit* parLancTelaNumero(QWidget* Dono, const QString& Nome, int Casas, bool SoLeitura = false)
{
    auto* e = new TNumEdit(Dono);
    e->setObjectName(Nome);
    e->SetDecimals(Casas);
    e->SetShowSeparator(Casas > 0);
    e->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedWidth(110);
    e->setReadOnly(SoLeitura);
    if (SoLeitura)
        e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QLineEdit* parLancTelaData(QWidget* Dono, const QString& Nome)
{
    auto* e = new QLineEdit(Dono);
    e->setObjectName(Nome);
    // With this mask an untouched field doesn't read as empty: text() drops the blanks but keeps
    // the separators, giving "//".
    e->setInputMask(u"99/99/9999;_"_s);
    e->setFixedWidth(100);
    return e;
}

}  // namespace

// The view base and the engine receive references to objects still under construction, so neither
// may use the controls until montarTela has run. That is why FormCreate is a separate call made
// after it.
TFParLanc::TFParLanc(TMotorPDVEnc& Fechamento, QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles(controles_, *this),
      motor_(std::make_unique<TMotorParLanc>(*this, Fechamento))
{
    setObjectName(u"FParLanc"_s);
    setWindowTitle(u"Financiamento"_s);
    montarTela();
    protegido([this] { motor_->FormCreate(); });
    // The signal covers the whole application, so the slot has to sort out the widgets that belong
    // to this screen.
    connect(qApp, &QApplication::focusChanged, this, &TFParLanc::focoMudou);
}

TFParLanc::~TFParLanc() = default;

void TFParLanc::montarTela()
{
    auto* geral = new QVBoxLayout(this);

    auto* dados = new QGroupBox(this);
    auto* gd = new QGridLayout(dados);
    auto rotulo = [&](const QString& Texto, int Linha, int Coluna) {
        gd->addWidget(new QLabel(Texto, dados), Linha, Coluna);
    };
    auto* txJuros = parLancTelaNumero(dados, u"TxJuros"_s, 2);
    auto* dtEntrada = parLancTelaData(dados, u"DtEntrada"_s);
    auto* entrada = parLancTelaNumero(dados, u"Entrada"_s, 2);
    auto* quantParc = parLancTelaNumero(dados, u"QuantParc"_s, 0);
    rotulo(u"Taxa de juros"_s, 0, 0);
    gd->addWidget(txJuros, 0, 1);
    rotulo(u"Entrada"_s, 1, 0);
    gd->addWidget(dtEntrada, 1, 1);
    gd->addWidget(entrada, 1, 2);
    rotulo(u"Número de Parcelas"_s, 2, 0);
    gd->addWidget(quantParc, 2, 1);
    rotulo(u"Parcelas Fixas sem Juros"_s, 0, 3);
    gd->addWidget(parLancTelaNumero(dados, u"ParcelaFix"_s, 2, true), 0, 4);
    rotulo(u"Valor do Juros"_s, 1, 3);
    gd->addWidget(parLancTelaNumero(dados, u"TotalParcelas"_s, 2, true), 1, 4);
    rotulo(u"Parcela c/ Juros"_s, 2, 3);
    gd->addWidget(parLancTelaNumero(dados, u"ParJuros"_s, 2, true), 2, 4);
    geral->addWidget(dados);

    auto* parcelas = new QGroupBox(this);
    auto* gp = new QGridLayout(parcelas);
    gp->setVerticalSpacing(2);
    gp->addWidget(new QLabel(u"Vencimento"_s, parcelas), 0, 1);
    gp->addWidget(new QLabel(u"Valor Parcela"_s, parcelas), 0, 2);
    // The control names come from the engine's own functions and the row count from its limit, so
    // both sides agree on which controls exist. Labels are padded to two digits: 1 gives "Parcela
    // 01".
    for (int i = 1; i <= TMotorParLanc::kMaxParcelas; ++i) {
        gp->addWidget(new QLabel(u"Parcela %1"_s.arg(i, 2, 10, QLatin1Char('0')), parcelas), i, 0);
        auto* venc = parLancTelaData(parcelas, TMotorParLanc::NomeVencimento(i));
        auto* vlr = parLancTelaNumero(parcelas, TMotorParLanc::NomeValor(i), 2);
        gp->addWidget(venc, i, 1);
        gp->addWidget(vlr, i, 2);
        controles_.Registrar(venc);
        controles_.Registrar(vlr);
    }
    geral->addWidget(parcelas);

    auto* totais = new QHBoxLayout;
    totais->addWidget(new QLabel(u"Total da Venda"_s, this));
    auto* totalPedido = parLancTelaNumero(this, u"TotalDoPedido"_s, 2, true);
    totais->addWidget(totalPedido);
    totais->addWidget(new QLabel(u"Total com juros"_s, this));
    auto* totalJuros = parLancTelaNumero(this, u"TotalJuros"_s, 2, true);
    totais->addWidget(totalJuros);
    totais->addStretch();
    geral->addLayout(totais);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto botao = [&](const QString& Nome, const QString& Legenda) {
        auto* b = new QPushButton(Legenda, this);
        b->setObjectName(Nome);
        // In a dialog, an auto-default button can be pressed by Enter in a field; switching it off
        // leaves that key to the form's own handling.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        controles_.Registrar(b);
        return b;
    };
    auto* ok = botao(u"BtOk"_s, u"&Ok"_s);
    auto* limpar = botao(u"BtLimpar"_s, u"&Limpar"_s);
    auto* sair = botao(u"BtSair"_s, u"&Sair"_s);
    geral->addLayout(botoes);

    for (QWidget* w : {static_cast<QWidget*>(txJuros), static_cast<QWidget*>(dtEntrada),
                       static_cast<QWidget*>(entrada), static_cast<QWidget*>(quantParc)})
        controles_.Registrar(w);
    // These three were created inline in the grid without a variable, so they are found again by
    // object name.
    for (const QString& nome : {u"ParcelaFix"_s, u"TotalParcelas"_s, u"ParJuros"_s})
        controles_.Registrar(dados->findChild<QWidget*>(nome));
    controles_.Registrar(totalPedido);
    controles_.Registrar(totalJuros);

    // Tab order: the terms, then each due date beside its value, the
    // buttons.
    QWidget* anterior = txJuros;
    // setTabOrder links just two widgets, so each call starts from the previous one to form a
    // single chain.
    auto segue = [&](QWidget* W) {
        setTabOrder(anterior, W);
        anterior = W;
    };
    segue(dtEntrada);
    segue(entrada);
    segue(quantParc);
    for (int i = 1; i <= TMotorParLanc::kMaxParcelas; ++i) {
        // Looked up by name, which requires the row's controls to have been registered above.
        segue(controles_.Controle(TMotorParLanc::NomeVencimento(i)));
        segue(controles_.Controle(TMotorParLanc::NomeValor(i)));
    }
    segue(ok);
    segue(limpar);
    segue(sair);

    // textEdited reacts to the user's typing and not to setText, so a rate written by the program
    // doesn't come back here as a change.
    connect(txJuros, &QLineEdit::textEdited, this, [this] { protegido([this] { motor_->TxJurosChange(); }); });
    connect(ok, &QPushButton::clicked, this, [this] {
        protegido([this] {
            // Set only when the engine accepts; a refusal or an exception leaves the flag as it
            // was, and the other buttons don't touch it.
            if (motor_->BtOkClick())
                confirmado_ = true;
        });
    });
    connect(limpar, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtLimparClick(); }); });
    connect(sair, &QPushButton::clicked, this, [this] { protegido([this] { motor_->BtSairClick(); }); });
}

// Turns a focus change into the exit event of the control that was left. A widget outside this
// screen yields an empty name, so entering from elsewhere triggers nothing, while leaving for
// another window still runs the exit. Moves within one named control are ignored.
void TFParLanc::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (!motor_ || !isVisible())
        return;
    const QString saiu = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString entrou = Depois && isAncestorOf(Depois) ? controles_.NomeDe(Depois, this) : QString();
    if (saiu.isEmpty() || saiu == entrou)
        return;
    if (saiu == u"QuantParc"_s)
        protegido([this] { motor_->QuantParcExit(); });
    else if (saiu == u"DtEntrada"_s)
        protegido([this] { motor_->DtEntradaExit(); });
    else if (saiu.startsWith(u"VencParc"_s))
        protegido([this, saiu] { motor_->VencParcExit(saiu.mid(8).toInt()); });
}

// Qt doesn't support exceptions passing through its event handling, so they are stopped here. Only
// types derived from std::exception are caught, and their text is read as UTF-8.
void TFParLanc::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QString::fromUtf8(e.what()));
    }
}

// The engine gets the key code before the base class acts on the key; the base's answer is what
// the caller receives.
bool TFParLanc::FormKeyDown(QKeyEvent* Evento)
{
    motor_->FormKeyDown(CodigoTecla(Evento));
    return TFrmBasico::FormKeyDown(Evento);
}

void TFParLanc::keyReleaseEvent(QKeyEvent* Evento)
{
    motor_->FormKeyUp();
    TFrmBasico::keyReleaseEvent(Evento);
}

void TFParLanc::Fechar() { TFrmBasico::Fechar(); }

bool TFParLanc::Executar(TMotorPDVEnc& Fechamento)
{
    TFParLanc tela(Fechamento);
    // The form is a local variable, so Qt must not delete it on closing; it also has to survive
    // the modal run for Confirmado to be read.
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    dialogoModal::executar(tela);
    return tela.Confirmado();
}

void TFParLanc::Registrar()
{
    // Static because the registry is handed its address, which must stay valid after this function
    // returns.
    static ParLancTelaDialogo tela;
    Registro<IDialogoParLanc>::registrar(&tela);
}
