#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

class TFormaFinanciamento;
class TSQLConnection;

// Stores the financing of a billed sale (FINANCIAMENTO) inside the caller's
// transaction; it keeps the connection it is given and does not own it.
class TFormaFinanciamentoDAO {
public:
    explicit TFormaFinanciamentoDAO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // One row for the sale when the financing names a financing company,
    // nothing otherwise. The amount financed is stored gross: the net
    // amount plus the insurance and both fees. Raises "Falha ao gravar
    // financiamento. Motivo: " + the cause.
    void GravarFinanciamento(const QString& CodEmpresa, const QString& TipoVenda, const QString& CodVenda,
                             const TFormaFinanciamento& Forma);
    // What the sale's financings financed; 0 for none.
    double SomaFinanciadaDaVenda(const QString& CodVenda);

    // CODVENDA and TIPOVENDA of the first financing of the sale; none
    // without one.
    std::optional<std::pair<QString, QString>> FinanciamentoDaVenda(const QString& CodEmpresa, const QString& CodVenda,
                                                                    const QString& TipoVenda);

    // The financing a counter sale's closing records, column by column.
    struct TFinanciamentoVenda {
        QString CodEmpresa, CodVenda, TipoVenda, CodFinanceira, CodPlano, DescFormaPgto;
        double ValorFinanciado = 0, ValorEntrada = 0, ValorMensalidade = 0, SeguroFinanciamento = 0;
        QDate DataFinanciamento, DataEntrada;
    };
    // Inserts that row as it is (the amount already gross). Failures pass
    // unchanged.
    void InserirFinanciamentoVenda(const TFinanciamentoVenda& Financiamento);
    // Deletes the financing of the sale, if any.
    void ExcluirFinanciamentoVenda(const QString& CodEmpresa, const QString& CodVenda, const QString& TipoVenda);

private:
    TSQLConnection* conexao_;
};
