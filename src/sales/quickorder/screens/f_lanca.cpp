/*
 * Builds the order entry screen in Qt and leaves the business decisions to motor_, an engine that
 * sees the form as an IVisaoLanca and writes back through it. Clicks, edits, focus changes and
 * keys become engine calls, mostly wrapped in protegido so that an exception ends as an error
 * message. The dialogs go the other way: Registrar publishes one IDialogosLanca object, which has
 * to be in place before the engine asks for a dialog. Two flags keep order: preenchendo_ separates
 * the form's own grid filling from the user's edits, and mostrada_ holds activation back until the
 * first showing.
 */
#include "sales/quickorder/screens/f_lanca.h"
#include "sales/quickorder/screens/f_lanca_to_dia.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "invoicing/issuing/money/liberacao_pedido.h"
#include "printing/screens/tela_imp.h"
#include "sales/dialogs/screens/f_altera_kit.h"
#include "sales/dialogs/screens/f_valida_componentes_kit.h"
#include "sales/release/screens/f_inf_senha.h"
#include "sales/release/screens/f_senha_gerente.h"
#include "core/sessao/sessao_atual.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "shell/pesquisa/screens/pesq_produto.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace lancaTelaDetalhe {

// The searches, the kit dialogs, the observation dialog and the password
// prompts the engine opens from the screen.
class TDialogosLancaTela : public IDialogosLanca {
public:
    std::optional<QString> PesquisaProduto() override
    {
        // The QPointer turns null if the dialog is destroyed during its modal loop, for instance
        // together with its parent window. Deleting null then does nothing, where a plain pointer
        // would be deleted twice.
        QPointer<TFPesqProduto> pesquisa = new TFPesqProduto(QApplication::activeWindow());
        dialogoModal::executar(*pesquisa);
        delete pesquisa.data();
        // The choice travels through the shared ResultadoPesqProduto() record and not through the
        // dialog, so it can still be read after the delete.
        const QString codigo = ResultadoPesqProduto().CodProdPesq;
        return codigo.isEmpty() ? std::nullopt : std::optional<QString>(codigo);
    }
    std::optional<QPair<QString, QString>> PesquisaCliente() override
    {
        // The record outlives each search, so it is cleared first. Otherwise a search closed
        // without a choice would return the customer picked the time before.
        ResultadoPesqCliente() = {};
        TFPesqCliente::Pesquisar(QApplication::activeWindow());
        const TResultadoPesqCliente& r = ResultadoPesqCliente();
        if (r.CodClientePesq.isEmpty())
            return std::nullopt;
        return QPair<QString, QString>{r.CodClientePesq, r.NomeClientePesq};
    }
    std::optional<QString> AlteraObservacao(const QString& Atual) override
    {
        TFObservacaoLanc dialogo(Atual, QApplication::activeWindow());
        // Cancelling gives nullopt, while accepting an emptied memo gives an empty string, so the
        // caller can tell "leave it as it was" from "clear the text".
        if (dialogoModal::executar(dialogo) != QDialog::Accepted)
            return std::nullopt;
        return dialogo.Texto();
    }
    QString DestinoImpressao(bool Bandeja) override
    {
        TTelaImp* tela = TTelaImp::TelaImp();
        // The object comes from TelaImp() and is not deleted here. Both options are written before
        // every Executar, so a call with Bandeja true does not leave the lock set for a later call
        // that gets the same object.
        tela->OpcaoMenu = u"FLanca"_s;
        tela->BloqueiaConfiguracao = Bandeja;
        return tela->Executar();
    }
    std::optional<QList<QPair<QString, double>>> ValidaComponentesKit(
        const QString& CodKit, double Quantidade, const QList<QPair<QString, double>>& Escaneados) override
    {
        // The dialog works on this list through a pointer, so the list is declared first and
        // outlives it. The caller's Escaneados stays as it was.
        QList<TComponenteValidado> componentes;
        for (const auto& [codigo, quantidade] : Escaneados)
            componentes << TComponenteValidado{CodKit.trimmed(), codigo, {}, quantidade};
        TFValidaComponentesKit dialogo(QApplication::activeWindow());
        dialogo.Componentes = &componentes;
        if (!dialogo.Validar(CodKit, TTabelaValidacaoKit::ParaPed, Quantidade))
            return std::nullopt;
        // Only rows of this kit go back, matched on the trimmed code the rows were stored under:
        // for CodKit "15 " both sides compare as "15". An empty list here means a validated kit
        // with no rows, unlike the nullopt of a refused validation.
        QList<QPair<QString, double>> confirmados;
        for (const TComponenteValidado& c : componentes)
            if (c.CodKit == CodKit.trimmed())
                confirmados.append({c.Codigo, c.Quantidade});
        return confirmados;
    }
    std::optional<QList<TComponente>> AlteraKit(const QString& CodKit, const QList<TComponente>& Componentes) override
    {
        QList<TComponenteAlteraKit> atuais;
        for (const TComponente& c : Componentes)
            atuais << TComponenteAlteraKit{c.CodProd, c.Quantidade, c.PrecoUnit};
        // The dialog has its own component type, so the list is copied out before and back after.
        // Only the code, the quantity and the unit price make the trip; another field would have
        // to be added to both loops.
        const auto editados = TFAlteraKit::Abrir(CodKit, atuais, true, 0);
        if (!editados)
            return std::nullopt;
        QList<TComponente> lista;
        for (const TComponenteAlteraKit& c : *editados)
            lista << TComponente{c.CodProd, c.Quantidade, c.PrecoUnit};
        return lista;
    }
    bool SenhaGerente(const QString& Senha) override { return TFSenhaGerente::FSolicitaSenha(Senha); }
    // Requests go through the issuing form while one is open.
    bool FInfSenha(const QString& CodigoLiberacao) override
    {
        return TFInfSenha::Executar(CodigoLiberacao, Registro<ILiberacaoPedido>::atual());
    }
};

}  // namespace lancaTelaDetalhe

TFLanca::TFLanca(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoLanca>(controles_, *this)
{
    setObjectName(u"FLanca"_s);
    setWindowTitle(u"Lançamentos"_s);
    setToolTip(u"Fatura Pedido"_s);
    resize(681, 397);
    // The order matters. The controls must exist before the engine gets this form as its view, and
    // ligarEventos needs both the controls and motor_. FormCreate comes last and under protegido,
    // so an error in it is shown and the form is still constructed.
    montarTela();
    motor_ = std::make_unique<TMotorLancamento>(*this, ConexaoPrincipal());
    ligarEventos();
    protegido([this] { motor_->FormCreate(); });
}

// Qt would drop this connection only in the QObject destructor, after the members are gone. Child
// widgets losing focus while they are destroyed could otherwise still reach focoMudou on a
// half-destroyed form.
TFLanca::~TFLanca() { disconnect(foco_); }

void TFLanca::Registrar()
{
    // Static because the registry is given only its address, which must stay valid after Registrar
    // returns.
    static lancaTelaDetalhe::TDialogosLancaTela dialogos;
    Registro<IDialogosLanca>::registrar(&dialogos);
    // The menu opens the screen only over the counter's settings.
    RegistrarTelaMenu(u"Lanca"_s, []() -> QWidget* {
        // A refusal returns nullptr before any widget or engine is built, so whoever calls this
        // factory must accept a null screen.
        if (!TMotorLancamento::FPodeAbrir(ConexaoPrincipal()))
            return nullptr;
        return new TFLanca;
    });
}

void TFLanca::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setSpacing(3);
    // The names given here are the keys by which ligarEventos, focoMudou and the key handlers find
    // the controls. They must be spelled alike in all of them, including the mixed prefixes such
    // as BtIncCab and btImpCab.
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Nº Pedido"_s)
        .campo(u"CodPedido"_s, 80)
        .rotulo({}, u"lblInfo"_s)
        .rotulo(u"Data de Pedido"_s)
        .campo(u"DataPedido"_s, 80);
    static_cast<QLineEdit*>(controles_.Controle(u"CodPedido"_s))->setMaxLength(8);
    // With this mask QLineEdit::text() drops the blanks but keeps the separators, so an unfilled
    // date reads "//" and not an empty string.
    static_cast<QLineEdit*>(controles_.Controle(u"DataPedido"_s))->setInputMask(u"99/99/9999;_"_s);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Cliente"_s)
        .campo(u"CodCliente"_s, 80)
        .campo(u"MostraCliente"_s, 300)
        .botao(u"BtIncluirCliente"_s, u"Inclui Clientes"_s);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Vendedor"_s)
        .campo(u"CodVendedor"_s, 50)
        .campo(u"MostraVendedor"_s, 200)
        .botao(u"BtIncluirVendedor"_s, u"Inclui Vendedor"_s)
        .rotulo(u"Prazo"_s, u"LbPrazo"_s)
        .campo(u"CodPrazo"_s, 40)
        .campo(u"MostraPrazo"_s, 150);
    // In Qt the limit also cuts text set from code, not just typing: a nine-character customer
    // code would lose its last character.
    static_cast<QLineEdit*>(controles_.Controle(u"CodCliente"_s))->setMaxLength(8);
    static_cast<QLineEdit*>(controles_.Controle(u"CodVendedor"_s))->setMaxLength(4);
    static_cast<QLineEdit*>(controles_.Controle(u"CodPrazo"_s))->setMaxLength(3);
    // Read-only stops typing but not setText, so these three can still be filled from code.
    for (const QString& c : {u"MostraCliente"_s, u"MostraVendedor"_s, u"MostraPrazo"_s})
        static_cast<QLineEdit*>(controles_.Controle(c))->setReadOnly(true);

    // The quick customer panel, over the header while it is open.
    auto* painel = new QGroupBox(u"  Entre com os dados do cliente"_s, this);
    painel->setObjectName(u"pCadCliente"_s);
    auto* vp = new QVBoxLayout(painel);
    TLinhaControles(painel, controles_, vp)
        .rotulo(u"Nome"_s)
        .campo(u"NomeCliente"_s, 250)
        .rotulo(u"Endereço"_s)
        .campo(u"Endereco"_s, 250);
    TLinhaControles(painel, controles_, vp)
        .rotulo(u"Bairro"_s)
        .campo(u"Bairro"_s, 150)
        .rotulo(u"UF"_s)
        .campo(u"Estado"_s, 30)
        .rotulo(u"Cidade"_s)
        .campo(u"CodCidade"_s, 50)
        .campo(u"MostraCidade"_s, 150);
    TLinhaControles(painel, controles_, vp)
        .rotulo(u"Telefone"_s)
        .campo(u"Telefone"_s, 110)
        .rotulo(u"F/J"_s)
        .lista(u"CBTP"_s, 40)
        .rotulo(u"CGC/CPF"_s)
        .campo(u"CgcCpf"_s, 130)
        .rotulo(u"Insc.Est/C.I"_s)
        .campo(u"InscEstCI"_s, 120);
    controles_.DefinirItens(u"CBTP"_s, {u"J"_s, u"F"_s});
    TLinhaControles(painel, controles_, vp).botao(u"btOkClie"_s, u"O&K"_s).botao(u"btCanClie"_s, u"Ca&ncelar"_s);
    // The panel itself is registered as well as its fields, so that it can be reached by name like
    // any other control. Hidden, it takes no room in the layout.
    controles_.Registrar(painel);
    geral->addWidget(painel);
    painel->hide();

    grade_ = new QTableWidget(1, TMotorLancamento::kColunas, this);
    grade_->setObjectName(u"GridProd"_s);
    grade_->verticalHeader()->hide();
    grade_->verticalHeader()->setDefaultSectionSize(16);
    // One width per column: the loop below indexes this array up to kColunas, so the seven entries
    // and that constant have to change together.
    const int larguras[] = {56, 258, 66, 64, 64, 69, 76};
    for (int c = 0; c < TMotorLancamento::kColunas; ++c)
        grade_->setColumnWidth(c, larguras[c]);
    grade_->setStyleSheet(u"QTableWidget::item:focus { background: blue; color: white; }"_s);
    controles_.Registrar(grade_);
    geral->addWidget(grade_);

    auto* obs = new QPlainTextEdit(this);
    obs->setObjectName(u"Observacao"_s);
    obs->setMaximumHeight(50);
    controles_.Registrar(obs);
    geral->addWidget(new QLabel(u"Observações"_s, this));
    geral->addWidget(obs);

    TLinhaControles(this, controles_, geral)
        .rotulo(u"Desc. %"_s)
        .campo(u"Desconto"_s, 60)
        .rotulo(u"Desc. R$"_s)
        .campo(u"DescVrl"_s, 70)
        .rotulo(u"Comissão %"_s)
        .campo(u"Comissao"_s, 60)
        .rotulo(u"Frete R$"_s)
        .campo(u"Frete"_s, 70);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Total de Items R$"_s)
        .campo(u"VlrTotItems"_s, 90)
        .rotulo(u"Total a Pagar R$"_s)
        .campo(u"TotalPedido"_s, 90);
    for (const QString& c : {u"VlrTotItems"_s, u"TotalPedido"_s})
        static_cast<QLineEdit*>(controles_.Controle(c))->setReadOnly(true);

    TLinhaControles(this, controles_, geral)
        .botao(u"BtIncCab"_s, u"F2"_s)
        .botao(u"BtAltCab"_s, u"F3"_s)
        .botao(u"BtExcCab"_s, u"F4"_s)
        .botao(u"BtConsCab"_s, u"F5"_s)
        .botao(u"btImpCab"_s, u"F6"_s)
        .botao(u"BtPesqCab"_s, u"F8"_s)
        .botao(u"btPesqAut"_s, u"F9"_s)
        .botao(u"BtSomaDia"_s, u"S&omatória"_s)
        .botao(u"bbOKPedidoC"_s, u"F12 - &OK"_s)
        .botao(u"bbCancPedC"_s, u"&Cancelar"_s)
        .botao(u"BbSair"_s, u"&Sair"_s);
    // Only these eight buttons get a hint; OK, Cancelar and Sair already carry their meaning in
    // the caption. The literals are stored as raw UTF-16 and become QString in the loop.
    const QPair<const char16_t*, const char16_t*> dicas[] = {
        {u"BtIncCab", u"Incluir"},          {u"BtAltCab", u"Alterar"},           {u"BtExcCab", u"Excluir"},
        {u"BtConsCab", u"Consulta"},        {u"btImpCab", u"Imprimir Pedido"},   {u"BtPesqCab", u"Pesquisar Pedido"},
        {u"btPesqAut", u"Pesquisar Autorizações"}, {u"BtSomaDia", u"Lista todo movimento do dia"}};
    for (const auto& [b, d] : dicas)
        controles_.DefinirDica(QString::fromUtf16(b), QString::fromUtf16(d));

    // The search panel of stored orders and the copies panel.
    for (const auto& [nome, legenda] : {QPair<QString, QString>{u"PPesquisa"_s, u"  Pesquisa de pedidos"_s},
                                        QPair<QString, QString>{u"PanelCopias"_s, u"Nº de Cópias"_s}}) {
        // Both panels share this construction: a titled box registered under its own name, placed
        // in the main layout and hidden until it is asked for.
        auto* p = new QGroupBox(legenda, this);
        p->setObjectName(nome);
        auto* v = new QVBoxLayout(p);
        if (nome == u"PPesquisa"_s)
            TLinhaControles(p, controles_, v)
                .rotulo(u"De"_s)
                .campo(u"dataIni"_s, 80)
                .rotulo(u"a"_s)
                .campo(u"Datafim"_s, 80)
                .campo(u"CodPesCliente"_s, 80)
                .campo(u"MostraClientePes"_s, 200)
                .botao(u"bbPesquisa"_s, u"&Buscar"_s)
                .botao(u"bbvoltar"_s, u"&Volta"_s);
        // The else further down belongs to this second test, not to the first one, so the copies
        // field and its button are built for PanelCopias alone.
        if (nome == u"PPesquisa"_s) {
            controles_.DefinirDica(u"bbPesquisa"_s, u"Efetua a pesquisa"_s);
            controles_.DefinirDica(u"bbvoltar"_s, u"Retorna à tela de lançamentos"_s);
            // The six columns match the six values per order that MostrarPedidos writes, in the
            // order of the header labels.
            pedidos_ = new QTableWidget(0, 6, p);
            pedidos_->setObjectName(u"GridPedidoC"_s);
            pedidos_->setHorizontalHeaderLabels({u"Pedido"_s, u"Cod. Cliente"_s, u"Nome Cliente"_s, u"Data"_s,
                                                 u"Cod. Vend."_s, u"Nome Vend."_s});
            pedidos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
            pedidos_->setSelectionBehavior(QAbstractItemView::SelectRows);
            controles_.Registrar(pedidos_);
            v->addWidget(pedidos_);
        } else
            TLinhaControles(p, controles_, v).campo(u"NumCopias"_s, 40).botao(u"BtNumCopias"_s, u"&Ok"_s);
        controles_.Registrar(p);
        geral->addWidget(p);
        p->hide();
    }
    auto* aviso = new QLabel(u"Para sair pressione <tab>"_s, this);
    aviso->setObjectName(u"Label3"_s);
    aviso->setStyleSheet(u"color: red"_s);
    controles_.Registrar(aviso);
    auto* status = new QLabel(this);
    status->setObjectName(u"StatusBar1"_s);
    controles_.Registrar(status);
    geral->addWidget(aviso);
    geral->addWidget(status);
}

void TFLanca::btPesqAutClick()
{
    // The code is trimmed, so a field holding only spaces counts as empty and the click does
    // nothing.
    const QString pedido = Texto(u"CodPedido"_s).trimmed();
    if (pedido.isEmpty())
        return;
    // The viewer is looked up at click time and may be unregistered, which is reported to the user
    // instead of being called. When it is there, a false result means it had nothing to show for
    // this order.
    const auto& visualizar = Registro<VisualizadorAutorizacoes>::atual();
    if (!visualizar) {
        TMessageUtil::MostrarInformacao(u"Rotina não implementada!"_s);
        return;
    }
    if (!visualizar(this, sessaoAtual::codigoFilial(), pedido))
        TMessageUtil::MostrarAlerta(u"Não há autorizações de saídas do pedido: "_s + pedido);
}

void TFLanca::ligarEventos()
{
    // Wires one button by name. Acao is copied into the connection, so it outlives this function,
    // and it runs under protegido because an exception must not escape from a Qt slot. The name
    // must belong to a QPushButton, since the cast is unchecked.
    auto clique = [this](const QString& Nome, std::function<void()> Acao) {
        connect(static_cast<QPushButton*>(controles_.Controle(Nome)), &QPushButton::clicked, this,
                [this, Acao] { protegido(Acao); });
    };
    clique(u"BtIncCab"_s, [this] { motor_->BtIncCabClick(); });
    clique(u"BtAltCab"_s, [this] { motor_->BtAltCabClick(); });
    clique(u"BtExcCab"_s, [this] { motor_->BtExcCabClick(); });
    clique(u"BtConsCab"_s, [this] { motor_->BtConsCabClick(); });
    clique(u"btImpCab"_s, [this] { motor_->btImpCabClick(); });
    clique(u"BtPesqCab"_s, [this] { motor_->BtPesqCabClick(); });
    clique(u"bbOKPedidoC"_s, [this] { motor_->bbOKPedidoCClick(); });
    clique(u"bbCancPedC"_s, [this] { motor_->bbCancPedCClick(); });
    clique(u"BbSair"_s, [this] { Fechar(); });
    // The day's totals listing, one instance.
    clique(u"BtSomaDia"_s, [] { TFLancaToDia::Abrir(); });
    clique(u"btPesqAut"_s, [this] { btPesqAutClick(); });
    clique(u"btOkClie"_s, [this] {
        // The panel is read into the engine first, so that the OK step works on what is on screen
        // now; the CgcCpf exit in focoMudou keeps the same order.
        motor_->LerPainelCliente();
        motor_->btOkClieClick();
    });
    clique(u"btCanClie"_s, [this] { motor_->btCanClieClick(); });
    clique(u"bbPesquisa"_s, [this] { motor_->bbPesquisaClick(); });
    clique(u"bbvoltar"_s, [this] { motor_->bbvoltarClick(); });
    connect(pedidos_, &QTableWidget::cellDoubleClicked, this,
            [this](int Linha) { protegido([this, Linha] { motor_->GridPedidoCDblClick(Linha); }); });
    clique(u"BtIncluirCliente"_s, [] { AbrirTelaMenu(u"Clientes"_s); });
    clique(u"BtIncluirVendedor"_s, [] { AbrirTelaMenu(u"CadVend"_s); });
    auto* desconto = static_cast<QLineEdit*>(controles_.Controle(u"Desconto"_s));
    // textEdited fires for typing but not for setText. The engine can therefore rewrite a discount
    // or total field in response without setting off these handlers again.
    connect(desconto, &QLineEdit::textEdited, this, [this] { protegido([this] { motor_->DescontoChange(); }); });
    auto* descVrl = static_cast<QLineEdit*>(controles_.Controle(u"DescVrl"_s));
    connect(descVrl, &QLineEdit::textEdited, this, [this] { protegido([this] { motor_->DescVrlChange(); }); });
    auto* frete = static_cast<QLineEdit*>(controles_.Controle(u"Frete"_s));
    connect(frete, &QLineEdit::textEdited, this, [this] { protegido([this] { motor_->AtualizaTotalPedido(); }); });
    // itemChanged also fires when code fills the grid, hence the preenchendo_ test. The engine
    // counts lines from 1 and columns from 0: an edit in the top row, fourth column, arrives as
    // DefinirCelula(3, 1, text).
    connect(grade_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (!preenchendo_)
            motor_->DefinirCelula(Item->column(), Item->row() + 1, Item->text());
    });
    // Qt reports -1 for row and column when no cell is current, as when the grid is emptied. Those
    // are dropped, and a real row is shifted by one as above.
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int Linha, int Coluna) {
        if (!preenchendo_ && Linha >= 0 && Coluna >= 0)
            motor_->Posicionar(Coluna, Linha + 1);
    });
    grade_->installEventFilter(this);
    pedidos_->installEventFilter(this);
    // The signal belongs to the whole application and reports focus moves in other windows too.
    // The connection is kept so that the destructor can cut it early.
    foco_ = connect(qApp, &QApplication::focusChanged, this, &TFLanca::focoMudou);
}

void TFLanca::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (!motor_)
        return;
    // A widget outside this form gives an empty name. Leaving CodCliente for another window thus
    // still counts as leaving it, while moves wholly outside the form have two equal, empty names
    // and end at the next test.
    const QString saiu = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString entrou = Depois && isAncestorOf(Depois) ? controles_.NomeDe(Depois, this) : QString();
    // The exit checks run only when the last key recorded is Enter, so a move made after another
    // key does not trigger them. Equal names mean focus stayed within one control.
    if (saiu == entrou || UltimaTecla != VK_RETURN)
        return;
    if (saiu == u"CodPedido"_s)
        protegido([this] { motor_->CodPedidoExit2(); });
    else if (saiu == u"CodCliente"_s)
        protegido([this] {
            // Both calls share one protegido: if the customer check throws, the panel step is
            // skipped and only the error is shown.
            motor_->CodClienteExit2();
            motor_->MostrarPainelCliente();
        });
    else if (saiu == u"CodVendedor"_s)
        protegido([this] { motor_->CodVendedorExit2(); });
    else if (saiu == u"CodPrazo"_s)
        protegido([this] { motor_->CodPrazoExit2(); });
    else if (saiu == u"DataPedido"_s)
        protegido([this] { motor_->FVerificaDataExit(); });
    else if (saiu == u"Estado"_s)
        protegido([this] { motor_->EstExit(); });
    else if (saiu == u"CodCidade"_s)
        protegido([this] { motor_->FCodigocidadeExit(); });
    else if (saiu == u"CgcCpf"_s)
        protegido([this] {
            // The panel goes into the engine before the document check, which would otherwise work
            // on values read earlier.
            motor_->LerPainelCliente();
            motor_->CgcCpfExit2();
        });
    else if (saiu == u"Desconto"_s || saiu == u"DescVrl"_s)
        protegido([this, saiu] { motor_->FValidaDesconto(saiu); });
}

bool TFLanca::protegido(const std::function<void()>& Acao)
{
    // Only exceptions derived from std::exception are turned into a message; other types pass
    // through. The false result lets a caller stop what should follow, as TeclaEsc does before
    // closing.
    try {
        Acao();
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
}

// --- IVisaoLanca

void TFLanca::MostrarGrade(const QList<QStringList>& Linhas, int Coluna, int Linha)
{
    // Raised for the whole fill, because setting an item's text, alignment or flags emits
    // itemChanged and moving the current cell emits currentCellChanged. Without it the engine
    // would get its own data back as user edits.
    preenchendo_ = true;
    PMostraLinhasGrade(grade_, Linhas, TMotorLancamento::kColunas, Coluna, Linha, [](QTableWidgetItem& Item, int C) {
        if (C == 5)
            Item.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The description, the unit and the row total are never typed.
        if (C == 1 || C == 2 || C == 6)
            Item.setFlags(Item.flags() & ~Qt::ItemIsEditable);
    });
    preenchendo_ = false;
}

void TFLanca::DefinirEdicaoGrade(bool Sim)
{
    // AllEditTriggers opens the editor as soon as a cell becomes current, but columns 1, 2 and 6
    // stay closed through the item flags set in MostrarGrade. Turning the triggers off stops the
    // user only; code can still fill cells.
    grade_->setEditTriggers(Sim ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TFLanca::MostrarPedidos(const QList<QStringList>& Linhas)
{
    // The rows must exist before setItem can place anything in them, and an empty list clears the
    // table. A row with fewer than six values gets blank cells, since value(c) returns an empty
    // string past the end. The table owns the items and deletes those it replaces.
    pedidos_->setRowCount(static_cast<int>(Linhas.size()));
    for (int r = 0; r < Linhas.size(); ++r)
        for (int c = 0; c < 6; ++c)
            pedidos_->setItem(r, c, new QTableWidgetItem(Linhas[r].value(c)));
}

void TFLanca::DefinirStatus(const QString& Texto) { controles_.DefinirTexto(u"StatusBar1"_s, Texto); }

// --- keys

bool TFLanca::clicarSeHabilitado(const QString& Botao, int& Tecla)
{
    // The key is cleared and true returned whether or not the button is enabled. F3 with BtAltCab
    // disabled is therefore swallowed, and the button's enabled state alone decides whether the
    // shortcut acts.
    Tecla = 0;
    if (controles_.Habilitado(Botao))
        controles_.Clicar(Botao);
    return true;
}

bool TFLanca::TeclaF2(int& Tecla) { return clicarSeHabilitado(u"BtIncCab"_s, Tecla); }
bool TFLanca::TeclaF3(int& Tecla) { return clicarSeHabilitado(u"BtAltCab"_s, Tecla); }
bool TFLanca::TeclaF4(int& Tecla) { return clicarSeHabilitado(u"BtExcCab"_s, Tecla); }
bool TFLanca::TeclaF5(int& Tecla) { return clicarSeHabilitado(u"BtConsCab"_s, Tecla); }
bool TFLanca::TeclaF6(int& Tecla) { return clicarSeHabilitado(u"btImpCab"_s, Tecla); }
bool TFLanca::TeclaF8(int& Tecla) { return clicarSeHabilitado(u"BtPesqCab"_s, Tecla); }
bool TFLanca::TeclaF12(int& Tecla) { return clicarSeHabilitado(u"bbOKPedidoC"_s, Tecla); }

bool TFLanca::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    bool fechar = false;
    // protegido has to be evaluated first, as it is what fills fechar. The form closes only if the
    // engine call ended without an error and asked for it; after an exception it stays open with
    // the message shown.
    if (protegido([&] { fechar = motor_->TeclaEsc(); }) && fechar)
        Fechar();
    return true;
}

bool TFLanca::TeclaEnter(int& Tecla)
{
    // The memo and the grid need Enter for themselves. Tecla is left unchanged and the base
    // handling skipped; the grid's Enter is dealt with in eventFilter.
    if (Focado() == u"Observacao"_s || Focado() == u"GridProd"_s)
        return true;
    return TFrmChildBasico::TeclaEnter(Tecla);
}

bool TFLanca::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Enter on the order list does what a double click does. Both the main key and the keypad one
    // are tested because Qt gives them different codes.
    if (Objeto == pedidos_ && Evento->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Return ||
         static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Enter)) {
        protegido([this] { motor_->GridPedidoCDblClick(pedidos_->currentRow()); });
        return true;
    }
    if (Objeto == grade_ && Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // A cell being typed in: its editor's text is committed (it
            // reaches the engine), the editor closed, and the check runs
            // once, here; the key goes no further.
            QWidget* editor = QApplication::focusWidget();
            // A focused widget inside the grid other than the grid itself is taken to be an open
            // cell editor.
            if (editor && editor != grade_ && grade_->isAncestorOf(editor)) {
                QAbstractItemDelegate* delegado = grade_->itemDelegate();
                // The commit writes the item and so fires itemChanged, which hands the text to
                // DefinirCelula before GridProdEnter runs below. Checking first would test the
                // cell's previous value.
                emit delegado->commitData(editor);
                // NoHint keeps the view from going on to edit a neighbouring cell, so the check
                // starts from the cell just typed in.
                emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
                protegido([this] { motor_->GridProdEnter(); });
                return true;
            }
            // The cell's text reaches the engine first, then its check.
            QTimer::singleShot(0, this, [this] { protegido([this] { motor_->GridProdEnter(); }); });
        } else if (tecla == Qt::Key_Insert) {
            // Insert and Delete are consumed even when the engine call fails, since the result of
            // protegido is not used; the table never handles them itself.
            protegido([this] { motor_->GridProdInsert(); });
            return true;
        } else if (tecla == Qt::Key_Delete) {
            protegido([this] { motor_->PExcluiProd(); });
            return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TFLanca::event(QEvent* Evento)
{
    // The base class deletes the form on DeferredDelete: the event's type is
    // read first and nothing of the form is read after a deletion.
    const QEvent::Type tipo = Evento->type();
    const bool r = TFrmChildBasico::event(Evento);
    // Activations before the first showing are ignored, because showEvent must run FormShow ahead
    // of any FormActivate. The activation that follows the first showing does pass, so
    // FormActivate may run twice on opening.
    if (tipo == QEvent::WindowActivate && motor_ && mostrada_)
        protegido([this] { motor_->FormActivate(); });
    return r;
}

void TFLanca::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    if (motor_ && !mostrada_) {
        // Qt sends a show event again after each hide or restore, and this flag limits the block
        // to the first. It is set before the calls, so a show event arriving during FormShow does
        // not start it over. If FormShow throws, FormActivate is skipped and the pair is not tried
        // again.
        mostrada_ = true;
        protegido([this] {
            motor_->FormShow();
            motor_->FormActivate();
        });
    }
}

// --- observation of a billed order

TFObservacaoLanc::TFObservacaoLanc(const QString& Texto, QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FObservacaoLanc"_s);
    setWindowTitle(u"Observações "_s);
    resize(367, 236);
    auto* v = new QVBoxLayout(this);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(u"MemoObservacao"_s);
    memo_->setPlainText(Texto);
    v->addWidget(memo_);
    auto* linha = new QHBoxLayout;
    auto* ok = new QPushButton(u"&Ok"_s, this);
    ok->setObjectName(u"BtOk"_s);
    auto* cancelar = new QPushButton(u"&Cancelar"_s, this);
    cancelar->setObjectName(u"BtCancelar"_s);
    linha->addWidget(ok);
    linha->addWidget(cancelar);
    v->addLayout(linha);
    // The buttons only close the dialog with a result code. The text stays in memo_, and
    // AlteraObservacao reads it after an accept, while the dialog object still exists.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFObservacaoLanc::Texto() const { return memo_->toPlainText(); }
