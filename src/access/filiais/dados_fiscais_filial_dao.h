#pragma once

#include <QList>
#include <QString>
#include <optional>

class TCustomConnection;

// The look-ups of the branch register's fiscal and accounting settings: the
// municipality of a city (ISS Digital access), the treasury ledger account,
// the referenced processes a branch may cite and the tax characteristics
// of the tax-data partner. Read on the connection given (not owned); values
// always go in as parameters.
class TDadosFiscaisFilialDao {
public:
    explicit TDadosFiscaisFilialDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The municipality code of the city; empty when the city does not exist.
    QString CodMunicipio(const QString& CodCidade);

    // The description of the account of that reduced code; nothing when the
    // chart has no such account.
    std::optional<QString> DescricaoConta(int ContaRedu);

    struct TProcesso {
        int Id = 0;
        QString NumReg;
        QString NumProc;
    };
    // The referenced processes of that record ("1010" judicial action,
    // "1020" administrative process), or every one when NumReg is empty.
    QList<TProcesso> Processos(const QString& NumReg);

    struct TCaracteristica {
        int Codigo = 0;
        QString Descricao;
    };
    // The tax characteristics the partner offers, in code order.
    QList<TCaracteristica> CaracteristicasTributarias();

    // NUM_PROC of the referenced process of that identification (compared
    // as text); none when there is no such process.
    std::optional<QString> NumeroProcesso(const QString& Identificacao);

private:
    TCustomConnection* conexao_;
};
