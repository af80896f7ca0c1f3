#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// A code with the name a look-up shows beside it (a city, a territory, a
// route, a branch).
struct TCodigoNomeVendedor {
    QString Codigo;
    QString Nome;
};

// One row of the postal-code table CEP as the seller register reads it.
struct TLinhaCepVendedor {
    QString TipoLoc;
    QString Rua;
    QString Bairro;
    QString Cidade;
    QString Uf;
};

// What the seller register's address block and code look-ups read: states,
// the cities of a state, postal codes, territories, routes and branches.
// Every value is bound.
class TConsultasEnderecosVendedor {
public:
    explicit TConsultasEnderecosVendedor(TCustomConnection* Conexao) : conexao_(Conexao) {}

    bool EstadoCadastrado(const QString& Estado);
    // The cities of the state, in name order.
    QList<TCodigoNomeVendedor> CidadesDoEstado(const QString& Estado);
    // The code of the city of that name in the state (empty when none).
    QString CodigoCidade(const QString& Cidade, const QString& Uf);
    // The name of the city of that code, whatever its state (empty when
    // none).
    QString NomeCidade(const QString& CodCidade);
    QList<TLinhaCepVendedor> LinhasCep(const QString& Cep);

    // The territories, one per code and description.
    QList<TCodigoNomeVendedor> Pracas();
    bool PracaCadastrada(const QString& CodPraca);
    // Every route, in name order.
    QList<TCodigoNomeVendedor> Rotas();
    // Every branch, or only the branch of that code.
    QList<TCodigoNomeVendedor> Filiais(const QString& CodEmpresa = QString());

private:
    TCustomConnection* conexao_;
};
