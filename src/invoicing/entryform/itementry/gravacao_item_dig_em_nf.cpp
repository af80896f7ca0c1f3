/*
 * Confirms the item typed on the entry panel and stores it as a row of the order. The OK button
 * refuses some cases at once, then PConfirmaItem runs the checks, has gravar write the row and
 * what hangs on it in one transaction, reloads the list and moves the navigation. Panel fields are
 * read by name when needed, so the panel must keep showing the item until the save ends. Moves and
 * resets go through the callbacks in operacoes_, which the constructor connects. listaRelida_
 * tells the button's cleanup whether the list was already reloaded.
 */
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"

#include "core/conexao/transacao_cadastro.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/itementry/consultas_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_contexto.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/items/produto_venda_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/utilitarios_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include <QHash>
#include <algorithm>

// The lambdas look each room up through m_ when they are called, not here, so connecting them asks
// nothing of the rooms yet. They hold this object's address, so it must not change place while
// operacoes_ can still be called.
TGravacaoItemDigEmNf::TGravacaoItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor)
{
    // The rooms built so far; the others are connected as they come.
    TOperacoesItemDigEmNf& o = operacoes_;
    o.UnidadeExit2 = [this] { return m_.RegrasItem().UnidadeExit2(); };
    o.DescPercExit2 = [this] { return m_.RegrasItem().DescPercExit2(); };
    o.FPrecoPadrao = [this](bool Converter, const QString& CodProd, const QString& CodGrade) {
        return m_.RegrasItem().FPrecoPadrao(Converter, CodProd, CodGrade);
    };
    o.FValidaFatorConversao = [this](const QString& CodProd) {
        return m_.RegrasItem().ProdutoVenda().FValidaFatorConversao(CodProd);
    };
    o.PProximoItem = [this] { m_.Quadro().PProximoItem(); };
    o.PItemAnterior = [this] { m_.Quadro().PItemAnterior(); };
    o.HabilitaOpcaoItem = [this](bool Focar) { m_.Quadro().HabilitaOpcaoItem(Focar); };
    o.CodProdExit2 = [this](bool Validar, bool Exato) { return m_.Itens().CodProdExit2(Validar, Exato); };
    o.QuantidadeExit2 = [this] { return m_.Itens().QuantidadeExit2(); };
    o.PrecoNfExit2 = [this] { return m_.Itens().PrecoNfExit2(); };
    o.DescVlrExit2 = [this] { return m_.Itens().DescVlrExit2(); };
    o.AliqIcmExit2 = [this] { return m_.Itens().AliqIcmExit2(); };
    o.BaseIcmExit2 = [this] { return m_.Itens().BaseIcmExit2(); };
    o.CFOPItensExit2 = [this] { return m_.ImpostosItem().CFOPItensExit2(); };
    o.CTExit2 = [this] { return m_.ImpostosItem().CTExit2(); };
    o.FValidaCsosn = [this] { return m_.ImpostosItem().FValidaCsosn(); };
    o.PExecutaOpcaoItem = [this] { m_.Itens().PExecutaOpcaoItem(); };
    o.VoltaConsItem = [this] { m_.Itens().VoltaConsItem(); };
    o.PCamposLimpaItem = [this] { m_.Itens().PCamposLimpaItem(); };
    o.PCamposNaoEnabledItem = [this] { m_.Itens().PCamposNaoEnabledItem(); };
}

TGravacaoItemDigEmNf::~TGravacaoItemDigEmNf() = default;

QString TGravacaoItemDigEmNf::texto(const QString& Campo) const
{
    return m_.Visao().Texto(Campo);
}

// A blank or unreadable field gives 0, so the code that uses this cannot tell an empty field from
// a typed zero.
double TGravacaoItemDigEmNf::valor(const QString& Campo) const
{
    return formatoBR::lerNumero(texto(Campo).trimmed()).value_or(0);
}

QString TGravacaoItemDigEmNf::codGradeDoPainel() const
{
    // The grade is taken from the first four characters of the combo's text and filled with zeros:
    // "0012 - X" gives "0012", and an empty combo gives "0000". The item's key and the log's key
    // both use this form, so they agree.
    const QString grade = texto(QStringLiteral("ComboGrade")).left(4).trimmed();
    return FStrZero(grade.isEmpty() ? QStringLiteral("0") : grade, 4);
}

// --- The OK button -----------------------------------------------------------

void TGravacaoItemDigEmNf::BtOkItemClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The header is locked during the save because the key fields, such as the order's code, are
    // read from the panel again at several steps.
    v.Habilitar(QStringLiteral("GBCab"), false);
    // Does its work in the destructor, so the header is unlocked and the list reloaded on every
    // way out: the early returns, the normal end and an exception.
    struct Restauracao {
        TGravacaoItemDigEmNf& g;
        ~Restauracao()
        {
            g.m_.Visao().Habilitar(QStringLiteral("GBCab"), true);
            if (g.listaRelida_)
                return;
            // No exception may leave a destructor: it would end the program, so a failed reload is
            // dropped here.
            try {
                g.refazPedidoI();
            } catch (const std::exception&) {
                // The list keeps what it showed; the failure that brought us
                // here, if any, is the one the user must see.
            }
        }
    } restauracao{*this};
    // Clears what an earlier confirmation left. Were it still true, an item refused below would
    // leave without the list being reloaded.
    listaRelida_ = false;

    Contexto c(*this);
    if (c.DevolucaoDeNFCe()) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Para realizar a devolução de vendas para NFC-e, é necessário que o sistema esteja configurado para "
            "utilizar devolução por item."));
        return;
    }
    // The product's group is consulted only when the vehicle button is visible and the item has no
    // vehicle data yet.
    if (v.Visivel(QStringLiteral("btnDadosVeiculo")) &&
        !(m_.VendaNF().ItemAtual() && m_.VendaNF().ItemAtual()->GetPedidoiVeiculo()) && c.ExigeDadosVeiculo()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O produto informado exige informações sobre o veículo.\rClique no botão \"Veículo\" para "
                           "informar."));
        v.Focar(QStringLiteral("btnDadosVeiculo"));
        return;
    }
    PConfirmaItem();
    // Tests the code the panel shows after the confirmation, whose navigation may have moved to
    // another item.
    if (!texto(QStringLiteral("CodProd")).trimmed().isEmpty()) {
        if (!m_.PedidoI().isEmpty()) {
            v.Habilitar(QStringLiteral("BtLeftItem"), true);
            v.Habilitar(QStringLiteral("BtRightItem"), true);
        }
        v.Habilitar(QStringLiteral("BtFCI"), false);
        v.DefinirTexto(QStringLiteral("EdtCodFCI"), QString());
    }
}

// The items of the form's order again, the cursor on the item it was on.
void TGravacaoItemDigEmNf::refazPedidoI()
{
    // The item's number is remembered, not its position, because the reload may shift the rows.
    // With no valid position it is 0.
    const int idItem = (m_.Itens().PosicaoItem() >= 0 && m_.Itens().PosicaoItem() < m_.PedidoI().size())
                           ? m_.PedidoI().at(m_.Itens().PosicaoItem()).GetId_Item()
                           : 0;
    TPedidoiDaoImpl dao(m_.Conexao());
    // A row whose CANCELADO is null counts as not cancelled, thanks to the COALESCE; a plain
    // comparison with 'N' would leave it out.
    const TCondicaoSQL onde(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                       "AND COALESCE(CANCELADO, 'N') = 'N'"),
        {{QStringLiteral("CODEMPRESA"), ValoresLogin().FilialLogada},
         {QStringLiteral("TIPOPEDIDO"), gravacaoItem::TipoPedido},
         {QStringLiteral("CODPEDIDO"), texto(QStringLiteral("CodPedido"))}});
    m_.PedidoI() = dao.RetornaLinhas(onde, QStringLiteral("ID_ITEM"));
    // Marks the position as not found until the loop below meets the remembered number.
    m_.Itens().DefinirPosicaoItem(-1);
    // The grid shows the item's free description when it has one, else its
    // product's: the descriptions of the products in one read.
    const bool semLivre = std::any_of(m_.PedidoI().cbegin(), m_.PedidoI().cend(), [](const TPedidoi& Item) {
        return Item.GetDescricaoLivre().trimmed().isEmpty();
    });
    // The products' descriptions are read only when at least one item has none of its own;
    // otherwise the query is spared.
    const QHash<QString, QString> descricoes =
        semLivre ? TConsultasItemDigEmNf(m_.Conexao())
                       .DescricoesDosProdutosDoPedido(ValoresLogin().FilialLogada, gravacaoItem::TipoPedido,
                                                      texto(QStringLiteral("CodPedido")))
                 : QHash<QString, QString>();
    for (int i = 0; i < m_.PedidoI().size(); ++i) {
        TPedidoi& item = m_.PedidoI()[i];
        const QString livre = item.GetDescricaoLivre().trimmed();
        // Changes the list in memory, not the table. From here on a row's free description may
        // really be its product's, cut to 60 characters, so it no longer tells whether the item
        // has one of its own.
        item.SetDescricaoLivre((livre.isEmpty() ? descricoes.value(item.GetCodprod()) : livre).left(60));
        if (item.GetId_Item() == idItem)
            m_.Itens().DefinirPosicaoItem(i);
    }
    // The former item may be gone from the list, or there was none; the cursor then goes to the
    // first row.
    if (m_.Itens().PosicaoItem() < 0 && !m_.PedidoI().isEmpty())
        m_.Itens().DefinirPosicaoItem(0);
    m_.Visao().AtualizarGrades();
}

// --- Confirmation --------------------------------------------------------------

void TGravacaoItemDigEmNf::PConfirmaItem()
{
    Contexto c(*this);
    // A refused check or a false from gravar ends the confirmation with the panel and its mode as
    // they are, so the clerk can correct the item and confirm again.
    if (!verificacoes(c))
        return;
    try {
        if (!gravar(c))
            return;
    } catch (const EMovanta& e) {
        // Only EMovanta is turned into a message here; any other exception passes on to the
        // button's handler, whose cleanup still runs.
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a gravação do item:\r") + e.Message());
        return;
    }
    // The saved row is in the list at once: the navigation below shows it
    // and sets the item commands, the first item of a document too.
    refazPedidoI();
    // Set only once the reload has succeeded, so the button's cleanup does not read the list a
    // second time.
    listaRelida_ = true;

    IVisaoDigEmNf& v = m_.Visao();
    // Kept in a local before the mode is emptied below, since it decides where an altered item
    // leads.
    const QString modo = m_.Quadro().OpcaoItem();
    if (modo == QLatin1String("A") || modo == QLatin1String("E")) {
        // After an alteration or exclusion the clerk returns to the item list if that is where the
        // command came from, as told by retornaListaItens_; otherwise the item option is run
        // again.
        if (retornaListaItens_)
            Contexto::chamar(operacoes_.VoltaConsItem);
        else
            Contexto::chamar(operacoes_.PExecutaOpcaoItem);
    }
    m_.Quadro().DefinirOpcaoItem({});
    Contexto::chamar(operacoes_.PProximoItem);
    // Emptied a second time so that the step back starts without a mode, whatever the step forward
    // left there.
    m_.Quadro().DefinirOpcaoItem({});
    Contexto::chamar(operacoes_.PItemAnterior);
    if (v.Habilitado(QStringLiteral("BtIncItem")) && v.Visivel(QStringLiteral("BtIncItem")))
        v.Focar(QStringLiteral("BtIncItem"));
    v.Mostrar(QStringLiteral("Promocao"), false);
}

// Returns true when the item must be refused, after telling the user why. With an electronic
// invoice, a tax base of 100 for ST and CT "000" is refused, while the same base with CT "010"
// passes.
bool TGravacaoItemDigEmNf::FSTSemReferenciaNFe()
{
    if (!m_.GravacaoCab().EmiteNFe())
        return false;
    // The item goes on to the code test as soon as one of the three ST values is positive; with
    // all at zero there is nothing to conflict.
    if (valor(QStringLiteral("VlrIcmsST")) <= 0 && valor(QStringLiteral("BaseST")) <= 0
        && valor(QStringLiteral("AliqIcmsST")) <= 0)
        return false;
    const QString ct = texto(QStringLiteral("CT")).trimmed();
    if (ct.isEmpty())
        return false;
    bool ok = false;
    // The first digit of the code is the origin of the goods and the next two are the tax
    // situation: "160" gives 60. A code too short or not numeric fails the conversion and is not
    // refused here.
    const int situacao = ct.mid(1, 2).toInt(&ok);
    if (!ok)
        return false;
    static const QList<int> semSt = {0, 20, 40, 41, 50, 51};
    if (!semSt.contains(situacao))
        return false;
    TMessageUtil::MostrarAlerta(QStringLiteral(
        "Produto não poderá ser incluído, porque a nota fiscal eletrônica não tem referência \rdo valor da "
        "substituição tributária com o código da situação tributária.\rPara os códigos de situação tributária 00, "
        "20, 40, 41, 50 e 51, a NF-e não possui\rcorrespondente para substituição tributária."));
    return true;
}

// --- Save --------------------------------------------------------------------------

bool TGravacaoItemDigEmNf::gravar(Contexto& C)
{
    // A copy, because FConvQuantidade may replace the code it receives. The steps below read the
    // code from the panel again, so the row is stored under the code the clerk typed.
    QString codProd = texto(QStringLiteral("CodProd"));
    const double qtdePadrao = FConvQuantidade(codProd, QStringLiteral("N"), valor(QStringLiteral("Quantidade")));
    const QString filial = ValoresLogin().FilialLogada;
    // Every mode other than "A" is treated as a new item, here and in the mode passed to
    // PGravaCamposPedidoI.
    const QString modo = m_.Quadro().OpcaoItem();
    // A new item takes the panel's tax data into its sale item first: when
    // they cannot be taken (the user was told why) nothing is written.
    const bool novo = modo != QLatin1String("A");
    TVendaNFDigEmNf& vendaNF = m_.VendaNF();
    if (novo && !vendaNF.FAtualizaImpostosItemAtual())
        return false;

    // The item row, its serials, lots, description and log entries are written in one transaction.
    // A rollback does not undo the panel fields set inside it, such as the document's total.
    TTransacaoCadastro transacao(false, m_.Conexao());
    transacao.Executar([&] {
        PGravaCamposPedidoI(filial, modo == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("I"),
                            qtdePadrao);
        // The item's origin rows of a return are stored with it.
        if (m_.VendaNF().ItemAtual())
            TDocumentosOrigemDigEmNf(m_, C.Operacao()).PGravaItensDevolucao(*m_.VendaNF().ItemAtual());
        // The parts are joined without separators, with the grade always in its padded form. The
        // header's audit below is logged under this same key.
        const QString chave = filial + gravacaoItem::TipoPedido + texto(QStringLiteral("CodPedido")) +
                              texto(QStringLiteral("CodCliente")) + texto(QStringLiteral("CodProd")) +
                              codGradeDoPainel() + QString::number(m_.Itens().IdItemAtual());
        TSQLQuery log(m_.Conexao());
        PGravaMovLogDbx(QStringLiteral("PEDIDOI"), chave, modo, log, QString());

        // The document total as its invoice will show it; an imported quote
        // keeps its own discount value out of it.
        const double total = m_.ValorDocumento().PII_CalculaValorPedidoQ(
            filial, gravacaoItem::TipoPedido, texto(QStringLiteral("CodPedido")), true,
            valor(QStringLiteral("DescontoPerc")),
            m_.Importacao().OrcamentoImportado() ? 0 : valor(QStringLiteral("DescontoVlr")), 0, 0, 0, 0, QString(), 0,
            false);
        m_.Visao().DefinirTexto(QStringLiteral("ValorTotal"), formatoBR::numero(FArredondaFormato(2, total), 2));

        const TProduto* produto = C.Produto();
        // Serials need two permissions: that of the form, through controleSerie, and the product's
        // own flag.
        if (controleSerie(C) && produto && produto->GetControleserie() == QLatin1String("S"))
            PGravaSeriaisItem(filial, gravacaoItem::TipoPedido, digEmNf::IdItem(0),
                              digEmNf::IdItem(m_.Itens().IdItemAtual()),
                              digEmNf::CodProd(texto(QStringLiteral("CodProd"))),
                              digEmNf::CodPedido(texto(QStringLiteral("CodPedido"))));
        const auto parafat = C.Parafat();
        // Likewise lots are written only when the product controls them and the installation draws
        // them at the sale; without parameters or product the step is skipped.
        if (produto && parafat && produto->GetControlelote() == QLatin1String("S")
            && parafat->GetBaixarlotenavenda() == QLatin1String("S"))
            m_.RegrasItem().Lotes().PGravaLotes(texto(QStringLiteral("CodProd")), m_.Itens().IdItemAtual(), 0);

        // Inside the transaction, so that a description cannot stay behind without its item.
        gravaDescricao(C);

        // Reads the total back from the stored row instead of working it out from the panel. When
        // no row comes back, the panel's total is left alone and the header's audit is not tried.
        const auto totalGravado = TPedidoiDaoImpl(m_.Conexao())
                                      .TotalDoItem(filial, gravacaoItem::TipoPedido, texto(QStringLiteral("CodPedido")),
                                                   m_.Itens().IdItemAtual());
        const bool gravado = totalGravado.has_value();
        if (gravado)
            m_.Visao().DefinirTexto(QStringLiteral("edtTotalItem"), formatoBR::numero(*totalGravado, 2));
        // The audit of a header saved without its total is written with the
        // item, so that it stays only when the item does.
        if (gravado && TUtilitariosCabecalhoDigEmNf(m_).FTotalPedidoNulo(filial, gravacaoItem::TipoPedido,
                                                                              texto(QStringLiteral("CodPedido"))))
            PGravaMovLogDbx(QStringLiteral("PEDIDOC"), chave, modo, log,
                            QStringLiteral("Pedido foi gravado com o campo TotalPedido nulo"));
    });
    // An altered item is already part of the sale in memory, so the rest concerns new ones only.
    // It comes after the transaction, which a failed save leaves by an exception.
    if (!novo)
        return true;
    // Only a saved item joins the document's sale, and only once.
    vendaNF.PAtribuiGradeItemAtual();
    if (m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->vItens &&
        !m_.VendaNF().VendaAtual()->vItens->Itens().contains(m_.VendaNF().ItemAtual())) {
        // The item receives a plain pointer to the sale, which does not keep the sale alive; it is
        // set before the item enters the sale's list.
        m_.VendaNF().ItemAtual()->SetVenda(m_.VendaNF().VendaAtual().get());
        m_.VendaNF().VendaAtual()->vItens->Adiciona(m_.VendaNF().ItemAtual());
    }
    return true;
}

// Converts the quantity to the product's standard unit through a stored procedure. CodProd goes
// both ways: it may come back as another product's code.
double TGravacaoItemDigEmNf::FConvQuantidade(QString& CodProd, const QString& BaixarOutroProduto, double Quantidade)
{
    TStoredProc proc(m_.Conexao());
    proc.StoredProcName = QStringLiteral("PCONV_BAIXA_QUANT_PRECO_DESC");
    double quantidade = Quantidade;
    // The shared conversion also wants a price and a discount; zeros are given and their results
    // are not used.
    double preco = 0;
    double desconto = 0;
    QString unidade = texto(QStringLiteral("Unidade"));
    QString produto = CodProd;
    // The conversion works on local copies, so when it fails the caller gets back the quantity as
    // typed and its code unchanged.
    if (!FConverteQuantidadePreco(proc, produto, quantidade, preco, desconto, unidade, gravacaoItem::TipoPedido,
                                  QStringLiteral("S"), BaixarOutroProduto))
        return Quantidade;
    CodProd = produto;
    return quantidade;
}

void TGravacaoItemDigEmNf::PGravaCamposPedidoI(const QString& CodEmpresa, const QString& Modo, double QtdeUnidPadrao)
{
    // A Contexto of its own, so product, operation and customer are read anew here and not taken
    // from the one gravar holds.
    Contexto c(*this);
    TPedidoiDaoImpl dao(m_.Conexao());
    const QString codGrade = codGradeDoPainel();
    // The whole key comes from the panel, the item number included, so two items with the same
    // product and grade stay apart. Cancelled rows do not match.
    const TCondicaoSQL onde(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                       "AND CODCLIENTE = :CODCLIENTE AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE "
                       "AND ID_ITEM = :ID_ITEM AND COALESCE(CANCELADO, 'N') = 'N'"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("TIPOPEDIDO"), gravacaoItem::TipoPedido},
         {QStringLiteral("CODPEDIDO"), texto(QStringLiteral("CodPedido"))},
         {QStringLiteral("CODCLIENTE"), texto(QStringLiteral("CodCliente"))},
         {QStringLiteral("CODPROD"), texto(QStringLiteral("CodProd"))},
         {QStringLiteral("CODGRADE"), codGrade},
         {QStringLiteral("ID_ITEM"), m_.Itens().IdItemAtual()}});
    std::unique_ptr<TPedidoi> linha;
    if (Modo == QLatin1String("A"))
        linha = dao.RetornaItem(onde);
    // A new row is made in mode "I", and also in mode "A" when no row matches the key.
    const bool inserir = !linha;
    if (inserir)
        linha = std::make_unique<TPedidoi>();
    // For an alteration this is the stored row, so a column not set below keeps its value; for an
    // insertion it starts as a new object.
    TPedidoi& r = *linha;

    r.SetCodempresa(CodEmpresa);
    r.SetCodpedido(texto(QStringLiteral("CodPedido")));
    r.SetTipopedido(gravacaoItem::TipoPedido);
    r.SetCodcliente(texto(QStringLiteral("CodCliente")));
    r.SetCodprod(texto(QStringLiteral("CodProd")));
    r.SetCodgrade(codGrade);
    r.SetId_Item(m_.Itens().IdItemAtual());
    r.SetCodtribut(texto(QStringLiteral("CT")));
    r.SetCfop(texto(QStringLiteral("CFOPItens")));
    r.SetCodcfps(QString());
    r.SetUnidadesaida(texto(QStringLiteral("Unidade")));
    r.SetAliqipi(valor(QStringLiteral("AliqIpi")));
    r.SetCodEnqIPI(m_.ImpostosItem().CodEnqIPIItem());
    r.SetAliqicm(valor(QStringLiteral("AliqIcm")));
    r.SetBaseicm(valor(QStringLiteral("BaseIcm")));
    r.SetAliqiss(valor(QStringLiteral("AliqISS")));
    r.SetLinhapedidocompra(valor(QStringLiteral("EdLinhaPedidoCompra")));
    r.SetQuantidade(valor(QStringLiteral("Quantidade")));
    r.SetPrecounit(valor(QStringLiteral("PrecoNf")));
    r.SetDescontovlr(valor(QStringLiteral("DescVlr")));
    r.SetQtdeunidpadrao(QtdeUnidPadrao);
    // The product's own price is kept beside the price charged; it is 0 when the product is not
    // found.
    r.SetPrecotabela(c.Produto() ? c.Produto()->GetPreco() : 0);
    r.SetCodprodagrupado(texto(QStringLiteral("CodProdAgrup")));
    r.SetCodcsosn(texto(QStringLiteral("CodCsosn")));
    r.SetCstpis(texto(QStringLiteral("CSTPis")));
    r.SetCSTIPI(texto(QStringLiteral("edtCstIpi")));
    r.SetAliqpis(valor(QStringLiteral("AliqPis")));
    r.SetCstcofins(texto(QStringLiteral("CSTCofins")));
    r.SetAliqcofins(valor(QStringLiteral("AliqCofins")));
    // Only a complete FCI code (8-4-4-4-12) is stored; a code with a blank
    // part would be refused by the authority.
    const QString fci = texto(QStringLiteral("EdtCodFCI")).trimmed();
    // The length 36 is 8 + 4 + 4 + 4 + 12 = 32 digits plus four hyphens. A text of another length
    // is stored as empty.
    r.SetCodigoFCI(fci.size() == 36 ? fci : QString());
    r.SetIcmsdesonerado(c.IcmsDesonerado() ? 1 : 0);
    r.SetMotivoDesoneracao(m_.ImpostosItem().MotivoDesoneracaoItem());
    r.SetIdSeqKit(0);
    r.SetPeso(valor(QStringLiteral("edtPesoUnit")));
    r.SetPesoTotal(valor(QStringLiteral("edtPesoTotal")));
    // The item's returned quantity and the destination-state ICMS come with
    // the item's tax object; without one they keep what the row holds.
    if (inserir) {
        // Set on insertion only, so that altering an item does not wipe the message and commission
        // its row already has.
        r.SetMensagemtrib(m_.ImpostosItem().CodMensagemTrib());
        r.SetComissaoperc(0);
    }
    // Called on the same row before it is written, since it either fills or clears the ST columns
    // that a stored row brings along.
    gravaColunasSt(c, r);
    r.SetNumpecas(0);
    r.SetComprimento(0);
    r.SetLargura(0);
    r.SetEspessura(0);
    if (m_.GravacaoCab().EmiteNFSe())
        r.SetCodCNAE(texto(QStringLiteral("edtCodCNAE")));
    // The city where the service is rendered makes sense for products of type "S" only; for
    // others, or with no product found, the column is emptied.
    if (!(c.Produto() && c.Produto()->GetTipoprod() == QLatin1String("S")))
        r.SetCodcidadeservprest(QString());
    r.SetUsaICMSSTDifal(texto(QStringLiteral("chkIcmsStDifal")) == QLatin1String("S") ? 1 : 0);
    // Situation 51 is the deferral of ICMS: CT "051" stores the item's percentage, while "000"
    // stores 0 even if a percentage was left from before.
    r.SetPercDiferim(
        texto(QStringLiteral("CT")).mid(1, 2) == QLatin1String("51") ? m_.ImpostosItem().PercDiferimentoItem() : 0);
    // A blank or zero field does not touch the column, so an altered row keeps the additional
    // quantity it had.
    if (valor(QStringLiteral("edtQtdAdic")) != 0)
        r.SetQuantidade_Adicional(valor(QStringLiteral("edtQtdAdic")));

    gravaLinhaPedidoI(dao, r, inserir, Modo);
}

// The one place where the item row reaches the table and, right after, the integration. The row
// must be written first, because the integration reads it back by the key passed here.
void TGravacaoItemDigEmNf::gravaLinhaPedidoI(TPedidoiDaoImpl& Dao, const TPedidoi& Linha, bool Inserir,
                                             const QString& Modo)
{
    if (Inserir)
        Dao.Inserir(Linha);
    else
        Dao.Atualizar(Linha);
    PGravaIntegracao(QStringLiteral("PEDIDOI"),
                     {{QStringLiteral("CODEMPRESA"), Linha.GetCodempresa()},
                      {QStringLiteral("TIPOPEDIDO"), Linha.GetTipopedido()},
                      {QStringLiteral("CODPEDIDO"), Linha.GetCodpedido()},
                      {QStringLiteral("CODCLIENTE"), Linha.GetCodcliente()},
                      {QStringLiteral("CODPROD"), Linha.GetCodprod()},
                      {QStringLiteral("CODGRADE"), Linha.GetCodgrade()},
                      {QStringLiteral("ID_ITEM"), Linha.GetId_Item()}},
                     Modo);
}

// The integration program learns of the row when the installation sends it
// the non-fiscal sales of the point of sale too. The row is read by its key
// (column names are this program's own, values bound) while it still exists.
void TGravacaoItemDigEmNf::PGravaIntegracao(const QString& Tabela, const QList<QPair<QString, QVariant>>& Chave,
                                            const QString& Acao)
{
    TSQLConnection* cn = m_.Conexao();
    const auto paracad = TParametrosBO::get(cn)->RetornaParacad();
    // Stops when the parameters are missing, when integration is off or when non-fiscal sales are
    // not sent; the last is asked only if the first two allow it.
    if (!paracad || paracad->GetUsarinteg() != QLatin1String("S") || !parametros::FIntegraPdvNaoFiscal(cn))
        return;
    PGravaMvIntegLinha(cn, Tabela, Chave, Acao);
}

// ST and FCP columns: only a return to a supplier, or an operation with
// manual ST to a customer that is not a final consumer, carries the ST and
// FCP ST values typed on the item; the others store no ST.
void TGravacaoItemDigEmNf::gravaColunasSt(Contexto& C, TPedidoi& Linha)
{
    const TCdoperc* op = C.Operacao();
    const TCliente* cliente = C.Cliente();
    // Without an operation both flags are false and the ST columns are cleared. Without a customer
    // the item does not count as sold to a final consumer, which is type "0".
    const bool devCmp = op && op->GetDevcmp() == QLatin1String("S");
    const bool stManual = op && op->GetSubstribmanual() == QLatin1String("S");
    const bool consumidor = cliente && cliente->GetTipocliente() == QLatin1String("0");
    // The item's own FCP, unlike the FCP of the ST, is stored as zero in either case.
    Linha.SetBaseFCP(0);
    Linha.SetAliqFCP(0);
    Linha.SetValorFCP(0);
    // A return to a supplier keeps the typed values for any customer. With manual ST, customer
    // type "1" keeps them and type "0" does not; with neither flag they are cleared.
    if (!devCmp && (!stManual || consumidor)) {
        // The Simples Nacional tax-profile priority, which keeps the ST of
        // such an item, comes with the tax profiles of the operation.
        Linha.SetVlrbaseicmsst(0);
        // The zeros are written out because an altered row may still hold the ST of an earlier
        // save.
        Linha.SetVlricmsst(0);
        Linha.SetAliqicmsst(0);
        Linha.SetBaseFCPST(0);
        Linha.SetAliqFCPST(0);
        Linha.SetValorFCPST(0);
        Linha.SetPERCIVASUBSTRIBSAIDA(0);
        return;
    }
    // Stored as the panel shows them, with no new calculation; a blank field becomes 0.
    Linha.SetVlrbaseicmsst(valor(QStringLiteral("BaseST")));
    Linha.SetVlricmsst(valor(QStringLiteral("VlrIcmsST")));
    Linha.SetAliqicmsst(valor(QStringLiteral("AliqIcmsST")));
    Linha.SetBaseFCPST(valor(QStringLiteral("edtBaseFCPST")));
    Linha.SetAliqFCPST(valor(QStringLiteral("edtaliqFCPST")));
    Linha.SetValorFCPST(valor(QStringLiteral("edtValorFCPST")));
    Linha.SetPERCIVASUBSTRIBSAIDA(valor(QStringLiteral("edtPercMVA")));
}
