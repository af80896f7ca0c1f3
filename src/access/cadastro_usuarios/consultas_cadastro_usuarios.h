#pragma once

// The user register's reads beyond CADUSUA: the selection lists of codes,
// the look-ups of sellers, branches, buyers and profiles, and whether a
// user is still referred to. On the connection given (not owned); database
// errors reach the caller.

#include "access/cadastro_usuarios/cadastro_usuarios.h"

#include <QList>
#include <QString>
#include <QStringList>

class TSQLConnection;

class TConsultasCadastroUsuarios {
public:
    static QStringList SelecaoCodigos(const QString& Tabela, const QString& Codigo, const QString& Descricao,
                              const QString& Filtro);
    static QList<cadastroUsuarios::TItemCodigo> Lookup(TSQLConnection* Conexao, cadastroUsuarios::TLookup Qual);
    // Whether the user is a cashier (OPERADOR) and has journal rows (MOVLOG).
    static bool TemOperador(TSQLConnection* Conexao, const QString& Usuario);
    static bool TemMovimentos(TSQLConnection* Conexao, const QString& Usuario);
};
