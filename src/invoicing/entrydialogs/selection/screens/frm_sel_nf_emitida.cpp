/*
 * Lets the clerk search issued invoices, pick one, adjust its items and hand the choice back to
 * the caller. The mode reported by bo_ decides which columns, tabs and groups are shown and which
 * checks OK runs. notas_ holds the search result and visiveis_ the indices of the notes listed, so
 * both must change together; picking a note shrinks visiveis_ to that one. Edits go into the
 * note's items first and the grids are redrawn from them. carregando_ silences handlers during a
 * load, pesquisou_ marks a live search result, and escolhida_ locks the screen once a choice
 * stands.
 */
#include "invoicing/entrydialogs/selection/screens/frm_sel_nf_emitida.h"

#include "core/conexao/conexao.h"
#include "core/datas/date_util.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/linha_periodo.h"
#include "core/screens/num_edit.h"
#include "core/texto/formato_br.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/screens/exibe_series.h"
#include "model/estoque/screens/saida_lotes.h"
#include "model/estoque/series/contser.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace selNfEmitidaTela {

// A blank date with its separators, "  /  /    ", trims to "/  /" and counts as empty, like text
// with nothing in it.
bool snfTelaDataVazia(const QString& Data)
{
    const QString t = Data.trimmed();
    return t.isEmpty() || t == QLatin1String("/  /");
}

// Cells are read-only unless asked otherwise. Only the editable flag is removed, so a read-only
// cell can still be selected.
QTableWidgetItem* snfCelula(const QString& Texto, bool Editavel = false)
{
    auto* c = new QTableWidgetItem(Texto);
    if (!Editavel)
        c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

// Gives the six DIFAL fields the same format: two decimals, at most 12 characters and a starting
// value of 0.
TNumEdit* snfValorDifal(QWidget* Dono, const QString& Nome, bool SomenteLeitura)
{
    auto* e = new TNumEdit(Dono);
    e->setObjectName(Nome);
    e->SetDecimals(2);
    e->SetShowSeparator(true);
    e->setMaxLength(12);
    e->setReadOnly(SomenteLeitura);
    e->SetValue(0);
    return e;
}

// Returns the message to show, empty when the date is good. A blank field takes Padrao and skips
// validation. The completed date is written to the field before it is validated, so a refused date
// stays visible in its completed form.
QString snfValidaData(QLineEdit* Campo, const QString& Invalida, const QString& Rotulo, const QString& Padrao)
{
    if (snfTelaDataVazia(Campo->text())) {
        Campo->setText(Padrao);
        return {};
    }
    const QString completa = TDateUtil::CompletarDataHoje(Campo->text());
    if (completa.trimmed().isEmpty())
        return Invalida;
    Campo->setText(completa);
    try {
        TDateUtil::ValidarData(completa, Rotulo);
    } catch (const std::exception& e) {
        return MensagemDe(e);
    }
    return {};
}

}  // namespace selNfEmitidaTela

using namespace selNfEmitidaTela;

// The order matters: bo_ and the quantity decimals come before the widgets, and the widgets before
// carregaEstorno, which fills them. Without a stored cancellation the dialog starts with its grids
// disabled and waits for a search.
TfrmSelNFEmitida::TfrmSelNFEmitida(TColPedidoidevolucao* Devolucoes, TColPedidoIRelacionado* Relacionados,
                                   const QString& CodOper, const QString& TipoPedido, const QString& CodPedido,
                                   const QString& CFOP1, const QString& CFOP2, const QString& CFOP3,
                                   const QString& CFOP4, bool PossuiItens, QWidget* Dono)
    : QDialog(Dono), devolucoes_(Devolucoes), relacionados_(Relacionados), possuiItens_(PossuiItens)
{
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    bo_ = std::make_unique<TSelecaoNFEmitidaBO>(cn, CodOper, QStringList{CFOP1, CFOP2, CFOP3, CFOP4});
    // The parameter replaces the default number of decimals only when it is above zero.
    if (const auto paratlm = TParametrosBO::getInstancia(cn)->RetornaParatlm();
        paratlm && paratlm->GetDecimaisqtdedignf() > 0)
        casasQtd_ = paratlm->GetDecimaisqtdedignf();
    bo_->DefineCasasQuantidade(casasQtd_);
    bo_->DefineEscolhas(this);
    montaTela();
    // Both keys are needed to load a stored cancellation. If a note is found, carregaEstorno sets
    // escolhida_, and habilitaTela then locks the filters and OK.
    if (!TipoPedido.trimmed().isEmpty() && !CodPedido.trimmed().isEmpty()) {
        carregaEstorno(TipoPedido.trimmed(), CodPedido.trimmed());
        habilitaTela(false);
    }
    bo_->DefineParametroMultiplo(bo_->ParametroValidaMultiplo());
    configuraTela();
    if (!escolhida_)
        habilitaTela(false);
}

TfrmSelNFEmitida::~TfrmSelNFEmitida() = default;

// Escolha is written only after an accepted dialog; otherwise it stays as it was and false is
// returned.
bool TfrmSelNFEmitida::Executar(const IDialogosDigEmNf::TAberturaNotaEmitida& Abertura,
                                IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha)
{
    // The dialog receives plain pointers to these two lists and has them filled on OK. They are
    // declared before tela, so they outlive it, and the same lists are then shared with Escolha.
    auto devolvidos = std::make_shared<TColPedidoidevolucao>();
    auto relacionados = std::make_shared<TColPedidoIRelacionado>();
    TfrmSelNFEmitida tela(devolvidos.get(), relacionados.get(), Abertura.CodOper, Abertura.TipoPedido,
                          Abertura.CodPedido, Abertura.Cfop1, Abertura.Cfop2, Abertura.Cfop3, Abertura.Cfop4,
                          Abertura.PedidoComItens);
    if (dialogoModal::executar(tela) != QDialog::Accepted)
        return false;
    const auto& e = tela.Escolha();
    Escolha.NumNF = e.NumNF;
    Escolha.Serie = e.Serie;
    Escolha.TipoPedidoOrigem = e.TipoPedidoOrigem;
    Escolha.CodPedidoOrigem = e.CodPedidoOrigem;
    Escolha.CodCliente = e.CodClienteOrigem;
    Escolha.CodVendedor = e.CodVendedorOrigem;
    Escolha.ValorFCPUFDestino = e.ValorFCPUFDestino;
    Escolha.ValorICMSUFDestino = e.ValorICMSUFDestino;
    Escolha.ValorICMSUFOrigem = e.ValorICMSUFOrigem;
    Escolha.Justificativa = tela.memJustificativa->toPlainText();
    Escolha.Seriais = tela.Selecao().Series();
    // The lot list may be absent, in which case Escolha.Lotes gets nothing added.
    if (const auto& lotes = tela.Selecao().LotesSelecionados())
        for (const auto& l : lotes->Itens()) {
            IDialogosDigEmNf::TNotaEmitidaEscolhida::TLote lote;
            lote.CodProd = l->GetCodProd();
            lote.CodLote = l->GetCodlote();
            // Supplier and document come from the originating lot; when there is none, both stay
            // empty in the copy.
            if (const auto& origem = l->GetLote()) {
                lote.CodFornec = origem->GetCodFornec();
                lote.Documento = origem->GetDocumento();
            }
            lote.Fabricacao = l->GetDt_Fabricacao().date();
            lote.Validade = l->GetDt_Validade().date();
            lote.Quantidade = l->GetQuantidade();
            Escolha.Lotes.append(lote);
        }
    Escolha.Devolvidos = devolvidos;
    Escolha.Relacionados = relacionados;
    return true;
}

// Creates the widgets and connects them, with no data loaded yet. Visibility is left to
// configuraTela and enabling to habilitaTela.
void TfrmSelNFEmitida::montaTela()
{
    setObjectName(u"frmSelNFEmitida"_s);
    setWindowTitle(u"Seleção de Nota Emitida"_s);
    auto* layout = new QVBoxLayout(this);

    grpFiltros = new QGroupBox(u" Nota Fiscal emitida anteriormente "_s, this);
    auto* f = new QGridLayout(grpFiltros);
    // Each filter field gets a length limit and sends its keys through eventFilter, which runs the
    // checks on Enter.
    const auto edit = [&](const QString& Nome, int Tamanho) {
        auto* e = new QLineEdit(grpFiltros);
        e->setObjectName(Nome);
        e->setMaxLength(Tamanho);
        e->installEventFilter(this);
        return e;
    };
    edtDataIni = edit(u"edtDataIni"_s, 10);
    edtDataFim = edit(u"edtDataFim"_s, 10);
    edtCodCliente = edit(u"edtCodCliente"_s, 8);
    edtCodCliente->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), edtCodCliente));
    edtCliente = edit(u"edtCliente"_s, 150);
    edtCliente->setReadOnly(true);
    edtNumNF = edit(u"edtNumNF"_s, 8);
    edtNumNF->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), edtNumNF));
    edtSerie = edit(u"edtSerie"_s, 4);
    // textEdited fires for the user's typing but not for setText, so writing back the upper-case
    // text doesn't call this handler again.
    connect(edtSerie, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper())
            edtSerie->setText(t.toUpper());
    });
    // Once the code is emptied the name goes too, so the screen doesn't show a customer that isn't
    // part of the filter.
    connect(edtCodCliente, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().isEmpty())
            edtCliente->clear();
    });
    btnPesquisa = new QPushButton(u"&Pesquisa"_s, grpFiltros);
    btnPesquisa->setObjectName(u"btnPesquisa"_s);
    PMontaLinhaPeriodo(f, 0, grpFiltros, u"Período"_s, edtDataIni, edtDataFim);
    f->addWidget(new QLabel(u"Cliente"_s, grpFiltros), 1, 0);
    f->addWidget(edtCodCliente, 1, 1);
    f->addWidget(edtCliente, 1, 2, 1, 3);
    f->addWidget(new QLabel(u"Número NF"_s, grpFiltros), 2, 0);
    f->addWidget(edtNumNF, 2, 1);
    f->addWidget(new QLabel(u"Série"_s, grpFiltros), 2, 2);
    f->addWidget(edtSerie, 2, 3);
    f->addWidget(btnPesquisa, 2, 4);
    layout->addWidget(grpFiltros);

    pnlSaldo = new QWidget(this);
    auto* s = new QHBoxLayout(pnlSaldo);
    chkSaldoTodosItens = new QCheckBox(u"Importar o saldo de todos os itens da nota de simples faturamento"_s, pnlSaldo);
    chkSaldoTodosItens->setObjectName(u"chkSaldoTodosItens"_s);
    s->addWidget(chkSaldoTodosItens);
    layout->addWidget(pnlSaldo);

    pgcNFEmitidas = new QTabWidget(this);
    pgcNFEmitidas->setObjectName(u"pgcNFEmitidas"_s);
    auto* abaNotas = new QWidget(pgcNFEmitidas);
    auto* ln = new QVBoxLayout(abaNotas);
    dbgNFEmitida = new QTableWidget(0, 6, abaNotas);
    dbgNFEmitida->setObjectName(u"dbgNFEmitida"_s);
    dbgNFEmitida->setHorizontalHeaderLabels(
        {u"Nota Fiscal"_s, u"Série"_s, u"Data Emissão"_s, u"Cliente"_s, u"Tipo de Operação"_s, u"CFOPs"_s});
    dbgNFEmitida->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgNFEmitida->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgNFEmitida->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgNFEmitida->verticalHeader()->setVisible(false);
    dbgNFEmitida->installEventFilter(this);
    ln->addWidget(dbgNFEmitida);
    auto* dica = new QLabel(u"<Para selecionar uma nota utilizar o duplo clique sobre a informação desejada>"_s, abaNotas);
    dica->setStyleSheet(u"color: blue"_s);
    ln->addWidget(dica);
    pgcNFEmitidas->addTab(abaNotas, u"Notas Fiscais"_s);

    auto* abaItens = new QWidget(pgcNFEmitidas);
    auto* li = new QVBoxLayout(abaItens);
    chkTodosItens = new QCheckBox(abaItens);
    chkTodosItens->setObjectName(u"chkTodosItens"_s);
    li->addWidget(chkTodosItens);
    dbgItensNF = new QTableWidget(0, 8, abaItens);
    dbgItensNF->setObjectName(u"dbgItensNF"_s);
    dbgItensNF->setHorizontalHeaderLabels({QString(), u"Código"_s, u"Produto"_s, u"Grade"_s, u"CFOP"_s, u"Saldo"_s,
                                           u"Qtde. a Entregar"_s, u"Saldo Restante"_s});
    // Blue headings mark the two columns that mostraItens can make editable, CFOP and the
    // quantity.
    dbgItensNF->horizontalHeaderItem(ciCfop)->setForeground(Qt::blue);
    dbgItensNF->horizontalHeaderItem(ciQtde)->setForeground(Qt::blue);
    dbgItensNF->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers apply to the whole grid, but the flags set by snfCelula still decide which
    // cells open an editor.
    dbgItensNF->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    dbgItensNF->verticalHeader()->setVisible(false);
    li->addWidget(dbgItensNF);
    pgcNFEmitidas->addTab(abaItens, u"Itens"_s);
    layout->addWidget(pgcNFEmitidas);

    grpDifal = new QGroupBox(u"Valores de DIFAL"_s, this);
    grpDifal->setObjectName(u"grpDifal"_s);
    auto* d = new QGridLayout(grpDifal);
    edtFCP = snfValorDifal(grpDifal, u"edtFCP"_s, true);
    edtICMSDestino = snfValorDifal(grpDifal, u"edtICMSDestino"_s, true);
    edtICMSOrigem = snfValorDifal(grpDifal, u"edtICMSOrigem"_s, true);
    edtValorFCPUFDestino = snfValorDifal(grpDifal, u"edtValorFCPUFDestino"_s, false);
    edtValorICMSUFDestino = snfValorDifal(grpDifal, u"edtValorICMSUFDestino"_s, false);
    edtValorICMSUFOrigem = snfValorDifal(grpDifal, u"edtValorICMSUFOrigem"_s, false);
    d->addWidget(new QLabel(u"Nota de origem"_s, grpDifal), 0, 1);
    d->addWidget(new QLabel(u"A complementar"_s, grpDifal), 0, 2);
    const QStringList rotulos{u"Valor do FCP da UF Destino"_s, u"Valor do ICMS da UF Destino"_s,
                              u"Valor do ICMS da UF Origem"_s};
    // Each pair is one line of the group: the origin note's read-only total on the left and the
    // amount to complement on the right. The order has to match rotulos.
    const QList<QPair<TNumEdit*, TNumEdit*>> pares{{edtFCP, edtValorFCPUFDestino},
                                                   {edtICMSDestino, edtValorICMSUFDestino},
                                                   {edtICMSOrigem, edtValorICMSUFOrigem}};
    for (int i = 0; i < 3; ++i) {
        d->addWidget(new QLabel(rotulos[i], grpDifal), i + 1, 0);
        d->addWidget(pares[i].first, i + 1, 1);
        d->addWidget(pares[i].second, i + 1, 2);
    }
    layout->addWidget(grpDifal);

    grpJustificativa = new QGroupBox(u" Justificativa do estorno ao fisco "_s, this);
    grpJustificativa->setObjectName(u"grpJustificativa"_s);
    auto* j = new QVBoxLayout(grpJustificativa);
    memJustificativa = new QPlainTextEdit(grpJustificativa);
    memJustificativa->setObjectName(u"memJustificativa"_s);
    // Cuts the text to 2000 characters. setPlainText fires textChanged again, but by then the size
    // is 2000 and the handler stops there.
    connect(memJustificativa, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = memJustificativa->toPlainText();
        if (t.size() > 2000)
            memJustificativa->setPlainText(t.left(2000));
    });
    j->addWidget(memJustificativa);
    layout->addWidget(grpJustificativa);

    auto* botoes = new QHBoxLayout;
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    // Keeps Enter from clicking a button, since keyPressEvent uses that key to move between
    // fields.
    btnOk->setAutoDefault(false);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnLimpar->setAutoDefault(false);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    btnSair->setAutoDefault(false);
    btnPesquisa->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnLimpar);
    botoes->addWidget(btnSair);
    layout->addLayout(botoes);
    auto* status = new QHBoxLayout;
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar2 = new QLabel(this);
    StatusBar2->setObjectName(u"StatusBar2"_s);
    status->addWidget(StatusBar1);
    status->addWidget(StatusBar2, 1);
    layout->addLayout(status);

    connect(btnPesquisa, &QPushButton::clicked, this, [this] { btnPesquisaClick(); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] {
        btnLimparClick();
        edtDataIni->setFocus();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
    connect(dbgNFEmitida, &QTableWidget::cellDoubleClicked, this, [this] { dbgNFEmitidaDblClick(); });
    // Only the check column toggles an item; a double click elsewhere is left to the cell editor.
    connect(dbgItensNF, &QTableWidget::cellDoubleClicked, this, [this](int, int Coluna) {
        if (Coluna == ciSel)
            dbgItensNFDblClick();
    });
    // cellChanged also fires when code changes a cell, which is why mostraItens and itemAlterado
    // block the grid's signals while they write.
    connect(dbgItensNF, &QTableWidget::cellChanged, this, [this](int l, int c) { itemAlterado(l, c); });
    connect(chkTodosItens, &QCheckBox::clicked, this, [this] { chkTodosItensClick(); });
    connect(chkSaldoTodosItens, &QCheckBox::clicked, this, [this] { chkSaldoTodosItensClick(); });
    connect(pgcNFEmitidas, &QTabWidget::currentChanged, this, [this] { filtraItensNota(); });
}

// Fits the screen to the mode. The check, balance and quantity columns belong to mdEntrega, the
// DIFAL group to mdDifal and the justification to mdEstorno. In mdDifal the items tab is hidden,
// and dbgNFEmitidaDblClick reads that visibility to choose its next step.
void TfrmSelNFEmitida::configuraTela()
{
    const auto modo = bo_->Modo();
    const bool entrega = modo == TSelecaoNFEmitidaBO::mdEntrega;
    pnlSaldo->setVisible(entrega);
    chkTodosItens->setVisible(entrega);
    for (int c : {int(ciSel), int(ciSaldo), int(ciQtde), int(ciRestante)})
        dbgItensNF->setColumnHidden(c, !entrega);
    const auto parafat = TParametrosBO::getInstancia(TConexao::getInstancia()->GetConexao())->RetornaParafat();
    // The Grade column shows only when the parameter is exactly "S"; missing parameters hide it.
    dbgItensNF->setColumnHidden(ciGrade, !(parafat && parafat->GetControlegrade().trimmed() == QLatin1String("S")));
    const bool difal = modo == TSelecaoNFEmitidaBO::mdDifal;
    grpDifal->setVisible(difal);
    grpJustificativa->setVisible(modo == TSelecaoNFEmitidaBO::mdEstorno);
    pgcNFEmitidas->setTabVisible(1, !difal);
    pgcNFEmitidas->setCurrentIndex(0);
}

// Ativo governs the grids, while the filters depend on livre, which is false once a note is chosen
// or when the order already has items. OK needs both: after limpaTela, with Ativo false and livre
// true, the filters are open but OK is closed.
void TfrmSelNFEmitida::habilitaTela(bool Ativo)
{
    dbgNFEmitida->setEnabled(Ativo);
    dbgItensNF->setEnabled(Ativo);
    const bool livre = !escolhida_ && !possuiItens_;
    grpFiltros->setEnabled(livre);
    memJustificativa->setReadOnly(!livre);
    btnPesquisa->setEnabled(livre);
    btnLimpar->setEnabled(livre);
    btnOk->setEnabled(Ativo && livre);
    // The amounts to complement are closed in either state; dbgNFEmitidaDblClick opens them once a
    // note is picked.
    edtValorFCPUFDestino->setEnabled(false);
    edtValorICMSUFDestino->setEnabled(false);
    edtValorICMSUFOrigem->setEnabled(false);
}

// Returns the dialog to its state before a search. Resetting pesquisou_ makes the next Esc offer
// to leave the dialog instead of aborting the search. The focus is left to the callers.
void TfrmSelNFEmitida::limpaTela()
{
    pesquisou_ = false;
    for (QLineEdit* e : {edtDataIni, edtDataFim, edtCodCliente, edtCliente, edtNumNF, edtSerie})
        e->clear();
    for (TNumEdit* e : {edtFCP, edtICMSDestino, edtICMSOrigem, edtValorFCPUFDestino, edtValorICMSUFDestino,
                        edtValorICMSUFOrigem})
        e->SetValue(0);
    // Both lists are emptied before mostraNotas, because indices left in visiveis_ would point
    // past the end of notas_.
    notas_.clear();
    visiveis_.clear();
    bo_->Series().clear();
    for (QCheckBox* c : {chkSaldoTodosItens, chkTodosItens}) {
        const QSignalBlocker b(c);
        c->setChecked(false);
    }
    memJustificativa->clear();
    mostraNotas();
    habilitaTela(false);
    pgcNFEmitidas->setCurrentIndex(0);
    StatusBar1->clear();
    StatusBar2->clear();
}

void TfrmSelNFEmitida::btnLimparClick() { limpaTela(); }

// The pointer leads into notas_ and is good only until that list is replaced or cleared. With
// visiveis_ {3, 7}, row 1 gives notas_[7] and no current row gives null. With {7} alone that note
// is returned even without a current row, so callers needn't have a row selected.
TSelecaoNFEmitidaBO::TNota* TfrmSelNFEmitida::notaAtual()
{
    const int linha = dbgNFEmitida->currentRow();
    if (linha < 0 || linha >= visiveis_.size())
        return visiveis_.size() == 1 ? &notas_[visiveis_[0]] : nullptr;
    return &notas_[visiveis_[linha]];
}

// Rebuilds the list from visiveis_, puts the cursor on the first row and then refreshes the items,
// so both grids stay on the same note.
void TfrmSelNFEmitida::mostraNotas()
{
    const QSignalBlocker b(dbgNFEmitida);
    dbgNFEmitida->setRowCount(static_cast<int>(visiveis_.size()));
    for (int l = 0; l < visiveis_.size(); ++l) {
        const auto& n = notas_[visiveis_[l]];
        const QStringList valores{n.NumNF, n.Serie, n.DataEmissao, n.Cliente, n.TipoOperacao, n.CFOPs};
        for (int c = 0; c < valores.size(); ++c)
            dbgNFEmitida->setItem(l, c, snfCelula(valores[c]));
    }
    if (!visiveis_.isEmpty())
        dbgNFEmitida->setCurrentCell(0, 0);
    mostraItens();
}

// Redraws the items of the current note, or no rows without one. CFOP can be edited until a choice
// is made, the quantity only in mdEntrega as well.
void TfrmSelNFEmitida::mostraItens()
{
    // Without the block each setItem would reach itemAlterado as if the clerk had typed the value.
    const QSignalBlocker b(dbgItensNF);
    const auto* n = visiveis_.size() == 1 || dbgNFEmitida->currentRow() >= 0 ? notaAtual() : nullptr;
    const int linhas = n ? static_cast<int>(n->Itens.size()) : 0;
    dbgItensNF->setRowCount(linhas);
    const auto qtd = [this](double v) { return formatoBR::numero(v, casasQtd_, false); };
    const bool entrega = bo_->Modo() == TSelecaoNFEmitidaBO::mdEntrega;
    for (int l = 0; l < linhas; ++l) {
        const auto& i = n->Itens[l];
        auto* sel = snfCelula(QString());
        sel->setCheckState(i.Selecionado ? Qt::Checked : Qt::Unchecked);
        dbgItensNF->setItem(l, ciSel, sel);
        dbgItensNF->setItem(l, ciCodigo, snfCelula(i.CodProd));
        dbgItensNF->setItem(l, ciProduto, snfCelula(i.Produto));
        dbgItensNF->setItem(l, ciGrade, snfCelula(i.Grade));
        dbgItensNF->setItem(l, ciCfop, snfCelula(i.CFOP, !escolhida_));
        dbgItensNF->setItem(l, ciSaldo, snfCelula(qtd(i.SaldoEntregar)));
        dbgItensNF->setItem(l, ciQtde, snfCelula(qtd(i.QtdeEntregar), entrega && !escolhida_));
        dbgItensNF->setItem(l, ciRestante, snfCelula(qtd(i.SaldoRestante)));
    }
}

// Checks the filters, empties the old list, searches and shows the result. The checks run in a
// fixed order because they also rewrite the fields: dates, customer, then the invoice number, and
// the search reads the texts after that.
void TfrmSelNFEmitida::btnPesquisaClick()
{
    btnPesquisa->setEnabled(false);
    // The destructor enables the button again on whichever way the method is left, the early
    // returns included.
    struct Reabilita {
        QPushButton* b;
        ~Reabilita() { b->setEnabled(true); }
    } reabilita{btnPesquisa};
    const QString filtro = bo_->ValidaFiltros(edtDataIni->text(), edtDataFim->text(), edtCodCliente->text(),
                                              edtNumNF->text(), edtSerie->text());
    if (!filtro.isEmpty()) {
        TMessageUtil::MostrarAlerta(filtro, edtDataIni);
        return;
    }
    // With at least one filter given, blank dates are filled by the exit checks: a search by
    // number alone gets 01/01/1950 and 01/01/2999. With no filter at all the dates stay blank.
    const bool algum = !snfTelaDataVazia(edtDataIni->text()) || !snfTelaDataVazia(edtDataFim->text())
                       || !edtCodCliente->text().trimmed().isEmpty() || !edtNumNF->text().trimmed().isEmpty()
                       || !edtSerie->text().trimmed().isEmpty();
    if (algum && (!edtDataIniExit() || !edtDataFimExit()))
        return;
    if (!edtCodCliente->text().trimmed().isEmpty() && !edtCodClienteExit())
        return;
    edtNumNFExit();
    // While this is set, filtraItensNota and itemAlterado return without doing anything. Disabling
    // the dialog also keeps the clerk from clicking or typing during the search.
    carregando_ = true;
    notas_.clear();
    visiveis_.clear();
    mostraNotas();
    setEnabled(false);
    try {
        StatusBar1->setText(u"Pesquisa"_s);
        StatusBar2->setText(u"Processando notas de saída..."_s);
        TSelecaoNFEmitidaBO::TFiltros f{edtDataIni->text(), edtDataFim->text(), edtCodCliente->text(),
                                        edtNumNF->text(), edtSerie->text()};
        // The callback puts the progress text received from bo_ into the second status label.
        notas_ = bo_->Pesquisa(f, [this](const QString& Texto) { StatusBar2->setText(Texto); });
    } catch (const std::exception& e) {
        // The dialog is made usable and the flag reset before the message, as the normal ending
        // below isn't reached from here.
        setEnabled(true);
        carregando_ = false;
        TMessageUtil::MostrarErro(u"Falha ao buscar os dados das notas fiscais emitidas. \r"_s + MensagemDe(e));
        return;
    }
    if (!notas_.isEmpty()) {
        {
            const QSignalBlocker b(chkSaldoTodosItens);
            // Each new result starts with the full-balance box ticked; atualizaMarcadores takes
            // the tick off when a quantity differs.
            chkSaldoTodosItens->setChecked(true);
        }
        StatusBar2->clear();
        // At first the whole result is visible, so three notes give {0, 1, 2}.
        for (int i = 0; i < notas_.size(); ++i)
            visiveis_ << i;
        pesquisou_ = true;
        habilitaTela(true);
    } else {
        limpaTela();
    }
    pgcNFEmitidas->setCurrentIndex(0);
    // A disabled dialog can't give focus to a child, so it is enabled before setFocus below.
    // carregando_ has to be off as well, or filtraItensNota would do nothing when a single note is
    // picked automatically.
    setEnabled(true);
    carregando_ = false;
    mostraNotas();
    if (notas_.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não foram encontradas notas fiscal para os filtros indicados."_s, edtDataIni);
        return;
    }
    dbgNFEmitida->setFocus();
    // A lone result is picked as if it had been double-clicked.
    if (notas_.size() == 1)
        dbgNFEmitidaDblClick();
}

// Having no current note is refused with a fixed message; otherwise bo_ judges the note, and empty
// text means it is accepted. When this returns true, notaAtual() was not null.
bool TfrmSelNFEmitida::validaNotaSelecionada()
{
    const auto* n = notaAtual();
    const QString m = n ? bo_->ValidaNotaSelecionada(*n) : u"Nota fiscal emitida anteriormente, não foi selecionada."_s;
    if (m.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(m);
    return false;
}

// Works as a switch: the first double click keeps only that note in the list, and a second one
// brings the whole list back. It does nothing once a choice is final or when the note is refused.
void TfrmSelNFEmitida::dbgNFEmitidaDblClick()
{
    if (visiveis_.isEmpty() || escolhida_ || !validaNotaSelecionada())
        return;
    auto* n = notaAtual();
    n->Selecionado = !n->Selecionado;
    // n points into notas_, so its distance from the start is its index: the third note gives 2
    // and visiveis_ becomes {2}. This must be worked out before notas_ changes.
    const int indice = static_cast<int>(n - notas_.data());
    if (n->Selecionado && visiveis_.size() > 1) {
        visiveis_ = {indice};
    } else if (!n->Selecionado) {
        StatusBar2->clear();
        visiveis_.clear();
        for (int i = 0; i < notas_.size(); ++i)
            visiveis_ << i;
    }
    mostraNotas();
    // Several notes visible means the selection was undone, so there is no single note to go on
    // with.
    if (visiveis_.size() != 1)
        return;
    const auto& nota = notas_[visiveis_[0]];
    // The items tab is hidden only in mdDifal, so this sends the other modes to the items.
    // filtraItensNota is called directly too, since currentChanged fires only if the tab really
    // changes.
    if (pgcNFEmitidas->isTabVisible(1)) {
        pgcNFEmitidas->setCurrentIndex(1);
        filtraItensNota();
        dbgItensNF->setFocus();
        return;
    }
    edtFCP->SetValue(nota.TotalFCPUFDest);
    edtICMSDestino->SetValue(nota.TotalICMSUFDest);
    edtICMSOrigem->SetValue(nota.TotalICMSUFRemet);
    edtValorFCPUFDestino->setEnabled(true);
    edtValorICMSUFDestino->setEnabled(true);
    const QDate data = QDate::fromString(nota.DataEmissao, u"dd/MM/yyyy"_s);
    // The origin-state amount opens only while the percentage for the issue date is below 100: at
    // 80 it can be typed, at 100 it stays closed.
    edtValorICMSUFOrigem->setEnabled(PercentualPartilhaDIFAL(data) < 100);
    edtValorFCPUFDestino->setFocus();
}

// Prepares the items of the current note: status text, check marks and cursor. It runs on each tab
// change, from the double click and before a cancellation is confirmed.
void TfrmSelNFEmitida::filtraItensNota()
{
    if (visiveis_.isEmpty() || carregando_)
        return;
    auto* n = notaAtual();
    if (!n)
        return;
    StatusBar2->setText(u"NF-e: "_s + n->NumNF + u" | Série: "_s + n->Serie + u" | Data Emissão: "_s + n->DataEmissao
                        + u" | Cliente: "_s + n->Cliente);
    if (bo_->Modo() == TSelecaoNFEmitidaBO::mdEntrega) {
        const QSignalBlocker b(chkTodosItens);
        chkTodosItens->setChecked(true);
    }
    // Items are selected if they belong to the current note and unselected in all the others. This
    // overwrites marks changed by hand, so a tab change selects the whole note again.
    for (auto& outra : notas_)
        for (auto& i : outra.Itens)
            i.Selecionado = &outra == n;
    // Read before the redraw, then limited to the rows there are: -1 becomes 0, and row 7 in a
    // grid of 5 rows becomes 4.
    const int linha = dbgItensNF->currentRow();
    mostraItens();
    if (dbgItensNF->rowCount() > 0)
        dbgItensNF->setCurrentCell(qBound(0, linha, dbgItensNF->rowCount() - 1), ciQtde);
}

// Derives the two check boxes from the items after an edit. The all-items box is ticked unless an
// unselected item turns up. The full-balance box is only ever unticked here; ticking it is up to
// the clerk or a new search.
void TfrmSelNFEmitida::atualizaMarcadores()
{
    auto* n = notaAtual();
    if (!n)
        return;
    atualizandoMarcadores_ = true;
    const QSignalBlocker b1(chkTodosItens), b2(chkSaldoTodosItens);
    chkTodosItens->setChecked(true);
    for (const auto& i : n->Itens) {
        if (!i.Selecionado) {
            chkTodosItens->setChecked(false);
            break;
        }
        // The tolerance absorbs floating-point noise. With a balance of 10, a quantity of 8
        // differs by 2 and unticks the box, while 9.99999999 still counts as the full balance.
        if (std::abs(i.QtdeEntregar - i.SaldoEntregar) > 0.0000001 && chkSaldoTodosItens->isChecked())
            chkSaldoTodosItens->setChecked(false);
    }
    atualizandoMarcadores_ = false;
}

// Flips the item itself and then redraws the grid from it. The cursor is put back on the check
// column, and the two boxes are brought in line last.
void TfrmSelNFEmitida::dbgItensNFDblClick()
{
    auto* n = notaAtual();
    const int l = dbgItensNF->currentRow();
    if (!n || l < 0 || l >= n->Itens.size() || escolhida_)
        return;
    n->Itens[l].Selecionado = !n->Itens[l].Selecionado;
    mostraItens();
    dbgItensNF->setCurrentCell(l, ciSel);
    atualizaMarcadores();
}

// Takes a typed CFOP or quantity into the item and then writes the row back from the item, so the
// grid shows what was actually stored. Changes are ignored during a load and outside a live search
// result.
void TfrmSelNFEmitida::itemAlterado(int Linha, int Coluna)
{
    auto* n = notaAtual();
    if (!n || carregando_ || !pesquisou_ || Linha < 0 || Linha >= n->Itens.size())
        return;
    auto& item = n->Itens[Linha];
    const QString texto = dbgItensNF->item(Linha, Coluna)->text();
    if (Coluna == ciCfop) {
        const QString recusa = bo_->ValidaCFOPDigitado(texto);
        if (!recusa.isEmpty()) {
            TMessageUtil::MostrarAlerta(recusa);
            // A refused CFOP empties the item's CFOP, and the cell goes blank with it instead of
            // returning to the earlier code.
            item.CFOP.clear();
        } else {
            item.CFOP = texto.trimmed();
        }
    } else if (Coluna == ciQtde) {
        // An emptied quantity changes nothing in the item, and the method leaves before the row is
        // rewritten.
        if (texto.trimmed().isEmpty())
            return;
        // bo_ receives the item itself, and the new quantity and remaining balance are read back
        // from it below. A refused amount is therefore replaced on screen by whatever the item
        // then holds.
        const QString recusa = bo_->AlteraQuantidadeEntregar(item, TNumEdit::TextoParaValor(texto), n->CodCliente);
        if (!recusa.isEmpty())
            TMessageUtil::MostrarAlerta(recusa);
    } else {
        return;
    }
    // The row's cells are rewritten in place: the one being edited stays.
    const QSignalBlocker b(dbgItensNF);
    const auto qtd = [this](double v) { return formatoBR::numero(v, casasQtd_, false); };
    dbgItensNF->item(Linha, ciSel)->setCheckState(item.Selecionado ? Qt::Checked : Qt::Unchecked);
    dbgItensNF->item(Linha, ciCfop)->setText(item.CFOP);
    dbgItensNF->item(Linha, ciQtde)->setText(qtd(item.QtdeEntregar));
    dbgItensNF->item(Linha, ciRestante)->setText(qtd(item.SaldoRestante));
    atualizaMarcadores();
}

// Copies the box's state to all items of the current note. The quantities are left as they are.
void TfrmSelNFEmitida::chkTodosItensClick()
{
    auto* n = notaAtual();
    if (atualizandoMarcadores_ || !n)
        return;
    for (auto& i : n->Itens)
        i.Selecionado = chkTodosItens->isChecked();
    mostraItens();
}

// Ticked, each item is asked to deliver its whole balance; unticked, 0. Balances of 10 and 4 thus
// give 10 and 4, or 0 and 0. Each item goes through the same rule as a typed quantity and may be
// refused on its own.
void TfrmSelNFEmitida::chkSaldoTodosItensClick()
{
    auto* n = notaAtual();
    if (atualizandoMarcadores_ || !n || n->Itens.isEmpty())
        return;
    QStringList recusas;
    for (auto& i : n->Itens) {
        const QString r =
            bo_->AlteraQuantidadeEntregar(i, chkSaldoTodosItens->isChecked() ? i.SaldoEntregar : 0, n->CodCliente);
        if (!r.isEmpty())
            recusas << r;
    }
    mostraItens();
    // Refusals are collected and shown after the redraw, so the loop isn't interrupted by messages
    // and the grid already shows the result behind them.
    for (const QString& r : recusas)
        TMessageUtil::MostrarAlerta(r);
    // An item whose quantity still differs from its balance, for example after a refusal, can take
    // the tick off the box again.
    atualizaMarcadores();
}

// Checks run from the mode's own rules to the note and then its items, and the first failure
// leaves the dialog open. Only after all have passed is the selection built and the dialog
// accepted.
void TfrmSelNFEmitida::btnOkClick()
{
    const auto modo = bo_->Modo();
    if (modo == TSelecaoNFEmitidaBO::mdDifal) {
        const QString m = TSelecaoNFEmitidaBO::ValidaValoresDifal(
            edtValorFCPUFDestino->Value(), edtValorICMSUFDestino->Value(), edtValorICMSUFOrigem->Value());
        if (!m.isEmpty()) {
            TMessageUtil::MostrarAlerta(m, edtValorFCPUFDestino);
            return;
        }
    }
    if (modo == TSelecaoNFEmitidaBO::mdEstorno) {
        // Selects all items of the note again, so a cancellation covers the whole note whatever
        // was unticked before.
        filtraItensNota();
        const QString m = TSelecaoNFEmitidaBO::ValidaJustificativa(memJustificativa->toPlainText());
        if (!m.isEmpty()) {
            TMessageUtil::MostrarAlerta(m, memJustificativa);
            return;
        }
    }
    if (!validaNotaSelecionada())
        return;
    auto* n = notaAtual();
    if (modo == TSelecaoNFEmitidaBO::mdEntrega) {
        const QSignalBlocker b(chkTodosItens);
        chkTodosItens->setChecked(true);
    }
    QStringList informacoes;
    QString m;
    // informacoes gathers notices that are shown whether or not the check passes, while m holds
    // the reason for a refusal. The items are redrawn afterwards because the note is passed in
    // directly and its items may have changed.
    const bool passou = bo_->ValidaItens(*n, informacoes, m);
    for (const QString& i : informacoes)
        TMessageUtil::MostrarInformacao(i);
    mostraItens();
    if (!passou) {
        // A refusal may come without a message; then only the focus goes back to the items.
        if (!m.isEmpty())
            TMessageUtil::MostrarAlerta(m, dbgItensNF);
        else
            dbgItensNF->setFocus();
        return;
    }
    // Fills escolha_ and, through the plain pointers, the two lists that Executar hands to its
    // caller.
    escolha_ = bo_->RetornaSelecao(*n, edtValorFCPUFDestino->Value(), edtValorICMSUFDestino->Value(),
                                   edtValorICMSUFOrigem->Value(), devolucoes_, relacionados_);
    // Set before habilitaTela, which reads it to lock the filters and OK.
    escolhida_ = true;
    pesquisou_ = false;
    habilitaTela(false);
    accept();
}

// Asks first only when notes are loaded and none has been confirmed. A stored cancellation counts
// as chosen, so it closes without a question.
void TfrmSelNFEmitida::btnSairClick()
{
    if (!notas_.isEmpty() && !escolhida_
        && !TMessageUtil::Perguntar(u"Atenção!\r \rAs informações existentes na tela não serão retornadas para a "
                                    "\rnota fiscal que está sendo gerada. \rDeseja continuar?"_s))
        return;
    reject();
}

// Shows a cancellation saved earlier as the one chosen note. If none is found the screen stays
// empty and escolhida_ stays false, which the constructor then treats as a normal opening.
void TfrmSelNFEmitida::carregaEstorno(const QString& TipoPedido, const QString& CodPedido)
{
    carregando_ = true;
    QString justificativa;
    std::optional<TSelecaoNFEmitidaBO::TNota> nota;
    try {
        nota = bo_->CarregaEstorno(TipoPedido, CodPedido, justificativa);
    } catch (...) {
        // The flag is reset before the exception goes on to whoever opened the dialog.
        carregando_ = false;
        throw;
    }
    carregando_ = false;
    if (!nota)
        return;
    // Zero amounts and null lists are passed because this only restores escolha_ for display and
    // collects no new items to return.
    escolha_ = bo_->RetornaSelecao(*nota, 0, 0, 0, nullptr, nullptr);
    // Must come before mostraNotas, which would otherwise draw the CFOP cells as editable.
    escolhida_ = true;
    notas_ = {*nota};
    visiveis_ = {0};
    memJustificativa->setPlainText(justificativa);
    mostraNotas();
}

// Opens the series dialog on the shared connection and passes ownership of the chosen list to the
// caller.
std::unique_ptr<TColContser> TfrmSelNFEmitida::EscolheSeries(const TColContser& Disponiveis, double Quantidade,
                                                             const QString& CodProd, const QString& Descricao)
{
    return TFrmExibeSeries::FExibeSeries(TConexao::getInstancia()->GetConexao(), Disponiveis, Quantidade, CodProd,
                                         Descricao, 0);
}

std::unique_ptr<TColLotemovbaixa> TfrmSelNFEmitida::EscolheLotes(const TColLotes& Lotes, const QString& CodCliente,
                                                                 double Quantidade, int Decimais,
                                                                 const QString& Fracionado)
{
    // Brings the items tab forward first, so the items are what the clerk sees behind the lot
    // dialog.
    pgcNFEmitidas->setCurrentIndex(1);
    return TfrmSaidaLotes::FSelecionaLotes(&Lotes, CodCliente, Quantidade, nullptr, u"51"_s, u"0"_s, Decimais,
                                           Fracionado, nullptr, true, false, TConexao::getInstancia()->GetConexao());
}

// A blank initial date becomes 01/01/1950. The period is compared only when the final date is
// filled in, so a half-typed period doesn't raise an error.
bool TfrmSelNFEmitida::edtDataIniExit()
{
    QString m = snfValidaData(edtDataIni, u"Data inicial inválida."_s, u"Data inicial"_s, u"01/01/1950"_s);
    if (m.isEmpty() && !snfTelaDataVazia(edtDataFim->text())) {
        try {
            TDateUtil::ValidarPeriodo(edtDataIni->text(), edtDataFim->text(), u"Data inicial"_s, u"data final"_s,
                                      u"Ini"_s, true);
        } catch (const std::exception& e) {
            m = MensagemDe(e);
        }
    }
    if (m.isEmpty())
        return true;
    // The field to blame is found by searching the message text, so rewording that message changes
    // which field gets the alert. A wrong final date is cleared, while a wrong initial date stays
    // for correction.
    QLineEdit* campo = m.contains(u"final inválida"_s) ? edtDataFim : edtDataIni;
    if (campo == edtDataFim)
        edtDataFim->clear();
    TMessageUtil::MostrarAlerta(m, campo);
    return false;
}

bool TfrmSelNFEmitida::edtDataFimExit()
{
    // Noted before the check below, and the period is compared only if an initial date was there.
    // A blank final date becomes 01/01/2999.
    const bool iniVazia = snfTelaDataVazia(edtDataIni->text());
    QString m = snfValidaData(edtDataFim, u"Data final inválida."_s, u"Data final"_s, u"01/01/2999"_s);
    if (m.isEmpty() && !iniVazia) {
        try {
            TDateUtil::ValidarPeriodo(edtDataIni->text(), edtDataFim->text(), u"Data inicial"_s, u"Data final"_s,
                                      u"Fim"_s, true);
        } catch (const std::exception& e) {
            m = MensagemDe(e);
        }
    }
    if (m.isEmpty())
        return true;
    QLineEdit* campo = iniVazia && !snfTelaDataVazia(edtDataFim->text()) ? edtDataIni : edtDataFim;
    campo->clear();
    TMessageUtil::MostrarAlerta(m, campo);
    return false;
}

// Returns true when the code may stand. A blank code opens the customer search, and giving that up
// returns false with the focus back on the field. btnPesquisaClick calls this only with a code
// typed, so the customer search opens from Enter alone.
bool TfrmSelNFEmitida::edtCodClienteExit()
{
    if (!edtCodCliente->isEnabled() || !grpFiltros->isEnabled())
        return true;
    QString codigo = edtCodCliente->text().trimmed();
    if (codigo.isEmpty()) {
        codigo = Registro<IDialogosDigEmNf>::exigido().PesquisaCliente().trimmed();
        if (codigo.isEmpty()) {
            edtCodCliente->setFocus();
            return false;
        }
    }
    // Codes are compared at full width: "123" is looked up as "00000123". A customer whose name
    // comes back blank counts as not registered.
    codigo = codigo.rightJustified(8, u'0');
    edtCodCliente->setText(codigo);
    QVariant nome;
    TClienteBO::get()->RetornaCampo(codigo, u"NOME"_s, nome);
    if (!nome.toString().trimmed().isEmpty()) {
        edtCliente->setText(nome.toString());
        return true;
    }
    edtCodCliente->clear();
    TMessageUtil::MostrarAlerta(u"Cliente não cadastrado."_s, edtCodCliente);
    return false;
}

// Turns "45" into "00000045". A blank number stays blank, so it isn't turned into a filter on
// eight zeros.
void TfrmSelNFEmitida::edtNumNFExit()
{
    const QString n = edtNumNF->text().trimmed();
    if (!n.isEmpty() && n.size() < 8)
        edtNumNF->setText(n.rightJustified(8, u'0'));
}

void TfrmSelNFEmitida::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

// Gives up the shared parameter instance as the window closes, before the base class handles the
// event.
void TfrmSelNFEmitida::closeEvent(QCloseEvent* Evento)
{
    TParametrosBO::DestroyInstancia();
    QDialog::closeEvent(Evento);
}

// Handles Enter only; other keys go to the base class. In the note list Enter acts like a double
// click. In the filters it runs the field's check and moves on if that passes, and the key is
// consumed either way.
bool TfrmSelNFEmitida::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const auto* k = static_cast<QKeyEvent*>(Evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (Objeto == dbgNFEmitida && enter) {
        dbgNFEmitidaDblClick();
        return true;
    }
    if (!enter)
        return QDialog::eventFilter(Objeto, Evento);
    // The exit checks of the filters run when the field is left with Enter.
    bool passa = true;
    // A blank date is let through without its default, which is filled in only when the search
    // starts.
    if (Objeto == edtDataIni)
        passa = snfTelaDataVazia(edtDataIni->text()) || edtDataIniExit();
    else if (Objeto == edtDataFim)
        passa = snfTelaDataVazia(edtDataFim->text()) || edtDataFimExit();
    else if (Objeto == edtCodCliente)
        passa = edtCodClienteExit();
    else if (Objeto == edtNumNF)
        edtNumNFExit();
    else
        return QDialog::eventFilter(Objeto, Evento);
    if (passa)
        focusNextChild();
    return true;
}

// Esc works in two steps: with a search result it offers to clear the screen, and without one to
// leave. Returning without the base class keeps QDialog from closing on Esc by itself.
void TfrmSelNFEmitida::keyPressEvent(QKeyEvent* Evento)
{
    switch (Evento->key()) {
    case Qt::Key_Escape:
        if (pesquisou_) {
            if (TMessageUtil::Perguntar(u"Deseja realmente abortar esta operação?"_s)) {
                limpaTela();
                edtDataIni->setFocus();
            }
        } else if (TMessageUtil::Perguntar(u"Deseja sair da rotina?"_s)) {
            reject();
        }
        return;
    case Qt::Key_PageUp:
        pgcNFEmitidas->setCurrentIndex(0);
        return;
    case Qt::Key_PageDown:
        // Page Down does nothing in mdDifal, where the items tab is hidden.
        if (pgcNFEmitidas->isTabVisible(1))
            pgcNFEmitidas->setCurrentIndex(1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves the focus on, except in the justification, where it belongs to the text, and
        // in the items grid.
        if (!memJustificativa->hasFocus() && !dbgItensNF->hasFocus())
            focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(Evento);
    }
}
