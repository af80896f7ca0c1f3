#include "sales/closing/screens/f_pdv_enc.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "sales/closing/cheques_pdv_enc.h"
#include "sales/closing/contas_receber_pdv_enc.h"
#include "sales/closing/convenios_pdv_enc.h"
#include "sales/closing/deposito_pdv_enc.h"
#include "sales/closing/financiamento_pdv_enc.h"
#include "sales/closing/gravacao_pdv_enc.h"
#include "sales/closing/proposta_pdv_enc.h"
#include "sales/closing/screens/paginas_pdv_enc.h"
#include "sales/closing/troca_pdv_enc.h"
#include "sales/quickorder/screens/f_lanca.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one closing screen of the program.
QPointer<TFPDVEnc>& fPdvEncInstancia()
{
    static QPointer<TFPDVEnc> tela;
    return tela;
}

QMainWindow* fPdvEncJanelaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* janela = qobject_cast<QMainWindow*>(w))
            return janela;
    return nullptr;
}

// The counter order screen whose sale is handed over: the active child of
// the main window when it is one, else the first one open.
TFLanca* fPdvEncLancaAtual()
{
    if (QMdiArea* area = TFrmChildBasico::AreaPrincipal())
        if (QMdiSubWindow* sub = area->activeSubWindow())
            if (auto* lanca = qobject_cast<TFLanca*>(sub->widget()))
                return lanca;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* lanca = qobject_cast<TFLanca*>(w))
            return lanca;
    return nullptr;
}

// What the counter order hands the sale to: the closing screen, made on
// the first hand-over of a sale and freed when it closes.
class TFechamentoLancaTela : public IFechamentoLanca {
public:
    void DesabilitarBotoes(const QStringList& Botoes) override { tela().Motor().DesabilitarBotoes(Botoes); }
    void Receber(const TEntrega& Dados) override { tela().Motor().Receber(Dados); }
    void Mostrar() override
    {
        TFPDVEnc& t = tela();
        t.show();
        t.raise();
        t.activateWindow();
        t.Motor().Mostrar();
        // The box focused before the window became active shows its value
        // selected, so what the clerk types replaces it.
        if (auto* caixa = qobject_cast<QLineEdit*>(t.focusWidget()))
            caixa->selectAll();
    }
    bool Aberto() const override { return aberta() && aberta()->Motor().Aberto(); }
    QString DataEntrega() const override { return aberta() ? aberta()->Motor().DataEntrega() : QString(); }
    QString HoraEntrega() const override { return aberta() ? aberta()->Motor().HoraEntrega() : QString(); }
    QString CodClienteCh() const override { return aberta() ? aberta()->Motor().CodClienteCh() : QString(); }
    bool EntradaCobreVenda() const override { return aberta() && aberta()->Motor().EntradaCobreVenda(); }
    bool ObservacaoVisivel() const override { return aberta() && aberta()->Motor().ObservacaoVisivel(); }
    QString Observacao() const override { return aberta() ? aberta()->Motor().Observacao() : QString(); }
    void DefinirRotuloPedido(const QString& Texto) override
    {
        if (aberta())
            aberta()->Motor().DefinirRotuloPedido(Texto);
    }
    void DefinirLiberacaoLimite(bool Liberado) override
    {
        if (aberta())
            aberta()->Motor().DefinirLiberacaoLimite(Liberado);
    }

private:
    static TFPDVEnc* aberta() { return fPdvEncInstancia().data(); }
    static TFPDVEnc& tela()
    {
        if (TFPDVEnc* t = aberta())
            return *t;
        TFLanca* lanca = fPdvEncLancaAtual();
        if (!lanca)
            registroDetalhe::naoImplementada();
        auto* t = new TFPDVEnc(lanca->Motor(), fPdvEncJanelaPrincipal());
        fPdvEncInstancia() = t;
        // The closing drives the counter screen: it goes with it.
        QObject::connect(lanca, &QObject::destroyed, t, [t] { delete t; });
        return *t;
    }
};

TNumEdit* fPdvEncDinheiro(QWidget* Dono, const QString& Nome, bool Editavel)
{
    auto* e = new TNumEdit(Dono);
    e->setObjectName(Nome);
    e->SetDecimals(2);
    e->SetShowSeparator(true);
    e->setReadOnly(!Editavel);
    if (!Editavel)
        e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

TFPDVEnc::TFPDVEnc(TMotorLancamento& Lancamento, QWidget* Pai)
    : TFrmBasico(Pai),
      TVisaoPorControles(controles_, *this),
      // Made before the pages, which wire their handlers to its topics.
      motor_(std::make_unique<TMotorPDVEnc>(*this, Lancamento))
{
    setObjectName(u"FPDVEnc"_s);
    setWindowTitle(u"Finalizar Venda"_s);
    // Single border, system menu and minimise; not modal.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);
    montarTela();
    setFixedSize(760, 500);
    if (QMainWindow* principal = fPdvEncJanelaPrincipal())
        move(principal->geometry().topLeft() + TFrmChildBasico::PosicaoNaJanela(*principal, size()));
    ligarEventos();
}

TFPDVEnc::~TFPDVEnc()
{
    // The pages go first, while the engine still stands: hiding the window
    // and freeing its fields moves the focus, and no field left on the way
    // out may reach the engine.
    destruindo_ = true;
    hide();
    delete paginas_;
    paginas_ = nullptr;
    if (fPdvEncInstancia() == this)
        fPdvEncInstancia() = nullptr;
}

void TFPDVEnc::Registrar()
{
    static TFechamentoLancaTela fechamento;
    Registro<IFechamentoLanca>::registrar(&fechamento);
    Registro<TGravacaoPDVEnc::TPerguntaCopias>::registrar(
        [](const QString& Titulo, const QString& Rotulo, const QString& Padrao) {
            return FInputBox(Titulo, Rotulo, Padrao);
        });
}

TFPDVEnc* TFPDVEnc::Atual() { return fPdvEncInstancia().data(); }

void TFPDVEnc::Protegido(const std::function<void()>& Acao)
{
    if (destruindo_)
        return;
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// --- layout ------------------------------------------------------------------------

void TFPDVEnc::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(4, 4, 4, 4);
    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(u"PageEnc"_s);
    controles_.Registrar(paginas_);
    adicionarPagina(u"TabEncerra"_s, u"Encerramento"_s, paginaEncerra());
    adicionarPagina(u"TabCheque"_s, u"Dados do Cheque"_s, paginasPDVEnc::Cheque(*this));
    adicionarPagina(u"TabReceber"_s, u"Contas a Receber"_s, paginasPDVEnc::Receber(*this));
    adicionarPagina(u"TabConvenio"_s, u"Convênios"_s, paginasPDVEnc::Convenio(*this));
    adicionarPagina(u"TabDeposito"_s, u"Depósito em Conta"_s, paginasPDVEnc::Deposito(*this));
    adicionarPagina(u"TabProposta"_s, u"Proposta"_s, paginasPDVEnc::Proposta(*this));
    adicionarPagina(u"TabFinanciamento"_s, u"Financiamento"_s, paginasPDVEnc::Financiamento(*this));
    geral->addWidget(paginas_, 1);
    geral->addWidget(painelBotoes());
}

void TFPDVEnc::adicionarPagina(const QString& Nome, const QString& Legenda, QWidget* Conteudo)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(Nome);
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(Conteudo);
    paginas_->addTab(pagina, Legenda);
    controles_.Registrar(pagina);
}

QWidget* TFPDVEnc::paginaEncerra()
{
    auto* p = new QWidget;
    auto* grade = new QGridLayout(p);
    const QPair<QString, QString> caixas[] = {
        {u"TotalGeral"_s, u"Total do Pedido"_s}, {u"TotalVenda"_s, u"Valor a Pagar"_s},
        {u"Entrada"_s, u"Entrada"_s},            {u"Desconto"_s, u"Descontos"_s},
        {u"Acrescimo"_s, u"Acréscimos"_s},       {u"ValorPago"_s, u"Valor Pago"_s}};
    QFont grande = p->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    int linha = 0;
    for (const auto& [nome, legenda] : caixas) {
        grade->addWidget(new QLabel(legenda, p), linha, 0);
        TNumEdit* e = fPdvEncDinheiro(p, nome, nome == u"Entrada"_s);
        e->setFont(grande);
        e->setMinimumWidth(200);
        controles_.Registrar(e);
        grade->addWidget(e, linha++, 1);
    }
    auto* rotuloTroco = new QLabel(u"Troco"_s, p);
    rotuloTroco->setObjectName(u"LabelTroco"_s);
    controles_.Registrar(rotuloTroco);
    grade->addWidget(rotuloTroco, linha, 0);
    TNumEdit* troco = fPdvEncDinheiro(p, u"Troco"_s, false);
    troco->setFont(grande);
    controles_.Registrar(troco);
    grade->addWidget(troco, linha++, 1);

    auto* pedido = new QLabel(p);
    pedido->setObjectName(u"LCodPedido"_s);
    pedido->setFont(grande);
    // Room for the order's number from the start, so the money boxes keep
    // their width when it is shown.
    pedido->setMinimumWidth(QFontMetrics(grande).horizontalAdvance(u"Pedido Nº.: 00000000"_s));
    controles_.Registrar(pedido);
    grade->addWidget(pedido, 0, 2, 1, 2);
    auto* lucro = new QLabel(p);
    lucro->setObjectName(u"Lucro"_s);
    controles_.Registrar(lucro);
    grade->addWidget(lucro, 1, 2, 1, 2);
    auto* senha = new QLabel(p);
    senha->setObjectName(u"LbSenha"_s);
    controles_.Registrar(senha);
    grade->addWidget(senha, 2, 2, 1, 2);

    auto* obs = new QPlainTextEdit(p);
    obs->setObjectName(u"Observacao"_s);
    obs->setEnabled(false);
    controles_.Registrar(obs);
    grade->addWidget(new QLabel(u"Observação"_s, p), 3, 2);
    grade->addWidget(obs, 4, 2, 2, 2);

    grade->addWidget(new QLabel(u"Data e Hora de Entrega"_s, p), 6, 2, 1, 2);
    auto* data = new QLineEdit(p);
    data->setObjectName(u"DataEntrega"_s);
    data->setInputMask(u"99/99/9999"_s);
    data->setMaximumWidth(100);
    controles_.Registrar(data);
    auto* hora = new QLineEdit(p);
    hora->setObjectName(u"HoraEntrega"_s);
    hora->setInputMask(u"99:99"_s);
    hora->setMaximumWidth(60);
    controles_.Registrar(hora);
    grade->addWidget(data, 7, 2);
    grade->addWidget(hora, 7, 3);

    // A release group of the page's own that no step shows: only its
    // password takes part, in the release check.
    auto* rotuloSenha = new QLabel(u"Senha de liberação"_s, p);
    rotuloSenha->setObjectName(u"LaSenhaLib"_s);
    auto* senhaLib = new QLineEdit(p);
    senhaLib->setObjectName(u"SenhaLib"_s);
    senhaLib->setMaxLength(8);
    senhaLib->setEchoMode(QLineEdit::Password);
    TFuncoesTela::ManterMaiusculas(senhaLib);
    auto* liberacao = new QPushButton(u"Liberação"_s, p);
    liberacao->setObjectName(u"BtLiberacao"_s);
    liberacao->setAutoDefault(false);
    auto* rotuloLiberado = new QLabel(p);
    rotuloLiberado->setObjectName(u"LblSenha"_s);
    int coluna = 0;
    for (QWidget* w : {static_cast<QWidget*>(rotuloSenha), static_cast<QWidget*>(senhaLib),
                       static_cast<QWidget*>(liberacao), static_cast<QWidget*>(rotuloLiberado)}) {
        controles_.Registrar(w);
        w->hide();
        grade->addWidget(w, 8, coluna++);
    }
    grade->setRowStretch(linha, 1);
    return p;
}

QWidget* TFPDVEnc::painelBotoes()
{
    auto* painel = new QFrame(this);
    painel->setObjectName(u"PanelBot"_s);
    painel->setFrameShape(QFrame::StyledPanel);
    controles_.Registrar(painel);
    auto* l = new QHBoxLayout(painel);
    l->setContentsMargins(2, 2, 2, 2);
    const QPair<QString, QString> botoes[] = {
        {u"BtLimpar"_s, u"F2 &Limpar"_s},           {u"btProposta"_s, u"F5 &Proposta"_s},
        {u"BtConvenio"_s, u"F6 C&onvênio"_s},       {u"btFinanciamento"_s, u"F7 &Financiamento"_s},
        {u"BtCheque"_s, u"F8 C&heque"_s},           {u"BtReceber"_s, u"F9 &Receber"_s},
        {u"BtTroca"_s, u"F10 &Troca"_s},            {u"BtDeposito"_s, u"F11 &Bancos"_s},
        {u"BtOkEncerra"_s, u"F12 &Encerrar"_s}};
    for (const auto& [nome, legenda] : botoes) {
        auto* b = new QPushButton(legenda, painel);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        controles_.Registrar(b);
        l->addWidget(b);
    }
    // The exchange has its own screen: its button stays hidden.
    controles_.Controle(u"BtTroca"_s)->hide();
    return painel;
}

void TFPDVEnc::ligarEventos()
{
    const auto clique = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QPushButton*>(controles_.Controle(Nome)), &QPushButton::clicked, this,
                [this, Acao] { Protegido(Acao); });
    };
    clique(u"BtLimpar"_s, [this] { motor_->BtLimparClick(); });
    clique(u"btProposta"_s, [this] { motor_->Proposta().btPropostaClick(); });
    clique(u"BtConvenio"_s, [this] { motor_->Convenios().BtConvenioClick(); });
    clique(u"btFinanciamento"_s, [this] { motor_->Financiamento().btFinanciamentoClick(); });
    clique(u"BtCheque"_s, [this] { motor_->Cheques().BtChequeClick(); });
    clique(u"BtReceber"_s, [this] { motor_->ContasReceber().BtReceberClick(); });
    clique(u"BtTroca"_s, [this] { motor_->Troca().BtTrocaClick(); });
    clique(u"BtDeposito"_s, [this] { motor_->Deposito().BtDepositoClick(); });
    clique(u"BtOkEncerra"_s, [this] { motor_->BtOkEncerraClick(); });
    connect(static_cast<QLineEdit*>(controles_.Controle(u"ValorPago"_s)), &QLineEdit::textChanged, this,
            [this] { Protegido([this] { motor_->ValorPagoChange(); }); });
    for (const QString& c : {u"Entrada"_s, u"DataEntrega"_s, u"HoraEntrega"_s})
        controles_.Controle(c)->installEventFilter(this);
}

// --- keys and fields ---------------------------------------------------------------

bool TFPDVEnc::focoEmMemo() const
{
    QWidget* foco = focusWidget();
    return qobject_cast<QPlainTextEdit*>(foco) || qobject_cast<QTextEdit*>(foco);
}

bool TFPDVEnc::FormKeyDown(QKeyEvent* Evento)
{
    const bool naEntrada = focusWidget() == controles_.Controle(u"Entrada"_s);
    // The numeric pad's minus takes the typed value back from the cash.
    if (naEntrada && Evento->key() == Qt::Key_Minus && (Evento->modifiers() & Qt::KeypadModifier)) {
        UltimaTecla = 109;
        Protegido([this] {
            motor_->FormKeyDown(109);
            motor_->EntradaKeyDown(109);
            motor_->EntradaKeyUp(109);
        });
        return true;
    }
    const int tecla = CodigoTecla(Evento);
    UltimaTecla = tecla;
    auto acao = TMotorPDVEnc::TAcaoTecla::Segue;
    Protegido([&] { acao = motor_->FormKeyDown(tecla); });
    switch (acao) {
    case TMotorPDVEnc::TAcaoTecla::Proximo:
        if (focoEmMemo() || TFrmBasico::ListaAberta())
            return false;
        FocaProximo(true);
        // The cash box's own Enter follows its exit, as the key reaches it
        // after the form moved the focus on.
        if (naEntrada)
            Protegido([this] { motor_->EntradaKeyDown(13); });
        return true;
    case TMotorPDVEnc::TAcaoTecla::Anterior:
        if (focoEmMemo())
            return false;
        FocaProximo(false);
        return true;
    case TMotorPDVEnc::TAcaoTecla::Tratada:
        return true;
    case TMotorPDVEnc::TAcaoTecla::Segue:
        break;
    }
    return false;
}

bool TFPDVEnc::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyRelease && Objeto->isWidgetType() &&
        (Objeto == this || isAncestorOf(static_cast<QWidget*>(Objeto))) && motor_)
        motor_->FormKeyUp();
    if (Evento->type() == QEvent::FocusOut && motor_ && !fechando_ && !destruindo_) {
        const QString nome = Objeto->objectName();
        if (nome == u"Entrada"_s)
            Protegido([this] { motor_->EntradaExit(); });
        else if (nome == u"DataEntrega"_s && SaiuComEnter())
            Protegido([this] { motor_->DataEntregaExit2(); });
        else if (nome == u"HoraEntrega"_s && SaiuComEnter())
            Protegido([this] { motor_->HoraEntregaExit2(); });
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

void TFPDVEnc::closeEvent(QCloseEvent* Evento)
{
    if (!fechando_) {
        fechando_ = true;
        Protegido([this] { motor_->FormClose(); });
    }
    TFrmBasico::closeEvent(Evento);
    if (fPdvEncInstancia() == this)
        fPdvEncInstancia() = nullptr;
}

// --- IVisaoPDVEnc ------------------------------------------------------------------

void TFPDVEnc::MostrarPagina(const QString& Pagina)
{
    controles_.Mostrar(Pagina, true);
    controles_.MostrarPagina(u"PageEnc"_s, Pagina);
}

QString TFPDVEnc::PaginaAtiva() const
{
    return paginas_ && paginas_->currentWidget() ? paginas_->currentWidget()->objectName() : QString();
}

void TFPDVEnc::MostrarAba(const QString& Pagina, bool Sim) { controles_.Mostrar(Pagina, Sim); }

void TFPDVEnc::DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes)
{
    controles_.DefinirLista(Controle, CodigosDescricoes);
}

void TFPDVEnc::DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas)
{
    controles_.DefinirGrade(Controle, Linhas);
}

bool TFPDVEnc::ListaAberta() const { return TFrmBasico::ListaAberta(); }

QString TFPDVEnc::ListaAbertaNome() const
{
    return TFrmBasico::ListaAberta() ? controles_.NomeDe(focusWidget(), this) : QString();
}

void TFPDVEnc::FocarProximo() { FocaProximo(true); }

void TFPDVEnc::FocarAnterior() { FocaProximo(false); }

void TFPDVEnc::Fechar() { TFrmBasico::Fechar(); }
