/*
 * Runs the window that releases a customer's registration, with its block flag, references and
 * credit limit. montarTela builds the controls and registers them by name; the engine, made
 * afterwards, works on them through the view interface. Clicks, the leaving of two fields, key
 * presses and activation are passed on to engine steps, and exceptions from the calls wrapped in
 * protegido become an error message. Instancia keeps a pointer to the open window.
 */
#include "registers/customers/screens/lib_cad.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/num_edit.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFLiBCad::TFLiBCad(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoLibCad>(controles_, *this)
{
    setObjectName(u"FLibCad"_s);
    setWindowTitle(u"Liberação do Cadastro do Cliente"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    montarTela();
    // Made after montarTela, so the controls are already registered when the engine receives the
    // view. Handlers that Qt may call earlier test motor_ for null.
    motor_ = std::make_unique<TLiberacaoCadastro>(*this, ConexaoPrincipal());
    // Ties a button to an engine step given as a member pointer. The name has to match one
    // registered in montarTela, and the unchecked cast requires that control to be a button.
    const auto botao = [this](const char16_t* Nome, void (TLiberacaoCadastro::*Passo)()) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(QString::fromUtf16(Nome))),
                &QAbstractButton::clicked, this, [this, Passo] { protegido([this, Passo] { ((*motor_).*Passo)(); }); });
    };
    botao(u"BtOK", &TLiberacaoCadastro::BtOKClick);
    botao(u"BtCancelar", &TLiberacaoCadastro::BtCancelarClick);
    botao(u"BtSair", &TLiberacaoCadastro::BtSairClick);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget*) { focoMudou(Antes); });
    Instancia() = this;
}

TFLiBCad::~TFLiBCad()
{
    // Destroying the child widgets can still move the focus after this body ends, when motor_ and
    // controles_ are gone; disconnecting here keeps focoMudou from running on them.
    disconnect(qApp, nullptr, this, nullptr);
    if (Instancia() == this)
        Instancia() = nullptr;
}

QPointer<TFLiBCad>& TFLiBCad::Instancia()
{
    static QPointer<TFLiBCad> instancia;
    return instancia;
}

void TFLiBCad::Registrar()
{
    RegistrarTelaMenu(u"LibCad"_s, [] { return new TFLiBCad; });
}

void TFLiBCad::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 6);
    auto* grade = new QGridLayout;
    geral->addLayout(grade, 1);
    const auto registra = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
    };

    int linha = 0;
    grade->addWidget(new QLabel(u"Cliente :"_s, this), linha, 0);
    auto* cod = new QLineEdit(this);
    cod->setMaxLength(8);
    cod->setFixedWidth(cod->fontMetrics().horizontalAdvance(u"00000000"_s) + 16);
    registra(cod, u"CodCliente"_s);
    auto* nome = new QLineEdit(this);
    nome->setReadOnly(true);
    nome->setFocusPolicy(Qt::NoFocus);
    registra(nome, u"MostraCliente"_s);
    auto* linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(cod);
    linhaCliente->addWidget(nome, 1);
    grade->addLayout(linhaCliente, linha, 1);

    ++linha;
    auto* bloqueado = new QCheckBox(u"Bloqueado"_s, this);
    registra(bloqueado, u"CliBloqueado"_s);
    grade->addWidget(bloqueado, linha, 1);

    // linha is captured by reference, so each call takes the next row: after the customer in row 0
    // and the check box in row 1, the two memos get rows 2 and 3, the limit 4 and the user 5.
    const auto memo = [&](const QString& Rotulo, const QString& Nome) {
        ++linha;
        grade->addWidget(new QLabel(Rotulo, this), linha, 0, Qt::AlignTop);
        auto* m = new QPlainTextEdit(this);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Without this, Tab would type a tab character into the text instead of moving to the next
        // field.
        m->setTabChangesFocus(true);
        m->setMinimumHeight(80);
        registra(m, Nome);
        grade->addWidget(m, linha, 1);
    };
    memo(u"Referências Bancárias :"_s, u"RefBancarias"_s);
    memo(u"Referências Comerciais :"_s, u"RefComerciais"_s);

    ++linha;
    auto* rotuloLimite = new QLabel(u"Limite de Crédito"_s, this);
    registra(rotuloLimite, u"lblLimiteCredito"_s);
    grade->addWidget(rotuloLimite, linha, 0);
    auto* limite = new TNumEdit(this);
    limite->SetDecimals(2);
    limite->SetShowSeparator(true);
    limite->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    limite->setFixedWidth(120);
    limite->setEnabled(false);
    rotuloLimite->setEnabled(false);
    registra(limite, u"edtLimiteCredito"_s);
    grade->addWidget(limite, linha, 1, Qt::AlignLeft);

    ++linha;
    grade->addWidget(new QLabel(u"Usuário :"_s, this), linha, 0);
    auto* usuario = new QLineEdit(this);
    usuario->setReadOnly(true);
    usuario->setFocusPolicy(Qt::NoFocus);
    usuario->setFixedWidth(120);
    registra(usuario, u"Usuario"_s);
    auto* data = new QLineEdit(this);
    // With no date the field shows __/__/____ and text() returns just the two slashes, so a test
    // for an empty date must allow for them.
    data->setInputMask(u"99/99/9999;_"_s);
    data->setReadOnly(true);
    data->setFocusPolicy(Qt::NoFocus);
    data->setFixedWidth(data->fontMetrics().horizontalAdvance(u"00/00/0000"_s) + 16);
    registra(data, u"Data"_s);
    auto* linhaUsuario = new QHBoxLayout;
    linhaUsuario->addWidget(usuario);
    linhaUsuario->addWidget(new QLabel(u"Data :"_s, this));
    linhaUsuario->addWidget(data);
    linhaUsuario->addStretch(1);
    grade->addLayout(linhaUsuario, linha, 1);

    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    auto* botoes = new QHBoxLayout(painel);
    botoes->addStretch(1);
    for (const auto& [nomeBotao, legenda] : {std::pair{u"BtOK"_s, u"&OK"_s}, std::pair{u"BtCancelar"_s, u"&Cancelar"_s},
                                             std::pair{u"BtSair"_s, u"&Sair"_s}}) {
        auto* b = new QPushButton(legenda, painel);
        b->setAutoDefault(false);
        registra(b, nomeBotao);
        botoes->addWidget(b);
    }
    geral->addWidget(painel);
    resize(560, 400);
}

void TFLiBCad::protegido(const std::function<void()>& Acao)
{
    // Exceptions must not escape into Qt's event loop. A std::exception ends here as a message,
    // and the caller goes on with its next line.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFLiBCad::focoMudou(QWidget* Antes)
{
    if (!Antes || !motor_)
        return;
    const QString nome = controles_.NomeDe(Antes, this);
    if (nome == u"CodCliente"_s)
        protegido([this] { motor_->CodClienteExit(); });
    else if (nome == u"edtLimiteCredito"_s)
        protegido([this] { motor_->edtLimiteCreditoExit(); });
    else
        return;
    // Reached after either check, even one that failed, since protegido has absorbed its
    // exception; leaving another control returns before this.
    motor_->FormKeyUp();
}

bool TFLiBCad::FormKeyDown(QKeyEvent* Evento)
{
    if (motor_)
        motor_->FormKeyDown(CodigoTecla(Evento));
    return TFrmChildBasico::FormKeyDown(Evento);
}

bool TFLiBCad::event(QEvent* Evento)
{
    const bool r = TFrmChildBasico::event(Evento);
    // Activation reaches the engine from here and from showEvent, so FormActivate can run several
    // times for one window and has to tolerate repeats.
    if (Evento->type() == QEvent::WindowActivate && motor_)
        protegido([this] { motor_->FormActivate(); });
    return r;
}

void TFLiBCad::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    protegido([this] { motor_->FormActivate(); });
}

// --- IVisaoLibCad

bool TFLiBCad::PesquisarCliente(QString& CodCliente, QString& Nome)
{
    // The search leaves its choice in a shared result. With that cleared first, closing the search
    // without a choice gives an empty code and false, but both outputs are overwritten even then.
    ResultadoPesqCliente() = {};
    TFPesqCliente::Pesquisar(this);
    CodCliente = ResultadoPesqCliente().CodClientePesq;
    Nome = ResultadoPesqCliente().NomeClientePesq;
    return !CodCliente.trimmed().isEmpty();
}

void TFLiBCad::Fechar()
{
    // Naming the base class reaches the form's own closing; an unqualified call would come back to
    // this override.
    TFrmBasico::Fechar();
}
