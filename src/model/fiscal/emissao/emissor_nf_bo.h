#pragma once

#include <QString>
#include <functional>
#include <memory>

class IExecucaoEmissao;
class QObject;
class TCidades;
class TColDocurec;
class TColVendaNF;
class TItem;
class TListaservicosnfse;
class TNfsaidc;
class TNfsaidi;
class TObjRPS;
class TParanfse;
class TSQLConnection;
class TVendaNF;

// Turns a billed sale, its taxes and totals already computed, into a stored
// outgoing invoice: decides the kind of note, writes the order update, the
// header NFSAIDC, its items NFSAIDI and every satellite row in one
// transaction (transaction 1 of its connection, joined when the billing form
// already began it), posts the accounting entries in a second one, and hands
// the note on to the NF-e send or the NFS-e issue.
//
// A failure of the save rolls transaction 1 back (the caller's own writes
// in it too) and is raised with the failing step's text; a failure of the
// accounting leaves the invoice committed. Nothing is cached between calls
// but MensagemErro. Main thread only.
class TEmissorNFBO {
public:
    // The single instance, created on the first call with these arguments;
    // later calls return it unchanged.
    static TEmissorNFBO* getInstancia(TSQLConnection* Conexao, const QString& CodEmpresa, QObject* Dono);
    // Frees the single instance (tests; the program keeps it to the end).
    static void destruirInstancia();

    TEmissorNFBO(const TEmissorNFBO&) = delete;
    TEmissorNFBO& operator=(const TEmissorNFBO&) = delete;

    TSQLConnection* Conexao;
    QString CodEmpresa;
    QObject* Dono;
    // The last failure of an issue that ended without an exception.
    QString MensagemErro;

    // Saves the note and sends it (NF-e) or issues it (NFS-e); the result is
    // the send's or the issue's. Failures of the save are raised unchanged.
    // Inside a billing run (Execucao given, holding the transaction on
    // Conexao) the run's commit point is taken after the save, just before
    // the invoice leaves: the run's one commit.
    bool EmitirNota(TVendaNF& Venda, int Opcao, bool& Contingencia, const QString& Texto,
                    IExecucaoEmissao* Execucao = nullptr);
    // Sets Venda.TipoNota from the order's operation type (read afresh), the
    // branch's electronic documents and the sale's item mix.
    void DefineTipoNota(TVendaNF& Venda, bool SemDocumentoEletronico);
    // "P" goods, "S" services, "PS" both, empty without items.
    void RetornaTipoItens(TVendaNF& Venda, QString& Tipo);
    // A goods invoice (every kind but 1) and its accounting.
    void GravaNota(TVendaNF& Venda);
    // A service invoice (kind 1).
    void GravaNotaServico(TVendaNF& Venda);
    void GravaContabilizacao(TVendaNF& Venda);
    bool ExisteSaldoCredor(const QString& CodEmpresa, const QString& NumNF, const QString& CodCliente,
                           const QString& Serie);

    // The steps of the save, each taking the sale; only GravaNota and
    // GravaNotaServico call them, inside their transaction.
    void AtualizaPedidoC(TVendaNF& Venda);
    void AtualizaPedidoImportado(TVendaNF& Venda);
    // Ajuste, when given, completes the header row just before it is
    // stored (a caller with rules of its own for some of its columns).
    using TAjusteNota = std::function<void(TNfsaidc&)>;
    void GravaNfSaidC(TVendaNF& Venda, const TAjusteNota& Ajuste = {});
    // Ajuste, when given, completes each item row just before it is stored
    // (a caller that works out some of the row's values itself).
    using TAjusteItemNota = std::function<void(const TItem&, TNfsaidi&)>;
    void GravaNfSaidI(TVendaNF& Venda, const TAjusteItemNota& Ajuste = {});
    void GravaTranspNF(TVendaNF& Venda);
    void GravaComplNf(TVendaNF& Venda);
    void GravaComplNfE(TVendaNF& Venda);
    void GravaInfoExportacao(TVendaNF& Venda);
    void GravaInfoImportacao(TVendaNF& Venda);
    void GravaNfePedi(TVendaNF& Venda);
    void GravaNFeCupom(TVendaNF& Venda);
    void GravaDeducaoBaseISS(TVendaNF& Venda);
    void GravaRessarcimentoST(TVendaNF& Venda);
    void GravaApuracaoICMSST(TVendaNF& Venda);
    void GravaRestituicaoICMSST(TVendaNF& Venda);
    void AtualizaCreditoICMS(TVendaNF& Venda);

    // --- Numbering and the NF-e hand-off ----------------------------------

    // Gives the sale its NumNF (8 digits) and Serie, committed at once in a
    // transaction of its own (the caller's transaction, if one is running,
    // is left as it is), or inside a billing run (Execucao given) written
    // in the run and kept or undone with it: an NFS-e from the branch's generator GEN_NUMERONFSE +
    // branch, with the branch's service series ("A" when empty); any other
    // kind from the numbering row of the workstation's series, else the
    // branch's first one. A failure is raised with its text; the numbering
    // row keeps its last number.
    void GeraProximoNumero(TVendaNF& Venda, IExecucaoEmissao* Execucao = nullptr);
    // Hands the stored goods invoice to the NF-e send form and reads how
    // the send ended: authorised is True; stopped by Esc, the contingency
    // (Contingencia set) and the loss of internet are False; the two
    // failures of an XML without root raise "Nó Raiz"; any other outcome is
    // raised with its text. Before a failure is raised the billing is undone
    // (but for a DANFE failure); an inconsistent send whose invoice is still
    // valid at the authority ends True without an exception.
    bool TransmiteNFe(TVendaNF& Venda, int Opcao, bool& Contingencia, const QString& Texto);
    // Whether this issuer has started an NF-e send since it was made: each
    // hand-off to the send raises it before it starts.
    bool EnvioNFeIniciado() const { return envioNFeIniciado_; }
    // Undoes the billing of the sale through the billing cancellation and
    // gives back the write-offs of its derived products; False when the
    // NF-e is checked at the authority (PARANFE.CONSULTARNFE "S"), and
    // nothing at all when it stands there with a protocol and status "G",
    // "A" or "L".
    bool DesfazFaturamento(TVendaNF& Venda, bool Completo);
    // Puts the stored COMPLNFE row of the invoice, when there is one, into
    // the sale. Raises "Falha ao consultar dados complementares da nota: \r"
    // + the cause.
    void AtualizaComplnfe(TVendaNF& Venda);
    // The fiscal-printer registers of the invoice, built from the sale.
    void GravaRegistroJ1(TVendaNF& Venda);
    void GravaRegistroJ2(TVendaNF& Venda);
    void ApagaRegistroJ1(TVendaNF& Venda);
    void ApagaRegistroJ2(TVendaNF& Venda);

    // --- NFS-e --------------------------------------------------------------

    // Issues the NFS-e of the stored service invoice. False only when the
    // engine ran without failure and the invoice still has no NFS-e number;
    // a failure the clerk is to follow up leaves its text in MensagemErro.
    bool EmiteNFSe(TVendaNF& Venda);
    // The RPS record of the sale. Raises "Erro ao preencher dados do
    // RPS:\r" + the cause.
    std::unique_ptr<TObjRPS> MontaRPS(TVendaNF& Venda);
    // The payment lines of the RPS, balanced to the net service total.
    void MontaPagamentosRPS(TVendaNF& Venda, TObjRPS& RPS, const TParanfse* Paranfse);
    void AdicionaPagamentosRPS(const TColDocurec& Receber, TObjRPS& RPS, const TParanfse* Paranfse);
    // Prints the NFS-e; a failure of the print is let go.
    void ImprimeNFSe(TVendaNF& Venda, const QString& Identificacao);
    // The service-list row of the product in that city (trimmed, not
    // empty), else in the branch's; nullptr when none.
    std::unique_ptr<TListaservicosnfse> RetornaListaServico(const QString& CodProd, const QString& CodEmpresa,
                                                            const QString& CodCidade);
    std::unique_ptr<TCidades> RetornaCidade(const QString& CodCidade);
    // "Serviço(s) prestado(s) no(s) município(s): " + the distinct
    // "city/UF" of the service items (of the sale's NFS-e city), joined by
    // Separador; empty when none.
    void RetornaMunicipiosServico(const TColVendaNF& Vendas, const QString& Separador, QString& Texto);
    void RetornaMunicipioServico(TVendaNF& Venda, const QString& Separador, QString& Texto);
    // The fiscal printers of the coupons billed into the sales.
    void RetornaDadosImpressorasFiscais(const TColVendaNF& Vendas, QString& Texto);

private:
    TEmissorNFBO(TSQLConnection* Conexao, const QString& CodEmpresa, QObject* Dono);
    ~TEmissorNFBO();
    friend struct std::default_delete<TEmissorNFBO>;

    bool envioNFeIniciado_ = false;

    // GeraProximoNumero's steps, in the transaction it runs them in.
    void tomaProximoNumero(TVendaNF& Venda);
    // A line of the NF-e log with the sale's number in place of %s.
    void log(const char* Texto, const TVendaNF& Venda) const;
    void log(const QString& Texto) const;
};
