#pragma once

#include <QString>
#include <QVariantHash>
#include <optional>
#include <utility>

class TSQLConnection;
class TSQLQuery;

// Deletes what is left of an old-style quote (header, covenant and error
// rows of a branch's quote) once a pre-sale replaced it. Each operation is
// one DELETE; true when it deleted at least one row. A failure raises
// "Ocorreu um erro ao tentar apagar os dados da TOrccabeDaoImpl.\rMotivo: "
// and the driver's message.
class TOrccabeDaoImpl {
public:
    explicit TOrccabeDaoImpl(TSQLConnection* Conexao) : conexao_(Conexao) {}

    bool ExcluirOrccabe(const QString& Codempresa, const QString& Codorc);
    bool ExcluirOrcconvenio(const QString& Codempresa, const QString& Codorc);
    bool ExcluirOrcerro(const QString& Codempresa, const QString& Codorc);
    // Whether the branch has the quote's header; database errors reach the
    // caller unchanged.
    bool ExisteOrcamento(const QString& Codempresa, const QString& Codorc);

    // Opens Query (text replaced) on every column of the quote.
    void AbreOrcamento(TSQLQuery& Query, const QString& Codempresa, const QString& Codorc);

    // The quote was exported to that invoice (TIPOPEDIDOEXP 'NF').
    void MarcaExportadoParaNota(const QString& Codempresa, const QString& Codorc, const QString& NumNf);

    // CODMOTIVONAOVENDA of the quote, by its column name (empty without
    // the quote).
    QVariantHash MotivoNaoVenda(const QString& Codorc, const QString& Codempresa);

    // Used by the entry form's document services (TServicosDocumentoDigEmNf).
    // The quote's CODIGOFEED cleared (the quote is free again).
    void LimpaCodigoFeed(const QString& Codempresa, const QString& Codorc);

    // --- the entry form's imports (importacao_*_dig_em_nf) -----------------
    // Every column of the quote by its name in upper case; empty without
    // the quote.
    QVariantHash ColunasDoOrcamento(const QString& Codempresa, const QString& Codorc);
    // The quote finished into an invoice: its CODIGOFEED.
    void GravaCodigoFeed(const QString& Codempresa, const QString& Codorc, const QString& CodigoFeed);

private:
    bool excluir(const QString& Tabela, const QString& Codempresa, const QString& Codorc);

    TSQLConnection* conexao_;

public:
    // The invoice entry form's item rules (invoicing/entryform/items).
    // DESCONTOPERC and DESCONTOVALOR of the quote; none without it.
    std::optional<std::pair<double, double>> DescontosDoOrcamento(const QString& Codempresa, const QString& Codorc);

    // The billing cancellation: the quote no longer names the order it was
    // exported to (CODPEDIDOEXP emptied).
    void LimpaPedidoExportado(const QString& Codempresa, const QString& Codorc);
};
