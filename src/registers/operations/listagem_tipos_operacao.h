#pragma once

#include "core/interface/relatorios/lista_texto.h"

#include <QString>

class TSQLConnection;

// The operation-type register's listing: every operation type (CDOPERC) in
// code order, three lines and a blank one each, 159 columns wide, its
// switches as stored and a few codes spelled out. Reads on the connection
// given (not owned); database failures pass unchanged.
class TListagemTiposOperacao {
public:
    explicit TListagemTiposOperacao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The report as the text report runner takes it, its print set-up
    // stored under Configuracao (the register's name).
    TListaTexto Lista(const QString& Configuracao);
    // The destination dialog, then the report to the destination chosen;
    // Cancelada when the user cancelled (nothing printed).
    listaTexto::Resultado Imprime(const QString& Configuracao);
    // The body: the three lines of each type.
    void PGeraImpressao(ISaidaListaTexto& Saida);

    // The words printed for a kind (TPOPERACAO), an ICMS book (GERALIVROS)
    // and an integration (INTBAN, INTCXA, INTPREDATA); empty for a code
    // without a name.
    static QString NomeTipo(const QString& TpOperacao);
    static QString NomeLivro(const QString& GeraLivros);
    static QString NomeIntegracao(const QString& Integracao);

private:
    TSQLConnection* conexao_;
};
