#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// A territory as the register lists it: its code and the description of
// its first row.
struct TPracaListada {
    QString Codigo;
    QString Descricao;
};

// A city of a territory, or of the state chosen in the cities panel.
struct TCidadePraca {
    QString Codigo;
    QString Cidade;
    QString Uf;
};

// What the territory register reads: the territories, the cities of one,
// the cities of a state, and whether a seller works in a territory. Every
// value is bound.
class TConsultasPracas {
public:
    explicit TConsultasPracas(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every territory once, in code order.
    QList<TPracaListada> Pracas();
    // The cities of the territory, by name.
    QList<TCidadePraca> CidadesDaPraca(const QString& CodPraca);
    // The cities of a state, by name.
    QList<TCidadePraca> CidadesDoEstado(const QString& Estado);
    // Whether some seller names the territory. A database error is told
    // the user and reads as false.
    bool PracaVinculada(const QString& CodPraca);

private:
    TCustomConnection* conexao_;
};
