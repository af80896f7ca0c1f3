#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;

// Generators of the program: whether one exists, creating, dropping and
// moving one, and the branch's pre-sale order codes (generator
// "GENPREVENDA" + branch). Statements run on the connection given at
// creation (either kind), in its running transaction when it has one.
class TGenPDV {
public:
    explicit TGenPDV(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Per-branch DAV generators: DAV numbers (kinds DAV, DAV quote and
    // billed DAV), pre-sale numbers, order numbers, and the pre-sale order
    // codes. Every branch has all four, named after its code.
    static inline const QString kGenDAV = QStringLiteral("GEN_DAV");
    static inline const QString kGenPreVenda = QStringLiteral("GEN_PREVENDA");
    static inline const QString kGenPedido = QStringLiteral("GEN_PEDIDO");
    static inline const QString kGenCodigoPreVenda = QStringLiteral("GENPREVENDA");
    // Whether a branch code may go into a generator name: two letters or
    // digits.
    static bool CodigoFilialDeGenerator(const QString& CodEmpresa);
    // The name of the branch's generator of that prefix. Raises "Código de
    // filial inválido para o nome de um generator: " + the code when the
    // code may not go into a name.
    static QString NomeGeneratorFilial(const QString& Prefixo, const QString& CodEmpresa);
    // The names of the four DAV generators of the branch (raising as
    // NomeGeneratorFilial).
    static QStringList GeneratorsDAVFilial(const QString& CodEmpresa);
    // Creates those the branch lacks; the branch register runs it for a new
    // branch.
    void CriarGeneratorsDAVFilial(const QString& CodEmpresa);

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
