// The PDV order import the form's activation runs: the origin's checks, the
// new header, the items and the closing steps.

#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/ordem_servico.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_comum.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/kits/documentokit.h"
#include "model/pedidos/kits/documentokit_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/perfilimposto_config.h"
#include "model/pedidos/itens/item.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "rotinas/diarios/rotinas_diarios.h"

using digEmNf::CodCliente;
using digEmNf::CodGrade;
using digEmNf::CodPedido;
using digEmNf::CodProd;
using digEmNf::IdItem;

namespace importacaoPdvDigEmNf {

// Document type of everything the import creates: the header, items, kit write-offs, prescriptions
// and audit keys use it. The origin keeps its own type in tipoPedidoImp_, so the two must not be
// swapped in queries.
const QString k51 = QStringLiteral("51");


// The query runs on the connection it is given. copiaItens calls this inside the import's
// transaction, so the log entry is made on the same connection as the item it records.
void auditoriaImportacao(TSQLConnection* Conexao, const QString& Tabela, const QString& Chave)
{
    TSQLQuery q(Conexao);
    PGravaMovLogDbx(Tabela, Chave, QStringLiteral("I"), q, QString());
}

}  // namespace importacaoPdvDigEmNf

namespace pdv = importacaoPdvDigEmNf;

// Runs the import in order: read the origin, verificaOrigem, copiaOrigem,
// PMostraDocumentoImportado, then passosFinais. It returns false when a check stops the import,
// the user declines, the copy fails or the new document has no number. An origin that is missing
// or has Faturado "X" is not copied, yet the result stays true. On each way out, exceptions
// included, the progress display is hidden and codPedidoImp_ is emptied, so a later run has to set
// the code again.
bool TImportacaoDigEmNf::PImportaPDV()
{
    // The branch, client, cities, states and tax rows are read once for
    // the whole import.
    TCacheExecucao leituras;
    IVisaoDigEmNf& v = m_.Visao();
    importacaoNestaAtivacao_ = true;
    PMostraProgresso(true);
    PFaixaProgresso(0, 4);
    PAvancaProgresso(1);
    bool continua = true;
    try {
        const auto origem =
            TPedidocDaoImpl(m_.Conexao()).RetornaPedido(empresaPedidoImp_, tipoPedidoImp_, codPedidoImp_, false);
        PAvancaProgresso(1);
        // An origin that was not found gives a null pointer, so this test has to come before any
        // use of *origem.
        bool copiar = origem && origem->GetFaturado() != QLatin1String("X");
        // verificaOrigem can also turn copiar off while answering Continua. The else branch below
        // tests copiar again after that call, so such an origin is neither copied nor treated as a
        // stop.
        if (copiar && verificaOrigem(*origem, copiar) == TResultadoCopia::Encerra) {
            continua = false;
        } else if (copiar) {
            bool copiado = false;
            try {
                // False here means the user declined the exchange-discount question. That path
                // shows no error and skips the clean-up in the handler below, because no header or
                // item has been created yet.
                copiado = copiaOrigem(*origem);
            } catch (const std::exception& e) {
                // Nothing of the copy was kept: neither is the header it made.
                m_.PedidoC().reset();
                m_.PedidoI().clear();
                vendaImportacao_.reset();
                TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a importação do PDV:\r") +
                                            MensagemDe(e));
                m_.Quadro().BtCancelCabClick();
            }
            if (!copiado)
                continua = false;
            else {
                // The copied document is read back and shown only after the copy has succeeded. An
                // empty number ends the import without the closing steps.
                const QString pedido =
                    PMostraDocumentoImportado(v.Texto(QStringLiteral("CodCliente")).trimmed());
                if (pedido.isEmpty())
                    continua = false;
                else
                    m_.Quadro().BtDownClick();
            }
        }
        if (continua)
            passosFinais();
    } catch (...) {
        // Errors outside the copy itself are not reported here. The state is tidied and the
        // exception goes on to the caller, since a progress bar left visible or an old order code
        // would outlive the failed run.
        PMostraProgresso(false);
        codPedidoImp_.clear();
        throw;
    }
    PMostraProgresso(false);
    codPedidoImp_.clear();
    return continua;
}

// Gives two answers: the return value says whether the import goes on at all, and Copiar says
// whether the origin is to be copied. The checks run before the client is put on the panel, so a
// refusal by one of them leaves the panel's client as it was.
TImportacaoDigEmNf::TResultadoCopia TImportacaoDigEmNf::verificaOrigem(const TPedidoc& Origem, bool& Copiar)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString clienteOrigem = Origem.GetCodcliente().trimmed();
    if (clienteOrigem.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O pedido que você deseja importar não é de um cliente cadastrado."
                                                   "\rVocê terá que colocar uma código de cliente no PDV\rantes de "
                                                   "fazer a importação."));
        // Emptying the code matters here because the answer is Continua: passosFinais is still
        // called, and it returns at once when codPedidoImp_ is empty.
        codPedidoImp_.clear();
        Copiar = false;
        return TResultadoCopia::Continua;
    }
    const QString cliente = v.Texto(QStringLiteral("CodCliente")).trimmed();
    // An empty client on the panel accepts whatever client the origin has. Only a client already
    // typed in and different from the origin's stops the import.
    if (!cliente.isEmpty() && cliente != clienteOrigem) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O cliente do pedido é diferente do cliente que você já informou."
                                                   "\rA importação não será efetuada."));
        codPedidoImp_.clear();
        return TResultadoCopia::Encerra;
    }
    PAvancaProgresso(1);
    // An exchange PDV is refused only when the chosen operation has Gerarec "S". With no operation
    // loaded the test is skipped, and FPDVDeTroca is not called.
    if (m_.CdOperc() && m_.CdOperc()->GetGerarec() == QLatin1String("S")
        && FPDVDeTroca(codPedidoImp_, empresaPedidoImp_)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O pedido informado é um PDV de troca e o tipo de operação \rselecionado na "
                           "Digitação/Emissão de NF gera movimentação  \rfinanceira, dessa forma o pedido não será "
                           "importado.\r\rInforme um tipo de operação que não gere movimentação     \rfinanceira para "
                           "poder importar o pedido."));
        codPedidoImp_.clear();
        return TResultadoCopia::Encerra;
    }
    if (!FValidaItensOrigem(empresaPedidoImp_, codPedidoImp_, tipoPedidoImp_, QStringLiteral("PDV"), QString())) {
        codPedidoImp_.clear();
        return TResultadoCopia::Encerra;
    }
    if (!verificaEstoqueOrigem())
        return TResultadoCopia::Encerra;
    const QString vendedor = v.Texto(QStringLiteral("CodVendedor")).trimmed();
    // This is only a notice. The import continues, and copiaOrigem later replaces the panel's
    // seller with the origin's.
    if (!vendedor.isEmpty() && vendedor != Origem.GetCodvendedor().trimmed())
        TMessageUtil::MostrarAlerta(QStringLiteral("O vendedor do pedido é diferente do vendedor que você já informou."
                                                   "\rO sistema irá considerar o vendedor do pedido."));
    // Only the message is given here. copiaOrigem does the actual work by using zero in place of a
    // negative value or percentage.
    if (Origem.GetDescontovlr() < 0 || Origem.GetDescontoperc() < 0)
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O desconto informado no pedido é negativo. Esse desconto será desconsiderado."));
    if (!Origem.GetCodpedidovenda().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "O pedido Informado é apenas de controle interno do sistema para a troca de mercadorias."));
        return TResultadoCopia::Encerra;
    }
    v.DefinirTexto(QStringLiteral("CodCliente"), clienteOrigem);
    // The message is set just for the duration of CodClienteExit2 and emptied on both outcomes, so
    // that it does not linger for later client validations that have nothing to do with an import.
    mensagemImportacao_ =
        QStringLiteral("A importação do pedido ") + Origem.GetCodpedido() + QStringLiteral(" não será efetuada.");
    // The client goes through the same exit routine the header uses, after its code has been put
    // on the panel. If it is refused, the field is emptied again so that the rejected client does
    // not stay on the form.
    if (!m_.Cabecalho().CodClienteExit2(QStringLiteral("CodCliente"))) {
        mensagemImportacao_.clear();
        v.DefinirTexto(QStringLiteral("CodCliente"), QString());
        return TResultadoCopia::Encerra;
    }
    mensagemImportacao_.clear();
    // Applies to a pending pre-sale only. When the header query for the panel's number under type
    // 51 succeeds, the copy is skipped, but Continua still lets the closing steps run.
    if (importacaoPreVendaPendente_ &&
        m_.GravacaoCab().FMontaSqlPedidoC(empresaPedidoImp_, pdv::k51,
                                          CodPedido(v.Texto(QStringLiteral("CodPedido")).trimmed())))
        Copiar = false;
    return TResultadoCopia::Continua;
}

// Returns false only when the shortage must stop the import. The check applies to a pending
// pre-sale whose operation has Atualest "S" and a Tpoperacao other than "A"; in other cases it
// returns true without reading any item.
bool TImportacaoDigEmNf::verificaEstoqueOrigem()
{
    if (!importacaoPreVendaPendente_ || !m_.CdOperc() || m_.CdOperc()->GetAtualest() != QLatin1String("S") ||
        m_.CdOperc()->GetTpoperacao() == QLatin1String("A"))
        return true;
    const auto tlm = TParametrosBO::get(m_.Conexao())->RetornaParatlm();
    // Without the parameters the action is an empty string. The items are then still checked, but
    // no branch below matches and the import goes on.
    const QString acao = tlm ? tlm->GetAcaonfsemestoque() : QString();
    if (acao == QLatin1String("I"))
        return true;
    QList<TPedidoi> linhas;
    if (!m_.GravacaoCab().FMontaSqlPedidoI(empresaPedidoImp_, tipoPedidoImp_, CodPedido(codPedidoImp_), {}, {}, {},
                                           &linhas) ||
        linhas.isEmpty())
        return true;
    // The data set is closed first so that shortages left from an earlier check are not reported
    // as belonging to this order.
    m_.ProdutosSemEst().Close();
    for (const TPedidoi& linha : linhas) {
        const QString codProd = linha.GetCodprod();
        const QVariantHash produto = TProdutoDaoImpl(m_.Conexao()).GradeETipo(codProd);
        // Sets the current grade before the stock check, which takes it from there. A product
        // whose GRADE is 2 is checked under "0000"; others use the grade of the origin line.
        m_.Itens().DefinirGradeAtual(produto.value(QStringLiteral("GRADE")).toInt() == 2 ? QStringLiteral("0000")
                                                                                         : linha.GetCodgrade());
        // Codes starting with P or S, in either case, are not checked: "p100" is skipped, "A100"
        // is checked. An empty code gives a null character, which keeps at(0) from being called on
        // an empty string.
        const QChar inicial = codProd.trimmed().isEmpty() ? QChar() : codProd.trimmed().at(0).toUpper();
        if (inicial != QLatin1Char('P') && inicial != QLatin1Char('S'))
            m_.RegrasItem().FVerificaEst(codProd, m_.Itens().GradeAtual(), linha.GetQuantidade());
    }
    TClientDataSet& faltas = m_.ProdutosSemEst();
    // The result of FVerificaEst is not used in the loop. What decides is whether the shortage
    // data set has been opened and holds rows.
    if (!faltas.Active() || faltas.IsEmpty())
        return true;
    QString lista;
    for (faltas.First(); !faltas.Eof(); faltas.Next()) {
        const QString grade = faltas.FieldByName(QStringLiteral("CodGrade")).AsString();
        lista += faltas.FieldByName(QStringLiteral("CodProd")).AsString();
        if (grade != QLatin1String("0000"))
            lista += QStringLiteral(" (Grade ") + grade + QLatin1Char(')');
        lista += QStringLiteral(", ");
    }
    // Removes the last separator. For instance "A1, B2 (Grade 0003), " becomes "A1, B2 (Grade
    // 0003)". The list cannot be empty here, because an empty data set has already returned above.
    lista.chop(2);
    if (acao == QLatin1String("A")) {
        TMessageUtil::MostrarInformacao(QStringLiteral("O(s) Produto(s): ") + lista + QStringLiteral("\r") +
                                        QStringLiteral("não possui(em) estoque suficiente ") +
                                        QStringLiteral("para cobrir a demanda do pedido."));
        return true;
    }
    if (acao == QLatin1String("B")) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("A configuração da NF está para bloquear produto sem estoque.\rO(s) Produto(s): ") + lista +
            QStringLiteral("\r") + QStringLiteral("não possui(em) estoque suficiente ") +
            QStringLiteral("e a importação será cancelada."));
        return false;
    }
    // With "S" the decision is handed to FAutorizQteProds, and its answer becomes the result of
    // the whole stock check.
    if (acao == QLatin1String("S"))
        return m_.RegrasItem().FAutorizQteProds(faltas);
    return true;
}

// Works in two stages: it first fills the panel and settles the amounts, asking the user where
// needed, then stores everything in one transaction. Asking first means that declining leaves the
// database unchanged, though the panel fields set so far keep the origin's values. It returns
// false only for that refusal; failures arrive at PImportaPDV as exceptions.
bool TImportacaoDigEmNf::copiaOrigem(const TPedidoc& Origem)
{
    IVisaoDigEmNf& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };

    // What the header takes from the origin; nothing is written before the
    // exchange-discount question is answered.
    if (v.Habilitado(QStringLiteral("TipoVenda")) && v.Visivel(QStringLiteral("TipoVenda")))
        v.DefinirTexto(QStringLiteral("TipoVenda"), Origem.GetCodtvenda());
    v.DefinirTexto(QStringLiteral("CodTranspt"), Origem.GetCodtranspt());
    v.DefinirTexto(QStringLiteral("CodVendedor"), Origem.GetCodvendedor());
    double comissao = Origem.GetComissao();
    // A commission of zero or less falls back to the seller's own rate. This is provisional: for a
    // DAV the origin's figure is restored further down, even when it is zero. The second seller's
    // commission has no such fallback.
    if (comissao <= 0) {
        comissao = TVendedorDaoImpl(cn).ComissaoVendedor(Origem.GetCodvendedor()).toDouble();
    }
    v.DefinirTexto(QStringLiteral("CodVendedor2"), Origem.GetCodvendedor2());
    const double comissao2 = Origem.GetComissao2();
    // Earlier notes are dropped first, so an origin without notes does not inherit those of the
    // previous document. The panel then shows the first note only, while the header receives all
    // three directly from the origin.
    m_.GravacaoCab().DefinirObservacoes(QStringList(3));
    v.DefinirTexto(QStringLiteral("Observacao"), QString());
    if (!Origem.GetObservacao1().isEmpty() || !Origem.GetObservacao2().isEmpty() || !Origem.GetObservacao3().isEmpty()) {
        m_.GravacaoCab().DefinirObservacoes(
            QStringList{Origem.GetObservacao1(), Origem.GetObservacao2(), Origem.GetObservacao3()});
        v.DefinirTexto(QStringLiteral("Observacao"), Origem.GetObservacao1());
    }
    const QString filial = sessaoAtual::codigoFilial();
    double descontoVlr = 0;
    if (Origem.GetDescontovlr() >= 0) {
        descontoVlr = Origem.GetDescontovlr();
        // For a DAV the wholesale discount is taken out of the value discount: 50,00 with 10,00 of
        // wholesale discount leaves 40,00. A negative origin discount never reaches this point and
        // counts as zero.
        if (m_.FVerificaUtilizacaoDAV(filial, pdv::k51, codPedidoImp_))
            descontoVlr -= Origem.GetDescontoAtacado();
    }
    // A total of 100,00 with an exchange discount of 30,00 leaves 70,00, so the 30,00 is added to
    // the value discount. With a total of 80,00 and an exchange discount of 80,00 the difference
    // is 0, so the user is asked, and on a yes the exchange discount is left out.
    if (Origem.GetDescontotroca() > 0) {
        // Compared with a tolerance of 0,001, the difference rounded so that
        // 0,001 itself counts as within it.
        if (FArredondaFormato(6, Origem.GetTotalpedido() - Origem.GetDescontotroca()) <= 0.001) {
            if (!TMessageUtil::PerguntarPadraoNao(
                    QStringLiteral("O valor de desconto referente a troca é maior ou igual o valor do pedido!\rSe o "
                                   "pedido for importado, o valor do desconto referente a troca será zerado!\r\r"
                                   "Deseja continuar?"),
                    QStringLiteral("Confirmação")))
                return false;
        } else {
            descontoVlr += Origem.GetDescontotroca();
        }
    }
    const double descontoPerc = Origem.GetDescontoperc() >= 0 ? Origem.GetDescontoperc() : 0;
    v.DefinirTexto(QStringLiteral("DescontoVlr"), formatoBR::numero(descontoVlr, 2));
    v.DefinirTexto(QStringLiteral("DescontoPerc"), formatoBR::numero(descontoPerc, 2));
    // A DAV whose service order is closed is known by that order.
    QString tipoOrigemDav = QStringLiteral("55");
    QString codOrigemDav = codPedidoImp_;
    const QString idOS = PRetornaIdOS(cn, QStringLiteral("55"), codPedidoImp_, texto("CodCliente"), empresaPedidoImp_);
    if (!idOS.trimmed().isEmpty()) {
        tipoOrigemDav = QStringLiteral("OS");
        // The order id is padded with zeros to eight characters, so "123" becomes "00000123". A
        // longer id is left whole. The pair of type and code is used for the DAV test here and
        // again in copiaItens.
        codOrigemDav = idOS.trimmed().rightJustified(8, QLatin1Char('0'));
    }
    double outrasDespesas = 0;
    // The surcharge enters only with the user's consent, whereas the origin's other expenses are
    // added without asking. With a surcharge of 5,00 and other expenses of 10,00, a yes gives
    // 15,00 and a no gives 10,00.
    if (Origem.GetVlracrescimo() > 0 &&
        TMessageUtil::Perguntar(QStringLiteral("O pedido possui acréscimo. Deseja lançá-lo em outras despesas?")))
        outrasDespesas = Origem.GetVlracrescimo();
    if (Origem.GetOutrasdespesas() > 0)
        outrasDespesas += Origem.GetOutrasdespesas();
    const bool origemDav = m_.FVerificaUtilizacaoDAV(filial, tipoOrigemDav, codOrigemDav);
    if (origemDav)
        comissao = Origem.GetComissao();
    v.DefinirTexto(QStringLiteral("Comissao"), formatoBR::numero(comissao, 2));
    v.DefinirTexto(QStringLiteral("Comissao2"), formatoBR::numero(comissao2, 2));

    const QString pedido = texto("CodPedido");
    // Marking the origin, the header, the items, the lots and the kit rows belong to one unit of
    // work. An exception thrown inside must be allowed to leave this block, because PImportaPDV
    // relies on it to discard the header and items in memory.
    cn->ExecutarEmTransacao([&] {
        // The origin is taken: it cannot be imported again.
        TPedidocDaoImpl(cn).MarcaOrigemImportada(Origem.GetCodempresa(), Origem.GetTipopedido(), Origem.GetCodpedido(),
                                                 Origem.GetCodcliente(), origemDav);

        // The panel supplies most of the header, and the fields set next are the ones it leaves
        // open. They use the unformatted figures worked out above instead of reading the panel's
        // two-decimal text back.
        TCabecalhoImportado d = cabecalhoImportadoDoPainel(Origem);
        d.Comissao = comissao;
        d.Comissao2 = comissao2;
        d.DescontoVlr = descontoVlr;
        d.DescontoPerc = descontoPerc;
        d.Frete = Origem.GetFrete();
        d.OutrasDespesas = outrasDespesas;
        TPedidoc cab;
        PPreencheCabecalhoImportado(cab, d);
        // The header is stored before copiaItens runs, so the items are added to a document that
        // already exists.
        gravaCabecalhoImportado(cab, QStringLiteral("PEDIDOC"));
        PAvancaProgresso(1);

        copiaItens(Origem, tipoOrigemDav, codOrigemDav);

        // The lots and kit rows of a DAV.
        if (m_.FVerificaUtilizacaoDAV() && vendaImportacao_) {
            // Both callbacks are tested before either is used, so lots are not imported when the
            // kit step could not follow.
            if (!operacoes_.PImportaLotesDAV || !operacoes_.FImportaDocumentoKitDAV)
                registroDetalhe::naoImplementada();
            operacoes_.PImportaLotesDAV(*vendaImportacao_);
            auto kits = operacoes_.FImportaDocumentoKitDAV(empresaPedidoImp_, tipoPedidoImp_, pedido, codPedidoImp_);
            if (kits) {
                // A kit row that cannot be stored fails the import.
                TDocumentokitDao dao(cn);
                for (int i = 0; i < kits->Count(); ++i)
                    if (!dao.Insere(*kits->GetItem(i)))
                        throw Exception(QStringLiteral("Não foi possível gravar o kit do documento."));
            }
        }
    });
    return true;
}

// Turns each valid origin line into an item of the new document, with the item panel as working
// area: the line's values are put there, the tax routines work on them, and the resulting rates
// and codes are read back. It expects the header fields to be on the panel already and to run
// inside the transaction opened by copiaOrigem.
void TImportacaoDigEmNf::copiaItens(const TPedidoc& Origem, const QString& TipoOrigemDav, const QString& CodOrigemDav)
{
    IVisaoDigEmNf& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };
    const auto numero = [&](const char* Campo) { return formatoBR::lerNumero(texto(Campo)).value_or(0); };
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = texto("CodPedido");
    const QString cliente = texto("CodCliente");
    const auto parametros = TParametrosBO::get(cn);
    const auto parafat = parametros->RetornaParafat();
    const auto paranf = parametros->RetornaParanf();
    const bool receituario = parafat && parafat->GetControlereceituario() == QLatin1String("S");
    const QString importaCFOP = paranf ? paranf->GetImportacfoporcpdv() : QString();

    m_.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    TPedidoiDaoImpl itensDao(cn);
    // A null CANCELADO counts as not cancelled; a plain comparison with 'N' would drop those rows.
    // Reading by ID_ITEM keeps the origin's item order in the new numbering.
    const TCondicaoSQL ondeOrigem(
        QStringLiteral("CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N'"),
        {{QStringLiteral("E"), empresaPedidoImp_},
         {QStringLiteral("T"), tipoPedidoImp_},
         {QStringLiteral("P"), codPedidoImp_}});
    const QList<TPedidoi> itens = itensDao.RetornaLinhas(ondeOrigem, QStringLiteral("ID_ITEM"));
    QList<TPedidoi> troca;
    // Lines of the linked exchange order, read from the origin's branch under type 55. They are
    // never copied themselves; they only reduce the quantities below.
    if (!Origem.GetCodpedidotroca().trimmed().isEmpty())
        troca = itensDao.RetornaLinhas(
            TCondicaoSQL(QStringLiteral("CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P AND "
                                        "COALESCE(CANCELADO, 'N') = 'N'"),
                         {{QStringLiteral("E"), Origem.GetCodempresa()},
                          {QStringLiteral("P"), Origem.GetCodpedidotroca()}}),
            QString());
    const bool sistemaTW = Origem.GetSistemaorigem() == QLatin1String("TW");
    const bool origemDav = m_.FVerificaUtilizacaoDAV(filial, TipoOrigemDav, CodOrigemDav);
    PFaixaProgresso(0, static_cast<int>(itens.size()) + 3);
    m_.Itens().DefinirIdItemAtual(0);
    QStringList copiadosTW;

    for (const TPedidoi& linha : itens) {
        PAvancaProgresso(1);
        double quantidade = linha.GetQuantidade();
        double preco = linha.GetPrecounit();
        if (sistemaTW) {
            // Origins from "TW" are copied once per product, with quantity and price supplied by
            // PTotaisProdutoOrigem. A second line of a product that has already been stored is
            // skipped, since it would count the product twice.
            if (copiadosTW.contains(linha.GetCodprod()))
                continue;
            PTotaisProdutoOrigem(linha.GetCodempresa(), linha.GetTipopedido(), linha.GetCodpedido(),
                                 linha.GetCodprod(), quantidade, preco);
        } else if (origemDav || somenteServicos_) {
            // The surcharge is built into the unit price for a DAV or a services-only import:
            // 10,00 with a surcharge of 2,00 is stored as 12,00. TW lines take the other branch
            // and do not get this addition.
            preco += linha.GetAcrescimovlr();
        }
        // Returned goods are taken off where both product and grade match: 5 sold and 2 exchanged
        // leaves 3. If 5 were exchanged, 0 is left and the line is not copied. A services-only
        // import ignores the exchange.
        for (const TPedidoi& t : somenteServicos_ ? QList<TPedidoi>() : troca)
            if (t.GetCodprod() == linha.GetCodprod() && t.GetCodgrade() == linha.GetCodgrade())
                quantidade -= t.GetQuantidade();
        const bool jaCopiado = m_.GravacaoCab().FMontaSqlPedidoI(
            empresaPedidoImp_, pdv::k51, CodPedido(pedido), CodCliente(cliente), CodProd(linha.GetCodprod()),
            CodGrade(linha.GetCodgrade()), nullptr, {}, IdItem(linha.GetId_Item()));
        if (quantidade > 0 && !jaCopiado) {
            // The product and the item panel.
            m_.Itens().DefinirProduto(TProdutoDaoImpl(cn).ColunasDoProduto(linha.GetCodprod()));
            // This test needs the product loaded just above. Every early exit after that point
            // clears the current item, so the next line does not start with the tax data of this
            // one.
            if (somenteServicos_ &&
                m_.Itens().Produto().value(QStringLiteral("TIPOPROD")).toString().trimmed() != QLatin1String("S")) {
                PAvancaProgresso(1);
                m_.VendaNF().DefinirItemAtual(nullptr);
                continue;
            }
            // The panel shows the price with two decimals, but the stored item takes preco itself:
            // 1,2345 appears as 1,23 and is still passed on as 1,2345.
            v.DefinirTexto(QStringLiteral("Quantidade"), formatoBR::numero(quantidade, 3));
            v.DefinirTexto(QStringLiteral("PrecoNf"), formatoBR::numero(preco, 2));
            v.DefinirTexto(QStringLiteral("edtQtdAdic"), formatoBR::numero(linha.GetQuantidade_Adicional(), 3));
            v.DefinirTexto(QStringLiteral("CodProd"), linha.GetCodprod());
            const int tipoGrade = m_.Itens().Produto().value(QStringLiteral("GRADE")).toInt();
            // Only GRADE 1 and 3 use the line's grade, cut to its first four characters; other
            // products work under "0000". The stored item and the prescription still carry the
            // origin's full grade code.
            m_.Itens().DefinirGradeAtual((tipoGrade == 1 || tipoGrade == 3) ? linha.GetCodgrade().left(4)
                                                                            : QStringLiteral("0000"));
            // The item's taxes as a typed item gets them.
            m_.VendaNF().PCriaValidaPisCofins();
            m_.ImpostosItem().PCarregaTributacaoItem(QStringLiteral("I"));
            // The steps below use the current item without testing it again, so a line for which
            // the tax routines left no item, or an item with no product, must stop here.
            if (!m_.VendaNF().ItemAtual() || !m_.VendaNF().ItemAtual()->GetProduto()) {
                m_.VendaNF().DefinirItemAtual(nullptr);
                continue;
            }
            m_.VendaNF().PAtribuiGradeItemAtual();
            // The city where the service is provided is filled only if the item has none: first
            // the city from the header's NFS-e municipality, then the branch's city.
            if (m_.VendaNF().ItemAtual()->GetCodCidadeServPrest().isEmpty())
                m_.VendaNF().ItemAtual()->SetCodCidadeServPrest(
                    m_.GravacaoCab().MunicipioNFSeCab() &&
                            !m_.GravacaoCab().MunicipioNFSeCab()->GetCodcidade().isEmpty()
                        ? m_.GravacaoCab().MunicipioNFSeCab()->GetCodcidade()
                        : m_.GravacaoCab().CodCidadeFilial());
            // A plain pointer into the current item's taxes, without ownership. It is read again
            // below for PIS_ST and COFINS_ST, so the current item must not be replaced or cleared
            // before then.
            TImposto* impostos = m_.VendaNF().ItemAtual()->GetImpostos().get();
            // The ICMS code worked out by the tax routines has priority; the origin line's code
            // serves when there is no ICMS or its code is empty. The same value drives the CFOP
            // suggestion and is stored in the item.
            const QString cstIcms = impostos && impostos->GetICMS() && !impostos->GetICMS()->GetCST().isEmpty()
                                        ? impostos->GetICMS()->GetCST()
                                        : linha.GetCodtribut();
            m_.ImpostosItem().PSugereCFOPItem(cstIcms, texto("CFOPCabec"), texto("CFOPCabec2"));

            // Kit components written off with the item.
            const QList<TPedidoikit> componentes = TPedidoikitDao(cn).ComponentesDoPedido(
                linha.GetCodempresa(), linha.GetTipopedido(), linha.GetCodpedido(), linha.GetCodprod());
            for (const TPedidoikit& c : componentes)
                TBaixanfDao(cn).InsereComponenteDoKit(filial, pdv::k51, pedido, linha.GetCodprod(), c.GetCodprod(),
                                                      c.GetQuantidade(), c.GetPrecounit());

            // Only the first prescription of the origin item.
            if (receituario) {
                TPedidoireceituarioDao receituarios(cn);
                const auto r = receituarios.RetornaReceituario(linha.GetCodempresa(), linha.GetTipopedido(),
                                                               linha.GetCodgrade(), linha.GetCodprod(),
                                                               linha.GetCodpedido());
                if (r) {
                    // The prescription number is carried over to a new row keyed by the current
                    // branch, type 51 and the new document number; the origin's row is only read.
                    TPedidoireceituario novo;
                    novo.SetCodempresa(filial);
                    novo.SetTipopedido(pdv::k51);
                    novo.SetCodpedido(pedido);
                    novo.SetCodprod(linha.GetCodprod());
                    novo.SetCodgrade(linha.GetCodgrade());
                    novo.SetNumreceituario(r->GetNumreceituario());
                    receituarios.Inserir(novo);
                }
                receituarios_.clear();
            }
            // A DAV keeps its own PIS and COFINS.
            if (vendaImportacao_) {
                // These values must be written after the tax routines and before the item is
                // filled from the panel. Earlier they could be overwritten, and later they would
                // not reach the stored item.
                v.DefinirTexto(QStringLiteral("AliqPis"), formatoBR::numero(linha.GetAliqpis(), 2));
                v.DefinirTexto(QStringLiteral("CSTPis"), linha.GetCstpis());
                v.DefinirTexto(QStringLiteral("AliqCofins"), formatoBR::numero(linha.GetAliqcofins(), 2));
                v.DefinirTexto(QStringLiteral("CSTCofins"), linha.GetCstcofins());
            }
            // Counts only lines that are really copied, so skipped ones leave no gap: if the
            // second of three origin lines is skipped, the new items are 1 and 2. The origin's own
            // id is still needed for the serial numbers.
            m_.Itens().DefinirIdItemAtual(m_.Itens().IdItemAtual() + 1);
            m_.VendaNF().ItemAtual()->SetAcrescimo(linha.GetAcrescimovlr());
            m_.ImpostosItem().PAplicaMpDoBem();
            if (somenteServicos_)
                zeraIssImportado();

            // The item draws on three sources: the origin line for product, unit, discount and
            // weights, the panel for tax codes and rates, and the local quantity and price after
            // exchange and surcharge. Reading the panel has to come last, when the tax steps above
            // are finished.
            TItemImportado d;
            d.CodEmpresa = filial;
            d.TipoPedido = pdv::k51;
            d.CodPedido = pedido;
            d.CodCliente = cliente;
            d.CodProd = linha.GetCodprod();
            d.CodGrade = linha.GetCodgrade();
            d.LinhaPedidoCompra = texto("EdLinhaPedidoCompra");
            d.CodTribut = cstIcms;
            d.CodCsosn = texto("CodCsosn");
            d.CSTPis = texto("CSTPis");
            d.CSTIPI = texto("edtCstIpi");
            d.CodEnqIPI = m_.Itens().Produto().value(QStringLiteral("CODENQIPI")).toString();
            d.CSTCofins = texto("CSTCofins");
            d.ImportaCFOPOrcPDV = importaCFOP;
            d.CFOPCabec = texto("CFOPCabec");
            d.CFOPCabec2 = texto("CFOPCabec2");
            d.CFOP = texto("CFOPItens");
            d.UnidadeSaida = linha.GetUnidadesaida();
            d.CodProdAgrupado = texto("CodProdAgrup");
            d.MensagemTrib = m_.ImpostosItem().CodMensagemTrib();
            // Only services receive a city here; for other products the field keeps its default.
            if (m_.Itens().Produto().value(QStringLiteral("TIPOPROD")).toString() == QLatin1String("S"))
                d.CodCidadeServPrest = m_.VendaNF().ItemAtual()->GetCodCidadeServPrest().isEmpty()
                                           ? m_.GravacaoCab().CodCidadeFilial()
                                           : m_.VendaNF().ItemAtual()->GetCodCidadeServPrest();
            d.AliqIPI = numero("AliqIpi");
            d.AliqICM = numero("AliqIcm");
            d.AliqISS = numero("AliqISS");
            d.BaseICM = numero("BaseIcm");
            d.Quantidade = quantidade;
            d.PrecoUnit = preco;
            d.AliqPis = numero("AliqPis");
            d.AliqCofins = numero("AliqCofins");
            d.DescontoVlr = linha.GetDescontovlr();
            d.ComissaoPerc = linha.GetComissaoperc();
            d.PrecoTabela = m_.Itens().Produto().value(QStringLiteral("PRECO")).toDouble();
            d.Peso = linha.GetPeso();
            d.PesoTotal = linha.GetPesoTotal();
            d.PIS_ST = impostos && impostos->GetPIS() && impostos->GetPIS()->GetST() ? 1 : 0;
            d.COFINS_ST = impostos && impostos->GetCOFINS() && impostos->GetCOFINS()->GetST() ? 1 : 0;
            d.IdItem = m_.Itens().IdItemAtual();
            d.IdSeqKit = linha.GetIdSeqKit();
            d.QuantidadeAdicional = linha.GetQuantidade_Adicional();
            PAdicionaItemImportado(d);
            // Called after the item has been added: it takes the origin line's key together with
            // the new item id.
            m_.GravacaoItem().PCopiaDescricaoImportada(linha.GetCodempresa(), linha.GetTipopedido(),
                                                       CodPedido(linha.GetCodpedido()), CodProd(linha.GetCodprod()),
                                                       IdItem(m_.Itens().IdItemAtual()));
            if (m_.Itens().Produto().value(QStringLiteral("CONTROLESERIE")).toString() == QLatin1String("S")) {
                if (!operacoes_.PImportaSeriesItem)
                    registroDetalhe::naoImplementada();
                // Both numberings are passed: the origin line's id to find its serial numbers and
                // the new id to attach them. The two differ as soon as an earlier line was
                // skipped.
                operacoes_.PImportaSeriesItem(linha.GetCodempresa(), linha.GetCodpedido(), linha.GetTipopedido(),
                                              filial, pedido, pdv::k51, linha.GetCodprod(), cliente,
                                              linha.GetId_Item(), m_.Itens().IdItemAtual());
            }
            pdv::auditoriaImportacao(cn, QStringLiteral("PEDIDOI"),
                                     filial + pdv::k51 + pedido + cliente + linha.GetCodprod() + QStringLiteral("V") +
                                         texto("CodVendedor"));
            if (sistemaTW)
                copiadosTW << linha.GetCodprod();
        }
        PAvancaProgresso(1);
        // Clears the current item at the end of each pass, whether or not the line was copied, so
        // tax data does not carry over to the next line.
        m_.VendaNF().DefinirItemAtual(nullptr);
    }
}

// Collects the header from the panel after verificaOrigem and copiaOrigem have filled it, which is
// why it must not be called earlier. Commissions, discounts, freight and other expenses are left
// for the caller.
TImportacaoDigEmNf::TCabecalhoImportado TImportacaoDigEmNf::cabecalhoImportadoDoPainel(const TPedidoc& Origem) const
{
    IVisaoDigEmNf& v = m_.Visao();
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };
    TCabecalhoImportado d;
    d.CodEmpresa = sessaoAtual::codigoFilial();
    d.TipoPedido = pdv::k51;
    d.CodPedido = texto("CodPedido");
    d.CodOper = texto("CodOper");
    d.CodCliente = texto("CodCliente");
    d.DataPedido = texto("DataPedido");
    d.CodPrazo = texto("CodPrazo");
    d.CodTranspt = texto("CodTranspt");
    d.CodVendedor = texto("CodVendedor");
    d.CodVendedor2 = texto("CodVendedor2");
    d.Faturado = QStringLiteral("N");
    d.PedidoCompra = texto("EdPedidoCompra");
    d.TipoFrete = Origem.GetTipofrete();
    // Keeps the origin's full key in the new header, so the document can be traced back to the
    // order it came from.
    d.CodPedidoImportado = codPedidoImp_;
    d.CodEmpresaImportado = empresaPedidoImp_;
    d.TipoPedidoImportado = tipoPedidoImp_;
    d.CodTVenda = texto("TipoVenda");
    // The notes come from the origin and not from the panel, because the panel holds only the
    // first of them.
    d.Observacao1 = Origem.GetObservacao1();
    d.Observacao2 = Origem.GetObservacao2();
    d.Observacao3 = Origem.GetObservacao3();
    d.Observacao = Origem.GetObservacao();
    return d;
}

// Rebuilds the screen from the stored document: the sale and its items are loaded again, the total
// is recalculated, and the item panel is locked until the user picks an action. Returns the
// document number, which PImportaPDV tests for being empty.
QString TImportacaoDigEmNf::PMostraDocumentoImportado(const QString& CodCliente)
{
    IVisaoDigEmNf& v = m_.Visao();
    const auto numero = [&](const char* Campo) {
        return formatoBR::lerNumero(v.Texto(QLatin1String(Campo))).value_or(0);
    };
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    // The sale held in memory is dropped before loading, so the total below is not worked out on
    // data from before the import.
    m_.VendaNF().DefinirVendaAtual(nullptr);
    m_.VendaNF().PCarregaVendaNF(pedido, false);
    // The type needs its namespace here because the parameter CodCliente hides the name brought in
    // by the using declaration.
    m_.GravacaoCab().FMontaSqlPedidoI(filial, pdv::k51, CodPedido(pedido), digEmNf::CodCliente(CodCliente), {}, {});
    // The discounts are read from the panel, where copiaOrigem left them already corrected for
    // negative values and exchange. The result is rounded to two decimals before it is shown.
    const double valor = m_.ValorDocumento().PII_CalculaValorPedidoQ(
        filial, pdv::k51, pedido, true, numero("DescontoPerc"), numero("DescontoVlr"), 0, 0, 0, 0, QString(), 2, true);
    v.DefinirTexto(QStringLiteral("ValorTotal"), formatoBR::numero(FArredondaFormato(2, valor), 2));
    m_.Quadro().DefinirOpcaoItem(QStringLiteral("C"));
    m_.Itens().PCamposNaoEnabledItem();
    m_.Quadro().HabilitaOpcaoItem(true);
    v.AtualizarGrades();
    return pedido;
}

void TImportacaoDigEmNf::passosFinais()
{
    // The code is empty when verificaOrigem found an origin without a client: the import as a
    // whole continues, but there are no items to confirm.
    if (codPedidoImp_.isEmpty())
        return;
    confirmaItensImportados();
    // The service municipality is stored only for a document that issues NFS-e, and the header
    // object is tested because its key is read from it.
    if (m_.GravacaoCab().EmiteNFSe() && m_.PedidoC())
        m_.GravacaoCab().PGravaMunicipioServico(m_.PedidoC()->GetCodempresa(), CodPedido(m_.PedidoC()->GetCodpedido()),
                                                m_.PedidoC()->GetTipopedido());
}

// Decides whether the user goes through the CFOP and CST of the imported items. Outside DF this
// depends on parameters and on the header having several CFOPs; in DF only the alterarInfoItens_
// flag counts.
void TImportacaoDigEmNf::confirmaItensImportados()
{
    IVisaoDigEmNf& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    const auto paranf = TParametrosBO::get(cn)->RetornaParanf();
    const auto perfil = TParametrosBO::get(cn)->RetornaPerfilImpostoConfig();
    const QString pedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    // The order matters: the dialog comes first, then the items are queried again and the current
    // one is displayed, so the panel shows the rows as they stand after the dialog.
    const auto confirmaItens = [&] {
        TMotorDigEmNf::Dialogos().AlteraCFOPCSTnaNF(v.Texto(QStringLiteral("CFOPCabec")),
                                                    v.Texto(QStringLiteral("CFOPCabec2")), sessaoAtual::codigoFilial(),
                                                    pdv::k51, v.Texto(QStringLiteral("CodOper")).trimmed(), pedido);
        m_.GravacaoCab().FMontaSqlPedidoI(sessaoAtual::codigoFilial(), pdv::k51, CodPedido(pedido), {}, {}, {});
        m_.Itens().PMostraDadosItem();
    };
    if (m_.GravacaoCab().UFEmpresa() != QLatin1String("DF")) {
        // All three conditions are needed: CFOP import set to "S", more than one CFOP in the
        // header, and no mandatory tax profile. Missing NF parameters mean no confirmation, while
        // a missing profile configuration does not prevent it.
        if (paranf && paranf->GetImportacfoporcpdv() == QLatin1String("S") && m_.Cabecalho().VariosCFOP() &&
            !(perfil && perfil->GetObrigaPerfilImposto()))
            confirmaItens();
    } else if (alterarInfoItens_) {
        confirmaItens();
        // The taxes are recalculated after the confirmation, since it may have changed the codes
        // they depend on. Without a loaded sale or with no items there is nothing to update.
        if (m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->vItens &&
            m_.VendaNF().VendaAtual()->vItens->Count() > 0)
            m_.VendaNF().PAtualizaImpostosVendaNF(*m_.VendaNF().VendaAtual(), true);
        // The request is used up here, so a later import in DF does not ask again unless the flag
        // is set once more.
        alterarInfoItens_ = false;
    }
}
