#pragma once

#include <QString>

class TCustomConnection;

// Generators of the program: whether one exists, creating, dropping and
// moving one, and the branch's pre-sale order codes (generator
// "GENPREVENDA" + branch). Statements run on the connection given at
// creation (either kind), in its running transaction when it has one.
class TGenPDV {
public:
    explicit TGenPDV(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Asked on the business layer's shared connection.
    static bool ExisteGenerator(const QString& Nome);
    // True when the generator was created; False when it already existed.
    bool CriarGenerator(const QString& Nome);
    // True when the generator was dropped; False when there was none.
    bool ExcluirGenerator(const QString& Nome);
    // Sets the generator to Valor when it is below it, or always with Forcar;
    // never moves it backwards otherwise.
    void AtualizarGenerator(const QString& Nome, int Valor, bool Forcar);
    // The next pre-sale code of the branch that no order uses yet; the
    // generator is left there.
    int ProximoCodigoPreVenda(const QString& CodEmpresa);
    // With UsarGenerator and the branch's generator: ProximoCodigoPreVenda
    // when above 0. Otherwise the largest pre-sale code in use (the last
    // code, not the next), of the branch when CodEmpresa is not empty.
    int RetornarCodigoPreVenda(const QString& CodEmpresa, bool UsarGenerator);

private:
    int lerGenerator(const QString& Nome, int Incremento);

    TCustomConnection* conexao_;
};
