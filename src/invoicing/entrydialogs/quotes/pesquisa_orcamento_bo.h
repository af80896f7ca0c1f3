#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class TSQLConnection;

// One open quote of the quote search.
struct TOrcamentoPesquisado {
    QString CodOrc;
    QDateTime Data;
    double Total = 0;
    QString Cliente;
    QString Contato;
};

// The search of open quotes ("Pesquisa de Orçamento"): the quotes of a
// period, of one customer and one branch when given, not yet billed (no
// billing code, or "0000") and not exchange quotes, by date and code.
// Reads only.
class TPesquisaOrcamentoBO {
public:
    explicit TPesquisaOrcamentoBO(TSQLConnection* Conexao);

    QList<TOrcamentoPesquisado> Pesquisa(const QDate& Inicio, const QDate& Fim, const QString& CodCliente,
                                         const QString& CodEmpresa, bool Decrescente) const;
    // The warning of a search that found nothing.
    static QString MensagemVazia(const QString& CodEmpresa, const QString& Inicio, const QString& Fim);
    // The customer's name; nothing when there is no such customer.
    std::optional<QString> NomeCliente(const QString& CodCliente) const;

private:
    TSQLConnection* conexao_;
};
