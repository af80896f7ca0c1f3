#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantHash>
#include <optional>

class TCustomConnection;

// One row of the postal-code table CEP.
struct TLinhaCepTransportadora {
    QString TipoLoc;
    QString Rua;
    QString Bairro;
    QString Cidade;
    QString Uf;
};

// A city as the register's city list holds it.
struct TCidadeTransportadora {
    QString Codigo;
    QString Nome;
    QString Estado;
};

// What the carrier register reads beyond its own DAO: the carriers it moves
// through and finds, whether a carrier is in use, and the states, cities,
// postal codes and suppliers its fields name. Every value is bound.
class TConsultasTransportadoras {
public:
    explicit TConsultasTransportadoras(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every column of the carrier of that code (empty when none).
    QVariantHash Transportadora(const QString& CodTranspt);
    // Every carrier, every column, in code order.
    QList<QVariantHash> Todas();
    // The carriers whose name begins with Texto (Contido: contains it), in
    // code order, with the linked supplier's trade name (NOMEFOR) and the
    // city's name (NOMECID); a carrier of an unregistered city or without a
    // supplier is found too, those names empty.
    QList<QVariantHash> Pesquisa(const QString& Texto, bool Contido);

    // Whether some customer has the carrier as its usual one.
    bool TemClientes(const QString& CodTranspt);
    // The first table of the movements (orders, incoming and outgoing
    // invoices, quotes, materials invoices, purchase orders, proposals)
    // that names the carrier; none when no movement does.
    std::optional<QString> TabelaComMovimentacao(const QString& CodTranspt);

    bool EstadoCadastrado(const QString& Estado);
    // The cities of a state (every city for an empty state), by name.
    QList<TCidadeTransportadora> CidadesDoEstado(const QString& Estado);
    // The name of the city of that code (empty when there is none).
    QString NomeCidade(const QString& CodCidade);
    // The code of the city of that name in the state; Maiusculas compares
    // the names in upper case. Empty when there is none.
    QString CodigoCidade(const QString& Cidade, const QString& Uf, bool Maiusculas = false);

    QList<TLinhaCepTransportadora> LinhasCep(const QString& Cep);

    // The supplier's name (NOME) by its code; none when there is no such
    // supplier.
    std::optional<QString> NomeFornecedor(const QString& CodFornec);
    // The supplier's trade name (empty when none).
    QString NomeFantasiaFornecedor(const QString& CodFornec);
    // The code of a supplier with that CNPJ/CPF (empty when none).
    QString FornecedorDoDocumento(const QString& CgcCpf);

private:
    TCustomConnection* conexao_;
};
