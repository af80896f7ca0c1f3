#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The customer register's delivery places as the delivery-place dialog
// asks for them: the customer's default address and registered places, the
// states and cities, the postal-code register and web look-up, and the
// register window itself. The customer register registers its controller at
// start-up; without one every call raises "Rotina não implementada!".
class ILocalEntregaController {
public:
    virtual ~ILocalEntregaController() = default;

    struct TEndereco {
        QString Cep, Endereco, Numero, Complemento, Bairro, Estado, CodCidade;
        bool operator==(const TEndereco&) const = default;
    };
    struct TLocalEntrega {
        int Id = 0;
        QString CodCliente, Descricao;
        TEndereco Endereco;
        QString Cidade;
        int Gravado = 0;
        int Cancelado = 0;
    };
    struct TCidade {
        QString CodCidade, Cidade, Estado;
    };
    // A row of the postal-code register with the code of its city.
    struct TCep {
        QString Rua, Cidade, Bairro1, Bairro2, Cep, Estado, TipoLogradouro, CodCidade;
    };
    // The postal-code web service's answer.
    struct TCepWeb {
        QString Cep, Logradouro, Bairro, Estado, Cidade;
    };

    virtual QStringList CarregarEstados() = 0;
    virtual QList<TCidade> CarregarCidades() = 0;
    // The customer's default address first (Id 0, "PADRÃO", Gravado 0),
    // then the registered places but one described "PADRÃO".
    virtual QList<TLocalEntrega> CarregarLocais(const QString& CodCliente) = 0;
    virtual std::optional<TEndereco> RetornarEnderecoPadrao(const QString& CodCliente) = 0;
    virtual std::optional<TCep> RetornarCep(const QString& Cep) = 0;
    // Failures raise the register's text about the CEP missing in the
    // register and on the web.
    virtual std::optional<TCepWeb> ConsultarCepWeb(const QString& Cep) = 0;
    // "Locais de Entrega", the register window, for the customer when given.
    virtual void CadastroLocaisEntrega(const QString& CodCliente) = 0;

    // The registered controller; raises "Rotina não implementada!" when
    // none is.
    static ILocalEntregaController& get();
};
