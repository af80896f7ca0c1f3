#pragma once

#include "invoicing/entrydialogs/invoicedata/local_entrega_controller.h"

#include <QList>
#include <QString>
#include <optional>

class TSQLConnection;

// What the delivery-place dialog decides without its widgets: the
// customer's places that are not cancelled, the place an address matches,
// the states and the cities of a state, the city codes typed, and the
// address a CEP gives (the register first, then the web service). Reads
// through the customer register's controller; writes nothing.
class TDefineLocalEntregaBO {
public:
    using TEndereco = ILocalEntregaController::TEndereco;
    using TLocal = ILocalEntregaController::TLocalEntrega;
    using TCidade = ILocalEntregaController::TCidade;

    // The states and cities are read once.
    TDefineLocalEntregaBO(TSQLConnection* Conexao, QString CodCliente);

    const QString& CodCliente() const { return codCliente_; }
    // The customer's places again (a blank code: none).
    void CarregaLocais();
    const QList<TLocal>& Locais() const { return locais_; }
    const TLocal* LocalPorDescricao(const QString& Descricao) const;
    // The place whose seven address fields are those; nullptr when none.
    const TLocal* LocalDoEndereco(const TEndereco& Endereco) const;
    std::optional<TEndereco> EnderecoPadrao() const;

    bool EstadoCadastrado(const QString& Estado) const;
    QList<TCidade> CidadesDoEstado(const QString& Estado) const;
    // The city of that code (padded to 5) in the state; none when absent.
    std::optional<TCidade> Cidade(const QString& Estado, const QString& Codigo) const;

    // The address of a CEP: the register's (street type ". " street, first
    // district) or else the web's (the city found by its name in upper
    // case; a name not registered keeps CodCidade). Number and complement
    // are emptied. Nothing when neither knows it. Failures are raised again
    // with the cause's class name after a carriage return.
    struct TAchadoCep {
        TEndereco Endereco;
        bool TemRua = false;
    };
    std::optional<TAchadoCep> BuscaEnderecoCep(const QString& Cep, const TEndereco& Atual) const;

    // Whether the user may open the delivery places register.
    bool PodeCadastrarLocais() const;

private:
    TSQLConnection* conexao_;
    QString codCliente_;
    QList<TLocal> locais_;
    QStringList estados_;
    QList<TCidade> cidades_;
};
