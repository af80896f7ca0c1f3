#pragma once

#include <QString>
#include <memory>

class QObject;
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
    bool EmitirNota(TVendaNF& Venda, int Opcao, bool& Contingencia, const QString& Texto);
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
    void GravaNfSaidC(TVendaNF& Venda);
    void GravaNfSaidI(TVendaNF& Venda);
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

private:
    TEmissorNFBO(TSQLConnection* Conexao, const QString& CodEmpresa, QObject* Dono);
    ~TEmissorNFBO();
    friend struct std::default_delete<TEmissorNFBO>;

    // A line of the NF-e log with the sale's number in place of %s.
    void log(const char* Texto, const TVendaNF& Venda) const;
};
