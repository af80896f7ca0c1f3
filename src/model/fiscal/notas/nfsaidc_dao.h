#pragma once

#include <QDateTime>

#include "core/db/dao_tabela.h"
#include "core/db/sql_direto.h"
#include "model/fiscal/notas/nfsaidc.h"

#include <QPair>
#include <QVariant>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QDate>

#include <QDate>
#include <functional>
#include <memory>
#include <optional>

#include <optional>
#include <utility>
#include <vector>

class TCdoperc;
class TColDocumentoOrigem;
class TClienteDao;
class TFiliaisDao;
class TNfsaidiDao;
class TSQLConnection;
class TSQLQuery;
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
    // Opens on Query (of this DAO's connection) NUMNF, SERIE, DT_EMISSAO
    // and TOTALNF of the customer's invoices of the branch issued between
    // the two days and not cancelled, the latest number first.
    void AbreNotasDoCliente(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                            const QDate& Inicio, const QDate& Fim);
    // Whether the customer's order of the branch has a live invoice with a
    // number.
    bool ExisteNotaDoPedidoDoCliente(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                     const QString& CodCliente);

    // What the issuing form reads and writes of invoice headers. A first
    // value answers an invalid QVariant when there is no row.

    // NUMNF of an invoice not cancelled (CANCELADO not 'S' in any case, NULL
    // as 'N') of the customer's order (first value).
    QVariant NotaValidaDoPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                                const QString& CodCliente);
    // CODCLIENTE and CANCELADO of the invoice; false when there is none.
    bool LeClienteECancelamento(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                QString& CodCliente, QString& Cancelado);
    // NOP of the invoice, '' for NULL (first value).
    QVariant NopDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // Opens Query (text replaced) on every column of the invoice.
    void AbreNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Sets the accounting-entry number of the invoice of that very series;
    // the rows changed.
    int GravaNumeroOrdemContabil(const QString& NumOrd, const QString& CodEmpresa, const QString& NumNf,
                                 const QString& Serie);

    // NUMNF and SERIE of the customer's invoices of the origin document
    // (type and code of the order joined), by number.
    QList<QPair<QString, QString>> NotasDaOrigem(const QString& CodEmpresa, const QString& CodCliente,
                                                 const QString& NumDocOrig);
    // Opens Query (text replaced) on the number, branch and customer of the
    // invoice not cancelled (NULL as 'N') of the customer's order.
    void AbreNotaDoPedidoCliente(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                 const QString& CodPedido, const QString& CodCliente);
    // Opens Query (text replaced) on every column of the order's invoices
    // not cancelled, by number.
    void AbreNotasValidasDoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                  const QString& CodPedido);

    // NUMNF of the branch's invoices of the series from that number on (as
    // text), in the server's order.
    QStringList NumerosDaSerieDesde(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // Opens Query (text replaced) on every column of the invoice, as the quote
    // printout reads it.
    void AbreNotaDaSerie(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // How many of the branch's invoices have that number and series, and that
    // number in the series or in 'U' (the numbering's jump check).
    int ContaNotas(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    int ContaNotasSerieOuUnica(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // NUMNF and SERIE of the branch's NFC-e (order type "56") of the coupon
    // and series; false when there is none.
    bool LeNotaDoCupom(const QString& CodEmpresa, const QString& CodPedido, const QString& Serie, QString& NumNf,
                       QString& SerieLida);

    // NUMERONFSE of the invoice; empty when there is no such invoice.
    QString NumeroNfse(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // FRETE and TOTALNF of the invoice, 0 for NULL (first value: an invalid
    // QVariant when there is no such invoice).
    QVariant FreteDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    QVariant TotalDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The ST of the freight added to the invoice: the base to its ST base,
    // the value to its ST and to its total (NULLs counted as 0).
    void SomaSTDoFrete(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, double Base,
                       double Valor);
    // The invoice's cash and term totals; with Dav, the branch and code of
    // the DAV it bills too.
    void GravaTotaisReceber(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, double AVista,
                            double APrazo, bool Dav, const QString& CodEmpresaDav, const QString& CodPedidoDav);

    // TIPOFRETE (trimmed), and the ST base and value (0 for NULL) of the
    // invoice; false when there is none.
    bool LeFreteESt(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, QString& TipoFrete,
                    double& BaseSt, double& ValorSt);
    // The invoice loses its ST (base and value at 0); with Dav, it names the
    // branch and code of the DAV it bills too.
    void ZeraSTDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, bool Dav,
                      const QString& CodEmpresaDav, const QString& CodPedidoDav);

    // TOTALNF and VALORISSRETIDO of the invoice (0 for NULL); false when
    // there is none.
    bool LeTotalEIssRetido(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, double& Total,
                           double& IssRetido);
    // The invoice's cash and term totals.
    void GravaTotaisAVistaAPrazo(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                 double AVista, double APrazo);
    // Opens Query (text replaced) on NUMNF and SERIE of the branch's invoices
    // of the order of type "51", by number.
    void AbreNotasDoPedidoVenda(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido);

    // NUMERONFSE of the invoice; empty without one.
    QString NumeroNFSe(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The header of a several-orders invoice as the billing writes it (not
    // cancelled, no order of its own); a date of exit left out is NULL.
    struct TCabecalhoNfVarPed {
        QString CodEmpresa;
        QString NumNf;
        QString Serie;
        QDate DataEmissao;
        QString HoraEmissao;
        QString CodCliente;
        QString CodOper;
        QString CodTranspt;
        QString CodPrazo;
        double TotalIcm = 0;
        double BaseIcm = 0;
        double TotalIpi = 0;
        double TotalIss = 0;
        double BaseIss = 0;
        double AliquotasIss = 0;
        double TotalNf = 0;
        double QtdVolumes = 0;
        double PesoBruto = 0;
        double PesoLiq = 0;
        double BaseSubstTrib = 0;
        double TotalIcmsSubstTrib = 0;
        QString Nop;
        QString TipoFrete;
        double Frete = 0;
        QString FretePorConta;
        double DescontoVlr = 0;
        double ValorIssRetido = 0;
        double ValorBaseIssRetido = 0;
        double AliquotaIssRetido = 0;
        double OutrasDespesas = 0;
        double Seguro = 0;
        double AliqIrrf = 0;
        double Irrf = 0;
        double ValorBaseIrrf = 0;
        QDate DataSaida;
        QString HoraSaida;
        QString Observacao;
        QString DadosAdic;
    };
    void InsereCabecalhoNfVarPed(const TCabecalhoNfVarPed& Cabecalho);
    // The invoice loses its ICMS totals.
    void ZeraIcms(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The ICMS totals of the invoice, its reduced base apart.
    void AtualizaIcms(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, double Base, double Icms,
                      double BaseReducao, double IcmsReducao);
    // A service invoice carries no freight, expenses or insurance.
    void ZeraFreteDespesas(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The freight and expenses spread over the invoice's items, with the
    // ICMS and IPI they carry and what they add to its total.
    struct TFreteDespesasNota {
        double Frete = 0;
        double OutrasDespesas = 0;
        double BaseIcms = 0;
        double Icms = 0;
        double BaseIpi = 0;
        double Ipi = 0;
        double Acrescimo = 0;
    };
    void SomaFreteDespesas(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                           const TFreteDespesasNota& Valores);
    // TOTALNF and the ISS withheld (0 for NULL) of the invoice.
    std::pair<double, double> TotalEIssRetido(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The discount value and percentage (0 for NULL) of the invoice; none
    // without the invoice.
    std::optional<std::pair<double, double>> Descontos(const QString& CodEmpresa, const QString& NumNf,
                                                       const QString& Serie);
    void AtualizaDadosAdicionais(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                 const QString& DadosAdic);
    // The total, additional data and IRRF of the invoice.
    struct TTotaisRetencao {
        double TotalNf = 0;
        QString DadosAdic;
        double Irrf = 0;
    };
    TTotaisRetencao TotaisRetencao(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The PIS/COFINS/CSLL the customer withholds on the invoice, its total
    // and its additional data.
    struct TRetencoesNota {
        double VlrRetPisCofins = 0;
        double AliquotaCsll = 0;
        double ValorCsll = 0;
        double ValorBaseCsll = 0;
        double AliquotaPisRetido = 0;
        double ValorPisRetido = 0;
        double AliquotaCofinsRetido = 0;
        double ValorCofinsRetido = 0;
        double ValorBasePisCofinsRetido = 0;
        double TotalNf = 0;
        QString DadosAdic;
    };
    void AtualizaRetencoes(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                           const TRetencoesNota& Retencoes);
    // The order type and code the invoice was issued from; none without it.
    std::optional<std::pair<QString, QString>> PedidoDaNota(const QString& CodEmpresa, const QString& NumNf,
                                                            const QString& Serie);
    // What a reprint takes of the invoice: its order, operation,
    // observation and additional data; none without it.
    struct TNotaReimpressao {
        QString TipoPedido;
        QString CodPedido;
        QString CodOper;
        QString Observacao;
        QString DadosAdic;
    };
    std::optional<TNotaReimpressao> NotaReimpressao(const QString& CodEmpresa, const QString& NumNf,
                                                    const QString& Serie);
    // The number of the first invoice not cancelled of the customer's
    // sale (type "51") in the branch; empty when none.
    QString RetornaNumNfPedidoCliente(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente);
    // How many invoices record the DAV of that branch and code as their
    // origin; the values go in trimmed.
    int ContaNotasDoDav(const QString& CodEmpresa, const QString& CodPedido);
    // Whether the branch issued the invoice of that series and number
    // (eight digits).
    bool ExisteNota(const QString& CodEmpresa, const QString& Serie, const QString& NumNF);
    // The operation, order type and order of the invoice; false when the
    // invoice is absent.
    bool RetornaOperacaoPedido(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                               QString& CodOper, QString& TipoPedido, QString& CodPedido);

    // The billing cancellation's look-ups. First values answer an invalid
    // QVariant when there is no row.

    // NUMNF of the live invoice of the branch's complement order (type
    // "51") (first value).
    QVariant NotaDoPedidoComplementar(const QString& Codempresa, const QString& Codpedido);
    // DT_EMISSAO and CANCELADO of the invoice (first values).
    QVariant DataEmissao(const QString& Codempresa, const QString& Serie, const QString& Numnf);
    QVariant CanceladoDaNota(const QString& Codempresa, const QString& Serie, const QString& Numnf);
    // NUMNF and SERIE of the order's live invoice; none when it has none.
    std::optional<QPair<QString, QString>> NotaValidaDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                                              const QString& Codpedido);
    // CODOPER of the order's invoice or of the invoice, cancelled or not;
    // none when there is none.
    std::optional<QString> OperacaoDoPedido(const QString& Codempresa, const QString& Codpedido,
                                            const QString& Tipopedido);
    std::optional<QString> OperacaoDaNota(const QString& Codempresa, const QString& Numnf, const QString& Serie);
    // The same of a live invoice only.
    std::optional<QString> OperacaoValidaDoPedido(const QString& Codempresa, const QString& Codpedido,
                                                  const QString& Tipopedido);
    std::optional<QString> OperacaoValidaDaNota(const QString& Codempresa, const QString& Numnf, const QString& Serie);

    // CODOPER of the invoice of that key (values bound as given); Existe
    // false, and empty, without one.
    QString RetornaCodOper(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, bool& Existe);
    // CODCLIENTE of the invoice of that key (number and series bound as
    // given), trimmed; empty without one.
    QString RetornaCodCliente(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The NF-e exchange finds the invoice by branch, number and series, the
    // series as stored either padded to two digits or not (number and series
    // trimmed): its CODOPER, false without a row; and the order it came from
    // taken off it.
    bool RetornaCodOperTroca(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                             QString& CodOper);
    void DesvinculaPedido(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // The NFS-e engine's writes of the invoice's NFS-e number (with its ISS
    // credit, when ComCredito), each statement as its caller words it.
    void GravaNumeroNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                         const QString& NumeroNFSe);
    void GravaNumeroNFSeCredito(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                const QString& NumeroNFSe, bool ComCredito, double Credito);
    void GravaNumeroNFSeConsultado(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                   const QString& NumeroNFSe);

    // DADOSADIC of the invoice (empty without a row) and its write.
    QString DadosAdicionais(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    void GravaDadosAdicionais(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                              const QString& Texto);
    // The invoice the NFS-e engine writes for an NFS-e issued from a
    // receivable (freight 1, not cancelled, books 2, the net total as the
    // total and the term total), its values bound as given.
    struct TNotaNFSeDocumento {
        QString CodEmpresa, NumNF, Serie, CodPedido, TipoPedido;
        QDateTime DtEmissao;
        QString CodCliente, CodOper;
        double TotalNF = 0, BaseIss = 0, TotalIss = 0;
        QString AliquotasIss;
        double ValorIssRetido = 0, Irrf = 0, AliqIrrf = 0, VlrRetPisCofins = 0;
        QString Observacao, DadosAdic, Nop;
    };
    void InsereNotaNFSeDocumento(const TNotaNFSeDocumento& N);
    // TOTALNF of the invoice of that key (values bound as given): the
    // ICMS ST apuration document is worth what it settles.
    void AtualizaTotalNF(const QString& CodEmpresa, const QString& NumNF, const QString& Serie, double TotalNF);

    // Used by the entry form (header, volume labels).
    // The numbers of the first invoice of the order; none without one.
    struct TNotaDoPedido {
        QString NumeroNFSe;
        QString NumNF;
        QString Serie;
    };
    std::optional<TNotaDoPedido> NotaDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido);
    // SISTEMAORIGEM of the order's invoice (first value).
    QVariant SistemaOrigemDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The branch's invoices issued from DataIni to DataFim, of that customer
    // and that number when given, as the volume labels list them.
    struct TNotaEtiqueta {
        QString NumNF;
        QString Serie;
        QDateTime DtEmissao;
        double QtdVolumes = 0;
        QString CodCliente;
    };
    std::vector<TNotaEtiqueta> NotasParaEtiquetas(const QString& CodEmpresa, const QDateTime& DataIni,
                                                  const QDateTime& DataFim, const QString& CodCliente,
                                                  const QString& NumNF);

private:
    void completa(TNfsaidc& Nota, bool SerieNumerica, bool CarregarItens);
    bool ehDevolucao(bool Venda, const QString& CodCliente, const QString& CodEmpresa, const QString& NumNf,
                     const QString& Serie);
    // Whether the operation of some row of the query (its first column, an
    // operation code) is accepted; read through the operation types' DAO.
    bool algumaOperacao(TSQLQuery& Query, const std::function<bool(const TCdoperc*)>& Aceita);
    std::shared_ptr<TColNfsaidc> lista(TSQLQuery& Query, bool CarregarItens, bool Substituicao);
    // One invoice's key as the values of :CODEMPRESA, :NUMNF and :SERIE.
    static db::ValoresSql chaveNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Reopens a query the caller keeps on Sql with Valores.
    static void reabre(TSQLQuery& Query, const QString& Sql, const db::ValoresSql& Valores);

    TSQLConnection* conexao_;
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TClienteDao> clientes_;
    std::unique_ptr<TVendedorDaoImpl> vendedores_;
    std::unique_ptr<TNfsaidiDao> itens_;

public:
    // The invoice entry form's complements (entryform/specialdocs).
    // CODCLIENTE (trimmed), CANCELADO and NOP of the invoice; false, all
    // three empty, without one.
    bool ClienteSituacaoENop(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                             QString& CodCliente, QString& Cancelado, QString& Nop);

public:
    // --- the billing cancellation ------------------------------------------
    // Deletes the invoice's header; the rows deleted.
    int ExcluiNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // CANCELADO "S" and DT_CANCELAMENTO = Data on the invoice's header.
    void MarcaCancelada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie, const QDateTime& Data);
};
