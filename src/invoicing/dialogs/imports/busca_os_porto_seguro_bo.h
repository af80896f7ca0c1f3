#pragma once

#include "invoicing/dialogs/imports/dav_porto_seguro.h"

#include <QString>
#include <QStringList>
#include <optional>

class TSQLConnection;
class TFiliais;

// What the fetch ended with when it brought no order: a warning or an error
// message for the screen to show (empty text: the silent end when the token
// service answered with neither a token nor an error).
struct TMensagemBuscaOs {
    bool Erro = false;  // false: a warning
    QString Texto;
};

struct TResultadoBuscaOs {
    std::optional<PortoCAPS::buscarDAV> Dados;  // the verified order
    std::optional<TMensagemBuscaOs> Mensagem;   // why there is none
};

// Fetches one service order of the insurer's workshop network for the logged
// branch and checks that it holds what an invoice needs. Shows nothing and
// writes nothing; the screen shows the message it returns.
class TBuscaOsPortoSeguroBO {
public:
    explicit TBuscaOsPortoSeguroBO(TSQLConnection* Conexao);

    // The order typed (digits), fetched and checked.
    TResultadoBuscaOs FBuscarOS(const QString& NumeroOs);

    // The first of the branch's insurer fields that is missing, as its
    // warning; empty when all are there.
    static QString ChecarFilial(const TFiliais& Filial);

    // The checks of an order; empty when it may be imported, else the
    // warning to show. Empties an IE that reads ISENTO and stores a tested
    // service line's code trimmed and without dots.
    QString FValidaDadosDAV(PortoCAPS::buscarDAV& VfDados);
    // The same with the branch's settings given: service lines tested only
    // when TestarServicos; a blank CSOSN refused when OptanteSimples.
    static QString ValidarDados(PortoCAPS::buscarDAV& VfDados, bool TestarServicos, bool OptanteSimples);

    // The branch is taxed under the Simples Nacional regime.
    bool FOptanteSimples();

    // The addresses and credentials of the two services for the branch.
    TEnderecosDavPortoSeguro Enderecos(const QString& CodEmpresa);

private:
    TSQLConnection* conexao_;
};
