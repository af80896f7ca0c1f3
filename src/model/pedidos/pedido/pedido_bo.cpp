/*
 * Passes each request about an order to a DAO built for that one call on the connection TConexao
 * gives at that moment, and hands back what the DAO returns or fills in. Where a DAO call takes a
 * header instead of separate key parts, a temporary TPedidoc carries the key and any values to
 * write. Some calls check for blank key parts first and answer without touching the database. The
 * document kind names come from fixed texts and need neither a connection nor the instance.
 */
#include "model/pedidos/pedido/pedido_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"

namespace {

// Empty until the first getInstancia and again after destruirInstancia; the next getInstancia then
// builds a new object.
std::unique_ptr<TPedidoBO> g_pedidoBO;

// Takes pointers so that the texts are not copied into the list; none of them may be null. A text
// of spaces alone counts as blank, so a key such as "01", "  ", "123" gives true.
bool algumEmBrancoPedidoBO(std::initializer_list<const QString*> Textos)
{
    for (const QString* t : Textos) {
        if (t->trimmed().isEmpty())
            return true;
    }
    return false;
}

}  // namespace

TPedidoBO* TPedidoBO::getInstancia()
{
    if (!g_pedidoBO)
        g_pedidoBO.reset(new TPedidoBO());
    return g_pedidoBO.get();
}

// Pointers obtained from getInstancia before this call are dangling afterwards, so callers must
// ask for the instance again.
void TPedidoBO::destruirInstancia()
{
    g_pedidoBO.reset();
}

// Asked for on each call and never kept here, so no DAO in this class works on a connection
// remembered from an earlier call.
TSQLConnection* TPedidoBO::conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

// Unlike RetornaPedido, this does not test the key for blanks; the DAO receives it as given.
std::unique_ptr<TPedidoc> TPedidoBO::BuscaPedido(const QString& Codempresa, const QString& Tipopedido,
                                                 const QString& Codpedido)
{
    return TPedidocDaoImpl(conexao()).RetornaPedidoCompleto(Codempresa, Tipopedido, Codpedido);
}

std::unique_ptr<TPedidoc> TPedidoBO::RetornaPedido(const QString& Codempresa, const QString& Tipopedido,
                                                   const QString& Codpedido, const TCondicaoSQL& FiltroItens,
                                                   int ModoItens)
{
    if (algumEmBrancoPedidoBO({&Codempresa, &Tipopedido, &Codpedido}))
        return nullptr;
    return TPedidocDaoImpl(conexao()).RetornaPedido(Codempresa, Tipopedido, Codpedido, true, {}, false, FiltroItens,
                                                    false, ModoItens);
}

void TPedidoBO::RetornaImportador(const TPedidoc& Pedidoc, TPedidoImportador& Importador)
{
    TPedidocDaoImpl(conexao()).RetornaPedidoImportador(Pedidoc, Importador);
}

void TPedidoBO::RetornaImportadorPorChave(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido, TPedidoImportador& Importador)
{
    // The default constructor matters here: it creates the Filial object that the branch code is
    // written into. The branch travels in that linked object, and the Codempresa column of this
    // header stays empty.
    TPedidoc pedido;
    pedido.SetCodpedido(Codpedido);
    pedido.SetTipopedido(Tipopedido);
    pedido.GetFilial()->SetCodempresa(Codempresa);
    RetornaImportador(pedido, Importador);
}

QString TPedidoBO::RetornaCodigoPedidoImportador(const QString& Codempresa, const QString& Tipopedido,
                                                 const QString& Codpedido)
{
    // Stays empty unless the DAO fills it, which is how the caller learns that no importing order
    // was found.
    QString codigo;
    TPedidocDaoImpl(conexao()).RetornaCodigoImportador(Codempresa, Tipopedido, Codpedido, codigo);
    return codigo;
}

QString TPedidoBO::RetornaCodigoPedidoFaturado(const QString& Codempresa, const QString& Tipopedido,
                                               const QString& Codpedido)
{
    QString codigo;
    TPedidocDaoImpl(conexao()).RetornaPedidoDaNotaVariosPedidos(Codempresa, Tipopedido, Codpedido, codigo);
    return codigo;
}

bool TPedidoBO::PedidoEmUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                            const QString& Usuario)
{
    return TPedidocDaoImpl(conexao()).EstaEmUso(Codempresa, Tipopedido, Codpedido, Usuario);
}

QString TPedidoBO::RetornaUsuarioEmUso(const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido, const QString& Usuario)
{
    QString usadoPor;
    TPedidocDaoImpl(conexao()).RetornaUsadoPor(Codempresa, Tipopedido, Codpedido, Usuario, usadoPor);
    return usadoPor;
}

void TPedidoBO::setaUsadoPor(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                             const QString& Usuario, const QString& Aplicativo)
{
    try {
        // This header only carries the key and the in-use fields to GravaRegistroEmUso; the order
        // itself is not loaded first.
        TPedidoc pedido;
        pedido.GetFilial()->SetCodempresa(Codempresa);
        pedido.SetTipopedido(Tipopedido);
        pedido.SetCodpedido(Codpedido);
        // The trimmed user decides between holding and freeing: " ANA " marks the order as held by
        // "ANA", while "   " takes the other branch and frees it.
        if (!Usuario.trimmed().isEmpty()) {
            TSessao* sessao = TSessao::getInstancia();
            pedido.SetUsadopor(Usuario.trimmed());
            pedido.SetRegistroemuso(QStringLiteral("S"));
            // Windows user and machine name are stored in upper case, so any later comparison with
            // them must use upper case too.
            pedido.SetUsuarioWindows(sessao->RetornaUsuarioWindows().toUpper());
            pedido.SetNomeMaquina(sessao->RetornaNomeComputador().toUpper());
            pedido.SetHashMaquina(sessao->RetornaIdSessao().trimmed());
            // Without an application name the field keeps the empty default of a new header. The
            // name is stored as given, not trimmed.
            if (!Aplicativo.trimmed().isEmpty())
                pedido.SetAplicativoUsandoRegistro(Aplicativo);
        } else {
            // Clears every field the other branch sets, so no trace of the previous holder stays
            // in the header that is written.
            pedido.SetUsadopor(QString());
            pedido.SetUsuarioWindows(QString());
            pedido.SetNomeMaquina(QString());
            pedido.SetHashMaquina(QString());
            pedido.SetAplicativoUsandoRegistro(QString());
            pedido.SetRegistroemuso(QStringLiteral("N"));
        }
        TPedidocDaoImpl(conexao()).GravaRegistroEmUso(pedido);
    } catch (const std::exception& e) {
        // The original exception type ends here: callers get an Exception whose text is this
        // prefix followed by the original message.
        throw Exception(QStringLiteral("Erro ao executar a função setaUsadoPor.\rMotivo: ") + MensagemDe(e));
    }
}

bool TPedidoBO::PossuiItemAvulso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    return TPedidocDaoImpl(conexao()).PossuiItemAvulso(Codempresa, Tipopedido, Codpedido);
}

void TPedidoBO::AtualizaItensPedido(const TPedidoc& Pedidoc)
{
    // A header can be without an item list, for example when it was read without its related
    // objects; there is then nothing to write.
    if (!Pedidoc.GetItens())
        return;
    TPedidoiDaoImpl dao(conexao());
    for (const TPedidoi* item : Pedidoc.GetItens()->Itens())
        dao.Atualizar(*item);
}

std::unique_ptr<TCdoperc> TPedidoBO::RetornaOperacao(const QString& Codoper)
{
    return TCdopercDaoImpl(conexao()).BuscaPorCodigo(Codoper);
}

std::unique_ptr<TPrdncad> TPedidoBO::RetornaPrdncad(const QString& Codempresa, const QString& Tipopedido,
                                                    const QString& Codpedido, const QString& Codprod, int IdItem)
{
    return TPrdncadDao(conexao()).RetornaPrdncad(Codempresa, Tipopedido, Codpedido, Codprod, IdItem);
}

QString TPedidoBO::RetornaDescricaoTipoDocumento(tiposPedido::TTipoDocumentoPedido Tipo)
{
    switch (Tipo) {
    case tiposPedido::tdCupomFiscal:
        return QStringLiteral("Cupom Fiscal");
    case tiposPedido::tdNFCe:
        return QStringLiteral("NFCE");
    case tiposPedido::tdNF:
        return QStringLiteral("NF");
    case tiposPedido::tdPDV:
        return QStringLiteral("PDV");
    case tiposPedido::tdDAV:
        return QStringLiteral("DAV");
    case tiposPedido::tdOS:
        return QStringLiteral("OS");
    case tiposPedido::tdDAVNaoFiscal:
        return QStringLiteral("Pré-Venda");
    // Kinds without a text of their own, tdNenhum among them, give an empty text.
    default:
        return {};
    }
}

QString TPedidoBO::RetornaDescricaoTipoDocumentoImportador(int Codigo)
{
    // The importing order's TIPODOCUMENTOPEDIDO, as the first table names
    // the kinds from the coupon onwards.
    static const char* const kTextos[] = {"Cupom Fiscal", "NFCE", "NF", "PDV", "DAV", "OS", "Pré-Venda"};
    // Keeps the index below within 0 to 6. Codes start at 1, so 1 reads entry 0, "Cupom Fiscal",
    // and 7 reads entry 6, "Pré-Venda", while 0 and 8 give an empty text.
    if (Codigo < 1 || Codigo > 7)
        return {};
    return QString::fromUtf8(kTextos[Codigo - 1]);
}

bool TPedidoBO::NotaProvenienteDeOS(const QString& Codempresa, const QString& NumNF, const QString& Serie)
{
    if (algumEmBrancoPedidoBO({&Codempresa, &NumNF, &Serie}))
        return false;
    try {
        return TPedidocDaoImpl(conexao()).PedidoDeOrdemServico(Codempresa, NumNF, Serie);
    } catch (const std::exception& e) {
        // Adds what ClasseDe gives for the caught exception after a carriage return, because the
        // rethrown Exception no longer has the original type.
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}
