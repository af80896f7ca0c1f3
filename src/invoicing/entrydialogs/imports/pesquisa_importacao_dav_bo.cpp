/*
 * Searches the stored type "55" orders (DAVs, pre-sales or quotes) that are still free to import
 * and turns the one picked into a loaded TVenda. Pesquisa builds its condition with MontaFiltro,
 * keeps the headers found in pedidos_ and returns grid rows that carry their position in that
 * list. Importa takes such a position, so it works only on the result of the last search, and
 * follows one of two sets of checks depending on whether the branch uses DAV. Both reload the
 * whole sale before checking it. A refused import returns null, with the reason in Recusa when
 * there is one to show.
 */
#include "invoicing/entrydialogs/imports/pesquisa_importacao_dav_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/dialogs/imports/valida_importacao_dav.h"
#include "invoicing/documents/documento_bo.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"

#include <QDate>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace pesqImpDavDetalhe {

// Strips only the punctuation of a typed CNPJ or CPF, so "12.345/0001-9" becomes "1234500019";
// other characters stay.
QString pidDigitos(const QString& Texto)
{
    QString t = Texto;
    return t.remove(u'-').remove(u'/').remove(u'.').trimmed();
}

// An empty or invalid date does not fail: it opens that end of the period, to 1950 for the start
// and 2999 for the end, so a search without dates covers the whole range.
QDateTime pidData(const QString& Texto, bool Final)
{
    QDate d = QDate::fromString(Texto.trimmed(), u"dd/MM/yyyy"_s);
    if (!d.isValid())
        d = Final ? QDate(2999, 12, 31) : QDate(1950, 1, 1);
    return QDateTime(d, QTime(0, 0));
}

}  // namespace pesqImpDavDetalhe

using namespace pesqImpDavDetalhe;

TPesquisaImportacaoDAVBO::TPesquisaImportacaoDAVBO(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                   const QString& CodOper, bool PreVenda, bool Orcamento,
                                                   int Destino)
    : conexao_(Conexao), codEmpresa_(CodEmpresa), preVenda_(PreVenda), orcamento_(Orcamento), destino_(Destino)
{
    const auto dav = TParametrosBO::getInstancia(conexao_)->RetornaParaDivEmp(sessaoAtual::codigoFilial(),
                                                                             u"UTILIZADAV"_s);
    // A missing parameter counts as DAV not in use, which sends Importa through importaPedido.
    utilizaDav_ = dav && dav->GetCampoInteger() == 1;
    // May stay null for an unknown code; OperacaoBonificacao and avisaConsumidorFinal test for it
    // before reading the CFOPs.
    operacao_ = std::shared_ptr<TCdoperc>(TCdopercDaoImpl(conexao_).BuscaPorCodigo(CodOper.trimmed()));
    try {
        const auto lista = TVendedorDaoImpl(conexao_).RetornaVendedores(
            TCondicaoSQL(u"WHERE COALESCE(ATIVO, 'N') = 'S'"_s));
        if (lista)
            for (const TVendedor* v : lista->Itens())
                vendedores_.append({v->GetCodvendedor(), v->GetNome()});
    } catch (const std::exception& e) {
        throw Exception(u"Erro ao carregar vendedores.\r"_s + MensagemDe(e));
    }
    // Sorted here by name for display; sellers with equal names keep the order in which the query
    // returned them.
    std::stable_sort(vendedores_.begin(), vendedores_.end(),
                     [](const TVendedorLista& a, const TVendedorLista& b) { return a.Nome < b.Nome; });
}

TPesquisaImportacaoDAVBO::~TPesquisaImportacaoDAVBO() = default;

bool TPesquisaImportacaoDAVBO::FilialUsaPreVenda() { return TVerificaUtilizacaoDoDAV::RetornaTipoUtilizacao() == 2; }

QString TPesquisaImportacaoDAVBO::Palavra() const { return orcamento_ ? u"orçamento"_s : u"pedido"_s; }

// Pads a numeric code to four digits: " 7 " gives "0007", while "12345" is already longer and is
// kept whole. Empty or non-numeric text raises an exception, so callers must be ready to catch it.
QString TPesquisaImportacaoDAVBO::FormataCodigo(const QString& Codigo)
{
    bool ok = false;
    const int n = Codigo.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(u"'"_s + Codigo.trimmed() + u"' is not a valid integer value"_s);
    return QString::number(n).rightJustified(4, u'0');
}

bool TPesquisaImportacaoDAVBO::VendedorExiste(const QString& Codigo) const
{
    return std::any_of(vendedores_.cbegin(), vendedores_.cend(),
                       [&](const TVendedorLista& v) { return v.Codigo.trimmed() == Codigo.trimmed(); });
}

// Builds the search condition as a list of clauses joined by AND at the end. A clause that names a
// parameter has its value appended to f.Parametros in the same branch; keep the two together when
// adding a filter. Typed text reaches the SQL only through these parameters.
TCondicaoSQL TPesquisaImportacaoDAVBO::MontaFiltro(const TFiltros& Filtros) const
{
    TCondicaoSQL f;
    QStringList e;
    f.Parametros.append({u"EMPRESA"_s, codEmpresa_});
    e << u"PEDIDOC.CODEMPRESA = :EMPRESA AND PEDIDOC.TIPOPEDIDO = '55'"_s;
    // orcamento_ wins over preVenda_: with both set, quotes are listed, as in nadaEncontrado.
    if (preVenda_ && !orcamento_)
        e << u"PEDIDOC.TIPODAV = 'F'"_s;
    else if (orcamento_)
        e << u"PEDIDOC.TIPODAV = 'O'"_s;
    else
        e << u"COALESCE(PEDIDOC.TIPODAV, '') = 'D' AND COALESCE(PEDIDOC.STATUSPEDIDO, '') <> '02'"_s;
    const QString codigo = Filtros.Codigo.trimmed();
    // A typed code replaces the period, seller, customer and CNPJ/CPF filters, so an old document
    // is found whatever dates the form shows. The document kind, the billing situation and the
    // exclusions below still apply.
    if (!codigo.isEmpty()) {
        f.Parametros.append({u"CODIGO"_s, codigo});
        // Typed as text of its own length: a 13-character DAV identifier
        // does not fit the order code's column.
        e << (utilizaDav_ ? u"PEDIDOC.CODPEDIDO CONTAINING CAST(:CODIGO AS VARCHAR(20))"_s
                          : u"((PEDIDOC.CODPEDIDO CONTAINING CAST(:CODIGO AS VARCHAR(20))) OR (PEDIDOC.ID_DAVPV "
                            "CONTAINING CAST(:CODIGO AS VARCHAR(20))) AND (PEDIDOC.ID_DAVPV <> ''))"_s);
    } else {
        e << u"PEDIDOC.DATAPEDIDO BETWEEN :DATAINI AND :DATAFIM"_s;
        f.Parametros.append({u"DATAINI"_s, pidData(Filtros.DataIni, false)});
        f.Parametros.append({u"DATAFIM"_s, pidData(Filtros.DataFim, true)});
        if (!Filtros.CodVendedor.trimmed().isEmpty()) {
            e << u"PEDIDOC.CODVENDEDOR = :VENDEDOR"_s;
            f.Parametros.append({u"VENDEDOR"_s, Filtros.CodVendedor.trimmed()});
        }
        if (!Filtros.CodCliente.trimmed().isEmpty()) {
            e << u"PEDIDOC.CODCLIENTE = :CLIENTE"_s;
            f.Parametros.append({u"CLIENTE"_s, Filtros.CodCliente.trimmed()});
        }
        // Compared by CONTAINING, so part of a number is enough to find the customer. Text made
        // only of punctuation comes out empty and adds no clause.
        if (const QString doc = pidDigitos(Filtros.CnpjCpf); !doc.isEmpty()) {
            e << u"PEDIDOC.CODCLIENTE IN (SELECT DISTINCT C.CODCLIENTE FROM CLIENTE C WHERE C.CGCCPF CONTAINING "
                 "CAST(:CNPJCPF AS VARCHAR(20)))"_s;
            f.Parametros.append({u"CNPJCPF"_s, doc});
        }
    }
    // Situacao 0 lists billed orders, 1 those not billed, and other values leave out the cancelled
    // ones, marked 'X'. Quotes ignore it.
    if (!orcamento_) {
        if (Filtros.Situacao == 0)
            e << u"COALESCE(PEDIDOC.FATURADO, 'N') = 'S'"_s;
        else if (Filtros.Situacao == 1)
            e << u"(COALESCE(PEDIDOC.FATURADO, 'N') = 'N' OR PEDIDOC.FATURADO = '')"_s;
        else
            e << u"PEDIDOC.FATURADO <> 'X'"_s;
    }
    // Leaves out documents already taken: imported by an order of another type, put on an invoice
    // of several orders, referenced by an outgoing invoice or by ENCERRA, or printed with a COO.
    // An importer that is itself of type '55' does not count, and verificaCodigo makes the same
    // exception.
    e << u"NOT EXISTS (SELECT 1 FROM PEDIDOC PEDC WHERE PEDC.CODPEDIDOIMPORTADO = PEDIDOC.CODPEDIDO AND "
         "PEDC.TIPOPEDIDOIMPORTADO = PEDIDOC.TIPOPEDIDO AND PEDC.CODEMPRESAIMPORTADO = PEDIDOC.CODEMPRESA AND "
         "PEDC.TIPOPEDIDO <> '55')"_s
      << u"NOT EXISTS (SELECT 1 FROM NFEPEDI WHERE NFEPEDI.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFEPEDI.TIPOPEDIDO = "
         "PEDIDOC.TIPOPEDIDO AND NFEPEDI.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA)"_s
      << u"NOT EXISTS (SELECT 1 FROM NFSAIDC WHERE NFSAIDC.CODEMPRESADAV = PEDIDOC.CODEMPRESA AND "
         "NFSAIDC.CODPEDIDODAV = PEDIDOC.CODPEDIDO)"_s
      << u"NOT EXISTS (SELECT 1 FROM ENCERRA WHERE ENCERRA.CODDAV = PEDIDOC.CODPEDIDO AND ENCERRA.CODEMPRESADAV = "
         "PEDIDOC.CODEMPRESA AND ENCERRA.CODCLIENTE = PEDIDOC.CODCLIENTE)"_s
      << u"(PEDIDOC.COODAVIMPFISCAL IS NULL OR PEDIDOC.COODAVIMPFISCAL = '')"_s;
    // Only a quote headed for a stock transfer is held back by an earlier transfer; for other
    // destinations it stays in the list.
    if (transferenciaDeOrcamento())
        e << u"NOT EXISTS (SELECT 1 FROM TRANSF_ESTOQUE WHERE TRANSF_ESTOQUE.ORCAMENTO = PEDIDOC.CODPEDIDO AND "
             "TRANSF_ESTOQUE.CODEMPRESA_ORIGEM = PEDIDOC.CODEMPRESA AND TRANSF_ESTOQUE.SITUACAO = 1)"_s;
    f.Texto = u"WHERE "_s + e.join(u"\nAND "_s);
    return f;
}

QString TPesquisaImportacaoDAVBO::nadaEncontrado() const
{
    if (preVenda_ && !orcamento_)
        return u"Nenhuma Pré-Venda encontrada."_s;
    if (orcamento_)
        return u"Nenhum orçamento encontrado."_s;
    return u"Nenhum DAV encontrado."_s;
}

// Switches on the stock transfer rules in the filter, in the search message and in both imports,
// so these places agree on when an earlier transfer matters.
bool TPesquisaImportacaoDAVBO::transferenciaDeOrcamento() const { return orcamento_ && destino_ == 6; }

// The refusal of a quote already moved into an open simple stock transfer,
// empty when it was not.
QString TPesquisaImportacaoDAVBO::transferenciaFeita(const QString& CodOrcamento) const
{
    QString documento;
    TValidaImportacaoDAV::RetornaTransferenciaOrcamento(CodOrcamento, codEmpresa_, documento);
    if (documento.trimmed().isEmpty())
        return {};
    return u"Este orçamento já foi importado para a transferência \""_s + documento + u"\"."_s;
}

// Turns a stored header into a grid row. Customer and seller are read without a null test, so the
// header must come with both loaded.
TPesquisaImportacaoDAVBO::TLinha TPesquisaImportacaoDAVBO::linhaDoPedido(const TPedidoc& Pedido, int Index) const
{
    try {
        TLinha l;
        l.CodPedido = Pedido.GetCodpedido();
        l.TipoVenda = RetornaTipoVenda(Pedido.GetCodtvenda());
        l.CodDav = Pedido.GetId_davpv();
        l.DtEmissao = Pedido.GetDatapedido().isValid() ? Pedido.GetDatapedido().toString(u"dd/MM/yyyy"_s) : QString();
        l.Cliente = Pedido.GetCliente()->GetCodcliente() + u" - "_s + Pedido.GetCliente()->GetNome();
        l.Vendedor = Pedido.GetVendedor()->GetCodvendedor() + u" - "_s + Pedido.GetVendedor()->GetNome();
        const QString frete = Pedido.GetTipofrete().trimmed();
        // Freight is added only for freight types 2 and 5: a total of 100 with freight 10 shows
        // 110 for these and 100 for the others.
        l.Valor = Pedido.GetTotalpedido()
                  + (frete == QLatin1String("2") || frete == QLatin1String("5") ? Pedido.GetFrete() : 0);
        // Pre-sale taxes replace the value computed above instead of adding to it: total 100,
        // freight 10 and taxes 8 show 108.
        if (Pedido.GetTotalImpostosPrevenda() > 0)
            l.Valor = Pedido.GetTotalpedido() + Pedido.GetTotalImpostosPrevenda();
        // The position in pedidos_, not the grid row; the two differ once Pesquisa hides an order.
        l.Index = Index;
        return l;
    } catch (const std::exception& e) {
        throw Exception(u"Erro ao inserir pedido no grid.\r"_s + MensagemDe(e));
    }
}

// A typed code of a document already taken elsewhere: the message naming
// what took it, empty when it is free.
QString TPesquisaImportacaoDAVBO::verificaCodigo(const QString& Codigo) const
{
    const QString x = Palavra();
    const QString empresa = sessaoAtual::codigoFilial();
    TPedidoImportador importador;
    // The checks run in order and the first hit gives the message: an importing order, then an
    // invoice of several orders, then cancellation. They explain why MontaFiltro left the document
    // out.
    TPedidoBO::get()->RetornaImportadorPorChave(empresa, u"55"_s, Codigo, importador);
    if (!importador.Codempresa.trimmed().isEmpty() && importador.Tipopedido != QLatin1String("55"))
        return u"Esse "_s + x + u" já importado pelo\r"_s + x + u" "_s + importador.Codpedido + u", Tipo "_s
               + importador.Tipopedido + u", Filial "_s + importador.Codempresa + u"."_s;
    const TNotaDoPedido nota = TDocumentoBO::getInstancia()->RetornaNotaPedido(empresa, u"55"_s, Codigo);
    if (!nota.NumNF.trimmed().isEmpty())
        return u"Esse "_s + x + u" já importado pela\rNota Fiscal de vários pedidos "_s + nota.NumNF + u", Série "_s
               + nota.Serie + u", Filial "_s + nota.CodEmpresa + u"."_s;
    const auto pedido = TPedidocDaoImpl(conexao_).RetornaPedido(empresa, u"55"_s, Codigo, false);
    if (pedido && pedido->GetFaturado().trimmed() == QLatin1String("X"))
        return u"O "_s + x + u" "_s + Codigo + u", Tipo 55, Filial "_s + empresa + u", está cancelado."_s;
    return {};
}

// Runs the search and never lets a std::exception escape: a failure comes back as a message of
// type Erro with no rows. Each call drops the previous orders first, so indexes from an earlier
// result are no longer valid.
TPesquisaImportacaoDAVBO::TPesquisa TPesquisaImportacaoDAVBO::Pesquisa(const TFiltros& Filtros)
{
    TPesquisa r;
    pedidos_.clear();
    try {
        auto lista = TPedidocDaoImpl(conexao_).RetornaPedidosPesquisa(MontaFiltro(Filtros), u"CODPEDIDO DESC"_s);
        // Taking the first element until none is left moves the orders over in the query's order,
        // and each one then belongs to pedidos_ rather than to the temporary list.
        if (lista)
            while (lista->Count() > 0)
                pedidos_.append(std::shared_ptr<TPedidoc>(lista->Extrair(0)));
        const QString codigo = Filtros.Codigo.trimmed();
        // A code of exactly eight characters is checked even when rows were found, since
        // CONTAINING may have matched some other document. A longer one, such as a 13-character
        // DAV identifier, is checked by its last eight characters and only when nothing was found.
        // Shorter codes are treated as partial and skip the check.
        if (codigo.size() >= 8 && (pedidos_.isEmpty() || codigo.size() == 8)) {
            r.Mensagem = verificaCodigo(codigo.right(8));
            if (!r.Mensagem.isEmpty()) {
                // The rows found are dropped, so the message comes back with an empty list and
                // Importa has nothing to accept.
                pedidos_.clear();
                return r;
            }
        }
        if (pedidos_.isEmpty()) {
            // The filter hides quotes already transferred, so an empty result is looked up again
            // to tell that case, shown as an alert, from a plain "nothing found", which keeps the
            // default message type.
            if (transferenciaDeOrcamento())
                r.Mensagem = transferenciaFeita(codigo.right(8).trimmed());
            if (r.Mensagem.isEmpty())
                r.Mensagem = nadaEncontrado();
            else
                r.Tipo = TTipoMensagem::Alerta;
            return r;
        }
        const auto paramdav = utilizaDav_ ? TParametrosBO::getInstancia(conexao_)->RetornaParamdav(
                                                sessaoAtual::codigoFilial())
                                          : nullptr;
        // Needs both the DAV setting and the branch parameter equal to 1; otherwise orders with
        // destination 2 are listed like the rest.
        const bool porDestino = paramdav && paramdav->GetInformarDestinoPedido() == 1;
        try {
            for (int i = 0; i < pedidos_.size(); ++i) {
                // The order is skipped in the grid but stays in pedidos_. With three orders and
                // the second one hidden, the rows carry indexes 0 and 2, which Importa can still
                // use directly.
                if (porDestino && pedidos_[i]->GetDestinoPedido() == 2)
                    continue;
                r.Linhas.append(linhaDoPedido(*pedidos_[i], i));
            }
        } catch (const std::exception& e) {
            // Caught again by the outer handler below, so the user sees the general failure line,
            // then this one, then the cause.
            throw Exception(u"Erro ao preencher grid com pedidos encontrados.\r"_s + MensagemDe(e));
        }
        // Reached with orders found but each of them hidden by the destination rule.
        if (r.Linhas.isEmpty())
            r.Mensagem = nadaEncontrado();
    } catch (const std::exception& e) {
        // Clears whatever was gathered before the failure, so that no half-filled result can be
        // shown or imported.
        pedidos_.clear();
        r.Linhas.clear();
        r.Tipo = TTipoMensagem::Erro;
        r.Mensagem = u"Não foi possível pesquisar.\r"_s + MensagemDe(e);
    }
    return r;
}

void TPesquisaImportacaoDAVBO::Limpa()
{
    pedidos_.clear();
    FechaClientes();
}

// Reads the customer list on the first call and serves later ones from memory until FechaClientes.
// The match is case-sensitive and finds the text anywhere in the name; empty text returns the
// whole list.
QList<TPesquisaImportacaoDAVBO::TClienteLista> TPesquisaImportacaoDAVBO::FiltraClientes(const QString& Texto)
{
    if (!clientesAbertos_) {
        for (const auto& [codigo, nome] : TClienteDao(conexao_).CodigosENomes())
            clientes_.append({codigo, nome});
        // Set only after the list is read: a query that throws is tried again on the next call,
        // while an empty customer table is not queried each time.
        clientesAbertos_ = true;
    }
    // The typed text is only compared, never made part of an expression.
    QList<TClienteLista> r;
    for (const TClienteLista& c : std::as_const(clientes_))
        if (c.Nome.contains(Texto))
            r.append(c);
    return r;
}

void TPesquisaImportacaoDAVBO::FechaClientes()
{
    clientes_.clear();
    clientesAbertos_ = false;
}

QString TPesquisaImportacaoDAVBO::RetornaTipoVenda(const QString& CodTVenda) const
{
    try {
        return TTipovendaDao(conexao_).RetornaCodigoEDescricao(CodTVenda);
    } catch (const std::exception& e) {
        throw Exception(u"Ocorreu um erro ao tentar retornar tipo venda.\rMotivo: "_s + MensagemDe(e));
    }
}

// True when 5910 or 6910 appears in either of the operation's CFOP fields. importaDAV passes the
// answer to the inconsistency callback. An unknown operation counts as not being a bonus.
bool TPesquisaImportacaoDAVBO::OperacaoBonificacao() const
{
    if (!operacao_)
        return false;
    try {
        const QString nop = operacao_->GetNop(), nop2 = operacao_->GetNop2();
        return FContemTexto(u"5910"_s, nop) || FContemTexto(u"5910"_s, nop2) || FContemTexto(u"6910"_s, nop)
               || FContemTexto(u"6910"_s, nop2);
    } catch (const std::exception& e) {
        throw Exception(u"Houve um problema ao verificar se o tipo de operação da NF é de bonificação.\r"_s
                        + MensagemDe(e));
    }
}

// Returns a sale whose header is present, or null with Recusa filled, so callers can read
// vCabecalho without testing it again.
std::shared_ptr<TVenda> TPesquisaImportacaoDAVBO::carregaVenda(const std::shared_ptr<TPedidoc>& Pedido,
                                                               TSQLConnection* Conexao, QString& Recusa) const
{
    // The listing holds a few columns of the header: the sale is loaded
    // from the whole stored one.
    std::shared_ptr<TPedidoc> cabecalho(
        TPedidocDaoImpl(Conexao).RetornaPedido(codEmpresa_, Pedido->GetTipopedido(), Pedido->GetCodpedido(), false));
    TVendaBO vendaBO(Conexao);
    auto venda = cabecalho ? vendaBO.ConsultaDAV(cabecalho, 9) : nullptr;
    if (!venda || !venda->vCabecalho)
        Recusa = u"Não foi possível carregar o "_s + (orcamento_ ? u"orçamento"_s : u"DAV"_s) + u" selecionado."_s;
    return venda && venda->vCabecalho ? venda : nullptr;
}

// Only informs and never stops the import. The notice needs a DAV of type "F", a customer of type
// "0" and a customer state different from the branch's; a header lacking customer or branch is
// passed over.
void TPesquisaImportacaoDAVBO::avisaConsumidorFinal(const TVenda& Venda) const
{
    const TPedidoc& c = *Venda.vCabecalho;
    if (c.GetTipodav().trimmed() != QLatin1String("F") || !c.GetCliente()
        || c.GetCliente()->GetTipocliente().trimmed() != QLatin1String("0") || !c.GetFilial()
        || c.GetCliente()->GetEstado().trimmed() == c.GetFilial()->GetEstado().trimmed())
        return;
    const auto primeiro = [](const QString& Nop) { return Nop.trimmed().left(1); };
    // Looks at the first digit of each CFOP field and accepts 5 or 1, the ranges for operations
    // inside the state, which is why a customer from another state calls for a notice. The empty
    // test comes first so that a blank field cannot pass as contained in "51".
    const bool saida = operacao_ && ((!primeiro(operacao_->GetNop()).isEmpty()
                                      && FContemTexto(primeiro(operacao_->GetNop()), u"51"_s))
                                     || (!primeiro(operacao_->GetNop2()).isEmpty()
                                         && FContemTexto(primeiro(operacao_->GetNop2()), u"51"_s)));
    if (saida)
        TMessageUtil::MostrarInformacao(u"O cliente é de UF diferente da UF de emissão da NF.\rA operação será "
                                        "permitida por se tratar de consumidor final."_s);
}

// Import for a branch that does not use DAV. The checks run from the cheapest reason to refuse to
// the full validation, and the first one that fails ends the import with its own text.
std::shared_ptr<TVenda> TPesquisaImportacaoDAVBO::importaPedido(const std::shared_ptr<TPedidoc>& Pedido,
                                                                QString& Recusa)
{
    const QString x = Palavra();
    auto venda = carregaVenda(Pedido, TConexao::getInstancia()->GetConexao(), Recusa);
    if (!venda)
        return nullptr;
    const TPedidoc& c = *venda->vCabecalho;
    TRegistroEmUso registro;
    QString usuario;
    TVendaBO(conexao_).RetornaRegistroEmUso(c.GetFilial()->GetCodempresa(), c.GetTipopedido(), c.GetCodpedido(),
                                            c.GetCliente()->GetCodcliente(), c.GetId_davpv(), registro, usuario);
    const QString davpv = u"\""_s + c.GetId_davpv() + u"\""_s;
    // A user name coming back means the document is open on another screen; importing it now could
    // bill a version that is still being changed.
    if (!usuario.trimmed().isEmpty()) {
        Recusa = u"O "_s + x + u" "_s + davpv + u" está sendo utilizado pelo usuário \""_s
                 + usuario.trimmed().toUpper() + u"\" na tela de "_s
                 + (orcamento_ ? u"orçamento"_s : u"DAV/Pré-Venda"_s) + u".\rNão poderá ser importado."_s;
        return nullptr;
    }
    if (c.GetStatuspedido().trimmed() == QLatin1String("88")) {
        Recusa = u"O "_s + x + u" "_s + davpv
                 + u" possui inconsistências e está bloqueado aguardando liberação.\rNão poderá ser importado."_s;
        return nullptr;
    }
    // Where the branch uses blind checking, only status "09" goes through.
    if (TParamdavDao(conexao_).UtilizaConferenciaCega(sessaoAtual::codigoFilial())
        && c.GetStatuspedido().trimmed() != QLatin1String("09")) {
        Recusa = u"Ainda não foi feita a conferência cega do "_s + (orcamento_ ? u"orçamento"_s : u"DAV/Pré-Venda"_s)
                 + u": "_s + davpv + u" ("_s + (orcamento_ ? u"Orçamento"_s : u"Pedido"_s) + u": \""_s
                 + Pedido->GetCodpedido()
                 + u"\").\rPara realizar a conferência cega, acesse a rotina em: Movimentos -> Vendas -> DAV -> "
                   "Conferência Cega."_s;
        return nullptr;
    }
    // Recusa is still empty here, so the caller can get null without a text and must not take an
    // empty Recusa for success.
    if (!TValidaImportacaoDAV::ValidaDAV(TConexao::getInstancia()->GetConexao(), *venda, sessaoAtual::codigoFilial()))
        return nullptr;
    // Repeats the test of the search filter, because the quote may have been moved into a transfer
    // since the list was read.
    if (transferenciaDeOrcamento()) {
        Recusa = transferenciaFeita(venda->vCabecalho->GetCodpedido());
        if (!Recusa.isEmpty())
            return nullptr;
    }
    avisaConsumidorFinal(*venda);
    return venda;
}

// Import for a branch that uses DAV. Unlike importaPedido, it lets the user accept inconsistencies
// through Mostra. A cancelled validation or a declined list returns null with Recusa empty.
std::shared_ptr<TVenda> TPesquisaImportacaoDAVBO::importaDAV(const std::shared_ptr<TPedidoc>& Pedido,
                                                             const TMostraInconsistencias& Mostra, QString& Recusa)
{
    auto venda = carregaVenda(Pedido, conexao_, Recusa);
    if (!venda)
        return nullptr;
    // An order not yet billed is refused only when the Importapdvnf parameter is other than 0.
    // With 0, or with no parameters at all, the user is told and the import goes on. Quotes skip
    // this test.
    if (!orcamento_ && venda->vCabecalho->GetFaturado().trimmed() != QLatin1String("S")) {
        const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm();
        if (paratlm && paratlm->GetImportapdvnf() != 0) {
            Recusa = u"Atenção: Pedido não está faturado!"_s;
            return nullptr;
        }
        TMessageUtil::MostrarInformacao(u"Atenção: Pedido não está faturado!"_s);
    }
    if (transferenciaDeOrcamento()) {
        Recusa = transferenciaFeita(Pedido->GetCodpedido());
        if (!Recusa.isEmpty())
            return nullptr;
    }
    TInconsistenciasImportacao inconsistencias;
    bool cancelado = false;
    TValidaImportacaoDAV::ValidaImportacao(*venda, operacao_.get(), QString(), destino_, inconsistencias, cancelado);
    if (cancelado)
        return nullptr;
    // Without inconsistencies Mostra is not called. With some, the import goes on only if Mostra
    // exists and returns true, so passing an empty callback means refusing them.
    if (!inconsistencias.Titulos.isEmpty() && !(Mostra && Mostra(*Pedido, OperacaoBonificacao(), inconsistencias)))
        return nullptr;
    // The quote's own code is recorded in the loaded header as its quote of origin, so the sale
    // handed back still tells which quote it came from.
    if (orcamento_)
        venda->vCabecalho->SetCodorc(venda->vCabecalho->GetCodpedido());
    // Left until the checks have passed, so that the notice does not appear for an import that is
    // then refused.
    avisaConsumidorFinal(*venda);
    return venda;
}

// Index is the one carried by the row from Pesquisa. Recusa is cleared first, so a text left by an
// earlier attempt cannot be read as the reason for this one.
std::shared_ptr<TVenda> TPesquisaImportacaoDAVBO::Importa(int Index, const TMostraInconsistencias& Mostra,
                                                          QString& Recusa)
{
    Recusa.clear();
    if (Index < 0 || Index >= pedidos_.size()) {
        Recusa = u"Selecione um pedido."_s;
        return nullptr;
    }
    try {
        // Holds its own reference: the order stays alive even if a new search or Limpa empties
        // pedidos_ while a message or Mostra is on screen.
        const std::shared_ptr<TPedidoc> pedido = pedidos_.at(Index);
        // A failed check is refused with its own text.
        const auto comoRecusa = [&](auto Importacao) -> std::shared_ptr<TVenda> {
            try {
                return Importacao();
            } catch (const std::exception& e) {
                Recusa = MensagemDe(e);
                return nullptr;
            }
        };
        return utilizaDav_ ? comoRecusa([&] { return importaDAV(pedido, Mostra, Recusa); })
                           : comoRecusa([&] { return importaPedido(pedido, Recusa); });
    } catch (const std::exception& e) {
        // Failures inside the two imports are already turned into refusals by comoRecusa, so this
        // prefix appears only for errors raised outside it.
        Recusa = u"Não foi possível importar DAV.\r"_s + MensagemDe(e);
        return nullptr;
    }
}
