#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/transportadoras/transpt.h"

#include <QList>
#include <QPair>

#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>

// A carrier as the invoice's transport block lists it.
struct TTransportadoraListada {
    QString CodTranspt;
    QString Nome;
    QString Placa;
    QString InscEst;
    QString TransporteProprio;
};

// The carriers (TRANSPT).
class TTransptDao : public db::TDaoModelo<TTranspt> {
public:
    explicit TTransptDao(TCustomConnection* Conexao);

    // The carrier of that code, or nullptr.
    std::unique_ptr<TTranspt> RetornaTransportadora(const QString& Codtranspt);
    // Every carrier by name, each text without its trailing blanks.
    QList<TTransportadoraListada> ListaPorNome();
    // The carrier's state; empty when there is no such carrier.
    QString RetornaEstado(const QString& Codtranspt);
    // The carrier's own-transport mark ("S" when its own); empty when there
    // is no such carrier.
    QString RetornaTransporteProprio(const QString& Codtranspt);


    // The carrier's name and plate; none when there is no such carrier.
    std::optional<QPair<QString, QString>> NomeEPlaca(const QString& Codtranspt);
    // The carriers whose name begins with Texto (every one for an empty
    // text), by name: name, code, plate, document and state registration
    // read.
    QList<TTranspt> PesquisaPorNome(const QString& Texto);

    // Opens Query (text replaced) on every column of the carrier.
    void AbreTransportadora(TSQLQuery& Query, const QString& CodTranspt);

    // ESTADO of the carrier (its code bound as text); empty when there is
    // none.
    QString EstadoDaTransportadora(const QString& CodTranspt);
    // Opens Query (text replaced) on the code, name, own-transport mark and
    // state registration of every carrier, by name.
    void AbreParaEscolha(TSQLQuery& Query);

    // What the DANFE preview shows of the carrier: column name -> text;
    // empty without it.
    QMap<QString, QString> RetornaDadosDanfe(const QString& CodTranspt);

    // --- The carrier register's writes, each on the caller's transaction.
    // The highest code of the carriers (empty without any).
    QString UltimoCodigo();
    // A new carrier: every column of the model written.
    void Insere(const TTranspt& Transpt);
    // The carrier of the model's code rewritten whole; false when there is
    // no such carrier.
    bool Altera(const TTranspt& Transpt);
    // The carrier of that code removed; false when there was none.
    bool Exclui(const QString& CodTranspt);
};
