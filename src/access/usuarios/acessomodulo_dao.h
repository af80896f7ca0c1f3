#pragma once

// The users' kind of access per system (ACESSOMODULO) on the connection
// given (not owned), in its transaction; database errors reach the caller.

#include <QString>
#include <optional>

class TSQLConnection;

class TAcessomoduloDao {
public:
    explicit TAcessomoduloDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    bool Existe(const QString& Usuario, const QString& Sistema);
    void AtualizaTipo(const QString& Usuario, const QString& Sistema, int Tipo);
    void Inclui(const QString& Usuario, const QString& Sistema, int Tipo);
    void Exclui(const QString& Usuario, const QString& Sistema);
    // TIPOACESSO of the row: none without a row, 0 for a null.
    std::optional<int> Tipo(const QString& Usuario, const QString& Sistema);
    // TIPOACESSO with a null as 0; 0 without a row.
    int TipoOuZero(const QString& Usuario, const QString& Sistema);
    // The copy of the import (see TAcessosDao).
    void ExcluiParaImportar(const QString& Usuario, const QString& Sistema);
    void CopiaDoUsuario(const QString& Destino, const QString& Origem, const QString& Sistema);

private:
    TSQLConnection* conexao_;
};
