/*
 * Finds exchange items not yet tied to an order, groups them by origin document, and turns the
 * groups the clerk marks into one return document. Pesquisa fills linhas_ and sets aberta_; the
 * marking, sorting and checking methods then work on that list, and Confirma answers nothing until
 * a search has succeeded. Rows are addressed by their position, so an index held by a caller goes
 * stale after Ordena or a new search. The operation code given at construction, compared with the
 * exchange parameters, decides whether groups with or without an origin document are listed and
 * accepted.
 */
#include "invoicing/entrydialogs/selection/selecao_trocas_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entrydialogs/selection/consultas_trocas.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramtrocas.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QMap>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace selecaoTrocas {

// Shown as the customer when the origin name is blank. It is also part of the grouping key and of
// the sort, so changing the text can move those rows within the grid.
const QString kSemOrigem = u"SEM DOCUMENTO/CLIENTE DE ORIGEM"_s;

QString campo(TSQLQuery& Q, const char* Nome) { return Q.FieldByName(QLatin1String(Nome)).AsString(); }

// Blank means empty or spaces alone. This matters because Pesquisa stores a single space, not an
// empty string, in some columns of groups without a document.
bool vazio(const QString& Texto) { return Texto.trimmed().isEmpty(); }

}  // namespace selecaoTrocas

using namespace selecaoTrocas;

TSelecaoTrocasBO::TSelecaoTrocasBO(TSQLConnection* Conexao, QString CodEmpresa, QString CodOper)
    : conexao_(Conexao), codEmpresa_(std::move(CodEmpresa)), codOper_(std::move(CodOper))
{
    // Both switches are read once here and kept for the object's life; PodeMarcar relies on them,
    // so a later change of the configuration is not noticed by an existing object.
    utilizaNFe_ = configuracoesFiscais::FUtilizaNFe(conexao_);
    utilizaNFCe_ = configuracoesFiscais::FUtilizaNFCe(conexao_);
}

TSelecaoTrocasBO::~TSelecaoTrocasBO() = default;

QString TSelecaoTrocasBO::codigoOper(const QString& Codigo) const
{
    // Codes are brought to three positions before they are compared, so "7" and "007" count as the
    // same operation. A blank code stays empty instead of being padded into something that looks
    // like a code.
    return vazio(Codigo) ? QString() : FStrZero(Codigo, 3);
}

bool TSelecaoTrocasBO::SemOrigem() const
{
    // True when the current operation is the one configured for exchanges without an identified
    // document. Missing parameters or a blank configured code answer false, so a blank operation
    // never matches a blank setting here.
    const auto p = TParametrosBO::getInstancia(conexao_)->RetornaParamtrocas();
    return p && !vazio(p->GetCodoperdoctonaoident())
           && codigoOper(p->GetCodoperdoctonaoident()) == codigoOper(codOper_);
}

// Whether the origin document of a group is covered by a fiscal document.
QString TSelecaoTrocasBO::doctoFiscal(const TLinha& l) const
{
    // Type 56 needs no query: having a document number is enough. Types 51 and 55 are looked up in
    // the database, and any other type, such as 65, falls through to "N".
    if (l.Tipodocto == u"56"_s)
        return vazio(l.Documento) ? u"N"_s : u"S"_s;
    TNfepediDao notasDePedidos(conexao_);
    if (l.Tipodocto == u"51"_s) {
        // Either lookup is enough. The first also matches the origin customer, while the second
        // goes by company, type and document alone.
        if (TNfsaidcDao(conexao_).ExisteNotaDoPedidoDoCliente(l.Codempresa, l.Tipodocto, l.Documento,
                                                               l.Codclienteorigem)
            || notasDePedidos.ExisteNotaNumeradaDoPedido(l.Codempresa, l.Tipodocto, l.Documento))
            return u"S"_s;
        return u"N"_s;
    }
    if (l.Tipodocto == u"55"_s) {
        // A DAV counts through its invoice only when that invoice holds
        // goods, not services alone.
        TConsultasTrocas consultas(conexao_);
        const bool naNota = SemOrigem()
                                ? notasDePedidos.ExisteNotaNumeradaDoPedido(l.Codempresa, l.Tipodocto, l.Documento)
                                : consultas.ExisteNotaComProdutos(l.Codempresa, l.Tipodocto, l.Documento);
        if (naNota || consultas.ExisteNotaDoImportador(l.Codempresa, l.Tipodocto, l.Documento))
            return u"S"_s;
        return u"N"_s;
    }
    return u"N"_s;
}

void TSelecaoTrocasBO::Pesquisa(const TFiltros& Filtros)
{
    try {
        const bool semOrigem = SemOrigem();
        // The conditions are collected as a list and joined with AND at the end, while the typed
        // values travel as bound parameters in c. A condition added with a placeholder needs its
        // parameter appended as well, under the same name.
        QStringList e{u"COALESCE(TROCA_ITEM.CODPEDIDO, '') = ''"_s, u"COALESCE(TROCA_ITEM.TIPODOCTO, '') = ''"_s,
                      u"NOT (COALESCE(TROCA_ITEM.TIPODOCTOORIGEM, '') = '55' AND "
                      "COALESCE(TROCA_ITEM.ESTOQUEPROCESSADO, 0) = 1)"_s,
                      u"TROCA_CAB.DATA BETWEEN :DATAINI AND :DATAFIM"_s};
        TCondicaoSQL c;
        c.Parametros.append({u"DATAINI"_s, Filtros.DataIni.startOfDay()});
        c.Parametros.append({u"DATAFIM"_s, Filtros.DataFim.startOfDay()});
        if (semOrigem)
            e << u"COALESCE(TROCA_ITEM.CODCLIENTE, '') = ''"_s;
        if (!vazio(Filtros.CodCliente)) {
            // A typed customer is matched against the exchange header. With none typed, the search
            // is limited to items whose own customer is blank, so leaving the filter empty does
            // not mean every customer.
            e << u"TROCA_CAB.CODCLIENTE = :CODCLIENTE"_s;
            c.Parametros.append({u"CODCLIENTE"_s, Filtros.CodCliente.trimmed()});
        } else {
            e << u"COALESCE(TROCA_ITEM.CODCLIENTE, '') = ''"_s;
        }
        // Only these four types can reach the query, whatever the filter holds. When none of them
        // is chosen the restriction is left out, so the search returns all types instead of
        // nothing.
        QStringList tipos;
        for (const QString& t : {u"51"_s, u"55"_s, u"56"_s, u"65"_s})
            if (Filtros.Tipos.contains(t))
                tipos << t;
        if (!tipos.isEmpty())
            e << u"TROCA_ITEM.TIPODOCTOORIGEM IN "_s + ListaEmParametros(u"TIPO"_s, tipos, c);
        // The operation narrows the list: the one for identified documents sees items with an
        // origin document, the one for unidentified documents sees those without. Any other
        // operation gets both kinds, and Confirma checks the marked ones again.
        if (const auto p = TParametrosBO::getInstancia(conexao_)->RetornaParamtrocas()) {
            if (codigoOper(p->GetCodoperdoctoident()) == codigoOper(codOper_))
                e << u"COALESCE(TROCA_ITEM.CODDOCTOORIGEM, '') <> ''"_s;
            else if (codigoOper(p->GetCodoperdoctonaoident()) == codigoOper(codOper_))
                e << u"COALESCE(TROCA_ITEM.CODDOCTOORIGEM, '') = ''"_s;
        }
        e << u"TROCA_CAB.CODEMPRESA = :CODEMPRESA"_s;
        c.Parametros.append({u"CODEMPRESA"_s, codEmpresa_});

        c.Texto = e.join(u"\nAND "_s);
        TSQLQuery q(conexao_);
        TConsultasTrocas(conexao_).AbreTrocas(q, c);
        // One row per group: every column but the quantity, which is summed.
        QList<TLinha> linhas;
        // Maps a group's key to its position in linhas. Positions stay valid during the loop
        // because rows are only appended, and sorting waits until the map is no longer used.
        QMap<QString, int> grupos;
        for (; !q.Eof(); q.Next()) {
            TLinha l;
            l.Codempresa = campo(q, "CODEMPRESADOCTOORIGEM");
            l.Tipodocto = campo(q, "TIPODOCTOORIGEM");
            l.Documento = campo(q, "CODDOCTOORIGEM");
            const bool semDocumento = vazio(l.Documento);
            const QString nomeOrigem = campo(q, "NOMEORIGEM"), nomeCredito = campo(q, "NOMECREDITO");
            l.Cliente = semOrigem ? nomeCredito : (vazio(nomeOrigem) ? kSemOrigem : nomeOrigem);
            l.Tppedido = campo(q, "TIPODOCTO");
            l.Pedido = campo(q, "CODPEDIDO");
            l.Codclienteorigem = campo(q, "CODCLIENTEORIGEM").left(8);
            const QString credito = campo(q, "CODCLIENTE");
            // Without an origin document the customer columns become a single space, so differing
            // credit customers do not split the group.
            l.Codcliente = semDocumento ? u" "_s : credito;
            l.Clientecredito = semDocumento ? u" "_s : credito + u" - "_s + nomeCredito;
            // Unless the operation is the one without origin, the exchange id is blanked too,
            // letting several exchanges without a document share one row. Confirma trims the space
            // before it searches by id.
            l.Idtroca = semDocumento && !semOrigem ? u" "_s : campo(q, "IDTROCA");
            l.Baixouestnatroca = q.FieldByName(u"BAIXOUESTNATROCA"_s).AsInteger();
            l.ChaveAcesso = l.Tipodocto == u"56"_s   ? campo(q, "CHAVENFCE")
                            : l.Tipodocto == u"51"_s ? campo(q, "CHAVENFE")
                                                     : QString();
            // The control character between the parts keeps neighbouring values apart: "1"
            // followed by "23" and "12" followed by "3" would otherwise give the same key. A new
            // column in TLinha that can differ between items must join this key, or the first
            // item's value will stand for the whole group.
            const QString chave = QStringList{l.Codempresa, l.Tipodocto, l.Documento, l.Cliente, l.Tppedido,
                                              l.Pedido, l.Codclienteorigem, l.Codcliente, l.Clientecredito,
                                              l.Idtroca, QString::number(l.Baixouestnatroca), l.ChaveAcesso}
                                      .join(QChar(0x1f));
            const double quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
            if (const auto g = grupos.constFind(chave); g != grupos.constEnd()) {
                // The item is folded into its group: quantities 2 and 3 with the same key leave
                // one row with 5.
                linhas[g.value()].Qtitens += quantidade;
                continue;
            }
            l.Qtitens = quantidade;
            // The size is taken before the append, so it is the index the new row is about to
            // receive. Swapping the two statements would make every entry point one row too far.
            grupos.insert(chave, static_cast<int>(linhas.size()));
            linhas.append(l);
        }
        // The fiscal status is worked out after grouping because it may query the database; this
        // way it is done once per group, not once per item.
        for (TLinha& l : linhas)
            l.DoctoFiscal = doctoFiscal(l);
        // Documents are compared as text in descending order, so "9" comes before "10", and blank
        // documents end up last. Ties go by customer and then by type, both ascending.
        std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha& a, const TLinha& b) {
            if (a.Documento != b.Documento)
                return a.Documento > b.Documento;
            if (a.Cliente != b.Cliente)
                return a.Cliente < b.Cliente;
            return a.Tipodocto < b.Tipodocto;
        });
        // The list is replaced only once everything above has succeeded; an exception on the way
        // leaves the previous rows and the open state as they were.
        linhas_ = linhas;
        aberta_ = true;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

void TSelecaoTrocasBO::Fecha()
{
    linhas_.clear();
    aberta_ = false;
}

QString TSelecaoTrocasBO::PodeMarcar(int Linha) const
{
    // An empty answer means there is no objection, and a row out of range gets one too. Callers
    // must therefore check the index themselves, as Alterna does.
    if (Linha < 0 || Linha >= linhas_.size())
        return {};
    const TLinha& l = linhas_[Linha];
    // A refusal needs all of these together: an operation with origin, both NF-e and NFC-e in use,
    // and a fiscal type 56 document without an access key.
    if (SemOrigem() || !utilizaNFe_ || !utilizaNFCe_ || l.DoctoFiscal != u"S"_s || l.Tipodocto != u"56"_s
        || !vazio(l.ChaveAcesso))
        return {};
    // The document holds the series in its first two characters and the number in the next eight:
    // "0100001234" reads as series 01, number 00001234.
    const QString numero = FStrZero(l.Documento.mid(2, 8), 8);
    const QString serie = l.Documento.left(2);
    const bool checkout = TFiliaisDao(conexao_).UtilizaCheckout(codEmpresa_);
    const QString inicio = u"Não é permitido fazer devolução de NFC-e sem chave de acesso.\r\r"_s;
    if (checkout)
        return inicio + u"Acesse o Movanta Checkout, e verifique o status da NFC-e "_s + numero + u" série "_s + serie
               + u" na rotina:\r\"F12 - Outras Funções > F8 - Pesquisar NFC-e\"."_s;
    return inicio + u"Acesse o Movanta ECF, e verifique o status da NFC-e "_s + numero + u" série "_s + serie
           + u" na rotina:\r\"F12 - Funções > Pesq/Status NFC-e\"."_s;
}

bool TSelecaoTrocasBO::Alterna(int Linha)
{
    if (Linha < 0 || Linha >= linhas_.size())
        return false;
    if (const QString aviso = PodeMarcar(Linha); !aviso.isEmpty()) {
        TMessageUtil::MostrarAlerta(aviso);
        return false;
    }
    linhas_[Linha].Marcado = !linhas_[Linha].Marcado;
    return true;
}

void TSelecaoTrocasBO::MarcaPorCriterio(Criterio Qual, int Atual)
{
    if (Atual < 0 || Atual >= linhas_.size())
        return;
    const TLinha atual = linhas_[Atual];
    const auto valor = [Qual](const TLinha& l) {
        switch (Qual) {
        case Criterio::Cliente:
            return l.Codclienteorigem;
        case Criterio::Tipo:
            return l.Tipodocto;
        case Criterio::Troca:
            return l.Idtroca;
        case Criterio::Documento:
            return l.Documento;
        case Criterio::Todos:
            break;
        }
        return QString();
    };
    for (TLinha& l : linhas_)
        l.Marcado = valor(l) == valor(atual);
}

void TSelecaoTrocasBO::DesmarcaTodos()
{
    for (TLinha& l : linhas_)
        l.Marcado = false;
}

void TSelecaoTrocasBO::Ordena(int Coluna)
{
    // A column outside 0 to 6 gives invalid values, none of which compares as less, so the order
    // stays as it is. Sorting by column 0 puts unmarked rows first.
    const auto chave = [Coluna](const TLinha& l) -> QVariant {
        switch (Coluna) {
        case 0: return l.Marcado;
        case 1: return l.Tipodocto;
        case 2: return l.Documento;
        case 3: return l.Cliente;
        case 4: return l.Qtitens;
        case 5: return l.Codclienteorigem;
        case 6: return l.Idtroca;
        default: return {};
        }
    };
    // A stable sort keeps the earlier order among equal rows, so sorting by customer and then by
    // type leaves the customers ordered within each type.
    std::stable_sort(linhas_.begin(), linhas_.end(), [&](const TLinha& a, const TLinha& b) {
        return QVariant::compare(chave(a), chave(b)) == QPartialOrdering::Less;
    });
}

bool TSelecaoTrocasBO::VariosClientes() const
{
    int clientes = 0;
    bool primeiro = true;
    QString anterior;
    for (const TLinha& l : linhas_) {
        if (!l.Marcado)
            continue;
        // Counts changes between successive marked rows, not distinct customers: A, A gives 1, and
        // A, B, A gives 3. A blank customer never matches the next row, so two marked rows without
        // an origin customer already count as several.
        if (primeiro || vazio(anterior) || l.Codclienteorigem != anterior)
            ++clientes;
        anterior = l.Codclienteorigem;
        primeiro = false;
    }
    return clientes > 1;
}

bool TSelecaoTrocasBO::MisturaDocumentos() const
{
    bool fiscal = false, outro = false;
    // The conditional picks which of the two flags to set. Both end up true only when marked rows
    // include a fiscal document and one that is not; with nothing marked the answer is false.
    for (const TLinha& l : linhas_)
        if (l.Marcado)
            (l.DoctoFiscal == u"S"_s ? fiscal : outro) = true;
    return fiscal && outro;
}

int TSelecaoTrocasBO::DefineTipoDevolucao() const
{
    // The last row is looked at whether it is marked or not, so the grid's order plays a part.
    // After a search, groups without a document are at the end.
    if (linhas_.isEmpty() || vazio(linhas_.last().Tipodocto))
        return 1;
    for (const TLinha& l : linhas_)
        if (l.Marcado && l.DoctoFiscal != u"S"_s)
            return 2;
    return 1;
}

std::optional<TSelecaoTrocasBO::TDevolucao> TSelecaoTrocasBO::Confirma(const TFiltros& Filtros)
{
    if (!aberta_)
        return std::nullopt;
    try {
        TParametrosBO& parametros = *TParametrosBO::getInstancia(conexao_);
        const auto trocas = parametros.RetornaParamtrocas();
        TCdopercDaoImpl operacoes(conexao_);
        const std::unique_ptr<TCdoperc> operacao = operacoes.BuscaPorCodigo(codOper_);
        if (trocas) {
            for (const TLinha& l : linhas_) {
                if (!l.Marcado)
                    continue;
                // The operation each marked group requires depends on whether it has an origin
                // document. One mismatch stops the confirmation, but the marks stay, unlike in the
                // refusals further down, which clear them.
                const QString exigido =
                    vazio(l.Documento) ? trocas->GetCodoperdoctonaoident() : trocas->GetCodoperdoctoident();
                if (codigoOper(exigido) != codigoOper(codOper_)) {
                    TMessageUtil::MostrarAlerta(
                        u"O tipo de operação a ser utilizado para este documento de trocas deve ser \""_s
                        + exigido + u"-"_s + operacoes.RetornaDescricao(codigoOper(exigido)) + u"."_s);
                    return std::nullopt;
                }
            }
        }
        // A walk-in exchange: the first marked group of the walk-in customer.
        const auto parafat = parametros.RetornaParafat();
        const QString avulso = FStrZero(parafat ? parafat->GetClienteav() : QString(), 8);
        // Starts at the last row and moves to the first marked walk-in row if there is one; it is
        // -1 for an empty list, which is why the test below checks it before indexing.
        int parada = static_cast<int>(linhas_.size()) - 1;
        bool temAvulso = false;
        for (int i = 0; i < linhas_.size(); ++i)
            if (linhas_[i].Marcado && linhas_[i].Codclienteorigem == avulso) {
                parada = i;
                temAvulso = true;
                break;
            }
        const bool varios = VariosClientes();
        // In these cases a customer registered for the branch itself is required. Without one, the
        // marks are cleared and nothing is built.
        if ((parada >= 0 && vazio(linhas_[parada].Documento)) || varios || temAvulso) {
            QString clienteFilial;
            TTrocaBO::get()->RetornaClienteFilial(codEmpresa_, clienteFilial);
            if (vazio(clienteFilial)) {
                TMessageUtil::MostrarAlerta(
                    u"Para fazer a nota de devolução de itens de troca sem documento de origem ou \rpara trocas de "
                    "vários clientes ou para troca de cliente avulso, é necessário\r um cliente cadastrado que "
                    "tenha o mesmo CNPJ da filial.\rAcesse a rotina de \"Cadastro de Clientes\" e faça essa "
                    "configuração."_s);
                DesmarcaTodos();
                return std::nullopt;
            }
        }
        if (temAvulso)
            TMessageUtil::MostrarAlerta(u"Nas trocas selecionadas existem trocas para cliente avulso.\rO sistema vai "
                                        "gerar a nota para o cliente com o mesmo CNPJ da filial."_s);
        if (MisturaDocumentos()) {
            TMessageUtil::MostrarAlerta(u"Não é permtido fazer um documento de devolução de trocas que tenha pedidos "
                                        "junto com Notas Fiscais/ECF."_s);
            DesmarcaTodos();
            return std::nullopt;
        }
        // An operation that was not found counts as not moving stock, which skips the check on
        // exchanges whose stock has already been moved.
        const bool moveEstoque = operacao && operacao->GetAtualest().trimmed() == u"S"_s;
        if (moveEstoque && std::any_of(linhas_.cbegin(), linhas_.cend(), [](const TLinha& l) {
                return l.Marcado && l.Baixouestnatroca == 1;
            })) {
            TMessageUtil::MostrarAlerta(u"Não é permtido fazer um documento de devolução com tipo de operação que "
                                        "movimenta estoque para trocas que já fizeram a movimentação."_s);
            DesmarcaTodos();
            return std::nullopt;
        }
        // The exchange headers of the marked groups, in grid order.
        TTrocaBO& bo = *TTrocaBO::get();
        TColTroca_cab cabecalhos;
        bool clienteDaFilial = false;
        for (const TLinha& l : linhas_) {
            if (!l.Marcado)
                continue;
            // A group with neither document nor type is searched again by the filter's customer
            // and dates, so Filtros should be the ones the list was searched with. It also sets
            // the flag passed on to MontaPedidoTrocas.
            if (vazio(l.Documento) && vazio(l.Tipodocto)) {
                clienteDaFilial = true;
                auto achadas = bo.ConsultaTrocasSemOrigem(codEmpresa_, Filtros.CodCliente.trimmed(),
                                                          Filtros.DataIni.startOfDay(), Filtros.DataFim.startOfDay(),
                                                          l.Idtroca.trimmed());
                if (achadas && achadas->Count() > 0)
                    cabecalhos.Add(achadas->Extrair(0));
            } else if (auto troca = bo.ConsultaTrocaCliente(l.Idtroca.trimmed(), l.Codcliente.left(8), l.Documento,
                                                            l.Codclienteorigem.left(8))) {
                // release() gives up the pointer's ownership as the header joins the collection,
                // so it is not deleted when troca goes out of scope.
                cabecalhos.Add(troca.release());
            }
        }
        std::unique_ptr<TPedidoc> documento =
            bo.MontaPedidoTrocas(clienteDaFilial || varios, temAvulso, &cabecalhos);
        if (!documento)
            return std::nullopt;
        TDevolucao r;
        r.Documento = std::move(documento);
        // Ids follow the grid's order and stop at kMaximoIds. The limit applies to this list
        // alone; the document was built from the headers of all the marked groups that were found.
        for (const TLinha& l : linhas_)
            if (l.Marcado && r.Ids.size() < kMaximoIds)
                r.Ids << l.Idtroca;
        r.Tipo = DefineTipoDevolucao();
        return r;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}
