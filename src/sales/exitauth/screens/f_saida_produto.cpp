/*
 * Runs the screen that creates, changes, deletes, shows, searches and prints exit authorisations
 * for orders. OpcaoSaida holds the current mode as a letter, and PExecutaOpcao prepares the
 * controls for it. Leaving a field with Enter makes focoMudou check it, which loads orders or a
 * stored authorisation into listaPedidos_ and itens_, the lists behind the tick list and the grid.
 * Ticking orders rebuilds the grid, and OK checks everything again before bo_ stores it. Outside
 * inclusion, a mode first asks for a number and acts once AutorizacaoCarregada is true. Cancel
 * frees the orders held by an inclusion and returns to the idle state.
 */
#include "sales/exitauth/screens/f_saida_produto.h"
#include "core/screens/rotinas_tela.h"
#include "printing/screens/tela_imp.h"

#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "sales/exitauth/screens/f_dig_periodo.h"
#include "sales/exitauth/screens/f_visualiza_aut.h"
#include "sales/exitauth/screens/pesq_transp.h"
#include "sales/quickorder/screens/f_lanca.h"
#include "sales/release/screens/f_senha_gerente.h"
#include "shell/menu/screens/menu_itens.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace saida_tela {

// The controls PCamposEnabled switches together. CodEmpresa is left out because it also depends on
// a parameter.
const QStringList kEntrada{u"CodAutorizacao"_s, u"CodPedido"_s,   u"CodCliente"_s,  u"MostraCliente"_s,
                           u"ckPedidos"_s,      u"GridProdutos"_s, u"CodTransp"_s,  u"MostraTransportadora"_s,
                           u"Placa"_s,          u"DataSaida"_s,    u"CodVendedor"_s, u"MostraVendedor"_s,
                           u"Observacoes"_s};
// The mode buttons, which botoesModo turns off while one mode is running.
const QStringList kModos{u"btIncSai"_s, u"btAltSai"_s, u"btExcSai"_s, u"btConsSai"_s, u"btImpSai"_s, u"BtPesqSai"_s};
// Counted from zero, so this is the fifth column, "Qtde.Pedido". It is the one column escreveGrade
// leaves editable, and clicks and Enter lead the cursor to it.
constexpr int kColQtde = 4;

}  // namespace saida_tela

using namespace saida_tela;

// The order of the calls matters: ligarEventos looks up by name the controls montarTela registers,
// and FormCreate fills and resets them. The object name must also be set before FormCreate, which
// uses it to look up the access level.
TFSaidaProduto::TFSaidaProduto(QWidget* Pai) : TFrmChildBasico(Pai), bo_(new TSaidaPedidosBO(ConexaoPrincipal()))
{
    setObjectName(u"fSaidaProduto"_s);
    montarTela();
    ligarEventos();
    FormCreate();
}

TFSaidaProduto::~TFSaidaProduto()
{
    // The focus signal comes from the application, which outlives this screen. Without this, a
    // focus change while the child widgets are being destroyed could still call focoMudou on
    // members that are already gone.
    disconnect(foco_);
    // Marks are taken in inclusion mode alone, and for orders not yet invoiced, so the same
    // conditions decide what is given back here.
    if (OpcaoSaida == u"I"_s)
        for (const TPedidoSaida& p : listaPedidos_)
            if (p.Marcado && !p.Faturado)
                try {
                    // Each order has its own try, so one failure does not keep the others marked,
                    // and no std::exception leaves the destructor.
                    bo_->PLiberaEmUso(p);
                } catch (const std::exception&) {
                    // Closing goes on; the mark stays until its holder frees it.
                }
}

void TFSaidaProduto::Registrar()
{
    // The menu gets a function that builds a new screen without a parent each time it is called.
    RegistrarTelaMenu(u"SaidPed"_s, []() -> QWidget* { return new TFSaidaProduto; });
    // The counter order's button that shows an order's authorisations. The
    // viewer lives while it is shown; closing it frees it with the
    // exit-authorisation screen it opened.
    Registro<TFLanca::VisualizadorAutorizacoes>::registrar(
        [](QWidget* Pai, const QString& CodEmpresa, const QString& CodPedido) {
            auto* visualizador = new TFVisualizaAut(Pai);
            visualizador->setAttribute(Qt::WA_DeleteOnClose);
            visualizador->EmpresaConsulta = CodEmpresa;
            visualizador->PedidoConsulta = CodPedido;
            if (!visualizador->FMostraPedidos()) {
                // A viewer that was never shown is never closed, so WA_DeleteOnClose would not
                // free it and it is deleted by hand.
                delete visualizador;
                return false;
            }
            // Closing may already have freed the viewer when this returns, so the pointer must not
            // be used after it.
            dialogoModal::executar(*visualizador);
            return true;
        });
}

// Controls are registered under a name, and the other methods reach them by that name alone.
// Renaming one means changing each place that uses the text, and the static_casts rely on the name
// belonging to a control of the expected class.
void TFSaidaProduto::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Filial do Pedido"_s)
        .campo(u"CodEmpresa"_s, 30)
        .rotulo(u"Nº do Pedido"_s, u"lblPedido"_s)
        .campo(u"CodPedido"_s, 80)
        .rotulo(u"Autorização"_s, u"lblAutorizacao"_s)
        .campo(u"CodAutorizacao"_s, 80);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Cliente"_s)
        .campo(u"CodCliente"_s, 80)
        .campo(u"MostraCliente"_s, 300);
    // These limits are the widths that filialEscolhida and the exit checks pass to FStrZero: 2 for
    // the branch, 8 for order, authorisation and client, 4 for carrier and seller. Change both
    // together.
    const QList<QPair<QString, int>> tamanhos{{u"CodEmpresa"_s, 2}, {u"CodPedido"_s, 8}, {u"CodAutorizacao"_s, 8},
                                             {u"CodCliente"_s, 8}, {u"CodTransp"_s, 4}, {u"CodVendedor"_s, 4}};

    auto* meio = new QHBoxLayout;
    ckPedidos_ = new QListWidget(this);
    ckPedidos_->setObjectName(u"ckPedidos"_s);
    ckPedidos_->setMaximumWidth(260);
    controles_.Registrar(ckPedidos_);
    auto* pedidos = new QVBoxLayout;
    pedidos->addWidget(new QLabel(u"Pedidos Lançados"_s, this));
    pedidos->addWidget(ckPedidos_);
    meio->addLayout(pedidos);
    // Starts without rows; escreveGrade sets the count. The eighth column has no heading and shows
    // the quantity of the authorisation when there is one.
    grade_ = new QTableWidget(0, 8, this);
    grade_->setObjectName(u"GridProdutos"_s);
    grade_->setHorizontalHeaderLabels({u"Pedido"_s, u"Produto"_s, u"Vlr Unitário"_s, u"Total Item"_s,
                                       u"Qtde.Pedido"_s, u"Saldo a entregar"_s, u"Estoque"_s, QString()});
    grade_->verticalHeader()->hide();
    controles_.Registrar(grade_);
    meio->addWidget(grade_);
    geral->addLayout(meio);

    TLinhaControles(this, controles_, geral)
        .rotulo(u"Transportadora"_s)
        .campo(u"CodTransp"_s, 50)
        .campo(u"MostraTransportadora"_s, 220)
        .botao(u"spTransportadora"_s, u"..."_s, 30)
        .rotulo(u"Placa"_s)
        .campo(u"Placa"_s, 80)
        .rotulo(u"Data da Entrega"_s)
        .campo(u"DataSaida"_s, 90);
    static_cast<QLineEdit*>(controles_.Controle(u"Placa"_s))->setMaxLength(7);
    // With this mask an empty date still reads as its two slashes, which is why DataSaidaExit2
    // removes them before testing for empty.
    static_cast<QLineEdit*>(controles_.Controle(u"DataSaida"_s))->setInputMask(u"99/99/9999;_"_s);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Vendedor"_s)
        .campo(u"CodVendedor"_s, 50)
        .lista(u"MostraVendedor"_s, 220, false)
        .botao(u"spVendedor"_s, u"..."_s, 30);
    controles_.DefinirDica(u"spTransportadora"_s, u"Inclui Transportadora"_s);
    controles_.DefinirDica(u"spVendedor"_s, u"Inclui Vendedor"_s);
    for (const auto& [campo, tamanho] : tamanhos)
        static_cast<QLineEdit*>(controles_.Controle(campo))->setMaxLength(tamanho);
    // Codes take digits only; the plate letters and digits, in upper case.
    for (const QString& c : {u"CodPedido"_s, u"CodCliente"_s, u"CodTransp"_s})
        static_cast<QLineEdit*>(controles_.Controle(c))
            ->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), this));
    auto* placa = static_cast<QLineEdit*>(controles_.Controle(u"Placa"_s));
    placa->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[A-Za-z0-9]*"_s), this));
    // textEdited fires for typing and not for setText, so changing the text here does not call
    // this again. setText sends the cursor to the end, so its position is put back: typing "x"
    // between "AB" and "12" gives "ABX12" with the cursor still after the X.
    connect(placa, &QLineEdit::textEdited, this, [placa](const QString& t) {
        const int cursor = placa->cursorPosition();
        placa->setText(t.toUpper());
        placa->setCursorPosition(cursor);
    });

    auto* obs = new QPlainTextEdit(this);
    obs->setObjectName(u"Observacoes"_s);
    obs->setMaximumHeight(60);
    controles_.Registrar(obs);
    geral->addWidget(new QLabel(u"Observações"_s, this));
    geral->addWidget(obs);

    TLinhaControles botoes(this, controles_, geral);
    const QList<QPair<QString, QString>> modos{{u"btIncSai"_s, u"Incluir"_s},  {u"btAltSai"_s, u"Alterar"_s},
                                              {u"btExcSai"_s, u"Excluir"_s},  {u"btConsSai"_s, u"Consulta"_s},
                                              {u"btImpSai"_s, u"Imprimir Autorização"_s},
                                              {u"BtPesqSai"_s, u"Pesquisar Autorizações"_s}};
    // Paired with modos by index, so both lists need the same length and order: index 5 joins F8
    // with BtPesqSai. The buttons show just the key, with the action as the hint, and the pairs
    // must agree with the shortcuts in FormKeyDown.
    const QStringList teclas{u"F2"_s, u"F3"_s, u"F4"_s, u"F5"_s, u"F6"_s, u"F8"_s};
    for (int i = 0; i < modos.size(); ++i) {
        botoes.botao(modos[i].first, teclas[i]);
        controles_.DefinirDica(modos[i].first, modos[i].second);
    }
    botoes.botao(u"bbOKPedidoC"_s, u"&OK"_s).botao(u"bbCancPedC"_s, u"&Cancelar"_s).botao(u"bbSair"_s, u"&Sair"_s);

    gradePesquisa_ = new QTableWidget(0, 4, this);
    gradePesquisa_->setObjectName(u"GridPesqPedido"_s);
    gradePesquisa_->setHorizontalHeaderLabels({u"Pedido"_s, u"Cliente"_s, u"Data"_s, u"Observação"_s});
    gradePesquisa_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gradePesquisa_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gradePesquisa_->hide();
    controles_.Registrar(gradePesquisa_);
    geral->addWidget(gradePesquisa_);

    auto* barra = new QStatusBar(this);
    barra->setObjectName(u"StatusBar1"_s);
    // The first panel shows the current mode, and the second the hint about moving between the
    // order list and the grid.
    painel0_ = new QLabel(barra);
    painel0_->setObjectName(u"StatusPainel0"_s);
    painel0_->setMinimumWidth(100);
    painel1_ = new QLabel(barra);
    painel1_->setObjectName(u"StatusPainel1"_s);
    barra->addWidget(painel0_);
    barra->addWidget(painel1_, 1);
    geral->addWidget(barra);
    resize(803, 475);
}

void TFSaidaProduto::ligarEventos()
{
    // Actions run inside protegido, so an error from the database or the rules becomes a message
    // instead of an exception travelling through Qt's event loop.
    auto clique = [this](const QString& Nome, std::function<void()> Acao) {
        auto* b = static_cast<QPushButton*>(controles_.Controle(Nome));
        // Keeps Enter typed in a field from being taken as a press of this button, since here
        // Enter means leaving and checking the field.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, Acao] { protegido(Acao); });
    };
    clique(u"btIncSai"_s, [this] { btIncSaiClick(); });
    clique(u"btAltSai"_s, [this] { btAltSaiClick(); });
    clique(u"btExcSai"_s, [this] { btExcSaiClick(); });
    clique(u"btConsSai"_s, [this] { btConsSaiClick(); });
    clique(u"btImpSai"_s, [this] { PExecutaOpcao(u"L"_s, u"Imprimir"_s); });
    clique(u"BtPesqSai"_s, [this] { BtPesqSaiClick(); });
    clique(u"bbOKPedidoC"_s, [this] { bbOKPedidoCClick(); });
    clique(u"bbCancPedC"_s, [this] { bbCancPedCClick(); });
    clique(u"bbSair"_s, [this] { Fechar(); });
    clique(u"spTransportadora"_s, [] { AbrirTelaMenu(u"CadTrans"_s); });
    clique(u"spVendedor"_s, [] { AbrirTelaMenu(u"CadVend"_s); });
    // Choosing a seller in the list writes its code back.
    connect(static_cast<QComboBox*>(controles_.Controle(u"MostraVendedor"_s)), &QComboBox::activated, this, [this] {
        const QString codigo = controles_.Texto(u"MostraVendedor"_s);
        // The entry with code 0000 is not copied, so choosing it leaves the seller code as it was.
        if (codigo != u"0000"_s)
            controles_.DefinirTexto(u"CodVendedor"_s, codigo);
    });
    // itemChanged also fires when the program sets a tick. preenchendo_ marks those moments, so
    // that filling the list is not taken for the user choosing orders.
    connect(ckPedidos_, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) {
        if (!preenchendo_)
            protegido([this, Item] { ckPedidosClickCheck(ckPedidos_->row(Item)); });
    });
    connect(gradePesquisa_, &QTableWidget::cellDoubleClicked, this,
            [this](int Linha, int) { protegido([this, Linha] { GridPesqPedidoEscolhe(Linha); }); });
    // A click anywhere in a row goes to its quantity, the cell that can be typed in.
    connect(grade_, &QTableWidget::cellClicked, this, [this](int Linha, int) {
        grade_->setCurrentCell(Linha, kColQtde);
    });
    // The signal covers the whole application, so focoMudou has to sort out the moves that do not
    // concern this screen. The connection is kept for the destructor.
    foco_ = connect(qApp, &QApplication::focusChanged, this, &TFSaidaProduto::focoMudou);
}

// Returns true when the action ran to its end and false when it threw and the message was shown.
// Just std::exception and its descendants are caught.
bool TFSaidaProduto::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
}

void TFSaidaProduto::status(const QString& Texto) { painel0_->setText(Texto); }

// The number of decimals comes from the parameters, so FormCreate must load them before anything
// is formatted.
QString TFSaidaProduto::quant(double Valor) const { return formatoBR::numero(Valor, bo_->Config().CasasQuant, false); }
QString TFSaidaProduto::valor(double Valor) const { return formatoBR::numero(Valor, bo_->Config().CasasValor, false); }

// A typed branch counts only when the parameters allow exits for other branches. Otherwise, or
// when the field is empty, the branch of the login is used. A typed "3" is passed through FStrZero
// with width 2.
QString TFSaidaProduto::filialEscolhida() const
{
    const QString digitada = controles_.Texto(u"CodEmpresa"_s).trimmed();
    return bo_->Config().AutorizaSaidaOutrasFiliais && !digitada.isEmpty() ? FStrZero(digitada, 2)
                                                                           : ValoresLogin().FilialLogada;
}

void TFSaidaProduto::FormCreate()
{
    // Comes first because the field and button states set below depend on these parameters.
    bo_->PCarregaParametros();
    setWindowTitle(u"Saída de Pedidos"_s);
    controles_.DefinirLista(u"MostraVendedor"_s, bo_->ListaVendedores());
    AbertaPeloVisualizador = false;
    controles_.DefinirTexto(u"CodEmpresa"_s, ValoresLogin().FilialLogada);
    // Access level "2" takes away deletion. This must be known before bbCancPedCClick, whose call
    // to botoesModo reads it.
    permiteExcluir_ = FNivelAcessoNomeForm(objectName()) != u"2"_s;
    bbCancPedCClick();
    // If both the posting and the exit authorisation lower the stock, the same goods could be
    // deducted twice. This warns the user and the screen goes on working.
    if (bo_->Config().AtualEst && bo_->Config().AtualEstLanc)
        TMessageUtil::MostrarAlerta(
            u" Os tipos de operação de lançamento e autorização de saída estão configurados para baixar estoque. "
            "\r Isto poderá causar duplicidade na baixa de estoque dos pedidos. "_s);
}

void TFSaidaProduto::botoesModo(bool Sim)
{
    for (const QString& b : kModos)
        controles_.Habilitar(b, Sim);
    if (Sim) {
        // Turning the modes on does not free these two: changing depends on a parameter and
        // deleting on the access level, so the loop's result is corrected for them.
        controles_.Habilitar(u"btAltSai"_s, !bo_->Config().ControlaAlteracaoSaida);
        controles_.Habilitar(u"btExcSai"_s, permiteExcluir_);
    }
}

void TFSaidaProduto::PCamposEnabled(bool Sim)
{
    for (const QString& c : kEntrada)
        controles_.Habilitar(c, Sim);
    // The branch opens only if the fields are being opened and the parameters allow other
    // branches.
    controles_.Habilitar(u"CodEmpresa"_s, Sim && bo_->Config().AutorizaSaidaOutrasFiliais);
}

// Empties the lists and fields, but leaves the text of CodEmpresa, because mostraPedidos calls
// this in the middle of a search whose branch must remain. It also runs after a saved inclusion,
// through PExecutaOpcao, so the marks still held are given back then too.
void TFSaidaProduto::PLimpaCampos()
{
    // The marks this screen took go with the list. An authorisation read
    // back took none.
    if (OpcaoSaida == u"I"_s)
        for (const TPedidoSaida& p : listaPedidos_)
            if (p.Marcado && !p.Faturado)
                protegido([&] { bo_->PLiberaEmUso(p); });
    preenchendo_ = true;
    ckPedidos_->clear();
    preenchendo_ = false;
    itens_.clear();
    memoriaQuantidades_.clear();
    listaPedidos_.clear();
    empresaPedidoAnterior_.clear();
    escreveGrade();
    for (const QString& c : {u"CodAutorizacao"_s, u"CodPedido"_s, u"CodCliente"_s, u"MostraCliente"_s,
                             u"CodTransp"_s, u"MostraTransportadora"_s, u"Placa"_s, u"DataSaida"_s,
                             u"CodVendedor"_s, u"MostraVendedor"_s, u"Observacoes"_s})
        controles_.DefinirTexto(c, {});
}

void TFSaidaProduto::bbCancPedCClick()
{
    AutorizacaoCarregada = false;
    // Must come before OpcaoSaida is cleared: PLimpaCampos frees the in-use marks only while the
    // mode is still "I".
    PLimpaCampos();
    OpcaoSaida.clear();
    PCamposEnabled(false);
    botoesModo(true);
    controles_.Habilitar(u"bbOKPedidoC"_s, false);
    controles_.Habilitar(u"bbCancPedC"_s, false);
    gradePesquisa_->hide();
    status({});
    for (const QString& c : {u"lblPedido"_s, u"CodPedido"_s})
        controles_.Mostrar(c, true);
    for (const QString& c : {u"lblAutorizacao"_s, u"CodAutorizacao"_s})
        controles_.Mostrar(c, false);
    controles_.DefinirTexto(u"CodEmpresa"_s, ValoresLogin().FilialLogada);
}

// Inclusion opens an empty form and returns. The other modes take two passes. With nothing loaded,
// the first clears the form and asks for the authorisation number. CodAutorizacaoExit2 then loads
// it, sets AutorizacaoCarregada and calls this again, and the second pass does the work of the
// letter. An empty Status keeps the text already shown.
void TFSaidaProduto::PExecutaOpcao(const QString& Opcao, const QString& Status)
{
    OpcaoSaida = Opcao;
    if (!Status.isEmpty())
        status(Status);
    botoesModo(false);
    controles_.Habilitar(u"bbOKPedidoC"_s, false);
    controles_.Habilitar(u"bbCancPedC"_s, false);
    for (const QString& c : {u"lblPedido"_s, u"CodPedido"_s, u"lblAutorizacao"_s, u"CodAutorizacao"_s})
        controles_.Mostrar(c, false);
    if (Opcao == u"I"_s) {
        controles_.Mostrar(u"lblPedido"_s, true);
        controles_.Mostrar(u"CodPedido"_s, true);
        PLimpaCampos();
        PCamposEnabled(true);
        controles_.DefinirTexto(u"CodEmpresa"_s, ValoresLogin().FilialLogada);
        // PCamposEnabled has just opened all the entry fields. In an inclusion the number comes
        // from the save, so this one is closed again.
        controles_.Habilitar(u"CodAutorizacao"_s, false);
        controles_.Focar(bo_->Config().AutorizaSaidaOutrasFiliais ? u"CodEmpresa"_s : u"CodPedido"_s);
        controles_.Habilitar(u"bbCancPedC"_s, true);
        controles_.Habilitar(u"bbOKPedidoC"_s, true);
        controles_.DefinirTexto(u"Observacoes"_s, bo_->Config().MensPadrao);
        controles_.DefinirTexto(u"DataSaida"_s, ValoresLogin().DataMovimento);
        QString falha;
        // The date opens only if FPodeAlterarData allows it. A failure text is shown, but the
        // inclusion stays open.
        controles_.Habilitar(u"DataSaida"_s, bo_->FPodeAlterarData(&falha));
        if (!falha.isEmpty())
            TMessageUtil::MostrarErro(falha);
        return;
    }
    controles_.Mostrar(u"lblAutorizacao"_s, true);
    controles_.Mostrar(u"CodAutorizacao"_s, true);
    // First pass: everything is cleared and the user can type an authorisation number. The order
    // and client fields stay closed because they will come from the stored record.
    if (!AutorizacaoCarregada) {
        PLimpaCampos();
        PCamposEnabled(true);
        controles_.Habilitar(u"CodEmpresa"_s, false);
        controles_.DefinirTexto(u"CodEmpresa"_s, ValoresLogin().FilialLogada);
        for (const QString& c : {u"CodPedido"_s, u"CodCliente"_s, u"MostraCliente"_s})
            controles_.Habilitar(c, false);
        controles_.Habilitar(u"CodAutorizacao"_s, true);
        controles_.Focar(u"CodAutorizacao"_s);
        controles_.Habilitar(u"bbCancPedC"_s, true);
        controles_.Habilitar(u"bbOKPedidoC"_s, true);
        return;
    }
    PCamposEnabled(false);
    const QString codigo = controles_.Texto(u"CodAutorizacao"_s);
    if (Opcao == u"E"_s) {
        // Cleared before the call at the end of this branch, so that call asks for another number
        // instead of deleting again. This holds whether the user refuses, the deletion fails or it
        // succeeds.
        AutorizacaoCarregada = false;
        if (TMessageUtil::PerguntarPadraoNao(u"Deseja excluir esta autorização de saída de produto?"_s,
                                             u"Confirmação"_s)) {
            // Caught here rather than in protegido, so the message names the operation and the
            // screen still returns to asking for a number.
            try {
                bo_->PExcluiSaidaProduto(codigo);
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(u"Erro na exclusão da autorização.\rMotivo: "_s + MensagemDe(e));
            }
        }
        PExecutaOpcao(Opcao, {});
    } else if (Opcao == u"A"_s) {
        // Reads the record again under mode "A". The read receives the mode, and escreveGrade
        // leaves quantities editable just for "I" and "A", so a grid filled during a consultation
        // or search would have stayed locked.
        PMostraAutorizacao(codigo);
        PCamposEnabled(true);
        // The orders and client of a stored authorisation are fixed; quantities, carrier, plate,
        // date, seller and notes remain open.
        for (const QString& c : {u"CodEmpresa"_s, u"ckPedidos"_s, u"CodAutorizacao"_s, u"CodPedido"_s,
                                 u"CodCliente"_s, u"MostraCliente"_s})
            controles_.Habilitar(c, false);
        controles_.Habilitar(u"bbCancPedC"_s, true);
        controles_.Habilitar(u"bbOKPedidoC"_s, true);
        grade_->setFocus();
    } else if (Opcao == u"C"_s || Opcao == u"P"_s) {
        // From a record on display the user can go on to delete, change or print it. The loaded
        // flag stays true, so the next mode acts on this record without asking for its number. OK
        // stays off, as there is nothing to store.
        controles_.Habilitar(u"btExcSai"_s, permiteExcluir_);
        controles_.Habilitar(u"btAltSai"_s, !bo_->Config().ControlaAlteracaoSaida);
        controles_.Habilitar(u"btImpSai"_s, true);
        controles_.Habilitar(u"bbCancPedC"_s, true);
        AutorizacaoCarregada = true;
    } else if (Opcao == u"L"_s) {
        AutorizacaoCarregada = false;
        // bo_ does the printing and is given two callbacks, one that opens the print dialog and
        // one that asks for the manager's password. With no orders in the list, an empty order
        // number is passed instead of reading a first element that does not exist.
        const bool impresso = bo_->PImprimePedido(
            controles_.Texto(u"CodAutorizacao"_s), listaPedidos_.isEmpty() ? QString() : listaPedidos_.first().CodPedido,
            controles_.Texto(u"CodPedido"_s),
            {[](bool Bandeja) {
                 TTelaImp* tela = TTelaImp::TelaImp();
                 tela->OpcaoMenu = u"FSaidaPr"_s;
                 tela->BloqueiaConfiguracao = Bandeja;
                 return tela->Executar();
             },
             [](const QString& Senha) { return TFSenhaGerente::FSolicitaSenha(Senha); }},
            empresaPedidoAnterior_, controles_.Texto(u"CodEmpresa"_s));
        // When nothing was printed, the screen is brought back to the front.
        if (!impresso) {
            show();
            raise();
        }
        // The loaded flag is already false, so this returns to asking for the next number to
        // print.
        PExecutaOpcao(Opcao, {});
    }
}

// --- field checks

void TFSaidaProduto::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // The two lists tell how to move between them while one has the focus.
    const auto naLista = [this](QWidget* W, QWidget* Lista) { return W && (W == Lista || Lista->isAncestorOf(W)); };
    if (naLista(Depois, grade_))
        painel1_->setText(u"  Pressione <- (Seta Esquerda) para ir para Lista de Pedidos Lançados..."_s);
    else if (naLista(Depois, ckPedidos_))
        painel1_->setText(u"  Pressione -> (Seta Direita) para ir para Lista de Saídas de Pedidos..."_s);
    else if (naLista(Antes, grade_) || naLista(Antes, ckPedidos_))
        painel1_->clear();
    // Fields are checked when the last key recorded was Enter and the field left belongs to this
    // screen. Antes is null when focus arrives from outside the application.
    if (UltimaTecla != VK_RETURN || !Antes || !isAncestorOf(Antes))
        return;
    const QString saiu = controles_.NomeDe(Antes, this);
    // A check moves the focus itself: those moves check nothing.
    if (verificando_ || saiu.isEmpty() || saiu == controles_.NomeDe(Depois, this) || !controles_.Habilitado(saiu))
        return;
    // The checks open messages and move the focus, which would enter this method again. The guard
    // resets the flag on each way out.
    verificando_ = true;
    const QScopeGuard fim([this] { verificando_ = false; });
    bool ok = true;
    protegido([&] {
        if (saiu == u"CodPedido"_s) {
            // Leaves only the lambda, with ok still true, so an empty order number lets the user
            // move on to the client field.
            if (controles_.Texto(u"CodPedido"_s).trimmed().isEmpty())
                return;
            ok = CodPedidoExit2();
            if (ok)
                PBuscaPedidos(u"P"_s);
        } else if (saiu == u"CodCliente"_s) {
            // A search by client replaces one by order. An old order number left here would be
            // passed to FNomeCliente by CodClienteExit2 and put back by mostraPedidos.
            controles_.DefinirTexto(u"CodPedido"_s, {});
            ok = CodClienteExit2();
            if (ok)
                PBuscaPedidos(u"C"_s);
        } else if (saiu == u"CodAutorizacao"_s) {
            ok = CodAutorizacaoExit2();
        } else if (saiu == u"CodTransp"_s) {
            ok = CodTranspExit2();
        } else if (saiu == u"DataSaida"_s) {
            ok = DataSaidaExit2();
        } else if (saiu == u"CodVendedor"_s) {
            ok = CodVendedorExit2();
        }
    });
    // The focus returns only to a field that is still enabled, since a check may have closed it by
    // changing the mode. A check that throws leaves ok true, so after its message the focus stays
    // where the user went.
    if (!ok && controles_.Habilitado(saiu))
        controles_.Focar(saiu);
}

bool TFSaidaProduto::CodPedidoExit2()
{
    if (!controles_.Habilitado(u"CodPedido"_s) || controles_.Texto(u"CodPedido"_s).trimmed().isEmpty())
        return true;
    const QString codigo = FStrZero(controles_.Texto(u"CodPedido"_s).trimmed(), 8);
    controles_.DefinirTexto(u"CodPedido"_s, codigo);
    // Looking the order up belongs to inclusion; in other modes the number is just padded.
    if (OpcaoSaida != u"I"_s)
        return true;
    const auto achados = bo_->FMontaSqlPedidoC(filialEscolhida(), {}, codigo, u"55"_s);
    if (achados.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Pedido não cadastrado."_s, nullptr, u"Aviso"_s);
        controles_.DefinirTexto(u"CodPedido"_s, {});
        return false;
    }
    const TPedidoSaida& p = achados.first();
    // The client is taken from the order found, so the user need not type it.
    controles_.DefinirTexto(u"CodCliente"_s, p.CodCliente);
    controles_.DefinirTexto(u"MostraCliente"_s, bo_->FNomeCliente(p.CodCliente, u"55"_s, codigo, p.CodEmpresa));
    controles_.Habilitar(u"MostraCliente"_s, false);
    return true;
}

bool TFSaidaProduto::CodClienteExit2()
{
    if (!controles_.Habilitado(u"CodCliente"_s))
        return true;
    QString codigo = controles_.Texto(u"CodCliente"_s).trimmed();
    // Unlike an empty order number, an empty client code fails and brings the focus back.
    if (codigo.isEmpty())
        return false;
    codigo = FStrZero(codigo, 8);
    controles_.DefinirTexto(u"CodCliente"_s, codigo);
    if (!bo_->NomeClienteCadastrado(codigo)) {
        TMessageUtil::MostrarInformacao(u"Cliente não cadastrado."_s, nullptr, u"Informação"_s);
        controles_.DefinirTexto(u"CodCliente"_s, {});
        return false;
    }
    // The visible field tells which document the screen is working with: the authorisation number
    // goes with "66" and the order number with "55".
    const bool autorizacao = controles_.Visivel(u"CodAutorizacao"_s);
    controles_.DefinirTexto(u"MostraCliente"_s,
                            bo_->FNomeCliente(codigo, autorizacao ? u"66"_s : u"55"_s,
                                              controles_.Texto(autorizacao ? u"CodAutorizacao"_s : u"CodPedido"_s)));
    controles_.Habilitar(u"MostraCliente"_s, false);
    return true;
}

// Finds the orders for an inclusion, by order number with "P" or by client with "C", and hands
// them to mostraPedidos. Each refusal shows its reason and returns before the list on screen is
// touched.
void TFSaidaProduto::PBuscaPedidos(const QString& CampoBusca)
{
    const QString pedido = controles_.Texto(u"CodPedido"_s).trimmed();
    const QString cliente = controles_.Texto(u"CodCliente"_s).trimmed();
    if (pedido.isEmpty() && cliente.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Digite um pedido ou um cliente."_s, nullptr, u"Aviso"_s);
        controles_.Focar(u"CodPedido"_s);
        return;
    }
    if (CampoBusca == u"P"_s && !pedido.isEmpty()) {
        const auto achados = bo_->FMontaSqlPedidoC(filialEscolhida(), {}, pedido, u"55"_s);
        if (achados.isEmpty()) {
            TMessageUtil::MostrarInformacao(u"Pedido não cadastrado."_s, nullptr, u"Aviso"_s);
            controles_.DefinirTexto(u"CodPedido"_s, {});
            controles_.Focar(u"CodPedido"_s);
            return;
        }
        const TPedidoSaida& p = achados.first();
        // This just asks whether the order is in use. The mark itself is taken later, when the
        // order is ticked in ckPedidosClickCheck.
        if (const auto emUso = bo_->FPedidoEmUso(p)) {
            TMessageUtil::MostrarAlerta(*emUso);
            controles_.DefinirTexto(u"CodPedido"_s, {});
            controles_.Focar(u"CodPedido"_s);
            return;
        }
        // With 0, only invoiced orders may leave: FaturadoTexto "N" is refused. With 1 it is the
        // reverse and "S" is refused. Another value, such as 2, passes both tests and accepts
        // either kind.
        const int permitir = bo_->Config().PermitirPedidoSaida;
        if (permitir == 0 && p.FaturadoTexto == u"N"_s) {
            TMessageUtil::MostrarAlerta(
                u"O pedido informado não está faturado.\rNão é permitido incluir pedidos não faturados."_s);
            return;
        }
        if (permitir == 1 && p.FaturadoTexto == u"S"_s) {
            TMessageUtil::MostrarAlerta(
                u"O pedido informado está faturado.\rNão é permitido incluir pedidos faturados."_s);
            return;
        }
        // Orders closed at the point of sale are refused while the parameter is 0.
        if (TSaidaPedidosBO::FPedidoEncerradoNoPDV(p) && bo_->Config().PermiteFazerSaidasDePdv == 0) {
            TMessageUtil::MostrarAlerta(u"Esta tela não permite dar saída de PDVs. \rFaça um pedido em "
                                        "\"Movimento -> Lançamentos\"."_s);
            for (const QString& c : {u"CodPedido"_s, u"CodCliente"_s, u"MostraCliente"_s})
                controles_.DefinirTexto(c, {});
            controles_.Focar(u"CodPedido"_s);
            return;
        }
        mostraPedidos(achados, true);
    } else if (CampoBusca == u"C"_s && !cliente.isEmpty()) {
        const auto achados = bo_->FMontaSqlPedidoC(filialEscolhida(), cliente, {}, u"55"_s);
        if (achados.isEmpty()) {
            TMessageUtil::MostrarInformacao(u"Não há registro de pedidos para o cliente digitado."_s, nullptr,
                                            u"Aviso"_s);
            controles_.DefinirTexto(u"CodCliente"_s, {});
            controles_.Focar(u"CodCliente"_s);
            return;
        }
        mostraPedidos(achados, false);
    }
}

// Cabecalhos must not refer to listaPedidos_, because PLimpaCampos empties that list before the
// headers are read.
void TFSaidaProduto::mostraPedidos(const QList<TPedidoSaida>& Cabecalhos, bool PedidoDigitado)
{
    // PLimpaCampos wipes what the user searched by, so these three are kept and written back after
    // it.
    const QString pedido = controles_.Texto(u"CodPedido"_s);
    const QString cliente = controles_.Texto(u"CodCliente"_s);
    const QString nome = controles_.Texto(u"MostraCliente"_s);
    PLimpaCampos();
    controles_.DefinirTexto(u"CodPedido"_s, pedido);
    controles_.DefinirTexto(u"CodCliente"_s, cliente);
    controles_.DefinirTexto(u"MostraCliente"_s, nome);
    controles_.DefinirTexto(u"Observacoes"_s, bo_->Config().MensPadrao);
    controles_.DefinirTexto(u"DataSaida"_s, ValoresLogin().DataMovimento);
    // An empty result means none of the orders found has anything left to deliver. PedidoDigitado
    // just chooses between the singular and plural message.
    listaPedidos_ = bo_->FMostraPedidos(Cabecalhos);
    if (listaPedidos_.isEmpty()) {
        TMessageUtil::MostrarInformacao(PedidoDigitado ? u"Pedido já liquidado."_s
                                                       : u"Todos os pedidos já foram liquidados."_s);
        PLimpaCampos();
        // Everything is closed, then the search fields alone are opened again for another try.
        PCamposEnabled(false);
        controles_.Habilitar(u"CodEmpresa"_s, OpcaoSaida == u"I"_s && bo_->Config().AutorizaSaidaOutrasFiliais);
        controles_.Habilitar(u"CodPedido"_s, true);
        controles_.Habilitar(u"CodCliente"_s, true);
        controles_.Focar(u"CodPedido"_s);
        return;
    }
    // List rows and listaPedidos_ must stay in the same order, because ckPedidosClickCheck uses
    // the row as an index. Orders start unticked, so no mark is held and the grid stays empty
    // until the user chooses.
    preenchendo_ = true;
    for (const TPedidoSaida& p : listaPedidos_) {
        auto* item = new QListWidgetItem(p.TextoLista(true), ckPedidos_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    preenchendo_ = false;
    // The search fields are closed once orders are listed, so they keep matching the list. Cancel
    // starts over.
    for (const QString& c : {u"CodEmpresa"_s, u"CodPedido"_s, u"CodCliente"_s, u"CodAutorizacao"_s,
                             u"MostraCliente"_s})
        controles_.Habilitar(c, false);
    ckPedidos_->setFocus();
    ckPedidos_->setCurrentRow(0);
}

void TFSaidaProduto::ckPedidosClickCheck(int Linha)
{
    if (Linha < 0 || Linha >= listaPedidos_.size())
        return;
    TPedidoSaida& p = listaPedidos_[Linha];
    const bool marcado = ckPedidos_->item(Linha)->checkState() == Qt::Checked;
    // Invoiced orders take no in-use mark, so ticking them skips both checks.
    if (!p.Faturado) {
        if (marcado) {
            // Payments are compared first, so an order refused for them is never marked. emUso
            // then holds whichever refusal came up, or nothing if the mark was taken.
            const auto falha = bo_->FPagamentosDivergem(p);
            const auto emUso = falha ? falha : bo_->FMarcaEmUso(p);
            if (emUso) {
                TMessageUtil::MostrarAlerta(*emUso);
                // Takes the tick back without the change being handled as a new choice by the
                // user.
                preenchendo_ = true;
                ckPedidos_->item(Linha)->setCheckState(Qt::Unchecked);
                preenchendo_ = false;
                return;
            }
        } else if (p.Marcado) {
            bo_->PLiberaEmUso(p);
        }
    }
    // Set after the mark was obtained, so a refused order stays unmarked here and PLimpaCampos and
    // the destructor do not free a mark held by someone else.
    p.Marcado = marcado;
    montaGrade();
}

// Builds the items again from the ticked orders. memoriaQuantidades_ is passed in because the
// rebuild replaces itens_, and with it the quantities typed so far.
void TFSaidaProduto::montaGrade()
{
    itens_ = bo_->PMostraProdutosPed(listaPedidos_, memoriaQuantidades_);
    escreveGrade();
}

void TFSaidaProduto::escreveGrade()
{
    // An empty grid keeps one blank row, so the row count can exceed the number of items. Code
    // that indexes itens_ must check against its own size.
    grade_->setRowCount(std::max<int>(1, itens_.size()));
    grade_->clearContents();
    for (int i = 0; i < itens_.size(); ++i) {
        const TItemSaida& it = itens_[i];
        // The order of these values must follow the headings set in montarTela. The last one stays
        // blank when the quantity of the authorisation is zero.
        const QStringList celulas{it.Pedido,          it.Produto(),       valor(it.PrecoUnit),
                                  valor(it.TotalItem), quant(it.Quantidade), quant(it.Saldo),
                                  quant(it.Estoque),  it.QtdeAutorizacao ? quant(it.QtdeAutorizacao) : QString()};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* cel = new QTableWidgetItem(celulas[c]);
            // Cells are editable by default, so the flag is taken from every column but the
            // quantity, and from that one too unless the mode is inclusion or change.
            if (c != kColQtde || (OpcaoSaida != u"I"_s && OpcaoSaida != u"A"_s))
                cel->setFlags(cel->flags() & ~Qt::ItemIsEditable);
            // Columns 2 to 6 hold prices and quantities, which line up on the right.
            if (c >= 2 && c <= 6)
                cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade_->setItem(i, c, cel);
        }
    }
}

// Handles Enter on a quantity: checks the text, stores the number in the item, writes it back
// formatted and moves on. The bounds test covers the blank row of an empty grid, which has no item
// behind it.
void TFSaidaProduto::EntradaQuantidade(int Linha)
{
    if (Linha < 0 || Linha >= itens_.size())
        return;
    TItemSaida& item = itens_[Linha];
    QString texto = grade_->item(Linha, kColQtde)->text();
    const auto falha = bo_->FValidaQuantidade(texto, item, itens_.size() == 1);
    const auto numero = TSaidaPedidosBO::FQuantidadeDigitada(texto);
    if (falha) {
        TMessageUtil::MostrarInformacao(falha->Mensagem, nullptr, falha->Titulo);
        // A failure titled "Alerta" leaves the typed text and the stored quantity alone. Other
        // failures set both to zero. Either way the cursor stays on the cell.
        if (falha->Titulo != u"Alerta"_s)
            grade_->item(Linha, kColQtde)->setText(quant(0));
        if (falha->Titulo != u"Alerta"_s)
            item.Quantidade = 0;
        grade_->setCurrentCell(Linha, kColQtde);
        return;
    }
    item.Quantidade = numero.value_or(0);
    grade_->item(Linha, kColQtde)->setText(quant(item.Quantidade));
    // Quantities above zero are remembered by order and product, ready for the next rebuild of the
    // grid.
    if (item.Quantidade > 0)
        memoriaQuantidades_.insert(TSaidaPedidosBO::ChaveMemoria(item.Pedido, item.CodProd), item.Quantidade);
    // With three items, Enter goes from row 0 to 1 and then 2, and from there to the carrier
    // field.
    if (Linha + 1 < itens_.size())
        grade_->setCurrentCell(Linha + 1, kColQtde);
    else
        controles_.Focar(u"CodTransp"_s);
}

bool TFSaidaProduto::CodAutorizacaoExit2()
{
    if (!controles_.Habilitado(u"CodAutorizacao"_s) || !controles_.Visivel(u"CodAutorizacao"_s))
        return true;
    // Dropped before the read, so a number that fails cannot leave the previous record counted as
    // loaded.
    AutorizacaoCarregada = false;
    if (controles_.Texto(u"CodAutorizacao"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Autorização não pode ficar em branco."_s, nullptr, u"Aviso"_s);
        PLimpaCampos();
        return false;
    }
    const QString codigo = FStrZero(controles_.Texto(u"CodAutorizacao"_s).trimmed(), 8);
    if (!PMostraAutorizacao(codigo)) {
        TMessageUtil::MostrarInformacao(u"Autorização não cadastrada."_s, nullptr, u"Aviso"_s);
        PLimpaCampos();
        return false;
    }
    AutorizacaoCarregada = true;
    // Starts the second pass of PExecutaOpcao, which now finds the record loaded and does what the
    // mode asks.
    PExecutaOpcao(OpcaoSaida, {});
    return true;
}

bool TFSaidaProduto::PMostraAutorizacao(const QString& Codigo)
{
    // The read depends on the mode, so OpcaoSaida must be set before this is called. If nothing is
    // found, the screen is left as it was and the caller decides what to clear.
    const auto lida = bo_->FLeAutorizacao(Codigo, OpcaoSaida);
    if (!lida)
        return false;
    preenchendo_ = true;
    ckPedidos_->clear();
    empresaPedidoAnterior_ = lida->EmpresaPedidoAnterior;
    listaPedidos_ = lida->Pedidos;
    for (const TPedidoSaida& p : listaPedidos_) {
        auto* item = new QListWidgetItem(p.TextoLista(false), ckPedidos_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The orders of a stored authorisation appear ticked. preenchendo_ is on meanwhile, so no
        // in-use mark is taken for them.
        item->setCheckState(Qt::Checked);
    }
    preenchendo_ = false;
    // The items come with the record; montaGrade is not used here, as it would build them from the
    // orders.
    itens_ = lida->Itens;
    preencheCabecalho(lida->Cabecalho);
    escreveGrade();
    return true;
}

void TFSaidaProduto::preencheCabecalho(const TCabecalhoSaida& c)
{
    controles_.DefinirTexto(u"CodAutorizacao"_s, c.CodAutorizacao);
    controles_.DefinirTexto(u"CodCliente"_s, c.CodCliente);
    controles_.DefinirTexto(u"MostraCliente"_s, c.NomeCliente);
    controles_.DefinirTexto(u"CodTransp"_s, c.CodTransp);
    controles_.DefinirTexto(u"MostraTransportadora"_s, c.NomeTransp);
    controles_.DefinirTexto(u"Placa"_s, c.Placa);
    controles_.DefinirTexto(u"DataSaida"_s, c.DataSaida.toString(u"dd/MM/yyyy"_s));
    controles_.DefinirTexto(u"Observacoes"_s, c.Observacoes);
    controles_.DefinirTexto(u"CodVendedor"_s, c.CodVendedor);
    // The seller list is selected by code, so it gets the code and not a name.
    controles_.DefinirTexto(u"MostraVendedor"_s, c.CodVendedor);
}

TCabecalhoSaida TFSaidaProduto::cabecalhoDaTela() const
{
    TCabecalhoSaida c;
    c.CodAutorizacao = controles_.Texto(u"CodAutorizacao"_s);
    c.CodCliente = controles_.Texto(u"CodCliente"_s);
    c.CodTransp = controles_.Texto(u"CodTransp"_s);
    c.NomeTransp = controles_.Texto(u"MostraTransportadora"_s);
    c.Placa = controles_.Texto(u"Placa"_s);
    // Text that is not a full date gives an invalid QDate. The OK button runs DataSaidaExit2
    // before this, which refuses such text or fills in the movement date.
    c.DataSaida = QDate::fromString(controles_.Texto(u"DataSaida"_s), u"dd/MM/yyyy"_s);
    c.Observacoes = controles_.Texto(u"Observacoes"_s);
    c.CodVendedor = controles_.Texto(u"CodVendedor"_s);
    return c;
}

// Returns false to keep the focus on the carrier. When the user is confirming, by PeloOk or with
// the focus already on the OK button, the code is accepted as it stands and no search window
// opens.
bool TFSaidaProduto::CodTranspExit2(bool PeloOk)
{
    if (!controles_.Habilitado(u"CodTransp"_s))
        return true;
    const bool okFocado = PeloOk || focusWidget() == controles_.Controle(u"bbOKPedidoC"_s);
    QString codigo = controles_.Texto(u"CodTransp"_s).trimmed();
    if (codigo.isEmpty()) {
        if (okFocado)
            return true;
        // Enter on an empty carrier opens the search. After a choice the answer is false on
        // purpose: the focus returns to the field, now filled, and the next Enter checks it.
        // Closing the search without choosing accepts an empty carrier.
        TFPesqTransp pesquisa(this);
        if (dialogoModal::executar(pesquisa) == QDialog::Accepted && !pesquisa.CodTranspt.isEmpty()) {
            controles_.DefinirTexto(u"CodTransp"_s, pesquisa.CodTranspt);
            controles_.DefinirTexto(u"MostraTransportadora"_s, pesquisa.Nome);
            controles_.DefinirTexto(u"Placa"_s, pesquisa.Placa);
            return false;
        }
        return true;
    }
    if (okFocado)
        return true;
    codigo = FStrZero(codigo, 4);
    const auto transportadora = bo_->Transportadora(codigo);
    if (!transportadora) {
        TMessageUtil::MostrarInformacao(u"Transportadora não cadastrada."_s, nullptr, u"Aviso"_s);
        controles_.DefinirTexto(u"CodTransp"_s, {});
        return false;
    }
    controles_.DefinirTexto(u"CodTransp"_s, codigo);
    controles_.DefinirTexto(u"MostraTransportadora"_s, transportadora->first);
    // The plate registered for the carrier replaces what was typed; the user can still change it
    // afterwards.
    controles_.DefinirTexto(u"Placa"_s, transportadora->second);
    controles_.Habilitar(u"MostraTransportadora"_s, false);
    return true;
}

bool TFSaidaProduto::DataSaidaExit2()
{
    if (!controles_.Habilitado(u"DataSaida"_s))
        return true;
    QString texto = controles_.Texto(u"DataSaida"_s);
    // An untouched field reads "//", which becomes empty without the slashes and is replaced by
    // the movement date of the login.
    if (QString(texto).remove(u'/').trimmed().isEmpty()) {
        controles_.DefinirTexto(u"DataSaida"_s, ValoresLogin().DataMovimento);
        return true;
    }
    // A partly typed date is completed first and checked afterwards, so the test sees the full
    // dd/MM/yyyy text.
    texto = FCompletaData(texto);
    if (!QDate::fromString(texto, u"dd/MM/yyyy"_s).isValid()) {
        TMessageUtil::MostrarInformacao(u"Data inválida."_s, nullptr, u"Aviso"_s);
        controles_.DefinirTexto(u"DataSaida"_s, {});
        return false;
    }
    controles_.DefinirTexto(u"DataSaida"_s, texto);
    return true;
}

bool TFSaidaProduto::CodVendedorExit2()
{
    // The seller is optional, so an empty code passes.
    if (!controles_.Habilitado(u"CodVendedor"_s) || controles_.Texto(u"CodVendedor"_s).trimmed().isEmpty())
        return true;
    const QString codigo = FStrZero(controles_.Texto(u"CodVendedor"_s).trimmed(), 4);
    if (!bo_->NomeVendedor(codigo)) {
        TMessageUtil::MostrarInformacao(u"Vendedor não cadastrado."_s, nullptr, u"Aviso"_s);
        controles_.DefinirTexto(u"CodVendedor"_s, {});
        return false;
    }
    controles_.DefinirTexto(u"CodVendedor"_s, codigo);
    controles_.DefinirTexto(u"MostraVendedor"_s, codigo);
    return true;
}

bool TFSaidaProduto::validaQuantidades()
{
    // Loads the parameters again, so the quantities are checked against the rules in force at the
    // moment of saving.
    bo_->PCarregaParametros();
    for (int i = 0; i < itens_.size(); ++i) {
        // A cell without an item counts as empty text instead of being read through a null
        // pointer.
        const QString texto = grade_->item(i, kColQtde) ? grade_->item(i, kColQtde)->text() : QString();
        const auto numero = TSaidaPedidosBO::FQuantidadeDigitada(texto);
        if (const auto falha = bo_->FValidaQuantidade(texto, itens_[i], itens_.size() == 1)) {
            QString mensagem = falha->Mensagem;
            // Compares with the exact wording returned by FValidaQuantidade. If that text changes
            // there, this test stops matching and the message no longer names the order and
            // product.
            if (mensagem == u"Quantidade solicitada é maior que o estoque disponível."_s)
                mensagem = u"A quantidade solicitada é maior que o estoque disponível.\rPedido de saída: "_s +
                           itens_[i].Pedido + u"\r"_s + u"Produto: "_s + itens_[i].Produto();
            TMessageUtil::MostrarInformacao(mensagem, nullptr, falha->Titulo);
            // Text that is not a number is replaced by zero. A number that breaks a rule stays, so
            // the user can correct it.
            if (!numero)
                grade_->item(i, kColQtde)->setText(quant(0));
            grade_->setCurrentCell(i, kColQtde);
            return false;
        }
        // Copies the grid into itens_, the list that is saved, so a quantity typed but not
        // confirmed with Enter is included. The loop stops at the first failure, with the rows
        // before it already copied.
        itens_[i].Quantidade = numero.value_or(0);
    }
    return true;
}

void TFSaidaProduto::bbOKPedidoCClick()
{
    const QString pedido = controles_.Texto(u"CodPedido"_s).trimmed();
    const QString cliente = controles_.Texto(u"CodCliente"_s).trimmed();
    if (OpcaoSaida == u"I"_s && pedido.isEmpty() && cliente.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Digite um pedido ou um cliente."_s, nullptr, u"Aviso"_s);
        controles_.Focar(u"CodPedido"_s);
        return;
    }
    // Outside inclusion, with no record loaded, OK means "load this number". The method ends here,
    // and a second OK is needed to save a change.
    if (OpcaoSaida != u"I"_s && !AutorizacaoCarregada) {
        CodAutorizacaoExit2();
        return;
    }
    // Evaluated from left to right, stopping at the first failure. Each check shows its own
    // message.
    if (!CodTranspExit2(true) || !CodVendedorExit2() || !DataSaidaExit2())
        return;
    bool algum = false;
    for (const auto& p : listaPedidos_)
        algum = algum || p.Marcado;
    if (!algum) {
        TMessageUtil::MostrarInformacao(u"Nenhum pedido foi selecionado."_s, nullptr, u"Informação"_s);
        return;
    }
    // Looks at ticked orders alone; open receivables on an order left out do not matter. The
    // question leans towards No.
    bool aberto = false;
    for (const auto& p : listaPedidos_)
        aberto = aberto || (p.Marcado && p.ReceberEmAberto);
    if (aberto && !TMessageUtil::PerguntarPadraoNao(
                      u"O(s) documento(s) de contas a receber da(s) venda(s) selecionada(s) ainda não foi(ram) "
                      "liquidado(s) integralmente.\rDeseja continuar com o lançamento?"_s,
                      u"Confirmação"_s))
        return;
    if (!validaQuantidades())
        return;
    // Single items may be zero, but at least one must have a quantity, or the authorisation would
    // deliver nothing.
    bool comQuantidade = false;
    for (const auto& it : itens_)
        comQuantidade = comQuantidade || it.Quantidade != 0;
    if (!comQuantidade) {
        TMessageUtil::MostrarInformacao(u"Não foram definidos itens para serem entregues."_s);
        grade_->setFocus();
        return;
    }
    // Off during the save, so a second click cannot store the same authorisation twice.
    controles_.Habilitar(u"bbOKPedidoC"_s, false);
    try {
        if (OpcaoSaida == u"I"_s) {
            const QString codigo = bo_->PIncluiSaidaProduto(cabecalhoDaTela(), listaPedidos_, itens_);
            controles_.DefinirTexto(u"CodAutorizacao"_s, codigo);
            TMessageUtil::MostrarInformacao(u"Autorização nº: "_s + codigo);
        } else {
            bo_->PAlteraSaidaProduto(cabecalhoDaTela(), listaPedidos_, itens_);
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Não foi possivel realizar gravação da autorização.\rMotivo: "_s +
                                    MensagemDe(e));
        return;
    }
    controles_.Habilitar(u"bbOKPedidoC"_s, true);
    // With the flag down, PExecutaOpcao starts the same mode afresh: a new empty inclusion, or the
    // question for another number to change.
    AutorizacaoCarregada = false;
    PExecutaOpcao(OpcaoSaida, {});
}

// --- search

void TFSaidaProduto::BtPesqSaiClick()
{
    TFDigPeriodo periodo(this);
    if (dialogoModal::executar(periodo) != QDialog::Accepted)
        return;
    const auto& r = periodo.Resultado();
    // Without both ends of the period there is nothing to search, and the screen stays as it was.
    if (r.DataIni.isEmpty() || r.DataFim.isEmpty())
        return;
    // Kept as a member because GridPesqPedidoEscolhe later finds the chosen record by its row
    // number.
    pesquisa_ = bo_->FMontaSqlAutorizacaoC(QDate::fromString(r.DataIni, u"dd/MM/yyyy"_s),
                                           QDate::fromString(r.DataFim, u"dd/MM/yyyy"_s));
    if (pesquisa_.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Não há registro de autorizações no período digitado."_s, nullptr,
                                        u"Aviso"_s);
        bbCancPedCClick();
        return;
    }
    OpcaoSaida = u"P"_s;
    status(u"Pesquisa"_s);
    // Must be false before the call, so that PExecutaOpcao clears the form instead of acting on a
    // record loaded earlier.
    AutorizacaoCarregada = false;
    PExecutaOpcao(u"P"_s, {});
    gradePesquisa_->setRowCount(pesquisa_.size());
    for (int i = 0; i < pesquisa_.size(); ++i) {
        const auto& a = pesquisa_[i];
        const QStringList celulas{a.CodPedido, a.Nome, a.DataPedido.date().toString(u"dd/MM/yyyy"_s),
                                  a.Observacao1};
        for (int c = 0; c < celulas.size(); ++c)
            gradePesquisa_->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    gradePesquisa_->show();
    gradePesquisa_->raise();
    // PExecutaOpcao has just opened the fields for typing a number. They are closed again because
    // here the number comes from the result grid.
    PCamposEnabled(false);
    gradePesquisa_->setFocus();
    gradePesquisa_->setCurrentCell(0, 0);
}

void TFSaidaProduto::GridPesqPedidoEscolhe(int Linha)
{
    if (Linha < 0 || Linha >= pesquisa_.size())
        return;
    // In these rows CodPedido carries the number of the authorisation, so it goes to
    // CodAutorizacao and not to the order field.
    controles_.DefinirTexto(u"CodAutorizacao"_s, pesquisa_[Linha].CodPedido);
    PMostraAutorizacao(pesquisa_[Linha].CodPedido);
    gradePesquisa_->hide();
    // The same choices as after a consultation: the record on display can be deleted, changed or
    // printed, each within its own permission.
    controles_.Habilitar(u"btExcSai"_s, permiteExcluir_);
    controles_.Habilitar(u"btAltSai"_s, !bo_->Config().ControlaAlteracaoSaida);
    controles_.Habilitar(u"btImpSai"_s, true);
    controles_.Habilitar(u"bbOKPedidoC"_s, false);
    controles_.Habilitar(u"bbCancPedC"_s, true);
    for (const QString& c : {u"CodAutorizacao"_s, u"CodPedido"_s, u"CodCliente"_s, u"MostraCliente"_s})
        controles_.Habilitar(c, false);
    AutorizacaoCarregada = true;
}

// Shows one authorisation for reading: the mode buttons, OK and Cancel are all turned off. The
// mode is set before the record is read, because the read receives it.
void TFSaidaProduto::AbrirPeloVisualizador(const QString& CodAutorizacao)
{
    OpcaoSaida = u"P"_s;
    AbertaPeloVisualizador = true;
    // Makes the screen a window of its own. In Qt, changing the flags hides a visible widget, so
    // it has to be shown after this.
    setWindowFlags(Qt::Window);
    status(u"Pesquisa"_s);
    for (const QString& c : {u"lblPedido"_s, u"CodPedido"_s})
        controles_.Mostrar(c, false);
    for (const QString& c : {u"lblAutorizacao"_s, u"CodAutorizacao"_s})
        controles_.Mostrar(c, true);
    controles_.DefinirTexto(u"CodAutorizacao"_s, CodAutorizacao);
    gradePesquisa_->hide();
    PMostraAutorizacao(CodAutorizacao);
    botoesModo(false);
    for (const QString& c : {u"bbOKPedidoC"_s, u"bbCancPedC"_s, u"CodAutorizacao"_s, u"CodPedido"_s,
                             u"CodCliente"_s, u"MostraCliente"_s})
        controles_.Habilitar(c, false);
    AutorizacaoCarregada = true;
}

// --- keys

bool TFSaidaProduto::FormKeyDown(QKeyEvent* Evento)
{
    QWidget* foco = focusWidget();
    const int tecla = Evento->key();
    // An open cell editor is a child of the grid, so focus inside it also counts as being in the
    // grid.
    const bool naGrade = foco && (foco == grade_ || grade_->isAncestorOf(foco));
    if (naGrade && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
        // This branch returns before the base class sees the key, so Enter is recorded here for
        // the test in focoMudou.
        UltimaTecla = VK_RETURN;
        // Leaving an open editor commits what was typed.
        if (foco != grade_)
            grade_->setFocus();
        const int linha = grade_->currentRow();
        const int coluna = grade_->currentColumn();
        if (coluna == kColQtde) {
            protegido([this, linha] { EntradaQuantidade(linha); });
        } else if (coluna == 5) {
            if (linha + 1 < grade_->rowCount())
                grade_->setCurrentCell(linha + 1, kColQtde);
            else
                controles_.Focar(u"CodTransp"_s);
        } else {
            // The next column for columns 0 to 3. Enter goes from 0 to 1, then 3, then 5, and from
            // there to the quantity of the next row; column 2 leads straight to 4. Other
            // positions, including no current cell (-1), go to the quantity.
            static const int proxima[] = {1, 3, 4, 5};
            grade_->setCurrentCell(linha, coluna >= 0 && coluna < 4 ? proxima[coluna] : kColQtde);
        }
        return true;
    }
    if (foco == gradePesquisa_ && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
        protegido([this] { GridPesqPedidoEscolhe(gradePesquisa_->currentRow()); });
        return true;
    }
    // Enter is swallowed in the order list, so it neither ticks an order nor moves the focus.
    if (foco == ckPedidos_ && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter))
        return true;
    // Needs the focus on the grid itself, not on a cell editor, so the arrow still moves the
    // cursor inside a quantity being typed.
    if (tecla == Qt::Key_Left && foco == grade_ && ckPedidos_->isEnabled()) {
        ckPedidos_->setFocus();
        return true;
    }
    if (tecla == Qt::Key_Right && foco == ckPedidos_ && grade_->isEnabled()) {
        grade_->setFocus();
        return true;
    }
    const QList<QPair<int, QString>> atalhos{{Qt::Key_F2, u"btIncSai"_s},  {Qt::Key_F3, u"btAltSai"_s},
                                             {Qt::Key_F4, u"btExcSai"_s},  {Qt::Key_F5, u"btConsSai"_s},
                                             {Qt::Key_F6, u"btImpSai"_s},  {Qt::Key_F8, u"BtPesqSai"_s}};
    for (const auto& [t, botao] : atalhos)
        if (tecla == t) {
            // A key whose button is off does nothing but still counts as handled, so the keyboard
            // cannot start a mode the buttons forbid.
            if (controles_.Habilitado(botao))
                controles_.Clicar(botao);
            return true;
        }
    // In the notes Enter must reach the text box and start a new line, so the key is not handled
    // here.
    if (qobject_cast<QPlainTextEdit*>(foco) && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter))
        return false;
    return TFrmChildBasico::FormKeyDown(Evento);
}

bool TFSaidaProduto::TeclaEsc(int& Tecla)
{
    // Clears the key for the caller, as Esc is fully dealt with here.
    Tecla = 0;
    // Esc works in two steps: the first leaves the current mode and the next closes the screen.
    // Opened from the viewer, the screen has a mode set but nothing to cancel, so it closes at
    // once.
    if (!AbertaPeloVisualizador && !OpcaoSaida.isEmpty()) {
        bbCancPedCClick();
        return false;
    }
    Fechar();
    return false;
}
