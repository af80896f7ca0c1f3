#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/notas/nfsaidc.h"

#include <functional>
#include <memory>

class TCdoperc;
class TColDocumentoOrigem;
class TClienteDao;
class TFiliaisDao;
class TNfsaidiDao;
class TSQLConnection;
class TVendedorDaoImpl;

// The headers of issued invoices (NFSAIDC): whole headers read and written,
// the accounting-entry number, the highest number of a series, and the
// checks that returns, orders and the entry form ask of issued invoices.
//
// Every statement runs in the caller's transaction; none starts, commits or
// rolls one back. Readers answer nullptr when no row matches (lists too,
// never an empty list). A header read gets its branch, customer and seller
// looked up by their codes (nullptr when a code names none; an empty code
// leaves the empty object). "Valid" invoices are those whose CANCELADO is
// not 'S' by a plain comparison, so a NULL CANCELADO is not valid either.
class TNfsaidcDao : public db::TDaoModelo<TNfsaidc> {
public:
    explicit TNfsaidcDao(TSQLConnection* Conexao);
    ~TNfsaidcDao() override;

    // The header of that key (values bound as given), the series read back
    // in its numeric form.
    std::shared_ptr<TNfsaidc> Busca(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                    bool CarregarItens);
    // The first header the condition selects, the series in its numeric
    // form; the recalculation result is not read (stays "N").
    std::shared_ptr<TNfsaidc> BuscaPorFiltro(const TCondicaoSQL& Filtro, bool CarregarItens);
    // The headers the condition selects, the series as stored.
    std::shared_ptr<TColNfsaidc> RetornaNotas(const TCondicaoSQL& Filtro, bool CarregarItens, bool Distinto = false);
    // The headers the condition selects, each with Codpedido and Tipopedido
    // of the invoice that replaced it (empty when none did).
    std::shared_ptr<TColNfsaidc> RetornaNotasSubstituicao(const TCondicaoSQL& Filtro, bool CarregarItens);

    // The codes of the branch, customer and seller copied, then the row
    // written; the series as it stands. A "no date" is stored as 30/12/1899.
    bool Inserir(TNfsaidc& Nota);
    bool Alterar(TNfsaidc& Nota);
    bool AtualizaNumeroOrdemContabil(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                     const QString& NumeroOrdemContabil);
    // The highest number of the branch's series (compared as text); 0 when
    // there is none or it is not a number.
    int RetornaUltimoNumero(const QString& CodEmpresa, const QString& Serie);

    bool ExisteSaldoCredor(const QString& CodEmpresa, const QString& NumNf, const QString& CodCliente,
                           const QString& Serie);
    bool ExisteNotaParaDevolucao(const QString& NumNf, const QString& Serie, const QString& CodProd,
                                 const QString& CodGrade, const QString& CodEmpresa, const QString& CodCliente,
                                 bool QualquerCliente, const QString& Tipo);
    // The quantity of the product and grade in the valid invoice (of that
    // item only when IdItem > 0).
    double RetornaQuantidadeFaturada(const QString& NumNf, const QString& Serie, const QString& CodProd,
                                     const QString& CodGrade, const QString& CodEmpresa, const QString& CodCliente,
                                     bool QualquerCliente, int IdItem);
    // Whether the valid invoice (its number's last eight characters) is a
    // sales return, respectively a purchase return.
    bool EhNotaDevolucaoVenda(const QString& CodCliente, const QString& CodEmpresa, const QString& NumNf,
                              const QString& Serie);
    bool EhNotaDevolucaoCompra(const QString& CodCliente, const QString& CodEmpresa, const QString& NumNf,
                               const QString& Serie);
    // "<number>-<series>" of the invoice that replaced one sent in SVC
    // contingency; empty otherwise.
    QString RetornaNotaSubstitutaSVC(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Whether an invoice not cancelled (a NULL CANCELADO counts as not
    // cancelled) was issued from the order; Nota gets "<number>, Série:
    // <series>" of the first one.
    bool ExisteNotaDoPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                            QString& Nota);
    // Whether any invoice, cancelled or not, was issued from the order; false
    // without reading when a value is blank.
    bool RetornaNotaDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             QString& NumNf, QString& Serie);

    // The issued invoices Condicao selects (over NFSAIDC, CLIENTE, NFSAIDI,
    // CDOPERC and PEDIDOC) that still hold something to return: their lines'
    // quantity less what return rows already took from each line. One
    // origin document per invoice with a positive balance, without items:
    // kind "NC" (NFC-e, model 65), "NP" (an invoice of the branch's own
    // issue, operation type "A") or "NF". nullptr when the selection is
    // empty, an empty list when every invoice was returned in full.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(const TCondicaoSQL& Condicao);

private:
    void completa(TNfsaidc& Nota, bool SerieNumerica, bool CarregarItens);
    bool ehDevolucao(bool Venda, const QString& CodCliente, const QString& CodEmpresa, const QString& NumNf,
                     const QString& Serie);
    // Whether the operation of some row of the query (its first column, an
    // operation code) is accepted; read through the operation types' DAO.
    bool algumaOperacao(TSQLQuery& Query, const std::function<bool(const TCdoperc*)>& Aceita);
    std::shared_ptr<TColNfsaidc> lista(TSQLQuery& Query, bool CarregarItens, bool Substituicao);

    TSQLConnection* conexao_;
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TClienteDao> clientes_;
    std::unique_ptr<TVendedorDaoImpl> vendedores_;
    std::unique_ptr<TNfsaidiDao> itens_;
};
