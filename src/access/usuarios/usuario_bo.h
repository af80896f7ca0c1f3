#pragma once

#include "access/usuarios/cadusua.h"

#include <memory>

class TClientDataSet;

// The way the rest of the program reaches the users: a stateless singleton
// that makes a TCadusuaDao on the main connection for every call. Failures
// are raised again with the operation's text before the caught one.
class TUsuarioBO {
public:
    static TUsuarioBO* getInstancia();
    static TUsuarioBO* get() { return getInstancia(); }
    static void destruirInstancia();

    std::unique_ptr<TCadusua> BuscaUsuario(const QString& Usuario);
    std::unique_ptr<TColCadusua> ListaUsuarios(const QString& Ordem, bool IncluirAdmin, bool SomenteAtivos);
    std::unique_ptr<TColCadusua> ListaPermissao(const QString& Coluna);
    // The user search: TCadusuaDao::PesquisaUsuarios on the main connection.
    void PesquisaUsuarios(const QString& Usuario, const QString& Ativo, int TipoAcesso, TClientDataSet& Resultado);
    bool GravaPermissao(const QString& Coluna, const TColCadusua& Usuarios);
    // The user's PesqClienteCPFCNPJ; false when there is no such user.
    bool PesquisaClientePorCPFCNPJ(const QString& Usuario);
    bool PermiteListaClientes(const QString& Usuario);
    // The next price number after PrecoAtual that the user may switch to
    // (prices 1 to 4, and 5 with Preco5, form one cycle, 8 to 11 another,
    // listed in Precosaalterar by their position 1 to 4). With Antecessor
    // the number before it in its cycle, for a caller that steps once more
    // itself. 0 for an unknown user; the current number when the user may
    // switch to no other one of its cycle.
    int RetornaProximoPreco(const QString& Usuario, int PrecoAtual, bool Preco5, bool Antecessor);
    // The shift of the user's cash opened on Data in the branch and still
    // open (AberturaECF 1: fiscal printer, 0: not); empty when none. Also
    // answered as the result.
    static QString RetornaTurnoAberturaCaixa(const QString& CodEmpresa, const QString& Usuario, int AberturaECF,
                                             const QDateTime& Data, QString& CodTurno);

private:
    TUsuarioBO() = default;
};
