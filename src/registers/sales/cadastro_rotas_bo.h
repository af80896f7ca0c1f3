#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "core/negocio/proximo_codigo.h"
#include "registers/sales/rota.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The routes register without its window: routes by their five-digit code,
// the checks of a typed code and of the fields, the code a new route gets,
// the customer counts, and the writes with their integration journal rows
// (table word "Rotas"), each save or deletion in one transaction with its
// row. A new route takes the code after the highest one inside its save's
// transaction, so a code another station took meanwhile fails that save
// whole. A route that customers or sellers name is not deleted. Works on the
// caller's connection (not owned); database errors reach the caller.
class TCadastroRotasBO {
public:
    explicit TCadastroRotasBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    QStringList Codigos();
    std::unique_ptr<TRota> Retorna(const QString& Codigo);
    std::vector<std::unique_ptr<TRota>> Lista();
    // The code after the highest one, five digits; "00001" for an empty
    // table.
    TProximoCodigo ProximoCodigo();

    // A typed code as it is kept: zero-filled to five.
    static QString CodigoCompleto(const QString& Digitado);
    // Blank and codes that are not whole numbers are refused, then the rule
    // of existence.
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);
    // The field checks: the refusal's text, empty when the value passes.
    static QString ConfereNome(const QString& Nome);
    static QString ConfereComposicao(const QString& Composicao);
    static QString ConfereLocalidades(const QString& Localidades);
    static QString ConfereFrete(double Frete);
    static QString ConfereClientes(const QString& Clientes);
    // The number a count field stores: its digits, 0 when empty.
    static int Numero(const QString& Texto);

    // Saves a new route under the next code (set into Rota) and answers it.
    QString Inclui(TRota& Rota);
    void Altera(const TRota& Rota);
    // What keeps the route from being deleted, as the user is told; empty
    // when nothing names it.
    QString UsoQueImpedeExclusao(const QString& Codigo);
    void Exclui(const QString& Codigo);

    // The customers whose route is Codigo.
    int ClientesDaRota(const QString& Codigo);
    // Every route's customer count set afresh from the customers.
    void RecalculaClientes();

private:
    void gravaIntegracao(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
};
