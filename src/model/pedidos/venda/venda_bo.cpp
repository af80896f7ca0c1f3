/*
 * Loads a stored order into a complete sale, answers who holds an order open and how often it was
 * printed, and hands fiscal-device records and mirrors to helper objects. ConsultaDAV is the
 * centre: it hangs items, reservation, complement, freights, payments and kit documents on the
 * header it is given, and RetornaItensPedido builds on it. Both business objects are shared
 * instances made on first request, and the helpers of TVendaBO are likewise built on first use and
 * rebuilt after pLimpaTudo. Branch and customer codes go through the same two header helpers, so
 * the queries here key an order alike. Failures are raised again with Portuguese text in front of,
 * or around, the cause.
 */
#include "model/pedidos/venda/venda_bo.h"

#include "core/db/cache_execucao.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/fiscal/emissao/municipionfse_dao.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/comppedidoc.h"
#include "model/pedidos/pedido/comppedidoc_dao.h"
#include "model/pedidos/kits/documentokit.h"
#include "model/pedidos/kits/documentokit_dao.h"
#include "model/pedidos/pedido/espelho/espelho_pedido_bo.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/dav/grava_log.h"
#include "model/pedidos/dav/idav.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/pedidocfretes.h"
#include "model/pedidos/pedido/pedidocfretes_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/dav/registros_dav_bo.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/pedido/tipos/tipo_de_pedido_util.h"
#include "model/pedidos/venda/venda.h"
#include "params/dav/paramdav.h"
#include "refdata/filiais/filiais.h"

namespace {

// Owners of the two shared objects. getInstancia hands out raw pointers into them, which stay
// valid until the matching destruirInstancia.
std::unique_ptr<TVendaBO> g_vendaBO;
std::unique_ptr<TVendaBC> g_vendaBC;

// The branch of a header: its branch object's code, else its own column.
QString filialDoCabecalhoVenda(const TPedidoc& Pedidoc)
{
    // The test is isEmpty without trimming, so a code made of blanks still counts as present. A
    // branch object with "01" wins over a column with "02"; an empty code in the object gives
    // "02".
    if (Pedidoc.GetFilial() && !Pedidoc.GetFilial()->GetCodempresa().isEmpty())
        return Pedidoc.GetFilial()->GetCodempresa();
    return Pedidoc.GetCodempresa();
}

// Same rule for the customer: the code of the customer object first, the header's own column when
// the object is absent or has no code.
QString clienteDoCabecalhoVenda(const TPedidoc& Pedidoc)
{
    if (Pedidoc.GetCliente() && !Pedidoc.GetCliente()->GetCodcliente().isEmpty())
        return Pedidoc.GetCliente()->GetCodcliente();
    return Pedidoc.GetCodcliente();
}

// The branch the user is logged into, which may differ from the branch of the order; ConsultaDAV
// uses it for parameters and the order's branch for rows.
QString filialLogadaVenda()
{
    return TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
}

}  // namespace

namespace vendaBO {

// Gives the file-local rule a linkable name, so the writing side in venda_bo_gravacao.cpp derives
// the same key as the loads here.
QString Filial(const TPedidoc& Pedidoc)
{
    return filialDoCabecalhoVenda(Pedidoc);
}

QString Cliente(const TPedidoc& Pedidoc)
{
    return clienteDoCabecalhoVenda(Pedidoc);
}

}  // namespace vendaBO

// ---- lifecycle ------------------------------------------------------------------

TVendaBO::TVendaBO(TSQLConnection* Conexao) : conexao_(Conexao)
{
    try {
        // The result is dropped on purpose, since itemBO() asks for it again at each use. Asking
        // here makes a failure to obtain the item object show up at construction.
        TItemBO::getInstancia(Conexao, {});
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Defined here and not in the header because the unique_ptr members point to types the header only
// forward-declares; their destruction needs the full definitions included above.
TVendaBO::~TVendaBO() = default;

TVendaBO* TVendaBO::getInstancia()
{
    // The connection is taken from TConexao at the first call only and kept by the object from
    // then on.
    if (!g_vendaBO)
        g_vendaBO = std::make_unique<TVendaBO>(TConexao::getInstancia()->GetConexao());
    return g_vendaBO.get();
}

// Pointers returned by earlier getInstancia calls dangle after this; the next call builds a new
// object.
void TVendaBO::destruirInstancia()
{
    g_vendaBO.reset();
}

TItemBO& TVendaBO::itemBO()
{
    // The item business object is the process's one; asked each time, so a
    // release of it (pLimpaTudo, or its own destruirInstancia) leaves this
    // object working with the next one.
    return *TItemBO::getInstancia(conexao_, {});
}

// Built on first use and kept. The reference is valid until pLimpaTudo or the end of this object,
// so callers should not store it.
TEspelhoPedidoBO& TVendaBO::espelhos()
{
    if (!espelhos_)
        espelhos_ = std::make_unique<TEspelhoPedidoBO>(conexao_);
    return *espelhos_;
}

TRegistrosDavBO& TVendaBO::registros()
{
    if (!registros_)
        registros_ = std::make_unique<TRegistrosDavBO>(conexao_);
    return *registros_;
}

// The object stays usable afterwards, because espelhos() and registros() build their helpers again
// on demand.
void TVendaBO::pLimpaTudo()
{
    try {
        // The item business object is shared with its other holders: it is
        // let go of here, not ended; the next use takes the process's one.
        espelhos_.reset();
        registros_.reset();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao limpar objeto de venda.\r") + MensagemDe(e));
    }
}

// ---- loading ----------------------------------------------------------------------

std::shared_ptr<TVenda> TVendaBO::ConsultaDAV(std::shared_ptr<TPedidoc> Pedidoc, uint8_t TipoDAV,
                                              std::function<void()> AoGravarCabecalho, bool IgnoraCancelados)
{
    // The branch, the customer and the rows of the products are read once
    // for the whole load, and its statements prepared once.
    TCacheExecucao leituras;
    try {
        const QString logada = filialLogadaVenda();
        // Parameters follow the logged branch, not the branch of the order being read.
        std::shared_ptr<const TParamdav> paramdav = TParamdavDao(conexao_).BuscaPorEmpresa(logada);

        // Must come before the kind is looked up by letter below. It writes into the caller's
        // header, which the sale shares.
        if (Pedidoc->GetTipodav().trimmed().isEmpty())
            Pedidoc->SetTipodav(QStringLiteral("F"));
        uint8_t tipo = TipoDAV;
        // 9 means that the caller does not know the kind; any other value is taken as it is and
        // the header's letter is not consulted.
        if (TipoDAV == 9)
            tipo = static_cast<uint8_t>(TTipoDePedidoUtil::RetornaTipoDAVPorSigla(Pedidoc->GetTipodav().toUpper()));

        auto documento = TFactoryDAV::ObterTipoDeVenda(conexao_, tipo, paramdav, logada);
        auto venda = std::make_shared<TVenda>(tipo, documento, std::move(AoGravarCabecalho));
        // Only a header without an old quote code marks the sale as already stored; with one, the
        // flag keeps the value TVenda gave it.
        if (Pedidoc->GetCodOrcamentoAntigo().trimmed().isEmpty())
            venda->vGravado = true;
        // The header is shared, not copied, so changes made through the sale reach the caller's
        // object. It has to be in place before RetornaItens, which receives only the sale.
        venda->vCabecalho = Pedidoc;

        const QString filial = filialDoCabecalhoVenda(*Pedidoc);
        const QString tipopedido = Pedidoc->GetTipopedido();
        const QString codpedido = Pedidoc->GetCodpedido();

        // The loaded sale carries the stored total, whatever its items add
        // up to.
        const double total = Pedidoc->GetTotalpedido();
        // Items are read only when the header came with its own item collection; otherwise vItens
        // stays as TVenda left it. The total was saved beforehand and is put back afterwards, so
        // keep that order.
        if (Pedidoc->GetItens())
            venda->vItens = TItemBO::getInstancia(conexao_, filial)->RetornaItens(*venda, 0, IgnoraCancelados);
        Pedidoc->SetTotalpedido(total);

        venda->vReservasC = RetornaReservaC(Pedidoc.get(), conexao_);
        venda->vComplemento =
            TComppedidocDaoImpl(conexao_).RetornaComplemento(filial, tipopedido, codpedido, clienteDoCabecalhoVenda(*Pedidoc));

        // An existing freight object is kept. When no freight rows come back its list is left
        // alone, and only the value and the type mark below are taken from the header.
        if (!venda->vFretes)
            venda->vFretes = std::make_shared<TFrete>();
        if (auto fretes = TPedidocfretesDaoImpl(conexao_).RetornaFretes(filial, tipopedido, codpedido))
            venda->vFretes->Fretes = std::move(fretes);
        venda->vFretes->Valor = Pedidoc->GetFrete();
        const QString tipoFrete = Pedidoc->GetTipofrete();
        // Types "2" and "5" give 1; every other text, an empty one included, gives 0.
        venda->vFretes->MarcaTipoFrete = (tipoFrete == QLatin1String("2") || tipoFrete == QLatin1String("5")) ? 1 : 0;

        // Payments are read by order key only when all conditions hold: the parameter is 1, the
        // header has no DAV number, the order type is 55 and there is no old quote code. Otherwise
        // they are looked up by DAV number.
        if (paramdav && paramdav->GetVisualizaPDVOrcamentoPreVenda() == 1 && Pedidoc->GetId_davpv().trimmed().isEmpty()
            && tipopedido == QLatin1String("55") && Pedidoc->GetCodOrcamentoAntigo().trimmed().isEmpty()) {
            venda->vPagamentos = RetornaPagamentosPDV(conexao_, filial, tipopedido, codpedido, clienteDoCabecalhoVenda(*Pedidoc));
        } else if (tipo != 6) {
            // Reached for every kind but 6, which gets no payments here unless the branch above
            // applied.
            venda->vPagamentos = RetornaPagamentosDAV(conexao_, filial, Pedidoc->GetId_davpv(), Pedidoc->GetDatapedido(),
                                                      Pedidoc->GetDataentrega(), Pedidoc->GetDatafatura());
        }

        venda->vParametrosDav = paramdav;

        const TCondicaoSQL kits(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO AND CODDOCTO = :CODDOCTO"),
                                {{QStringLiteral("CODEMPRESA"), filial},
                                 {QStringLiteral("TIPODOCTO"), tipopedido},
                                 {QStringLiteral("CODDOCTO"), codpedido}});
        // A null result leaves the sale's kit list untouched, so it is never replaced by a null
        // pointer.
        if (auto documentos = TDocumentokitDao(conexao_).RetornaDocumentosKit(kits))
            venda->vDocumentosKit = std::move(documentos);

        venda->SetMunicipioNFSe(TMunicipionfseDao(conexao_).RetornarMunicipioNfse(filial, tipopedido, codpedido));
        return venda;
    } catch (const std::exception& e) {
        // The caught exception is passed along with the new text, where a plain throw
        // Exception(...) would carry the text alone.
        db::RelancarComMensagem(QStringLiteral("Houve um erro ao fazer a consulta do DAV.\r") + MensagemDe(e), e);
    }
}

std::shared_ptr<TReservasc> TVendaBO::RetornaReservaC(const TPedidoc* Pedidoc, TSQLConnection* Conexao)
{
    try {
        // No header means no reservation, not an error. A null Conexao falls back to this object's
        // own connection.
        if (!Pedidoc)
            return nullptr;
        // This call takes the order code before the order type, the reverse of the freight and
        // complement calls; both are strings, so a swap would compile.
        return TReservascDaoImpl(Conexao ? Conexao : conexao_)
            .RetornaReservaPedido(filialDoCabecalhoVenda(*Pedidoc), Pedidoc->GetCodpedido(), Pedidoc->GetTipopedido(), false);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao buscar cabeçalho de reserva.\r") + MensagemDe(e), e);
    }
}

std::shared_ptr<TColItens> TVendaBO::RetornaItensPedido(std::shared_ptr<TPedidoc> Pedidoc, const QString& Codprod,
                                                        const QString& Codgrade)
{
    try {
        // A null header answers like an order without items, so callers have one case to test.
        if (!Pedidoc)
            return nullptr;
        QString texto = QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                       "AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE");
        QList<QPair<QString, QVariant>> parametros{{QStringLiteral("CODEMPRESA"), filialDoCabecalhoVenda(*Pedidoc)},
                                                   {QStringLiteral("TIPOPEDIDO"), Pedidoc->GetTipopedido()},
                                                   {QStringLiteral("CODPEDIDO"), Pedidoc->GetCodpedido()},
                                                   {QStringLiteral("CODCLIENTE"), clienteDoCabecalhoVenda(*Pedidoc)}};
        // The filter needs both product and grade. With product "100" and a blank grade, the
        // product is ignored and all items of the order come back.
        if (!Codprod.trimmed().isEmpty() && !Codgrade.trimmed().isEmpty()) {
            texto += QStringLiteral(" AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE");
            // Each placeholder added to the text needs its parameter added here as well.
            parametros << qMakePair(QStringLiteral("CODPROD"), QVariant(Codprod))
                       << qMakePair(QStringLiteral("CODGRADE"), QVariant(Codgrade));
        }
        // The whole sale stays reachable through its items.
        std::shared_ptr<TVenda> venda = ConsultaDAV(Pedidoc, 9, {}, false);
        // The rows are read again with the filter and turned into new items, so the returned list
        // is separate from the one ConsultaDAV put in the sale.
        auto linhas = TPedidoiDaoImpl(conexao_).RetornaItens(TCondicaoSQL(texto, parametros));
        if (!linhas || linhas->Count() == 0)
            return nullptr;
        auto itens = std::make_shared<TColItens>(venda.get());
        for (int i = 0; i < linhas->Count(); ++i) {
            std::shared_ptr<TItem> item = itemBO().ConverteItem(*linhas->GetItem(i), 0);
            // The item and its list hold only a raw pointer to the sale, which is why the returned
            // pointer below has to keep the sale alive.
            item->SetVenda(venda.get());
            itens->Adiciona(item);
        }
        if (itens->Count() == 0)
            return nullptr;
        // The sale lives as long as the list that points at it.
        return std::shared_ptr<TColItens>(itens.get(), [itens, venda](TColItens*) mutable {
            // The deleter owns both objects and frees nothing itself. The list goes first because
            // its items point at the sale; the lambda is mutable so that its captured pointers can
            // be reset.
            itens.reset();
            venda.reset();
        });
    } catch (const std::exception& e) {
        db::RelancarComMensagem(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e), e);
    }
}

void TVendaBO::RetornaRegistroEmUso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                    const QString& Codcliente, const QString& Id_davpv, TRegistroEmUso& Registro,
                                    QString& UsadoPor)
{
    try {
        // UsadoPor is emptied even when nobody holds the order, while Registro is written only
        // once a hold is confirmed.
        UsadoPor.clear();
        // Read into a local record first, so a missing row or a row not in use leaves the caller's
        // record as it was.
        TRegistroEmUso lido;
        if (!TPedidocDaoImpl(conexao_).LeRegistroEmUso(Codempresa, Tipopedido, Codpedido, Codcliente, Id_davpv, lido))
            return;
        // The comparison is exact: "N", an empty value or a lower-case "s" all count as not in
        // use.
        if (lido.RegistroEmUso != QLatin1String("S"))
            return;
        UsadoPor = lido.UsadoPor;
        Registro.RegistroEmUso = lido.RegistroEmUso;
        Registro.UsadoPor = UsadoPor;
        Registro.UsuarioWindows = lido.UsuarioWindows;
        Registro.NomeMaquina = lido.NomeMaquina;
        Registro.HashMaquina = lido.HashMaquina;
        Registro.AplicativoUsandoRegistro = lido.AplicativoUsandoRegistro;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

void TVendaBO::RetornaRegistroEmUsoVenda(const TVenda* Venda, TRegistroEmUso& Registro, QString& UsadoPor)
{
    // Unlike the overload by key, this one clears the whole record first, so a null sale or header
    // also yields an empty answer.
    Registro = TRegistroEmUso{};
    UsadoPor.clear();
    if (!Venda || !Venda->vCabecalho)
        return;
    const TPedidoc& c = *Venda->vCabecalho;
    // The order code and DAV number come from the sale's own getters, the other key parts from its
    // header.
    RetornaRegistroEmUso(filialDoCabecalhoVenda(c), c.GetTipopedido(), Venda->GetCodpedido(), clienteDoCabecalhoVenda(c), Venda->GetId_davpv(),
                         Registro, UsadoPor);
}

namespace {

// Shared by the read and the update of the print counter. Being noreturn, it lets both functions
// end in their catch without a return value.
[[noreturn]] void falhaImpressoesVenda(const std::exception& e)
{
    pedidos::FalhaComClasse(QStringLiteral("Nao foi possível retornar a quantidade de impressões."), e);
}

}  // namespace

int TVendaBO::RetornaVezesImpresso(const TVenda* Venda)
{
    if (!Venda || !Venda->vCabecalho)
        return 0;
    try {
        const TPedidoc& c = *Venda->vCabecalho;
        // Runs on the program's shared connection, not on conexao_. The order code comes before
        // the order type here, while the update below takes the type first.
        return TPedidocDaoImpl(TConexao::getInstancia()->GetConexao())
            .RetornaVezesImpresso(filialDoCabecalhoVenda(c), c.GetCodpedido(), c.GetTipopedido());
    } catch (const std::exception& e) {
        falhaImpressoesVenda(e);
    }
}

bool TVendaBO::AtualizaVezesImpresso(const TVenda* Venda, int Vezes)
{
    // False means that nothing was attempted; a database failure raises instead.
    if (!Venda || !Venda->vCabecalho)
        return false;
    try {
        const TPedidoc& c = *Venda->vCabecalho;
        return TPedidocDaoImpl(TConexao::getInstancia()->GetConexao())
            .AtualizaVezesImpresso(filialDoCabecalhoVenda(c), c.GetTipopedido(), c.GetCodpedido(), Vezes);
    } catch (const std::exception& e) {
        falhaImpressoesVenda(e);
    }
}

// ---- fiscal-device records and mirrors ------------------------------------------------

void TVendaBO::GravaRegistroD2(const TVenda& Venda)
{
    // This and the calls below only forward; the helper is created on this object's connection at
    // the first of them.
    registros().GravaRegistroD2(Venda);
}

void TVendaBO::GravaRegistroD3(const TItem& Item)
{
    registros().GravaRegistroD3(Item);
}

void TVendaBO::GravaRegistroD4(const TItem& Item, int Tipo, const TGravaLog* Anterior)
{
    registros().GravaRegistroD4(Item, Tipo, Anterior);
}

std::unique_ptr<TGravaLog> TVendaBO::RetornaRegistroD3(TSQLConnection* Conexao, const QString& Codempresa,
                                                       const QString& Numdav, const QString& Codprod)
{
    // A different connection gets a temporary helper of its own, so the kept one stays bound to
    // conexao_. Null or the same connection uses the kept helper.
    if (Conexao && Conexao != conexao_)
        return TRegistrosDavBO(Conexao).RetornaRegistroD3(Codempresa, Numdav, Codprod);
    return registros().RetornaRegistroD3(Codempresa, Numdav, Codprod);
}

bool TVendaBO::AjustaSequencialItens(TVenda& Venda)
{
    return registros().AjustaSequencialItens(Venda);
}

void TVendaBO::AtualizaEspelhoPedidoC(const TVenda& Venda, int Operacao)
{
    espelhos().AtualizaEspelhoPedidoC(Venda, Operacao);
}

void TVendaBO::AtualizaEspelhoPedidoI(const TPedidoi& Pedidoi, const TItem& Item, int Operacao)
{
    espelhos().AtualizaEspelhoPedidoI(Pedidoi, Item, Operacao);
}

// ---- the older sale object ---------------------------------------------------------------

TVendaBC::TVendaBC(TSQLConnection* Conexao, uint8_t Opcao, const QString& Codempresa)
    : conexao_(Conexao),
      codempresa_(Codempresa),
      opcao_(Opcao),
      itemBO_(TItemBO::getInstancia(Conexao, Codempresa)),
      estoqueBO_(TEstoqueBO::getInstancia(Conexao))
{
}

TVendaBC* TVendaBC::getInstancia(TSQLConnection* Conexao, uint8_t Opcao, const QString& Codempresa)
{
    // The first caller decides. After getInstancia(a, 2, "01"), a call with (b, 9, "") still
    // returns the object on connection a with option 2 and branch "01". Plain new is needed
    // because make_unique cannot reach the private constructor.
    if (!g_vendaBC)
        g_vendaBC.reset(new TVendaBC(Conexao, Opcao, Codempresa));
    return g_vendaBC.get();
}

void TVendaBC::destruirInstancia()
{
    g_vendaBC.reset();
}

std::unique_ptr<TPedidoc> TVendaBC::RetornaPedidoC(const TCondicaoSQL& Condicao, bool CarregaItens,
                                                   bool CarregaVendasPerdidas)
{
    try {
        // Conditions and load flags pass through unchanged; only a failure is reworded.
        return TPedidocDaoImpl(conexao_).RetornaPedidoPorFiltro(Condicao, CarregaItens, CarregaVendasPerdidas);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao buscar pedidoC.\r") + MensagemDe(e), e);
    }
}

bool TVendaBC::VerificaPedidoImportado(TSQLConnection* Conexao, const QString& Codempresa, bool VerificaFaturados,
                                       const QString& Codcliente, const QString& Codpedido)
{
    try {
        // The check runs on the connection passed in, not on the one this object was created with.
        return TVerificaUtilizacaoDoDAV::VerificaDAVImportado(Conexao, Codempresa, VerificaFaturados, Codcliente,
                                                              Codpedido);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao verificar se pedido já foi importado.\r") + MensagemDe(e));
    }
}
