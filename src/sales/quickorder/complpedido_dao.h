#pragma once

#include <QString>
#include <memory>
#include <optional>

class TConsultasPreparadas;
class TSQLConnection;

// The buyer's copy an order keeps when it has no registered customer (the
// walk-in customer of the counter order, the exit authorisation that
// releases its goods).
struct TComplementoPedido {
    QString Nome, Endereco, Bairro, Estado, Fone, CodCidade, CgcCpf, InscEst;
};

// The order complements (COMPLPEDIDO), keyed by branch, order type and
// order. Statements run in the caller's transaction; those of the counter
// order are prepared once and kept while the DAO lives. Nothing here starts,
// commits or rolls back a transaction.
class TComplpedidoDao {
public:
    explicit TComplpedidoDao(TSQLConnection* Conexao);
    ~TComplpedidoDao();
    TComplpedidoDao(const TComplpedidoDao&) = delete;
    TComplpedidoDao& operator=(const TComplpedidoDao&) = delete;

    bool ExisteComplemento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    void InsereComplemento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           const TComplementoPedido& Complemento);
    void ExcluiComplemento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The order's complement; none when it has no row.
    std::optional<TComplementoPedido> RetornaComplemento(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido);
    // The buyer's name on the order's complement; none when it has no row.
    std::optional<QString> NomeComplemento(const QString& CodEmpresa, const QString& CodPedido,
                                           const QString& TipoPedido);

    // The exit authorisations' copies (type "66").
    bool ExisteComplementoAutorizacao(const QString& CodEmpresa, const QString& CodAutorizacao);
    // The first complement of the sold order (type "55") copied under the
    // authorisation.
    void CopiaComplementoVendido(const QString& CodEmpresa, const QString& CodPedido, const QString& CodAutorizacao);
    void ExcluiComplementoAutorizacao(const QString& CodEmpresa, const QString& CodAutorizacao);

private:
    TSQLConnection* conexao_;
    std::unique_ptr<TConsultasPreparadas> consultas_;
};
