#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// A carrier as the carrier search lists it.
struct TTransportadoraPesquisada {
    QString Nome;
    QString CodTranspt;
    QString Placa;
    QString CgcCpf;
    QString InscEst;
};

// The carriers whose name begins with a text, for the carrier search of
// the exit authorisations and the order reports.
class TPesquisaTransportadoras {
public:
    explicit TPesquisaTransportadoras(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The carriers whose NOME begins with Texto (every one for an empty
    // text), by name.
    QList<TTransportadoraPesquisada> Pesquisar(const QString& Texto) const;

private:
    TCustomConnection* conexao_;
};
