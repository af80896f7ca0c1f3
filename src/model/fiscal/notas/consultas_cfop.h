#pragma once

#include <QString>
#include <QStringList>
#include <array>

class TCustomConnection;

// What the CFOP choice of an invoice line reads: the CFOPs a tax code is
// tied to (CSOSN_CFOP, CST_CFOP) and the product's own CFOPs, each among
// the operation's four candidates. Statements run on the connection given,
// in its transaction; failures pass unchanged.
class TConsultasCfop {
public:
    explicit TConsultasCfop(TCustomConnection* Conexao) : conexao_(Conexao) {}

    using TCandidatos = std::array<QString, 4>;
    // The candidates tied to the CSOSN (four digits) or to the CST (three
    // digits), trimmed, by CFOP.
    QStringList LigacoesCsosn(const QString& Csosn, const TCandidatos& Candidatos);
    QStringList LigacoesCst(const QString& Cst, const TCandidatos& Candidatos);
    // The product's CFOPs inside and outside the state (trimmed, blank ones
    // left out) of its first row with one of them among the candidates.
    QStringList CfopsDoProduto(const QString& CodProd, const TCandidatos& Candidatos);

private:
    QStringList ligacoes(const QString& Sql, const QString& Codigo, const TCandidatos& Candidatos);

    TCustomConnection* conexao_;
};
