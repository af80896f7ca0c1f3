#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;
class TNfsaidc;
class TColNfsaidc;

// The invoice rows of the order: deleted, or kept as cancelled.
class TNotasCancelaFatur {
public:
    explicit TNotasCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TNotasCancelaFatur();
    TNotasCancelaFatur(const TNotasCancelaFatur&) = delete;
    TNotasCancelaFatur& operator=(const TNotasCancelaFatur&) = delete;

    // Asks, before the run's transaction, whether the number of the invoice
    // is to be reused (its rows deleted) when the invoice is one the user
    // decides on; the step uses the answer kept here. PorNota and
    // Contingencia are the run's options of the same names.
    void PerguntarAntes(bool PorNota = false, bool Contingencia = false);

    void PCancelaNFSaida(bool& Resultado, bool PreVenda, bool ReaproveitaInicial, bool PorNota, bool OpcaoNota2,
                         bool Contingencia);
    // Accounting removal for the order header (the run, before the money
    // steps) and for each invoice row (the step).
    void PExcluiLancamentosContabeis(const TPedidoc& Pedido);
    void PExcluiContabilizacaoFutura(const TPedidoc& Pedido);
    void PExcluiLancamentosContabeis(const TNfsaidc& Nota);
    void PExcluiContabilizacaoFutura(const TNfsaidc& Nota);
    bool FNotaMultiSeries(const QString& NumNF, const QString& Serie);

    // The small tests on an invoice's NF-e complement (on the connection
    // given) and NFS-e.
    bool FNFeAutorizada(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                        const QString& Serie);
    bool FExisteComplNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                         const QString& NumNF);
    bool FNFeNaoTransmitida(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                            const QString& NumNF);
    bool FNFSeNaoEmitida(const QString& NumNF, const QString& Serie, const QString& CodEmpresa);
    // The branch's service series, "A" when it has none.
    QString FSerieServico();
    // An unsent NFS-e is told by its RPS's status 7 instead of the batch's
    // error list and protocol (off by default).
    void SetNFSeNaoEmitidaPorStatusLote(bool Valor) { nfseNaoEmitidaPorStatusLote_ = Valor; }

    // Set by the step.
    bool TemNotas() const { return temNotas_; }
    bool NumeroNFeRegistrado() const { return !numerosNFe_.isEmpty(); }
    const QStringList& NumerosNFe() const { return numerosNFe_; }
    const QStringList& SeriesNFe() const { return seriesNFe_; }

private:
    // The invoice rows the step works on, with the lists that own them.
    struct Selecao {
        std::vector<std::shared_ptr<TColNfsaidc>> Listas;
        std::vector<TNfsaidc*> Notas;
        void Adicionar(std::shared_ptr<TColNfsaidc> Lista);
    };
    Selecao abreNotas(bool Contingencia) const;
    bool decideOUsuario(bool PorNota) const;
    void excluiNota(const TNfsaidc& Nota, bool NFSeNaoEnviada);
    void mantemNota(const TNfsaidc& Nota, bool OpcaoNota2);
    void excluiLoteRps(const TNfsaidc& Nota);
    void excluiDeducoesERessarcimentos(const TNfsaidc& Nota);
    void registraNumeroNFe(const TNfsaidc& Nota);
    void devolveIcmsDispensado(const TNfsaidc& Nota);
    double icmsDispensadoNota(const TNfsaidc& Nota) const;
    void excluiLancamentos(const QString& NumOrdCtb);
    void excluiContabilizacao(const QString& CodEmpresa, const QString& NumOrdCtb, const QString& Chave);
    void gravaLogConexao(const QString& Tabela, const QString& Chave, const QString& Acao);

    TContextoCancelaFatur& c_;
    bool temNotas_ = false;
    QStringList numerosNFe_, seriesNFe_;
    // The answer of PerguntarAntes (asked: whether it was asked).
    bool perguntou_ = false;
    bool reaproveitaResposta_ = false;
    // Invoice keys whose "CANCFAT" audit row this run wrote.
    QStringList chavesAuditadas_;
    bool nfseNaoEmitidaPorStatusLote_ = false;
};
