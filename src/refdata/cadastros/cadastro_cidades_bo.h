#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "refdata/localidades/cidades.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TCustomConnection;

// The cities register without its window: the cities by their five-digit
// code, the checks of a typed code, state, municipality code and IRRF
// rates, the rule that a city is not registered twice in a state, and the
// writes with their integration journal rows, each in one transaction. A
// city that the postal codes or other registers name is not deleted.
// Works on the caller's connection (not owned); database errors reach the
// caller.
class TCadastroCidadesBO {
public:
    explicit TCadastroCidadesBO(TCustomConnection* Conexao);

    // Every city by code, or by name (then code) when PorNome.
    std::unique_ptr<TColCidades> Lista(bool PorNome = false);
    // Every city in alphabetical order of name, for the list report.
    std::unique_ptr<TColCidades> ListaAlfabetica();
    QString ProximoCodigo();
    // A typed code as it is kept: trimmed, leading zeros up to five.
    static QString CodigoCompleto(const QString& Digitado);
    // Blank is refused keeping the field; an operation other than an
    // inclusion wants a registered code (the field cleared).
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);
    // A state given and registered.
    TCodigoCadastro ConfereEstado(const QString& Uf);
    // The municipality code: required and digits only, except for a city
    // abroad (state "EX").
    static TCodigoCadastro ConfereCodMunicipio(const QString& Codigo, const QString& Uf);
    // A rate between 0 and 100; Nome names it in the refusal.
    static TCodigoCadastro ConfereAliquota(double Valor, const QString& Nome);
    // Whether another city of the state has the name. An alteration that
    // keeps the city's name and state as they are is not a duplicate.
    bool Duplicada(const QString& Codigo, const QString& Nome, const QString& Uf, bool Inclusao);

    // Inserts or alters the city with its journal row. When an alteration
    // renames a city that postal codes name, they are renamed too, after
    // AntesDeRenomearCep is told.
    void Grava(const TCidades& Cidade, bool Inclusao, const std::function<void()>& AntesDeRenomearCep);
    bool UsadaNoCep(const QString& Nome, const QString& Uf);
    // The registers that name the city (empty for none).
    QStringList RegistrosComCidade(const QString& Codigo);
    void Exclui(const QString& Codigo);

private:
    void gravaIntegracao(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
};
