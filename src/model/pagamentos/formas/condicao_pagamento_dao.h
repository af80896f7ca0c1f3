#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class TCartconDao;
class TCdopercDaoImpl;
class TColParcelas;
class TCondicaoPagamento;
class TCustomConnection;
class TDocurecDao;
class TMovirecDao;
class TMovlogDao;
class TParacad;
class TParcelas;
class TSQLConnection;
class TSQLQuery;

// What the at-sight test of a sale reads of the sale's payment composite:
// its receivables condition and the payment term of each of its covenant
// entries. The composite of the invoice screens answers it.
class IPrazosPagamento {
public:
    virtual ~IPrazosPagamento() = default;
    virtual const TCondicaoPagamento* Condicao() const = 0;
    virtual QStringList PrazosConvenios() const = 0;
};

// The payment conditions against the database: whether a sale is paid at
// sight (class functions, on the connection given), and the generator that
// turns a filled condition into receivable documents (DOCUREC with their
// MOVIREC entries, the at-sight settlements with their ENCELIQ header, and
// the order's installments in PARCPEDC).
//
// A generator object works on the connection it is given (not owned), in the
// caller's transaction: it starts, commits and rolls back nothing, so a
// failure anywhere lets the caller drop every row of the generation. It may
// serve several generations in turn; each clears the state of the last.
class TCondicaoPagamentoDAO {
public:
    explicit TCondicaoPagamentoDAO(TSQLConnection* Conexao);
    ~TCondicaoPagamentoDAO();
    TCondicaoPagamentoDAO(const TCondicaoPagamentoDAO&) = delete;
    TCondicaoPagamentoDAO& operator=(const TCondicaoPagamentoDAO&) = delete;

    // Writes the receivables of the condition, numbering kind-0 documents
    // from SequenciaInicial + 1. Raises "Cliente está em branco. Não será
    // possível gerar contas a receber." without a customer, the duplicate
    // text of TDocurecDao::ValidarDocumentoInexistente for a document that
    // exists, and any database failure (the movements' included). Unless
    // ForcarGeracao, an operation that generates no receivables under the
    // invoice's due-date printing stops before writing.
    void GerarContasReceber(TCondicaoPagamento& Condicao, int SequenciaInicial, bool ForcarGeracao);
    // Writes the payables of a purchase (CodCliente is the supplier): per
    // installment a DOCUPAG row and its MOVIPAG entry, with the payment too
    // for an installment settled at sight. Concluido tells it wrote them;
    // Cancelado that a document of the same number exists for the supplier
    // (after the warning "Não será possível gerar o documento a pagar, pois
    // já existe um documento com o mesmo número para este fornecedor. O
    // processo será cancelado."). Two installments of one code raise.
    void GerarContasPagar(TCondicaoPagamento& Condicao);
    // GerarParcelas with the count of the loaded term and sequence 0.
    void GerarParcelasPrazo(TCondicaoPagamento& Condicao);
    // Whether the supplier has a payable of the condition's type under the
    // code of any installment; false without installments or a first code.
    bool ExisteDocumentoPagar(const TCondicaoPagamento* Condicao);
    // Raises "Existem dois ou mais documentos com os códigos\r\n" + the
    // repeated codes + ".\r\nOs documentos devem possuir códigos
    // diferentes." when two installments share a code; false otherwise.
    static bool ValidarCodigosRepetidos(const TColParcelas& Parcelas);

    // Completes the condition with its defaults and builds its installments
    // from its term, card contract or financing plan, writing nothing; false
    // when there is nothing to generate.
    bool PrepararGeracao(TCondicaoPagamento& Condicao, int SequenciaInicial);
    // A financing condition (generation kind 2) split in memory, writing
    // nothing: the finance company's customer and term and its plan (the
    // condition's linked party, form and plan) give the installments, each
    // with the plan's retention as its discount. Without the plan the
    // condition is left without installments.
    void PrepararCondicao(TCondicaoPagamento& Condicao);
    // Appends Quantidade installments built from the loaded term, card
    // contract or plan, numbered from SequenciaInicial + 1.
    void GerarParcelas(TCondicaoPagamento& Condicao, int Quantidade, int SequenciaInicial);
    // GerarParcelas with the count the loaded term gives.
    void GerarParcelasDoPrazo(TCondicaoPagamento& Condicao, int SequenciaInicial);
    // Loads the term (nothing for a blank code; a missing term leaves every
    // value cleared).
    void CarregarPrazo(const QString& CodPrazo);
    // The next movement number, 12 digits with leading zeros.
    void GerarNumOrd(QString& NumOrd);
    // The order's installments, once per order and only for up to 24
    // installments and an order code of up to 8 characters.
    void GravarParcelasPedido(const QString& CodEmpresa, const QString& TipoPedido, const TColParcelas& Parcelas,
                              const QString& CodPedido);
    // One audit row under the generation's user and system.
    void GravarLog(const QString& Tabela, const QString& Chave, const QString& Acao);

    // Rounds half away from zero to Casas decimals, as the format mask
    // "########0.00" shows the value.
    static double Arredondar(int Casas, double Valor);
    // Day Dia of the month of Base + Dias when that day is later, else of
    // the next month; a day the month lacks falls back to its last day.
    static QDate VencimentoDiaFixo(int Dia, int Dias, const QDate& Base);
    // The fixed-day date after a previous due date (lowered or not for a
    // short month).
    static QDate ProximoVencimentoDiaFixo(int Dia, const QDate& Anterior);
    // The document code of installment Numero: the document number, "-" and
    // the spreadsheet-column letters of Numero (order type 56 adds its own
    // prefix and suffix).
    static QString MontarCodDocto(const TCondicaoPagamento& Condicao, bool OrderType56, int Numero);

    bool Concluido() const { return concluido_; }
    bool Cancelado() const { return cancelado_; }
    QString NumDocOrig;
    QString TipoVinculo;
    double TaxaRetencao = 0;

    // False for a blank code; true for "000"; otherwise true when the term
    // has fewer than one equal installment and a first day count below one
    // (false when it does not exist). A code that is not three characters
    // long once trimmed is refused with "O código do prazo de pagamento
    // deve conter 3 digitos.".
    static bool PrazoAVista(TCustomConnection* Conexao, const QString& CodPrazo);
    // The term at sight, or else some installment due on Data.
    static bool CondicaoAVista(TCustomConnection* Conexao, const QString& CodPrazo, const QDate& Data,
                               const TColParcelas* Parcelas);
    // The composite's condition at sight (by the term and its installments),
    // or else the term of one of its covenant payments at sight.
    static bool PagamentoAVista(TCustomConnection* Conexao, const QString& CodPrazo, const QDate& Data,
                                const IPrazosPagamento& Forma);

    // --- the several-orders billing ----------------------------------------
    // The installments (PARCPEDC) of the order as a form prints them: the
    // value and due date (none for NULL) of each of the 24; none without
    // the order's row.
    struct TParcelaPedido {
        double Valor = 0;
        std::optional<QDate> Vencimento;
    };
    std::optional<std::vector<TParcelaPedido>> ParcelasDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                                const QString& CodPedido);

private:
    struct Estado;

    // Clears the state of the last generation, reads the parameters, and
    // copies the company, user, system and movement date of the condition
    // and what its operation generates.
    void iniciar(const TCondicaoPagamento& Condicao);
    int quantidadeParcelas() const;
    void calcularParcela(int N);
    QDate ajustarFimDeSemana(const QDate& Data) const;
    void gravarParcela(const TCondicaoPagamento& Condicao, const TParcelas& Parcela, const QString& TipoDocto,
                       const QString& Situacao);
    void baixarParcelaAVista(const TCondicaoPagamento& Condicao, const TParcelas& Parcela,
                             const QString& TipoDocto, const QString& Situacao);
    void gravarMovirec(const TCondicaoPagamento& Condicao, const TParcelas& Parcela, const QString& TipoDocto,
                       const QString& TipoMov, int Sequencia);
    void gravarEnceliq(const TCondicaoPagamento& Condicao, const TParcelas& Parcela, const QString& TipoDocto,
                       int Sequencia);
    void gravarDocupag(const TCondicaoPagamento& Condicao, const TParcelas& Parcela, const QString& Situacao,
                       double ValorPago, const QString& DoctoFornec);
    void gravarMovipag(const TCondicaoPagamento& Condicao, const TParcelas& Parcela, const QString& TipoMov);
    void gravarDocurec(const TCondicaoPagamento& Condicao, const TParcelas& Parcela, const QString& TipoDocto,
                       const QString& Situacao);

    // The writers of the documents and their movements, kept for every
    // installment of every generation (their inserts prepared once).
    TDocurecDao& docurec();
    TMovirecDao& movirec();
    // Likewise the operations' and card contracts' readers, the log's
    // writer, and the settlement's sequence and insert.
    TCdopercDaoImpl& operacoes();
    TCartconDao& contratos();
    TMovlogDao& movlog();
    TSQLQuery& consulta(std::unique_ptr<TSQLQuery>& Consulta);

    TSQLConnection* conexao_;
    std::unique_ptr<Estado> estado_;
    std::unique_ptr<TDocurecDao> docurec_;
    std::unique_ptr<TMovirecDao> movirec_;
    std::unique_ptr<TCdopercDaoImpl> operacoes_;
    std::unique_ptr<TCartconDao> contratos_;
    std::unique_ptr<TMovlogDao> movlog_;
    std::unique_ptr<TSQLQuery> sequenciaEnceliq_;
    std::unique_ptr<TSQLQuery> insercaoEnceliq_;
    bool concluido_ = true;
    bool cancelado_ = false;
};
