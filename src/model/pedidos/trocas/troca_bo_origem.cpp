// The origin documents of an exchange: the search of the documents a
// customer bought the goods on, the items still open for exchange, and the
// checks the exchange screen runs on the chosen document.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "model/estoque/entregas/entregai_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/trocas/consultas_troca.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_item.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"

namespace {

// Needs a session whose branch is already loaded, since the branch is read straight from it.
QString filialLogada()
{
    return TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
}

}  // namespace

// Answers through SqlDocumentos and SqlItens; nothing is listed here. The method gathers the
// document types and operation codes, and TConsultasTroca builds both conditions from them for the
// branch logged in.
void TTrocaBO::MontaSqlDocumentosOrigem(const TFiltroDocumentosOrigem& Filtro, TCondicaoSQL& SqlDocumentos,
                                        TCondicaoSQL& SqlItens)
{
    try {
        QStringList tipos;
        if (Filtro.TipoNota)
            tipos << QStringLiteral("51");
        if (Filtro.TipoPreVenda && !Filtro.SemPreVenda)
            tipos << QStringLiteral("55");
        if (Filtro.TipoCupom)
            tipos << QStringLiteral("56");
        if (Filtro.TipoOS)
            tipos << QStringLiteral("65");
        // No usable type chosen means all of them, and SemPreVenda still keeps 55 out. With only
        // TipoPreVenda and SemPreVenda set, the list arrives here empty and becomes 51, 56, 65.
        if (tipos.isEmpty()) {
            tipos << QStringLiteral("51");
            if (!Filtro.SemPreVenda)
                tipos << QStringLiteral("55");
            tipos << QStringLiteral("56") << QStringLiteral("65");
        }

        // A null return flag counts as 'N', so operations that never had it filled are kept.
        // Without the COALESCE the comparison with null would drop them.
        const QStringList operacoes = TCdopercDaoImpl(conexao()).Codigos(
            TCondicaoSQL(QStringLiteral("COALESCE(DEVVENDA, 'N') <> 'S' AND COALESCE(DEVCMP, 'N') <> 'S' AND "
                                        "TPOPERACAO IN ('2', '3', '4')")));
        // The sales return operations go to the builder as a list of their own, apart from the
        // accepted operations above.
        const QStringList devolucoes =
            TCdopercDaoImpl(conexao()).Codigos(TCondicaoSQL(QStringLiteral("DEVVENDA = 'S'")));
        TConsultasTroca::MontaSqlDocumentosOrigem(Filtro, tipos, operacoes, devolucoes, filialLogada(), SqlDocumentos,
                                                  SqlItens);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um problema ao consultar os pedidos para a troca.\r"), e);
    }
}

// Tipopedido and Codpedido go in and out: the second pair overrides them when filled, and an order
// that imported the document replaces them later. The caller must go on with the values as they
// stand after the call.
bool TTrocaBO::ValidaDocumentoOrigem(QString& Tipopedido, QString& Codpedido, const QString& Codpedido2,
                                     const QString& Tipopedido2)
{
    try {
        if (!Tipopedido2.trimmed().isEmpty())
            Tipopedido = Tipopedido2;
        if (!Codpedido2.trimmed().isEmpty())
            Codpedido = Codpedido2;
        // Type 56 is accepted at once, with neither the invoice nor the import looked up.
        if (Tipopedido == QLatin1String("56"))
            return true;
        const QString filial = filialLogada();
        QString numnf, serie;
        TNfepediDao(conexao()).RetornaPrimeiraNotaPedido(filial, Codpedido, Tipopedido, numnf, serie);
        // A number found here means the document shares an invoice with other orders, which the
        // exchange refuses whatever the import check below would say.
        if (!numnf.isEmpty()) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("O documento selecionado está associado a uma nota de vários pedidos:\rNúmero ") + numnf
                + QStringLiteral(", série ") + serie
                + QStringLiteral(".\r\rA troca não poderá ser realizada!\rNeste caso será necessário emitir uma nota "
                                 "fiscal de devolução."));
            return false;
        }
        QString tipo, codigo, faturado;
        TPedidocDaoImpl(conexao()).RetornaPedidoImportador(filial, Tipopedido, Codpedido, tipo, codigo, faturado);
        // Not imported into another order: the document chosen stays the origin as it is.
        if (codigo.isEmpty())
            return true;
        // Replaced before the billing check, so the caller's variables hold the importing order
        // even when the answer is false.
        Tipopedido = tipo;
        Codpedido = codigo;
        if (faturado != QLatin1String("S")) {
            TMessageUtil::MostrarInformacao(
                QStringLiteral("O documento selecionado foi importado para um novo pedido e este não está faturado. "
                               "Para realizar a troca, desfaça a importação, excluindo o pedido ")
                + tipo + QLatin1Char('/') + codigo + QStringLiteral(", ou fature o mesmo."));
            return false;
        }
        // Only a change to type 51 is announced; with another billed type the origin is replaced
        // without a message.
        if (tipo == QLatin1String("51"))
            TMessageUtil::MostrarInformacao(
                QStringLiteral("O documento selecionado foi importado para um novo pedido. A troca será feita "
                               "referênciando o pedido ")
                + tipo + QLatin1Char('/') + codigo + QLatin1Char('.'));
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("...\r"), e);
    }
}

// Two answers in one call: ExisteNoPeriodo tells whether the order was found at all, the return
// value whether it is also billed. False with ExisteNoPeriodo true means found but not billed.
bool TTrocaBO::PedidoPossuiDocumentoFiscal(const QString& Codpedido, const QString& Codempresa,
                                           const QStringList& Tipos, const QDateTime& DataInicial,
                                           const QDateTime& DataFinal, bool& ExisteNoPeriodo)
{
    try {
        ExisteNoPeriodo = false;
        TPedidocDaoImpl pedidos(conexao());
        if (!pedidos.ExistePedidoNoPeriodo(Codempresa, Codpedido, DataInicial, DataFinal, Tipos))
            return false;
        ExisteNoPeriodo = true;
        // Tipos limits only the first lookup; this one goes by company, order and period alone.
        return pedidos.ExistePreVendaFaturadaNoPeriodo(Codempresa, Codpedido, DataInicial, DataFinal);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao verificar se o pedido foi importado para um docto fiscal.\r")
                        + MensagemDe(e));
    }
}

// Goes from the order to its operation code and from there to the operation's flag. A blank key,
// an order without an operation or an unknown operation all answer false, so false does not prove
// that the order exists.
bool TTrocaBO::EhFaturamentoEntregaFutura(const QString& Codempresa, const QString& Tipopedido, bool Importado,
                                          const QString& Codpedido)
{
    try {
        if (Codempresa.trimmed().isEmpty() || Tipopedido.trimmed().isEmpty() || Codpedido.trimmed().isEmpty())
            return false;
        const QString codoper =
            TPedidocDaoImpl(conexao()).RetornaCodoperPedido(Codempresa, Tipopedido, Codpedido, Importado);
        if (codoper.isEmpty())
            return false;
        const auto operacao = TCdopercDaoImpl(conexao()).BuscaPorCodigo(codoper);
        return operacao && operacao->GetFaturamentoEntregaFutura() == 1;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao verificar se a nota é de simples remessa.\r") + MensagemDe(e));
    }
}

// Codigos and Lista are written only when the answer is true; otherwise they keep what the caller
// had in them.
bool TTrocaBO::PedidoImportadoVariosDocumentos(const QString& Codempresa, const QString& Tipopedido,
                                               const QString& Codpedido, const QString& Codprod, QString& Codigos,
                                               QStringList& Lista)
{
    try {
        QString empresa, tipo, codigo;
        // The order holding the product is looked up first and comes back with its own company,
        // type and code. The importing orders are then searched by that key, not by the one passed
        // in.
        TConsultasTroca(conexao()).RetornaPedidoComProduto(Codempresa, Tipopedido, Codpedido, Codprod, empresa, tipo,
                                                           codigo);
        if (codigo.isEmpty())
            return false;
        QStringList numeros, linhas;
        for (const auto& [tipoImportador, codigoImportador] :
             TPedidocDaoImpl(conexao()).RetornaPedidosImportadores(empresa, tipo, codigo)) {
            // Each code is wrapped in double quotes, so importing orders 101 and 102 end up in
            // Codigos as "101","102", while Lista gets one line per document with its type.
            numeros << QLatin1Char('"') + codigoImportador + QLatin1Char('"');
            linhas << QStringLiteral("Tipo: \"") + tipoImportador + QStringLiteral("\" Docto: \"") + codigoImportador
                          + QLatin1Char('"');
        }
        // A single importing order leaves no doubt about the document, so it counts as false just
        // like none.
        if (numeros.size() <= 1)
            return false;
        Codigos = numeros.join(QLatin1Char(','));
        Lista = linhas;
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(
            QStringLiteral("Houve um erro ao verificar se o pedido foi importado em mais de um documento.\r"), e);
    }
}

bool TTrocaBO::ItemEmEntrega(const QString& Codempresa, const QString& Tipo, const QString& Documento,
                             const QString& Codprod, int IdItem)
{
    try {
        // One blank key is enough to answer false without a query. IdItem is not tested and goes
        // to the query as received.
        for (const QString* v : {&Codempresa, &Tipo, &Documento, &Codprod})
            if (v->trimmed().isEmpty())
                return false;
        return TConsultasTroca(conexao()).ItemEmEntrega(Codempresa, Tipo, Documento, Codprod, IdItem);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um problema ao verificar se o item está em processo de "
                                                "entrega.\r"),
                                 e);
    }
}

// Null means a blank serial number or no exchange found. The item returned is no full record: only
// its exchange number and origin document are filled, so the other fields must not be relied on.
std::unique_ptr<TTroca_item> TTrocaBO::RetornaTrocaPorSerie(const QString& Numserie)
{
    try {
        if (Numserie.trimmed().isEmpty())
            return nullptr;
        std::unique_ptr<TTroca_item> item;
        QString idtroca, coddoctoorigem;
        if (TConsultasTroca(conexao()).RetornaTrocaPorSerie(Numserie, idtroca, coddoctoorigem)) {
            item = std::make_unique<TTroca_item>();
            item->SetIdtroca(idtroca);
            item->SetCoddoctoorigem(coddoctoorigem);
        }
        return item;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

void TTrocaBO::RetornaClienteFilial(const QString& Codempresa, QString& Codcliente)
{
    try {
        // Assigned only once the query has answered, so a failure leaves the caller's Codcliente
        // as it was.
        Codcliente = TConsultasTroca(conexao()).RetornaClienteFilial(Codempresa);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}
